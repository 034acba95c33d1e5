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
    // A page holds a handful of controls of each kind; a list that grows past
    // its inline room moves to the heap. Room for hundreds in every list of
    // every page would make each set some 27 KB, most of it never used.
    static constexpr int kInlineControls = 16;
    template <class T>
    using List = QVarLengthArray<T *, kInlineControls>;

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

    List<GUI::CComboBox> apBlendCombos;        // 0
    List<QDoubleSpinBox> apOpacitySpinBoxes;   // 1
    List<TavSlider> apSliders;                 // 2
    List<QPushButton> apTextureButtons;        // 3
    List<TavPositionPicker> apPositionPickers; // 4
    List<TavPositionPicker> apLinePickers;     // 5
    List<TavPositionPicker> apColorPickers;    // 6
    List<TavPositionPicker> apSplinePickers;   // 7
    List<TavPositionPicker> apGeometryPickers; // 8
    List<QPushButton> apGeometryEditButtons;   // 9
    List<QPushButton> apGeometryCopyButtons;   // 10
    List<QPushButton> apGeometryPasteButtons;  // 11
    List<QPushButton> apGeometryDeleteButtons; // 12
};

#endif
