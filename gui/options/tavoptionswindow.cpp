/*
 * Builds the tabbed options dialog and keeps its settings in step with an ini file, the
 * calculation library and the snapshot that other parts of the program read. The controls
 * themselves hold the working values. ReadSettings fills them from the file, then pushes them to
 * the library and the snapshot. Apply goes the other way and stores the file first. A group of
 * check boxes and the progress choice take effect as soon as they change. Closing reads the file
 * again, so changes that were not stored disappear. The pages must exist before settings are read,
 * because reading writes straight into their controls.
 */
#include "tavoptionswindow.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "appdata.h"
#include "coptionssnapshot.h"
#include "helper/helper_services.h"
#include "postprocessing/inifile.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Set by the constructor and cleared by the destructor of the same window. If a second window is
// built, it takes over this pointer, and the first one then no longer publishes its followed
// switches.
TavOptionsWindow *g_pOptionsWindow = nullptr;
// Zero or less means that DiskSizeGB asks the real drive.
double TavOptionsWindow::s_dDiskSizeForTesting = 0.0;
TavOptionsWindow::ChooseHook TavOptionsWindow::s_ChooseHook;

namespace {

// The order must match the values of EPaths, since the same index picks the key here, the line
// edit and the label in CreateFolderPage. If kPathCount grows without a new key, the last entry
// becomes a null pointer.
const char *const kPathKeys[TavOptionsWindow::kPathCount] = {"paths/projects", "paths/series", "paths/images",
                                                             "paths/results", "paths/presets"};
const char *const kExternalKeys[TavOptionsWindow::kExternalCount] = {"externals/editor", "externals/editorCS6",
                                                                     "externals/editorLR4", "externals/editorELE11"};

// Factory defaults of the other controls.
const int kUndoAmountDefault = 5;
// An index into the combo box and not a compression value of its own: entry 1 is "schnell". The
// progress, TIFF and PNG defaults are indexes in the same way, so reordering the entries changes
// what they mean.
const int kCompressionLevelDefault = 1;
const double kHDRGammaDefault = 2.2;
const int kProgressDefault = 3;
const int kJpgQualityDefault = 91; // slider position 0.9 of 10..100
const int kTifDefault = 3;         // LZW
const int kPngDefault = 2;         // normal
const float kCalcQualityDefault = 0.5f;
// Slider position whose exponent (1 - v) x 3.75 + 0.25 is the library's 1.7.
const float kLatitudeDefault = 1.0f - 1.45f / 3.75f;
// Red, green and blue, adding up to 1.0.
const float kLuminanceDefault[3] = {0.2125f, 0.7154f, 0.0721f};

// True while the CPU mode in force was set by ApplyToLibrary and not found already set. It lives
// outside the window, so a window opened later still knows that it may lift that mode.
bool s_bForcedCPU = false;

// An integer from the file, or the default when it is missing, unreadable or
// outside first..last.
int ReadIndex(const QSettings &s, const char *key, int first, int last, int byDefault)
{
    // A missing key gives an invalid variant, for which toInt reports failure. A number outside
    // the range is replaced and not clamped, because the nearest entry of a list has no closer
    // meaning: a stored compression level of 9 becomes 1, not 5.
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok && v >= first && v <= last ? v : byDefault;
}

// In contrast to ReadIndex, a number out of range moves to the nearest limit: a gamma of 12
// becomes 9.99. Text that is no number gives the default.
double ReadNumber(const QSettings &s, const char *key, double first, double last, double byDefault)
{
    bool ok = false;
    const double v = s.value(key).toDouble(&ok);
    // Qt also parses "nan" and "inf" as numbers. NaN would pass through std::clamp unchanged and
    // reach the controls, so both take the default here.
    if (!ok || !std::isfinite(v))
        return byDefault;
    return std::clamp(v, first, last);
}

// Accepts true, 1, false and 0 in upper or lower case with blanks around them. QVariant::toBool
// would take other non-empty text such as "no" as true; here such text gives the default.
bool ReadBool(const QSettings &s, const char *key, bool byDefault)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return byDefault;
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return byDefault;
}

TavSlider *MakeSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, int min, int max)
{
    auto *slider = new TavSlider(parent, name, left, right, QString(), min, max, 1, 1, false, QString(), false);
    slider->setFixedWidth(330);
    return slider;
}

QCheckBox *MakeCheck(QWidget *parent, QVBoxLayout *layout, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    layout->addWidget(box);
    return box;
}

} // namespace

// Pairs a check box of the window with the snapshot field that mirrors it. Both are pointers to
// members, so a single static table serves whichever window instance it is applied to.
struct TavOptionsWindow::SFollowedBox {
    QCheckBox *TavOptionsWindow::*member;
    bool SOptionsSnapshot::*field;
};

