// The sharpen panel "Bildschärfe": the builder, the category, method and
// type buttons, the sliders with their reset buttons, the values remembered
// per category and the getters the processing reads on every run; then the
// built-in presets, the automatic buttons, which pick a preset from the
// measurements of the last full-size run, and the colour-space,
// colour-protection and Prime controls.
#include "csharpenpanel.h"

#include "ipanelhost.h"
#include "panelprojectfields.h"
#include "tavpanelicons.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "gui_kit.h"
#include "gui_style.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "options/tavoptionswindow.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Gradient stops in Qt style sheet syntax: position from 0 to 1 in rising order, then a colour.
// MakeSharpenSlider hands them to the slider as they are, so they hold the stops alone and not a
// whole style sheet rule. Here the light and dark bands get narrower to the right, from 0.18 wide
// at the start to 0.05 at the end.
const char *const kGradientSharpness =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
// Runs from green over yellow to red; both quality sliders, of method 0 and of method 1, use it.
const char *const kGradientQuality = "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f";
// The reverse of the sharpness bands: they widen to the right, from 0.05 at the start to 0.18 at
// the end.
const char *const kGradientNoise =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
    "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
const char *const kGradientRadius =
    "stop:0 #4f4f4f, stop:0.07 #afafaf, stop:0.17 #4f4f4f, stop:0.30 #afafaf, stop:0.45 #4f4f4f, stop:0.62 #afafaf, "
    "stop:0.81 #4f4f4f, stop:1 #afafaf";
// Stops come in pairs 0.001 apart, such as 0.19 and 0.191, so the grey jumps there instead of
// blending. Keep both halves of a pair together when moving a step, or the hard edge turns into a
// soft one.
const char *const kGradientFineness =
    "stop:0 #6f6f6f, stop:0.19 #6f6f6f, stop:0.191 #8f8f8f, stop:0.36 #8f8f8f, stop:0.361 #6f6f6f, stop:0.51 #6f6f6f, "
    "stop:0.511 #8f8f8f, stop:0.64 #8f8f8f, stop:0.641 #6f6f6f, stop:0.75 #6f6f6f, stop:0.751 #8f8f8f, stop:0.84 "
    "#8f8f8f, stop:0.841 #6f6f6f, stop:0.91 #6f6f6f, stop:0.911 #8f8f8f, stop:0.96 #8f8f8f, stop:0.961 #6f6f6f, "
    "stop:1.0 #6f6f6f";
const char *const kGradientHaze =
    "stop:0.0 #7f7f7f, stop:0.2 #797979, stop:0.3 #8c8c8c, stop:0.4 #6a6a6a, stop:0.5 #a0a0a0, stop:0.6 #565656, "
    "stop:0.7 #b4b4b4, stop:0.8 #424242, stop:0.9 #c8c8c8, stop:1.0 #2e2e2e";
const char *const kGradientDarkToLight = "stop:0.0 #0f0f0f, stop:1.0 #efefef";
// Hard-edged steps built from stop pairs, ten of equal width. The greys swing further away from
// the middle with each step, from #7f7f7f at the left to #9f9f9f and #575757 at the right.
const char *const kGradientStructure =
    "stop:0 #7f7f7f, stop:0.10 #7f7f7f, stop:0.101 #777777, stop:0.20 #777777, stop:0.201 #878787, stop:0.30 "
    "#878787, stop:0.301 #6f6f6f, stop:0.40 #6f6f6f, stop:0.401 #8f8f8f, stop:0.50 #8f8f8f, stop:0.501 #676767, "
    "stop:0.60 #676767, stop:0.601 #979797, stop:0.70 #979797, stop:0.701 #5f5f5f, stop:0.80 #5f5f5f, stop:0.801 "
    "#9f9f9f, stop:0.90 #9f9f9f, stop:0.901 #575757, stop:1.0 #575757";

// Holds a style code in place of a colour, which Qt cannot read. It has to go through ExpandCodes
// before it reaches setStyleSheet, as both separators do in the builder and in
// SetSharpenAreaStyleSheets.
const char *const kSeparatorSheet = "border: 1px outset #STYLE_BACKGROUND+3;";

// Lets the kit host replace the style codes in a sheet. With no host there is nobody to resolve
// them, so the result is an empty QString and the raw codes do not reach Qt's style sheet parser.
QString ExpandCodes(const QString &sheet)
{
    IKitHost *host = IKitHost::Current();
    return host ? host->ExpandStyleCodes(sheet) : QString();
}

// Reset-button rule: a slider counts as moved when it is at least 0.001 (as a
// fraction) away from its centre.
bool OffCentre(const TavSlider *s) { return s && std::fabs(s->GetValueF() - s->GetCenterValueF()) >= 0.001f; }

// Slider position as a fraction, or 0 for a null slider. The value getters go through this, so
// they can be called while a slider pointer is still null.
float Fraction(const TavSlider *s) { return s ? s->GetValueF() : 0.0f; }

// Null counts as not checked, which lets the category and method lookups work on buttons that do
// not exist yet.
bool Checked(const QPushButton *b) { return b && b->isChecked(); }

} // namespace

// The dock becomes the QObject parent, so the panel is destroyed together with it. No widget is
// made here; that happens in InitializeSharpenArea, and the handlers that use the controls without
// a null test need it to have run.
CSharpenPanel::CSharpenPanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

// Range-checked access to the category buttons: an index outside 0 to kSharpenCategories - 1 gives
// null. Loops that stay within the range use the result directly and so rely on the buttons having
// been built.
QPushButton *CSharpenPanel::SharpenCategoryButton(int index) const
{
    return index >= 0 && index < kSharpenCategories ? m_apSharpenPresetCatButtons[index] : nullptr;
}

// Builds one slider with its tooltip, gradient and change handler and appends it to the layout, so
// the order of the calls is the order on screen. The centre value is not set here: the caller sets
// it afterwards, because it is both the slider's start position and the value the reset buttons
// return to.
TavSlider *CSharpenPanel::MakeSharpenSlider(QVBoxLayout *layout, const QString &caption, const QString &low,
                                            const QString &high, const QString &unit, int minimum, int maximum,
                                            int step, const QString &gradient, const QString &tooltip,
                                            void (CSharpenPanel::*slot)())
{
    auto *s = new TavSlider(m_pDock, caption, low, high, unit, minimum, maximum, step, 1, false, QString(), false);
    layout->addWidget(s);
    s->setToolTip(GUI::TooltipFrame(tooltip));
    s->SetStyleSheet(gradient);
    // findChild returns the first QSlider inside the composite widget. The cast gives null when
    // that is missing or of another class, and the key delay is then left as it was.
    if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
        inner->m_dKeyDelay = 100.0;
    connect(s, &TavSlider::valueUpdated, this, slot);
    return s;
}

