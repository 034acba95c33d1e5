/*
 * Assembles the post-processing dock: it creates ten panels, has them set up their controls, loads
 * the built-in and add-on operator catalogues, and then applies styles and visibility. The
 * constructor's order matters, because later steps use what earlier ones built. Afterwards the
 * mode buttons drive visibility through SetupDockWidgetByMode, while blur, percentile and radar
 * calls are passed on to the panel concerned. The finished dock registers with CPostProcessing as
 * dock and kernel catalogue, and the destructor withdraws both. Snapshot gathers panel settings
 * into one value for a run.
 */
#include "tavpostprocessingdockwidget.h"
#include "postprocessing/panels/ccolortonespanel.h"
#include "postprocessing/panels/cfilmtypepanel.h"
#include "postprocessing/panels/cgrainpanel.h"
#include "postprocessing/panels/cgreypanel.h"
#include "postprocessing/panels/clighteffectpanel.h"
#include "postprocessing/panels/coptimizerpanel.h"
#include "postprocessing/panels/cpainterspanel.h"
#include "postprocessing/panels/cradarpanel.h"
#include "postprocessing/panels/csharpenpanel.h"
#include "postprocessing/panels/cstructurepanel.h"
#include "mp_log.h"
#include "document/tavdocument.h"

#include "MP_calc.h"
#include "gui_kit.h"
#include "ikithost.h"
#include "_qlistwidget.h"
#include "gui_lineeditext.h"
#include "tavcollapsible.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavslider.h"

#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include <climits>
#include <cstdio>

// Points to the dock created last; null before the first one and after that one is destroyed.
TavPostProcessingDockWidget *g_pTavPostProcessingDockWidget = nullptr;

// Shared by all docks and read only while one is constructed, so the add-ons must be set before
// the dock is created; setting them later does not load them into an existing dock.
TavPostProcessingDockWidget::SAddonCatalogues TavPostProcessingDockWidget::s_Addons;
// When set, this takes the place of the document as the source of the radar's pictures.
std::function<unsigned short *(bool, int *, int *)> TavPostProcessingDockWidget::s_RadarPicture;

void TavPostProcessingDockWidget::SetAddonCatalogues(const SAddonCatalogues &addons) { s_Addons = addons; }

