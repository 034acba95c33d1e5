// Construction of the HDR operator dock and the reading of its operator
// catalogue: the list of accepted operators, one parameter page each, and
// the slider table whose slot j feeds parameter row j of the operator's
// kernel.
#include "gui_style.h"
#include "document/tavdocument.h"
#include "mp_log.h"
#include "tavoperatordockwidget.h"

#include "mainwindow/_qlabel.h"
#include "gui_combobox.h"
#include "services/tavicons.h"
#include "ikithost.h"
#include "tavslider.h"
#include "gui_pagestack.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QScrollArea>
#include <QTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

// Set at the end of the constructor, once the dock is fully built, so the dock built last is the
// one found here. It is null while no dock has been finished.
TavOperatorDockWidget *g_pTavOperatorDockWidget = nullptr;
// Read during construction, so a changed path affects docks built afterwards and not those that
// already exist.
QString TavOperatorDockWidget::s_sCatalogPath = QStringLiteral(":/operators/HDROperators.xml");
// Shared by all docks and null until SetDeGhostPeer is called. The dock's destructor does not
// delete it, so its owner must clear it before the peer goes away.
IDeGhostPeer *TavOperatorDockWidget::s_pDeGhostPeer = nullptr;

namespace {

QString Tip(const QString &translated) { return TavIcons::ToolTip(translated); }

// Catalogue texts are translated in the catalogue's own context.
QString CatalogueText(const QString &text)
{
    // The text itself is the lookup key, so a catalogue entry must match the string in the table
    // below exactly to be translated. Without a match translate() returns the text as it stands in
    // the catalogue.
    return QCoreApplication::translate("HDROperators.xml", text.toUtf8().constData());
}

// The texts of the compiled-in catalogue, for the translator.
[[maybe_unused]] const char *const kCatalogueTexts[] = {
    QT_TRANSLATE_NOOP("HDROperators.xml", "Durchschnitt"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entropie"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelHDRaverage"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelFastHDRentropy"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Halo-Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "niedrig"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hoch"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "gering"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "scharf"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "weich"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hart"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Halo Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Glättung"),
};

// Both catalogue passes use this test, which keeps list rows, pages and slider rows aligned. A
// missing or non-numeric version reads as 0 and is accepted, as is 100, while 101 is rejected. Any
// visible value other than "1" drops the operator.
bool AcceptedOperator(const QDomElement &op)
{
    return op.attribute("visible") == QLatin1String("1") && op.attribute("version").toInt() <= 100;
}

} // namespace

// ---------------------------------------------------------------- the list

QAction *(*_QListWidgetWithContextMenu::s_RunMenu)(QMenu *, const QPoint &) = nullptr;

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent) : QListWidget(parent)
{
    m_pResetAction = new QAction(TavIcons::Icon("KontextMenuToDefault"), tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event)
{
    // Remembered because the action's triggered signal says nothing about the item. It is null
    // over an empty area, and then no menu opens.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        if (s_RunMenu) {
            // The hook stands in for QMenu::exec(). It merely returns the chosen action, so that
            // action is triggered here, whereas exec() does this itself. Null means that nothing
            // was chosen.
            if (QAction *chosen = s_RunMenu(&menu, event->globalPos()))
                chosen->trigger();
        } else {
            menu.exec(event->globalPos());
        }
    }
    // The call goes past QListWidget to the scroll area's handler. The event is then marked as
    // ignored, so it travels on to the parent widget even though a menu may have been shown.
    QAbstractScrollArea::contextMenuEvent(event);
    event->ignore();
}