// Builds the whole section from top to bottom in on-screen order. The order also matters for the
// logic: category buttons before the preset list, which is chosen by the checked category, and all
// sliders before the final visibility and reset calls, which use them without null tests.
void CSharpenPanel::InitializeSharpenArea()
{
    // Filling the list below makes the combo box signal, and its handler calls
    // SharpenSetPresetResetVisibility before the reset button has been created. Null pointers make
    // that call skip the button instead of using one that is not there.
    m_pSharpenPresetComboBox = nullptr;
    m_pSharpenPresetResetButton = nullptr;

    auto *panel = new QVBoxLayout;
    m_pSharpenGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Bildschärfe"), m_pDock);
    m_pSharpenGroupBox->setMinimumWidth(285);
    m_pSharpenGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pSharpenGroupBox);
    // The layout is installed before it is filled. Qt makes widgets added to an installed layout
    // children of its widget, so the controls end up under the group box although they are created
    // with the dock as parent.
    m_pSharpenGroupBox->setLayout(panel);

    // Categories, in the row order All, DeBlur, DeFog, General, Portrait.
    auto *catRow = new QHBoxLayout;
    panel->addLayout(catRow);
    // Takes the member by reference and fills it, so array index and row position are independent:
    // the row shows indices 0, 3, 2, 1, 4. The handlers work with the index. Calling setChecked
    // does not emit clicked, so setting the start state applies nothing.
    auto makeCategory = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(m_pDock);
        catRow->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(46, 24);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &CSharpenPanel::SharpenCatButtonClicked);
    };
    makeCategory(m_apSharpenPresetCatButtons[0], "SharpenCat1",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat1"), true);
    makeCategory(m_apSharpenPresetCatButtons[3], "SharpenCat4",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat4"), false);
    makeCategory(m_apSharpenPresetCatButtons[2], "SharpenCat3",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat3"), false);
    makeCategory(m_apSharpenPresetCatButtons[1], "SharpenCat2",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat2"), false);
    makeCategory(m_apSharpenPresetCatButtons[4], "SharpenCat5",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat5"), false);
    makeCategory(m_apSharpenPresetCatButtons[5], "SharpenCat6",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat6"), false);
    makeCategory(m_apSharpenPresetCatButtons[6], "SharpenCat7",
                 QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat7"), false);
    // Categories 5 and 6 exist as buttons, so the loops over all categories, the remembered arrays
    // and the project record can treat them like the others, but the user has no button to click
    // for them.
    m_apSharpenPresetCatButtons[5]->hide();
    m_apSharpenPresetCatButtons[6]->hide();

    // Preset list: filling it moves it to the user entry, which applies
    // nothing; entry 1 is then shown without being applied.
    auto *combo = new GUI::CComboBox(m_pDock);
    panel->addWidget(combo);
    combo->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Preset Combobox")));
    combo->setMaxVisibleItems(60);
    combo->setFixedHeight(32);
    combo->setFixedWidth(265);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CSharpenPanel::SharpenPresetComboBoxChanged);
    m_pSharpenPresetComboBox = combo;
    // Needs the category buttons above, since SharpenCurrentCategory picks the list by the one
    // that is checked. At this point that is index 0, the list with all presets.
    SetSharpenPresetComboBoxByCategory();
    // With signals on, moving to entry 1 would run SetSharpenPresetByIndex, which writes to
    // sliders that are created further down. The sliders get the same neutral values from their
    // own centres instead.
    combo->blockSignals(true);
    combo->setCurrentIndex(1);
    combo->blockSignals(false);
    panel->addSpacing(6);

    // The three automatic buttons look alike and share one place:
    // SharpenSetVisibleCategoryElements shows the one that belongs to the checked method and hides
    // the other two.
    auto makeAuto = [&](QPushButton *&member, const QString &tip, void (CSharpenPanel::*slot)()) {
        member = new QPushButton(m_pDock);
        panel->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenAutoDeBlur")));
        member->setText(" " + QCoreApplication::translate("TavPostProcessingDockWidget", "Automatisch einstellen"));
        member->setFixedHeight(44);
        member->setCheckable(false);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, slot);
    };
    makeAuto(m_apSharpenAutoButtons[0],
             QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat1 Auto"),
             &CSharpenPanel::SharpenCat1AutoButtonClicked);
    makeAuto(m_apSharpenAutoButtons[1],
             QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat2 Auto"),
             &CSharpenPanel::SharpenCat2AutoButtonClicked);
    makeAuto(m_apSharpenAutoButtons[2],
             QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat3 Auto"),
             &CSharpenPanel::SharpenCat3AutoButtonClicked);
    auto *presetReset = new QPushButton(m_pDock);
    panel->addWidget(presetReset);
    presetReset->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat Reset")));
    presetReset->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenAutoReset")));
    presetReset->setText(" " + QCoreApplication::translate("TavPostProcessingDockWidget", "Zurücksetzen"));
    presetReset->setFixedHeight(28);
    presetReset->setCheckable(false);
    presetReset->setFlat(true);
    // Starts hidden because entry 1 is shown, the state this button returns to. From here on
    // SharpenSetPresetResetVisibility decides.
    presetReset->hide();
    connect(presetReset, &QPushButton::clicked, this, &CSharpenPanel::SharpenCatResetButtonClicked);
    m_pSharpenPresetResetButton = presetReset;
    panel->addSpacing(6);

    // Methods: chosen by presets only, so the buttons stay hidden.
    m_pSharpenMethodLabel = new QLabel(QCoreApplication::translate("TavPostProcessingDockWidget", "Methode"), m_pDock);
    m_pSharpenMethodLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->addWidget(m_pSharpenMethodLabel, 1);
    auto *methodRow = new QHBoxLayout;
    panel->addLayout(methodRow);
    auto makeMethod = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(m_pDock);
        methodRow->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(82, 40);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &CSharpenPanel::SharpenTypButtonClicked);
    };
    makeMethod(m_apSharpenMethodButtons[0], "SharpenTyp1",
               QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenTyp1 Allgemein"), false);
    makeMethod(m_apSharpenMethodButtons[1], "SharpenTyp2",
               QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenTyp2 DeBlur"), true);
    makeMethod(m_apSharpenMethodButtons[2], "SharpenTyp3",
               QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenTyp3 Portrait"), false);
    m_pSharpenMethodLabel->hide();
    // Hidden, but still in use: their checked states are where the panel keeps the current method.
    // Presets and the per-category memory set them, and GetSharpenCategory reads them for the
    // processing.
    for (QPushButton *b : m_apSharpenMethodButtons)
        b->hide();

    // Colour space.
    auto *rgbTitleRow = new QHBoxLayout;
    panel->addLayout(rgbTitleRow);
    m_pSharpenRGBLabel =
        new QLabel(QCoreApplication::translate("TavPostProcessingDockWidget", "Schärfen-Farbraum"), m_pDock);
    m_pSharpenRGBLabel->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SchärfenFarbraum Label")));
    m_pSharpenRGBLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rgbTitleRow->addWidget(m_pSharpenRGBLabel, 1);
    panel->addSpacing(-4);
    // The ten 16-pixel buttons, the gap and the spacing must fit the panel's
    // 285 pixels with its margins, or the last colours are cut off.
    auto *rgbRow = new QHBoxLayout;
    // With this spacing ten buttons of 16 take 160 pixels, the nine gaps between them 90 and the
    // extra gap after the second button 10, so 260 of the 285 are used and 25 are left for the
    // margins.
    rgbRow->setSpacing(10);
    panel->addLayout(rgbRow);
    auto makeRGB = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(m_pDock);
        rgbRow->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(16, 16);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &CSharpenPanel::SharpenRGBButtonClicked);
    };
    makeRGB(m_apSharpenRGBButtons[0], "DeNoiseRGB_Auto",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB Mittelwert"), false);
    makeRGB(m_apSharpenRGBButtons[9], "DeNoiseRGB_Eye",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB Auge"), true);
    rgbRow->addSpacing(10);
    makeRGB(m_apSharpenRGBButtons[1], "DeNoiseRGB_weiss",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB weiss"), false);
    makeRGB(m_apSharpenRGBButtons[2], "DeNoiseRGB_rot",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB rot"), false);
    makeRGB(m_apSharpenRGBButtons[3], "DeNoiseRGB_orange",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB orange"), false);
    makeRGB(m_apSharpenRGBButtons[4], "DeNoiseRGB_gelb",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB gelb"), false);
    makeRGB(m_apSharpenRGBButtons[5], "DeNoiseRGB_grun",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB grun"), false);
    makeRGB(m_apSharpenRGBButtons[6], "DeNoiseRGB_cyan",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB cyan"), false);
    makeRGB(m_apSharpenRGBButtons[7], "DeNoiseRGB_blau",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB blau"), false);
    makeRGB(m_apSharpenRGBButtons[8], "DeNoiseRGB_violett",
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip DeNoiseRGB violett"), false);
    // Sets the eye button once more and, what matters here, passes its weights on, so the library
    // and the options window start with the same colour space as the buttons show.
    ResetSharpenRGBButtons();

    panel->addSpacing(6);
    panel->addSpacing(6);
    m_pSharpenSeparator1 = new QWidget(m_pDock);
    m_pSharpenSeparator1->setFixedHeight(1);
    m_pSharpenSeparator1->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
    panel->addWidget(m_pSharpenSeparator1);

    // Builds a row with a small reset button and the title of a slider group. The button starts
    // disabled because its sliders start at their centres; the matching ButtonEnable method turns
    // it on once one of them has been moved.
    auto makeReset = [&](QPushButton *&member, QLabel *&label, const QString &tip, const QString &text, bool flat,
                         void (CSharpenPanel::*slot)()) {
        auto *row = new QHBoxLayout;
        panel->addLayout(row);
        member = new QPushButton(m_pDock);
        row->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setIcon(TavPanelIcons::Icon(QStringLiteral("ResetOptimizer")));
        member->setFixedSize(18, 18);
        member->setCheckable(false);
        member->setEnabled(false);
        member->setFlat(flat);
        connect(member, &QPushButton::clicked, this, slot);
        label = new QLabel(m_pDock);
        label->setText(text);
        row->addWidget(label);
    };
    const QString minus = QCoreApplication::translate("TavPostProcessingDockWidget", "-"),
                  plus = QCoreApplication::translate("TavPostProcessingDockWidget", "+");

    // Method 0: general sharpness.
    makeReset(m_pSharpenCat1ResetButton, m_pSharpenCat1Label,
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat1 Reset"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Allgemeine Bildschärfe"), true,
              &CSharpenPanel::SharpenCat1ResetButtonClicked);
    auto *typRow = new QHBoxLayout;
    panel->addLayout(typRow);
    // The two type buttons are checkable on their own and not in a button group.
    // SharpenCat1TypButtonClicked keeps exactly one of them checked.
    auto makeTyp = [&](QPushButton *&member, const QString &text, const QString &tip, bool checked) {
        member = new QPushButton(text, m_pDock);
        typRow->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &CSharpenPanel::SharpenCat1TypButtonClicked);
    };
    makeTyp(m_pSharpenCat1TypLumButton, QCoreApplication::translate("TavPostProcessingDockWidget", "Helligkeit"),
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCatTypLum"), true);
    makeTyp(m_pSharpenCat1TypRGBButton, QCoreApplication::translate("TavPostProcessingDockWidget", "Farbe"),
            QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCatTypRGB"), false);
    // One handler serves all sliders of a group. It does not ask which slider moved, as it works
    // out the reset button and the dependent sliders from all of them again.
    const auto cat1 = &CSharpenPanel::SharpenCat1SliderChanged;
    m_pSharpenCat1IntensitySlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Schärfe"), minus, plus, "%", 0, 100, 10,
        kGradientSharpness, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat1 Schärfe Slider"),
        cat1);
    m_pSharpenCat1IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat1IntensitySlider->SetToCenterValue();
    m_pSharpenCat1QualitySlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Qualität"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "1"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "10"), " ", 1, 10, 1, kGradientQuality,
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat1 Qualität Slider"), cat1);
    // Each centre has to match the same column of the neutral rows in SharpenPresetTable, here
    // 0.112. Otherwise choosing the neutral preset would put the slider off its centre, and
    // OffCentre would enable the reset button for an untouched picture.
    m_pSharpenCat1QualitySlider->SetCenterValueF(0.112f);
    m_pSharpenCat1QualitySlider->SetToCenterValue();
    m_pSharpenCat1DeNoiseSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Entrauschen"), minus, plus, "%", 0, 100, 10,
        kGradientNoise, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat1 DeNoise Slider"),
        cat1);
    m_pSharpenCat1DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat1DeNoiseSlider->SetToCenterValue();

    // Method 1: camera shake.
    makeReset(m_pSharpenCat2ResetButton, m_pSharpenCat2Label,
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat2 Reset"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Verwacklung reduzieren"), true,
              &CSharpenPanel::SharpenCat2ResetButtonClicked);
    auto *primeRow = new QHBoxLayout;
    panel->addLayout(primeRow);
    auto makePrime = [&](QPushButton *&member, const QString &text, const QString &tip) {
        member = new QPushButton(text, m_pDock);
        primeRow->addWidget(member);
        member->setToolTip(GUI::TooltipFrame(tip));
        member->setFixedHeight(24);
        member->setCheckable(true);
        member->setFlat(true);
        // The green style is applied just when a kit host exists, the same condition as in
        // SetSharpenAreaStyleSheets, which styles these buttons again at the end of the builder.
        if (IKitHost::Current())
            GUI::CStyle::SetButtonStyleGreen(member);
        connect(member, &QPushButton::clicked, this, &CSharpenPanel::SharpenCat2PrimeButtonClicked);
    };
    makePrime(m_apSharpenPrimeButtons[0], QCoreApplication::translate("TavPostProcessingDockWidget", "Sharpen Prime 1"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen PrimeMode 1 Button"));
    makePrime(m_apSharpenPrimeButtons[1], QCoreApplication::translate("TavPostProcessingDockWidget", "Sharpen Prime 2"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen PrimeMode 2 Button"));
    makePrime(m_apSharpenPrimeButtons[2], QCoreApplication::translate("TavPostProcessingDockWidget", "Sharpen Prime 3"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen PrimeMode 3 Button"));
    const auto cat2 = &CSharpenPanel::SharpenCat2SliderChanged;
    m_pSharpenCat2IntensitySlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Korrektur"), minus, plus, "%", 0, 100, 10,
        kGradientSharpness, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat2 Schärfe Slider"),
        cat2);
    m_pSharpenCat2IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat2IntensitySlider->SetToCenterValue();
    m_pSharpenCat2RadiusSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Radius"), minus, plus, "%", 0, 200, 10,
        kGradientRadius, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat2 Radius Slider"),
        cat2);
    // Given as a slider value and not as a fraction: 100 is the middle of 0 to 200 and matches the
    // 0.5 that the neutral preset rows hold for the radius.
    m_pSharpenCat2RadiusSlider->SetCenterValueInt(100);
    m_pSharpenCat2RadiusSlider->SetToCenterValue();
    m_pSharpenCat2QualitySlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Qualität"), minus, plus, "%", 0, 200, 10,
        kGradientQuality, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat2 Quality Slider"),
        cat2);
    m_pSharpenCat2QualitySlider->SetCenterValueF(0.5f);
    m_pSharpenCat2QualitySlider->SetToCenterValue();
    m_pSharpenCat2FeinheitSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Feinheit"), minus, plus, "%", 0, 200, 10,
        kGradientFineness, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat2 Feinheit Slider"),
        cat2);
    m_pSharpenCat2FeinheitSlider->SetCenterValueF(0.5f);
    m_pSharpenCat2FeinheitSlider->SetToCenterValue();
    m_pSharpenCat2DeNoiseSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Entrauschen"), minus, plus, "%", 0, 100, 10,
        kGradientNoise, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat2 DeNoise Slider"),
        cat2);
    m_pSharpenCat2DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat2DeNoiseSlider->SetToCenterValue();
    m_pSharpenCat2RGBModeButton = new QPushButton(m_pDock);
    panel->addWidget(m_pSharpenCat2RGBModeButton);
    m_pSharpenCat2RGBModeButton->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip HD Farbschutz Button")));
    m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBMode")));
    m_pSharpenCat2RGBModeButton->setFixedHeight(24);
    m_pSharpenCat2RGBModeButton->setCheckable(true);
    m_pSharpenCat2RGBModeButton->setFlat(true);
    connect(m_pSharpenCat2RGBModeButton, &QPushButton::clicked, this, &CSharpenPanel::SharpenCat2RGBModeButtonClicked);
    // Selects the first Prime button and hands its size to the library, so a run before any click
    // already has a defined size.
    ResetSharpenPrimeButton();
    // The button was created without a caption. This call switches it on and gives it the text and
    // icon for that state.
    ResetSharpenRGBModeButton();

    // Method 2: portrait.
    makeReset(m_pSharpenCat3ResetButton, m_pSharpenCat3Label,
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenCat3 Reset"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Porträt optimieren"), true,
              &CSharpenPanel::SharpenCat3ResetButtonClicked);
    const auto cat3 = &CSharpenPanel::SharpenCat3SliderChanged;
    m_pSharpenCat3IntensitySlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Schärfe"), minus, plus, "%", 0, 100, 10,
        kGradientSharpness, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat3 Schärfe Slider"),
        cat3);
    m_pSharpenCat3IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat3IntensitySlider->SetToCenterValue();
    m_pSharpenCat3FeinheitSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Feinheit"), minus, plus, "%", 0, 200, 10,
        kGradientFineness, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat3 Feinheit Slider"),
        cat3);
    m_pSharpenCat3FeinheitSlider->SetCenterValueF(0.5f);
    m_pSharpenCat3FeinheitSlider->SetToCenterValue();
    m_pSharpenCat3DeNoiseSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Entrauschen"), minus, plus, "%", 0, 100, 10,
        kGradientNoise, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Cat3 DeNoise Slider"),
        cat3);
    m_pSharpenCat3DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat3DeNoiseSlider->SetToCenterValue();

    panel->addSpacing(12);
    m_pSharpenSeparator2 = new QWidget(m_pDock);
    m_pSharpenSeparator2->setFixedHeight(1);
    m_pSharpenSeparator2->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
    panel->addWidget(m_pSharpenSeparator2);

    // Photographic settings, for every method.
    makeReset(m_pSharpenGeneralResetButton, m_pSharpenGeneralLabel,
              QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip SharpenGeneral Reset"),
              QCoreApplication::translate("TavPostProcessingDockWidget", "Fotografische Einstellungen"), false,
              &CSharpenPanel::SharpenGeneralResetButtonClicked);
    const auto general = &CSharpenPanel::SharpenGeneralSliderChanged;
    m_pSharpenGeneralFogSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Dunst entfernen"), minus, plus, "%", 0, 100,
        10, kGradientHaze, QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Dunst Slider"),
        general);
    m_pSharpenGeneralFogSlider->SetCenterValueF(0.0f);
    m_pSharpenGeneralFogSlider->SetToCenterValue();
    panel->addSpacing(6);
    m_pSharpenGeneralBrillanceSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Brillance"), minus, plus, "%", 0, 100, 10,
        kGradientDarkToLight,
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Brillance Slider"), general);
    m_pSharpenGeneralBrillanceSlider->SetCenterValueF(0.0f);
    m_pSharpenGeneralBrillanceSlider->SetToCenterValue();
    m_pSharpenGeneralBrightnessSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Helligkeit"), minus, plus, "%", -100, 100,
        10, kGradientDarkToLight,
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Brightness Slider"), general);
    m_pSharpenGeneralBrightnessSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralBrightnessSlider->SetToCenterValue();
    m_pSharpenGeneralColorSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Farbe"), minus, plus, "%", -100, 300, 10,
        GUI::kColourStepsGradient,
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Color Slider"), general);
    // The middle of a range from -100 to 300, so the neutral position is not the zero of the
    // scale. The last preset uses the other extreme, a fraction of 0, for its black-and-white
    // look.
    m_pSharpenGeneralColorSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralColorSlider->SetToCenterValue();
    m_pSharpenGeneralDetailSlider = MakeSharpenSlider(
        panel, QCoreApplication::translate("TavPostProcessingDockWidget", "Struktur"), minus, plus, "%", -100, 100, 10,
        kGradientStructure,
        QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Sharpen Struktur Slider"), general);
    m_pSharpenGeneralDetailSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralDetailSlider->SetToCenterValue();

    // Runs after all controls exist. It shows the controls of the checked method, which is method
    // 1 from the start, and hides those of the other two.
    SharpenSetVisibleCategoryElements();
    // Puts the three groups on their centres and brings the reset buttons and dependent sliders in
    // line. As all intensities are then 0, the sliders that depend on them disappear until the
    // user raises an intensity.
    SharpenResetCat1SliderValues();
    SharpenResetCat2SliderValues();
    SharpenResetCat3SliderValues();
    SetSharpenAreaStyleSheets();
}

// ------------------------------------------------------------------ getters

int CSharpenPanel::SharpenCurrentCategory() const
{
    for (int i = kSharpenCategories - 1; i >= 0; --i)
        if (Checked(SharpenCategoryButton(i)))
            return i;
    return -1;
}

// The method for the processing, 0 to 2, taken from the hidden method buttons. It is not the
// category index of SharpenCurrentCategory. Method 0 is also the answer when no method button is
// checked.
int CSharpenPanel::GetSharpenCategory() const
{
    if (Checked(m_apSharpenMethodButtons[2]))
        return 2;
    return Checked(m_apSharpenMethodButtons[1]) ? 1 : 0;
}

// 0 for brightness, 1 for colour. The colour button alone decides, so a missing button or an
// unchecked pair counts as brightness.
int CSharpenPanel::GetSharpenCat1Typ() const { return Checked(m_pSharpenCat1TypRGBButton) ? 1 : 0; }
// This and the getters below return fractions of the slider's range, not the percentages shown.
// The preset table, the per-category memory and the snapshot for the processing all use these same
// fractions.
float CSharpenPanel::GetSharpenGeneralFogValue() const { return Fraction(m_pSharpenGeneralFogSlider); }
float CSharpenPanel::GetSharpenGeneralBrillanceValue() const { return Fraction(m_pSharpenGeneralBrillanceSlider); }
float CSharpenPanel::GetSharpenGeneralBrightnessValue() const { return Fraction(m_pSharpenGeneralBrightnessSlider); }
float CSharpenPanel::GetSharpenGeneralColorValue() const { return Fraction(m_pSharpenGeneralColorSlider); }
float CSharpenPanel::GetSharpenGeneralDetailValue() const { return Fraction(m_pSharpenGeneralDetailSlider); }
float CSharpenPanel::GetSharpenCat1IntensityValue() const { return Fraction(m_pSharpenCat1IntensitySlider); }
float CSharpenPanel::GetSharpenCat1QualityValue() const { return Fraction(m_pSharpenCat1QualitySlider); }
float CSharpenPanel::GetSharpenCat1DeNoiseValue() const { return Fraction(m_pSharpenCat1DeNoiseSlider); }
float CSharpenPanel::GetSharpenCat2IntensityValue() const { return Fraction(m_pSharpenCat2IntensitySlider); }
float CSharpenPanel::GetSharpenCat2RadiusValue() const { return Fraction(m_pSharpenCat2RadiusSlider); }
float CSharpenPanel::GetSharpenCat2QualityValue() const { return Fraction(m_pSharpenCat2QualitySlider); }
float CSharpenPanel::GetSharpenCat2FeinheitValue() const { return Fraction(m_pSharpenCat2FeinheitSlider); }
float CSharpenPanel::GetSharpenCat2DeNoiseValue() const { return Fraction(m_pSharpenCat2DeNoiseSlider); }
float CSharpenPanel::GetSharpenCat3IntensityValue() const { return Fraction(m_pSharpenCat3IntensitySlider); }
float CSharpenPanel::GetSharpenCat3FeinheitValue() const { return Fraction(m_pSharpenCat3FeinheitSlider); }
float CSharpenPanel::GetSharpenCat3DeNoiseValue() const { return Fraction(m_pSharpenCat3DeNoiseSlider); }

// ------------------------------------------------------------------ handlers

void CSharpenPanel::SharpenCatButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    int clicked = -1;
    for (int i = 0; i < kSharpenCategories; ++i)
        if (s && s == SharpenCategoryButton(i))
            clicked = i;
    // A checkable button has already toggled when clicked arrives. If it is now unchecked, it was
    // the active one before, so the category stays the same; the loop below checks it again.
    const bool changed = !(clicked >= 0 && !s->isChecked());
    if (clicked >= 0)
        for (int i = 0; i < kSharpenCategories; ++i)
            SharpenCategoryButton(i)->setChecked(i == clicked);
    // Comes after the buttons are set, because the list depends on the checked category, and
    // before the restore, because the remembered preset index is a position in this category's
    // list. The rebuild leaves the box on the user entry.
    SetSharpenPresetComboBoxByCategory();
    if (IsRestoreSharpenCategoryValuesFilled()) {
        // The restore sets controls without starting the processing, so a changed category needs
        // the explicit run.
        RestoreSharpenCategoryValues();
        if (changed)
            SharpenRecalcImage();
    } else if (changed) {
        // First visit to this category: the signal stays on, so SharpenPresetComboBoxChanged loads
        // the neutral preset and starts the run.
        m_pSharpenPresetComboBox->setCurrentIndex(1);
    } else {
        // Same category clicked again with nothing remembered: the rebuilt list stands on the user
        // entry, so entry 1 is shown again without being applied.
        SharpenPresetComboBoxToIndex(1);
    }
    if (Checked(m_apSharpenPresetCatButtons[6])) {
        for (QPushButton *b : m_apSharpenAutoButtons)
            b->hide();
    }
}

// Makes the clicked method the checked one. A click on the active method toggles it off first; the
// loop turns it back on, and since changed is false no run follows.
void CSharpenPanel::SharpenTypButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    const std::array<QPushButton *, 3> methods{
        {m_apSharpenMethodButtons[0], m_apSharpenMethodButtons[1], m_apSharpenMethodButtons[2]}};
    if (!s || std::find(methods.begin(), methods.end(), s) == methods.end())
        return;
    const bool changed = s->isChecked();
    for (QPushButton *b : methods)
        b->setChecked(b == s);
    if (changed) {
        // Choosing a method by hand no longer matches a preset, so the list goes to the user
        // entry. This has to happen before SharpenRecalcImage, which stores the list position
        // together with the values.
        SharpenPresetComboBoxToIndex(0);
        SharpenSetVisibleCategoryElements();
        SharpenRecalcImage();
    }
}

// Exclusive choice between brightness and colour for method 0, with the same handling of a
// repeated click as for the methods. Colour counts as a change from the default, so the reset
// button is updated as well.
void CSharpenPanel::SharpenCat1TypButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    if (s != m_pSharpenCat1TypLumButton && s != m_pSharpenCat1TypRGBButton)
        return;
    const bool changed = s->isChecked();
    m_pSharpenCat1TypLumButton->setChecked(s == m_pSharpenCat1TypLumButton);
    m_pSharpenCat1TypRGBButton->setChecked(s == m_pSharpenCat1TypRGBButton);
    if (changed) {
        SharpenPresetComboBoxToIndex(0);
        SharpenResetCat1ButtonEnable();
        SharpenRecalcImage();
    }
}

// A moved slider means the values no longer come from a preset. The list goes to the user entry
// before the run, because SetSharpenCategoryRestoreValues skips a category that still shows entry
// 1 and has nothing stored; in the other order the first change would not be remembered.
void CSharpenPanel::SharpenGeneralSliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetGeneralButtonEnable();
}

// After the sliders were set from a table: reset buttons, visible elements
// and enabled sliders follow the new values.
void CSharpenPanel::SharpenRefreshCategoryControls()
{
    SharpenResetGeneralButtonEnable();
    SharpenResetCat1ButtonEnable();
    SharpenResetCat2ButtonEnable();
    SharpenResetCat3ButtonEnable();
    SharpenSetVisibleCategoryElements();
    SharpenCat1SliderEnabled();
    SharpenCat2SliderEnabled();
    SharpenCat3SliderEnabled();
}

void CSharpenPanel::SharpenCat1SliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat1ButtonEnable();
    SharpenCat1SliderEnabled();
}

// Like the other slider handlers, with one step more: the kernel step is handed to the library
// before SharpenRecalcImage starts a run.
void CSharpenPanel::SharpenCat2SliderChanged()
{
    SetSharpenCat2PSFKernelDivStepByValues();
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat2ButtonEnable();
    SharpenCat2SliderEnabled();
}

void CSharpenPanel::SharpenCat3SliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat3ButtonEnable();
    SharpenCat3SliderEnabled();
}

// Puts the five photographic sliders back on their centres. The list moves to the user entry, as
// the method's own sliders keep their values and the result need not match a preset.
void CSharpenPanel::SharpenGeneralResetButtonClicked()
{
    SharpenResetGeneralSliderValues();
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
}

// Resets method 0 alone and leaves the photographic sliders as they are. The list is moved and the
// sliders are centred before SharpenRecalcImage, so the memory of the category holds the state
// after the reset.
void CSharpenPanel::SharpenCat1ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat1SliderValues();
    SharpenRecalcImage();
}

