/*
 * Builds the row of caption controls in the crop window (text field, background switch, size and
 * position buttons) and keeps it in step with the window's crop data. User input runs through the
 * On... slots, which write into the window's data first and then emit SigUpdate(3), so a receiver
 * already finds the new values. SyncData and Reset go the other way and set the controls from
 * data. The window's mode and width are read during construction and must be set before.
 */
#include "ccropsubtitlecontrols.h"
#include "mp_log.h"

#include "ccropicons.h"
#include "ccropwindow.h"
#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "scropdata.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <cstdio>

namespace {

// Has no parent; the layout it is added to takes ownership and deletes it.
QSpacerItem *Gap() { return new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed); }

} // namespace

// The control pointers are null until CreateControls has run, so SyncData and Reset depend on that
// call.
CCropSubtitleControls::CCropSubtitleControls(CCropWindow *window)
    : QWidget(window), m_pCropWindow(window), m_pSubTitleEdit(nullptr),
      m_pBackgroundButton(nullptr), m_ppPositionButton{nullptr, nullptr}, m_ppSizeButton{nullptr, nullptr, nullptr}
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

void CCropSubtitleControls::CreateControls(QHBoxLayout *layout)
{
    auto *label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(GUI::AdjustWidth(90));
    layout->addWidget(label, 0, Qt::AlignLeft);

    m_pSubTitleEdit = new QLineEdit(this);
    m_pSubTitleEdit->setFixedWidth(m_pCropWindow->m_iWindowWidth / 2);
    m_pSubTitleEdit->setFixedHeight(30);
    m_pSubTitleEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSubTitleEdit->setMaxLength(1000);
    m_pSubTitleEdit->setToolTip(GUI::TooltipFrame(tr("tooltip Crop Window SubTitle")));
    // textChanged also fires when the text is set by code, not only on typing, which matters for
    // SyncData and Reset.
    connect(m_pSubTitleEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pSubTitleEdit, 0, Qt::AlignLeft);
    layout->addStretch();

    m_pBackgroundButton = new GUI::CPushButton(this, false);
    m_pBackgroundButton->setFixedSize(30, 30);
    m_pBackgroundButton->setCheckable(true);
    m_pBackgroundButton->setChecked(false);
    m_pBackgroundButton->setIcon(CCropIcons::Icon("CropTextBackground"));
    m_pBackgroundButton->setToolTip(GUI::TooltipFrame(tr("tooltip Crop Window Background")));
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    layout->addSpacerItem(Gap());

    // Fills one exclusive group from parallel lists of icons and tooltips. The index becomes the
    // button's id and its place in the member array, and the slots interpret that id, so
    // reordering a list changes what a button does.
    auto makeGroup = [this, layout](QPushButton **buttons, int count, const char *const *icons, const QString *tips) {
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        for (int i = 0; i < count; ++i) {
            QPushButton *b = new QPushButton(this);
            b->setFixedSize(30, 30);
            b->setCheckable(true);
            b->setChecked(false);
            b->setIcon(CCropIcons::Icon(icons[i]));
            b->setToolTip(GUI::TooltipFrame(tips[i]));
            group->addButton(b, i);
            buttons[i] = b;
            layout->addWidget(b, 0, Qt::AlignRight);
        }
        return group;
    };
    const char *const sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                 tr("tooltip Crop Window Font Large")};
    // idPressed reports a press by the user and is not sent by setChecked, so setting these
    // buttons from data does not run the slots. It arrives on pressing, before the release.
    connect(makeGroup(m_ppSizeButton, 3, sizeIcons, sizeTips), &QButtonGroup::idPressed, this,
            &CCropSubtitleControls::OnSizeChanged);
    layout->addSpacerItem(Gap());
    const char *const positionIcons[2] = {"CropTextBottom", "CropTextTop"};
    const QString positionTips[2] = {tr("tooltip Crop Window Position Bottom"), tr("tooltip Crop Window Position Top")};
    connect(makeGroup(m_ppPositionButton, 2, positionIcons, positionTips), &QButtonGroup::idPressed, this,
            &CCropSubtitleControls::OnPositionChanged);

    // Decided once, at construction: in the exposure series mode the whole row stays hidden.
    setVisible(m_pCropWindow->m_eMode != CCropWindow::eMODE_EXPOSURE_SERIES);
}

void CCropSubtitleControls::OnSubTitleChanged(QString strSubTitle)
{
    m_pCropWindow->Data().strText = strSubTitle;
    emit SigUpdate(3);
}

// Id 0 is the bottom and 1 the top, as in positionIcons. Another id leaves the data alone, though
// SigUpdate is still sent.
void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropSubtitleControls::OnPositionChanged(): %1").arg(iButtonId)));
    if (iButtonId == 0)
        m_pCropWindow->Data().bIsBottom = true;
    else if (iButtonId == 1)
        m_pCropWindow->Data().bIsBottom = false;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropSubtitleControls::OnSizeChanged(): %1").arg(iButtonId)));
    // The id is cast straight to the enum, so the order of sizeIcons has to match the values 0 to
    // 2 of ETextSize.
    if (iButtonId >= 0 && iButtonId <= 2)
        m_pCropWindow->Data().eTextSize = SCropData::ETextSize(iButtonId);
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    m_pCropWindow->SetCropFlag("CCropSubtitleControls::OnBackgroundChanged", &SCropData::bHasBackground, bState);
    emit SigUpdate(3);
}

// Shows the given data in the controls. A text that differs from the field's runs
// OnSubTitleChanged, which stores it in the window's data and emits SigUpdate(3); an equal text
// causes no signal.
void CCropSubtitleControls::SyncData(const SCropData &data)
{
    m_pSubTitleEdit->setText(data.strText);
    for (QPushButton *b : m_ppPositionButton)
        b->blockSignals(true);
    // Either order of the two calls works: an exclusive group ignores unchecking its checked
    // button, and checking the other one releases it.
    m_ppPositionButton[0]->setChecked(data.bIsBottom);
    m_ppPositionButton[1]->setChecked(!data.bIsBottom);
    for (QPushButton *b : m_ppPositionButton)
        b->blockSignals(false);
    for (int i = 0; i < 3; ++i) {
        m_ppSizeButton[i]->blockSignals(true);
        m_ppSizeButton[i]->setChecked(i == int(data.eTextSize));
        m_ppSizeButton[i]->blockSignals(false);
    }
    m_pBackgroundButton->SetChecked(data.bHasBackground, true);
}

void CCropSubtitleControls::Reset()
{
    // With signals blocked, emptying the field neither writes to strText nor emits SigUpdate. The
    // other controls follow the window's data, so that has to hold the wanted values before this
    // call.
    m_pSubTitleEdit->blockSignals(true);
    m_pSubTitleEdit->clear();
    m_pSubTitleEdit->blockSignals(false);
    const SCropData &data = m_pCropWindow->Data();
    // If this changes the button, toggled runs OnBackgroundChanged, which hands back the value
    // just read and emits SigUpdate(3).
    m_pBackgroundButton->setChecked(data.bHasBackground);
    m_ppPositionButton[data.bIsBottom ? 0 : 1]->setChecked(true);
    const int size = int(data.eTextSize);
    // Guards the array index; with a size outside 0 to 2 the button checked before stays checked.
    if (size >= 0 && size <= 2)
        m_ppSizeButton[size]->setChecked(true);
}
