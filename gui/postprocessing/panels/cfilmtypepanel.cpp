// The film-type panel "Filmtyp" and its catalogue. A film type is a recipe
// of 25 adjustments that the processing applies before or after the filter
// stack. The panel stays hidden; its combo box, the order buttons and the two
// sliders hold the state that the processing, the preset tiles and the
// project read.
#include "cfilmtypepanel.h"

#include "panelprojectfields.h"
#include "ipanelhost.h"
#include "postprocessing/postprocessing.h"
#include "gui_kit.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "installation.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The catalogue's attribute names in table-column order.
const char *const kFilmTypeAttributes[CFilmTypePanel::kFilmTypeColumns] = {
    "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",    "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared",   "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};
// Index of "grainstrength" in kFilmTypeAttributes, counted from 0. It has to move along if the
// names are reordered.
constexpr int kGrainStrengthColumn = 6;
// Catalogue entries with a higher version number are skipped.
constexpr int kMaxCatalogueVersion = 100;

const char *const kGradientIntensity = "stop:0 #1f1f1f, stop:1 #dfdfdf";
const char *const kGradientGraining =
    "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 #afafaf, "
    "stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f";

// Stops the preview tiles, recalculates the picture and then creates the tiles again, in this
// order. Without a presets dock only the picture is recalculated.
void RecalculateWithPreviews(IPanelHost *host)
{
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    host->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

} // namespace

// The panel belongs to the dock as a QObject child. Its control pointers are filled by
// InitializeFilmtypes().
CFilmTypePanel::CFilmTypePanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

QString CFilmTypePanel::FilmTypeCatalogueFile()
{
    return Platform::InstallationFolder() + QStringLiteral("/settings/filmtypes_torvale.xml");
}

// Builds the controls and connects them after their start values are set, so that the setup itself
// starts no recalculation through these slots. The combo box has to exist before the catalogue is
// read, because the reader fills it directly.
void CFilmTypePanel::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Filmtyp"), m_pDock);
    m_pFilmTypGroupBox->setMinimumWidth(285);
    m_pFilmTypGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pFilmTypGroupBox);
    auto *panel = new QVBoxLayout(m_pFilmTypGroupBox);
    panel->setContentsMargins(11, 5, 11, 11);

    auto makeButton = [&](QSize size, const char *icon, const QString &tooltip) {
        auto *b = new QPushButton(m_pDock);
        b->setFixedSize(size);
        b->setIcon(TavPanelIcons::Icon(QString::fromLatin1(icon)));
        b->setToolTip(GUI::TooltipFrame(tooltip));
        return b;
    };
    m_pFilmTypResetButton =
        makeButton(QSize(17, 20), "FilmTypeToDefault",
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Filmtyp ResetButton"));
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypResetButton->setCheckable(false);
    m_pFilmTypBrowserButton =
        makeButton(QSize(32, 26), "TavBrowser",
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip FilmType Browser Button"));
    m_pFilmTypBrowserButton->setCheckable(false);
    m_pFilmTypBrowserButton->setFlat(false);
    m_pFilmTypBrowserButton->hide();

    m_pFilmTypComboBox = new GUI::CComboBox(m_pDock);
    m_pFilmTypComboBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Filmtyp")));
    ReadFilmTypeCatalogue(FilmTypeCatalogueFile());
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    m_pFilmTypComboBox->setFixedHeight(26);
    // An empty or unreadable catalogue leaves the box without a selection; CurrentFilmTyp() then
    // reports 0.
    m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    // Connected only now, so that reading the catalogue runs no slot.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &CFilmTypePanel::filmTypIndexChanged);

    m_pFilmTypPreButton =
        makeButton(QSize(17, 20), "FilmTypPre",
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Filmtyp PreButton"));
    m_pFilmTypPreButton->setCheckable(true);
    // The order lives in the library mode, not in the panel, so the buttons take their first state
    // from there: 0 checks the "before" button, 1 the "after" button.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
    m_pFilmTypPostButton =
        makeButton(QSize(17, 20), "FilmTypPost",
                   QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip Filmtyp PostButton"));
    m_pFilmTypPostButton->setCheckable(true);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 1);
    m_pFilmTypPostButton->hide();

    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(m_pFilmTypComboBox);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);

    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypResetButtonClicked);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypPostButtonClicked);

    // The neutral value becomes both the slider's centre and its start value: full strength for
    // the intensity, 0.2 for the graining until a film type brings its own grain strength.
    auto makeSlider = [&](const QString &caption, const QString &low, const QString &high, const char *gradient,
                          const QString &tooltip, float neutral) {
        auto *s = new TavSlider(m_pDock, caption, low, high, QStringLiteral("%"), 0, 100, 10, 1, false,
                                QString::fromLatin1(gradient), false);
        panel->addWidget(s);
        s->setToolTip(GUI::TooltipFrame(tooltip));
        s->SetCenterValueF(neutral);
        s->SetValueF(neutral);
        if (auto *inner = dynamic_cast<_QSlider *>(s->findChild<QSlider *>()))
            inner->m_dKeyDelay = 400.0;
        s->hide();
        return s;
    };
    m_pFilmTypIntensitySlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Intensität"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "schwach"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "stark"), kGradientIntensity,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Filmtype Intensity Slider"), 1.0f);
    m_pFilmTypGrainingSlider = makeSlider(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Körnung"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "gering"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "hoch"), kGradientGraining,
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Filmtype Graining Slider"), 0.2f);
    connect(m_pFilmTypIntensitySlider, &TavSlider::valueUpdated, this, &CFilmTypePanel::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &TavSlider::valueUpdated, this, &CFilmTypePanel::filmTypGrainingSliderChanged);

    m_pFilmTypGroupBox->hide();
}