void CSharpenPanel::SharpenCat2ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat2SliderValues();
    SharpenRecalcImage();
}

void CSharpenPanel::SharpenCat3ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat3SliderValues();
    SharpenRecalcImage();
}

// ------------------------------------------------------- resets and visibility

void CSharpenPanel::SharpenResetGeneralSliderValues()
{
    for (TavSlider *s :
         {m_pSharpenGeneralFogSlider, m_pSharpenGeneralBrillanceSlider, m_pSharpenGeneralBrightnessSlider,
          m_pSharpenGeneralColorSlider, m_pSharpenGeneralDetailSlider})
        s->SetToCenterValue();
    SharpenResetGeneralButtonEnable();
}

void CSharpenPanel::SharpenResetCat1SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat1IntensitySlider, m_pSharpenCat1QualitySlider, m_pSharpenCat1DeNoiseSlider})
        s->SetToCenterValue();
    // The type has no slider and thus no centre, so its default, brightness, is set by hand.
    // Without this the reset button would stay enabled, because SharpenResetCat1ButtonEnable also
    // looks at the colour button.
    m_pSharpenCat1TypLumButton->setChecked(true);
    m_pSharpenCat1TypRGBButton->setChecked(false);
    SharpenResetCat1ButtonEnable();
    SharpenCat1SliderEnabled();
}

