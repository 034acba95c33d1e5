// The stack area and the catalogue area of the post-processing dock: the
// group box of the chosen filters with the page stack, the two catalogue
// lists, the type filter buttons, the search field and the list headers.
#include "tavpostprocessingdockwidget.h"

#include "_qlistwidget.h"
#include "gui_lineeditext.h"
#include "gui_pagestack.h"
#include "tavcollapsible.h"
#include "services/tavicons.h"
#include "tavpostprocesslistwidget.h"
#include "tavtonemappinglistwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds the widgets of the catalogue and stack areas, fills the two catalogue lists and decides
// which of their rows show. InitializeTonemappingPostprocessList has to run before
// InitializeFilterStack, because the latter connects to the lists, buttons and collapsible the
// former creates; both need m_pContentLayout. AddEffectsToListWidgets then moves the prepared
// items into the lists. Clicks on the type buttons and edits of the search text lead to
// updateFilterList, which hides or shows rows by the operator id stored under Qt::UserRole. The
// filter passes end in updateListHeader, which recounts the rows for the titles.
void TavPostProcessingDockWidget::InitializeFilterStack(QWidget *mainWindow)
{
    (void)mainWindow;
    m_pFilterStackGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pFilterStackGroupBox->setMinimumWidth(285);
    m_pFilterStackGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pFilterStackGroupBox);
    auto *groupLayout = new QVBoxLayout(m_pFilterStackGroupBox);
    groupLayout->setContentsMargins(11, 5, 11, 11);
    groupLayout->setSpacing(3);
    m_pFilterStackGroupBox->setToolTip(ToolTip(tr("tooltip gewählte Filter groupBox")));

    // The stack buttons are reached through the stack list's context menu only.
    auto *buttonRow = new QHBoxLayout;
    // The key arrives untranslated, marked with QT_TR_NOOP at the call so that the translation
    // tools find it, and is looked up here by tr. A plain literal at the call would work but never
    // reach the translation files.
    auto makeStackButton = [this, buttonRow](const char *icon, const char *key) {
        auto *b = new QPushButton(this);
        b->setIcon(TavIcons::Icon(icon));
        b->setToolTip(ToolTip(tr(key)));
        b->setFixedSize(18, 18);
        b->setCheckable(false);
        buttonRow->addWidget(b);
        return b;
    };
    m_pStackAllActiveButton = makeStackButton("StacklistAllActive", QT_TR_NOOP("alle gewählten Filter aktivieren"));
    m_pStackUpToThisButton =
        makeStackButton("StacklistUptothis", QT_TR_NOOP("alle bis zum selektierten Filter einschalten"));
    m_pStackOnlyThisButton = makeStackButton("StacklistOnlythis", QT_TR_NOOP("nur selektierten Filter einschalten"));
    m_pStackAllInactiveButton =
        makeStackButton("StacklistAllInActive", QT_TR_NOOP("alle gewählten Filter deaktivieren"));
    buttonRow->setParent(nullptr);
    delete buttonRow; // the layout is never placed; the buttons stay with the dock

    m_pOperatorList = new _QListWidget(this);
    groupLayout->addWidget(m_pOperatorList);
    // updateListHeader never makes the list taller than this number of rows. The fixed height
    // below is the same limit in pixels by the formula used there: 200 * 20.9 + 2 = 4182. It holds
    // until the first call of updateListHeader fits the list to its rows.
    m_iOperatorListMaxRows = 200;
    m_pOperatorList->setFixedHeight(4182);
    m_pOperatorList->setFixedWidth(256);
    m_pOperatorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pOperatorList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_pFilterCollapsible, &TavCollapsible::collapse, this,
            &TavPostProcessingDockWidget::removeFilterButtonMargins);
    // The context menu entries press the buttons instead of calling a slot of their own. click()
    // toggles a checkable button and emits clicked, so the menu takes the same way through
    // filterButtonClicked as a mouse click would. It also works on a hidden button, but not on a
    // disabled one.
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterAll, m_pFilterAllButton, &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton, &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterMask, m_pFilterMaskButton, &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton,
            &QPushButton::click);
    connect(m_pFilterList, &TavPostProcessListWidget::contextFilterNone, m_pFilterNoneButton, &QPushButton::click);
    // Hidden, the buttons still hold the filter state: IsFilterTypeChecked and updateFilterList
    // read their checked flags, so they must not be removed as mere decoration.
    for (QPushButton *b : {m_pFilterAllButton, m_pFilterMaskButton, m_pFilterEnhanceButton, m_pFilterGeometryButton,
                           m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton,
                           m_pFilterArtisticButton, m_pFilterPanoramaButton, m_pFilterNoneButton})
        b->hide();

    // The signal names differ from the button names: contextFilterAllToggle switches on everything
    // up to the selected filter, and contextFilterAllSingle only the selected one. Keep the pairs
    // as they are when renaming either side.
    connect(m_pOperatorList, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(m_pOperatorList, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(m_pOperatorList, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(m_pOperatorList, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton, &QPushButton::click);
    for (QPushButton *b :
         {m_pStackAllActiveButton, m_pStackUpToThisButton, m_pStackOnlyThisButton, m_pStackAllInactiveButton}) {
        b->hide();
        connect(b, &QPushButton::clicked, this, &TavPostProcessingDockWidget::choosenFilterButtonClicked);
    }
    // The list's own signals reach the stack slots at once, so the dock never
    // sees a row that is already gone.
    connect(m_pOperatorList, &QListWidget::itemChanged, this, &TavPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &TavPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(m_pOperatorList, &_QListWidget::itemContextResetClicked, this, &TavPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    // A double click removes a row here, while on a catalogue row it adds the operator to the
    // stack.
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &TavPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList), static_cast<QListWidget *>(m_pFilterList),
                              static_cast<QListWidget *>(m_pOperatorList)}) {
        // Without mouse tracking Qt emits itemEntered only while a mouse button is held down, so
        // listItemEntered would miss plain hovering.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &TavPostProcessingDockWidget::listItemEntered);
    }
    // "hinzufügen" (or a double click) on a catalogue row appends the operator.
    for (TavTonemappingListWidget *list : {static_cast<TavTonemappingListWidget *>(m_pTonemappingList),
                                           static_cast<TavTonemappingListWidget *>(m_pFilterList)}) {
        connect(list, &TavTonemappingListWidget::contextItemAdd, this,
                &TavPostProcessingDockWidget::addOperatorFromCatalogue);
        connect(list, &QListWidget::itemDoubleClicked, this, &TavPostProcessingDockWidget::addOperatorFromCatalogue);
    }

    auto *panoRow = new QHBoxLayout;
    groupLayout->addLayout(panoRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaModeCheckBox->setToolTip(ToolTip(tr("tooltip 360 Grad Panorama mode")));
    panoRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(this);
    m_pRadiusDisplayButton->setIcon(TavIcons::Icon("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(ToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    panoRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->hide();

    m_pContentLayout->addSpacing(-14);
    m_pOperatorStackedWidget = new GUI::CPageStack(this);
    m_pContentLayout->addWidget(m_pOperatorStackedWidget);
}

// Creates one 18 by 18 button of the type filter row and connects it. m_pFilterButtonLayout must
// exist already. tooltipKey is an untranslated key, icon may be null, and a negative colour means
// no background; any other value is used unchecked as an index into s_PPOperatorColors. For
// example, eTYPE_MASK with a null icon gives a plain coloured button, and -1 with an icon name
// gives an uncoloured one with a picture.
QPushButton *TavPostProcessingDockWidget::MakeFilterButton(const char *tooltipKey, int colour, const char *icon,
                                                           bool checkable, QWidget *mainWindow)
{
    auto *b = new QPushButton(this);
    if (icon)
        b->setIcon(TavIcons::Icon(icon));
    if (colour >= 0) {
        const QColor &c = s_PPOperatorColors[colour];
        b->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", c.red(), c.green(),
                                           c.blue(), c.alpha()));
    }
    b->setToolTip(ToolTip(tr(tooltipKey)));
    b->setCheckable(checkable);
    b->setFixedSize(18, 18);
    m_pFilterButtonLayout->addWidget(b);
    // Connected before the main window's slot, and Qt calls slots in the order of connection, so
    // the list is already filtered when the window reacts.
    connect(b, &QPushButton::clicked, this, &TavPostProcessingDockWidget::filterButtonClicked);
    // A filter chosen makes this dock the one whose help the info dock shows.
    // The window is reached by its slot's name: this area does not include
    // the main window's header.
    if (mainWindow && mainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        connect(b, SIGNAL(clicked()), mainWindow, SLOT(highlightPostProcessingDockWidget()));
    return b;
}

void TavPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget *mainWindow)
{
    m_pTonemappingCollapsible = new TavCollapsible(this);
    m_pTonemappingCollapsible->SetHeader(tr("Tonemapping"));
    m_pTonemappingCollapsible->setMinimumWidth(285);
    m_pTonemappingCollapsible->setMaximumWidth(285);
    m_pTonemappingCollapsible->setStyleSheet("padding-top: 0px;");
    m_pTonemappingCollapsible->setToolTip(ToolTip(tr("tooltip Tonemapping groupBox")));
    m_pTonemappingCollapsible->TransferTooltipToTitle();
    m_pContentLayout->addWidget(m_pTonemappingCollapsible);
    m_pTonemappingList = new TavTonemappingListWidget(this);
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingList, true, true);
    m_pTonemappingList->setFixedWidth(256);
    m_pTonemappingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTonemappingCollapsible->hide();

    m_pFilterCollapsible = new TavCollapsible(this);
    m_pFilterCollapsible->SetHeader(tr("Post-Processing Filter"));
    m_pFilterCollapsible->setMinimumWidth(285);
    m_pFilterCollapsible->setMaximumWidth(285);
    m_pFilterCollapsible->setStyleSheet("padding-top: 0px;");
    m_pFilterCollapsible->setToolTip(ToolTip(tr("tooltip Post-Processing Filter groupBox")));
    m_pFilterCollapsible->TransferTooltipToTitle();
    m_pContentLayout->addWidget(m_pFilterCollapsible);

    // The layout comes before everything that touches it: removeFilterButtonMargins and
    // MakeFilterButton both use it without a null check.
    m_pFilterButtonLayout = new QHBoxLayout;
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    // This button and the "alle deaktivieren" one are not checkable, since they carry no state:
    // they only set the seven type buttons. The others are checkable because their checked flag is
    // the filter itself.
    m_pFilterAllButton = MakeFilterButton(QT_TR_NOOP("alle aktivieren"), -1, "FilterListAllActive", false, mainWindow);
    m_pFilterMaskButton = MakeFilterButton(QT_TR_NOOP("Masken Filter"), eTYPE_MASK, nullptr, true, mainWindow);
    m_pFilterEnhanceButton = MakeFilterButton(QT_TR_NOOP("Kantenfilter"), eTYPE_ENHANCE, nullptr, true, mainWindow);
    m_pFilterGeometryButton =
        MakeFilterButton(QT_TR_NOOP("Geometriefilter"), eTYPE_GEOMETRY, nullptr, true, mainWindow);
    m_pFilterExposureButton =
        MakeFilterButton(QT_TR_NOOP("Belichtungsfilter"), eTYPE_EXPOSURE, nullptr, true, mainWindow);
    m_pFilterColorizeButton = MakeFilterButton(QT_TR_NOOP("Farbfilter"), eTYPE_COLOR, nullptr, true, mainWindow);
    m_pFilterSmoothButton = MakeFilterButton(QT_TR_NOOP("Glättungsfilter"), eTYPE_SMOOTH, nullptr, true, mainWindow);
    m_pFilterArtisticButton =
        MakeFilterButton(QT_TR_NOOP("künstlerische Filter"), eTYPE_ARTWORK, nullptr, true, mainWindow);
    // This button stands for no operator type. When checked it narrows the list further, to
    // entries with bPano set, whatever the type buttons say.
    m_pFilterPanoramaButton =
        MakeFilterButton(QT_TR_NOOP("künstlerische Filter"), eTYPE_NONE, nullptr, true, mainWindow);
    m_pFilterNoneButton =
        MakeFilterButton(QT_TR_NOOP("alle deaktivieren"), -1, "FilterListAllInActive", false, mainWindow);

    m_pFilterSearchLineEdit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, "LineeditSearch", this);
    m_pFilterCollapsible->AddWidget(m_pFilterSearchLineEdit, true, true);
    m_pFilterSearchLineEdit->setToolTip(ToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchLineEdit->setMaxLength(100);
    m_pFilterSearchLineEdit->setFixedSize(256, 24);
    m_pFilterSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // updateFilterList uses m_pFilterList without a null check, and that list is created only
    // below. Text must therefore not be set on the field before then, because textChanged would
    // run the slot at once.
    connect(m_pFilterSearchLineEdit, &QLineEdit::textChanged, this, &TavPostProcessingDockWidget::updateFilterList);

    m_pFilterList = new TavPostProcessListWidget(this);
    m_pFilterCollapsible->AddWidget(m_pFilterList, true, true);
    m_pFilterList->setFixedSize(256, 207);
    m_pFilterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFilterList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pFilterCollapsible->hide();
}

// Moves the prepared items from m_mapTypeItems into the two lists. The groups follow one another
// in the order of m_lstTypeNames, and only within a group are the rows sorted by text, ignoring
// case: "Blur" and "bloom" end up as "bloom", "Blur". A keyword without items adds nothing.
void TavPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString &keyword : m_lstTypeNames) {
        const QList<QListWidgetItem *> group = m_mapTypeItems.value(keyword);
        QStringList texts;
        for (QListWidgetItem *item : group)
            texts << item->text();
        std::sort(texts.begin(), texts.end(), caseInsensitiveLessThan);
        // Only the "tonemapping" group goes to the tone mapping list; every other keyword shares
        // the filter list.
        QListWidget *target = keyword == QLatin1String("tonemapping") ? static_cast<QListWidget *>(m_pTonemappingList)
                                                                      : static_cast<QListWidget *>(m_pFilterList);
        for (const QString &text : texts) {
            for (QListWidgetItem *item : group) {
                if (item->text() != text)
                    continue;
                // addItem hands the item over to the list widget. An item that already belongs to
                // a list is passed over, so calling this method again does not insert it twice.
                if (!item->listWidget())
                    target->addItem(item);
                break;
            }
        }
    }
}

