// Layer blend modes as the user picks them, and the layer icon and tool tip
// of the rows of the filter stack list.
#include "tavpostprocessingdockwidget.h"

#include "_qlistwidget.h"
#include "gui_combobox.h"
#include "tavlayericons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>

namespace {

// The blend modes in the order the combo box lists them; -1 is a separator.
// The list order is not the numeric order: the mode is the entry's user data.
struct SBlendMode {
    int mode;
    const char *key;
};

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

void TavPostProcessingDockWidget::FillLayerEffectComboBox(GUI::CComboBox *box)
{
    if (!box)
        return;
    for (const SBlendMode &m : kBlendModeList) {
        if (m.mode < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(QIcon(), tr(m.key), m.mode);
    }
}

void TavPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem *item, int index)
{
    if (!item)
        return;
    const unsigned u = static_cast<unsigned>(index);
    const QIcon icon = TavLayerIcons::Icon(u);
    if (!icon.isNull())
        item->setData(Qt::DecorationRole, icon);
    const QString status = u == TavLayerIcons::kImpossible ? tr("nicht verfügbar")
                           : (u & 0x7f) != 0               ? tr("aktiv")
                                                           : tr("normal");
    QString text = tr("Layer Effekt: ") + status;
    const int i = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (i >= 0) {
        // The catalogue's description of the filter, where a translation has one.
        const QByteArray key = ("tooltip " + m_vecOperators[i].strKernel).toLatin1();
        const QString description = QCoreApplication::translate("PPOperators.xml", key.constData());
        if (description != QLatin1String(key))
            text += "<br/><br/>" + description;
    }
    item->setData(Qt::ToolTipRole, ToolTip(text));
}

void TavPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pOperatorList)
        return;
    const bool blocked = m_pOperatorList->blockSignals(true);
    for (int row = 0; row < m_pOperatorList->count() && m_pCurrentPostProcessing; ++row)
        if (QListWidgetItem *item = m_pOperatorList->item(row))
            setOperatorLayerIcon(item, static_cast<int>(m_pCurrentPostProcessing->GetLayerIconIndex(row)));
    m_pOperatorList->blockSignals(blocked);
}
