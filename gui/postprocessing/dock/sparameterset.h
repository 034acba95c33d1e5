// The controls of one parameter page, by kind, in the document order of their
// catalogue elements: the n-th control of a kind is entry n of its array, so
// the dock finds the control that sent a change and the control of a row.
// Copying a set copies the pointer lists only; the widgets belong to the page.
#ifndef SPARAMETERSET_H
#define SPARAMETERSET_H

#include <QVarLengthArray>

class QDoubleSpinBox;
class QPushButton;
class TavPositionPicker;
class TavSlider;

namespace GUI {
class CComboBox;
}

struct SParameterSet {
    enum EArray {
        eBLEND_COMBOS = 0,
        eOPACITY_SPINBOXES,
        eSLIDERS,
        eTEXTURE_BUTTONS,
        ePOSITION_PICKERS,
        eLINE_PICKERS,
        eCOLOR_PICKERS,
        eSPLINE_PICKERS,
        eGEOMETRY_PICKERS,
        eGEOMETRY_EDIT_BUTTONS,
        eGEOMETRY_COPY_BUTTONS,
        eGEOMETRY_PASTE_BUTTONS,
        eGEOMETRY_DELETE_BUTTONS,
        eARRAY_COUNT
    };

    QVarLengthArray<GUI::CComboBox *, 256> apBlendCombos;        // 0
    QVarLengthArray<QDoubleSpinBox *, 256> apOpacitySpinBoxes;   // 1
    QVarLengthArray<TavSlider *, 256> apSliders;                 // 2
    QVarLengthArray<QPushButton *, 256> apTextureButtons;        // 3
    QVarLengthArray<TavPositionPicker *, 256> apPositionPickers; // 4
    QVarLengthArray<TavPositionPicker *, 256> apLinePickers;     // 5
    QVarLengthArray<TavPositionPicker *, 256> apColorPickers;    // 6
    QVarLengthArray<TavPositionPicker *, 256> apSplinePickers;   // 7
    QVarLengthArray<TavPositionPicker *, 256> apGeometryPickers; // 8
    QVarLengthArray<QPushButton *, 256> apGeometryEditButtons;   // 9
    QVarLengthArray<QPushButton *, 256> apGeometryCopyButtons;   // 10
    QVarLengthArray<QPushButton *, 256> apGeometryPasteButtons;  // 11
    QVarLengthArray<QPushButton *, 256> apGeometryDeleteButtons; // 12
};

#endif
