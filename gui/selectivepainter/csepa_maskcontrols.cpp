#include "csepa_maskcontrols.h"

#include "csepa_maskcontainer.h"
#include "tavicons.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const int kStandardOrder[] = {0, 12, 13, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6};

// By slot. The library's slot 1 darkens and slot 2 brightens (stored
// projects rely on that), while the sub-types are named the other way round;
// the names shown follow what the slot does, so "Exposure +" brightens.
const char* const kStandardNames[14] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
};

} // namespace

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* window)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    auto* box = new QGroupBox(tr("Mask control"), this);
    box->setFixedWidth(320);
    outer->addWidget(box, 0, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(box);
    m_pSelector = new QListWidget(box);
    m_pSelector->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    for (int s : kStandardOrder) {
        const auto sub = static_cast<CSePa_MaskDescription::ESubType>(s);
        if (!CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eTypeStandard, sub))
            continue;
        auto* item = new QListWidgetItem(SubTypeName(sub), m_pSelector);
        item->setData(Qt::UserRole, s);
    }
    m_pSelector->setCurrentRow(0);
    layout->addWidget(m_pSelector);
    connect(m_pSelector, &QListWidget::currentRowChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
}

QString CSePa_MaskControls::SubTypeName(CSePa_MaskDescription::ESubType subType)
{
    if (subType >= 0 && subType < 14)
        return tr(kStandardNames[subType]);
    return QStringLiteral("___UNKNOWN___");
}

void CSePa_MaskControls::OnSubTypeSelected(int row)
{
    QListWidgetItem* item = m_pSelector->item(row);
    if (!item)
        return;
    const int index = item->data(Qt::UserRole).toInt();
    std::printf("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %d   Index: %d\n",
                int(CSePa_MaskDescription::eTypeStandard), index);
    emit SigSelected(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, unsigned(index)));
    emit SigStopPainting();
}

void CSePa_MaskControls::Update(quint32 flags)
{
    CSePa_ControlBase<GUI::CGlobalSectionFrame>::Update();
    // A freshly opened window selects the mask the list shows.
    if ((flags & 3u) == 3u && !m_pWindow->MaskContainer()->IsMaskSelected())
        OnSubTypeSelected(m_pSelector->currentRow());
}