// Tells whether the button of an operator type is checked. The table is indexed by the value of
// the type, so its order has to follow EOperatorType; a new type needs an entry here and a wider
// range check. Types outside the range, and the first slot with its null button, give false.
bool TavPostProcessingDockWidget::IsFilterTypeChecked(EOperatorType type) const
{
    QPushButton *const typeButtons[8] = {nullptr,
                                         m_pFilterEnhanceButton,
                                         m_pFilterGeometryButton,
                                         m_pFilterExposureButton,
                                         m_pFilterColorizeButton,
                                         m_pFilterSmoothButton,
                                         m_pFilterArtisticButton,
                                         m_pFilterMaskButton};
    if (type < eTYPE_TONEMAPPING || type > eTYPE_MASK)
        return false;
    const QPushButton *button = typeButtons[type];
    return button && button->isChecked();
}

// Runs each catalogue row through the tests in turn: a known operator id, the search text in the
// display name, the type button, and last the panorama button. An empty search text is contained
// in every name and so excludes nothing.
void TavPostProcessingDockWidget::updateFilterList()
{
    const QString search = m_pFilterSearchLineEdit ? m_pFilterSearchLineEdit->text() : QString();
    for (int row = 0; row < m_pFilterList->count(); ++row) {
        QListWidgetItem *item = m_pFilterList->item(row);
        const int i = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
        // The id matches no entry of m_vecOperators, so there is no name or type to test and the
        // index must not be used.
        if (i < 0) {
            item->setHidden(true);
            continue;
        }
        const SOperator &entry = m_vecOperators[i];
        if (!entry.strDisplayName.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        // The type is the entry's own: the grey of masks is also the grey of
        // operators without a known type, which no type button filters.
        if (entry.eType >= eTYPE_ENHANCE && entry.eType <= eTYPE_MASK)
            item->setHidden(!IsFilterTypeChecked(static_cast<EOperatorType>(entry.eType)));
        // This has to follow the type test, which could otherwise show the row again. With the
        // smoothing button and the panorama button both checked, a smoothing filter without bPano
        // is first shown and then hidden here.
        if (m_pFilterPanoramaButton->isChecked() && !entry.bPano)
            item->setHidden(true);
    }
    updateListHeader();
}

// Shows all tone mapping rows, as neither the search text nor the type buttons apply to them, and
// fits the list's height to their number.
void TavPostProcessingDockWidget::updateFilterTMList()
{
    int shown = 0;
    for (int row = 0; row < m_pTonemappingList->count(); ++row) {
        m_pTonemappingList->item(row)->setHidden(false);
        ++shown;
    }
    // The height is at least that of four rows: 4 rows give 18 * 4 - 3 = 69, 3 rows give 51 and
    // are raised to 69, and 5 rows give 87. An empty list yields -3 and is raised as well.
    const int h = 18 * shown - 3;
    m_pTonemappingList->setFixedHeight(h <= 68 ? 69 : h);
    updateListHeader();
}

void TavPostProcessingDockWidget::filterButtonClicked()
{
    // sender() tells which button was clicked. A type or panorama button has already toggled
    // itself by the time this slot runs, so for those only the list needs refreshing.
    QObject *s = sender();
    if (s == m_pFilterAllButton || s == m_pFilterNoneButton) {
        const bool on = s == m_pFilterAllButton;
        // setChecked emits toggled but not clicked, so this loop does not call the slot again and
        // the list is filtered once, after all seven are set. The panorama button is left out and
        // keeps its state.
        for (QPushButton *b :
             {m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton, m_pFilterColorizeButton,
              m_pFilterSmoothButton, m_pFilterArtisticButton, m_pFilterMaskButton})
            b->setChecked(on);
    }
    updateFilterList();
}

// Pressing the button rather than setting the flags also refreshes the list and runs whatever else
// is connected to its clicked signal. The search text and the panorama button stay as they are.
void TavPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterAllButton->click(); }