// Replaces the contents of the combo box and the value table with the entries of the file. Returns
// the names of the accepted entries, separators included, or an empty list if the file cannot be
// opened; box and table are then already cleared.
QStringList CFilmTypePanel::ReadFilmTypeCatalogue(const QString &path)
{
    QStringList accepted;
    // Clearing and filling the box changes its current index, which would otherwise run
    // filmTypIndexChanged() on a half-read table if the catalogue is read again later.
    const QSignalBlocker block(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    std::memset(m_fFilmTypValues, 0, sizeof(m_fFilmTypValues));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return accepted;
    // Read as a stream: a parse error ends the reading, so the entries that
    // stand before the error position are kept.
    QXmlStreamReader xml(&file);
    QString log = QStringLiteral("filmtypes: ");
    // rows is the next free table row. depth counts the open elements: the root has depth 1, so an
    // "operator" counts only from depth 2 on, inside the root.
    int rows = 0, depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Has to happen for every closing tag, including those of skipped elements, because
            // each opening tag was counted before any filter below.
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth < 2 || xml.name() != QLatin1String("operator"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString visible = a.value(QLatin1String("visible")).toString();
        const QString name = a.value(QLatin1String("name")).toString();
        // A missing or non-numeric version reads as 0 and passes the limit.
        const int version = a.value(QLatin1String("version")).toInt();
        // The row limit protects the fixed-size table. Once it is full, all later entries are
        // dropped, separators too.
        if (visible != QLatin1String("1") || version > kMaxCatalogueVersion || rows >= kFilmTypeRows)
            continue;
        // A separator takes a place in the box but no table row, so box index and row number drift
        // apart. For A, separator, B the box indexes are 0, 1 and 2, while B has table row 1. That
        // is why the row is stored as item data.
        if (name.contains(QLatin1String("Separator"))) {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        } else {
            m_pFilmTypComboBox->addItem(name, rows);
            // A value that is not a finite number reads as 0, like one that is absent.
            for (int c = 0; c < kFilmTypeColumns; ++c) {
                const float v = a.value(QLatin1String(kFilmTypeAttributes[c])).toFloat();
                m_fFilmTypValues[rows][c] = std::isfinite(v) ? v : 0.0f;
            }
            ++rows;
        }
        accepted << name;
        log += name + QStringLiteral(", ");
    }
    if (xml.hasError())
        qCCritical(lcGui, "ERROR in filmtypes.xml: %s at line %lld column %lld", qPrintable(xml.errorString()),
                   static_cast<long long>(xml.lineNumber()), static_cast<long long>(xml.columnNumber()));
    qCDebug(lcTrace, "%s", qPrintable(log));
    return accepted;
}

// Gives the table row of the selected film type, not the box index. Row 0 is also the answer when
// the box is missing or has no selection.
int CFilmTypePanel::CurrentFilmTyp() const
{
    if (!m_pFilmTypComboBox || m_pFilmTypComboBox->currentIndex() < 0)
        return 0;
    const int t = m_pFilmTypComboBox->currentData(Qt::UserRole).toInt();
    // A separator carries no number; the row index never leaves the table.
    return t >= 0 && t < kFilmTypeRows ? t : 0;
}

// Slot for a change of the combo box. The sliders, the preset tiles and the filter stack take over
// the new type first, so that the recalculation already works with it.
void CFilmTypePanel::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    RecalculateWithPreviews(m_pHost);
}

// Moves everything that depends on the film type to the new one, without starting the
// recalculation itself. The intensity returns to full strength, and the graining takes the type's
// own grain strength as value and centre. Type 0 counts as the default and disables the reset
// button.
void CFilmTypePanel::handleFilmTypIndexChanged()
{
    const int t = CurrentFilmTyp();
    m_pFilmTypResetButton->setEnabled(t != 0);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    m_pFilmTypGrainingSlider->SetCenterValueF(m_fFilmTypValues[t][kGrainStrengthColumn]);
    m_pFilmTypGrainingSlider->SetValueF(m_fFilmTypValues[t][kGrainStrengthColumn]);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->SetAllFilmTypes(t);
    // There may be no current filter stack; the selection then stays in the panel and the preset
    // tiles only.
    if (CPostProcessing *stack = m_pHost->CurrentPostProcessing())
        stack->SetFilmTyp(t);
}