void _QListWidgetWithContextMenu::contextClick()
{
    // The reset action is offered only in a menu opened over an item, so m_pContextItem has been
    // set by the time this runs from the menu.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

// ---------------------------------------------------------------- the dock

TavOperatorDockWidget::TavOperatorDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                             IOperatorDockHost *host, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags), m_pDocument(document), m_pHost(host)
{
    // 1. The catalogue.
    QDomDocument doc;
    // The document is read once and passed to both passes, ReadOperatorList and ReadOperatorPages.
    // If the file does not open it stays empty, and the dock is built with no operators instead of
    // failing.
    QFile file(s_sCatalogPath);
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0, column = 0;
        if (!doc.setContent(&file, &message, &line, &column)) {
            qCCritical(lcGui, "ERROR in HDROperators.xml: %s at line %d column %d", qPrintable(message), line, column);
            // A fresh document drops anything the failed parse may have left, so a broken
            // catalogue behaves like an empty one.
            doc = QDomDocument();
        }
        file.close();
    }

    // 2. Content layout and export area.
    QVBoxLayout *content = ContentLayout();
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->setSpacing(14);
    content->setContentsMargins(9, 11, 7, 11);
    InitializeExportArea();
    content->addSpacing(12);

    // 3.-4. The merge method, hidden.
    BuildFusionGroup();

    // 5.-6. The operator list from the catalogue's first pass.
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(this);
    m_pOperatorListWidget->setFixedWidth(ContentWidget()->width() - 20);
    // Sets m_iOperatorCount, on which the list height, the slider table and the preset box below
    // all depend. It has to run before any of them.
    ReadOperatorList(doc);
    const int rowHeight = m_pOperatorListWidget->count() > 0 ? m_pOperatorListWidget->sizeHintForRow(0) : 0;
    // One row more than there are operators. Two operators with rows 17 high give 17 * 3 = 51, and
    // an empty list gives 8 * 1 = 8, since the row height is not asked for without a row.
    m_pOperatorListWidget->setFixedHeight(qMax(8, rowHeight) * (m_iOperatorCount + 1));
    // One row of kSlots pointers for each accepted operator, freed in the destructor. With no
    // operators a single entry is allocated, but SliderAt() and the destructor stay below the
    // count and do not read it.
    m_pppOperatorSliders = new TavSlider **[m_iOperatorCount > 0 ? m_iOperatorCount : 1];
    for (int r = 0; r < m_iOperatorCount; ++r) {
        m_pppOperatorSliders[r] = new TavSlider *[kSlots];
        // Slots for which ReadOperatorPages builds no slider keep this null, and SliderAt() hands
        // it on, so its callers must test the result.
        for (int j = 0; j < kSlots; ++j)
            m_pppOperatorSliders[r][j] = nullptr;
    }

    // 7. HDR presets, then the list.
    BuildPresetGroup();
    content->addWidget(m_pOperatorListWidget);
    content->addSpacing(15);

    // 8. Smoothing and the parameter pages.
    m_pHDRSmoothingGroupBox = new QGroupBox(this);
    m_pHDRSmoothingGroupBox->setFixedHeight(50);
    m_pHDRSmoothingGroupBox->setToolTip(Tip(tr("tooltip HDRSmoothing Groupbox")));
    auto *smoothingLayout = new QVBoxLayout(m_pHDRSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pHDRSmoothingComboBox = new GUI::CComboBox(this);
    smoothingLayout->addWidget(m_pHDRSmoothingComboBox);
    connect(m_pHDRSmoothingComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavOperatorDockWidget::smoothingSelected);
    m_pOperatorGroupBox = new QGroupBox(this);
    auto *operatorLayout = new QVBoxLayout(m_pOperatorGroupBox);
    operatorLayout->setContentsMargins(0, 0, 0, 0);
    m_pOperatorStackedWidget = new GUI::CPageStack();
    operatorLayout->addWidget(m_pOperatorStackedWidget);
    content->addWidget(m_pHDRSmoothingGroupBox);
    content->addWidget(m_pOperatorGroupBox);
    // Connected before operatorSelected: slots run in the order of connection, so the page has
    // already changed when operatorSelected runs. The first item became current while the list was
    // being read, before these connections, and so did not reach them.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pOperatorStackedWidget,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &TavOperatorDockWidget::operatorSelected);
    // A double click and the reset entry of the context menu both deliver an item to the same
    // slot, so they do the same thing.
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &TavOperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &TavOperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking the list would report itemEntered just while a mouse button is held
    // down.
    m_pOperatorListWidget->setMouseTracking(true);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &TavOperatorDockWidget::listItemEntered);
    // Needs the slider table and the page stack, and so comes after both. The list is already
    // filled, which lets list row, page and table row share one index.
    ReadOperatorPages(doc);
    SetOperatorStackedWidgetStylesheet();

    // 9.-11. De-ghosting, depth map, dynamics: built and hidden.
    BuildDeGhostGroup();
    BuildDepthmapGroup();
    BuildDynamicGroup();

    // Docking or undocking changes the title bar: the height follows.
    connect(this, &QDockWidget::topLevelChanged, this,
            [this] { QTimer::singleShot(0, this, &TavOperatorDockWidget::FitHeightToContent); });

    // 12. The two signals reach the main window.
    if (parent) {
        // The parent is known just as a QWidget, so its slots are looked up by name. The test lets
        // the dock live under a parent that lacks them without a failed connection, and such a
        // parent simply hears nothing.
        const QMetaObject *meta = parent->metaObject();
        if (meta->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        if (meta->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }

    // 13. Only the preset group shows.
    m_pHDRPresetComboBox->setFixedWidth(width() - 40);
    // The hidden widgets stay alive and connected: a change of the list's current row still
    // switches the page and runs operatorSelected.
    m_pOperatorListWidget->hide();
    m_pHDRSmoothingGroupBox->hide();
    m_pOperatorGroupBox->hide();
    // A starting height, and also the least height FitHeightToContent will set once the dock is
    // visible.
    setFixedHeight(90);

    // 14. Defaults, without a word to the main window.
    const bool blocked = blockSignals(true);
    // Blocking covers the signals of the dock itself. The child widgets still emit and the dock's
    // slots still run, so the values settle while operatorUpdated and operatorUpdatedForced stay
    // silent. The earlier blocking state is restored afterwards.
    ResetAllValues();
    blockSignals(blocked);

    // 15.
    g_pTavOperatorDockWidget = this;
    ContentWidget()->adjustSize();
    // A new, empty document starts with the default operator.
    if (document)
        connect(document, &TavDocument::documentCleared, this, &TavOperatorDockWidget::OnDocumentCleared);
}

void TavOperatorDockWidget::showEvent(QShowEvent *event)
{
    TavDockWidget::showEvent(event);
    // The title bar and frames are known once the dock is laid out.
    QTimer::singleShot(0, this, &TavOperatorDockWidget::FitHeightToContent);
}

// Makes the dock as high as its content plus everything around the scroll area's viewport. A dock
// 90 high with a viewport of 60 has 30 around it: content of 110 gives 140, and content of 40
// gives 70, which is raised to 90.
void TavOperatorDockWidget::FitHeightToContent()
{
    QScrollArea *area = ScrollArea();
    // A hidden dock is left alone, since its layout sizes may not be settled; showEvent asks for
    // the fit again once it is shown.
    if (area == nullptr || !isVisible())
        return;
    // The content must take its new size before it is measured below, or the height would follow
    // the earlier content.
    ContentWidget()->adjustSize();
    const int chrome = height() - area->viewport()->height();
    const int needed = std::max(90, chrome + ContentWidget()->height());
    // An unchanged height is not set again, which spares a further layout pass.
    if (needed != height())
        setFixedHeight(needed);
}

// Frees the pointer table and not the sliders in it: those are children of their pages, and Qt
// deletes them with the widget tree.
TavOperatorDockWidget::~TavOperatorDockWidget()
{
    if (m_pppOperatorSliders) {
        for (int r = 0; r < m_iOperatorCount; ++r)
            delete[] m_pppOperatorSliders[r];
        delete[] m_pppOperatorSliders;
        m_pppOperatorSliders = nullptr;
    }
    // A dock built later may have taken over the global pointer, and the end of an older one must
    // not clear it.
    if (g_pTavOperatorDockWidget == this)
        g_pTavOperatorDockWidget = nullptr;
}

void TavOperatorDockWidget::SetDeGhostPeer(IDeGhostPeer *peer) { s_pDeGhostPeer = peer; }

IDeGhostPeer *TavOperatorDockWidget::DeGhostPeer() { return s_pDeGhostPeer; }

void TavOperatorDockWidget::GetInfoText(QString &text) { text = tr("TavOperatorDockWidget torvale"); }

void TavOperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (m_pOperatorStackedWidget == nullptr)
        return;
    // A tooltip takes the style sheet of the widget it belongs to, so the transparent background
    // would reach it as well. The QToolTip rule gives it a background and colours of its own.
    QString sheet =
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }";
    // The style codes need the main window's style; without it the pages
    // keep the inherited look.
    if (IKitHost::Current() == nullptr)
        return;
    m_pOperatorStackedWidget->setStyleSheet(GUI::CStyle::ReplaceStyleSheetCodes(sheet));
}

