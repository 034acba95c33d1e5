/*
 * Builds the RAW development dialog and keeps three holders of its settings in step: the controls,
 * an ini file and the engine's snapshot in Helper::RawSettings() and
 * CExposureSeries::AlignSettings(). The constructor creates the controls, connects them to
 * PublishSettings, applies the defaults and then lays the stored values over them. From then on a
 * change travels from a control through its signal to PublishSettings, and done() writes the file
 * when the window closes. SettingKeys is the one table behind defaults, loading and saving; its
 * lambdas need the finished controls, so the Build methods have to run first. De-ghosting values
 * are also exchanged with an operator dock, which may be absent.
 */
#include "gui_style.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "tavrawdevelopmentwindow.h"
#include "postprocessing/inifile.h"

#include "gui_combobox.h"
#include "gui_kit.h"
#include "series/ideghostpeer.h"
#include "services/tavicons.h"
#include "services/tavinfodockwidget.h"
#include "irawdevelopmenthost.h"
#include "services/tavmessagebox.h"
#include "series/tavoperatordockwidget.h"
#include "services/tavpixmapcreator.h"
#include "tavslider.h"
#include "tavwhitebalancelabel.h"
#include "tavwhitebalancespinbox.h"

#include "MP_calc.h"
#include "appdata.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <array>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

// Set at the end of the constructor and cleared by the destructor, so it is null while no window
// exists. It does not own the window.
TavRAWDevelopmentWindow *g_pRAWDevelopment = nullptr;

// ------------------------------------------------------------ the dock seam

namespace {
// Plain pointer without ownership, set through Install. While it is set it takes precedence over
// the dock a host window offers.
IDeGhostDock *s_pDeGhostDock = nullptr;
} // namespace

// A missing dock is told once in the log, not on every exchange.
IDeGhostDock *TavRAWDevelopmentWindow::DeGhostDockOrLog() const
{
    // The installed dock wins; the host is asked only when none is installed. With neither, the
    // result stays null and both callers in this code check for that.
    IDeGhostDock *dock = IDeGhostDock::Installed();
    // The holding window's operator dock, once it takes part in the exchange.
    if (dock == nullptr && m_pHost)
        dock = m_pHost->RawDevelopmentDeGhostDock();
    // Static, so it is shared by all windows of the process: once the message has been logged it
    // does not come again, even if a dock appears in between and goes away later.
    static bool told = false;
    if (dock == nullptr && !told) {
        told = true;
        qCCritical(lcGui, "ERROR TavRAWDevelopmentWindow: no operator dock to exchange the de-ghosting settings with");
    }
    return dock;
}

// Stores the pointer and nothing else. Whoever installs a dock has to install nullptr before that
// dock is destroyed, because DeGhostDockOrLog would otherwise hand out a dangling pointer.
void IDeGhostDock::Install(IDeGhostDock *dock) { s_pDeGhostDock = dock; }

IDeGhostDock *IDeGhostDock::Installed() { return s_pDeGhostDock; }

// ------------------------------------------------------------ helpers

namespace {

QString Tip(const QString &text) { return GUI::TooltipFrame(text); }

// The button starts hidden, but its checked state still counts: HighestChecked reads it and the
// ini file stores it. The callers connect clicked, which setChecked does not emit, so setting the
// state from code does not run the slot that unchecks the neighbours.
QPushButton *QualityButton(QWidget *parent, const QString &text, const QString &tip, bool checked)
{
    auto *b = new QPushButton(text, parent);
    b->setCheckable(true);
    b->setFixedHeight(22);
    b->setToolTip(Tip(tip));
    b->setChecked(checked);
    b->setVisible(false);
    return b;
}

QCheckBox *CheckBox(QWidget *parent, const QString &text, const QString &tip)
{
    auto *c = new QCheckBox(text, parent);
    c->setToolTip(Tip(tip));
    return c;
}

// Qt creates a checkable group in the checked state and disables its children while it is
// unchecked. The groups therefore start on and get their real state from defaultClicked. The fixed
// width of 320 is also the base for the width of the colour bar.
QGroupBox *Group(QWidget *parent, const QString &title, bool checkable, const QString &tip)
{
    auto *g = new QGroupBox(title, parent);
    g->setFixedWidth(320);
    g->setCheckable(checkable);
    g->setToolTip(Tip(tip));
    return g;
}

// The leading dot in the selector limits the rule to plain QWidget objects, so it does not spread
// to derived classes.
QWidget *Spacer(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setFixedSize(5, 5);
    w->setStyleSheet(".QWidget { background-color: transparent; }");
    return w;
}

// The five sliders of this window differ in texts, range and gradient stops; the remaining
// constructor arguments are the same for all of them and are kept here.
TavSlider *Slider(QWidget *parent, const QString &title, const QString &left, const QString &right, const QString &unit,
                  int minimum, int maximum, const QString &stops, const QString &tip)
{
    auto *s = new TavSlider(parent, title, left, right, unit, minimum, maximum, 5, 1, false, stops, false);
    s->setToolTip(Tip(tip));
    return s;
}

// Sets a combo box's index only when it names an entry: a settings file
// may hold any number, and no entry at all is no valid state.
void SetIndexIfValid(QComboBox *box, int index)
{
    // With four entries the indices 0 to 3 are taken, while -1 or 7 leave the current entry alone.
    // Text that is no number arrives here as 0, since QVariant::toInt yields 0 for it, and so
    // selects the first entry.
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// A fraction from a settings file goes to the slider only when it is a
// number; the slider keeps it within its range.
void SetFractionIfValid(TavSlider *slider, float f)
{
    if (std::isfinite(f))
        slider->SetValueF(f);
}

// For the "automatisch" row: the digits are transparent, so the box looks empty although it still
// holds a number.
const char *const kWhiteBalanceSheetHidden =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { "
    "width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
const char *const kWhiteBalanceSheetShown =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: "
    "0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// Contains no style codes, unlike the two sheets above, which is why whiteBalanceSpinboxChanged
// can set it without passing it through StyleCodes.
const char *const kWhiteBalanceSheetEditing =
    "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: "
    "0px; height: 0px; }";

// The callers pass whether the window has a host. Without one the sheet is handed on exactly as
// written, codes included.
QString StyleCodes(const QString &sheet, bool styled)
{
    return styled ? GUI::CStyle::ReplaceStyleSheetCodes(sheet) : sheet;
}

} // namespace

// ------------------------------------------------------------ construction

TavRAWDevelopmentWindow::TavRAWDevelopmentWindow(QWidget *parent, IRawDevelopmentHost *host)
    : TavInfoDialog(parent), m_pHost(host)
{
    // Has to be set before the first control signals: defaultClicked unchecks groups and thereby
    // publishes this field before whiteBalanceSelected has computed a temperature. The number is
    // the one the "automatisch" row carries.
    m_fWhiteBalanceTemperature = -1.0f;
    setWindowIcon(TavIcons::Icon("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung torvale"));
    // Ties the window to its size hint. The user cannot resize it, and it grows or shrinks by
    // itself when the note below the columns is shown or hidden.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto *content = new QVBoxLayout();
    m_pMainLayout->addLayout(content);

    // Picture-type row.
    auto *typeRow = new QHBoxLayout();
    typeRow->setAlignment(Qt::AlignLeft);
    content->addLayout(typeRow);
    // The Build call creates the member that the next line places, so the two may not be swapped.
    // The same holds for the pairs below.
    BuildImageTypeGroup();
    typeRow->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);

    // Two-column row.
    auto *columns = new QHBoxLayout();
    columns->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);
    content->addLayout(columns);
    BuildScaleGroup();
    left->addWidget(m_pScaleGroupBox);
    BuildColorspaceGroup();
    left->addWidget(m_pColorspaceGroupBox);
    BuildWhiteBalanceGroup();
    left->addWidget(m_pWhiteBalanceGroupBox);
    left->addSpacing(6);
    BuildRAWOptionsGroup();
    left->addWidget(m_pRAWOptionsGroupBox);
    BuildDenoiseGroup();
    right->addWidget(m_pDenoiseGroupBox);
    BuildOptimizeGroup();
    right->addWidget(m_pOptimizeGroupBox);
    BuildAlignmentGroup();
    right->addWidget(m_pAlignmentGroupBox);
    BuildDeGhostGroup();
    right->addWidget(m_DeGhost.pGroupBox);

    // Said only over an open picture, which these settings do not change,
    // or before a batch, whose pictures they shape.
    m_sOpenPictureNote = tr("Diese Einstellungen gelten für die nächsten geladenen Bilder; das geöffnete Bild behält "
                            "seine Entwicklung.");
    m_sBatchNote = tr("Diese Einstellungen gelten für die Bilder der Stapelverarbeitung.");
    // One label serves both notes. No flag records which one is up; ShowNote and the two queries
    // tell it from the text.
    m_pOpenPictureNoteLabel = new QLabel(m_sOpenPictureNote, this);
    m_pOpenPictureNoteLabel->setWordWrap(true);
    m_pOpenPictureNoteLabel->setFixedWidth(320);
    m_pOpenPictureNoteLabel->setVisible(false);
    content->addWidget(m_pOpenPictureNoteLabel, 0, Qt::AlignHCenter);

    // Bottom row.
    BuildBottomRow();
    auto *bottom = new QHBoxLayout();
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom);
    bottom->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    content->addLayout(bottom);

    // whiteBalanceSelected has an overload for a row and one for a temperature; the signature in
    // SLOT picks between them. currentRowChanged also fires when code changes the row, and
    // RestoreWhiteBalance relies on that to load a preset.
    connect(m_pWhiteBalanceListWidget, SIGNAL(currentRowChanged(int)), this, SLOT(whiteBalanceSelected(int)));
    connect(m_pWhiteBalanceSpinBox, SIGNAL(editingFinished()), this, SLOT(whiteBalanceSpinboxUpdated()));
    connect(m_pWhiteBalanceColorLabel, SIGNAL(valueSelected(f32)), this, SLOT(whiteBalanceSelected(f32)));
    connect(m_pWhiteBalanceSpinBox, SIGNAL(gotFocus()), this, SLOT(whiteBalanceSpinboxChanged()));
    // valueChanged fires for setValue from code as well, so each programmatic change of the number
    // can switch the box to its editing sheet. Code that wants another sheet has to set it after
    // the value.
    connect(m_pWhiteBalanceSpinBox, SIGNAL(valueChanged(int)), this, SLOT(whiteBalanceSpinboxChanged()));

    // Every change of a setting reaches the engine's snapshot at once.
    auto publish = [this] { PublishSettings(); };
    // findChildren returns the controls that exist at this moment, at any depth below the window.
    // The loops must therefore stay behind the Build calls; a control created later would not
    // publish its changes.
    for (QGroupBox *g : findChildren<QGroupBox *>())
        connect(g, &QGroupBox::toggled, this, publish);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        connect(c, &QCheckBox::toggled, this, publish);
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, publish);
    for (TavSlider *s : findChildren<TavSlider *>())
        connect(s, &TavSlider::valueUpdated, this, publish);
    // The checkable push buttons are not connected here. Their clicks publish through their own
    // slots, and states set from code are published by the closing PublishSettings in
    // defaultClicked and FromSettings. The colour temperature publishes in
    // updateWhiteBalanceColorLabel.
    connect(m_pScaleSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, publish);

    // Defaults come before the stored values, because FromSettings touches only keys that the file
    // contains. A setting missing from an older or partial file thus keeps its default.
    defaultClicked();
    adjustSize();
    g_pRAWDevelopment = this;
    TavOperatorDockWidget::SetDeGhostPeer(this);
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
    // The same base name that done() and ResetToDefaultValues write, so the window opens with what
    // the last one saved.
    FromSettings("rawdev");
}

