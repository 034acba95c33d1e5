// The structure assistant "Struktur-Assistent": a scene type (none or one of
// ten), four class weights, a smoothing and a switch that shows the
// detection. The panel is built hidden; its values go to the filter stack of
// every preset tile (and the current stack) and travel with the project.
#include "gui_style.h"
#include "cstructurepanel.h"

#include "ipanelhost.h"
#include "panelprojectfields.h"
#include "postprocessing/postprocessing.h"
#include "gui_kit.h"

#include "ikithost.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// One of the four classes of a scene type. Both strings are literals, so the table can hold plain
// pointers to them without owning anything.
struct SStructureClass {
    // Source text and translation key in one; setStructureType translates it each time it names a
    // slider.
    const char *name;
    const char *groove; // colour at the groove's right end
};

// One row per scene type. The row number is the type number that getStructureType returns, the
// index of the button and the first index of the remembered slider values, so rows can't be
// reordered on their own.
struct SStructureType {
    const char *icon;
    const char *tooltip;
    SStructureClass classes[4];
    // Runs parallel to classes: entry i belongs to class i. These numbers go to the filter stacks,
    // while the groove strings only colour the sliders. In the row for type 1, class 0 pairs
    // groove "#7fdf7f" with 0x1FDF1F.
    int colours[4];
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them untranslated
// here; the context must match the one given to QCoreApplication::translate later, or the lookup
// finds nothing. Row 0 is filled like the others so that setStructureType can read it without a
// special case. If kStructureTypes grows without a new row, the compiler fills the gap with null
// pointers and gives no error.
const SStructureType kStructureTable[CStructurePanel::kStructureTypes] = {
    {"",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), ""},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), ""},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), ""},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), ""}},
     {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {"StrukturTyp_01_Wiese",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "organisch"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Wolken/Nebel"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_02_Altstadt",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Himmel"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Holz/Steine"), "#dfaf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Beton/Wolken"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_03_Strand",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Sand"), "#dfbf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Wasser/Himmel"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Wolken/Gischt"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_04_Blume",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Himmel"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Blüten"), "#df7f7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "organisch"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_05_Wald",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "grünes Laub"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Herbstlaub"), "#df9f7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_06_Wuste",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Sand/Steine"), "#dfaf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "organisch"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Himmel/Wolken"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_07_Schneeberg",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Schnee/Wolken"), "#dfdfdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "blauer Himmel"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "organisch"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "andere"), "#df7fdf"}},
     {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_08_Sharpness",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "hohe Schärfe"), "#df7f7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "mittlere Schärfe"), "#7fdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "geringe Schärfe"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
    {"StrukturTyp_09_Luminanz",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Lichter"), "#dfdf7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Mitteltöne"), "#bfbfbf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "Schatten"), "#7f7fdf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
    {"StrukturTyp_10_Saturation",
     QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "kräftige Farbe"), "#df7f7f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "normale Farbe"), "#afaf5f"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "gringe Farbe"), "#afafaf"},
      {QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "leer"), "#dfdfdf"}},
     {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}},
};

// Dark and light stops alternate, and their distances grow from 0.05 at the left to 0.18 at the
// right, so the stripes widen towards strong smoothing. The positions have to keep rising from 0
// to 1 for a valid gradient.
const char *const kSmoothGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
    "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";

// Makes a thin line that the parent owns; the caller keeps the pointer only to show and hide it.
QWidget *SeparatorLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(2);
    QString sheet = QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;");
    // The border colour is a code of the style system, not a colour a style sheet knows.
    // ReplaceStyleSheetCodes resolves it, and that step is left out while there is no current kit
    // host.
    if (IKitHost::Current())
        sheet = GUI::CStyle::ReplaceStyleSheetCodes(sheet);
    line->setStyleSheet(sheet);
    return line;
}

} // namespace

// The host is used at once to get the parent, so it must not be null. As a child of the dock the
// panel is deleted together with it. No control exists until InitializeStructureDetection has run.
CStructurePanel::CStructurePanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

