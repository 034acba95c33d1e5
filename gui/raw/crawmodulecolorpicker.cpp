/*
 * Builds the white-balance colour row and keeps its swatch and reset button in step with the
 * factor boxes. The boxes are created through the panel, which lists them, so the row looks them
 * up by item and keeps no pointers. An edit runs from box to row to panel as SigControlUpdate, the
 * panel writes the record, and its refresh comes back through Update().
 */
#include "gui_style.h"
#include "crawmodulecolorpicker.h"

#include "crawmodulecontrols.h"
#include "crawmodulespinbox.h"
#include "ikithost.h"

#include "gui_pushbutton.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

const CRawModuleGroupData::EItem kChannels[3] = {CRawModuleGroupData::eITEM_WHITEBALANCE_RED,
                                                 CRawModuleGroupData::eITEM_WHITEBALANCE_GREEN,
                                                 CRawModuleGroupData::eITEM_WHITEBALANCE_BLUE};

} // namespace

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls *controls, int iGroup,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, iGroup, desc), m_pControls(controls)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);

    m_pPickButton =
        RawModuleIconButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(RawModuleBlank(this, 22, 0), 0, Qt::AlignRight);

    m_pResetButton =
        RawModuleIconButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(RawModuleBlank(this, 10, 0), 0, Qt::AlignRight);

    for (CRawModuleGroupData::EItem item : kChannels) {
        // A channel without a description gets no box; SpinBox() then returns null for it, which
        // the loops below allow for.
        if (CRawModuleSpinBox *spin = controls->CreateSpinBox(item, iGroup)) {
            layout->addWidget(spin, 0, Qt::AlignRight);
            connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    }
    layout->addWidget(RawModuleBlank(this, 5, 0), 0, Qt::AlignRight);

    m_pColorLabel = new QLabel(this);
    m_pColorLabel->setFixedSize(20, 20);
    m_pColorLabel->setScaledContents(true);
    QString sheet = "border: 2px solid; border-color: #STYLE_BACKGROUND+1;";
    if (IKitHost::Current())
        sheet = GUI::CStyle::ReplaceStyleSheetCodes(sheet);
    m_pColorLabel->setStyleSheet(sheet);
    layout->addWidget(m_pColorLabel);

    m_pColorPixmap = new QPixmap(4, 4);
    // A new pixmap has undefined content, so the first fill is forced and cannot be skipped as
    // unchanged.
    SetColorField(QColor(0, 0, 0), true);
    setTabOrder(m_pResetButton, m_pPickButton);
}

// QPixmap is no QObject, so no parent deletes it.
CRawModuleColorPicker::~CRawModuleColorPicker() { delete m_pColorPixmap; }

CRawModuleSpinBox *CRawModuleColorPicker::SpinBox(int channel) const
{
    // The cast from the common base is unchecked: the items in kChannels must belong to spin boxes
    // and to no other kind of control.
    return static_cast<CRawModuleSpinBox *>(m_pControls->FindControlPrivate(kChannels[channel]));
}

void CRawModuleColorPicker::Init() {}

// A missing box counts as 0 and as unmodified. One box away from its reset value is enough to
// enable the reset button.
void CRawModuleColorPicker::Update()
{
    int rgb[3] = {0, 0, 0};
    bool modified = false;
    for (int c = 0; c < 3; ++c) {
        if (const CRawModuleSpinBox *spin = SpinBox(c)) {
            rgb[c] = spin->GetValue();
            modified = modified || !spin->HasResetValue();
        }
    }
    SetColorField(QColor(rgb[0], rgb[1], rgb[2]), false);
    m_pResetButton->setEnabled(modified);
}

void CRawModuleColorPicker::SetColorField(const QColor &colour, bool bForce)
{
    if (colour == m_Color && !bForce)
        return;
    m_pColorPixmap->fill(colour);
    m_pColorLabel->setPixmap(*m_pColorPixmap);
    m_Color = colour;
}

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // The call may come from the panel instead of the button. The button then follows with its
    // signals blocked, because a second toggled() would re-enter this slot.
    if (m_pPickButton->isChecked() != bState) {
        const QSignalBlocker block(m_pPickButton);
        m_pPickButton->setChecked(bState);
    }
    // Announces just the button's own toggles. The panel answers SigPickColor with its own signal,
    // which arrives here with the panel as sender and stops, so the two do not call each other
    // endlessly.
    if (sender() == m_pPickButton)
        emit SigPickColor(bState);
}

void CRawModuleColorPicker::OnSetColor(QColor Color)
{
    const int rgb[3] = {Color.red(), Color.green(), Color.blue()};
    for (int c = 0; c < 3; ++c) {
        if (CRawModuleSpinBox *spin = SpinBox(c))
            spin->SetValue(rgb[c], true);
    }
    // Reported after all three boxes hold their new numbers, so that the panel reads a complete
    // colour.
    OnControlUpdated();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int c = 0; c < 3; ++c) {
        if (CRawModuleSpinBox *spin = SpinBox(c))
            spin->Reset(true);
    }
    OnControlUpdated();
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }
