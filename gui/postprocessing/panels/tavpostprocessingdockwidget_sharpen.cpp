// The sharpen panel "Bildschärfe" of the post-processing dock: the builder,
// the category, method and type buttons, the sliders with their reset
// buttons, the values remembered per category and the getters the processing
// reads on every run. Presets, the automatic buttons and the colour-space
// controls are in tavpostprocessingdockwidget_sharpenpresets.cpp.
#include "gui_style.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "tavpanelicons.h"

#include "gui_combobox.h"
#include "gui_kit.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// The gradient constants are bare lists of "stop:position #colour" pairs with positions rising
// from 0 to 1; MakeSharpenSlider hands them to TavSlider::SetStyleSheet. Here the light and dark
// bands shrink towards the right: the first step is 0.18 wide, the last 0.05.
const char *const kGradientSharpness =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char *const kGradientQuality = "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f";
// Mirror image of kGradientSharpness: the steps grow from 0.05 at the left to 0.18 at the right,
// so the texture looks finest at the low end.
const char *const kGradientNoise =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
    "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
const char *const kGradientRadius =
    "stop:0 #4f4f4f, stop:0.07 #afafaf, stop:0.17 #4f4f4f, stop:0.30 #afafaf, stop:0.45 #4f4f4f, stop:0.62 #afafaf, "
    "stop:0.81 #4f4f4f, stop:1 #afafaf";
// Stops 0.001 apart, such as 0.19 and 0.191, make a hard edge instead of a blend. The bands
// between them narrow from 0.19 on the left to about 0.04 on the right. When moving an edge, move
// both stops of the pair, or the edge turns into a ramp.
const char *const kGradientFineness =
    "stop:0 #6f6f6f, stop:0.19 #6f6f6f, stop:0.191 #8f8f8f, stop:0.36 #8f8f8f, stop:0.361 #6f6f6f, stop:0.51 #6f6f6f, "
    "stop:0.511 #8f8f8f, stop:0.64 #8f8f8f, stop:0.641 #6f6f6f, stop:0.75 #6f6f6f, stop:0.751 #8f8f8f, stop:0.84 "
    "#8f8f8f, stop:0.841 #6f6f6f, stop:0.91 #6f6f6f, stop:0.911 #8f8f8f, stop:0.96 #8f8f8f, stop:0.961 #6f6f6f, "
    "stop:1.0 #6f6f6f";
// The greys alternate around #7f7f7f with a swing that widens to the right, from #797979 and
// #8c8c8c up to #c8c8c8 and #2e2e2e.
const char *const kGradientHaze =
    "stop:0.0 #7f7f7f, stop:0.2 #797979, stop:0.3 #8c8c8c, stop:0.4 #6a6a6a, stop:0.5 #a0a0a0, stop:0.6 #565656, "
    "stop:0.7 #b4b4b4, stop:0.8 #424242, stop:0.9 #c8c8c8, stop:1.0 #2e2e2e";
const char *const kGradientDarkToLight = "stop:0.0 #0f0f0f, stop:1.0 #efefef";
// Ten bands of equal width with hard edges, made by the same 0.001 pairs as in kGradientFineness.
// The contrast between neighbours grows to the right, from #777777 beside #878787 to #9f9f9f
// beside #575757.
const char *const kGradientStructure =
    "stop:0 #7f7f7f, stop:0.10 #7f7f7f, stop:0.101 #777777, stop:0.20 #777777, stop:0.201 #878787, stop:0.30 "
    "#878787, stop:0.301 #6f6f6f, stop:0.40 #6f6f6f, stop:0.401 #8f8f8f, stop:0.50 #8f8f8f, stop:0.501 #676767, "
    "stop:0.60 #676767, stop:0.601 #979797, stop:0.70 #979797, stop:0.701 #5f5f5f, stop:0.80 #5f5f5f, stop:0.801 "
    "#9f9f9f, stop:0.90 #9f9f9f, stop:0.901 #575757, stop:1.0 #575757";

// #STYLE_BACKGROUND+3 is a placeholder and no colour Qt can parse, so this sheet has to pass
// through ExpandCodes before it reaches setStyleSheet.
const char *const kSeparatorSheet = "border: 1px outset #STYLE_BACKGROUND+3;";

// Replaces the style placeholders in a sheet with real values, from whichever environment the dock
// runs in: the main window's style class or a kit host.
QString ExpandCodes(const QString &sheet)
{
    // The main window wins if it exists; the host is asked only without one.
    if (g_pTavMainWindow)
        return GUI::CStyle::ReplaceStyleSheetCodes(sheet);
    IKitHost *host = IKitHost::Current();
    // With neither a main window nor a host the result is an empty sheet, which leaves the widget
    // without a border but causes no parse error.
    return host ? host->ExpandStyleCodes(sheet) : QString();
}

// Reset-button rule: a slider counts as moved when it is at least 0.001 (as a
// fraction) away from its centre.
bool OffCentre(const TavSlider *s) { return s && std::fabs(s->GetValueF() - s->GetCenterValueF()) >= 0.001f; }

// Slider position as a fraction, not in the units shown to the user. A null slider reads as 0, so
// the getters below can be called without a slider behind them.
float Fraction(const TavSlider *s) { return s ? s->GetValueF() : 0.0f; }

// A null button counts as not checked, which lets callers pass the result of SharpenCategoryButton
// straight in, even for an index out of range.
bool Checked(const QPushButton *b) { return b && b->isChecked(); }

} // namespace

// Bounds-checked access to the category buttons: -1 or kSharpenCategories gives nullptr instead of
// reading beyond the array.
QPushButton *TavPostProcessingDockWidget::SharpenCategoryButton(int index) const
{
    return index >= 0 && index < kSharpenCategories ? m_apSharpenPresetCatButtons[index] : nullptr;
}

// Common construction for the panel's sliders: creates the slider, appends it to the layout,
// styles it and connects its value signal to the given member function. The centre isn't set here,
// so the caller has to follow up with SetCenterValueF or SetCenterValueInt and then
// SetToCenterValue.
TavSlider *TavPostProcessingDockWidget::MakeSharpenSlider(QVBoxLayout *layout, const QString &caption,
                                                          const QString &low, const QString &high, const QString &unit,
                                                          int minimum, int maximum, int step, const QString &gradient,
                                                          const QString &tooltip,
                                                          void (TavPostProcessingDockWidget::*slot)())
{
    auto *s = new TavSlider(this, caption, low, high, unit, minimum, maximum, step, 1, false, QString(), false);
    layout->addWidget(s);
    s->setToolTip(ToolTip(tooltip));
    s->SetStyleSheet(gradient);
    // The delay belongs to the _QSlider class inside the TavSlider, so it is reached through the
    // first QSlider child. If there is no such child or it is of another class, the cast gives
    // null and the delay keeps its default.
    if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
        inner->m_dKeyDelay = 100.0;
    // The slot arrives as a member pointer, so the sliders of one method can share one handler,
    // which then reads the values from the widgets.
    connect(s, &TavSlider::valueUpdated, this, slot);
    return s;
}

// Builds the panel from top to bottom; the order of the addWidget and addLayout calls is the order
// on screen. The visibility, reset and style calls at the end touch widgets from the whole panel,
// so they must stay behind the last slider.
void TavPostProcessingDockWidget::InitializeSharpenArea()
{
    // Null marks the box as not yet built; SetSharpenCategoryRestoreValues tests for this and
    // stores nothing while it is null.
    m_pSharpenPresetComboBox = nullptr;
    m_pSharpenPresetResetButton = nullptr;

    auto *panel = new QVBoxLayout;
    m_pSharpenGroupBox = new QGroupBox(tr("Bildschärfe"), this);
    // Equal minimum and maximum fix the width at 285 pixels. The 265-pixel preset box and the row
    // of colour buttons are sized to fit inside it.
    m_pSharpenGroupBox->setMinimumWidth(285);
    m_pSharpenGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pSharpenGroupBox);
    // With the layout installed, widgets added to it or to its rows are reparented to the group
    // box, although they are constructed with the dock as parent. The rows below are therefore
    // added to the panel before they receive their buttons.
    m_pSharpenGroupBox->setLayout(panel);

    // Categories, in the row order All, DeBlur, DeFog, General, Portrait.
    auto *catRow = new QHBoxLayout;
    panel->addLayout(catRow);
    // Takes the member by reference, so the new button is stored directly in its array slot.
    auto makeCategory = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(this);
        catRow->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(46, 24);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        // The signal is clicked and not toggled, because setChecked from code emits toggled but
        // not clicked. The handlers can thus correct the check marks without calling themselves
        // again.
        connect(member, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenCatButtonClicked);
    };
    // The array index identifies a category, not the place in the row: the second button from the
    // left is index 3, the fourth is index 1. SharpenCurrentCategory and the remembered values use
    // the index, so reordering the row must not renumber it. Index 0 starts checked, which gives
    // the preset list below a category to be filled for.
    makeCategory(m_apSharpenPresetCatButtons[0], "SharpenCat1", tr("Tooltip SharpenCat1"), true);
    makeCategory(m_apSharpenPresetCatButtons[3], "SharpenCat4", tr("Tooltip SharpenCat4"), false);
    makeCategory(m_apSharpenPresetCatButtons[2], "SharpenCat3", tr("Tooltip SharpenCat3"), false);
    makeCategory(m_apSharpenPresetCatButtons[1], "SharpenCat2", tr("Tooltip SharpenCat2"), false);
    makeCategory(m_apSharpenPresetCatButtons[4], "SharpenCat5", tr("Tooltip SharpenCat5"), false);
    makeCategory(m_apSharpenPresetCatButtons[5], "SharpenCat6", tr("Tooltip SharpenCat6"), false);
    makeCategory(m_apSharpenPresetCatButtons[6], "SharpenCat7", tr("Tooltip SharpenCat7"), false);
    // Both buttons are hidden here but still exist and keep their index, so the loops over
    // kSharpenCategories include them.
    m_apSharpenPresetCatButtons[5]->hide();
    m_apSharpenPresetCatButtons[6]->hide();

    // Preset list: filling it moves it to the user entry, which applies
    // nothing; entry 1 is then shown without being applied.
    auto *combo = new GUI::CComboBox(this);
    panel->addWidget(combo);
    combo->setToolTip(ToolTip(tr("Tooltip Sharpen Preset Combobox")));
    combo->setMaxVisibleItems(60);
    combo->setFixedHeight(32);
    combo->setFixedWidth(265);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavPostProcessingDockWidget::SharpenPresetComboBoxChanged);
    // The member is set before the list is filled, because SetSharpenPresetComboBoxByCategory
    // takes no argument and can reach the box only through it.
    m_pSharpenPresetComboBox = combo;
    SetSharpenPresetComboBoxByCategory();
    // Without the block, moving to entry 1 would call SharpenPresetComboBoxChanged at a point
    // where the sliders and method buttons further down have not been created yet.
    combo->blockSignals(true);
    combo->setCurrentIndex(1);
    combo->blockSignals(false);
    panel->addSpacing(6);

    auto makeAuto = [&](QPushButton *&member, const QString &tip, void (TavPostProcessingDockWidget::*slot)()) {
        member = new QPushButton(this);
        panel->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenAutoDeBlur")));
        member->setText(" " + tr("Automatisch einstellen"));
        member->setFixedHeight(44);
        member->setCheckable(false);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, slot);
    };
    // One automatic button per method, with the same icon and text.
    // SharpenSetVisibleCategoryElements shows the one whose method is checked, so the three look
    // like a single button to the user.
    makeAuto(m_apSharpenAutoButtons[0], tr("Tooltip SharpenCat1 Auto"),
             &TavPostProcessingDockWidget::SharpenCat1AutoButtonClicked);
    makeAuto(m_apSharpenAutoButtons[1], tr("Tooltip SharpenCat2 Auto"),
             &TavPostProcessingDockWidget::SharpenCat2AutoButtonClicked);
    makeAuto(m_apSharpenAutoButtons[2], tr("Tooltip SharpenCat3 Auto"),
             &TavPostProcessingDockWidget::SharpenCat3AutoButtonClicked);
    auto *presetReset = new QPushButton(this);
    panel->addWidget(presetReset);
    presetReset->setToolTip(ToolTip(tr("Tooltip SharpenCat Reset")));
    presetReset->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenAutoReset")));
    presetReset->setText(" " + tr("Zurücksetzen"));
    presetReset->setFixedHeight(28);
    presetReset->setCheckable(false);
    presetReset->setFlat(true);
    presetReset->hide();
    connect(presetReset, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenCatResetButtonClicked);
    m_pSharpenPresetResetButton = presetReset;
    panel->addSpacing(6);

    // Methods: chosen by presets only, so the buttons stay hidden.
    m_pSharpenMethodLabel = new QLabel(tr("Methode"), this);
    // The method is held in the check marks of the three buttons below and nowhere else. They must
    // exist even though they are hidden: GetSharpenCategory and the visibility code read them.
    m_pSharpenMethodLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->addWidget(m_pSharpenMethodLabel, 1);
    auto *methodRow = new QHBoxLayout;
    panel->addLayout(methodRow);
    auto makeMethod = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(this);
        methodRow->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(82, 40);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenTypButtonClicked);
    };
    makeMethod(m_apSharpenMethodButtons[0], "SharpenTyp1", tr("Tooltip SharpenTyp1 Allgemein"), false);
    // Method 1 is the initial choice, so the first pass of SharpenSetVisibleCategoryElements shows
    // the camera-shake controls and hides those of methods 0 and 2.
    makeMethod(m_apSharpenMethodButtons[1], "SharpenTyp2", tr("Tooltip SharpenTyp2 DeBlur"), true);
    makeMethod(m_apSharpenMethodButtons[2], "SharpenTyp3", tr("Tooltip SharpenTyp3 Portrait"), false);
    m_pSharpenMethodLabel->hide();
    for (QPushButton *b : m_apSharpenMethodButtons)
        b->hide();

    // Colour space.
    auto *rgbTitleRow = new QHBoxLayout;
    panel->addLayout(rgbTitleRow);
    m_pSharpenRGBLabel = new QLabel(tr("Schärfen-Farbraum"), this);
    m_pSharpenRGBLabel->setToolTip(ToolTip(tr("Tooltip SchärfenFarbraum Label")));
    m_pSharpenRGBLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rgbTitleRow->addWidget(m_pSharpenRGBLabel, 1);
    panel->addSpacing(-4);
    // The ten 16-pixel buttons, the gap and the spacing must fit the panel's
    // 285 pixels with its margins, or the last colours are cut off.
    auto *rgbRow = new QHBoxLayout;
    // The sum: ten buttons of 16 pixels are 160, nine gaps of 10 between them are 90, and the
    // extra gap after the second button adds 10. That is at least 260 of 285 pixels, leaving at
    // most 25 for the margins on both sides.
    rgbRow->setSpacing(10);
    panel->addLayout(rgbRow);
    auto makeRGB = [&](QPushButton *&member, const char *icon, const QString &tip, bool checked) {
        member = new QPushButton(this);
        rgbRow->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        member->setFixedSize(16, 16);
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenRGBButtonClicked);
    };
    makeRGB(m_apSharpenRGBButtons[0], "DeNoiseRGB_Auto", tr("Tooltip DeNoiseRGB Mittelwert"), false);
    // Index 9 sits second in the row and starts checked. As with the categories, the index and the
    // position differ, so code that uses this array must not assume left-to-right order.
    makeRGB(m_apSharpenRGBButtons[9], "DeNoiseRGB_Eye", tr("Tooltip DeNoiseRGB Auge"), true);
    rgbRow->addSpacing(10);
    makeRGB(m_apSharpenRGBButtons[1], "DeNoiseRGB_weiss", tr("Tooltip DeNoiseRGB weiss"), false);
    makeRGB(m_apSharpenRGBButtons[2], "DeNoiseRGB_rot", tr("Tooltip DeNoiseRGB rot"), false);
    makeRGB(m_apSharpenRGBButtons[3], "DeNoiseRGB_orange", tr("Tooltip DeNoiseRGB orange"), false);
    makeRGB(m_apSharpenRGBButtons[4], "DeNoiseRGB_gelb", tr("Tooltip DeNoiseRGB gelb"), false);
    makeRGB(m_apSharpenRGBButtons[5], "DeNoiseRGB_grun", tr("Tooltip DeNoiseRGB grun"), false);
    makeRGB(m_apSharpenRGBButtons[6], "DeNoiseRGB_cyan", tr("Tooltip DeNoiseRGB cyan"), false);
    makeRGB(m_apSharpenRGBButtons[7], "DeNoiseRGB_blau", tr("Tooltip DeNoiseRGB blau"), false);
    makeRGB(m_apSharpenRGBButtons[8], "DeNoiseRGB_violett", tr("Tooltip DeNoiseRGB violett"), false);
    // Runs once the ten buttons exist and settles their initial state, after the individual check
    // marks given above.
    ResetSharpenRGBButtons();

    panel->addSpacing(6);
    panel->addSpacing(6);
    m_pSharpenSeparator1 = new QWidget(this);
    m_pSharpenSeparator1->setFixedHeight(1);
    // The placeholder is resolved to a fixed colour at this moment. SetSharpenAreaStyleSheets
    // repeats the step so the line can follow a later change of style.
    m_pSharpenSeparator1->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
    panel->addWidget(m_pSharpenSeparator1);

    // Builds a heading row from a small reset button and a label, both returned through the
    // reference parameters because SharpenSetVisibleCategoryElements has to show or hide them with
    // their method.
    auto makeReset = [&](QPushButton *&member, QLabel *&label, const QString &tip, const QString &text, bool flat,
                         void (TavPostProcessingDockWidget::*slot)()) {
        auto *row = new QHBoxLayout;
        panel->addLayout(row);
        member = new QPushButton(this);
        row->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setIcon(TavPanelIcons::Icon(QStringLiteral("ResetOptimizer")));
        member->setFixedSize(18, 18);
        member->setCheckable(false);
        // Starts disabled, since the sliders start at their centre and there is nothing to reset.
        // The matching ButtonEnable method switches it on once a value has moved.
        member->setEnabled(false);
        member->setFlat(flat);
        connect(member, &QPushButton::clicked, this, slot);
        label = new QLabel(this);
        label->setText(text);
        row->addWidget(label);
    };
    const QString minus = tr("-"), plus = tr("+");

    // Method 0: general sharpness.
    makeReset(m_pSharpenCat1ResetButton, m_pSharpenCat1Label, tr("Tooltip SharpenCat1 Reset"),
              tr("Allgemeine Bildschärfe"), true, &TavPostProcessingDockWidget::SharpenCat1ResetButtonClicked);
    auto *typRow = new QHBoxLayout;
    panel->addLayout(typRow);
    auto makeTyp = [&](QPushButton *&member, const QString &text, const QString &tip, bool checked) {
        member = new QPushButton(text, this);
        typRow->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setCheckable(true);
        member->setChecked(checked);
        member->setFlat(true);
        connect(member, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenCat1TypButtonClicked);
    };
    // The two buttons behave as a pair, but no button group enforces it:
    // SharpenCat1TypButtonClicked and SharpenResetCat1SliderValues set both marks together.
    makeTyp(m_pSharpenCat1TypLumButton, tr("Helligkeit"), tr("Tooltip SharpenCatTypLum"), true);
    makeTyp(m_pSharpenCat1TypRGBButton, tr("Farbe"), tr("Tooltip SharpenCatTypRGB"), false);
    const auto cat1 = &TavPostProcessingDockWidget::SharpenCat1SliderChanged;
    m_pSharpenCat1IntensitySlider = MakeSharpenSlider(panel, tr("Schärfe"), minus, plus, "%", 0, 100, 10,
                                                      kGradientSharpness, tr("Tooltip Cat1 Schärfe Slider"), cat1);
    // The centre has to be set before SetToCenterValue, which moves the slider there. It has two
    // later uses: the reset methods return to it, and OffCentre measures from it.
    m_pSharpenCat1IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat1IntensitySlider->SetToCenterValue();
    m_pSharpenCat1QualitySlider = MakeSharpenSlider(panel, tr("Qualität"), tr("1"), tr("10"), " ", 1, 10, 1,
                                                    kGradientQuality, tr("Tooltip Cat1 Qualität Slider"), cat1);
    // The centre is a fraction of the range, not a quality number. On the scale from 1 to 10 the
    // value 2 lies at 1/9, about 0.111, so 0.112 is next to step 2.
    m_pSharpenCat1QualitySlider->SetCenterValueF(0.112f);
    m_pSharpenCat1QualitySlider->SetToCenterValue();
    m_pSharpenCat1DeNoiseSlider = MakeSharpenSlider(panel, tr("Entrauschen"), minus, plus, "%", 0, 100, 10,
                                                    kGradientNoise, tr("Tooltip Cat1 DeNoise Slider"), cat1);
    m_pSharpenCat1DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat1DeNoiseSlider->SetToCenterValue();

    // Method 1: camera shake.
    makeReset(m_pSharpenCat2ResetButton, m_pSharpenCat2Label, tr("Tooltip SharpenCat2 Reset"),
              tr("Verwacklung reduzieren"), true, &TavPostProcessingDockWidget::SharpenCat2ResetButtonClicked);
    auto *primeRow = new QHBoxLayout;
    panel->addLayout(primeRow);
    // No initial check mark is passed, unlike in the other button builders;
    // ResetSharpenPrimeButton sets the state once the three buttons exist.
    auto makePrime = [&](QPushButton *&member, const QString &text, const QString &tip) {
        member = new QPushButton(text, this);
        primeRow->addWidget(member);
        member->setToolTip(ToolTip(tip));
        member->setFixedHeight(24);
        member->setCheckable(true);
        member->setFlat(true);
        // The green button style is applied only with a main window present, the same condition as
        // in SetSharpenAreaStyleSheets.
        if (g_pTavMainWindow)
            GUI::CStyle::SetButtonStyleGreen(member);
        connect(member, &QPushButton::clicked, this, &TavPostProcessingDockWidget::SharpenCat2PrimeButtonClicked);
    };
    makePrime(m_apSharpenPrimeButtons[0], tr("Sharpen Prime 1"), tr("Tooltip Sharpen PrimeMode 1 Button"));
    makePrime(m_apSharpenPrimeButtons[1], tr("Sharpen Prime 2"), tr("Tooltip Sharpen PrimeMode 2 Button"));
    makePrime(m_apSharpenPrimeButtons[2], tr("Sharpen Prime 3"), tr("Tooltip Sharpen PrimeMode 3 Button"));
    const auto cat2 = &TavPostProcessingDockWidget::SharpenCat2SliderChanged;
    m_pSharpenCat2IntensitySlider = MakeSharpenSlider(panel, tr("Korrektur"), minus, plus, "%", 0, 100, 10,
                                                      kGradientSharpness, tr("Tooltip Cat2 Schärfe Slider"), cat2);
    m_pSharpenCat2IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat2IntensitySlider->SetToCenterValue();
    m_pSharpenCat2RadiusSlider = MakeSharpenSlider(panel, tr("Radius"), minus, plus, "%", 0, 200, 10, kGradientRadius,
                                                   tr("Tooltip Cat2 Radius Slider"), cat2);
    // Given in slider units here: 100 is the middle of 0 to 200, the same place as the 0.5 used
    // for the two sliders below with the same range.
    m_pSharpenCat2RadiusSlider->SetCenterValueInt(100);
    m_pSharpenCat2RadiusSlider->SetToCenterValue();
    m_pSharpenCat2QualitySlider = MakeSharpenSlider(panel, tr("Qualität"), minus, plus, "%", 0, 200, 10,
                                                    kGradientQuality, tr("Tooltip Cat2 Quality Slider"), cat2);
    m_pSharpenCat2QualitySlider->SetCenterValueF(0.5f);
    m_pSharpenCat2QualitySlider->SetToCenterValue();
    m_pSharpenCat2FeinheitSlider = MakeSharpenSlider(panel, tr("Feinheit"), minus, plus, "%", 0, 200, 10,
                                                     kGradientFineness, tr("Tooltip Cat2 Feinheit Slider"), cat2);
    m_pSharpenCat2FeinheitSlider->SetCenterValueF(0.5f);
    m_pSharpenCat2FeinheitSlider->SetToCenterValue();
    m_pSharpenCat2DeNoiseSlider = MakeSharpenSlider(panel, tr("Entrauschen"), minus, plus, "%", 0, 100, 10,
                                                    kGradientNoise, tr("Tooltip Cat2 DeNoise Slider"), cat2);
    m_pSharpenCat2DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat2DeNoiseSlider->SetToCenterValue();
    m_pSharpenCat2RGBModeButton = new QPushButton(this);
    panel->addWidget(m_pSharpenCat2RGBModeButton);
    m_pSharpenCat2RGBModeButton->setToolTip(ToolTip(tr("Tooltip HD Farbschutz Button")));
    m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBMode")));
    m_pSharpenCat2RGBModeButton->setFixedHeight(24);
    m_pSharpenCat2RGBModeButton->setCheckable(true);
    m_pSharpenCat2RGBModeButton->setFlat(true);
    connect(m_pSharpenCat2RGBModeButton, &QPushButton::clicked, this,
            &TavPostProcessingDockWidget::SharpenCat2RGBModeButtonClicked);
    // Both calls work on the buttons created just above, so they can't move further up.
    ResetSharpenPrimeButton();
    ResetSharpenRGBModeButton();

    // Method 2: portrait.
    makeReset(m_pSharpenCat3ResetButton, m_pSharpenCat3Label, tr("Tooltip SharpenCat3 Reset"), tr("Porträt optimieren"),
              true, &TavPostProcessingDockWidget::SharpenCat3ResetButtonClicked);
    // The portrait method has three sliders. Its fineness slider is centred at 0.5 of 0 to 200, so
    // its neutral display is 100 and not 0.
    const auto cat3 = &TavPostProcessingDockWidget::SharpenCat3SliderChanged;
    m_pSharpenCat3IntensitySlider = MakeSharpenSlider(panel, tr("Schärfe"), minus, plus, "%", 0, 100, 10,
                                                      kGradientSharpness, tr("Tooltip Cat3 Schärfe Slider"), cat3);
    m_pSharpenCat3IntensitySlider->SetCenterValueF(0.0f);
    m_pSharpenCat3IntensitySlider->SetToCenterValue();
    m_pSharpenCat3FeinheitSlider = MakeSharpenSlider(panel, tr("Feinheit"), minus, plus, "%", 0, 200, 10,
                                                     kGradientFineness, tr("Tooltip Cat3 Feinheit Slider"), cat3);
    m_pSharpenCat3FeinheitSlider->SetCenterValueF(0.5f);
    m_pSharpenCat3FeinheitSlider->SetToCenterValue();
    m_pSharpenCat3DeNoiseSlider = MakeSharpenSlider(panel, tr("Entrauschen"), minus, plus, "%", 0, 100, 10,
                                                    kGradientNoise, tr("Tooltip Cat3 DeNoise Slider"), cat3);
    m_pSharpenCat3DeNoiseSlider->SetCenterValueF(0.0f);
    m_pSharpenCat3DeNoiseSlider->SetToCenterValue();

    panel->addSpacing(12);
    m_pSharpenSeparator2 = new QWidget(this);
    m_pSharpenSeparator2->setFixedHeight(1);
    m_pSharpenSeparator2->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
    panel->addWidget(m_pSharpenSeparator2);

    // Photographic settings, for every method.
    makeReset(m_pSharpenGeneralResetButton, m_pSharpenGeneralLabel, tr("Tooltip SharpenGeneral Reset"),
              tr("Fotografische Einstellungen"), false, &TavPostProcessingDockWidget::SharpenGeneralResetButtonClicked);
    const auto general = &TavPostProcessingDockWidget::SharpenGeneralSliderChanged;
    m_pSharpenGeneralFogSlider = MakeSharpenSlider(panel, tr("Dunst entfernen"), minus, plus, "%", 0, 100, 10,
                                                   kGradientHaze, tr("Tooltip Sharpen Dunst Slider"), general);
    m_pSharpenGeneralFogSlider->SetCenterValueF(0.0f);
    m_pSharpenGeneralFogSlider->SetToCenterValue();
    panel->addSpacing(6);
    m_pSharpenGeneralBrillanceSlider =
        MakeSharpenSlider(panel, tr("Brillance"), minus, plus, "%", 0, 100, 10, kGradientDarkToLight,
                          tr("Tooltip Sharpen Brillance Slider"), general);
    m_pSharpenGeneralBrillanceSlider->SetCenterValueF(0.0f);
    m_pSharpenGeneralBrillanceSlider->SetToCenterValue();
    m_pSharpenGeneralBrightnessSlider =
        MakeSharpenSlider(panel, tr("Helligkeit"), minus, plus, "%", -100, 100, 10, kGradientDarkToLight,
                          tr("Tooltip Sharpen Brightness Slider"), general);
    // The range runs from -100 to 100, so the neutral 0 lies at the fraction 0.5. Consumers of
    // GetSharpenGeneralBrightnessValue therefore see 0.5 and not 0 for an untouched slider.
    m_pSharpenGeneralBrightnessSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralBrightnessSlider->SetToCenterValue();
    m_pSharpenGeneralColorSlider =
        MakeSharpenSlider(panel, tr("Farbe"), minus, plus, "%", -100, 300, 10, GUI::kColourStepsGradient,
                          tr("Tooltip Sharpen Color Slider"), general);
    // The middle of -100 to 300 is 100, so the untouched colour slider stands at 100 percent and
    // its getter gives 0.5.
    m_pSharpenGeneralColorSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralColorSlider->SetToCenterValue();
    m_pSharpenGeneralDetailSlider =
        MakeSharpenSlider(panel, tr("Struktur"), minus, plus, "%", -100, 100, 10, kGradientStructure,
                          tr("Tooltip Sharpen Struktur Slider"), general);
    m_pSharpenGeneralDetailSlider->SetCenterValueF(0.5f);
    m_pSharpenGeneralDetailSlider->SetToCenterValue();

    // The visibility pass comes first and shows the whole block of the checked method. The resets
    // that follow find the intensities at 0 and hide the sliders that depend on them.
    SharpenSetVisibleCategoryElements();
    SharpenResetCat1SliderValues();
    SharpenResetCat2SliderValues();
    SharpenResetCat3SliderValues();
    SetSharpenAreaStyleSheets();
}

// ------------------------------------------------------------------ getters

int TavPostProcessingDockWidget::SharpenCurrentCategory() const
{
    // Searches from the highest index down, so if several buttons were checked the highest would
    // win: with 2 and 5 checked the result is 5. Without a checked button it is -1, and callers
    // must test for that before using it as an array index.
    for (int i = kSharpenCategories - 1; i >= 0; --i)
        if (Checked(SharpenCategoryButton(i)))
            return i;
    return -1;
}

// Despite its name this returns the method, 0 to 2, and not the category that
// SharpenCurrentCategory finds. Method 2 takes precedence over 1, and 0 is also the answer when no
// method button is checked.
int TavPostProcessingDockWidget::GetSharpenCategory() const
{
    if (Checked(m_apSharpenMethodButtons[2]))
        return 2;
    return Checked(m_apSharpenMethodButtons[1]) ? 1 : 0;
}

// Gives 1 for colour and 0 for brightness. Only the colour button is read, so the result relies on
// the two being kept opposite.
int TavPostProcessingDockWidget::GetSharpenCat1Typ() const { return Checked(m_pSharpenCat1TypRGBButton) ? 1 : 0; }
// Like the value getters that follow, this returns the slider's fraction and not the percentage
// shown. The neutral value is the centre set in the builder, here 0.
float TavPostProcessingDockWidget::GetSharpenGeneralFogValue() const { return Fraction(m_pSharpenGeneralFogSlider); }
float TavPostProcessingDockWidget::GetSharpenGeneralBrillanceValue() const
{
    return Fraction(m_pSharpenGeneralBrillanceSlider);
}
// Neutral at 0.5, as are the colour and structure getters below, since these three sliders reach
// into negative values.
float TavPostProcessingDockWidget::GetSharpenGeneralBrightnessValue() const
{
    return Fraction(m_pSharpenGeneralBrightnessSlider);
}
float TavPostProcessingDockWidget::GetSharpenGeneralColorValue() const
{
    return Fraction(m_pSharpenGeneralColorSlider);
}
float TavPostProcessingDockWidget::GetSharpenGeneralDetailValue() const
{
    return Fraction(m_pSharpenGeneralDetailSlider);
}
float TavPostProcessingDockWidget::GetSharpenCat1IntensityValue() const
{
    return Fraction(m_pSharpenCat1IntensitySlider);
}
// Untouched, this gives about 0.11 and not 0, because the centre of the quality slider is not at
// the start of its range.
float TavPostProcessingDockWidget::GetSharpenCat1QualityValue() const { return Fraction(m_pSharpenCat1QualitySlider); }
float TavPostProcessingDockWidget::GetSharpenCat1DeNoiseValue() const { return Fraction(m_pSharpenCat1DeNoiseSlider); }
float TavPostProcessingDockWidget::GetSharpenCat2IntensityValue() const
{
    return Fraction(m_pSharpenCat2IntensitySlider);
}
// The untouched radius stands at 100 of 0 to 200, halfway along the slider, so 0 here means the
// smallest radius and not "no change".
float TavPostProcessingDockWidget::GetSharpenCat2RadiusValue() const { return Fraction(m_pSharpenCat2RadiusSlider); }
float TavPostProcessingDockWidget::GetSharpenCat2QualityValue() const { return Fraction(m_pSharpenCat2QualitySlider); }
float TavPostProcessingDockWidget::GetSharpenCat2FeinheitValue() const
{
    return Fraction(m_pSharpenCat2FeinheitSlider);
}
float TavPostProcessingDockWidget::GetSharpenCat2DeNoiseValue() const { return Fraction(m_pSharpenCat2DeNoiseSlider); }
float TavPostProcessingDockWidget::GetSharpenCat3IntensityValue() const
{
    return Fraction(m_pSharpenCat3IntensitySlider);
}
float TavPostProcessingDockWidget::GetSharpenCat3FeinheitValue() const
{
    return Fraction(m_pSharpenCat3FeinheitSlider);
}
float TavPostProcessingDockWidget::GetSharpenCat3DeNoiseValue() const { return Fraction(m_pSharpenCat3DeNoiseSlider); }

// ------------------------------------------------------------------ handlers

void TavPostProcessingDockWidget::SharpenCatButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    int clicked = -1;
    for (int i = 0; i < kSharpenCategories; ++i)
        if (s && s == SharpenCategoryButton(i))
            clicked = i;
    // Qt toggles a checkable button before it emits clicked. A click on the current category
    // therefore arrives unchecked and counts as no change, while a new one arrives checked. This
    // has to be read before the loop below sets the marks again. If the sender is no category
    // button, the test stops before using s, and the call is treated as a change.
    const bool changed = !(clicked >= 0 && !s->isChecked());
    if (clicked >= 0)
        for (int i = 0; i < kSharpenCategories; ++i)
            SharpenCategoryButton(i)->setChecked(i == clicked);
    // The list depends on the category, so it is refilled after the marks are set and before a
    // remembered list index is restored into it.
    SetSharpenPresetComboBoxByCategory();
    if (IsRestoreSharpenCategoryValuesFilled()) {
        // The remembered values are put back in either case, but an image run is started only if
        // the category really changed.
        RestoreSharpenCategoryValues();
        if (changed)
            SharpenRecalcImage();
    } else if (changed) {
        // Signals are active here, unlike in the builder. Filling the list left it on the user
        // entry, so the move to entry 1 is a real change and runs SharpenPresetComboBoxChanged,
        // which applies the preset.
        m_pSharpenPresetComboBox->setCurrentIndex(1);
    } else {
        SharpenPresetComboBoxToIndex(1);
    }
    // SharpenSetVisibleCategoryElements hides the automatic buttons for index 6 as well, but it is
    // reached from here directly only through the restore branch. This covers the other two.
    if (Checked(m_apSharpenPresetCatButtons[6])) {
        for (QPushButton *b : m_apSharpenAutoButtons)
            b->hide();
    }
}

// Switches the method by hand. The three marks are set together, so exactly one stays checked,
// even after a click on the method that was already active.
void TavPostProcessingDockWidget::SharpenTypButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    const std::array<QPushButton *, 3> methods{
        {m_apSharpenMethodButtons[0], m_apSharpenMethodButtons[1], m_apSharpenMethodButtons[2]}};
    // Calls without a sender, or from a widget other than the three method buttons, change
    // nothing.
    if (!s || std::find(methods.begin(), methods.end(), s) == methods.end())
        return;
    // Read before the loop, which would check the button again. A click on the active method
    // arrives here unchecked, so the loop restores its mark and no image run follows.
    const bool changed = s->isChecked();
    for (QPushButton *b : methods)
        b->setChecked(b == s);
    if (changed) {
        // A manual change leaves the preset, so the list goes to entry 0. This must come before
        // SharpenRecalcImage: with the list still on entry 1, the first change in a category would
        // not be remembered.
        SharpenPresetComboBoxToIndex(0);
        SharpenSetVisibleCategoryElements();
        SharpenRecalcImage();
    }
}

void TavPostProcessingDockWidget::SharpenCat1TypButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    if (s != m_pSharpenCat1TypLumButton && s != m_pSharpenCat1TypRGBButton)
        return;
    // As with the method buttons, the state after Qt's own toggle tells a real switch from a click
    // on the active button, and it has to be read before both marks are set.
    const bool changed = s->isChecked();
    m_pSharpenCat1TypLumButton->setChecked(s == m_pSharpenCat1TypLumButton);
    m_pSharpenCat1TypRGBButton->setChecked(s == m_pSharpenCat1TypRGBButton);
    if (changed) {
        SharpenPresetComboBoxToIndex(0);
        // Colour mode counts as a deviation from the default, so the reset button has to follow
        // the switch although no slider moved.
        SharpenResetCat1ButtonEnable();
        SharpenRecalcImage();
    }
}

// Shared by the five photographic sliders. The list leaves the preset first, so that the
// recalculation stores the new values under entry 0; the reset button is refreshed last and has no
// influence on the image.
void TavPostProcessingDockWidget::SharpenGeneralSliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetGeneralButtonEnable();
}

// After the sliders were set from a table: reset buttons, visible elements
// and enabled sliders follow the new values.
void TavPostProcessingDockWidget::SharpenRefreshCategoryControls()
{
    // The calls read the current slider and button states, so this method belongs after the last
    // SetValueF or setChecked of an update.
    SharpenResetGeneralButtonEnable();
    SharpenResetCat1ButtonEnable();
    SharpenResetCat2ButtonEnable();
    SharpenResetCat3ButtonEnable();
    SharpenSetVisibleCategoryElements();
    SharpenCat1SliderEnabled();
    SharpenCat2SliderEnabled();
    SharpenCat3SliderEnabled();
}

// Besides recalculating, this shows the quality slider as soon as the intensity leaves 0, and
// hides it again when the intensity returns there.
void TavPostProcessingDockWidget::SharpenCat1SliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat1ButtonEnable();
    SharpenCat1SliderEnabled();
}

void TavPostProcessingDockWidget::SharpenCat2SliderChanged()
{
    // Runs ahead of the recalculation so that what it derives from the new slider positions is in
    // place when the image run starts.
    SetSharpenCat2PSFKernelDivStepByValues();
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat2ButtonEnable();
    SharpenCat2SliderEnabled();
}

void TavPostProcessingDockWidget::SharpenCat3SliderChanged()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
    SharpenResetCat3ButtonEnable();
    SharpenCat3SliderEnabled();
}

// The sliders and the list index are both settled before SharpenRecalcImage, because that call
// first stores them for the current category and then processes the image with them.
void TavPostProcessingDockWidget::SharpenGeneralResetButtonClicked()
{
    SharpenResetGeneralSliderValues();
    SharpenPresetComboBoxToIndex(0);
    SharpenRecalcImage();
}

// Also returns the method to brightness mode, through SharpenResetCat1SliderValues. The image run
// is started here because the reset method itself only changes controls.
void TavPostProcessingDockWidget::SharpenCat1ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat1SliderValues();
    SharpenRecalcImage();
}

void TavPostProcessingDockWidget::SharpenCat2ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat2SliderValues();
    SharpenRecalcImage();
}

void TavPostProcessingDockWidget::SharpenCat3ResetButtonClicked()
{
    SharpenPresetComboBoxToIndex(0);
    SharpenResetCat3SliderValues();
    SharpenRecalcImage();
}

// ------------------------------------------------------- resets and visibility

void TavPostProcessingDockWidget::SharpenResetGeneralSliderValues()
{
    for (TavSlider *s :
         {m_pSharpenGeneralFogSlider, m_pSharpenGeneralBrillanceSlider, m_pSharpenGeneralBrightnessSlider,
          m_pSharpenGeneralColorSlider, m_pSharpenGeneralDetailSlider})
        s->SetToCenterValue();
    SharpenResetGeneralButtonEnable();
}

void TavPostProcessingDockWidget::SharpenResetCat1SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat1IntensitySlider, m_pSharpenCat1QualitySlider, m_pSharpenCat1DeNoiseSlider})
        s->SetToCenterValue();
    // setChecked doesn't emit clicked, so SharpenCat1TypButtonClicked isn't run and both marks
    // have to be set here.
    m_pSharpenCat1TypLumButton->setChecked(true);
    m_pSharpenCat1TypRGBButton->setChecked(false);
    SharpenResetCat1ButtonEnable();
    SharpenCat1SliderEnabled();
}

// Covers the five sliders. The prime buttons and the RGB mode button keep their state, and
// SharpenResetCat2ButtonEnable doesn't look at them either.
void TavPostProcessingDockWidget::SharpenResetCat2SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat2IntensitySlider, m_pSharpenCat2RadiusSlider, m_pSharpenCat2QualitySlider,
                         m_pSharpenCat2FeinheitSlider, m_pSharpenCat2DeNoiseSlider})
        s->SetToCenterValue();
    SharpenResetCat2ButtonEnable();
    SharpenCat2SliderEnabled();
}

void TavPostProcessingDockWidget::SharpenResetCat3SliderValues()
{
    for (TavSlider *s : {m_pSharpenCat3IntensitySlider, m_pSharpenCat3FeinheitSlider, m_pSharpenCat3DeNoiseSlider})
        s->SetToCenterValue();
    // Follows the slider moves, because the button state and the visibility of the fineness slider
    // are both computed from the new positions.
    SharpenResetCat3ButtonEnable();
    SharpenCat3SliderEnabled();
}

// Compares with each slider's own centre and not with 0. Brightness at the fraction 0.5 leaves the
// button off; at 0.55 the distance of 0.05 exceeds the 0.001 tolerance and turns it on.
void TavPostProcessingDockWidget::SharpenResetGeneralButtonEnable()
{
    const bool moved = OffCentre(m_pSharpenGeneralFogSlider) || OffCentre(m_pSharpenGeneralBrillanceSlider) ||
                       OffCentre(m_pSharpenGeneralBrightnessSlider) || OffCentre(m_pSharpenGeneralColorSlider) ||
                       OffCentre(m_pSharpenGeneralDetailSlider);
    m_pSharpenGeneralResetButton->setEnabled(moved);
}

void TavPostProcessingDockWidget::SharpenResetCat1ButtonEnable()
{
    // The colour button is part of the test, so the reset is offered even when the three sliders
    // are centred. SharpenResetCat1SliderValues undoes the same four things.
    const bool moved = OffCentre(m_pSharpenCat1IntensitySlider) || OffCentre(m_pSharpenCat1QualitySlider) ||
                       OffCentre(m_pSharpenCat1DeNoiseSlider) || Checked(m_pSharpenCat1TypRGBButton);
    m_pSharpenCat1ResetButton->setEnabled(moved);
}

void TavPostProcessingDockWidget::SharpenResetCat2ButtonEnable()
{
    // Must list the same sliders as SharpenResetCat2SliderValues. A slider missing here could be
    // moved without the reset becoming available.
    const bool moved = OffCentre(m_pSharpenCat2IntensitySlider) || OffCentre(m_pSharpenCat2RadiusSlider) ||
                       OffCentre(m_pSharpenCat2QualitySlider) || OffCentre(m_pSharpenCat2FeinheitSlider) ||
                       OffCentre(m_pSharpenCat2DeNoiseSlider);
    m_pSharpenCat2ResetButton->setEnabled(moved);
}

void TavPostProcessingDockWidget::SharpenResetCat3ButtonEnable()
{
    const bool moved = OffCentre(m_pSharpenCat3IntensitySlider) || OffCentre(m_pSharpenCat3FeinheitSlider) ||
                       OffCentre(m_pSharpenCat3DeNoiseSlider);
    m_pSharpenCat3ResetButton->setEnabled(moved);
}

// Changes visibility, not the enabled state. Quality has no use while the intensity is 0; one step
// of 1 on the 0 to 100 scale is already 0.01, well above the threshold. Noise reduction stays
// visible, as it works without sharpening.
void TavPostProcessingDockWidget::SharpenCat1SliderEnabled()
{
    m_pSharpenCat1QualitySlider->setVisible(m_pSharpenCat1IntensitySlider->GetValueF() >= 0.001f);
}

