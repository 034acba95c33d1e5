/*
 * Fills a combo box with the blend modes, grouped by separators and translated into the current
 * language. A constant table fixes order, grouping and source texts, and one loop turns each row
 * into an entry or a separator. Callers identify a mode by the entry's user data, never by its
 * position.
 */
#include "gui_blendmodes.h"

#include "gui_combobox.h"

#include <QCoreApplication>
#include <QIcon>

namespace {

// The blend modes in the order the combo box lists them; -1 is a separator.
// Their texts keep the post-processing dock's translation context.
// The list order is not the numeric order: the mode is the entry's user data.
struct SBlendMode {
    // Stored with the entry as its user data, so renumbering a row changes what callers read back,
    // while moving a row only changes its place in the list.
    int mode;
    // The untranslated source text, which is also the lookup key for the translation; it is null
    // in separator rows. Changing a text, even by one letter, detaches it from its existing
    // translations.
    const char *key;
};

// QT_TRANSLATE_NOOP only marks the text for Qt's lupdate tool and leaves a plain string; the
// translation happens when the box is filled. The numbers 0 to 42 each appear once.
const SBlendMode kBlendModeList[] = {
    {0, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Normal")},
    {1, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {-1, nullptr},
    {3, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Länge")},
    {6, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Überblenden")},
    {-1, nullptr},
    {7, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Differenz")},
    {8, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Negation")},
    {10, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {-1, nullptr},
    {9, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {-1, nullptr},
    {14, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {-1, nullptr},
    {22, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {-1, nullptr},
    {11, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Division")},
    {-1, nullptr},
    {32, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {-1, nullptr},
    {35, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {-1, nullptr},
    {37, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode Blaukanal")},
    {-1, nullptr},
    {40, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blendmode kein Blaukanal")},
};

} // namespace

// Appends without clearing, so a second call would list the modes twice. Texts are fixed at this
// moment; after a change of language the box has to be emptied and filled again.
void GUI::FillBlendModeComboBox(CComboBox *box)
{
    if (!box)
        return;
    for (const SBlendMode &m : kBlendModeList) {
        // The sign is tested first, so the null text of a separator row never reaches translate().
        // Separators take up an index of their own: in a box that was empty, "Durchschnitt" is
        // entry 3 with mode 4, the separator is entry 4, and "Multiplizieren" is entry 5 with mode
        // 3.
        if (m.mode < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(QIcon(), QCoreApplication::translate("TavPostProcessingDockWidget", m.key), m.mode);
    }
}