// Returns the five sliders of method 1. The Prime choice and the colour protection are not
// touched; they have reset methods of their own and do not count for this reset button.
void CSharpenPanel::SharpenResetCat2SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat2IntensitySlider, m_pSharpenCat2RadiusSlider, m_pSharpenCat2QualitySlider,
                         m_pSharpenCat2FeinheitSlider, m_pSharpenCat2DeNoiseSlider})
        s->SetToCenterValue();
    SharpenResetCat2ButtonEnable();
    SharpenCat2SliderEnabled();
}

void CSharpenPanel::SharpenResetCat3SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat3IntensitySlider, m_pSharpenCat3FeinheitSlider, m_pSharpenCat3DeNoiseSlider})
        s->SetToCenterValue();
    SharpenResetCat3ButtonEnable();
    SharpenCat3SliderEnabled();
}

// Worked out from the slider positions on every call, with no flag kept. Moving a slider back to
// its centre by hand therefore disables the button again.
void CSharpenPanel::SharpenResetGeneralButtonEnable()
{
    const bool moved = OffCentre(m_pSharpenGeneralFogSlider) || OffCentre(m_pSharpenGeneralBrillanceSlider) ||
                       OffCentre(m_pSharpenGeneralBrightnessSlider) || OffCentre(m_pSharpenGeneralColorSlider) ||
                       OffCentre(m_pSharpenGeneralDetailSlider);
    m_pSharpenGeneralResetButton->setEnabled(moved);
}

void CSharpenPanel::SharpenResetCat1ButtonEnable()
{
    // The colour type counts as moved too, so the group can be reset even when all three sliders
    // stand on their centres.
    const bool moved = OffCentre(m_pSharpenCat1IntensitySlider) || OffCentre(m_pSharpenCat1QualitySlider) ||
                       OffCentre(m_pSharpenCat1DeNoiseSlider) || Checked(m_pSharpenCat1TypRGBButton);
    m_pSharpenCat1ResetButton->setEnabled(moved);
}

void CSharpenPanel::SharpenResetCat2ButtonEnable()
{
    const bool moved = OffCentre(m_pSharpenCat2IntensitySlider) || OffCentre(m_pSharpenCat2RadiusSlider) ||
                       OffCentre(m_pSharpenCat2QualitySlider) || OffCentre(m_pSharpenCat2FeinheitSlider) ||
                       OffCentre(m_pSharpenCat2DeNoiseSlider);
    m_pSharpenCat2ResetButton->setEnabled(moved);
}

void CSharpenPanel::SharpenResetCat3ButtonEnable()
{
    const bool moved = OffCentre(m_pSharpenCat3IntensitySlider) || OffCentre(m_pSharpenCat3FeinheitSlider) ||
                       OffCentre(m_pSharpenCat3DeNoiseSlider);
    m_pSharpenCat3ResetButton->setEnabled(moved);
}

// Quality has no meaning without sharpness, so its slider shows up from an intensity of 0.001 on.
// The check looks at the intensity alone and not at the method; SharpenSetVisibleCategoryElements
// is what hides the groups of the other methods.
void CSharpenPanel::SharpenCat1SliderEnabled()
{
    m_pSharpenCat1QualitySlider->setVisible(m_pSharpenCat1IntensitySlider->GetValueF() >= 0.001f);
}

// Radius, quality and fineness shape the correction and are hidden while its intensity is 0. Noise
// reduction does not depend on it and stays visible.
void CSharpenPanel::SharpenCat2SliderEnabled()
{
    const bool on = m_pSharpenCat2IntensitySlider->GetValueF() > 0.001f;
    m_pSharpenCat2RadiusSlider->setVisible(on);
    m_pSharpenCat2QualitySlider->setVisible(on);
    m_pSharpenCat2FeinheitSlider->setVisible(on);
}

void CSharpenPanel::SharpenCat3SliderEnabled()
{
    m_pSharpenCat3FeinheitSlider->setVisible(m_pSharpenCat3IntensitySlider->GetValueF() > 0.001f);
}

// Shows the controls of the checked method and hides those of the other two, then lets the
// intensity of that method decide about its dependent sliders. With no method checked, all three
// groups and automatic buttons are hidden.
void CSharpenPanel::SharpenSetVisibleCategoryElements()
{
    const bool artwork = Checked(m_apSharpenPresetCatButtons[6]);
    const bool m0 = Checked(m_apSharpenMethodButtons[0]);
    const bool m1 = Checked(m_apSharpenMethodButtons[1]);
    const bool m2 = Checked(m_apSharpenMethodButtons[2]);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pSharpenCat1ResetButton, m_pSharpenCat1Label, m_pSharpenCat1TypLumButton, m_pSharpenCat1TypRGBButton,
             m_pSharpenCat1IntensitySlider, m_pSharpenCat1QualitySlider, m_pSharpenCat1DeNoiseSlider})
        w->setVisible(m0);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pSharpenCat2ResetButton, m_pSharpenCat2Label, m_apSharpenPrimeButtons[0], m_apSharpenPrimeButtons[1],
             m_apSharpenPrimeButtons[2], m_pSharpenCat2IntensitySlider, m_pSharpenCat2RadiusSlider,
             m_pSharpenCat2QualitySlider, m_pSharpenCat2FeinheitSlider, m_pSharpenCat2DeNoiseSlider,
             m_pSharpenCat2RGBModeButton})
        w->setVisible(m1);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_pSharpenCat3ResetButton, m_pSharpenCat3Label, m_pSharpenCat3IntensitySlider,
                                          m_pSharpenCat3FeinheitSlider, m_pSharpenCat3DeNoiseSlider})
        w->setVisible(m2);
    // At most one automatic button is shown, the one of the checked method. Category 6 shows none;
    // its preset list has no entries past the separator that a button could choose.
    m_apSharpenAutoButtons[0]->setVisible(m0 && !artwork);
    m_apSharpenAutoButtons[1]->setVisible(m1 && !artwork);
    m_apSharpenAutoButtons[2]->setVisible(m2 && !artwork);
    // The dependent sliders follow their method's intensity.
    if (m0)
        SharpenCat1SliderEnabled();
    if (m1)
        SharpenCat2SliderEnabled();
    if (m2)
        SharpenCat3SliderEnabled();
}

// ------------------------------------------------------ per-category memory