// The one table from which SetDefaults, ReadSettings and WriteSettings handle the check boxes. The
// key strings are the stored format and must stay as they are spelled, or values saved earlier are
// no longer found. Each box listed here must be created by one of the pages, since the loops use
// the pointers without a check.
const std::vector<TavOptionsWindow::SCheckKey> &TavOptionsWindow::CheckKeys()
{
    static const std::vector<SCheckKey> keys = {
        {&TavOptionsWindow::m_pAutoSafeBoxCheckBox, "automatics/m_pAutoSafeBoxCheckBox", true},
        {&TavOptionsWindow::m_pToolTipCheckBox, "automatics/m_pToolTipCheckBox", true},
        {&TavOptionsWindow::m_pAutoSaveImageCropWindowCheckBox, "automatics/m_pAutoSaveImageCropWindowCheckBox", true},
        {&TavOptionsWindow::m_pShowImportPreparationCheckBox, "automatics/m_pShowImportPreparationCheckBox", true},
        {&TavOptionsWindow::m_pAutoUndoRAWCheckBox, "automatics/m_pAutoUndoRAWCheckBox", true},
        {&TavOptionsWindow::m_pAutoUndoStencilCheckBox, "automatics/m_pAutoUndoStencilCheckBox", true},
        {&TavOptionsWindow::m_pAutoUndoSelectivePaintCheckBox, "automatics/m_pAutoUndoSelectivePaintCheckBox", true},
        {&TavOptionsWindow::m_pResetGrainEngineCheckBox, "automatics/m_pResetGrainEngineCheckBox", true},
        {&TavOptionsWindow::m_pAutoResetSharpenSettingsCheckBox, "automatics/m_pAutoResetSharpenSettingsCheckBox",
         true},
        {&TavOptionsWindow::m_pBatchRecsursiveCheckBox, "automatics/m_pBatchRecsursiveCheckBox", false},
        {&TavOptionsWindow::m_pBatchAutoLoadCheckBox, "automatics/m_pBatchAutoLoadCheckBox", false},
        {&TavOptionsWindow::m_pBatchAutoAddExtensionCheckBox, "automatics/m_pBatchAutoAddExtensionCheckBox", true},
        {&TavOptionsWindow::m_pUndoSaveCheckBox, "compression/undosave", true},
        {&TavOptionsWindow::m_pGammaViewCheckBox, "gamma/view", false},
        {&TavOptionsWindow::m_pFFjpgProgressiveCheckBox, "fileformat/m_pFFjpgProgressiveCheckBox", false},
        {&TavOptionsWindow::m_pFFjpgOptimizeCheckBox, "fileformat/m_pFFjpgOptimizeCheckBox", false},
        {&TavOptionsWindow::m_pFFpngInterlaceCheckBox, "fileformat/m_pFFpngInterlaceCheckBox", false},
    };
    return keys;
}

// The switches other windows act on as the box shows them, applied or not.
const std::vector<TavOptionsWindow::SFollowedBox> &TavOptionsWindow::FollowedBoxes()
{
    static const std::vector<SFollowedBox> boxes = {
        {&TavOptionsWindow::m_pAutoSafeBoxCheckBox, &SOptionsSnapshot::bAutoSafeBox},
        {&TavOptionsWindow::m_pAutoSaveImageCropWindowCheckBox, &SOptionsSnapshot::bAutoSaveImageCropWindow},
        {&TavOptionsWindow::m_pShowImportPreparationCheckBox, &SOptionsSnapshot::bShowImportPreparation},
        {&TavOptionsWindow::m_pAutoUndoRAWCheckBox, &SOptionsSnapshot::bAutoUndoRAW},
        {&TavOptionsWindow::m_pAutoUndoStencilCheckBox, &SOptionsSnapshot::bAutoUndoStencil},
        {&TavOptionsWindow::m_pAutoUndoSelectivePaintCheckBox, &SOptionsSnapshot::bAutoUndoSelectivePaint},
        {&TavOptionsWindow::m_pResetGrainEngineCheckBox, &SOptionsSnapshot::bResetGrainEngine},
        {&TavOptionsWindow::m_pAutoResetSharpenSettingsCheckBox, &SOptionsSnapshot::bAutoResetSharpenSettings},
        {&TavOptionsWindow::m_pBatchRecsursiveCheckBox, &SOptionsSnapshot::bBatchRecursive},
        {&TavOptionsWindow::m_pBatchAutoLoadCheckBox, &SOptionsSnapshot::bBatchAutoLoad},
        {&TavOptionsWindow::m_pBatchAutoAddExtensionCheckBox, &SOptionsSnapshot::bBatchAutoAddExtension},
        {&TavOptionsWindow::m_pGammaViewCheckBox, &SOptionsSnapshot::bGammaView},
    };
    return boxes;
}

TavOptionsWindow::TavOptionsWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Einstellungen"));
    // The captions must be set before the pages are built, because CreateFolderPage uses them for
    // its row labels and for the editor list.
    m_sExternalCaption[eExternalFree] = tr("Bildbearbeiter");
    m_sExternalCaption[eExternalCS6] = tr("Bildbearbeiter CS6");
    m_sExternalCaption[eExternalLR4] = tr("Bildbearbeiter LR4");
    m_sExternalCaption[eExternalELE11] = tr("Bildbearbeiter ELE11");

    auto *content = new QVBoxLayout();
    m_pMainLayout->addLayout(content);
    auto *tabs = new QTabWidget(this);
    tabs->addTab(CreateGeneralPage(), tr("Allgemein"));
    tabs->addTab(CreateUndoPage(), tr("Undo"));
    tabs->addTab(CreateFileFormatPage(), tr("Dateiformate"));
    tabs->addTab(CreateFolderPage(), tr("Verzeichnisse"));
    tabs->addTab(CreateCalculationPage(), tr("Berechnung"));
    content->addWidget(tabs);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    buttons->addWidget(m_pApplyButton);
    buttons->addWidget(m_pCloseButton);
    content->addLayout(buttons);
    connect(m_pApplyButton, &QPushButton::clicked, this, &TavOptionsWindow::applyClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &TavOptionsWindow::closeClicked);

    CreateInfoArea();

    // Takes effect without Apply. The lambda needs nothing from the window, since the new index is
    // all it passes on.
    connect(m_pProgressBarComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [](int index) { TavProgressThread::SetOptionsSnapshot(true, index); });
    // Connected before the settings are read, so that boxes changed by the reading publish
    // themselves too. The tooltip, undo-save, JPEG and PNG boxes are not in this table and send no
    // update when toggled.
    for (const SFollowedBox &f : FollowedBoxes())
        connect(this->*f.member, &QCheckBox::toggled, this, &TavOptionsWindow::PublishFollowed);

    // Must come before ReadSettings: MakeSnapshot and PublishFollowed leave out this window's
    // followed switches unless the pointer already names it.
    g_pOptionsWindow = this;
    ReadSettings();
}

TavOptionsWindow::~TavOptionsWindow()
{
    // A window that was replaced by a newer one must not reset what the newer one has published.
    if (g_pOptionsWindow == this) {
        g_pOptionsWindow = nullptr;
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
        COptionsSnapshot::Reset();
    }
}

// Joined without a separator, so the file name directly follows whatever AppDataFolder returns.
QString TavOptionsWindow::IniPath() { return Platform::AppDataFolder() + QStringLiteral("options.ini"); }

QWidget *TavOptionsWindow::CreateGeneralPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *safety = new QGroupBox(tr("Sicherheitsabfragen"), page);
    auto *safetyLayout = new QVBoxLayout(safety);
    m_pAutoSafeBoxCheckBox = MakeCheck(safety, safetyLayout, tr("Sicherheitsabfragen immer anzeigen"));
    layout->addWidget(safety);

    auto *automatics = new QGroupBox(tr("Automatiken"), page);
    auto *a = new QVBoxLayout(automatics);
    m_pToolTipCheckBox = MakeCheck(automatics, a, tr("ToolTips aktivieren/deaktivieren"));
    m_pAutoSaveImageCropWindowCheckBox = MakeCheck(automatics, a, tr("Beim Speichern CropWindow anzeigen"));
    m_pShowImportPreparationCheckBox = MakeCheck(automatics, a, tr("Bildvorbereitung bei Import anzeigen"));
    m_pAutoUndoRAWCheckBox = MakeCheck(automatics, a, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"));
    m_pAutoUndoStencilCheckBox = MakeCheck(automatics, a, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"));
    m_pAutoUndoSelectivePaintCheckBox =
        MakeCheck(automatics, a, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"));
    m_pResetGrainEngineCheckBox = MakeCheck(automatics, a, tr("Körnungs-Engine auf Standardwerte zurücksetzen"));
    m_pAutoResetSharpenSettingsCheckBox =
        MakeCheck(automatics, a, tr("Schärfen Einstellungen automatisch zurücksetzen"));
    layout->addWidget(automatics);

    auto *batch = new QGroupBox(tr("Bilddatenbrowser / Stapelverarbeitung"), page);
    auto *b = new QVBoxLayout(batch);
    m_pBatchRecsursiveCheckBox =
        MakeCheck(batch, b, tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"));
    m_pBatchAutoLoadCheckBox =
        MakeCheck(batch, b, tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"));
    m_pBatchAutoAddExtensionCheckBox = MakeCheck(batch, b, tr("automatisch die Datenextension hinzufügen"));
    layout->addWidget(batch);

    auto *progress = new QGroupBox(tr("Fortschrittsanzeige"), page);
    auto *p = new QVBoxLayout(progress);
    // The index of the entry is stored and handed to TavProgressThread, so new entries belong at
    // the end, and the upper limit 3 in ReadSettings has to grow with them.
    m_pProgressBarComboBox = new QComboBox(progress);
    m_pProgressBarComboBox->addItem(tr("ProgressBar Nie"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1/2 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar nach 1 Sekunden"));
    m_pProgressBarComboBox->addItem(tr("ProgressBar Immer"));
    m_pProgressBarComboBox->setFixedWidth(250);
    p->addWidget(m_pProgressBarComboBox);
    layout->addWidget(progress);
    layout->addStretch(1);
    return page;
}

// Size in whole GB of the drive that holds the application data, never below 1, so that the spin
// box range starting at 1 stays valid. A drive of 512110190592 bytes is 476.94 GB and gives 476.
double TavOptionsWindow::DiskSizeGB() const
{
    if (s_dDiskSizeForTesting > 0.0)
        return s_dDiskSizeForTesting;
    QString folder = Platform::AppDataFolder();
    // The data folder may not exist yet, for example before anything has been stored. The home
    // directory then stands in for it, as a missing path may not lead to a drive.
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QStorageInfo info(folder);
    const double gib = info.isValid() ? static_cast<double>(info.bytesTotal()) / (1024.0 * 1024.0 * 1024.0) : 0.0;
    // An invalid drive arrives here as 0.0 and ends at 1.0, like a drive smaller than one GB.
    return std::isfinite(gib) && gib >= 1.0 ? std::floor(gib) : 1.0;
}

void TavOptionsWindow::SetDiskSizeForTesting(double gib) { s_dDiskSizeForTesting = gib; }

QWidget *TavOptionsWindow::CreateUndoPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("Undo-Stufen"), page);
    auto *form = new QFormLayout(group);
    m_pUndoAmountComboBox = new QComboBox(group);
    // The stored and published value is the index, not the number shown: "5" is index 1, and index
    // 5 is "beliebig", the default.
    m_pUndoAmountComboBox->addItems({"1", "5", "10", "20", "50", tr("beliebig")});
    form->addRow(tr("maximale Undo-Stufen"), m_pUndoAmountComboBox);
    m_pUndoSafetyMemSpinBox = new QDoubleSpinBox(group);
    m_pUndoSafetyMemSpinBox->setDecimals(0);
    m_pUndoSafetyMemSpinBox->setSingleStep(1.0);
    m_pUndoSafetyMemSpinBox->setSuffix(" " + QCoreApplication::translate("Units", "GB"));
    // The upper limit is taken once, when the page is built. ReadSettings later uses these limits
    // to clamp the stored value.
    m_pUndoSafetyMemSpinBox->setRange(1.0, DiskSizeGB());
    form->addRow(tr("minimal freier Speicherplatz"), m_pUndoSafetyMemSpinBox);
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), group);
    form->addRow(m_pUndoSaveCheckBox);
    layout->addWidget(group);

    auto *compression = new QGroupBox(tr("Kompression"), page);
    auto *c = new QFormLayout(compression);
    m_pCompressionLevelComboBox = new QComboBox(compression);
    m_pCompressionLevelComboBox->addItems(
        {tr("keine"), tr("schnell"), tr("normal"), tr("gut"), tr("hoch"), tr("maximal")});
    c->addRow(tr("Kompressionsstufe der Projektdaten"), m_pCompressionLevelComboBox);
    layout->addWidget(compression);
    layout->addStretch(1);
    return page;
}

QWidget *TavOptionsWindow::CreateFileFormatPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *jpg = new QGroupBox("JPEG", page);
    auto *j = new QVBoxLayout(jpg);
    m_pFFjpgQualitySlider = MakeSlider(jpg, tr("Qualität"), tr("niedrig"), tr("hoch"), 10, 100);
    j->addWidget(m_pFFjpgQualitySlider);
    m_pFFjpgProgressiveCheckBox = MakeCheck(jpg, j, tr("Progressive Jpeg speichern"));
    m_pFFjpgOptimizeCheckBox = MakeCheck(jpg, j, tr("Optimiertes Jpeg"));
    layout->addWidget(jpg);

    auto *tif = new QGroupBox("TIFF", page);
    auto *t = new QFormLayout(tif);
    m_pFFtifCompressionComboBox = new QComboBox(tif);
    m_pFFtifCompressionComboBox->addItems({tr("nicht komprimiert"), "Packbits", "Deflate", "LZW"});
    t->addRow(tr("Kompression"), m_pFFtifCompressionComboBox);
    layout->addWidget(tif);

    auto *png = new QGroupBox("PNG", page);
    auto *p = new QFormLayout(png);
    m_pFFpngCompressionComboBox = new QComboBox(png);
    m_pFFpngCompressionComboBox->addItems(
        {tr("nicht komprimiert"), tr("png compress schnell"), tr("png compress normal"), tr("png compress maximal")});
    p->addRow(tr("Kompression"), m_pFFpngCompressionComboBox);
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), png);
    p->addRow(m_pFFpngInterlaceCheckBox);
    layout->addWidget(png);
    layout->addStretch(1);
    return page;
}

// Returns the former hook so that the caller can put it back afterwards. Setting an empty hook
// brings back the Qt file dialogs.
TavOptionsWindow::ChooseHook TavOptionsWindow::SetChooseHook(ChooseHook hook)
{
    ChooseHook old = s_ChooseHook;
    s_ChooseHook = std::move(hook);
    return old;
}

// Both dialogs return an empty string when the user cancels, and the browse buttons rely on that.
// A hook has to keep to the same rule.
QString TavOptionsWindow::Choose(const QString &title, const QString &start, bool folder)
{
    if (s_ChooseHook)
        return s_ChooseHook(title, start, folder);
    return folder ? QFileDialog::getExistingDirectory(this, title, start)
                  : QFileDialog::getOpenFileName(this, title, start);
}

QWidget *TavOptionsWindow::CreateFolderPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    // Builds a row with a line edit and a browse button, and stores the new edit through the
    // pointer to the member. With folder set, the button picks a directory, otherwise a program
    // file.
    auto addRow = [this](QFormLayout *form, QWidget *parent, const QString &label, QLineEdit **edit, bool folder) {
        auto *row = new QHBoxLayout();
        *edit = new QLineEdit(parent);
        (*edit)->setMinimumWidth(300);
        auto *browse = new QPushButton("...", parent);
        browse->setFixedWidth(30);
        row->addWidget(*edit);
        row->addWidget(browse);
        form->addRow(label, row);
        // The click handler runs long after this call has ended, so it captures the edit itself by
        // value and not the address it was stored through.
        QLineEdit *target = *edit;
        connect(browse, &QPushButton::clicked, this, [this, target, folder] {
            const QString chosen =
                Choose(folder ? tr("Verzeichnis wählen") : tr("Programm wählen"), target->text(), folder);
            // An empty result means the dialog was cancelled, and the old text stays.
            if (!chosen.isEmpty())
                target->setText(QDir::toNativeSeparators(chosen));
        });
    };

    auto *folders = new QGroupBox(tr("Standardverzeichnisse"), page);
    auto *f = new QFormLayout(folders);
    const QString names[kPathCount] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                       tr("Ergebnisbilder"), tr("Presets")};
    for (int i = 0; i < kPathCount; ++i)
        addRow(f, folders, names[i], &m_pPathLineEdit[i], true);
    layout->addWidget(folders);

    auto *externals = new QGroupBox(tr("Externe Bildbearbeitung"), page);
    auto *e = new QFormLayout(externals);
    m_pExternalComboBox = new QComboBox(externals);
    for (int i = 0; i < kExternalCount; ++i) {
        addRow(e, externals, m_sExternalCaption[i], &m_pExternalLineEdit[i], false);
        m_pExternalComboBox->addItem(m_sExternalCaption[i]);
    }
    e->addRow(tr("gewählter Bildbearbeiter"), m_pExternalComboBox);
    layout->addWidget(externals);
    layout->addStretch(1);
    return page;
}