// Runs once while the row is being built and again on each collapse signal of the filter
// collapsible.
void TavPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

// Recounts the rows for the three titles and fits the stack list's height. A part whose widget is
// null is skipped. The counts are taken at the moment of the call, so code that adds, removes,
// checks or hides rows has to call this afterwards.
void TavPostProcessingDockWidget::updateListHeader()
{
    // Counts down from the total for each hidden row, so 40 rows with 12 hidden give "(28/40)". A
    // null list gives 0 and 0.
    auto counts = [](const QListWidget *list, int &shown, int &total) {
        total = list ? list->count() : 0;
        shown = total;
        for (int row = 0; row < total; ++row)
            if (list->item(row)->isHidden())
                --shown;
    };
    int shown = 0, total = 0;
    if (m_pTonemappingCollapsible) {
        counts(m_pTonemappingList, shown, total);
        m_pTonemappingCollapsible->SetHeader(tr("Tonemapping") + QString(" (%1/%2)").arg(shown).arg(total));
    }
    if (m_pFilterCollapsible) {
        counts(m_pFilterList, shown, total);
        m_pFilterCollapsible->SetHeader(tr("Post-Processing Filter") + QString(" (%1/%2)").arg(shown).arg(total));
    }
    if (m_pFilterStackGroupBox && m_pOperatorList) {
        const int rows = m_pOperatorList->count();
        int checked = 0;
        // In the stack the first number counts the checked rows, not the visible ones as in the
        // catalogue titles.
        for (int row = 0; row < rows; ++row)
            if (m_pOperatorList->item(row)->checkState() == Qt::Checked)
                ++checked;
        m_pFilterStackGroupBox->setTitle(tr("gewählte Filter") + QString(" (%1/%2)").arg(checked).arg(rows));
        // One row more than the list holds, kept between 1 and m_iOperatorListMaxRows. With 3
        // filters it is 4, so the height is 4 * 20.9 = 83.6, cut to 83, plus 2, which makes 85. An
        // empty stack gets 20 + 2 = 22, and from 199 filters on the height stays at 4182.
        const int visibleRows = std::max(1, std::min(rows + 1, m_iOperatorListMaxRows));
        m_pOperatorList->setFixedHeight(static_cast<int>(static_cast<float>(visibleRows) * 20.9f) + 2);
    }
}