void CSharpenPanel::SetSharpenCategoryRestoreValues()
{
    const int c = SharpenCurrentCategory();
    if (c < 0 || !m_pSharpenPresetComboBox)
        return;
    // An untouched category on its neutral entry is not stored and so gets its neutral preset on
    // the next visit. Once something has been stored, a return to entry 1 is stored as well, since
    // the older values would come back otherwise.
    if (m_pSharpenPresetComboBox->currentIndex() == 1 && !m_pSharpenGeneralActiveValues[c])
        return;
    m_pSharpenGeneralActiveValues[c] = true;
    // A position in this category's list, not a preset number. Position 4 means preset 5 in
    // category 0 but preset 10 in category 2, so the value can be used just with the list of the
    // same category.
    m_pSharpenPresetComboBoxValues[c] = m_pSharpenPresetComboBox->currentIndex();
    m_pSharpenGeneralFogValues[c] = GetSharpenGeneralFogValue();
    m_pSharpenGeneralBrillanceValues[c] = GetSharpenGeneralBrillanceValue();
    m_pSharpenGeneralBrightnessValues[c] = GetSharpenGeneralBrightnessValue();
    m_pSharpenGeneralColorValues[c] = GetSharpenGeneralColorValue();
    m_pSharpenGeneralDetailValues[c] = GetSharpenGeneralDetailValue();
    m_pSharpenCategory1ButtonValues[c] = m_apSharpenMethodButtons[0]->isChecked();
    m_pSharpenCategory2ButtonValues[c] = m_apSharpenMethodButtons[1]->isChecked();
    m_pSharpenCategory3ButtonValues[c] = m_apSharpenMethodButtons[2]->isChecked();
    m_pSharpenCat1LumValues[c] = m_pSharpenCat1TypLumButton->isChecked();
    m_pSharpenCat1RGBValues[c] = m_pSharpenCat1TypRGBButton->isChecked();
    m_pSharpenCat1IntensityValues[c] = GetSharpenCat1IntensityValue();
    m_pSharpenCat1QualityValues[c] = GetSharpenCat1QualityValue();
    m_pSharpenCat1DeNoiseValues[c] = GetSharpenCat1DeNoiseValue();
    m_pSharpenCat2IntensityValues[c] = GetSharpenCat2IntensityValue();
    m_pSharpenCat2RadiusValues[c] = GetSharpenCat2RadiusValue();
    m_pSharpenCat2QualityValues[c] = GetSharpenCat2QualityValue();
    m_pSharpenCat2FeinheitValues[c] = GetSharpenCat2FeinheitValue();
    m_pSharpenCat2DeNoiseValues[c] = GetSharpenCat2DeNoiseValue();
    m_pSharpenCat3IntensityValues[c] = GetSharpenCat3IntensityValue();
    m_pSharpenCat3FeinheitValues[c] = GetSharpenCat3FeinheitValue();
    m_pSharpenCat3DeNoiseValues[c] = GetSharpenCat3DeNoiseValue();
}

// Counterpart of SetSharpenCategoryRestoreValues. The preset list of the current category must be
// loaded already. It returns without a change when nothing is stored for the category, and it
// starts no run, which is up to the caller.
void CSharpenPanel::RestoreSharpenCategoryValues()
{
    const int c = SharpenCurrentCategory();
    if (c < 0 || !m_pSharpenGeneralActiveValues[c])
        return;
    // With signals on, the change of entry would load that preset and start a run, and the run
    // would overwrite the remembered values before they are read below.
    m_pSharpenPresetComboBox->blockSignals(true);
    m_pSharpenPresetComboBox->setCurrentIndex(m_pSharpenPresetComboBoxValues[c]);
    m_pSharpenPresetComboBox->blockSignals(false);
    m_pSharpenGeneralFogSlider->SetValueF(m_pSharpenGeneralFogValues[c]);
    m_pSharpenGeneralBrillanceSlider->SetValueF(m_pSharpenGeneralBrillanceValues[c]);
    m_pSharpenGeneralBrightnessSlider->SetValueF(m_pSharpenGeneralBrightnessValues[c]);
    m_pSharpenGeneralColorSlider->SetValueF(m_pSharpenGeneralColorValues[c]);
    m_pSharpenGeneralDetailSlider->SetValueF(m_pSharpenGeneralDetailValues[c]);
    m_apSharpenMethodButtons[0]->setChecked(m_pSharpenCategory1ButtonValues[c]);
    m_apSharpenMethodButtons[1]->setChecked(m_pSharpenCategory2ButtonValues[c]);
    m_apSharpenMethodButtons[2]->setChecked(m_pSharpenCategory3ButtonValues[c]);
    m_pSharpenCat1TypLumButton->setChecked(m_pSharpenCat1LumValues[c]);
    m_pSharpenCat1TypRGBButton->setChecked(m_pSharpenCat1RGBValues[c]);
    m_pSharpenCat1IntensitySlider->SetValueF(m_pSharpenCat1IntensityValues[c]);
    m_pSharpenCat1QualitySlider->SetValueF(m_pSharpenCat1QualityValues[c]);
    m_pSharpenCat1DeNoiseSlider->SetValueF(m_pSharpenCat1DeNoiseValues[c]);
    m_pSharpenCat2IntensitySlider->SetValueF(m_pSharpenCat2IntensityValues[c]);
    m_pSharpenCat2RadiusSlider->SetValueF(m_pSharpenCat2RadiusValues[c]);
    m_pSharpenCat2QualitySlider->SetValueF(m_pSharpenCat2QualityValues[c]);
    m_pSharpenCat2FeinheitSlider->SetValueF(m_pSharpenCat2FeinheitValues[c]);
    m_pSharpenCat2DeNoiseSlider->SetValueF(m_pSharpenCat2DeNoiseValues[c]);
    m_pSharpenCat3IntensitySlider->SetValueF(m_pSharpenCat3IntensityValues[c]);
    m_pSharpenCat3FeinheitSlider->SetValueF(m_pSharpenCat3FeinheitValues[c]);
    m_pSharpenCat3DeNoiseSlider->SetValueF(m_pSharpenCat3DeNoiseValues[c]);
    SharpenRefreshCategoryControls();
    // Needed as a separate call because the blocked signal also kept SharpenPresetComboBoxChanged
    // from updating the reset button.
    SharpenSetPresetResetVisibility();
}

// True when the current category has stored values; false also when no category is checked.
// SharpenCatButtonClicked uses it to choose between the restore and the neutral preset.
bool CSharpenPanel::IsRestoreSharpenCategoryValuesFilled() const
{
    const int c = SharpenCurrentCategory();
    return c >= 0 && m_pSharpenGeneralActiveValues[c];
}

// Clearing the flags is enough: the old numbers stay in the other arrays, but
// RestoreSharpenCategoryValues does not read them while the flag is false, and the next store
// replaces them all.
void CSharpenPanel::ClearSharpenCategoryRestoreValues()
{
    for (bool &flag : m_pSharpenGeneralActiveValues)
        flag = false;
}

// The common end of the handlers that change the result. The controls must be in their new state
// before the call, since the state is stored for the category first and the processing is started
// after that.
void CSharpenPanel::SharpenRecalcImage()
{
    SetSharpenCategoryRestoreValues();
    // The previews are stopped before the new processing is requested and created again after it,
    // so that they do not go on with the old settings. Both steps are skipped when the presets
    // dock does not exist.
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// Applies the host's colours to the green buttons and the separators. It does nothing before the
// section is built, and it can be called again later, because the separator sheet is expanded
// afresh from its code each time.
void CSharpenPanel::SetSharpenAreaStyleSheets()
{
    if (!m_pSharpenGroupBox)
        return;
    if (IKitHost::Current()) {
        for (QPushButton *b : {m_apSharpenAutoButtons[0], m_apSharpenAutoButtons[1], m_apSharpenAutoButtons[2],
                               m_pSharpenCat2RGBModeButton, m_apSharpenPrimeButtons[0], m_apSharpenPrimeButtons[1],
                               m_apSharpenPrimeButtons[2]})
            GUI::CStyle::SetButtonStyleGreen(b);
    }
    for (QWidget *line : {m_pSharpenSeparator1, m_pSharpenSeparator2})
        if (line)
            line->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
}

// Neutral row: fog, brillance, brightness, colour, structure, method, type,
// method-0 intensity, quality, denoise, method-1 intensity, radius, quality,
// fineness, denoise, method-2 intensity, fineness, denoise.
#define MP_NEUTRAL(method)                                                                                             \
    0.0f, 0.0f, 0.5f, 0.5f, 0.5f, method, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f
// One row per preset number and one column per control, read by position in
// SetSharpenPresetByIndex, so a new column has to be added in the same place there. Row order must
// match kPresetTexts. Rows 1 to 3 are the neutral states of methods 1, 0 and 2. No row gives an
// intensity above 0 to a method other than its own, so a preset does not leave values in a hidden
// group.
const float CSharpenPanel::SharpenPresetTable[kSharpenPresets][kSharpenPresetColumns] = {
    {MP_NEUTRAL(0)}, // 0: the user entry, never applied
    {MP_NEUTRAL(1)},
    {MP_NEUTRAL(0)},
    {MP_NEUTRAL(2)},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.15f, 0.112f, 0.05f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.25f, 0.112f, 0.15f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.5f, 0.223f, 0.3f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.8f, 0.334f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 1, 0.4f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.25f, 0.1f, 0.55f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.5f, 0.2f, 0.575f, 0.475f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.75f, 0.3f, 0.6f, 0.45f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.95f, 0.4f, 0.65f, 0.425f, 0.425f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.35f, 0.3f, 0.5f, 0.5f, 0.4f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.7f, 0.25f, 0.5f, 0.9f, 0.4f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.55f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.55f, 1, 0, 0.0f, 0.112f, 0.0f, 0.75f, 0.7f, 0.6f, 0.5f, 0.6f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.55f, 1, 0, 0.0f, 0.112f, 0.0f, 0.85f, 1.0f, 0.75f, 0.6f, 0.65f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.6f, 1, 0, 0.0f, 0.112f, 0.0f, 0.95f, 1.0f, 1.0f, 0.8f, 0.8f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.35f, 0.8f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.7f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.5f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.8f, 0.4f, 0.25f},
    {0.0f, 0.2f, 0.55f, 0.5f, 0.1f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.3f, 0.5f, 0.45f},
    {0.0f, 0.2f, 0.5f, 0.0f, 0.6f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.6f, 0.5f},
};
#undef MP_NEUTRAL

// Red, green and blue shares for the brightness, with the same index as the colour-space buttons.
// Each row adds up to 1, for example 0.5 + 0.35 + 0.15 for orange, so a change of row shifts the
// weight between the colours without changing the overall level. Rows 0 and 1 are equal; button 0
// differs by the flag bAutoColorSpace that FillSnapshot sets.
const float CSharpenPanel::SharpenRGBWeights[10][3] = {
    {0.3333333f, 0.3333333f, 0.3333333f}, // image mean
    {0.3333333f, 0.3333333f, 0.3333333f}, // white
    {0.8f, 0.1f, 0.1f},                   // red
    {0.5f, 0.35f, 0.15f},                 // orange
    {0.45f, 0.45f, 0.1f},                 // yellow
    {0.1f, 0.8f, 0.1f},                   // green
    {0.1f, 0.45f, 0.45f},                 // cyan
    {0.1f, 0.1f, 0.8f},                   // blue
    {0.45f, 0.1f, 0.45f},                 // purple
    {0.3f, 0.5f, 0.2f},                   // eye
};