QWidget *TavOptionsWindow::CreateCalculationPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *calc = new QGroupBox(tr("Berechnung"), page);
    auto *c = new QFormLayout(calc);
    m_pCalcForceModeComboBox = new QComboBox(calc);
    // Index 1 is what ApplyToLibrary tests for to force the CPU, so the order of the two entries
    // matters.
    m_pCalcForceModeComboBox->addItems({tr("automatisch"), tr("nur CPU")});
    c->addRow(tr("Berechnungsmodus"), m_pCalcForceModeComboBox);
    m_pCalcQualitySlider = MakeSlider(calc, tr("Berechnungsqualität"), tr("schnell"), tr("genau"), 0, 100);
    c->addRow(m_pCalcQualitySlider);
    layout->addWidget(calc);

    auto *gamma = new QGroupBox(tr("Gamma"), page);
    auto *g = new QFormLayout(gamma);
    m_pHDRGammaSpinBox = new QDoubleSpinBox(gamma);
    m_pHDRGammaSpinBox->setDecimals(2);
    m_pHDRGammaSpinBox->setSingleStep(0.1);
    // The same limits appear as numbers in ReadSettings, and both places have to change together.
    m_pHDRGammaSpinBox->setRange(0.01, 9.99);
    g->addRow(tr("HDR-Gamma"), m_pHDRGammaSpinBox);
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), gamma);
    g->addRow(m_pGammaViewCheckBox);
    // Hidden from the user but still in use: the value is read from the file, written back,
    // published and passed to the engine options like that of a visible box.
    m_pGammaViewCheckBox->hide();
    layout->addWidget(gamma);

    auto *luminance = new QGroupBox(tr("Luminanzgewichte"), page);
    auto *l = new QVBoxLayout(luminance);
    m_pLuminanceRSlider = MakeSlider(luminance, tr("Rot"), QString(), QString(), 0, 1000);
    m_pLuminanceGSlider = MakeSlider(luminance, tr("Grün"), QString(), QString(), 0, 1000);
    m_pLuminanceBSlider = MakeSlider(luminance, tr("Blau"), QString(), QString(), 0, 1000);
    l->addWidget(m_pLuminanceRSlider);
    l->addWidget(m_pLuminanceGSlider);
    l->addWidget(m_pLuminanceBSlider);
    layout->addWidget(luminance);

    auto *latitude = new QGroupBox(tr("Belichtungsspielraum"), page);
    auto *t = new QHBoxLayout(latitude);
    m_pLatitudeSlider = MakeSlider(latitude, tr("Verteilung"), tr("steil"), tr("flach"), 0, 1000);
    // Narrower than the width MakeSlider sets, which leaves room for the curve beside it.
    m_pLatitudeSlider->setFixedWidth(230);
    m_pLatitudeCurveLabel = new QLabel(latitude);
    // optimizeChanged takes the size of its picture from this label, so the fixed size also sets
    // the drawing at 96 x 48 pixels.
    m_pLatitudeCurveLabel->setFixedSize(96, 48);
    t->addWidget(m_pLatitudeSlider);
    t->addWidget(m_pLatitudeCurveLabel);
    // Moving the slider redraws the curve only. The library gets the new exponent from
    // ApplyToLibrary.
    connect(m_pLatitudeSlider, &TavSlider::valueUpdated, this, &TavOptionsWindow::optimizeChanged);
    layout->addWidget(latitude);
    layout->addStretch(1);
    return page;
}

// Puts the factory values into the controls without touching the file. Followed boxes and the
// progress choice that change here send their updates at once, through the signals connected in
// the constructor.
void TavOptionsWindow::SetDefaults()
{
    for (const SCheckKey &k : CheckKeys())
        (this->*k.member)->setChecked(k.byDefault);
    m_pProgressBarComboBox->setCurrentIndex(kProgressDefault);
    m_pUndoAmountComboBox->setCurrentIndex(kUndoAmountDefault);
    // A tenth of the drive, rounded down but at least 1: a 476 GB drive gives 47, and a 5 GB drive
    // gives 1 instead of 0.
    m_pUndoSafetyMemSpinBox->setValue(std::max(1.0, std::floor(DiskSizeGB() / 10.0)));
    m_pCompressionLevelComboBox->setCurrentIndex(kCompressionLevelDefault);
    m_pHDRGammaSpinBox->setValue(kHDRGammaDefault);
    m_pCalcForceModeComboBox->setCurrentIndex(0);
    m_pCalcQualitySlider->SetValueF(kCalcQualityDefault);
    m_pFFjpgQualitySlider->SetValueInt(kJpgQualityDefault);
    m_pFFtifCompressionComboBox->setCurrentIndex(kTifDefault);
    m_pFFpngCompressionComboBox->setCurrentIndex(kPngDefault);
    for (QLineEdit *e : m_pPathLineEdit)
        e->clear();
    for (QLineEdit *e : m_pExternalLineEdit)
        e->clear();
    m_pExternalComboBox->setCurrentIndex(0);
    m_pLuminanceRSlider->SetValueFloat(kLuminanceDefault[0]);
    m_pLuminanceGSlider->SetValueFloat(kLuminanceDefault[1]);
    m_pLuminanceBSlider->SetValueFloat(kLuminanceDefault[2]);
    m_pLatitudeSlider->SetValueFloat(kLatitudeDefault);
}