// Builds all controls in the state of type 0: its button checked, the other buttons disabled or
// unchecked, sliders and lines hidden. It must run before setStructureType,
// setStructureSliderValues or a handler, since those use the controls without a null check.
void CStructurePanel::InitializeStructureDetection()
{
    // Every type starts with four full weights, so the first click on a type loads 1.0 into each
    // slider.
    for (auto &row : m_fStructureRecoverValues)
        for (float &v : row)
            v = 1.0f;

    m_pStructureGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Struktur-Assistent"), m_pDock);
    m_pStructureGroupBox->setMinimumWidth(285);
    m_pStructureGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pStructureGroupBox);
    m_pStructureGroupBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur-Assistent")));
    auto *panel = new QVBoxLayout(m_pStructureGroupBox);

    // Creates the button of type t and files it under the same index, which is how the click
    // handler turns the sender back into a type. Type 0 has no icon in the table, so it gets a
    // dash and a narrower button, and it is the one checked at the start.
    auto typeButton = [this](int t) {
        auto *b = new QPushButton(m_pDock);
        if (t == 0) {
            b->setText(QCoreApplication::translate("TavPostProcessingDockWidget", "-"));
            b->setFixedSize(20, 22);
        } else {
            b->setIcon(TavPanelIcons::DockIcon(QString::fromLatin1(kStructureTable[t].icon)));
            b->setFixedSize(32, 22);
        }
        b->setToolTip(
            GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", kStructureTable[t].tooltip)));
        b->setCheckable(true);
        b->setChecked(t == 0);
        connect(b, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
        m_pStructureTypButtons[t] = b;
        return b;
    };
    auto *row1 = new QHBoxLayout;
    row1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row1->setSpacing(21);
    panel->addLayout(row1);
    // Types 0 to 5 share the first row with the show button, types 6 to 10 the second with the
    // zero and full buttons. Both rows then hold widths of 20, five times 32 and 20 pixels, so the
    // buttons stand in columns.
    for (int t = 0; t <= 5; ++t)
        row1->addWidget(typeButton(t));
    m_pStructureShowButton = new QPushButton(m_pDock);
    m_pStructureShowButton->setIcon(TavPanelIcons::DockIcon(QStringLiteral("StructureShowDetection")));
    m_pStructureShowButton->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur anzeigen")));
    m_pStructureShowButton->setFixedSize(20, 22);
    m_pStructureShowButton->setCheckable(true);
    // There is nothing to show for type 0; setStructureType enables the button with the first real
    // type.
    m_pStructureShowButton->setEnabled(false);
    // Shares the handler of the type buttons, which tells it apart by the sender.
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &CStructurePanel::structureTypButtonClicked);
    row1->addWidget(m_pStructureShowButton);

    // The zero and full buttons start disabled for the same reason as the show button. Their click
    // connections follow below because each has its own handler.
    auto setValueButton = [this](const QString &tooltip) {
        auto *b = new QPushButton(m_pDock);
        b->setIcon(TavPanelIcons::DockIcon(QStringLiteral("StrukturSetValue")));
        b->setToolTip(GUI::TooltipFrame(tooltip));
        b->setFixedSize(20, 18);
        b->setEnabled(false);
        return b;
    };
    auto *row2 = new QHBoxLayout;
    row2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    row2->setSpacing(21);
    panel->addLayout(row2);
    m_pStructureZeroButton =
        setValueButton(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur Typ Zero"));
    row2->addWidget(m_pStructureZeroButton);
    for (int t = 6; t <= 10; ++t)
        row2->addWidget(typeButton(t));
    m_pStructureFullButton =
        setValueButton(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur Typ Full"));
    row2->addWidget(m_pStructureFullButton);
    connect(m_pStructureZeroButton, &QPushButton::clicked, this, &CStructurePanel::structureTypToZeroButtonClicked);
    connect(m_pStructureFullButton, &QPushButton::clicked, this, &CStructurePanel::structureTypToFullButtonClicked);

    m_pStructureLine1 = SeparatorLine(m_pDock);
    panel->addWidget(m_pStructureLine1);
    m_pStructureLine1->hide();

    // The start value is set before valueUpdated is connected. The other way round, a signal from
    // SetValueF could run structureSliderChanged while the panel is half built, and that handler
    // reads all four value sliders and the smoothing slider, which is created last.
    auto makeSlider = [&](const QString &caption, const char *groove, const QString &tooltip, float value) {
        auto *s = new TavSlider(m_pDock, caption, QCoreApplication::translate("TavPostProcessingDockWidget", "0%"),
                                QCoreApplication::translate("TavPostProcessingDockWidget", "100%"), QStringLiteral("%"),
                                0, 100, 10, 1, false, QString::fromLatin1(groove), false);
        s->setToolTip(GUI::TooltipFrame(tooltip));
        s->SetValueF(value);
        // Reaches for the slider inside the TavSlider. If there is none, or it is of another
        // class, the cast gives null and the delay stays as it was.
        if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
            inner->m_dKeyDelay = 400.0;
        connect(s, &TavSlider::valueUpdated, this, &CStructurePanel::structureSliderChanged);
        return s;
    };
    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    // The blank caption is replaced by the class name as soon as setStructureType runs.
    for (TavSlider *&s : m_pStructureValueSliders) {
        s = makeSlider(QStringLiteral(" "), "stop:0 #3f3f3f, stop:1 #bfbfbf",
                       QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur Slider"), 1.0f);
        panel->addWidget(s);
        s->hide();
    }
    m_pStructureLine2 = SeparatorLine(m_pDock);
    panel->addWidget(m_pStructureLine2);
    m_pStructureLine2->hide();
    m_pStructureSmoothSlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Glättung"), kSmoothGroove,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Struktur Glättung Slider"), 0.25f);
    // The same 0.25 is the start value here and the value ApplyProjectState returns to; change
    // them together.
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    panel->addWidget(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->hide();

    // The layouts have made the controls children of the group box, so hiding the box hides them
    // all, whatever their own state.
    m_pStructureGroupBox->hide();
}

// The checked buttons are the only record of the current type. The search runs from the top, so
// with two buttons checked the higher one wins: if 7 is selected and 3 is clicked, this still
// returns 7 until setStructureType has cleared the others. Without a checked button, or before the
// panel is built, the result is 0.
int CStructurePanel::getStructureType() const
{
    for (int t = kStructureTypes - 1; t >= 0; --t)
        if (m_pStructureTypButtons[t] && m_pStructureTypButtons[t]->isChecked())
            return t;
    return 0;
}

// Brings buttons, lines, slider captions and class colours in line with type t. It neither changes
// slider values nor hands anything to the filters; callers do that with setStructureSliderValues
// and HandStructureDataOn.
void CStructurePanel::setStructureType(int t)
{
    // The buttons form no exclusive group, so the others are cleared by hand. setChecked sends no
    // clicked signal, so the handler isn't entered again.
    for (QPushButton *b : m_pStructureTypButtons)
        b->setChecked(false);
    // An index out of range leaves no button checked, which getStructureType reads as 0.
    if (t < 0 || t >= kStructureTypes)
        return;
    const SStructureType &type = kStructureTable[t];
    const bool none = t == 0;
    // The disabled button could no longer be switched off by the user, so type 0 also ends the
    // display of the detection.
    if (none)
        m_pStructureShowButton->setChecked(false);
    m_pStructureShowButton->setEnabled(!none);
    m_pStructureZeroButton->setEnabled(!none);
    m_pStructureFullButton->setEnabled(!none);
    m_pStructureTypButtons[t]->setChecked(true);
    m_pStructureLine1->setVisible(!none);
    m_pStructureLine2->setVisible(!none);
    m_pStructureSmoothSlider->setVisible(!none);
    for (int i = 0; i < 4; ++i) {
        TavSlider *s = m_pStructureValueSliders[i];
        // Types 8 to 10 have only three classes, their fourth being "leer". For t = 8 and i = 3
        // both conditions in the brackets fail and the slider stays hidden; for t = 7 it shows.
        s->setVisible(!none && (i < 3 || t <= 7));
        s->SetName(QCoreApplication::translate("TavPostProcessingDockWidget", type.classes[i].name));
        // An empty groove keeps the old one.
        const QString colour = QString::fromLatin1(type.classes[i].groove);
        s->SetStyleSheet(colour.isEmpty() ? QString() : QStringLiteral("stop:0 #3f3f3f, stop:1 ") + colour);
        // Kept for HandStructureDataOn, which sends the colours in the same order as the slider
        // values.
        m_iStructureColors[i] = type.colours[i];
    }
}

// Sets the sliders without starting a calculation. Values are fractions, 1.0 being the full
// weight.
void CStructurePanel::setStructureSliderValues(float smooth, float value1, float value2, float value3, float value4)
{
    const float values[4] = {value1, value2, value3, value4};
    {
        // With signals blocked, structureSliderChanged can't run between two sliders and store or
        // send a mix of old and new values. The blocker ends with its scope, so the user's next
        // move is reported again.
        const QSignalBlocker block(m_pStructureSmoothSlider);
        m_pStructureSmoothSlider->SetValueF(smooth);
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(m_pStructureValueSliders[i]);
        m_pStructureValueSliders[i]->SetValueF(values[i]);
    }
}

// Remembers the four weights under the given type; the smoothing is not kept per type. The range
// check protects the array index.
void CStructurePanel::StoreStructureValues(int type)
{
    if (type < 0 || type >= kStructureTypes)
        return;
    for (int i = 0; i < 4; ++i)
        m_fStructureRecoverValues[type][i] = m_pStructureValueSliders[i]->GetValueF();
}

// Sends the complete state of the controls to the stacks of all presets and to the current one.
// Either receiver may be absent and is then skipped. It starts no calculation, so it has to come
// before UpdatePostProcessing or StructureRecalc, otherwise that run would still use the old data.
void CStructurePanel::HandStructureDataOn()
{
    const int type = getStructureType();
    const float smooth = m_pStructureSmoothSlider->GetValueF();
    float v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = m_pStructureValueSliders[i]->GetValueF();
    const bool show = m_pStructureShowButton->isChecked();
    const int *c = m_iStructureColors;
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->SetAllStructureData(type, smooth, v[0], v[1], v[2], v[3], show, c[0], c[1], c[2],
                                                     c[3]);
    if (CPostProcessing *stack = m_pHost->CurrentPostProcessing())
        stack->SetStructureData(type, smooth, v[0], v[1], v[2], v[3], show, c[0], c[1], c[2], c[3]);
}

// Stops the preset previews, recalculates the image and then starts the previews afresh, so
// previews begun with the former data don't run on beside the new calculation.
void CStructurePanel::StructureRecalc()
{
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// Handles the type buttons and the show button. Qt toggles a checkable button before it sends
// clicked, so old and new type are usually both checked here: going from 7 to 3 gives clicked = 3
// and previous = 7, although getStructureType still says 7.
void CStructurePanel::structureTypButtonClicked()
{
    QObject *from = sender();
    const int current = getStructureType();
    int previous = -1, clicked = -1;
    for (int t = 0; t < kStructureTypes; ++t) {
        if (m_pStructureTypButtons[t] == from)
            clicked = t;
        else if (m_pStructureTypButtons[t]->isChecked())
            previous = t;
    }
    // Clicking the selected type again has just unchecked it, so no other button is found.
    // setStructureType below checks it again, which keeps one type selected.
    if (previous < 0)
        previous = current;
    // The show button changes neither type nor weights, so its click only passes on the new switch
    // state.
    if (from != m_pStructureShowButton) {
        // Has to come before the loop below, while the sliders still hold the weights of the type
        // being left. With type 1 at 0.5 and a first click on type 3, row 1 receives 0.5 and the
        // sliders then take 1.0 from row 3.
        StoreStructureValues(previous);
        const int type = clicked >= 0 ? clicked : current;
        for (int i = 0; i < 4; ++i) {
            // An unblocked change would enter structureSliderChanged with only part of the new
            // weights loaded and store them.
            const QSignalBlocker block(m_pStructureValueSliders[i]);
            m_pStructureValueSliders[i]->SetValueF(m_fStructureRecoverValues[type][i]);
        }
        setStructureType(type);
    }
    // Comes after setStructureType, which has set the class colours and, for type 0, switched the
    // show button off.
    HandStructureDataOn();
    // While the detection is shown the preset previews keep running.
    const bool showing = m_pStructureShowButton->isChecked();
    if (!showing && g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (!showing && g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// Stores the weights at once under the current type, so they return when the user goes to another
// type and back. The smoothing slider ends here too; its value is only sent on.
void CStructurePanel::structureSliderChanged()
{
    StoreStructureValues(getStructureType());
    HandStructureDataOn();
    StructureRecalc();
}

// Sets all weights to 1.0 with one calculation instead of four.
void CStructurePanel::structureTypToFullButtonClicked()
{
    // All four sliders count, including the fourth one hidden for types 8 to 10. If each is full
    // already, the click costs no recalculation.
    bool allFull = true;
    for (TavSlider *s : m_pStructureValueSliders)
        allFull = allFull && s->GetValueF() >= 1.0f;
    if (allFull)
        return;
    for (TavSlider *s : m_pStructureValueSliders) {
        const QSignalBlocker block(s);
        s->SetValueF(1.0f);
    }
    HandStructureDataOn();
    StructureRecalc();
}

// Counterpart of the full button: blocked signals while the four sliders go to 0.0, then one
// hand-over and one calculation. Smoothing and type stay as they are.
void CStructurePanel::structureTypToZeroButtonClicked()
{
    bool allZero = true;
    for (TavSlider *s : m_pStructureValueSliders)
        allZero = allZero && s->GetValueF() == 0.0f;
    if (allZero)
        return;
    for (TavSlider *s : m_pStructureValueSliders) {
        const QSignalBlocker block(s);
        s->SetValueF(0.0f);
    }
    HandStructureDataOn();
    StructureRecalc();
}

// ------------------------------------------------------ the project record

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls. All are written for reference only.
struct CStructurePanel::SProjectFields {
    static const PanelProjectFields::SControlRow<CStructurePanel> kControls[];
};

// The type isn't the value of a single control, so its row names a function, while the other rows
// pair a record field with a member. The array's size is known only from this definition on, so
// code that needs it must stand below.
const PanelProjectFields::SControlRow<CStructurePanel> CStructurePanel::SProjectFields::kControls[] = {
    MP_PANEL_OWN(&CStructurePanel::FillStructureType, nullptr, nullptr, nullptr),
    MP_PANEL_WRITTEN(CStructurePanel, fStructureSmooth, m_pStructureSmoothSlider),
    MP_PANEL_WRITTEN(CStructurePanel, afStructureValues, m_pStructureValueSliders),
    MP_PANEL_WRITTEN(CStructurePanel, afStructureRecover, m_fStructureRecoverValues),
};

// Runs as a row of the table above, so the mark that the record holds assistant data is set
// together with the type.
void CStructurePanel::FillStructureType(SPostProcessingDockProject &r) const
{
    r.bHasStructure = true;
    r.iStructureType = getStructureType();
}

// A record without the assistant's controls says so (bHasStructure false).
void CStructurePanel::ToProjectState(SPostProcessingDockProject &r) const
{
    // The smoothing slider is the last control to be created, so if it exists all the others do
    // too.
    if (m_pStructureSmoothSlider)
        PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

void CStructurePanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
    // The structure assistant starts over whatever the project holds.
    if (m_pStructureSmoothSlider) {
        // Runs after ApplyRecord so that these defaults have the last word. Type 0 also hides the
        // sliders and unchecks the show button; the slider values are set with signals blocked, so
        // loading a project starts no calculation from here.
        setStructureType(0);
        setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    }
}