namespace {

// Names by preset number, in the row order of SharpenPresetTable. The macro marks the texts for
// translation and leaves them untranslated; the lookup happens when the list is filled.
const char *const kPresetTexts[CSharpenPanel::kSharpenPresets] = {
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Benutzer"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Deblur"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Allg"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Portrait"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe leicht verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe stark verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe sehr stark verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: farbstarkes Bild schärfen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: leichten Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: deutlichen Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: starken Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: intensiven Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: geringe Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: feine Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: deutliche Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: starke Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: intensive Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: maximale Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - geringe Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - feine Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - deutliche Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - hohe Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - Soft-Look"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - Schwarz-Weiß"),
};

// The combo box of each category (by category index); -1 is a separator.
struct SPresetList {
    // Number of used entries, separators included. The array has room for the longest list, that
    // of category 0, and shorter lists leave the rest at 0. As 0 is also a valid preset, the count
    // and not the content marks the end.
    int count;
    int entries[27];
};
// Positions matter, not just the contents. Entry 0 is the user entry, entry 1 the neutral preset,
// entry 2 a separator, and the corrections follow from 3 on. The automatic buttons compute
// positions in these lists, and the memory and the project record store positions, so inserting an
// entry in the middle changes what stored numbers mean.
const SPresetList kCategoryPresets[CSharpenPanel::kSharpenCategories] = {
    {27, {0, 1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11, 12, -1, 13, 14, 15, 16, 17, 18, -1, 19, 20, 21, 22, 23, 24}},
    {8, {0, 2, -1, 4, 5, 6, 7, 8}},
    {7, {0, 1, -1, 9, 10, 11, 12}},
    {9, {0, 1, -1, 13, 14, 15, 16, 17, 18}},
    {9, {0, 3, -1, 19, 20, 21, 22, 23, 24}},
    {3, {0, 3, -1}},
    {3, {0, 2, -1}},
};

// Index of the automatic buttons' choice for a blur estimate b; 0 when the
// picture is too sharp for a correction.
int BlurIndex(float b, const float *limits, int count)
{
    if (b < 0.001f)
        return 0;
    for (int i = 0; i < count; ++i)
        if (b < limits[i])
            return 3 + i;
    return 3 + count;
}

} // namespace

// ---------------------------------------------------------------- presets

void CSharpenPanel::SetSharpenPresetComboBoxByCategory()
{
    if (!m_pSharpenPresetComboBox)
        return;
    m_pSharpenPresetComboBox->clear();
    const int c = SharpenCurrentCategory();
    // The preset number is stored as item data because the position differs from it as soon as a
    // separator has been passed: in category 0 position 3 holds preset 4.
    auto addPreset = [this](int n) {
        m_pSharpenPresetComboBox->addItem(
            QIcon(), QCoreApplication::translate("TavPostProcessingDockWidget", kPresetTexts[n]), n);
    };
    // No category checked: the box gets the user entry and a separator, so there is no preset that
    // could be applied.
    if (c < 0) {
        addPreset(0);
        m_pSharpenPresetComboBox->insertSeparator(m_pSharpenPresetComboBox->count());
        return;
    }
    const SPresetList &list = kCategoryPresets[c];
    for (int i = 0; i < list.count; ++i) {
        if (list.entries[i] < 0)
            m_pSharpenPresetComboBox->insertSeparator(m_pSharpenPresetComboBox->count());
        else
            addPreset(list.entries[i]);
    }
}

// Copies one table row into the controls and updates what depends on them. Numbers outside 1 to
// kSharpenPresets - 1 change nothing; this is how the user entry, preset 0, keeps the user's
// values. It neither moves the list nor starts a run.
void CSharpenPanel::SetSharpenPresetByIndex(int n)
{
    if (n < 1 || n >= kSharpenPresets)
        return;
    const float *row = SharpenPresetTable[n];
    m_pSharpenGeneralFogSlider->SetValueF(row[0]);
    m_pSharpenGeneralBrillanceSlider->SetValueF(row[1]);
    m_pSharpenGeneralBrightnessSlider->SetValueF(row[2]);
    m_pSharpenGeneralColorSlider->SetValueF(row[3]);
    m_pSharpenGeneralDetailSlider->SetValueF(row[4]);
    // The table is of floats throughout, so method and type are stored as whole numbers in float
    // form. 0, 1 and 2 are exact in float, which is why the cast here and the equality tests for
    // the type below are reliable.
    const int method = static_cast<int>(row[5]);
    m_apSharpenMethodButtons[0]->setChecked(method == 0);
    m_apSharpenMethodButtons[1]->setChecked(method == 1);
    m_apSharpenMethodButtons[2]->setChecked(method == 2);
    m_pSharpenCat1TypLumButton->setChecked(row[6] == 0.0f);
    m_pSharpenCat1TypRGBButton->setChecked(row[6] == 1.0f);
    m_pSharpenCat1IntensitySlider->SetValueF(row[7]);
    m_pSharpenCat1QualitySlider->SetValueF(row[8]);
    m_pSharpenCat1DeNoiseSlider->SetValueF(row[9]);
    m_pSharpenCat2IntensitySlider->SetValueF(row[10]);
    m_pSharpenCat2RadiusSlider->SetValueF(row[11]);
    m_pSharpenCat2QualitySlider->SetValueF(row[12]);
    m_pSharpenCat2FeinheitSlider->SetValueF(row[13]);
    m_pSharpenCat2DeNoiseSlider->SetValueF(row[14]);
    m_pSharpenCat3IntensitySlider->SetValueF(row[15]);
    m_pSharpenCat3FeinheitSlider->SetValueF(row[16]);
    m_pSharpenCat3DeNoiseSlider->SetValueF(row[17]);
    // After the last slider, because the reset buttons and the visible elements are worked out
    // from the new positions and from the method set above.
    SharpenRefreshCategoryControls();
}

// Applies the entry the list shows, without storing it and without a run. A separator or an empty
// box has no number, so toInt gives 0 and nothing changes.
void CSharpenPanel::SetSharpenPresetByComboBoxIndex()
{
    if (m_pSharpenPresetComboBox)
        SetSharpenPresetByIndex(m_pSharpenPresetComboBox->currentData().toInt());
}

// Runs when the list changes with its signals on, by the user or by code. It reads the preset
// number from the item data and ignores the position it is passed. For preset 0 the values stay
// and no run starts. Otherwise the controls are set first, since SharpenRecalcImage stores them
// and hands them to the processing.
void CSharpenPanel::SharpenPresetComboBoxChanged(int)
{
    const int n = m_pSharpenPresetComboBox ? m_pSharpenPresetComboBox->currentData().toInt() : 0;
    SharpenSetPresetResetVisibility();
    SetSharpenPresetByIndex(n);
    if (n >= 1)
        SharpenRecalcImage();
}

// Shows an entry without applying it. The index is a position: the handlers pass 0 after a change
// by hand and 1 to show the neutral entry. Blocking the signal keeps the preset from overwriting
// the values the user has just set, so the reset button has to be updated here.
void CSharpenPanel::SharpenPresetComboBoxToIndex(int index)
{
    if (!m_pSharpenPresetComboBox)
        return;
    m_pSharpenPresetComboBox->blockSignals(true);
    m_pSharpenPresetComboBox->setCurrentIndex(index);
    SharpenSetPresetResetVisibility();
    m_pSharpenPresetComboBox->blockSignals(false);
}

// Shown on any entry but the neutral one, so also on the user entry. The null tests cover the time
// during the build when the list exists and the button does not.
void CSharpenPanel::SharpenSetPresetResetVisibility()
{
    if (m_pSharpenPresetResetButton && m_pSharpenPresetComboBox)
        m_pSharpenPresetResetButton->setVisible(m_pSharpenPresetComboBox->currentIndex() != 1);
}

// Checks category 0 and loads its list, which then stands on the user entry. Sliders and method
// keep their values and no run starts.
void CSharpenPanel::SetSharpenDefaultCategory()
{
    for (int i = 0; i < kSharpenCategories; ++i)
        SharpenCategoryButton(i)->setChecked(i == 0);
    SetSharpenPresetComboBoxByCategory();
}

// Goes through the signal on purpose: moving to entry 1 makes the handler load the neutral preset
// of the category and start the run. The colour space, the Prime choice and the colour protection
// keep their settings.
void CSharpenPanel::SharpenCatResetButtonClicked()
{
    if (m_pSharpenPresetComboBox)
        m_pSharpenPresetComboBox->setCurrentIndex(1);
}

// ------------------------------------------------------- automatic buttons