// The index change emits the combo box signal, so filmTypIndexChanged() does the actual work. If
// the first entry is already selected, Qt emits nothing and no recalculation follows.
void CFilmTypePanel::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void CFilmTypePanel::filmTypeTypBrowserButtonClicked()
{
    // The variants browser over all film types is not part of this program;
    // the button stays hidden.
}

// The two order buttons act as an exclusive pair. The clicked one has already toggled, and the
// other gets the opposite state, so clicking a checked "before" button switches to "after".
// setChecked() emits no clicked(), so the handlers do not trigger each other.
void CFilmTypePanel::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void CFilmTypePanel::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// Stores the order in the library as 0 for before and 1 for after the filter stack, judged by the
// "before" button alone. The mode has to be set before the recalculation. With film type 0 the
// mode is stored but nothing is recalculated.
void CFilmTypePanel::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (CurrentFilmTyp() >= 1)
        RecalculateWithPreviews(m_pHost);
}

void CFilmTypePanel::filmTypIntensitySliderChanged() { RecalculateWithPreviews(m_pHost); }

void CFilmTypePanel::filmTypGrainingSliderChanged() { RecalculateWithPreviews(m_pHost); }

// ------------------------------------------------ the project record and a run

void CFilmTypePanel::FillSnapshot(SPostProcessingDockState &s) const
{
    // Before the controls are built, the state stays as the caller passed it in.
    if (!m_pFilmTypComboBox)
        return;
    s.iFilmTyp = CurrentFilmTyp();
    s.fFilmIntensity = m_pFilmTypIntensitySlider->GetValueF();
    s.fFilmGraining = m_pFilmTypGrainingSlider->GetValueF();
    // The whole table is copied, not only the selected row, so the state does not depend on a
    // later reading of the catalogue. Each element must have room for kFilmTypeColumns values, as
    // the copy does not resize it.
    s.veFilmTypes.resize(kFilmTypeRows);
    for (int i = 0; i < kFilmTypeRows; ++i)
        std::copy(m_fFilmTypValues[i], m_fFilmTypValues[i] + kFilmTypeColumns, s.veFilmTypes[i].begin());
}

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls.
struct CFilmTypePanel::SProjectFields {
    // The film type and its sliders are written for reference only; the
    // before/after order (a library mode) comes back.
    static const PanelProjectFields::SControlRow<CFilmTypePanel> kControls[];
};

// Saving and loading are both handed this one table, so a row added here concerns both directions.
const PanelProjectFields::SControlRow<CFilmTypePanel> CFilmTypePanel::SProjectFields::kControls[] = {
    MP_PANEL_WRITTEN(CFilmTypePanel, oFilmTyp, m_pFilmTypComboBox),
    MP_PANEL_OWN(&CFilmTypePanel::FillFilmTypPrePost, &CFilmTypePanel::ApplyFilmTypPrePost, nullptr, nullptr),
    MP_PANEL_WRITTEN(CFilmTypePanel, oFilmTypIntensity, m_pFilmTypIntensitySlider),
    MP_PANEL_WRITTEN(CFilmTypePanel, oFilmTypGraining, m_pFilmTypGrainingSlider),
};

// Reads the library mode instead of the buttons, so it also works before the controls exist.
void CFilmTypePanel::FillFilmTypPrePost(SPostProcessingDockProject &r) const
{
    r.iFilmTypPrePost = MP_UI_GetFilmTypeAfterPPMode();
}

void CFilmTypePanel::ApplyFilmTypPrePost(const SPostProcessingDockProject &r)
{
    // The library mode is set even without controls. The buttons then read it back instead of
    // using the record's number, so they show the mode that is really in force.
    MP_UI_SetFilmTypeAfterPPMode(r.iFilmTypPrePost);
    if (m_pFilmTypPreButton) {
        // Keeps the button signals quiet while the loaded order is shown.
        const QSignalBlocker blockPre(m_pFilmTypPreButton), blockPost(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() != 0);
    }
}

// Selects the first catalogue entry without running filmTypIndexChanged(), and so without its
// recalculation. Because the slot is blocked, the preset tiles, the reset button and the graining
// slider are brought up to date by hand below. Does nothing before the controls are built.
void CFilmTypePanel::StartFilmTypeOver()
{
    if (!m_pFilmTypComboBox)
        return;
    {
        // Limited to this block, so that the box reports changes again afterwards.
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    }
    const int n = CurrentFilmTyp();
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->SetAllFilmTypes(n);
    m_pFilmTypResetButton->setEnabled(n != 0);
    m_pFilmTypGrainingSlider->SetCenterValueF(m_fFilmTypValues[n][6]);
    // Reads the centre back instead of using the table value again, so that value and centre
    // agree.
    m_pFilmTypGrainingSlider->SetValueF(m_pFilmTypGrainingSlider->GetCenterValueF());
}

void CFilmTypePanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

void CFilmTypePanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    // The film type starts over at the first catalogue entry, whatever the
    // project holds.
    StartFilmTypeOver();
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
}
