// The layer icon and tool tip of the rows of the filter stack list.
#include "tavpostprocessingdockwidget.h"

#include "_qlistwidget.h"
#include "tavlayericons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>

// Gives the rows of the filter stack their layer icon and a tool tip made of the layer state and
// the filter's translated description. updateAllLayerIcons asks the current post-processing for an
// index per row, and setOperatorLayerIcon turns that index into both. Without a current
// post-processing no row changes.
void TavPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem *item, int index)
{
    if (!item)
        return;
    const unsigned u = static_cast<unsigned>(index);
    const QIcon icon = TavLayerIcons::Icon(u);
    if (!icon.isNull())
        item->setData(Qt::DecorationRole, icon);
    // The impossible index is tested first, since the bit test below would otherwise decide its
    // text.
    const QString status = u == TavLayerIcons::kImpossible ? tr("nicht verfügbar")
                           : (u & 0x7f) != 0               ? tr("aktiv")
                                                           : tr("normal");
    QString text = tr("Layer Effekt: ") + status;
    const int i = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    if (i >= 0) {
        // The catalogue's description of the filter, where a translation has one.
        const QByteArray key = ("tooltip " + m_vecOperators[i].strKernel).toLatin1();
        // translate returns the key itself when it finds no translation, so an equal result adds
        // nothing.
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
    // setData emits itemChanged, which is connected directly to operatorItemChanged, so signals
    // stay blocked while the rows are rewritten.
    const bool blocked = m_pOperatorList->blockSignals(true);
    for (int row = 0; row < m_pOperatorList->count() && m_pCurrentPostProcessing; ++row)
        if (QListWidgetItem *item = m_pOperatorList->item(row))
            setOperatorLayerIcon(item, static_cast<int>(m_pCurrentPostProcessing->GetLayerIconIndex(row)));
    m_pOperatorList->blockSignals(blocked);
}