void CSharpenPanel::ShowSharpenMessage(const QString &text)
{
    TavMessageBox box(m_pDock, QMessageBox::Information,
                      QCoreApplication::translate("TavPostProcessingDockWidget", "Korrektur nicht notwendig"), text,
                      QString(), QCoreApplication::translate("TavPostProcessingDockWidget", "Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Picks a general sharpening preset from the blur estimate. The positions 3 to 6 hold presets 4 to
// 7 both in category 0 and in category 1, so no offset is needed. An estimate of 0.03 lies below
// the third limit, gives position 5 and applies preset 6.
void CSharpenPanel::SharpenCat1AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    static const float limits[] = {0.012f, 0.024f, 0.043f};
    const int index = BlurIndex(m_fSharpenBlurEstimate, limits, 3);
    if (index == 0) {
        ShowSharpenMessage(QCoreApplication::translate(
            "TavPostProcessingDockWidget",
            "Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
            "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // The signal applies the preset and starts the run. Qt signals just when the entry really
    // changes, so a second click with the same estimate does nothing.
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

// Serves two purposes, as method 1 is used for haze and for camera shake. In category 2 the choice
// follows from the histogram, in the other categories from the blur estimate.
void CSharpenPanel::SharpenCat2AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    if (SharpenCurrentCategory() == 2) {
        // Haze measure from the brightness distribution: the missing range at the light end, the
        // missing range at the dark end and the distance of the median from the middle. A full
        // range with a median of 0.5 gives 0. Percentiles of 0.1, 0.6 and 0.8 give (0.2 + 0.1 +
        // 0.1) / 2.5 = 0.16.
        const float s =
            (1.0f - m_fHistogramPercentil95 + m_fHistogramPercentil05 + std::fabs(0.5f - m_fHistogramPercentil50)) /
            2.5f;
        if (s < 0.05f) {
            ShowSharpenMessage(QCoreApplication::translate(
                "TavPostProcessingDockWidget",
                "Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst & Nebelkorrektur wird "
                "abgeraten."));
            return;
        }
        // Positions 3 to 6 of the haze list, which are presets 9 to 12 from light to intensive.
        // The 0.16 of the example above gives position 4, preset 10.
        const int index = s < 0.1f ? 3 : s < 0.25f ? 4 : s < 0.5f ? 5 : 6;
        m_pSharpenPresetComboBox->setCurrentIndex(index);
        return;
    }
    // Five limits give the six positions 3 to 8, one for each of the camera shake presets 13 to
    // 18.
    static const float limits[] = {0.01f, 0.02f, 0.035f, 0.055f, 0.08f};
    int index = BlurIndex(m_fSharpenBlurEstimate, limits, 5);
    if (index == 0) {
        ShowSharpenMessage(QCoreApplication::translate(
            "TavPostProcessingDockWidget",
            "Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
            "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // The list of category 0 holds the same six presets 11 places further down. An estimate of
    // 0.04 gives position 6, which is preset 16 in the camera shake list; in the full list it is
    // position 17, again preset 16.
    if (m_apSharpenPresetCatButtons[0]->isChecked())
        index += 11;
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

// Picks a portrait preset by the same limits as the general button, giving positions 3 to 6, which
// are presets 19 to 22 in the portrait list. The two special looks behind them, presets 23 and 24,
// are not chosen automatically.
void CSharpenPanel::SharpenCat3AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    static const float limits[] = {0.012f, 0.024f, 0.043f};
    int index = BlurIndex(m_fSharpenBlurEstimate, limits, 3);
    if (index == 0) {
        ShowSharpenMessage(QCoreApplication::translate(
            "TavPostProcessingDockWidget",
            "Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
            "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // In the full list the portrait presets start at position 21 instead of 3. An estimate of 0.03
    // gives 5, moved to 23, which is preset 21 as in the portrait list.
    if (!m_apSharpenPresetCatButtons[5]->isChecked() && m_apSharpenPresetCatButtons[0]->isChecked())
        index += 18;
    // An index the box does not have leaves it without a current entry:
    // nothing is applied.
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

// ------------------------------------------------------------- colour space

QPushButton *CSharpenPanel::SharpenRGBButton(int index) const
{
    return index >= 0 && index < 10 ? m_apSharpenRGBButtons[index] : nullptr;
}

// Exclusive choice among the ten colour buttons; a sender that is not one of them is ignored. A
// click on the active button checks it again and passes the weights on once more, but starts no
// run.
void CSharpenPanel::SharpenRGBButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    int clicked = -1;
    for (int i = 0; i < 10; ++i)
        if (s && s == SharpenRGBButton(i))
            clicked = i;
    if (clicked < 0)
        return;
    const bool changed = s->isChecked();
    for (int i = 0; i < 10; ++i)
        SharpenRGBButton(i)->setChecked(i == clicked);
    // The weights go out before the run is requested, so that the run works with the new ones and
    // not with those of the button checked before.
    SetSharpenRGBByButtonState();
    if (changed)
        SharpenRecalcImage();
}

// Passes on the weights of the checked button. The click handler and the reset see to it that one
// button is checked; if none is, nothing is sent and the earlier weights stay in force. It starts
// no run.
void CSharpenPanel::SetSharpenRGBByButtonState()
{
    for (int i = 0; i < 10; ++i) {
        QPushButton *b = SharpenRGBButton(i);
        if (!b || !b->isChecked())
            continue;
        const float *w = SharpenRGBWeights[i];
        // The options window shows the weights and hands them to the
        // library; without it they go to the library directly.
        if (g_pOptionsWindow)
            g_pOptionsWindow->SetLuminanceRGBSliderValues(w[0], w[1], w[2]);
        else
            MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
    }
}

// Back to the eye weights, index 9. The weights are sent here because setChecked does not emit
// clicked, so the click handler does not do it.
void CSharpenPanel::ResetSharpenRGBButtons()
{
    for (int i = 0; i < 10; ++i)
        if (QPushButton *b = SharpenRGBButton(i))
            b->setChecked(i == 9);
    SetSharpenRGBByButtonState();
}

// ------------------------------------------------ colour protection, Prime

void CSharpenPanel::SetSharpenRGBModeButtonText()
{
    if (!m_pSharpenCat2RGBModeButton)
        return;
    if (m_pSharpenCat2RGBModeButton->isChecked()) {
        m_pSharpenCat2RGBModeButton->setText(
            " " + QCoreApplication::translate("TavPostProcessingDockWidget", "HD Farbschutz: aktiv"));
        m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBMode")));
    } else {
        m_pSharpenCat2RGBModeButton->setText(
            " " + QCoreApplication::translate("TavPostProcessingDockWidget", "HD Farbschutz: nicht aktiv"));
        m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBModeOff")));
    }
}

// The button has toggled before clicked arrives, so both the caption and the run see the new
// state.
void CSharpenPanel::SharpenCat2RGBModeButtonClicked()
{
    SetSharpenRGBModeButtonText();
    SharpenRecalcImage();
}

// Colour protection is on by default. No run is started, which lets the builder and the project
// table use this method before the other values are in place.
void CSharpenPanel::ResetSharpenRGBModeButton()
{
    m_pSharpenCat2RGBModeButton->setChecked(true);
    SetSharpenRGBModeButtonText();
}

// Exclusive choice of the Prime mode, which sets the deblur size in the library. The third mode
// may need the user's consent first.
void CSharpenPanel::SharpenCat2PrimeButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    if (!s || std::find(std::begin(m_apSharpenPrimeButtons), std::end(m_apSharpenPrimeButtons), s) ==
                  std::end(m_apSharpenPrimeButtons))
        return;
    // Unchecked after the click means it was the active mode. It is checked again, so one mode
    // stays selected, and neither the library nor the picture is touched.
    if (!s->isChecked()) {
        s->setChecked(true);
        return;
    }
    // Asks just for the third mode, and just when the options window exists and its setting asks
    // for it. Without the window the mode is switched on at once.
    if (s == m_apSharpenPrimeButtons[2] && g_pOptionsWindow && COptionsSnapshot::Current().bAutoSafeBox) {
        if (!TavMessageBox::Ask(m_pDock,
                                QCoreApplication::translate("TavPostProcessingDockWidget", "Prime Plus aktivieren"),
                                QCoreApplication::translate("TavPostProcessingDockWidget",
                                                            "Wollen Sie den Prime Plus Modus aktivieren?"),
                                QCoreApplication::translate("TavPostProcessingDockWidget", "Ja"),
                                QCoreApplication::translate("TavPostProcessingDockWidget", "Nein"))) {
            // On a refusal it is enough to uncheck the clicked button: the others are changed
            // further down, so the mode used before is still checked and its size still set in the
            // library.
            s->setChecked(false);
            return;
        }
    }
    for (QPushButton *b : m_apSharpenPrimeButtons)
        b->setChecked(b == s);
    // Hands the size to the library before the run is requested; the run would use the size of the
    // previous mode otherwise.
    SharpenCat2PrimeValuesByButton();
    SharpenRecalcImage();
}

// Translates the checked button into the deblur size: 50, 125 or 250. With no button checked the
// library keeps its size. The size is not part of the snapshot in FillSnapshot, so it has to be
// sent through here when a mode changes.
void CSharpenPanel::SharpenCat2PrimeValuesByButton()
{
    if (m_apSharpenPrimeButtons[0]->isChecked())
        MP_UI_SetDeBlurSize(50);
    if (m_apSharpenPrimeButtons[1]->isChecked())
        MP_UI_SetDeBlurSize(125);
    if (m_apSharpenPrimeButtons[2]->isChecked())
        MP_UI_SetDeBlurSize(250);
}

// Back to the first mode with size 50. The project table also names it as the step before the
// Prime buttons of a record, so a record without them ends on the first mode and not on the one
// used before.
void CSharpenPanel::ResetSharpenPrimeButton()
{
    m_apSharpenPrimeButtons[0]->setChecked(true);
    m_apSharpenPrimeButtons[1]->setChecked(false);
    m_apSharpenPrimeButtons[2]->setChecked(false);
    SharpenCat2PrimeValuesByButton();
}

// Sends the constant 53; no slider is read. SharpenCat2SliderChanged calls it before its run, and
// the project table names it ahead of the first method 1 slider.
void CSharpenPanel::SetSharpenCat2PSFKernelDivStepByValues() { MP_UI_SetDeBlurKernelDivStep(53); }


// ------------------------------------------------------ what the run reads

void CSharpenPanel::FillSnapshot(SPostProcessingDockState &s) const
{
    if (!m_pSharpenGroupBox)
        return;
    s.iSharpenCategory = GetSharpenCategory();
    s.iSharpenCat1Typ = GetSharpenCat1Typ();
    s.iSharpenIterations = GetSharpenIterations();
    s.fCat1Intensity = GetSharpenCat1IntensityValue();
    s.fCat1Quality = GetSharpenCat1QualityValue();
    s.fCat1DeNoise = GetSharpenCat1DeNoiseValue();
    s.fCat2Gradient = GetSharpenCat2GradientValue();
    s.fCat2Intensity = GetSharpenCat2IntensityValue();
    s.fCat2Radius = GetSharpenCat2RadiusValue();
    s.fCat2Quality = GetSharpenCat2QualityValue();
    s.fCat2Feinheit = GetSharpenCat2FeinheitValue();
    s.fCat2DeNoise = GetSharpenCat2DeNoiseValue();
    s.fCat3Intensity = GetSharpenCat3IntensityValue();
    s.fCat3Feinheit = GetSharpenCat3FeinheitValue();
    s.fCat3DeNoise = GetSharpenCat3DeNoiseValue();
    s.fBrillance = GetSharpenGeneralBrillanceValue();
    s.fFog = GetSharpenGeneralFogValue();
    s.fBrightness = GetSharpenGeneralBrightnessValue();
    s.fColor = GetSharpenGeneralColorValue();
    s.fDetail = GetSharpenGeneralDetailValue();
    // Tells the image mean apart from white: both have the same three weights, so the weights
    // alone would not show which button is checked.
    s.bAutoColorSpace = m_apSharpenRGBButtons[0]->isChecked();
    s.bDeBlurRGB = m_pSharpenCat2RGBModeButton->isChecked();
}

// Takes the 5, 50 and 95 percent points in this order. They are just kept here;
// SharpenCat2AutoButtonClicked reads them later for its haze measure, which expects brightness
// values from 0 to 1.
void CSharpenPanel::SetPercentileValues(float q1, float q2, float q3)
{
    m_fHistogramPercentil05 = q1;
    m_fHistogramPercentil50 = q2;
    m_fHistogramPercentil95 = q3;
}

// ------------------------------------------------------ the project record

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private arrays.
struct CSharpenPanel::SProjectFields {
    using R = SPostProcessingDockProject;
    // The 23 remembered per-category arrays of the panel and of the record.
    struct SRemembered {
        // Pointers to whole array members, one pair for the panel and the record per type. A row
        // fills one pair and leaves the other two null; the loops in ToProjectState and
        // ApplyProjectState find the type from that.
        bool (CSharpenPanel::*panelFlags)[CSharpenPanel::kSharpenCategories];
        R::OptBool (R::*flags)[R::kSharpenCategories];
        int (CSharpenPanel::*panelInts)[CSharpenPanel::kSharpenCategories];
        R::OptInt (R::*ints)[R::kSharpenCategories];
        float (CSharpenPanel::*panelFloats)[CSharpenPanel::kSharpenCategories];
        R::OptFloat (R::*floats)[R::kSharpenCategories];
    };
    static const SRemembered kRemembered[];
    // The controls, in the order a record is taken back.
    static const PanelProjectFields::SControlRow<CSharpenPanel> kControls[];
};

namespace {
using R = SPostProcessingDockProject;
} // namespace

// The three macros differ in which pair they fill. A member of the wrong type does not compile, so
// a row cannot mix up flags, indices and fractions.
#define MP_REM_BOOL(member, rec)                                                                                       \
    {                                                                                                                  \
        &CSharpenPanel::member, &R::rec, nullptr, nullptr, nullptr, nullptr                                            \
    }
#define MP_REM_INT(member, rec)                                                                                        \
    {                                                                                                                  \
        nullptr, nullptr, &CSharpenPanel::member, &R::rec, nullptr, nullptr                                            \
    }
#define MP_REM_FLOAT(member, rec)                                                                                      \
    {                                                                                                                  \
        nullptr, nullptr, nullptr, nullptr, &CSharpenPanel::member, &R::rec                                            \
    }
// One row for each array that SetSharpenCategoryRestoreValues fills. A newly remembered value
// needs a row here as well, or it will be kept while the program runs but be missing from the
// project record.
const CSharpenPanel::SProjectFields::SRemembered CSharpenPanel::SProjectFields::kRemembered[] = {
    MP_REM_BOOL(m_pSharpenGeneralActiveValues, aoGeneralActive),
    MP_REM_INT(m_pSharpenPresetComboBoxValues, aoPresetIndex),
    MP_REM_FLOAT(m_pSharpenGeneralFogValues, aoGeneralFog),
    MP_REM_FLOAT(m_pSharpenGeneralBrillanceValues, aoGeneralBrillance),
    MP_REM_FLOAT(m_pSharpenGeneralBrightnessValues, aoGeneralBrightness),
    MP_REM_FLOAT(m_pSharpenGeneralColorValues, aoGeneralColor),
    MP_REM_FLOAT(m_pSharpenGeneralDetailValues, aoGeneralDetail),
    MP_REM_BOOL(m_pSharpenCategory1ButtonValues, aoCategory1),
    MP_REM_BOOL(m_pSharpenCategory2ButtonValues, aoCategory2),
    MP_REM_BOOL(m_pSharpenCategory3ButtonValues, aoCategory3),
    MP_REM_BOOL(m_pSharpenCat1LumValues, aoCat1Lum),
    MP_REM_BOOL(m_pSharpenCat1RGBValues, aoCat1RGB),
    MP_REM_FLOAT(m_pSharpenCat1IntensityValues, aoCat1Intensity),
    MP_REM_FLOAT(m_pSharpenCat1QualityValues, aoCat1Quality),
    MP_REM_FLOAT(m_pSharpenCat1DeNoiseValues, aoCat1DeNoise),
    MP_REM_FLOAT(m_pSharpenCat2IntensityValues, aoCat2Intensity),
    MP_REM_FLOAT(m_pSharpenCat2RadiusValues, aoCat2Radius),
    MP_REM_FLOAT(m_pSharpenCat2QualityValues, aoCat2Quality),
    MP_REM_FLOAT(m_pSharpenCat2FeinheitValues, aoCat2Feinheit),
    MP_REM_FLOAT(m_pSharpenCat2DeNoiseValues, aoCat2DeNoise),
    MP_REM_FLOAT(m_pSharpenCat3IntensityValues, aoCat3Intensity),
    MP_REM_FLOAT(m_pSharpenCat3FeinheitValues, aoCat3Feinheit),
    MP_REM_FLOAT(m_pSharpenCat3DeNoiseValues, aoCat3DeNoise),
};
#undef MP_REM_BOOL
#undef MP_REM_INT
#undef MP_REM_FLOAT

// Both names expand to the same macro and differ just for the reader, who can see whether a row
// means a slider or buttons.
#define MP_SLIDERS(field, control, before, after) MP_PANEL_ROW(CSharpenPanel, field, control, before, after)
#define MP_BUTTONS(field, control, before, after) MP_PANEL_ROW(CSharpenPanel, field, control, before, after)
// The order is part of the logic. The categories come first and rebuild the preset list, so that
// the preset index in the next row refers to the right list. The Prime row sends its size to the
// library afterwards, while the colour weights follow at the end of ApplyProjectState.
const PanelProjectFields::SControlRow<CSharpenPanel> CSharpenPanel::SProjectFields::kControls[] = {
    MP_BUTTONS(aoSharpenPresetCat, m_apSharpenPresetCatButtons, nullptr,
               &CSharpenPanel::SetSharpenPresetComboBoxByCategory),
    MP_PANEL_OWN(&CSharpenPanel::FillSharpenPresetIndex, &CSharpenPanel::ApplySharpenPresetIndex, nullptr, nullptr),
    MP_SLIDERS(aoSharpenGeneral[0], m_pSharpenGeneralFogSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenGeneral[1], m_pSharpenGeneralBrillanceSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenGeneral[2], m_pSharpenGeneralBrightnessSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenGeneral[3], m_pSharpenGeneralColorSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenGeneral[4], m_pSharpenGeneralDetailSlider, nullptr, nullptr),
    MP_BUTTONS(aoSharpenMethod, m_apSharpenMethodButtons, nullptr, nullptr),
    MP_BUTTONS(aoSharpenRGB, m_apSharpenRGBButtons, nullptr, nullptr),
    MP_BUTTONS(oSharpenCat1Lum, m_pSharpenCat1TypLumButton, nullptr, nullptr),
    MP_BUTTONS(oSharpenCat1RGB, m_pSharpenCat1TypRGBButton, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat1[0], m_pSharpenCat1IntensitySlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat1[1], m_pSharpenCat1QualitySlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat1[2], m_pSharpenCat1DeNoiseSlider, nullptr, nullptr),
    // The radius slider's steps follow the PSF kernel before the values land.
    MP_SLIDERS(aoSharpenCat2[0], m_pSharpenCat2IntensitySlider, &CSharpenPanel::SetSharpenCat2PSFKernelDivStepByValues,
               nullptr),
    MP_SLIDERS(aoSharpenCat2[1], m_pSharpenCat2RadiusSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat2[2], m_pSharpenCat2QualitySlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat2[3], m_pSharpenCat2FeinheitSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat2[4], m_pSharpenCat2DeNoiseSlider, nullptr, nullptr),
    MP_BUTTONS(oSharpenCat2RGBMode, m_pSharpenCat2RGBModeButton, &CSharpenPanel::ResetSharpenRGBModeButton, nullptr),
    MP_BUTTONS(aoSharpenPrime, m_apSharpenPrimeButtons, &CSharpenPanel::ResetSharpenPrimeButton,
               &CSharpenPanel::SharpenCat2PrimeValuesByButton),
    MP_SLIDERS(aoSharpenCat3[0], m_pSharpenCat3IntensitySlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat3[1], m_pSharpenCat3FeinheitSlider, nullptr, nullptr),
    MP_SLIDERS(aoSharpenCat3[2], m_pSharpenCat3DeNoiseSlider, nullptr, nullptr),
};
#undef MP_SLIDERS
#undef MP_BUTTONS

// Writes the position in the list, which can be read back just together with the category stored
// in the same record. Without a list the field stays unset.
void CSharpenPanel::FillSharpenPresetIndex(SPostProcessingDockProject &r) const
{
    if (m_pSharpenPresetComboBox)
        r.oSharpenPresetIndex = m_pSharpenPresetComboBox->currentIndex();
}

// Shows the recorded entry without applying it, because the record brings the slider values
// itself. A record without an index leaves the list alone.
void CSharpenPanel::ApplySharpenPresetIndex(const SPostProcessingDockProject &r)
{
    if (m_pSharpenPresetComboBox && r.oSharpenPresetIndex) {
        const int index = *r.oSharpenPresetIndex;
        // A position the current list does not have is skipped; Qt would clear the selection
        // otherwise. Position 17 is valid in category 0 with its 27 entries, but not in category 2
        // with 7.
        if (index >= 0 && index < m_pSharpenPresetComboBox->count()) {
            // Keeps the preset behind the entry from being loaded over the values of the record
            // and from starting a run. The block ends with this scope, before the reset button is
            // updated.
            const QSignalBlocker block(m_pSharpenPresetComboBox);
            m_pSharpenPresetComboBox->setCurrentIndex(index);
        }
        SharpenSetPresetResetVisibility();
    }
}

// Writes the controls first and then the memory of all categories, including those without stored
// values. Their active flag is written too, so reading the record back restores which of them
// count.
void CSharpenPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);

    for (int i = 0; i < kSharpenCategories; ++i)
        for (const SProjectFields::SRemembered &k : SProjectFields::kRemembered) {
            // The pointer that is not null tells the type of the row. The last branch takes the
            // float pair without a test, so each row of the table has to fill one pair.
            if (k.flags)
                (r.*k.flags)[i] = (this->*k.panelFlags)[i];
            else if (k.ints)
                (r.*k.ints)[i] = (this->*k.panelInts)[i];
            else
                (r.*k.floats)[i] = (this->*k.panelFloats)[i];
        }
}

// Takes over the controls in table order, then the remembered values, and brings the dependent
// states in line at the end. Fields missing from the record leave the panel's remembered values
// unchanged. No run is requested here.
void CSharpenPanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);

    // Remembered values per category.
    for (int i = 0; i < kSharpenCategories; ++i)
        for (const SProjectFields::SRemembered &k : SProjectFields::kRemembered) {
            if (k.flags) {
                // The record's fields are optional. An unset one is skipped, so it does not
                // overwrite the remembered value with a default.
                if (const R::OptBool &v = (r.*k.flags)[i])
                    (this->*k.panelFlags)[i] = *v;
            } else if (k.ints) {
                if (const R::OptInt &v = (r.*k.ints)[i])
                    (this->*k.panelInts)[i] = *v;
            } else if (const R::OptFloat &v = (r.*k.floats)[i]) {
                (this->*k.panelFloats)[i] = *v;
            }
        }

    // The reset buttons depend on slider positions, so they are updated after the whole record has
    // been taken over.
    SharpenResetGeneralButtonEnable();
    SharpenResetCat1ButtonEnable();
    SharpenResetCat2ButtonEnable();
    SharpenResetCat3ButtonEnable();
    SharpenCat1SliderEnabled();
    SharpenCat2SliderEnabled();
    SharpenCat3SliderEnabled();
    // After the three calls above, because they show a dependent slider by its intensity alone,
    // whichever method it belongs to. This call then hides the groups of the methods that are not
    // checked.
    SharpenSetVisibleCategoryElements();
    // The table row for the colour buttons has no step of its own to send the weights, so they are
    // passed on here, once the buttons show the recorded choice.
    SetSharpenRGBByButtonState();
}