// Combines the bounds test with the lookup. The result is null for a row or slot outside the
// table, and also for a valid slot whose parameter has no slider.
TavSlider *TavOperatorDockWidget::SliderAt(int row, int slot) const
{
    if (m_pppOperatorSliders == nullptr || row < 0 || row >= m_iOperatorCount || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_pppOperatorSliders[row][slot];
}

// ---------------------------------------------------------------- groups

void TavOperatorDockWidget::BuildFusionGroup()
{
    m_pHDRFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pHDRFusionGroupBox->setToolTip(Tip(tr("tooltip HDRFusion Groupbox")));
    ContentLayout()->addWidget(m_pHDRFusionGroupBox);
    auto *layout = new QVBoxLayout(m_pHDRFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *buttons = new QHBoxLayout();
    m_pHDRMode1Button = new QPushButton(this);
    m_pHDRMode1Button->setIcon(TavIcons::Icon("HDRMode1"));
    m_pHDRMode1Button->setToolTip(Tip(tr("tooltip 32-Bit HDR")));
    m_pHDRMode1Button->setFixedSize(125, 32);
    // The two mode buttons are checkable but belong to no exclusive group. Both report to
    // hdrFusionButtonClicked, so nothing in this setup stops both from being checked. The second
    // starts as the checked one.
    m_pHDRMode1Button->setCheckable(true);
    m_pHDRMode1Button->setChecked(false);
    m_pHDRMode2Button = new QPushButton(this);
    m_pHDRMode2Button->setIcon(TavIcons::Icon("HDRMode2"));
    m_pHDRMode2Button->setToolTip(Tip(tr("tooltip 64-Bit ultra HDR")));
    m_pHDRMode2Button->setFixedSize(125, 32);
    m_pHDRMode2Button->setCheckable(true);
    m_pHDRMode2Button->setChecked(true);
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &TavOperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &TavOperatorDockWidget::hdrFusionButtonClicked);
    buttons->addWidget(m_pHDRMode1Button);
    buttons->addWidget(m_pHDRMode2Button);
    layout->addLayout(buttons);

    auto *metric = new QHBoxLayout();
    m_pHDRFusionMetricLabel = new QLabel(tr("Szenario"), this);
    m_pHDRFusionMetricLabel->setFixedWidth(80);
    m_pHDRFusionMetricComboBox = new GUI::CComboBox(this);
    for (const char *text :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pHDRFusionMetricComboBox->addItem(tr(text));
    m_pHDRFusionMetricComboBox->setToolTip(Tip(tr("tooltip HDRFusion Metric Combobox")));
    m_pHDRFusionMetricComboBox->setMaxVisibleItems(20);
    // Selected before the connect below, so filling the box does not run
    // fusionMetricComboBoxIndexChanged. The fusion box further down follows the same order.
    m_pHDRFusionMetricComboBox->setCurrentIndex(0);
    connect(m_pHDRFusionMetricComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavOperatorDockWidget::fusionMetricComboBoxIndexChanged);
    metric->addWidget(m_pHDRFusionMetricLabel);
    metric->addWidget(m_pHDRFusionMetricComboBox);
    layout->addLayout(metric);

    m_pHDRFusionComboBox = new GUI::CComboBox(this);
    m_pHDRFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pHDRFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pHDRFusionComboBox->setToolTip(Tip(tr("tooltip HDRFusion Combobox")));
    m_pHDRFusionComboBox->setFixedWidth(262);
    m_pHDRFusionComboBox->setCurrentIndex(0);
    m_pHDRFusionComboBox->setMaxVisibleItems(10);
    connect(m_pHDRFusionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavOperatorDockWidget::fusionComboBoxIndexChanged);
    layout->addWidget(m_pHDRFusionComboBox);

    // These three are hidden on their own as well as with the group, so showing the group brings
    // back the mode buttons alone.
    m_pHDRFusionComboBox->hide();
    m_pHDRFusionMetricLabel->hide();
    m_pHDRFusionMetricComboBox->hide();
    m_pHDRFusionGroupBox->hide();
}

void TavOperatorDockWidget::BuildPresetGroup()
{
    m_pHDRPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pHDRPresetGroupBox->setFixedHeight(50);
    m_pHDRPresetGroupBox->setToolTip(Tip(tr("tooltip HDRPreset Groupbox")));
    ContentLayout()->addWidget(m_pHDRPresetGroupBox);
    auto *layout = new QVBoxLayout(m_pHDRPresetGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pHDRPresetComboBox = new GUI::CComboBox(this);
    m_pHDRPresetComboBox->setFixedWidth(282);
    layout->addWidget(m_pHDRPresetComboBox);
    // Row 0 is not offered, so box index i stands for preset row i + 1 as long as no earlier row
    // was left out. A row is left out when its operator is not in the list: with two operators, a
    // preset for operator 1 is added and one for operator 2 is not. The operator list must
    // therefore be filled first.
    for (int r = 1; r < kHDRPresetRows; ++r)
        if (int(HDRpresets[r].fOperator) < m_pOperatorListWidget->count())
            m_pHDRPresetComboBox->addItem(tr(HDRpresetNames[r]));
    m_pHDRPresetComboBox->setMaxVisibleItems(41);
    // Runs before the connect, so the selection made here does not reach comboBoxIndexChanged. The
    // smoothing box, the parameter pages and their sliders are not built yet at this point, so
    // ResetPreset() must not depend on them.
    ResetPreset();
    connect(m_pHDRPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavOperatorDockWidget::comboBoxIndexChanged);
}

void TavOperatorDockWidget::BuildDeGhostGroup()
{
    m_DeGhost.pGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    // A group box becomes checked when it is made checkable, so the group starts switched on until
    // some other code changes it.
    m_DeGhost.pGroupBox->setCheckable(true);
    m_DeGhost.pGroupBox->setToolTip(Tip(tr("RAW DeGhost Groupbox")));
    connect(m_DeGhost.pGroupBox, &QGroupBox::clicked, this, &TavOperatorDockWidget::deGhostGroupBoxClicked);
    auto *layout = new QVBoxLayout(m_DeGhost.pGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *localRow = new QHBoxLayout();
    m_DeGhost.pLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_DeGhost.pLocalCheckBox->setToolTip(Tip(tr("tooltip use local MTB")));
    m_DeGhost.pLocalCheckBox->setChecked(false);
    connect(m_DeGhost.pLocalCheckBox, &QCheckBox::clicked, this, &TavOperatorDockWidget::deGhostLocalCheckBoxClicked);
    localRow->addWidget(m_DeGhost.pLocalCheckBox);
    layout->addLayout(localRow);

    auto *methodRow = new QHBoxLayout();
    methodRow->setAlignment(Qt::AlignRight);
    m_DeGhost.pLocalComboBox = new GUI::CComboBox(this);
    for (const char *text : {QT_TR_NOOP("Landschaft/Himmel"), QT_TR_NOOP("Straßen/Gebäude"),
                             QT_TR_NOOP("Menschen/Tiere"), QT_TR_NOOP("Sportwagen/Feuer")})
        m_DeGhost.pLocalComboBox->addItem(tr(text));
    m_DeGhost.pLocalComboBox->setToolTip(Tip(tr("LocalMTB Method")));
    m_DeGhost.pLocalComboBox->setFixedSize(130, 24);
    m_DeGhost.pLocalComboBox->setMaxVisibleItems(4);
    // The third entry is preselected before the connect, so deGhostLocalComboBoxIndexChanged does
    // not run. The box starts disabled to match the unchecked local check box above.
    m_DeGhost.pLocalComboBox->setCurrentIndex(2);
    m_DeGhost.pLocalComboBox->setEnabled(false);
    connect(m_DeGhost.pLocalComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavOperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    methodRow->addWidget(m_DeGhost.pLocalComboBox);
    layout->addLayout(methodRow);

    m_DeGhost.pBlendSlider = new TavSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 200, 5, 1, false,
                                           "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_DeGhost.pBlendSlider->setToolTip(Tip(tr("RAW DeGhost Slider Intensität")));
    // The centre is given as a fraction here, while the range above is in whole percent from 0 to
    // 200.
    m_DeGhost.pBlendSlider->SetCenterValueF(0.5f);
    connect(m_DeGhost.pBlendSlider, &TavSlider::valueUpdated, this,
            &TavOperatorDockWidget::deGhostBlendSliderValueChanged);
    layout->addWidget(m_DeGhost.pBlendSlider);

    // The range starts at 1 and not at 0, so the lowest position still stands for some sharpness.
    // The centre of 0.5 equals the sharpness DeGhostFull falls back on when there is no operator
    // dock.
    m_DeGhost.pSlider = new TavSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, 5, 1, false,
        "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, stop:0.65 "
        "#ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
        false);
    m_DeGhost.pSlider->setToolTip(Tip(tr("RAW DeGhost Slider Schärfe")));
    m_DeGhost.pSlider->SetCenterValueF(0.5f);
    connect(m_DeGhost.pSlider, &TavSlider::valueUpdated, this, &TavOperatorDockWidget::deGhostSliderValueChanged);
    layout->addWidget(m_DeGhost.pSlider);

    m_DeGhost.pPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_DeGhost.pPanoramaCheckBox->setToolTip(Tip(tr("tooltip panorama checkbox")));
    m_DeGhost.pPanoramaCheckBox->setChecked(false);
    connect(m_DeGhost.pPanoramaCheckBox, &QCheckBox::clicked, this,
            &TavOperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_DeGhost.pPanoramaCheckBox);

    ContentLayout()->addWidget(m_DeGhost.pGroupBox);
    // Each control is hidden by itself in addition to the group. Showing the group is not enough
    // to bring them back; each needs its own show().
    m_DeGhost.pLocalCheckBox->hide();
    m_DeGhost.pLocalComboBox->hide();
    m_DeGhost.pBlendSlider->hide();
    m_DeGhost.pSlider->hide();
    m_DeGhost.pPanoramaCheckBox->hide();
    m_DeGhost.pGroupBox->hide();
}

void TavOperatorDockWidget::BuildDepthmapGroup()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto *layout = new QVBoxLayout(m_pDepthmapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pDepthmapInvertButton = new QPushButton(tr("Tiefenkarte invertieren"), this);
    m_pDepthmapInvertButton->setToolTip(Tip(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthmapInvertButton->setFixedHeight(24);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapInvertButton->setChecked(false);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &TavOperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthmapInvertButton);

    m_pDepthmapSmoothSlider =
        new TavSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), "%", 0, 100, 10, 1, false, " ", false);
    m_pDepthmapSmoothSlider->setToolTip(Tip(tr("Tooltip Depthmap Smooth Slider")));
    // Value and centre are set to the same 0.5 before the connect, so building the slider does not
    // run depthmapSmoothSliderValueChanged.
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    connect(m_pDepthmapSmoothSlider, &TavSlider::valueUpdated, this,
            &TavOperatorDockWidget::depthmapSmoothSliderValueChanged);
    layout->addWidget(m_pDepthmapSmoothSlider);

    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), this);
    m_pDepthmapSaveButton->setIcon(TavIcons::Icon("TiefenkarteSpeichern"));
    m_pDepthmapSaveButton->setToolTip(Tip(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthmapSaveButton->setFixedHeight(30);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &TavOperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthmapSaveButton);

    ContentLayout()->addWidget(m_pDepthmapGroupBox);
    m_pDepthmapGroupBox->hide();
}

void TavOperatorDockWidget::BuildDynamicGroup()
{
    m_pHDRDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto *layout = new QVBoxLayout(m_pHDRDynamicGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pSigmoidSlider =
        new TavSlider(this, tr("Kompression"), tr("-"), tr("+"), "%", -100, 100, 10, 1, false, " ", false);
    m_pSigmoidSlider->setToolTip(Tip(tr("HDR Dynamik Slider Tooltip")));
    // Set before the connect, as for the depth-map slider, so sigmoidSliderValueChanged does not
    // run while the labels below are still to be built.
    m_pSigmoidSlider->SetValueF(0.5f);
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    connect(m_pSigmoidSlider, &TavSlider::valueUpdated, this, &TavOperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);

    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignVCenter);
    m_pSigmoidDarkButton = new QPushButton(tr("Hochkontrast"), this);
    m_pSigmoidDarkButton->setToolTip(Tip(tr("Tooltip Sigmoid Hochkontrast Button")));
    m_pSigmoidDarkButton->setFixedSize(83, 20);
    m_pSigmoidOptimalButton = new QPushButton(tr("Optimal"), this);
    m_pSigmoidOptimalButton->setToolTip(Tip(tr("Tooltip Sigmoid Optimal Button")));
    m_pSigmoidOptimalButton->setFixedSize(75, 20);
    m_pSigmoidBrightButton = new QPushButton(tr("Komprimiert"), this);
    m_pSigmoidBrightButton->setToolTip(Tip(tr("Tooltip Sigmoid Komprimiert Button")));
    m_pSigmoidBrightButton->setFixedSize(83, 20);
    // The three buttons take 83 + 75 + 83 = 241 pixels, which fits the 255 of the label below and
    // leaves 14 for the gaps. A wider button would push the row past the label.
    row->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    row->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &TavOperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &TavOperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &TavOperatorDockWidget::sigmoidBrightButtonClicked);
    layout->addLayout(row);

    m_pHDRSigmoidLabel = new _QLabel(this);
    m_pHDRSigmoidLabel->setToolTip(Tip(tr("tooltip HDR Dynamik Label Tooltip")));
    m_pHDRSigmoidLabel->setFixedSize(255, 150);
    layout->addWidget(m_pHDRSigmoidLabel);
    m_pHDRContrastLabel = new QLabel(this);
    m_pHDRContrastLabel->setToolTip(Tip(tr("tooltip HDR Dynamik anzeige")));
    m_pHDRContrastLabel->setFixedSize(255, 20);
    m_pHDRContrastLabel->hide();
    layout->addWidget(m_pHDRContrastLabel);

    ContentLayout()->addWidget(m_pHDRDynamicGroupBox);
    // Called last because it works on the dynamics controls, which must all exist by then. The
    // contrast label is hidden again afterwards, so it stays hidden whatever the update did to it.
    UpdateHDRSigmoidLabel();
    m_pHDRContrastLabel->hide();
    m_pHDRDynamicGroupBox->hide();
}

// ---------------------------------------------------------------- catalogue

void TavOperatorDockWidget::ReadOperatorList(const QDomDocument &doc)
{
    // First pass over the catalogue. The elements come in document order, and an empty document
    // yields none, which leaves the list empty and the count at 0.
    const QDomNodeList operators = doc.documentElement().elementsByTagName("operator");
    for (int i = 0; i < operators.count(); ++i) {
        const QDomElement op = operators.at(i).toElement();
        if (!AcceptedOperator(op))
            continue;
        // Counts accepted operators, not elements, so the count equals the number of list rows. If
        // the second of three operators is not visible, the first and third become rows 0 and 1.
        ++m_iOperatorCount;
        auto *item = new QListWidgetItem(CatalogueText(op.attribute("name")));
        // The kernel name travels with the item under Qt::UserRole, so it can be read from the
        // item without going back to the catalogue.
        item->setData(Qt::UserRole, op.attribute("kernel"));
        m_pOperatorListWidget->addItem(item);
        // The first accepted operator becomes the current one, so a list that is not empty starts
        // with a selection.
        if (m_pOperatorListWidget->count() == 1)
            m_pOperatorListWidget->setCurrentItem(item);
    }
}

// Second pass, with the same order and the same test as ReadOperatorList. Row r is thus the same
// operator in the list, the page stack and the slider table; a different filter in one of the
// passes would show one operator's sliders under another's name.
void TavOperatorDockWidget::ReadOperatorPages(const QDomDocument &doc)
{
    const QDomNodeList operators = doc.documentElement().elementsByTagName("operator");
    int r = 0;
    // The bound on r keeps the writes inside the table, which was sized from the first pass.
    for (int i = 0; i < operators.count() && r < m_iOperatorCount; ++i) {
        const QDomElement op = operators.at(i).toElement();
        if (!AcceptedOperator(op))
            continue;
        auto *page = new QWidget(this);
        // Added even if the operator turns out to have no sliders, because a missing page would
        // shift the index of all later ones.
        m_pOperatorStackedWidget->addWidget(page);
        auto *layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QDomNodeList parameters = op.elementsByTagName("parameter");
        // Only the first 11 parameters have a kernel row to reach.
        const int n = qMin(parameters.count(), int(kSlots));
        // Sorts by the order attribute: k is the position on the page, j the place in the
        // catalogue. Parameters with orders 2, 0, 1 appear as j = 1, 2, 0. Equal orders keep their
        // catalogue sequence, a missing order counts as 0, and an order of n or more matches no k,
        // so that parameter gets no slider.
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < n; ++j) {
                const QDomElement p = parameters.at(j).toElement();
                if (p.attribute("visible") != QLatin1String("1") || p.attribute("order").toInt() != k)
                    continue;
                // A visible parameter of another type gets no control, and its slot in the table
                // stays null.
                if (p.attribute("type") != QLatin1String("slider"))
                    continue;
                auto *slider =
                    new TavSlider(page, CatalogueText(p.attribute("name")), CatalogueText(p.attribute("low")),
                                  CatalogueText(p.attribute("high")), p.attribute("unit"), p.attribute("min").toInt(),
                                  p.attribute("max").toInt(), 5, p.attribute("grating").toUInt(), false,
                                  CatalogueText(p.attribute("style")), false);
                // Stored under the catalogue index j and not under the display position k. The
                // slot picks the kernel's parameter row, so changing the order attribute
                // rearranges the page without changing which value a slider feeds.
                m_pppOperatorSliders[r][j] = slider;
                layout->addWidget(slider);
                slider->setToolTip(Tip(CatalogueText(p.attribute("tooltip"))));
                // The default is a fraction, unlike min and max, which are read as whole numbers.
                // A missing or unreadable default gives 0.
                const float fraction = p.attribute("default").toFloat();
                slider->SetValueF(fraction);
                slider->SetCenterValueF(fraction);
                // Connected after the default has been set, so building the pages does not run
                // parameterSliderValueChanged.
                connect(slider, &TavSlider::valueUpdated, this, &TavOperatorDockWidget::parameterSliderValueChanged);
            }
        }
        // Advances for accepted operators alone; the continue above skips it for rejected ones,
        // just as the first pass does not count them.
        ++r;
    }
}