TavPostProcessingDockWidget::TavPostProcessingDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                                         Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags), m_pDocument(document)
{
    const double t0 = MP_UI_GetActualTime();
    // Room reserved to spare reallocations while the catalogues load; 256 is not a limit.
    m_vecOperators.reserve(256);
    m_aParameterSets.reserve(256);

    // The title bar: the mode buttons replace the standard title.
    auto *titleBar = new QWidget(this);
    // Ten pixels less than the dock: a width of 312 gives 302. The fixed 302 serves only when the
    // dock is 10 pixels wide or less.
    titleBar->setFixedWidth(width() > 10 ? width() - 10 : 302);
    auto *titleLayout = new QVBoxLayout(titleBar);
    titleLayout->setContentsMargins(4, 4, 4, 4);
    setTitleBarWidget(titleBar);

    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Holds the widget that carries this layout at the layout's size hint, so it shrinks and grows
    // as group boxes are hidden and shown.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // Set before the panels exist, so code reached from their constructors can already find the
    // dock through the global. Such code must expect most members to be null still.
    g_pTavPostProcessingDockWidget = this;
    // All panels are created before the first one is initialised, so an initialiser may follow the
    // pointer to another panel, though that panel's controls may not be there yet.
    m_pSharpen = new CSharpenPanel(this);
    m_pColorTones = new CColorTonesPanel(this);
    m_pFilmType = new CFilmTypePanel(this);
    m_pGrain = new CGrainPanel(this);
    m_pGrey = new CGreyPanel(this);
    m_pLightEffect = new CLightEffectPanel(this);
    m_pOptimizer = new COptimizerPanel(this);
    m_pPainters = new CPaintersPanel(this);
    m_pRadar = new CRadarPanel(this);
    m_pStructure = new CStructurePanel(this);
    Log(t0, "Clear Data");

    double t = MP_UI_GetActualTime();
    InitializeEditingMode();
    Log(t, "InitializeEditingMode");

    t = MP_UI_GetActualTime();
    InitializeExportArea();
    Log(t, "InitializeExportArea");

    t = MP_UI_GetActualTime();
    // The label is set up before resultChanged is connected, so the first signal finds it ready.
    m_pRadar->InitializeRadarLabel();
    Log(t, "InitializeRadarLabel");
    // A new result of the document takes the radar's mark away.
    if (document)
        connect(document, &TavDocument::resultChanged, this, [this] { UpdateRadarLabel(-1.0f, -1.0f); });

    t = MP_UI_GetActualTime();
    InitializeTonemappingPostprocessList(parent);
    Log(t, "InitializeTonemappingPostprocessList");

    t = MP_UI_GetActualTime();
    m_pGrey->InitializeGreyConversion();
    Log(t, "InitializeGreyConversion");

    t = MP_UI_GetActualTime();
    m_pFilmType->InitializeFilmtypes();
    Log(t, "InitializeFilmtypes");

    t = MP_UI_GetActualTime();
    m_pLightEffect->InitializeMultipleTonemapping();
    Log(t, "InitializeMultipleTonemapping");

    t = MP_UI_GetActualTime();
    m_pStructure->InitializeStructureDetection();
    Log(t, "InitializeStructureDetection");

    t = MP_UI_GetActualTime();
    m_pSharpen->InitializeSharpenArea();
    Log(t, "InitializeSharpenArea");

    t = MP_UI_GetActualTime();
    m_pColorTones->InitializeColorTones();
    Log(t, "InitializeColorTones");

    t = MP_UI_GetActualTime();
    m_pOptimizer->InitializeOptimizerArea();
    Log(t, "InitializeOptimizerArea");

    t = MP_UI_GetActualTime();
    m_pGrain->InitializeGrainEngine();
    Log(t, "InitializeGrainEngine");

    t = MP_UI_GetActualTime();
    m_pLightEffect->InitializeWebAnimArea();
    Log(t, "InitializeWebAnimArea");

    t = MP_UI_GetActualTime();
    m_pPainters->InitializeSelectivePainter();
    Log(t, "InitializeSelectivePainter");

    t = MP_UI_GetActualTime();
    m_pPainters->InitializeStencilPainter();
    Log(t, "InitializeStencilPainter");

    t = MP_UI_GetActualTime();
    InitializeFilterStack(parent);
    Log(t, "InitializeFilterStack");

    t = MP_UI_GetActualTime();
    // The built-in catalogue is loaded first and the add-ons follow in slot order; the lists are
    // filled once, after all of them.
    LoadCatalogue(QStringLiteral(":/operators/PPOperators.xml"), false);
    Log(t, "AddEffectsToStackedWidget");

    t = MP_UI_GetActualTime();
    // Both functions are needed: with either one unset, no add-on is loaded.
    if (s_Addons.xmlName && s_Addons.isValid) {
        for (int slot = 0; slot < kAddonSlots; ++slot) {
            const QString name = s_Addons.xmlName(slot);
            // An unnamed slot is passed over without asking isValid. A gap does not end the
            // search, so with slot 0 empty, slot 1 is still tried.
            if (name.isEmpty() || !s_Addons.isValid(slot))
                continue;
            // The folder is joined without a separator, so it must end in a slash: "data/" gives
            // "data/Addons/xml/" plus the name. With neither a set folder nor a main window the
            // path is relative to the working directory.
            QString folder = s_Addons.folder;
            if (folder.isEmpty() && MainWindow())
                folder = MainWindow()->Parts().sAppDataPath;
            LoadCatalogue(folder + "Addons/xml/" + name, true);
        }
    }
    Log(t, "Addons AddEffectsToStackedWidget");

    t = MP_UI_GetActualTime();
    AddEffectsToListWidgets();
    Log(t, "AddEffectsToListWidgets");

    t = MP_UI_GetActualTime();
    updateListHeader();
    Log(t, "updateListHeader");
    updateFilterTMList();

    t = MP_UI_GetActualTime();
    SetDynamicStyleSheets();
    Log(t, "SetDynamicStyleSheets");

    t = MP_UI_GetActualTime();
    ResetAllFilterButtons();
    Log(t, "ResetAllFilterButtons");

    t = MP_UI_GetActualTime();
    // Has to follow the building steps, as it uses the filter stack box, the operator list, the
    // stacked widget and both collapsibles without a null test.
    SetupDockWidgetByMode();
    Log(t, "SetupDockWidgetByMode");

    // Registered last, unlike the global pointer, so CPostProcessing is not given a dock whose
    // catalogues and controls are still being built.
    CPostProcessing::SetKernelCatalogue(this);
    CPostProcessing::SetDock(this);
}

unsigned short *TavPostProcessingDockWidget::RadarPicture(bool processed, int *w, int *h) const
{
    // The hook's answer is final: if it returns null, the document is not tried.
    if (s_RadarPicture)
        return s_RadarPicture(processed, w, h);
    // The sizes are not written on this path, so a caller has to test the returned pointer before
    // using w and h.
    if (!m_pDocument)
        return nullptr;
    return processed ? m_pDocument->GetActualPPBuffer(w, h) : m_pDocument->GetActualHDRBuffer(w, h);
}