void TavPostProcessingDockWidget::SharpenCat2SliderEnabled()
{
    // Radius, quality and fineness refine the correction and disappear together when it is 0. The
    // noise slider is not among them.
    const bool on = m_pSharpenCat2IntensitySlider->GetValueF() > 0.001f;
    m_pSharpenCat2RadiusSlider->setVisible(on);
    m_pSharpenCat2QualitySlider->setVisible(on);
    m_pSharpenCat2FeinheitSlider->setVisible(on);
}

// Hides the fineness slider while the portrait sharpness is 0; the portrait noise slider is left
// as it is.
void TavPostProcessingDockWidget::SharpenCat3SliderEnabled()
{
    m_pSharpenCat3FeinheitSlider->setVisible(m_pSharpenCat3IntensitySlider->GetValueF() > 0.001f);
}

// Shows the controls of the checked method and hides those of the other two; with no method
// checked the three blocks disappear. Showing a block also shows its dependent sliders, even at
// intensity 0, so the SliderEnabled calls at the end have to come after the loops.
void TavPostProcessingDockWidget::SharpenSetVisibleCategoryElements()
{
    // Category index 6 offers no automatic setting, so it suppresses the automatic buttons
    // whatever the method is.
    const bool artwork = Checked(m_apSharpenPresetCatButtons[6]);
    const bool m0 = Checked(m_apSharpenMethodButtons[0]);
    const bool m1 = Checked(m_apSharpenMethodButtons[1]);
    const bool m2 = Checked(m_apSharpenMethodButtons[2]);
    // The element type is spelled out because the list mixes buttons, labels and sliders, from
    // which the compiler could not deduce a common pointer type.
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

void TavPostProcessingDockWidget::SetSharpenCategoryRestoreValues()
{
    const int c = SharpenCurrentCategory();
    if (c < 0 || !m_pSharpenPresetComboBox)
        return;
    // A category still on entry 1 with nothing stored is left empty, because a return to it
    // selects entry 1 again. Once something is stored, entry 1 is saved too; otherwise, after
    // changing a slider and going back to entry 1, the old slider change would reappear on the
    // next visit.
    if (m_pSharpenPresetComboBox->currentIndex() == 1 && !m_pSharpenGeneralActiveValues[c])
        return;
    m_pSharpenGeneralActiveValues[c] = true;
    m_pSharpenPresetComboBoxValues[c] = m_pSharpenPresetComboBox->currentIndex();
    m_pSharpenGeneralFogValues[c] = GetSharpenGeneralFogValue();
    m_pSharpenGeneralBrillanceValues[c] = GetSharpenGeneralBrillanceValue();
    m_pSharpenGeneralBrightnessValues[c] = GetSharpenGeneralBrightnessValue();
    m_pSharpenGeneralColorValues[c] = GetSharpenGeneralColorValue();
    m_pSharpenGeneralDetailValues[c] = GetSharpenGeneralDetailValue();
    // Category1 to Category3 in these names are the three methods; the category is the index c.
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

// Counterpart of SetSharpenCategoryRestoreValues: the two must handle the same fields. It changes
// controls and starts no image run itself; SharpenCatButtonClicked does that afterwards if the
// category changed.
void TavPostProcessingDockWidget::RestoreSharpenCategoryValues()
{
    const int c = SharpenCurrentCategory();
    if (c < 0 || !m_pSharpenGeneralActiveValues[c])
        return;
    // With signals on, the index change would run SharpenPresetComboBoxChanged and apply a preset
    // in the middle of the restore. The index refers to the list of this category, so the list has
    // to be filled for it beforehand.
    m_pSharpenPresetComboBox->blockSignals(true);
    m_pSharpenPresetComboBox->setCurrentIndex(m_pSharpenPresetComboBoxValues[c]);
    m_pSharpenPresetComboBox->blockSignals(false);
    m_pSharpenGeneralFogSlider->SetValueF(m_pSharpenGeneralFogValues[c]);
    m_pSharpenGeneralBrillanceSlider->SetValueF(m_pSharpenGeneralBrillanceValues[c]);
    m_pSharpenGeneralBrightnessSlider->SetValueF(m_pSharpenGeneralBrightnessValues[c]);
    m_pSharpenGeneralColorSlider->SetValueF(m_pSharpenGeneralColorValues[c]);
    m_pSharpenGeneralDetailSlider->SetValueF(m_pSharpenGeneralDetailValues[c]);
    // The three marks are restored together and before the refresh below, which decides from them
    // which block of controls is visible.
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
    // Comes after the last value, since reset buttons and visibility are worked out from the
    // restored sliders and marks.
    SharpenRefreshCategoryControls();
    SharpenSetPresetResetVisibility();
}

// Tells whether the current category has stored values. SharpenCatButtonClicked asks after moving
// the check mark, so the answer concerns the category just chosen.
bool TavPostProcessingDockWidget::IsRestoreSharpenCategoryValuesFilled() const
{
    const int c = SharpenCurrentCategory();
    return c >= 0 && m_pSharpenGeneralActiveValues[c];
}

// Clearing the flags is enough: the stored numbers remain but are not restored while their flag is
// false. The next click on a category then falls back to preset entry 1.
void TavPostProcessingDockWidget::ClearSharpenCategoryRestoreValues()
{
    for (bool &flag : m_pSharpenGeneralActiveValues)
        flag = false;
}

// Common end of the handlers that change a setting. It remembers the state, runs the processing
// and renews the preset previews, so callers must have finished changing sliders, marks and list
// index before the call.
void TavPostProcessingDockWidget::SharpenRecalcImage()
{
    SetSharpenCategoryRestoreValues();
    // The previews are stopped before the processing is started and requested again after it, so
    // they are built with the new settings. Without a presets dock both steps are skipped.
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// Applies the styles that depend on the current theme. It can be called again after the panel is
// built, and before that it returns without doing anything.
void TavPostProcessingDockWidget::SetSharpenAreaStyleSheets()
{
    if (!m_pSharpenGroupBox)
        return;
    // The button style needs the main window. The separators below are outside this condition
    // because ExpandCodes has its own way of working without one.
    if (g_pTavMainWindow) {
        for (QPushButton *b : {m_apSharpenAutoButtons[0], m_apSharpenAutoButtons[1], m_apSharpenAutoButtons[2],
                               m_pSharpenCat2RGBModeButton, m_apSharpenPrimeButtons[0], m_apSharpenPrimeButtons[1],
                               m_apSharpenPrimeButtons[2]})
            GUI::CStyle::SetButtonStyleGreen(b);
    }
    // Starts again from the constant with its placeholder and not from the sheet already set,
    // whose colour has been resolved and could not follow a new style.
    for (QWidget *line : {m_pSharpenSeparator1, m_pSharpenSeparator2})
        if (line)
            line->setStyleSheet(ExpandCodes(QString::fromLatin1(kSeparatorSheet)));
}
