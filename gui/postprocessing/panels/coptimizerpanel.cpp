// The optimizer "Optimierungs-Assistent": a type, an opacity and five rows
// (denoise, tonal value, clarity, colour dynamics, sharpness), each a switch
// and a slider that moves the result away from the optimizer's proposal.
// No processing step reads the panel: it is built hidden and only its state
// (opacity, switches, trends) travels with a project.
#include "coptimizerpanel.h"

#include "panelprojectfields.h"
#include "ipanelhost.h"
#include "gui_kit.h"
#include "mp_log.h"

#include "gui_combobox.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Builds a hidden box of five optimizer rows and keeps for each a proposal and a trend, the user's
// offset from that proposal. A slider shows proposal plus trend, and moving it turns the position
// back into a trend; every click or move in a row then asks the host for a processing run. One row
// index links the text table, the handler arrays, the row state and the project record, so their
// orders must agree. InitializeOptimizerArea has to run before the handlers and
// SetOptimizeRowProposal, which use the controls without null checks.
struct SOptimizerRowText {
    // The icon's name, not a text to translate; it is read as Latin-1 and handed to TavPanelIcons.
    const char *icon;
    // This and the texts below are untranslated source strings. They are looked up when a row is
    // built, so the static table does not depend on a translator being installed before it.
    const char *text;
    const char *tooltip;
    // Labels for the two ends of the row's slider.
    const char *low;
    const char *high;
    const char *sliderTooltip;
};
// The position is the row index: 0 denoise, 1 tonal value, 2 clarity, 3 colour dynamics, 4
// sharpness. Reordering the rows here alone would attach texts to the wrong handlers and record
// entries. The context named in each macro must equal the one passed to translate(), or the lookup
// finds nothing.
const SOptimizerRowText kRows[COptimizerPanel::kOptimizerRows] = {
    {"OptimizerEntrauschen", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "optimale Entrauschung"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {"OptimizerTonwert", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "optimaler Tonwert"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Gamma Slider")},
    {"OptimizerKlarheity", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "optimale Klarheit"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {"OptimizerColor", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "optimale Dynamik"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {"OptimizerScharf", QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "optimale Schärfe"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Schärfen Slider")},
};
// The position in this list becomes the combo box index, so a new type placed in the middle shifts
// the index of those after it.
const char *const kTypes[8] = {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: natürlich"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: brillant"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: fein"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: weich"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: intensiv"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: High Key"),
                               QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Optimierungstyp: Low Key")};

} // namespace

// The host must not be null, since it is already used in the initializer list, and it must outlive
// the panel, whose handlers call it. The dock becomes the QObject parent and deletes the panel;
// the controls are not created until InitializeOptimizerArea.
COptimizerPanel::COptimizerPanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

// Creates all controls and adds the box to the host's layout. Starting values are set before the
// signals are connected, so that construction does not run the handlers. Call it once, as a second
// call would build a second box and redirect the members to it.
void COptimizerPanel::InitializeOptimizerArea()
{
    // Every row gets a valid proposal and trend before its controls exist. The proposal of 0.5 is
    // also the value and centre that the sliders receive below.
    for (SOptimizerRow &r : m_OptimizerRows) {
        r.fProposal = 0.5f;
        r.fTrend = r.fStoredTrend;
    }
    m_pOptimizerGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Optimierungs-Assistent"), m_pDock);
    m_pOptimizerGroupBox->setMinimumWidth(285);
    m_pOptimizerGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pOptimizerGroupBox);
    m_pOptimizerGroupBox->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Optimierungs-Assistent")));
    auto *panel = new QVBoxLayout(m_pOptimizerGroupBox);

    auto *row1 = new QHBoxLayout;
    panel->addLayout(row1);
    m_pOptimizeTypBrowserButton = new QPushButton(m_pDock);
    m_pOptimizeTypBrowserButton->setIcon(TavPanelIcons::DockIcon(QStringLiteral("TavBrowser")));
    m_pOptimizeTypBrowserButton->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    row1->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pDock);
    m_pOptimizeTypComboBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip OptimizeType Combobox")));
    for (const char *type : kTypes)
        m_pOptimizeTypComboBox->addItem(QCoreApplication::translate("TavPostProcessingDockWidget", type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    row1->addWidget(m_pOptimizeTypComboBox);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &COptimizerPanel::optimizeTypBrowserButtonClicked);
    // Connected only after the list is filled: the first item added to an empty combo box changes
    // its current index from -1 to 0, and with the handler attached that would request a
    // processing run.
    connect(m_pOptimizeTypComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &COptimizerPanel::optimizeTypComboBoxChanged);
    // Both are hidden individually, so showing the group box later does not bring them up; the
    // same holds for the opacity slider and the row sliders.
    m_pOptimizeTypBrowserButton->hide();
    m_pOptimizeTypComboBox->hide();

    auto *row2 = new QHBoxLayout;
    panel->addLayout(row2);
    m_pOptimizeResetButton = new QPushButton(m_pDock);
    m_pOptimizeResetButton->setIcon(TavPanelIcons::DockIcon(QStringLiteral("ResetOptimizer")));
    m_pOptimizeResetButton->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    row2->addWidget(m_pOptimizeResetButton);
    // Makes one of the two flat, checkable buttons that share the line with the reset button.
    auto allButton = [&](const QString &text, const QString &tooltip) {
        auto *b = new QPushButton(text, m_pDock);
        b->setToolTip(GUI::TooltipFrame(tooltip));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setFlat(true);
        row2->addWidget(b);
        return b;
    };
    m_pOptimizeAllActiveButton =
        allButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Alle aktivieren"),
                  QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton =
        allButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Alle abschalten"),
                  QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Optimize Alles abschalten"));
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this, &COptimizerPanel::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &COptimizerPanel::optimizeAllInActiveButtonClicked);

    m_pOptimizeOpacitySlider =
        new TavSlider(m_pDock, QCoreApplication::translate("TavPostProcessingDockWidget", "Deckkraft"),
                      QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                      QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    panel->addWidget(m_pOptimizeOpacitySlider);
    m_pOptimizeOpacitySlider->hide();
    connect(m_pOptimizeOpacitySlider, &TavSlider::valueUpdated, this, &COptimizerPanel::optimizeOpacitySliderChanged);

    using D = COptimizerPanel;
    // Both arrays are indexed by row and must follow the order of kRows. Each row has its own
    // handler because the signals do not say which row they come from.
    void (D::*const buttonSlots[kOptimizerRows])() = {&D::optimizeDenoiseButtonClicked, &D::optimizeGammaButtonClicked,
                                                      &D::optimizeContrastButtonClicked, &D::optimizeColorButtonClicked,
                                                      &D::optimizeSharpenButtonClicked};
    void (D::*const sliderSlots[kOptimizerRows])() = {&D::optimizeDenoiseSliderChanged, &D::optimizeGammaSliderChanged,
                                                      &D::optimizeContrastSliderChanged, &D::optimizeColorSliderChanged,
                                                      &D::optimizeSharpenSliderChanged};
    // Ties one index to everything a row needs. For i = 2 the texts are those of clarity, the
    // click goes to optimizeContrastButtonClicked, and that handler passes 2 back as the row.
    for (int i = 0; i < kOptimizerRows; ++i) {
        SOptimizerRow &r = m_OptimizerRows[i];
        r.pButton = new QPushButton(TavPanelIcons::DockIcon(QString::fromLatin1(kRows[i].icon)),
                                    QCoreApplication::translate("TavPostProcessingDockWidget", kRows[i].text), m_pDock);
        r.pButton->setToolTip(
            GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", kRows[i].tooltip)));
        r.pButton->setFixedHeight(32);
        r.pButton->setCheckable(true);
        r.pButton->setChecked(false);
        panel->addWidget(r.pButton);
        r.pSlider = new TavSlider(m_pDock, QCoreApplication::translate("TavPostProcessingDockWidget", kRows[i].low),
                                  QCoreApplication::translate("TavPostProcessingDockWidget", kRows[i].high));
        // Two stops of the same colour give a plain groove, as SetOptimizeRowProposal draws it
        // when slider and proposal coincide.
        r.pSlider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        r.pSlider->setToolTip(
            GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", kRows[i].sliderTooltip)));
        r.pSlider->SetValueF(0.5f);
        r.pSlider->SetCenterValueF(0.5f);
        panel->addWidget(r.pSlider);
        r.pSlider->hide();
        connect(r.pButton, &QPushButton::clicked, this, buttonSlots[i]);
        connect(r.pSlider, &TavSlider::valueUpdated, this, sliderSlots[i]);
    }
    m_pOptimizerGroupBox->hide();
}

// Gives a row a new proposal and shows the user's trend on top of it. The value p is expected to
// lie between 0 and 1, as only its sum with the trend is clamped. It makes no direct request for a
// processing run; that is left to the caller.
void COptimizerPanel::SetOptimizeRowProposal(int row, float p)
{
    // An unknown row is ignored without a message.
    if (row < 0 || row >= kOptimizerRows)
        return;
    SOptimizerRow &r = m_OptimizerRows[row];
    // Stored before the slider moves, because OptimizeRowSliderChanged measures the trend against
    // this field.
    r.fProposal = p;
    // A proposal of 0.9 with a trend of 0.3 adds up to 1.2 and is shown at 1.0.
    const float shown = std::clamp(p + r.fTrend, 0.0f, 1.0f);
    r.pSlider->SetValueF(shown);
    r.pSlider->SetCenterValueF(p);
    // The groove marks the proposal and the position the trend leads to.
    const float a = std::min(p, shown), b = std::max(p, shown);
    // With a proposal of 0.5 and a trend of 0.2 the stops lie at about 0.499, 0.5, 0.7 and 0.701:
    // a highlighted band with sharp edges, as each colour change spans just 0.001. The min and max
    // keep the outer stops within 0 and 1 when the band touches an end. If both positions are
    // equal, also through clamping, there is no band.
    r.pSlider->SetStyleSheet(a == b ? QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f")
                                    : QStringLiteral("stop:0 #5f5f5f, stop:%1 #5f5f5f, stop:%2 #9f9f5f, "
                                                     "stop:%3 #9f9f5f, stop:%4 #5f5f5f, stop:1 #5f5f5f")
                                          .arg(std::max(0.0f, a - 0.001f))
                                          .arg(a)
                                          .arg(b)
                                          .arg(std::min(1.0f, b + 0.001f)));
}

// Shared by the five row switches. Switching on replaces the current trend with the stored one,
// switching off leaves it untouched, and both request a run. The row is not checked, so callers
// must pass a valid index.
void COptimizerPanel::OptimizeRowButtonClicked(int row)
{
    SOptimizerRow &r = m_OptimizerRows[row];
    if (r.pButton->isChecked())
        r.fTrend = r.fStoredTrend;
    m_pHost->UpdatePostProcessing(true, true);
}

// The inverse of SetOptimizeRowProposal. With a proposal of 0.5, moving the slider to 0.8 gives a
// trend of 0.3; if the proposal later becomes 0.6, the slider is placed at 0.9.
void COptimizerPanel::OptimizeRowSliderChanged(int row)
{
    SOptimizerRow &r = m_OptimizerRows[row];
    r.fTrend = r.pSlider->GetValueF() - r.fProposal;
    m_pHost->UpdatePostProcessing(true, true);
}

// The signals need handlers without a row argument, so each of these ten supplies its literal
// index. Gamma is the tonal-value row and contrast the clarity row; the numbers must match kRows.
void COptimizerPanel::optimizeDenoiseButtonClicked() { OptimizeRowButtonClicked(0); }
void COptimizerPanel::optimizeGammaButtonClicked() { OptimizeRowButtonClicked(1); }
void COptimizerPanel::optimizeContrastButtonClicked() { OptimizeRowButtonClicked(2); }
void COptimizerPanel::optimizeColorButtonClicked() { OptimizeRowButtonClicked(3); }
void COptimizerPanel::optimizeSharpenButtonClicked() { OptimizeRowButtonClicked(4); }
void COptimizerPanel::optimizeDenoiseSliderChanged() { OptimizeRowSliderChanged(0); }
void COptimizerPanel::optimizeGammaSliderChanged() { OptimizeRowSliderChanged(1); }
void COptimizerPanel::optimizeContrastSliderChanged() { OptimizeRowSliderChanged(2); }
void COptimizerPanel::optimizeColorSliderChanged() { OptimizeRowSliderChanged(3); }
void COptimizerPanel::optimizeSharpenSliderChanged() { OptimizeRowSliderChanged(4); }

void COptimizerPanel::optimizeTypComboBoxChanged(int index)
{
    (void)index;
    m_pHost->UpdatePostProcessing(true, true);
}

void COptimizerPanel::optimizeOpacitySliderChanged() { m_pHost->UpdatePostProcessing(true, true); }

void COptimizerPanel::optimizeAllActiveButtonClicked()
{
    // Qt reports the box as not visible also when one of its parents is hidden, so the size is
    // adjusted only while the box is really on display.
    if (m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    m_pHost->UpdatePostProcessing(true, true);
}

void COptimizerPanel::optimizeAllInActiveButtonClicked()
{
    if (m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    m_pHost->UpdatePostProcessing(true, true);
}

void COptimizerPanel::optimizeTypBrowserButtonClicked()
{
    // There is no optimizer step whose variants the browser could show.
    qCDebug(lcTrace, "Optimizer variants browser: no optimizer step in the pipeline");
}

// Clears the trends of all rows for good: the file, the stored values and the current ones. The
// proposals stay, and the sliders return to them. A "no" in the dialog leaves before anything is
// changed.
void COptimizerPanel::optimizeResetButtonClicked()
{
    IKitHost *host = IKitHost::Current();
    // Without a current host no question is asked and the reset goes ahead.
    if (host && host->AlwaysAskSafetyQuestions()) {
        if (!TavMessageBox::Ask(
                m_pDock, QCoreApplication::translate("TavPostProcessingDockWidget", "Alle Trends löschen?"),
                QCoreApplication::translate("TavPostProcessingDockWidget", "Sollen alle Trends gelöscht werden?"),
                QCoreApplication::translate("TavPostProcessingDockWidget", "Ja"),
                QCoreApplication::translate("TavPostProcessingDockWidget", "Nein")))
            return;
    }
    // An empty path would make the name relative and remove an optimizer.ini from the working
    // directory. The path must end in a separator, because the file name is appended directly. A
    // file that does not exist is no problem, as the result is ignored.
    if (!m_pHost->InitialUserPath().isEmpty())
        QFile::remove(m_pHost->InitialUserPath() + QStringLiteral("optimizer.ini"));
    for (int i = 0; i < kOptimizerRows; ++i) {
        // Both values go to zero before the proposal is shown again, since SetOptimizeRowProposal
        // adds fTrend. If the stored trend were kept, the next switching on of the row would bring
        // it back.
        m_OptimizerRows[i].fTrend = 0.0f;
        m_OptimizerRows[i].fStoredTrend = 0.0f;
        // Passing the row its own proposal just redraws it: with a trend of 0 the slider sits on
        // its centre, provided the proposal is within 0 and 1, and the groove loses its band.
        SetOptimizeRowProposal(i, m_OptimizerRows[i].fProposal);
    }
    IMainWindowAccess *window = m_pHost->PanelWindow();
    QAction *postProcessing = window ? window->Parts().pPostProcessingAction : nullptr;
    // The processing and the previews are renewed only while the post-processing action is
    // checked. With no window or no action, the reset ends with the cleared trends.
    if (postProcessing && postProcessing->isChecked()) {
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->StopAllPreviews();
        m_pHost->UpdatePostProcessing(true, true);
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->CreateAllPreviews(true);
    }
}

// ------------------------------------------------------ the project record

// The optimizer's rows travel with a project; loading leaves the panel as it is.
void COptimizerPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    using PanelProjectFields::ButtonState;
    using PanelProjectFields::SliderState;
    // The type chosen in the combo box is not among the values written here.
    r.oOptimizeOpacity = SliderState(m_pOptimizeOpacitySlider);
    // The loop index is the row index, so entry 3 of both arrays belongs to colour dynamics.
    for (int i = 0; i < kOptimizerRows; ++i) {
        r.aoOptimizerChecked[i] = ButtonState(m_OptimizerRows[i].pButton);
        // The record takes the offset, not the slider position, so the value keeps its meaning
        // whatever the proposal is.
        r.afOptimizerTrend[i] = m_OptimizerRows[i].fTrend;
    }
}