// Loads the file into the controls and makes the loaded values current everywhere. It runs when
// the window is built and again each time it closes, so it also takes back values that were
// changed in the controls but not stored.
void TavOptionsWindow::ReadSettings()
{
    // Has to come first, since the undo memory read below uses the value then in its spin box as
    // its default.
    SetDefaults();
    const QSettings s(Helper::SettingsPath(IniPath()), QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        qCWarning(lcGui, "TavOptionsWindow: \"%s\" could not be read, defaults used",
                  IniPath().toLocal8Bit().constData());
    for (const SCheckKey &k : CheckKeys())
        (this->*k.member)->setChecked(ReadBool(s, k.key, k.byDefault));
    m_pProgressBarComboBox->setCurrentIndex(ReadIndex(s, "ProgressBar/m_pProgressBarComboBox", 0, 3, kProgressDefault));
    m_pUndoAmountComboBox->setCurrentIndex(ReadIndex(s, "compression/undoamountindex", 0, 5, kUndoAmountDefault));
    // A value stored when the drive was larger is cut to the present limit: 900 becomes 476 on a
    // 476 GB drive.
    m_pUndoSafetyMemSpinBox->setValue(ReadNumber(s, "compression/undosafetymem", m_pUndoSafetyMemSpinBox->minimum(),
                                                 m_pUndoSafetyMemSpinBox->maximum(), m_pUndoSafetyMemSpinBox->value()));
    m_pCompressionLevelComboBox->setCurrentIndex(ReadIndex(s, "compression/level", 0, 5, kCompressionLevelDefault));
    m_pHDRGammaSpinBox->setValue(ReadNumber(s, "gamma/hdrgamma", 0.01, 9.99, kHDRGammaDefault));
    m_pCalcForceModeComboBox->setCurrentIndex(ReadIndex(s, "calculation/forcemode", 0, 1, 0));
    m_pCalcQualitySlider->SetValueFloat(
        static_cast<float>(ReadNumber(s, "calculation/quality", 0.0, 1.0, kCalcQualityDefault)));
    m_pFFjpgQualitySlider->SetValueInt(ReadIndex(s, "fileformat/m_pFFjpgQualitySlider", 10, 100, kJpgQualityDefault));
    m_pFFtifCompressionComboBox->setCurrentIndex(
        ReadIndex(s, "fileformat/m_pFFtifCompressionComboBox", 0, 3, kTifDefault));
    m_pFFpngCompressionComboBox->setCurrentIndex(
        ReadIndex(s, "fileformat/m_pFFpngCompressionComboBox", 0, 3, kPngDefault));
    // Paths have no factory value: a missing key gives an empty text, which GetPath reports as not
    // set.
    for (int i = 0; i < kPathCount; ++i)
        m_pPathLineEdit[i]->setText(s.value(kPathKeys[i]).toString());
    for (int i = 0; i < kExternalCount; ++i)
        m_pExternalLineEdit[i]->setText(s.value(kExternalKeys[i]).toString());
    m_pExternalComboBox->setCurrentIndex(ReadIndex(s, "externals/choice", 0, kExternalCount - 1, 0));
    m_pLuminanceRSlider->SetValueFloat(
        static_cast<float>(ReadNumber(s, "luminance/red", 0.0, 1.0, kLuminanceDefault[0])));
    m_pLuminanceGSlider->SetValueFloat(
        static_cast<float>(ReadNumber(s, "luminance/green", 0.0, 1.0, kLuminanceDefault[1])));
    m_pLuminanceBSlider->SetValueFloat(
        static_cast<float>(ReadNumber(s, "luminance/blue", 0.0, 1.0, kLuminanceDefault[2])));
    m_pLatitudeSlider->SetValueFloat(static_cast<float>(ReadNumber(s, "latitude/value", 0.0, 1.0, kLatitudeDefault)));

    // Sent explicitly, because the combo box gives no signal when the index read is the one it
    // already had.
    TavProgressThread::SetOptionsSnapshot(true, m_pProgressBarComboBox->currentIndex());
    ApplyToLibrary();
    PublishSnapshot();
    // Draws the curve for the loaded position without relying on the slider to report a change.
    optimizeChanged();
}

// Stores what the controls show, applied or not, and changes neither the library nor the snapshot.
// The keys must be the same as those in ReadSettings. Returns false if the file could not be
// written, which applyClicked needs to know before it goes on.
bool TavOptionsWindow::WriteSettings()
{
    IniFile::Entries e;
    auto set = [&e](const QString &key, const QVariant &value) { e.append({key, value}); };
    for (const SCheckKey &k : CheckKeys())
        set(k.key, (this->*k.member)->isChecked());
    set("ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox->currentIndex());
    set("compression/undoamountindex", m_pUndoAmountComboBox->currentIndex());
    set("compression/undosafetymem", m_pUndoSafetyMemSpinBox->value());
    set("compression/level", m_pCompressionLevelComboBox->currentIndex());
    set("gamma/hdrgamma", m_pHDRGammaSpinBox->value());
    set("calculation/forcemode", m_pCalcForceModeComboBox->currentIndex());
    set("calculation/quality", static_cast<double>(m_pCalcQualitySlider->GetValueFloat()));
    set("fileformat/m_pFFjpgQualitySlider", m_pFFjpgQualitySlider->GetValueInt());
    set("fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->currentIndex());
    set("fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->currentIndex());
    for (int i = 0; i < kPathCount; ++i)
        set(kPathKeys[i], m_pPathLineEdit[i]->text());
    for (int i = 0; i < kExternalCount; ++i)
        set(kExternalKeys[i], m_pExternalLineEdit[i]->text());
    set("externals/choice", m_pExternalComboBox->currentIndex());
    set("luminance/red", static_cast<double>(m_pLuminanceRSlider->GetValueFloat()));
    set("luminance/green", static_cast<double>(m_pLuminanceGSlider->GetValueFloat()));
    set("luminance/blue", static_cast<double>(m_pLuminanceBSlider->GetValueFloat()));
    set("latitude/value", static_cast<double>(m_pLatitudeSlider->GetValueFloat()));
    // Replaced only by a completely written file; keys of other versions stay.
    if (!IniFile::Write(IniPath(), e, true)) {
        qCWarning(lcGui, "TavOptionsWindow: \"%s\" could not be written", IniPath().toLocal8Bit().constData());
        return false;
    }
    return true;
}

// Maps the slider from 0 to 1 onto exponents from 4.0 down to 0.25. The left end, "steil", gives
// 4.0, the middle 2.125 and the right end, "flach", 0.25.
float TavOptionsWindow::LatitudeExponent() const { return (1.0f - m_pLatitudeSlider->GetValueFloat()) * 3.75f + 0.25f; }

// Hands the values in the controls to the calculation library and the engine options. It does not
// look at the file, so the callers make sure that the controls and the file agree: ReadSettings
// has just loaded them, and applyClicked has just stored them.
void TavOptionsWindow::ApplyToLibrary()
{
    MP_UI_SetCompressionLevel(m_pCompressionLevelComboBox->currentIndex());
    MP_UI_SetHDRGammaValue(static_cast<float>(m_pHDRGammaSpinBox->value()));
    MP_UI_SetCalculationQuality(m_pCalcQualitySlider->GetValueFloat());
    MP_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    MP_UI_SetLatitudeOptimizeExponent(LatitudeExponent());
    if (m_pCalcForceModeComboBox->currentIndex() == 1) {
        // If the CPU mode is already in force, the flag stays as it is. A CPU mode chosen at
        // start-up is therefore not counted as set here, and going back to "automatisch" later
        // does not lift it.
        if (MP_UI_GetCalcForceMode() != MP_CALCMODE_CPU) {
            MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
            s_bForcedCPU = true;
        }
    } else if (s_bForcedCPU && (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 ||
                                MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0)) {
        // Only a CPU mode the options set is lifted, and only where OpenCL is
        // usable at all; the start-up's own CPU decision stays.
        s_bForcedCPU = false;
        // When OpenCL is not usable this is not reached and the flag stays true, so a later call
        // tries again.
        MP_UI_SetCalcForceMode(0);
    }
    SetLuminanceRGBBySliderValues();
    Helper::EngineOptions().bGammaView = m_pGammaViewCheckBox->isChecked();
}

SOptionsSnapshot TavOptionsWindow::MakeSnapshot() const
{
    // The followed switches are always those of the open window: another
    // window (or none) keeps what is published, this one sets its own.
    SOptionsSnapshot o = g_pOptionsWindow ? COptionsSnapshot::Current() : SOptionsSnapshot();
    // A window that is not the registered one leaves the followed switches as they were in the
    // copy taken above.
    if (g_pOptionsWindow == this)
        FillFollowed(o);
    // From here on come the values that change with Apply or with reading the file, taken from
    // this window whether it is the registered one or not.
    o.iProgressChoice = m_pProgressBarComboBox->currentIndex();
    o.iUndoAmountIndex = m_pUndoAmountComboBox->currentIndex();
    o.dUndoSafetyMemGB = m_pUndoSafetyMemSpinBox->value();
    o.bUndoSave = m_pUndoSaveCheckBox->isChecked();
    o.fJpgQuality = m_pFFjpgQualitySlider->GetValueF();
    o.bJpgProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    o.bJpgOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    o.iTifCompression = m_pFFtifCompressionComboBox->currentIndex();
    o.iPngCompression = m_pFFpngCompressionComboBox->currentIndex();
    o.bPngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    return o;
}

void TavOptionsWindow::PublishSnapshot() { COptionsSnapshot::Publish(MakeSnapshot()); }

// Sets the window mark together with the switches, so that a published snapshot never carries one
// without the other.
void TavOptionsWindow::FillFollowed(SOptionsSnapshot &o) const
{
    o.bOptionsWindow = true;
    for (const SFollowedBox &f : FollowedBoxes())
        o.*f.field = (this->*f.member)->isChecked();
}

// Sends out the followed switches alone. It starts from the current snapshot, so a changed but
// unapplied PNG compression, for example, does not slip out along with a toggled check box.
void TavOptionsWindow::PublishFollowed()
{
    if (g_pOptionsWindow != this)
        return;
    SOptionsSnapshot o = COptionsSnapshot::Current();
    FillFollowed(o);
    COptionsSnapshot::Publish(o);
}

// Selects an editor in the combo box. A number past the end of the list is ignored and the old
// choice stays. The new choice reaches the file only through Apply.
void TavOptionsWindow::ChooseExternal(int editor)
{
    if (editor < m_pExternalComboBox->count())
        m_pExternalComboBox->setCurrentIndex(editor);
}

// Reads the line edit directly, so a text that is not yet applied counts as well. An empty result
// means that no folder is set or that the kind is out of range.
QString TavOptionsWindow::GetPath(EPaths kind) const
{
    if (kind < 0 || kind >= kPathCount)
        return QString();
    const QString text = m_pPathLineEdit[kind]->text();
    if (text.isEmpty())
        return QString();
    // A folder that was set but no longer exists, such as one on a removed drive, gives the
    // current directory. The caller can thus tell it from an entry left empty.
    return QDir(text).exists() ? text : QDir::currentPath();
}

// Returns the text as entered. Unlike GetPath, it does not check whether the program exists.
QString TavOptionsWindow::GetExternal(EExternals editor) const
{
    if (editor < 0 || editor >= kExternalCount)
        return QString();
    return m_pExternalLineEdit[editor]->text();
}

QString TavOptionsWindow::GetExternalCaption(EExternals editor) const
{
    if (editor < 0 || editor >= kExternalCount)
        return QString();
    return m_sExternalCaption[editor];
}

TavOptionsWindow::EExternals TavOptionsWindow::GetExternalChoice() const
{
    // A combo box without a selection reports -1. The clamp turns that into the first editor, so
    // the result can be used as an array index.
    return static_cast<EExternals>(std::clamp(m_pExternalComboBox->currentIndex(), 0, kExternalCount - 1));
}

void TavOptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_pLuminanceRSlider->GetValueFloat(), m_pLuminanceGSlider->GetValueFloat(),
                             m_pLuminanceBSlider->GetValueFloat());
}

// Sets the three sliders from outside and passes the weights to the library at once. Nothing is
// stored, so the weights last only until the file is read again, unless Apply is pressed before.
void TavOptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    // NaN and infinity become 0, other values are limited to 0..1, so 1.4 becomes 1. The three
    // weights are not scaled to a common sum.
    auto fraction = [](float f) { return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; };
    m_pLuminanceRSlider->SetValueF(fraction(r));
    m_pLuminanceGSlider->SetValueF(fraction(g));
    m_pLuminanceBSlider->SetValueF(fraction(b));
    SetLuminanceRGBBySliderValues();
}

// Lets the library draw the curve for the slider's present exponent into a pixel buffer and shows
// it in the label.
void TavOptionsWindow::optimizeChanged()
{
    const int w = m_pLatitudeCurveLabel->width();
    const int h = m_pLatitudeCurveLabel->height();
    if (w <= 0 || h <= 0)
        return;
    // One 32-bit value for each pixel, 96 x 48 = 4608 in all, starting fully transparent.
    std::vector<uint32_t> buffer(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    MP_UI_argb_paintOptimizeLatitudeExponent(buffer.data(), w, h, w, LatitudeExponent());
    // QImage only wraps the buffer and does not own it. Its row length is counted in bytes, so 96
    // pixels make 384.
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), w, h, w * 4, QImage::Format_ARGB32);
    // The copy gives the image pixels of its own, so that nothing refers to the vector once it
    // goes out of scope.
    m_pLatitudeCurveLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void TavOptionsWindow::showEvent(QShowEvent *event)
{
    // The mark counts for one showing of the window, so an Apply from an earlier showing must not
    // carry over.
    m_bApplied = false;
    TavInfoDialog::showEvent(event);
}

void TavOptionsWindow::applyClicked()
{
    // Options that could not be stored are not taken either: they would be
    // gone at the next start without a word. The controls keep what the
    // user set, so that Apply can be tried again once the file can be
    // written.
    if (!WriteSettings()) {
        TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"),
                          tr("Die Optionen konnten nicht gespeichert werden und wurden nicht übernommen:") + "\n" +
                              QDir::toNativeSeparators(IniPath()),
                          QString(), tr("OK"));
        box.exec();
        return;
    }
    // Reached only after the file has been written, so the library, the snapshot and the file hold
    // the same values from here on.
    ApplyToLibrary();
    PublishSnapshot();
    TavProgressThread::SetOptionsSnapshot(true, m_pProgressBarComboBox->currentIndex());
    // Set last, so it stays unset after a failed attempt to store.
    m_bApplied = true;
}

// Closing by the button takes the same route through done as CloseControlled does, so the stored
// options come back in both cases.
void TavOptionsWindow::closeClicked() { done(QDialog::Accepted); }

void TavOptionsWindow::done(int r)
{
    // Changes that were not applied are dropped: the controls show the
    // stored options again.
    ReadSettings();
    TavInfoDialog::done(r);
}

void TavOptionsWindow::CloseControlled() { closeClicked(); }