TavPostProcessingDockWidget::~TavPostProcessingDockWidget()
{
    // Each registration is withdrawn only while it still names this dock; if a newer dock has
    // taken over, destroying the older one leaves the newer one registered.
    if (CPostProcessing::KernelCatalogue() == this)
        CPostProcessing::SetKernelCatalogue(nullptr);
    if (CPostProcessing::Dock() == this)
        CPostProcessing::SetDock(nullptr);
    if (g_pTavPostProcessingDockWidget == this)
        g_pTavPostProcessingDockWidget = nullptr;
    // Items that no catalogue list took (none in practice) are freed here;
    // the lists own the others.
    for (QListWidgetItem *item : m_apOperatorListItems)
        if (item && !item->listWidget())
            delete item;
    // The filter buttons' row is a layout no other layout took: it is the
    // dock's to free (the buttons themselves are the dock's children).
    if (m_pFilterButtonLayout && m_pFilterButtonLayout->parent() == nullptr)
        delete m_pFilterButtonLayout;
}

void TavPostProcessingDockWidget::Log(double t, const char *step)
{
    // t is a start time from MP_UI_GetActualTime. The cast drops the fraction, so a difference of
    // 12.9 is logged as 12.
    qCDebug(lcTiming, " %d ms - %s", static_cast<int>(MP_UI_CalcTimeDifference(t)), step);
}

void TavPostProcessingDockWidget::LoadCatalogue(const QString &path, bool addon)
{
    QDomDocument doc;
    QFile file(path);
    // An add-on that cannot be opened is skipped without a message. The built-in catalogue hands
    // on an empty document instead, so AddToStackedWidgetFromDoc runs for it in every case.
    if (!file.open(QIODevice::ReadOnly)) {
        if (!addon)
            AddToStackedWidgetFromDoc(doc);
        return;
    }
    QString message;
    int line = 0, column = 0;
    const bool parsed = doc.setContent(&file, &message, &line, &column);
    const QString where = addon ? path : QStringLiteral("PPOperators.xml");
    if (!parsed) {
        qCCritical(lcGui, "ERROR in %s: %s at line %d column %d", qPrintable(where), qPrintable(message), line, column);
        // Drops whatever the parser left behind, so a catalogue with an error adds nothing instead
        // of the part before the error.
        doc.clear();
    } else if (addon) {
        qCDebug(lcTrace, "Addon XML %s successful", qPrintable(path));
    }
    file.close();
    AddToStackedWidgetFromDoc(doc);
}

QString TavPostProcessingDockWidget::ToolTip(const QString &text) { return GUI::TooltipFrame(text); }

void TavPostProcessingDockWidget::InitializeEditingMode()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    // Relies on the title bar the constructor has installed; the buttons show there because their
    // row joins its vertical layout.
    if (auto *layout = qobject_cast<QVBoxLayout *>(titleBarWidget() ? titleBarWidget()->layout() : nullptr))
        layout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"), this);
    m_pFinishModeButton->setCheckable(true);
    // Finish mode is the starting state. setChecked does not emit clicked, so
    // SetupDockWidgetByMode is not triggered here, where the widgets it needs do not exist yet.
    m_pFinishModeButton->setChecked(true);
    m_pFinishModeButton->setFixedHeight(24);
    m_pFinishModeButton->setToolTip(ToolTip(tr("tooltip Finalisieren Button")));
    row->addWidget(m_pFinishModeButton);
    m_pExpertModeButton = new QPushButton(tr("Experte"), this);
    m_pExpertModeButton->setCheckable(true);
    m_pExpertModeButton->setChecked(false);
    m_pExpertModeButton->setFixedHeight(24);
    m_pExpertModeButton->setToolTip(ToolTip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pExpertModeButton);
    // Hidden but still connected and still read by IsExpertMode; while it stays hidden, the user
    // cannot click into expert mode.
    m_pExpertModeButton->hide();
    connect(m_pFinishModeButton, &QPushButton::clicked, this, &TavPostProcessingDockWidget::modeButtonClicked);
    connect(m_pExpertModeButton, &QPushButton::clicked, this, &TavPostProcessingDockWidget::modeButtonClicked);
}