TavRAWDevelopmentWindow::~TavRAWDevelopmentWindow()
{
    // Both registrations are withdrawn only if they still name this window. If a second window was
    // created before this one is deleted, the second has taken them over and must keep them.
    if (TavOperatorDockWidget::DeGhostPeer() == this)
        TavOperatorDockWidget::SetDeGhostPeer(nullptr);
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void TavRAWDevelopmentWindow::BuildImageTypeGroup()
{
    m_pImageTypeGroupBox = Group(this, tr("ImageType"), false, tr("Tooltip Groupbox ImageType"));
    auto *layout = new QHBoxLayout(m_pImageTypeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The position in this table is the identity of a type: entry 0 is stored under "Typ1Button"
    // and getImageTypeIndex returns 1 for it. Reordering the rows would change the meaning of
    // stored files, so entries that are not offered stay in place and are merely hidden.
    const struct {
        QPushButton **member;
        const char *icon;
        QString tip;
        bool visible;
    } types[] = {
        {&m_apImageTypeButtons[0], "ImageType_01_Landschaft", tr("Tooltip ImageType Landschaft"), true},
        {&m_apImageTypeButtons[1], "ImageType_02_Architektur", tr("Tooltip ImageType Architektur"), true},
        {&m_apImageTypeButtons[2], "ImageType_03_Nachtaufnahme", tr("Tooltip ImageType Nachtaufnahme"), false},
        {&m_apImageTypeButtons[3], "ImageType_04_Portrait", tr("Tooltip ImageType Portrait"), true},
        {&m_apImageTypeButtons[4], "ImageType_05_Gewoelbe", tr("Tooltip ImageType alteGewölbe"), true},
        {&m_apImageTypeButtons[5], "ImageType_06_Innenraum", tr("Tooltip ImageType Innenaufnahmen"), true},
        {&m_apImageTypeButtons[6], "ImageType_07_Botanik", tr("Tooltip ImageType Botanik"), false},
        {&m_apImageTypeButtons[7], "ImageType_08_Gewaesser", tr("Tooltip ImageType Gewaesser"), false},
        {&m_apImageTypeButtons[8], "ImageType_09_Makroaufnahme", tr("Tooltip ImageType Makroaufnahme"), true},
    };
    for (const auto &t : types) {
        auto *b = new QPushButton(m_pImageTypeGroupBox);
        b->setIcon(TavIcons::Icon(t.icon));
        b->setCheckable(true);
        b->setFixedSize(50, 34);
        b->setToolTip(Tip(t.tip));
        layout->addWidget(b);
        if (!t.visible)
            b->setVisible(false);
        // Connected to clicked rather than toggled, so that the slot can uncheck the other buttons
        // without calling itself again.
        connect(b, SIGNAL(clicked()), this, SLOT(imageTypeClicked()));
        *t.member = b;
    }
    // Hiding the group removes it from the layout's space but not from the settings: the buttons
    // remain readable, and SettingKeys still loads and saves them. The other groups hidden below
    // behave the same way.
    m_pImageTypeGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildScaleGroup()
{
    m_pScaleGroupBox = Group(this, tr("Skalierung"), false, tr("RAW Skalierung Groupbox"));
    auto *layout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setFixedSize(80, 24);
    // The spin box enforces this range for stored values too: a file with 10 ends up as 25, one
    // with 1000 as 400.
    m_pScaleSpinBox->setRange(25.0, 400.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    // Also rounds values set from code, so 133.4 from a file becomes 133.
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setPrefix(" ");
    m_pScaleSpinBox->setSuffix(" %");
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(Tip(tr("RAW Skalierung Spinbox")));
    layout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox);
    m_pScaleComboBox->setFixedSize(195, 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setToolTip(Tip(tr("RAW Skalierung Methode")));
    // The position of an entry is what the ini file stores and what PublishSettings passes on as
    // iScalingMethod, so the order must not change. The default index 4 is the O-Spline entry.
    m_pScaleComboBox->addItems(
        {tr("1st order BSpline"), tr("bilinear"), tr("cubic bspline"), tr("cubic"), tr("O-Spline"), tr("sinc filter")});
    layout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    m_pScaleGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildColorspaceGroup()
{
    m_pColorspaceGroupBox = Group(this, tr("Farbraum"), true, tr("RAW Farbraum Groupbox"));
    auto *layout = new QVBoxLayout(m_pColorspaceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox);
    m_pColorspaceComboBox->setFixedWidth(300);
    // More than the 16 entries, so the list can open without scrolling.
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    m_pColorspaceComboBox->setToolTip(Tip(tr("RAW Farbraum")));
    // As with the scaling methods, the position is the value: it is stored in the file and
    // published as iColorspace. Index 0, sRGB, is the default.
    m_pColorspaceComboBox->addItems(
        {tr("Colorspace sRGB"), tr("Colorspace Adobe RGB"), tr("Colorspace ProPhoto RGB"), tr("Colorspace Apple RGB"),
         tr("Colorspace Best RGB"), tr("Colorspace Wide Gamut RGB"), tr("Colorspace Colormatch RGB"),
         tr("Colorspace NTSC RGB"), tr("Colorspace PAL/SECAM RGB"), tr("Colorspace Beta RGB"),
         tr("Colorspace Bruce RGB"), tr("Colorspace CIE RGB"), tr("Colorspace Don RGB 4"), tr("Colorspace ECI RGB"),
         tr("Colorspace Ekta Space PS5"), tr("Colorspace SMPTE-C RGB")});
    layout->addWidget(m_pColorspaceComboBox);
}

QListWidgetItem *TavRAWDevelopmentWindow::createListWidgetItem(const QString &text, int kelvin)
{
    // Created without a parent; the list takes ownership in addItem. The kelvin number travels in
    // UserRole and is read back by whiteBalanceSelected, so the shown text can be translated
    // freely.
    auto *item = new QListWidgetItem();
    item->setData(Qt::DisplayRole, text);
    item->setData(Qt::UserRole, kelvin);
    return item;
}

void TavRAWDevelopmentWindow::BuildWhiteBalanceGroup()
{
    m_pWhiteBalanceGroupBox = Group(this, tr("Weißabgleich"), true, tr("RAW WhiteBalance Groupbox"));
    auto *layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(Tip(tr("RAW WhiteBalance Listbox")));
    // The row number goes into the ini file, so the order is part of the format. Two rows are
    // special: the first stands for automatic with -1 instead of a temperature, and the last is a
    // placeholder that the rest of the code finds as count() - 1. New rows may therefore not be
    // added behind it.
    const struct {
        QString text;
        int kelvin;
    } rows[] = {
        {tr("automatisch"), -1},
        {tr("Kerzenschein"), 1500},
        {tr("Glühbirne 60 Watt"), 2680},
        {tr("Glühbirne 100 Watt"), 2800},
        {tr("Glühbirne 200 Watt"), 3000},
        {tr("Halogenlampe"), 3200},
        {tr("Leuchtstofflampe"), 4000},
        {tr("Morgen-/Abendsonne"), 5000},
        {tr("Vor-/Nachmittagssonne"), 5500},
        {tr("Mittagssonne"), 5700},
        {tr("bedeckter Himmel"), 7000},
        {tr("Nebel"), 8000},
        {tr("Blauer Himmel (Schatten)"), 9000},
        {tr("nördliches Himmelslicht"), 15000},
        {QStringLiteral("###invisible###"), 0},
    };
    for (const auto &r : rows)
        m_pWhiteBalanceListWidget->addItem(createListWidgetItem(r.text, r.kelvin));
    // The hidden row becomes the current one when the temperature was picked on the bar or typed,
    // so that no preset appears selected. With the 15 rows above it has index 14.
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    // Starts at 1 because the automatic row has no temperature to derive a colour from. The alpha
    // of 64 out of 255 leaves the tint at about a quarter of full strength, which keeps the text
    // readable.
    for (int i = 1; i < m_pWhiteBalanceListWidget->count(); ++i) {
        QListWidgetItem *item = m_pWhiteBalanceListWidget->item(i);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, item->data(Qt::UserRole).toFloat());
        item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
    }
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto *holder = new QWidget(m_pWhiteBalanceGroupBox);
    holder->setStyleSheet("background-color: transparent;");
    holder->setFixedHeight(75);
    auto *grid = new QGridLayout(holder);
    m_pWhiteBalanceMinLabel = new QLabel(QString("%1K").arg(1000), holder);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), holder);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new TavWhiteBalanceSpinBox(holder);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The limits 1000 and 16500 recur in the two end labels, in the painting of the bar and in the
    // clamping of a picked value. They have to be changed together, or the bar and the number
    // would disagree.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(Tip(tr("RAW WhiteBalance Temperatur Slider")));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceMaxLabel = new QLabel(QString("%1K").arg(16500), holder);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceColorLabel = new TavWhiteBalanceLabel(holder);
    // The picture is painted 100 pixels wide; the label stretches it to its own width.
    m_pWhiteBalanceColorLabel->setScaledContents(true);
    // The width is already available because Group fixed it: 320 - 50 gives a bar of 270 pixels.
    m_pWhiteBalanceColorLabel->setFixedSize(m_pWhiteBalanceGroupBox->width() - 50, 30);
    m_pWhiteBalanceColorLabel->setStyleSheet("QLabel { border-style: solid; border-width: 2px; border-color: black; }");
    grid->addWidget(m_pWhiteBalanceColorLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    // The caption takes the room the two scale ends leave (in French or
    // Russian it is longer than an even share); the holder is a plain
    // container and gives its margins to it.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    layout->addWidget(holder);
}

void TavRAWDevelopmentWindow::BuildRAWOptionsGroup()
{
    // Built without a check box, so the two options inside cannot be switched off together; it
    // still takes a slot in CheckableGroups.
    m_pRAWOptionsGroupBox = Group(this, tr("RAW-Optionen"), false, tr("RAW Optionen Groupbox"));
    auto *layout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pRAWOptimizeCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"), tr("tooltip RAW auto-Optimize "));
    layout->addWidget(m_pRAWOptimizeCheckBox);
    m_pOrientationCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"), tr("RAW Exif Orientation Automatic Rotate"));
    layout->addWidget(m_pOrientationCheckBox);
}

void TavRAWDevelopmentWindow::BuildDenoiseGroup()
{
    m_pDenoiseGroupBox = Group(this, tr("Entrauschen"), true, tr("RAW DeNoise Groupbox"));
    auto *layout = new QVBoxLayout(m_pDenoiseGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The array position is the quality number: 0 normal, 1 high, 2 ultra. PublishSettings passes
    // it on as iDenoiseQuality. The buttons are children of the group but are not added to its
    // layout.
    m_apDenoiseQualityButtons[0] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität normal"), tr("Tooltip DeNoise Quality normal"), true);
    m_apDenoiseQualityButtons[1] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität hoch"), tr("Tooltip DeNoise Quality hoch"), false);
    m_apDenoiseQualityButtons[2] =
        QualityButton(m_pDenoiseGroupBox, tr("Qualität ultra"), tr("Tooltip DeNoise Quality ultra"), false);
    for (QPushButton *b : m_apDenoiseQualityButtons)
        connect(b, SIGNAL(clicked()), this, SLOT(denoiseQualityClicked()));
    m_pDenoiseSlider = Slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), "%", 1, 100, " ",
                              tr("RAW DeNoise Slider Schärfe"));
    // The centre value doubles as the default, because defaultClicked resets sliders with
    // SetToCenterValue. For this slider that is 25 on the range 1 to 100, not the arithmetic
    // middle.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->setVisible(false);
    layout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox =
        CheckBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"), tr("RAW DeNoise dunklere Bilder"));
    m_pDenoiseDarkCheckBox->setVisible(false);
    layout->addWidget(m_pDenoiseDarkCheckBox);
    m_pDenoiseHotPixelCheckBox = CheckBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), tr("RAW DeNoise HotPixel"));
    m_pDenoiseHotPixelCheckBox->setVisible(false);
    layout->addWidget(m_pDenoiseHotPixelCheckBox);
    m_pDenoiseGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildOptimizeGroup()
{
    m_pOptimizeGroupBox = Group(this, tr("Optimierung der Belichtung"), true, tr("RAW Optimize Groupbox"));
    auto *layout = new QVBoxLayout(m_pOptimizeGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeExposureCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"), tr("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"), tr("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"), tr("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox =
        CheckBox(m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"), tr("RAW Optimize SensorData"));
    for (QCheckBox *c : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                         m_pOptimizeUseSensorDataCheckBox})
        layout->addWidget(c);
    m_pOptimizeUseSensorDataCheckBox->setVisible(false);
    m_pOptimizeExposureCheckBox->setVisible(false);
    m_pOptimizeLightsCheckBox->setVisible(false);
    // Although hidden, this group matters: its default is on, so bOptimize is published as true
    // until a stored value or disableAllGroupboxStates switches it off.
    m_pOptimizeGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildAlignmentGroup()
{
    m_pAlignmentGroupBox = Group(this, tr("Ausrichtung"), true, tr("RAW Alignment Groupbox"));
    auto *layout = new QVBoxLayout(m_pAlignmentGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QWidget *g = m_pAlignmentGroupBox;
    // Four steps here against three for denoising, and the normal one sits at index 1. The
    // fallback of HighestChecked is that same index.
    m_apAlignmentQualityButtons[0] = QualityButton(g, tr("Qualität schnell"), tr("Tooltip Align Quality low"), false);
    m_apAlignmentQualityButtons[1] = QualityButton(g, tr("Qualität normal"), tr("Tooltip Align Quality normal"), true);
    m_apAlignmentQualityButtons[2] = QualityButton(g, tr("Qualität hoch"), tr("Tooltip Align Quality high"), false);
    m_apAlignmentQualityButtons[3] = QualityButton(g, tr("Qualität ultra"), tr("Tooltip Align Quality Ultra"), false);
    for (QPushButton *b : m_apAlignmentQualityButtons)
        connect(b, SIGNAL(clicked()), this, SLOT(alignQualityClicked()));
    // Not placed in the layout either; it holds the interpolation index that the ini file stores
    // and PublishSettings passes on as iInterpolation.
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(g);
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pAlignmentReduceArtifactsComboBox->setToolTip(Tip(tr("RAW tooltip Ausrichtungsartefakte reduzieren")));
    m_pAlignmentReduceArtifactsComboBox->addItems({tr("Interpolation keine"), tr("Interpolation linear"),
                                                   tr("Interpolation quadratisch"), tr("Interpolation kubisch"),
                                                   tr("Interpolation S-Kurve"), tr("Interpolation S-Kurve quadratisch"),
                                                   tr("Interpolation S-Kurve kubisch")});
    m_pAlignmentReduceArtifactsComboBox->setVisible(false);

    m_pAlignmentAutoCropCheckBox =
        CheckBox(g, tr("automatischer Beschnitt ausgerichteter Bilder"), tr("RAW automatischer Beschnitt"));
    m_pAlignmentDisplacementCheckBox = CheckBox(g, tr("Verschiebung korrigieren"), tr("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox = CheckBox(g, tr("Kamerarotation korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox = CheckBox(g, tr("Kamerazoom korrigieren"), tr("RAW Align Rotate"));
    m_pAlignmentDetailCheckBox =
        CheckBox(g, tr("Bewegung/ Scherung/ Drehung korrigieren"), tr("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox = CheckBox(g, tr("Mikrodetails korrigieren"), tr("RAW Align Mikrodetails"));
    m_pAlignmentPrecisionSlider =
        Slider(g, tr("Genauigkeit"), tr("gering"), tr("hoch"), "%", 1, 100, " ", tr("RAW Align Genauigkeit Slider"));
    m_pAlignmentPrecisionSlider->SetCenterValueF(0.5f);
    m_pAlignmentSearchRadiusSlider =
        Slider(g, tr("Suchradius"), tr("gering"), tr("hoch"), "px", 0, 100, " ", tr("RAW Align Suchradius Slider"));
    m_pAlignmentSearchRadiusSlider->SetCenterValueF(0.5f);
    m_pAlignmentAlignGeneticCheckBox =
        CheckBox(g, tr("genetischen Algorithmus verwenden"), tr("RAW genetischer Algorithmus"));

    layout->addWidget(m_pAlignmentAutoCropCheckBox);
    layout->addWidget(Spacer(g));
    for (QCheckBox *c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
        layout->addWidget(c);
        // toggled also fires when the state is set from code, so loading a file that changes one
        // of these boxes updates the genetic option without a separate call.
        connect(c, SIGNAL(toggled(bool)), this, SLOT(alignmentAlgorithmSelected()));
    }
    layout->addWidget(m_pAlignmentPrecisionSlider);
    layout->addWidget(m_pAlignmentSearchRadiusSlider);
    layout->addWidget(Spacer(g));
    layout->addWidget(m_pAlignmentAlignGeneticCheckBox);
    // The list type is spelled out because the elements are of different classes; a bare braced
    // list would have no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pAlignmentAutoCropCheckBox, m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox,
             m_pAlignmentZoomCheckBox, m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
             m_pAlignmentAlignGeneticCheckBox, m_pAlignmentPrecisionSlider, m_pAlignmentSearchRadiusSlider})
        w->setVisible(false);
    m_pAlignmentGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildDeGhostGroup()
{
    m_DeGhost.pGroupBox = Group(this, tr("Geisterbildkorrektur"), true, tr("RAW DeGhost Groupbox"));
    auto *layout = new QVBoxLayout(m_DeGhost.pGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QWidget *g = m_DeGhost.pGroupBox;
    auto *row = new QHBoxLayout();
    m_DeGhost.pLocalCheckBox = CheckBox(g, tr("use local MTB"), tr("tooltip use local MTB"));
    row->addWidget(m_DeGhost.pLocalCheckBox);
    m_DeGhost.pLocalComboBox = new GUI::CComboBox(g);
    m_DeGhost.pLocalComboBox->setFixedSize(130, 24);
    m_DeGhost.pLocalComboBox->setMaxVisibleItems(4);
    m_DeGhost.pLocalComboBox->setToolTip(Tip(tr("LocalMTB Method")));
    m_DeGhost.pLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    // The same entry as the default in SettingKeys, so the box shows it from the start.
    m_DeGhost.pLocalComboBox->setCurrentIndex(2);
    row->addWidget(m_DeGhost.pLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(row);
    // clicked is emitted for user actions only. Code that sets the group or the check box has to
    // update the combo box itself, as defaultClicked, FromSettings and
    // SetDeGhostValuesFromHDROperator do.
    connect(m_DeGhost.pGroupBox, SIGNAL(clicked()), this, SLOT(deGhostLocalClicked()));
    connect(m_DeGhost.pLocalCheckBox, SIGNAL(clicked()), this, SLOT(deGhostLocalClicked()));
    m_DeGhost.pBlendSlider = Slider(g, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 200, QString(),
                                    tr("RAW DeGhost Slider Intensität"));
    m_DeGhost.pBlendSlider->SetCenterValueF(0.5f);
    layout->addWidget(m_DeGhost.pBlendSlider);
    m_DeGhost.pSlider =
        Slider(g, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, " ", tr("RAW DeGhost Slider Schärfe"));
    m_DeGhost.pSlider->SetCenterValueF(0.5f);
    layout->addWidget(m_DeGhost.pSlider);
    m_DeGhost.pPanoramaCheckBox = CheckBox(g, tr("panorama checkbox"), tr("tooltip panorama checkbox"));
    layout->addWidget(m_DeGhost.pPanoramaCheckBox);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_DeGhost.pLocalCheckBox, m_DeGhost.pLocalComboBox, m_DeGhost.pBlendSlider,
                                          m_DeGhost.pSlider, m_DeGhost.pPanoramaCheckBox})
        w->setVisible(false);
    m_DeGhost.pGroupBox->setVisible(false);
}

void TavRAWDevelopmentWindow::BuildBottomRow()
{
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(TavIcons::Icon("SetDefault"));
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tip(tr("RAW auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, SIGNAL(clicked()), this, SLOT(defaultClicked()));
    m_pShowAgainCheckBox = CheckBox(this, tr("Fenster immer anzeigen"), tr("Tooltip Fenster immer anzeigen"));
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(TavIcons::Icon("Continue"));
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setToolTip(Tip(tr("RAW Bestätigen")));
    if (m_pHost)
        GUI::CStyle::SetButtonStyleApply(m_pConfirmButton);
    connect(m_pConfirmButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
}

// ------------------------------------------------------------ queries

int TavRAWDevelopmentWindow::getImageTypeIndex() const
{
    // The result counts from 1, so that 0 can mean no type chosen. Should a file have checked
    // several buttons, the lowest one wins.
    for (int i = 0; i < kImageTypes; ++i)
        if (m_apImageTypeButtons[i]->isChecked())
            return i + 1;
    return 0;
}

namespace {
// The index of the highest checked quality button; 1 (normal) when none is.
template <std::size_t N>
int HighestChecked(QPushButton *const (&buttons)[N])
{
    // Several buttons can be checked after loading, since each has its own key and no click slot
    // runs. With the states off, on, off, on the result is 3. The index is signed so that the loop
    // can end below 0.
    for (int i = int(N) - 1; i >= 0; --i)
        if (buttons[i]->isChecked())
            return i;
    return 1;
}
} // namespace

int TavRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    return HighestChecked(m_apAlignmentQualityButtons);
}

int TavRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    return HighestChecked(m_apDenoiseQualityButtons);
}

bool TavRAWDevelopmentWindow::IsAlignmentCorrectionOn() const
{
    // Rotation and zoom do not count here: with only those two ticked the answer is false, even
    // though the group is on.
    return m_pAlignmentGroupBox->isChecked() &&
           (m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
            m_pAlignmentMicroDetailsCheckBox->isChecked());
}

// ------------------------------------------------------------ group memory

// The RAW-option group is not checkable, so it reads as unchecked and setting
// it has no effect.
std::array<QGroupBox *, TavRAWDevelopmentWindow::kCheckableGroups> TavRAWDevelopmentWindow::CheckableGroups() const
{
    // The position in this array is the index into m_abGroupStates, so remembering and recovering
    // must both use this order.
    return {m_pColorspaceGroupBox, m_pRAWOptionsGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,  m_DeGhost.pGroupBox};
}

bool TavRAWDevelopmentWindow::IsOptimizeOn() const { return m_pOptimizeGroupBox->isChecked(); }

bool TavRAWDevelopmentWindow::IsDeGhostOn() const { return m_DeGhost.pGroupBox->isChecked(); }

void TavRAWDevelopmentWindow::rememberGroupboxStates()
{
    // First step of a sequence of three: remember, disable all, recover. Calling it again after
    // disabling would overwrite the remembered states with false.
    const auto groups = CheckableGroups();
    for (int i = 0; i < kCheckableGroups; ++i)
        m_abGroupStates[i] = groups[std::size_t(i)]->isChecked();
}

void TavRAWDevelopmentWindow::disableAllGroupboxStates()
{
    for (QGroupBox *g : CheckableGroups())
        g->setChecked(false);
    // The toggled signals have already published each group that changed; this call makes the
    // snapshot current even if none did.
    PublishSettings();
}

void TavRAWDevelopmentWindow::recoverGroupboxStates()
{
    // Restores what the last rememberGroupboxStates stored, so that call must have come first.
    // Only the groups' own check marks are involved; the controls inside kept their values all
    // along.
    const auto groups = CheckableGroups();
    for (int i = 0; i < kCheckableGroups; ++i)
        groups[std::size_t(i)]->setChecked(m_abGroupStates[i]);
    PublishSettings();
}

// ------------------------------------------------------------ settings file

enum class ERawDevKeyKind { Bool, Int, Double, Float };

// One key of "rawdev.ini": its name, the kind of value, how it is read from
// and written to the controls, and its default (an invalid default means
// "the slider's centre value" for sliders and "left alone" otherwise).
struct SRawDevSettingKey {
    QString name;
    // Consulted only by ToSettings, and there only to tell Float apart from the rest.
    ERawDevKeyKind kind;
    // Both functions hold raw pointers to controls or to the window, so a key may not outlive the
    // window. SettingKeys builds a fresh table for each use.
    std::function<QVariant()> get;
    std::function<void(const QVariant &)> set;
    // Handed to the setter exactly like a value read from the file, so its type must be one the
    // setter can convert.
    QVariant def;
};

namespace {

using EKind = ERawDevKeyKind;
using SKey = SRawDevSettingKey;

// The default is a QVariant rather than a bool so that a key can go without one, as the panorama
// box does. Values from an ini file arrive as text; QVariant::toBool reads an empty text, "0" and
// "false" as false and other text as true.
SKey CheckKey(const QString &name, QAbstractButton *b, QVariant def)
{
    return {name, EKind::Bool, [b] { return QVariant(b->isChecked()); },
            [b](const QVariant &v) { b->setChecked(v.toBool()); }, def};
}

// A QGroupBox is not a QAbstractButton, so it needs its own pair of functions despite the same
// logic. Setting the state emits toggled, which publishes at once.
SKey GroupKey(const QString &name, QGroupBox *g, bool def)
{
    return {name, EKind::Bool, [g] { return QVariant(g->isChecked()); },
            [g](const QVariant &v) { g->setChecked(v.toBool()); }, def};
}

SKey IndexKey(const QString &name, QComboBox *c, int def)
{
    return {name, EKind::Int, [c] { return QVariant(c->currentIndex()); },
            [c](const QVariant &v) { SetIndexIfValid(c, v.toInt()); }, def};
}

// Has no default in the table, since the centre is known only to the slider; defaultClicked resets
// the sliders separately.
SKey FractionKey(const QString &name, TavSlider *s)
{
    return {name, EKind::Float, [s] { return QVariant(s->GetValueF()); },
            [s](const QVariant &v) { SetFractionIfValid(s, v.toFloat()); }, QVariant()};
}

} // namespace

// The 50 keys in the order in which they are written and read.
std::vector<SRawDevSettingKey> TavRAWDevelopmentWindow::SettingKeys()
{
    TavRAWDevelopmentWindow *w = this;
    std::vector<SRawDevSettingKey> keys;
    // These names count from 1 and differ from the member names, while most of the keys below
    // repeat a member's name. Either way the text is the file format: renaming one loses the
    // stored value.
    for (int i = 0; i < TavRAWDevelopmentWindow::kImageTypes; ++i)
        keys.push_back(CheckKey(QString("Typ%1Button").arg(i + 1), w->m_apImageTypeButtons[i], false));
    keys.push_back(GroupKey("m_pColorspaceGroupBox", w->m_pColorspaceGroupBox, false));
    keys.push_back(IndexKey("m_pColorspaceComboBox", w->m_pColorspaceComboBox, 0));
    keys.push_back(CheckKey("m_pOrientationCheckBox", w->m_pOrientationCheckBox, false));
    keys.push_back(CheckKey("m_pRAWOptimizeCheckBox", w->m_pRAWOptimizeCheckBox, true));
    QDoubleSpinBox *scale = w->m_pScaleSpinBox;
    // Written out because it is the only Double key. The finite check keeps a stored NaN or
    // infinity away from the spin box, which limits other numbers to its own range.
    keys.push_back({"m_pScaleSpinBox", EKind::Double, [scale] { return QVariant(scale->value()); },
                    [scale](const QVariant &v) {
                        const double d = v.toDouble();
                        if (std::isfinite(d))
                            scale->setValue(d);
                    },
                    100.0});
    keys.push_back(IndexKey("m_pScaleComboBox", w->m_pScaleComboBox, 4));
    keys.push_back(GroupKey("m_pWhiteBalanceGroupBox", w->m_pWhiteBalanceGroupBox, false));
    // The light source of the white balance: its row and its temperature.
    // They are read together after the other keys (RestoreWhiteBalance);
    // their default is the "automatisch" row that defaultClicked selects.
    QListWidget *list = w->m_pWhiteBalanceListWidget;
    // The setter is deliberately empty: a row alone is not enough, as the hidden last row means
    // something only together with the temperature stored under the next key.
    keys.push_back({"m_pWhiteBalanceListWidget", EKind::Int, [list] { return QVariant(list->currentRow()); },
                    [](const QVariant &) {}, QVariant()});
    keys.push_back({"m_fWhiteBalanceTemperature", EKind::Float, [w] { return QVariant(w->m_fWhiteBalanceTemperature); },
                    [](const QVariant &) {}, QVariant()});
    keys.push_back(GroupKey("m_pDenoiseGroupBox", w->m_pDenoiseGroupBox, false));
    // The three buttons are stored as separate switches, so the file itself does not guarantee
    // that just one is on; HighestChecked settles that when reading.
    keys.push_back(CheckKey("m_pDenoiseQualityButton1", w->m_apDenoiseQualityButtons[0], true));
    keys.push_back(CheckKey("m_pDenoiseQualityButton2", w->m_apDenoiseQualityButtons[1], false));
    keys.push_back(CheckKey("m_pDenoiseQualityButton3", w->m_apDenoiseQualityButtons[2], false));
    keys.push_back(FractionKey("m_pDenoiseSlider", w->m_pDenoiseSlider));
    keys.push_back(CheckKey("m_pDenoiseDarkCheckBox", w->m_pDenoiseDarkCheckBox, true));
    keys.push_back(CheckKey("m_pDenoiseHotPixelCheckBox", w->m_pDenoiseHotPixelCheckBox, false));
    keys.push_back(GroupKey("m_pOptimizeGroupBox", w->m_pOptimizeGroupBox, true));
    keys.push_back(CheckKey("m_pOptimizeExposureCheckBox", w->m_pOptimizeExposureCheckBox, false));
    keys.push_back(CheckKey("m_pOptimizeDarkGreyCheckBox", w->m_pOptimizeDarkGreyCheckBox, false));
    keys.push_back(CheckKey("m_pOptimizeLightsCheckBox", w->m_pOptimizeLightsCheckBox, false));
    keys.push_back(CheckKey("m_pOptimizeUseSensorDataCheckBox", w->m_pOptimizeUseSensorDataCheckBox, true));
    keys.push_back(GroupKey("m_pAlignmentGroupBox", w->m_pAlignmentGroupBox, false));
    keys.push_back(CheckKey("m_pAlignmentQualityButton1", w->m_apAlignmentQualityButtons[0], false));
    keys.push_back(CheckKey("m_pAlignmentQualityButton2", w->m_apAlignmentQualityButtons[1], true));
    keys.push_back(CheckKey("m_pAlignmentQualityButton3", w->m_apAlignmentQualityButtons[2], false));
    keys.push_back(CheckKey("m_pAlignmentQualityButton4", w->m_apAlignmentQualityButtons[3], false));
    keys.push_back(CheckKey("m_pAlignmentAutoCropCheckBox", w->m_pAlignmentAutoCropCheckBox, false));
    keys.push_back(IndexKey("m_pAlignmentReduceArtifactsComboBox", w->m_pAlignmentReduceArtifactsComboBox, 0));
    keys.push_back(CheckKey("m_pAlignmentDisplacementCheckBox", w->m_pAlignmentDisplacementCheckBox, false));
    keys.push_back(CheckKey("m_pAlignmentRotateCheckBox", w->m_pAlignmentRotateCheckBox, false));
    keys.push_back(CheckKey("m_pAlignmentZoomCheckBox", w->m_pAlignmentZoomCheckBox, false));
    keys.push_back(CheckKey("m_pAlignmentDetailCheckBox", w->m_pAlignmentDetailCheckBox, false));
    keys.push_back(CheckKey("m_pAlignmentMicroDetailsCheckBox", w->m_pAlignmentMicroDetailsCheckBox, false));
    keys.push_back(CheckKey("m_pAlignmentAlignGeneticCheckBox", w->m_pAlignmentAlignGeneticCheckBox, false));
    keys.push_back(GroupKey("m_pDeGhostGroupBox", w->m_DeGhost.pGroupBox, false));
    keys.push_back(CheckKey("m_pDeGhostLocalCheckBox", w->m_DeGhost.pLocalCheckBox, false));
    keys.push_back(IndexKey("m_pDeGhostLocalComboBox", w->m_DeGhost.pLocalComboBox, 2));
    keys.push_back(FractionKey("m_pDeGhostBlendSlider", w->m_DeGhost.pBlendSlider));
    keys.push_back(FractionKey("m_pDeGhostSlider", w->m_DeGhost.pSlider));
    // Without a default, so a reset leaves the box alone. Its state comes from the painter's
    // panorama mode whenever the window is shown.
    keys.push_back(CheckKey("m_pDeGhostPanoramaCheckBox", w->m_DeGhost.pPanoramaCheckBox, QVariant()));
    keys.push_back(CheckKey("m_pShowAgainCheckBox", w->m_pShowAgainCheckBox, false));
    return keys;
}

QString TavRAWDevelopmentWindow::SettingsPath(const QString &baseName)
{
    // No separator is inserted, so the folder has to end with one.
    return Platform::AppDataFolder() + baseName + ".ini";
}

void TavRAWDevelopmentWindow::FromSettings(const QString &baseName)
{
    const QString path = SettingsPath(baseName);
    // Without a file the controls stay as they are, which in the constructor means the defaults;
    // the two calls at the end run all the same.
    if (QFileInfo(path).isFile()) {
        QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
        // Each setter may emit signals and publish an intermediate mix of old and new values; the
        // call at the end publishes the complete set.
        for (const SKey &key : SettingKeys())
            if (settings.contains(key.name))
                key.set(settings.value(key.name));
        // Handled after the loop because row and temperature belong together. A row that does not
        // read as a number leaves the light source unchanged, and the temperature is passed on
        // unchecked, possibly invalid, for RestoreWhiteBalance to judge.
        if (settings.contains("m_pWhiteBalanceListWidget")) {
            bool ok = false;
            const int row = settings.value("m_pWhiteBalanceListWidget").toInt(&ok);
            if (ok)
                RestoreWhiteBalance(row, settings.value("m_fWhiteBalanceTemperature"));
        }
    }
    // Loading checks the boxes from code, which emits no clicked signal, so the combo box would
    // otherwise keep an outdated enabled state.
    deGhostLocalClicked();
    PublishSettings();
}

bool TavRAWDevelopmentWindow::ToSettings(const QString &baseName)
{
    const QString path = SettingsPath(baseName);
    // One checked write: a failed one leaves the previous file as it was.
    IniFile::Entries entries;
    for (const SKey &key : SettingKeys()) {
        QVariant v = key.get();
        // Makes the entry a float variant whatever type the getter produced.
        if (key.kind == EKind::Float)
            v = QVariant(v.toFloat());
        entries.append({key.name, v});
    }
    const bool ok = IniFile::Write(path, entries, false);
    // The message box is modal, so a window being closed waits in done() until the user has
    // answered. The callers here ignore the result, as the failure has been reported by then.
    if (!ok) {
        TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"),
                          tr("Die RAW-Entwicklungseinstellungen konnten nicht gespeichert werden:") + "\n" + path,
                          QString(), tr("Ok"));
        box.exec();
    }
    return ok;
}

// ------------------------------------------------------------ slots

void TavRAWDevelopmentWindow::defaultClicked()
{
    // Keys with an invalid default are skipped; these are the white balance pair, the sliders and
    // the panorama box. The first two kinds are handled below.
    for (const SKey &key : SettingKeys())
        if (key.def.isValid())
            key.set(key.def);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // setCurrentRow emits its signal only when the row really changes. The direct call covers the
    // case that row 0 was current already but the bar still has to be painted, as in the
    // constructor.
    whiteBalanceSelected(0);
    // The three sliders with a key have no default there, and the two alignment sliders are not in
    // the table at all, so this list is where they get their start values.
    for (TavSlider *s : {m_pAlignmentPrecisionSlider, m_pAlignmentSearchRadiusSlider, m_pDenoiseSlider,
                         m_DeGhost.pBlendSlider, m_DeGhost.pSlider})
        s->SetToCenterValue();
    deGhostLocalClicked();
    // Publishes but does not save; the file is written by done() or by ResetToDefaultValues.
    PublishSettings();
}

void TavRAWDevelopmentWindow::imageTypeClicked()
{
    // The clicked button is left as Qt toggled it, so a second click on the active type switches
    // it off and leaves none chosen, which getImageTypeIndex reports as 0.
    QObject *s = sender();
    for (QPushButton *b : m_apImageTypeButtons)
        if (b != s)
            b->setChecked(false);
    PublishSettings();
}

void TavRAWDevelopmentWindow::denoiseQualityClicked()
{
    // Unlike the picture types, a quality cannot be switched off: the click has already toggled
    // the button, so all are cleared and the sender is checked again. Without a sender all stay
    // off and HighestChecked answers 1.
    auto *s = qobject_cast<QPushButton *>(sender());
    for (QPushButton *b : m_apDenoiseQualityButtons)
        b->setChecked(false);
    if (s)
        s->setChecked(true);
    PublishSettings();
}

void TavRAWDevelopmentWindow::alignQualityClicked()
{
    // Same scheme as for the denoise quality: the clicked button always ends up as the one that is
    // checked.
    auto *s = qobject_cast<QPushButton *>(sender());
    for (QPushButton *b : m_apAlignmentQualityButtons)
        b->setChecked(false);
    if (s)
        s->setChecked(true);
    PublishSettings();
}

void TavRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    // Only the enabled state changes. The tick is kept, so it is back in place as soon as one of
    // the corrections is switched on again.
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void TavRAWDevelopmentWindow::deGhostLocalClicked()
{
    // Needs both conditions: the method matters only for local correction, and that only while the
    // group is on.
    m_DeGhost.pLocalComboBox->setEnabled(m_DeGhost.pGroupBox->isChecked() && m_DeGhost.pLocalCheckBox->isChecked());
}

// ------------------------------------------------------------ white balance

void TavRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    constexpr int kWidth = 100, kHeight = 30;
    std::vector<uint32_t> pixels(std::size_t(kWidth) * kHeight, 0u);
    // The painter expects the position on the scale as a fraction: 5700 K gives 4700 / 15500,
    // about 0.303. The automatic row's -1 gives about -0.065, which lies left of the scale. What
    // is kept, shown and published is the temperature the function returns, not the argument.
    m_fWhiteBalanceTemperature = MP_UI_paintColorTemperatur(pixels.data(), kWidth, kHeight, kWidth, 1000.0f, 16500.0f,
                                                            (kelvin - 1000.0f) / 15500.0f);
    // QImage only borrows this buffer, so the pixmap has to be made while the vector is alive. A
    // line takes 100 * 4 = 400 bytes.
    QImage image(reinterpret_cast<const uchar *>(pixels.data()), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    m_pWhiteBalanceColorLabel->setPixmap(creator.m_Pixmap);
    PublishSettings();
}

void TavRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Rejects -1, which the list reports when no row is current, and the hidden last row. The
    // second matters: the two methods below make that row current after setting a temperature, and
    // the signal arriving here must not replace it with the row's 0. With 15 rows, 0 to 13 pass.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    updateWhiteBalanceColorLabel(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
    // Must follow setValue, whose valueChanged signal puts the box into its editing sheet. Row 0
    // hides the digits, since automatic has no number worth showing.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        StyleCodes(row == 0 ? kWhiteBalanceSheetHidden : kWhiteBalanceSheetShown, m_pHost != nullptr));
}

void TavRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // A non-number from the bar counts as its left end.
    const float kelvin = std::isfinite(fValue) ? MP_clamp(fValue, 1000.0f, 16500.0f) : 1000.0f;
    // The temperature is stored before the row changes; the row signal that follows is ignored
    // because it names the hidden row.
    updateWhiteBalanceColorLabel(kelvin);
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceTemperature));
}

void TavRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // No clamping is needed, because the spin box keeps its value within 1000 to 16500 itself.
    // Selecting the hidden row then takes the highlight off any preset.
    updateWhiteBalanceColorLabel(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void TavRAWDevelopmentWindow::RestoreWhiteBalance(int row, const QVariant &kelvin)
{
    const int hidden = m_pWhiteBalanceListWidget->count() - 1;
    // Changing the row reaches whiteBalanceSelected through the signal. If the row is current
    // already, no signal comes, so it is called directly; both ways end with the preset's
    // temperature and sheet.
    if (row >= 0 && row < hidden) {
        // A preset is its row's own temperature, whatever the file says.
        if (m_pWhiteBalanceListWidget->currentRow() == row)
            whiteBalanceSelected(row);
        else
            m_pWhiteBalanceListWidget->setCurrentRow(row);
        return;
    }
    // What remains is either the hidden row, which is useless without its temperature, or a number
    // outside the list. In the second case the light source stays as it was.
    if (row != hidden || !kelvin.isValid())
        return;
    bool ok = false;
    const float t = kelvin.toFloat(&ok);
    // Text that is no number fails the conversion, while "nan" converts and is caught by the
    // finite check. Without it the next call would turn such an entry into 1000 K.
    if (!ok || !std::isfinite(t))
        return;
    // As a press on the bar: kept within the scale, the hidden row current.
    whiteBalanceSelected(f32(t));
    // whiteBalanceSelected has set the number and may thereby have switched the box to the editing
    // sheet, so the normal one is put back.
    m_pWhiteBalanceSpinBox->setStyleSheet(StyleCodes(kWhiteBalanceSheetShown, m_pHost != nullptr));
}

void TavRAWDevelopmentWindow::ShowNote(const QString &note, bool shown)
{
    // The text is replaced only when a note is shown, so showing one displaces the other. Hiding
    // the open-picture note while the batch note is up changes nothing, because the text does not
    // match. The two notes must therefore differ in every translation.
    if (shown)
        m_pOpenPictureNoteLabel->setText(note);
    // Hiding one note leaves the other one shown.
    if (shown || m_pOpenPictureNoteLabel->text() == note)
        m_pOpenPictureNoteLabel->setVisible(shown);
}

void TavRAWDevelopmentWindow::SetOpenPictureNoteShown(bool shown) { ShowNote(m_sOpenPictureNote, shown); }

bool TavRAWDevelopmentWindow::IsOpenPictureNoteShown() const
{
    // isVisibleTo answers for the label relative to the window, so the result is right even while
    // the window itself is not on screen.
    return m_pOpenPictureNoteLabel->isVisibleTo(this) && m_pOpenPictureNoteLabel->text() == m_sOpenPictureNote;
}

void TavRAWDevelopmentWindow::SetBatchNoteShown(bool shown) { ShowNote(m_sBatchNote, shown); }

bool TavRAWDevelopmentWindow::IsBatchNoteShown() const
{
    return m_pOpenPictureNoteLabel->isVisibleTo(this) && m_pOpenPictureNoteLabel->text() == m_sBatchNote;
}

bool TavRAWDevelopmentWindow::AsksOnEveryLoad() const
{
    // The check box counts only while the mode is 1; in another mode the answer is false whatever
    // the box says.
    return MP_UI_GetRawDevOnLoadMode() == 1 && m_pShowAgainCheckBox->isChecked();
}

void TavRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // Runs on focus and on each change of the number, and makes the digits visible even if the
    // automatic row had them hidden.
    m_pWhiteBalanceSpinBox->setStyleSheet(kWhiteBalanceSheetEditing);
}

// ------------------------------------------------------------ de-ghosting

SDeGhostValues TavRAWDevelopmentWindow::GetDeGhostValues() const { return m_DeGhost.Values(); }

void TavRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    IDeGhostDock *dock = DeGhostDockOrLog();
    if (dock == nullptr)
        return;
    // A copy, so the signals emitted while the controls change cannot alter the values still to be
    // applied.
    const SDeGhostValues v = dock->GetDeGhostValues();
    m_DeGhost.pGroupBox->setChecked(v.bGroup);
    m_DeGhost.pLocalCheckBox->setChecked(v.bLocal);
    // A method outside the list and a non-finite fraction are skipped one by one; the remaining
    // values are still taken over.
    SetIndexIfValid(m_DeGhost.pLocalComboBox, v.iMethod);
    m_DeGhost.pLocalComboBox->setEnabled(m_DeGhost.pLocalCheckBox->isChecked() && m_DeGhost.pGroupBox->isChecked());
    SetFractionIfValid(m_DeGhost.pBlendSlider, v.fStrength);
    SetFractionIfValid(m_DeGhost.pSlider, v.fSharpness);
    m_DeGhost.pPanoramaCheckBox->setChecked(v.bPanorama);
    // The host is told explicitly, because the setChecked above leads only to PublishSettings,
    // which does not carry the panorama state.
    if (m_pHost)
        m_pHost->RawDevelopmentPanoramaChanged(v.bPanorama);
    PublishSettings();
}

void TavRAWDevelopmentWindow::PushDeGhostValuesToDock() const
{
    // The call passes no values; it only prompts the dock. It is therefore made after the controls
    // have reached their final state.
    if (IDeGhostDock *dock = DeGhostDockOrLog())
        dock->SetDeGhostValuesFromRAWDevelopment();
}

void TavRAWDevelopmentWindow::ResetToDefaultValues()
{
    // The controls are reset first, since both the file and the dock notice reflect their current
    // state. Unlike the button in the window, this saves at once.
    defaultClicked();
    ToSettings("rawdev");
    PushDeGhostValuesToDock();
}

// ------------------------------------------------------------ show and close

void TavRAWDevelopmentWindow::showEvent(QShowEvent *event)
{
    // Kept so that done() can put the text back that the help replaces. The dock may be missing,
    // hence the check at each use.
    if (g_pInfoDockWidget)
        m_sPreviousInfoText = g_pInfoDockWidget->Text();
    // Reset on each showing, so a confirmation from an earlier round does not count for this one.
    m_bConfirmed = false;
    const QString help = tr("TavRAWDevelopmentWindow torvale Topic") +
                         tr("TavRAWDevelopmentWindow torvale VERSION_PRAVISEL") +
                         tr("TavRAWDevelopmentWindow Exif-Orientation");
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(help);
    // The painter's mode overrides what the ini file or an earlier, unconfirmed change left in the
    // box.
    m_DeGhost.pPanoramaCheckBox->setChecked(MP_UI_GetPainterPanoramaMode() == 1);
    TavInfoDialog::showEvent(event);
}

void TavRAWDevelopmentWindow::confirmClicked()
{
    // Only a confirmation writes the panorama mode back. Closing the window another way leaves the
    // mode alone, and the next showing reads it again.
    MP_UI_SetPainterPanoramaMode(m_DeGhost.pPanoramaCheckBox->isChecked() ? 1 : 0);
    if (m_pHost)
        m_pHost->RawDevelopmentPanoramaModeTaken();
    // Set before close(), because done() emits closed() while the window is closing and a receiver
    // may want to know how it ended.
    m_bConfirmed = true;
    PushDeGhostValuesToDock();
    close();
}

void TavRAWDevelopmentWindow::done(int r)
{
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(m_sPreviousInfoText);
    TavInfoDialog::done(r);
    // Runs for a confirmed and an unconfirmed end alike: apart from the panorama mode, the changes
    // are kept and saved either way.
    ToSettings("rawdev");
    PushDeGhostValuesToDock();
    PublishSettings();
    // Comes last, so receivers find the dock notified and the snapshot complete.
    emit closed();
}

// ------------------------------------------------------------ the engine's snapshot

void TavRAWDevelopmentWindow::PublishSettings() const
{
    // Copies all values afresh instead of tracking which one changed, so a call too many does no
    // harm. The method can be const because it only reads the controls and writes to shared state
    // outside the window.
    Helper::SRawSettings &raw = Helper::RawSettings();
    raw.bRAWOptimize = m_pRAWOptimizeCheckBox->isChecked();
    raw.bAutoRotate = m_pOrientationCheckBox->isChecked();
    // The group switch and the controls inside are published independently: a group that is off
    // does not clear the ticks and numbers below it. A reader has to combine them, for example
    // bDenoise with bDenoiseDark.
    raw.bDenoise = m_pDenoiseGroupBox->isChecked();
    raw.fDenoise = m_pDenoiseSlider->GetValueF();
    raw.bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    raw.bDenoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    raw.iDenoiseQuality = GetDenoiseQualityByCheckdState();
    raw.bOptimize = m_pOptimizeGroupBox->isChecked();
    raw.bOptimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    raw.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // Published even when the white balance group is off or the automatic row is current, so it
    // says nothing by itself about whether a temperature is to be applied.
    raw.fWhiteBalanceTemperature = m_fWhiteBalanceTemperature;
    raw.bColorspace = m_pColorspaceGroupBox->isChecked();
    raw.iColorspace = m_pColorspaceComboBox->currentIndex();
    raw.bAlignment = m_pAlignmentGroupBox->isChecked();
    raw.bAlignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    raw.bAlignDetail = m_pAlignmentDetailCheckBox->isChecked();
    raw.bAlignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    raw.bDeGhost = m_DeGhost.pGroupBox->isChecked();
    raw.fDeGhostIntensity = m_DeGhost.pBlendSlider->GetValueF();
    // In percent as shown, so unscaled is 100 and not 1.
    raw.fScalingValue = float(m_pScaleSpinBox->value());
    raw.iScalingMethod = m_pScaleComboBox->currentIndex();

    // Some switches, such as alignment, optimisation and de-ghosting, go into both records.
    // Filling both in one method keeps them from contradicting each other; a new shared setting
    // has to be added in both places.
    SRawAlignSettings &align = CExposureSeries::AlignSettings();
    align.bAlignment = m_pAlignmentGroupBox->isChecked();
    align.bDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    align.bRotate = m_pAlignmentRotateCheckBox->isChecked();
    align.bZoom = m_pAlignmentZoomCheckBox->isChecked();
    align.bDetail = m_pAlignmentDetailCheckBox->isChecked();
    align.bMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    align.bAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    // Fed by the box labelled as the genetic algorithm; its tick is passed on even while the box
    // is disabled.
    align.bMultiPass = m_pAlignmentAlignGeneticCheckBox->isChecked();
    align.iInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    align.fSearchRadiusSlider = m_pAlignmentSearchRadiusSlider->GetValueF();
    align.fAccuracySlider = m_pAlignmentPrecisionSlider->GetValueF();
    align.iAlignQuality = GetAlignQualityByCheckdState();
    align.bOptimize = m_pOptimizeGroupBox->isChecked();
    align.bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    align.bDeGhost = m_DeGhost.pGroupBox->isChecked();
    // The two de-ghosting sliders go separate ways: the sharpness is passed on here, the intensity
    // in the other record.
    align.fDeGhostSharpness = m_DeGhost.pSlider->GetValueF();
    align.bDeGhostLocal = m_DeGhost.pLocalCheckBox->isChecked();
}