void TavPostProcessingDockWidget::modeButtonClicked()
{
    // A click has already toggled the checkable button, so clicking the active mode would switch
    // it off. Setting both states makes the two an exclusive pair: a click on the checked finish
    // button leaves it checked.
    if (sender() == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    } else if (sender() == m_pFinishModeButton) {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

bool TavPostProcessingDockWidget::IsExpertMode() const
{
    // A button not created yet counts as not being in expert mode.
    return m_pExpertModeButton && m_pExpertModeButton->isChecked();
}

void TavPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The grey panel, too, is hidden in both modes. A panel may have no group box, hence the null
    // tests.
    if (QGroupBox *grey = m_pGrey->GroupBox())
        grey->hide();
    // The film-type and light-effect panels are hidden in both modes.
    if (QGroupBox *filmType = m_pFilmType->GroupBox())
        filmType->hide();
    if (QGroupBox *lightEffect = m_pLightEffect->GroupBox())
        lightEffect->hide();
    // The structure assistant and the optimizer stay hidden in both modes;
    // the painter panels belong to finish mode.
    if (QGroupBox *structure = m_pStructure->GroupBox())
        structure->hide();
    if (QGroupBox *optimizer = m_pOptimizer->GroupBox())
        optimizer->hide();
    const bool finish = m_pFinishModeButton && m_pFinishModeButton->isChecked();
    if (QGroupBox *selective = m_pPainters->SelectivePainterGroupBox())
        selective->setVisible(finish);
    if (QGroupBox *stencil = m_pPainters->StencilGroupBox())
        stencil->setVisible(finish);
    // The modes are tested by their own buttons, not as if and else. Were both checked, the finish
    // block would run last and win; were neither checked, the filter stack and the grain panel
    // would keep their present visibility.
    if (IsExpertMode()) {
        m_pFilterStackGroupBox->show();
        // The stacked widget appears only when the operator list has at least one row.
        m_pOperatorStackedWidget->setVisible(m_pOperatorList->count() > 0);
        m_pTonemappingCollapsible->hide();
        m_pFilterCollapsible->hide();
        if (QGroupBox *grain = m_pGrain->GroupBox())
            grain->hide();
    }
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked()) {
        m_pFilterStackGroupBox->hide();
        m_pOperatorStackedWidget->hide();
        m_pTonemappingCollapsible->hide();
        m_pFilterCollapsible->hide();
        if (QGroupBox *grain = m_pGrain->GroupBox())
            grain->show();
    }
}

void TavPostProcessingDockWidget::SetDynamicStyleSheets()
{
    m_pSharpen->SetSharpenAreaStyleSheets();
    SetExportAreaStyleSheets();
    // Without a search field the sharpen and export areas have still received their styles above.
    if (!m_pFilterSearchLineEdit)
        return;
    // The search field shows its magnifier as its own icon, so the sheet
    // needs no background picture.
    const QString sheet = QStringLiteral(
        "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
        "color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
        "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; "
        "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
        "#STYLE_BACKGROUND+5); color: #STYLE_TEXTCOLOR; font-weight: "
        "bold; }");
    // The host replaces codes such as #STYLE_BORDERCOLOR with values; without a host they stay in
    // the sheet as they are. The expansion happens once per call, so changed values show only
    // after another call.
    IKitHost *host = IKitHost::Current();
    m_pFilterSearchLineEdit->setStyleSheet(host ? host->ExpandStyleCodes(sheet) : sheet);
}

void TavPostProcessingDockWidget::GetInfoText(QString &text)
{
    // Translated anew at each call, so the text follows the translator installed at that moment;
    // the caller's string is overwritten, not extended.
    m_strInfoText = tr("TavPostProcessingDockWidget torvale VERSION_PRAVISEL");
    m_strInfoText += "</br>";
    text = m_strInfoText;
}

void TavPostProcessingDockWidget::Resize()
{
    if (m_pContentWidget)
        m_pContentWidget->adjustSize();
}

// ------------------------------------------------------ what the run reads

SPostProcessingDockState TavPostProcessingDockWidget::Snapshot() const
{
    // Returned by value, so the caller holds its own state object. The film type, sharpen and
    // grain panels write their parts into it one after the other; the other panels contribute
    // nothing.
    SPostProcessingDockState s;
    s.bValid = true;
    m_pFilmType->FillSnapshot(s);
    m_pSharpen->FillSnapshot(s);
    m_pGrain->FillSnapshot(s);
    return s;
}

// Passes a measured value to the sharpen panel, so the code that measures needs to know only the
// dock, not the panel.
void TavPostProcessingDockWidget::SetMeasuredBlurValue(float value) { m_pSharpen->SetMeasuredBlurValue(value); }

void TavPostProcessingDockWidget::SetPercentileValues(float q1, float q2, float q3)
{
    // The three values go on in the order received and without any check here.
    m_pSharpen->SetPercentileValues(q1, q2, q3);
}

// ------------------------------------------------------ the magnifier

void TavPostProcessingDockWidget::UpdateRadarLabel(float x, float y) { m_pRadar->UpdateRadarLabel(x, y); }

// Only forwards, like its neighbours; m_pRadar is created early in the constructor, before the
// document's signal is connected.
void TavPostProcessingDockWidget::UpdateRadarTooltip(QString keyText) { m_pRadar->UpdateRadarTooltip(keyText); }

void TavPostProcessingDockWidget::OnRadarLock() { m_pRadar->OnRadarLock(); }
