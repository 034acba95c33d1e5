// The batch window's construction, its two modes and what showing and
// leaving it switch in the program.
#include "gui_style.h"
#include "mp_log.h"
#include "tavbatchwindow.h"

#include "services/_qtextbrowser.h"
#include "cbatchrules.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavbatchexposurewidget.h"
#include "tavbatchprocessthread.h"
#include "services/tavicons.h"
#include "services/tavinfodockwidget.h"
#include "mainwindow/tavfiledialogs.h"
#include "ibatchwindowhost.h"
#include "tavoperatordockwidget.h"
#include "options/coptionssnapshot.h"
#include "options/tavoptionswindow.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"

#include "helper/helper_services.h"
#include "options/options.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <cstdio>

// Static members are shared by every instance. The preview label is created in the constructor and
// set back to null in the destructor, so code that uses it has to test it first, as
// clearPreviewLabel does.
unsigned TavBatchWindow::s_uiNumExposuresPerSeries = 1;
unsigned TavBatchWindow::s_uiCurrentPPPresetIdx = 0;
unsigned TavBatchWindow::s_uiNumExposureSeries = 0;
TavBatchExposureWidget *TavBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
TavExposureLabel *TavBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
QLabel *TavBatchWindow::s_pPreviewLabel = nullptr;
TavExposureLabel *TavBatchWindow::s_pCurrentExposureLabel = nullptr;
bool TavBatchWindow::s_bContextMenuOpen = false;
// Both function objects start empty. Calling an empty std::function throws std::bad_function_call,
// so a caller has to test them before use.
std::function<QString(QWidget *, const QString &, const QString &)> TavBatchWindow::s_ExistingDirectory;
std::function<void(QMenu *)> TavBatchWindow::s_RunMenu;

namespace {

constexpr int kLabelWidth = 125;
constexpr int kInputWidth = 200;
// Room for the window manager's title bar and frame around the window.
constexpr int kFrameAllowance = 48;

QLabel *FixedLabel(const QString &text, QWidget *parent)
{
    // At least the column width, wider where a translation needs it, so no
    // label is cut off.
    auto *l = new QLabel(text, parent);
    // A minimum instead of a fixed width keeps the input fields of stacked rows in one column: a
    // blank label still takes 125 pixels, and a longer text pushes only its own row to the right.
    l->setMinimumWidth(kLabelWidth);
    return l;
}

// Appends a left-aligned row to the given column and returns it for filling. The column layout
// owns the row, so the caller must not delete it.
QHBoxLayout *Row(QVBoxLayout *into)
{
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    into->addLayout(row);
    return row;
}

// The preview switch exists twice, in the options object and in the engine options. Both are
// written here together so that they cannot disagree; showing the window sets them and done() puts
// them back.
void SetPreviewFlag(bool on)
{
    COptions::getInstance()->m_bPreviewMode = on;
    Helper::EngineOptions().bPreview = on;
}

// A folder dragged from a file manager onto the source field becomes the
// source, as a folder chosen in the dialog does; anything else dropped there
// (a file, text) is refused instead of being typed into the path.
class CFolderDrop : public QObject {
public:
    // The edit field is also the QObject parent, so the filter is deleted with the field. That is
    // why BuildLayout can create it with a bare new and keep no pointer.
    explicit CFolderDrop(QLineEdit *edit) : QObject(edit), m_pEdit(edit)
    {
        edit->setAcceptDrops(true);
        edit->installEventFilter(this);
    }
    // Returns the cleaned absolute path only if the drag carries exactly one URL and that URL is
    // an existing local folder; otherwise the result is empty, which eventFilter takes as a
    // refusal. A folder dragged as /data/x/../trip gives /data/trip, while two folders dragged
    // together give an empty string.
    static QString Folder(const QMimeData *data)
    {
        if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
            return QString();
        const QUrl url = data->urls().first();
        if (!url.isLocalFile())
            return QString();
        const QFileInfo info(url.toLocalFile());
        return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
    }

protected:
    // Returning true consumes the event, so the line edit's own drop handling, which would insert
    // the dropped text, never sees it. Refused drags return true for the same reason. Other event
    // types return false and reach the field as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_pEdit)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // This cast is valid for both cases because QDragEnterEvent derives from
            // QDragMoveEvent. The folder test is repeated on each move, so the cursor shows the
            // refusal all the time the drag is over the field.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (Folder(drag->mimeData()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString folder = Folder(drop->mimeData());
            if (folder.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // Folder() works with forward slashes; the field shows the platform's own separators.
            // setText emits textChanged but not editingFinished, so of the two source handlers
            // connected in BuildLayout only pathChanged is called directly by this line.
            m_pEdit->setText(QDir::toNativeSeparators(folder));
            m_pEdit->setModified(false);
            return true;
        }
        default: return false;
        }
    }

private:
    QLineEdit *m_pEdit;
};

} // namespace

// Null when the window was built without a host, and possibly with one, so callers test the result
// before using it.
TavPostProcessingDockWidget *TavBatchWindow::PostProcessingDock() const
{
    return m_pHost ? m_pHost->BatchPostProcessingDock() : nullptr;
}

// Hands the list over and leaves the member empty in one step. A second call without new entries
// in between returns an empty list.
QVector<SExposure> TavBatchWindow::TakeOpenExposures() { return std::exchange(m_vecOpenExposures, {}); }

// The order matters: the title is set before BuildLayout because the images group box takes it
// from the member, and setWindowMode and setHDRMode come last because they show, hide and size
// widgets that BuildLayout creates. Document, docks and host are only kept as pointers, and the
// docks and the host may be null.
TavBatchWindow::TavBatchWindow(QWidget *parent, TavDocument *document, TavOperatorDockWidget *operatorDock,
                               TavPresetsDockWidget *presetsDock, IBatchWindowHost *host)
    : TavInfoDialog(parent), m_pDocument(document), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock),
      m_pHost(host)
{
    // Space for 4096 widget pointers up front, so that filling the list with a large folder does
    // not reallocate it again and again.
    m_BatchExposureWidgets.reserve(4096);
    m_strImagesTitle = tr("Bilder");
    setObjectName(QStringLiteral("batch_window"));
    setWindowIcon(TavIcons::Icon(QStringLiteral("batch")));
    setWindowTitle(tr("Stapelverarbeitung"));
    setMouseTracking(true);
    BuildLayout();
    FillFormatComboBox();

    s_pPreviewLabel = new QLabel(this);
    // One pixel stands for an empty preview. The label stays shown in the layout and is shrunk
    // instead of hidden; clearPreviewLabel returns it to this size.
    s_pPreviewLabel->setFixedSize(1, 1);
    s_pPreviewLabel->show();
    CreateInfoArea();
    m_pInfoLayout->addWidget(s_pPreviewLabel);
    setWindowMode(0);
    setHDRMode(0);
}

// Background work ends before anything it may use is taken away: loading and preview calculation
// first, then the batch run, and only after that the series widgets.
TavBatchWindow::~TavBatchWindow()
{
    stopImageLoading();
    stopPreviewCalculation();
    if (m_pProcessThread) {
        // The request is set before wait() so that the run starts no further series; without it
        // the destructor would block until the whole list was done. wait() has to return before
        // the delete, because destroying a QThread that is still running aborts the program.
        m_bCancelRequested = true;
        m_pProcessThread->wait();
        delete m_pProcessThread;
    }
    delete m_pProgressThread;
    clearBatchExposures();
    // The label itself is a child of the window and is deleted by QObject after this body.
    // Clearing the static pointers keeps later static users from reaching a dead widget.
    s_pPreviewLabel = nullptr;
    s_pCurrentExposureLabel = nullptr;
}

// Builds all widgets for both window modes once; afterwards modes only show, hide and resize them.
// Combo boxes filled here get their entries before their signal is connected, because the first
// entry moves the index from -1 to 0 and would call a handler while later widgets do not exist
// yet.
void TavBatchWindow::BuildLayout()
{
    auto tip = [](QWidget *w, const QString &text) { w->setToolTip(TavIcons::ToolTip(text)); };
    auto *main = new QVBoxLayout();
    main->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    main->setSpacing(8);
    // Index 0 puts this layout above whatever the base dialog already holds, or later appends, in
    // its main layout.
    m_pMainLayout->insertLayout(0, main);

    // Source and output, side by side.
    auto *first = new QHBoxLayout();
    main->addLayout(first);
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    auto *src = new QVBoxLayout(m_pSourceGroupBox);
    src->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    src->setSpacing(0);
    first->addWidget(m_pSourceGroupBox);
    QHBoxLayout *r = Row(src);
    r->addWidget(FixedLabel(tr("Quellordner:"), this));
    m_pSourceLineEdit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, QString(), this);
    m_pSourceLineEdit->setFixedSize(kInputWidth, 24);
    r->addWidget(m_pSourceLineEdit);
    r->addSpacing(8);
    m_pSourceButton = new QPushButton(QStringLiteral("..."), this);
    m_pSourceButton->setFixedSize(64, 24);
    tip(m_pSourceButton, tr("Tooltip Quellpfad auswählen"));
    r->addWidget(m_pSourceButton);
    // A folder is listed once it is chosen (the dialog, Return or Enter,
    // leaving the field, or the program setting it), never on each key: a
    // path typed letter by letter names other folders on its way, the
    // first "/" the whole disk.
    connect(m_pSourceLineEdit, &QLineEdit::textChanged, this, &TavBatchWindow::pathChanged);
    new CFolderDrop(m_pSourceLineEdit);
    connect(m_pSourceLineEdit, &QLineEdit::editingFinished, this, &TavBatchWindow::sourceEditingFinished);
    connect(m_pSourceButton, &QPushButton::clicked, this, &TavBatchWindow::selectSource);

    r = Row(src);
    m_pMatchModeLabel = FixedLabel(tr("Zuordnung:"), this);
    r->addWidget(m_pMatchModeLabel);
    m_pMatchModeComboBox = new GUI::CComboBox(this);
    m_pMatchModeComboBox->setFixedWidth(kInputWidth);
    tip(m_pMatchModeComboBox, tr("Zuordnungsverfahren wählen"));
    // The item data is the grouping mode: 0 for automatic, 1 for single pictures, and n for groups
    // of n pictures. Entries are added in that order, so index and data are equal; a new entry in
    // between would break this.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    // QT_TR_NOOP only marks the texts for the translation tools, since tr() with a variable cannot
    // be collected from the source. The lookup happens in the loop: n = 2 takes groups[0] and n =
    // 9 takes groups[7], so the array needs exactly eight entries.
    static const char *const groups[] = {QT_TR_NOOP("2-Bilder Gruppierung"), QT_TR_NOOP("3-Bilder Gruppierung"),
                                         QT_TR_NOOP("4-Bilder Gruppierung"), QT_TR_NOOP("5-Bilder Gruppierung"),
                                         QT_TR_NOOP("6-Bilder Gruppierung"), QT_TR_NOOP("7-Bilder Gruppierung"),
                                         QT_TR_NOOP("8-Bilder Gruppierung"), QT_TR_NOOP("9-Bilder Gruppierung")};
    for (int n = 2; n <= 9; ++n)
        m_pMatchModeComboBox->addItem(tr(groups[n - 2]), n);
    // Single pictures is the starting choice. It is set before the connect below, so
    // matchModeSelected does not run during construction.
    m_pMatchModeComboBox->setCurrentIndex(1);
    r->addWidget(m_pMatchModeComboBox);
    m_pMatchModeLabel->hide();
    m_pMatchModeComboBox->hide();
    connect(m_pMatchModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavBatchWindow::matchModeSelected);

    r = Row(src);
    r->addWidget(FixedLabel(QStringLiteral(" "), this));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), this);
    tip(m_pRecursiveCheckBox, tr("Checkbox rekursiv"));
    r->addWidget(m_pRecursiveCheckBox);
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &TavBatchWindow::recursiveClicked);

    m_pOutputGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    auto *out = new QVBoxLayout(m_pOutputGroupBox);
    out->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    out->setSpacing(0);
    first->addWidget(m_pOutputGroupBox);
    r = Row(out);
    r->addWidget(FixedLabel(tr("Zielordner:"), this));
    m_pTargetLineEdit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, QString(), this);
    m_pTargetLineEdit->setFixedSize(kInputWidth, 24);
    r->addWidget(m_pTargetLineEdit);
    r->addSpacing(8);
    m_pTargetButton = new QPushButton(QStringLiteral("..."), this);
    m_pTargetButton->setFixedSize(64, 24);
    tip(m_pTargetButton, tr("Tooltip Ausgabepfad auswählen"));
    r->addWidget(m_pTargetButton);
    connect(m_pTargetLineEdit, &QLineEdit::textChanged, this, &TavBatchWindow::pathChanged);
    connect(m_pTargetButton, &QPushButton::clicked, this, &TavBatchWindow::selectTarget);

    r = Row(out);
    m_pFormatLabel = FixedLabel(tr("Zielformat:"), this);
    r->addWidget(m_pFormatLabel);
    m_pFormatComboBox = new GUI::CComboBox(this);
    m_pFormatComboBox->setFixedWidth(kInputWidth);
    tip(m_pFormatComboBox, tr("Speicherformat wählen"));
    r->addWidget(m_pFormatComboBox);

    // Creates a check box row and stores both widgets through the reference parameters, so the
    // members are valid as soon as the call returns. The blank label moves the box into the input
    // column. Both start hidden and have to be shown and hidden as a pair, or the column shifts.
    auto centredCheck = [&](QLabel *&label, QCheckBox *&box, const QString &text, const QString &key) {
        QHBoxLayout *row = Row(out);
        label = FixedLabel(QStringLiteral(" "), this);
        row->addWidget(label);
        box = new QCheckBox(text, this);
        tip(box, key);
        row->addWidget(box, 0, Qt::AlignHCenter);
        label->hide();
        box->hide();
    };
    centredCheck(m_pResortLabel, m_pResortCheckBox, tr("Dateien auf Festplatte umsortieren"),
                 tr("tooltip Dateien auf Festplatte umsortieren"));
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &TavBatchWindow::resortOnlyClicked);
    r = Row(out);
    m_pResortMaskLabel = FixedLabel(tr("Namensmaske:"), this);
    r->addWidget(m_pResortMaskLabel);
    m_pResortMaskLineEdit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, QString(), this);
    m_pResortMaskLineEdit->setFixedWidth(kInputWidth);
    tip(m_pResortMaskLineEdit, tr("tooltip Namensmaske LineEdit"));
    r->addWidget(m_pResortMaskLineEdit);
    m_pResortMaskDefaultButton = new QPushButton(this);
    m_pResortMaskDefaultButton->setFixedSize(18, 18);
    m_pResortMaskDefaultButton->setFlat(true);
    m_pResortMaskDefaultButton->setIcon(TavIcons::Icon(QStringLiteral("BatchMaskDefault")));
    tip(m_pResortMaskDefaultButton, tr("Tooltip RenameMask Default Button"));
    r->addWidget(m_pResortMaskDefaultButton);
    m_pResortMaskLabel->hide();
    m_pResortMaskLineEdit->hide();
    m_pResortMaskDefaultButton->hide();
    connect(m_pResortMaskLineEdit, &QLineEdit::textChanged, this, &TavBatchWindow::resortMaskLineEditTextChanged);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this, &TavBatchWindow::resortMaskDefaultButtonClicked);
    centredCheck(m_pDeleteOriginalsLabel, m_pDeleteOriginalsCheckBox, tr("Originaldateien löschen"),
                 tr("tooltip Originaldateien löschen"));
    centredCheck(m_pSubfolderLabel, m_pSubfolderCheckBox, tr("Unterverzeichnis pro Sequenz anlegen"),
                 tr("tooltip Unterverzeichnis anlegen"));
    m_pSubfolderCheckBox->setChecked(true);

    main->addSpacing(10);
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    auto *filter = new QVBoxLayout(m_pFilterGroupBox);
    main->addWidget(m_pFilterGroupBox);
    r = Row(filter);
    r->addWidget(FixedLabel(tr("Dateityp:"), this));
    m_pExtensionComboBox = new GUI::CComboBox(this);
    m_pExtensionComboBox->setFixedSize(kInputWidth, 22);
    tip(m_pExtensionComboBox, tr("tooltip Dateiextension Filter wählen"));
    // The data of the single types are separate powers of two (1, 2, 4, 8 and 16), and 63 has all
    // of these bits set, so the first entry covers each of the others. A new type needs a bit of
    // its own.
    m_pExtensionComboBox->addItem(tr("alle Bilder"), 63);
    m_pExtensionComboBox->addItem(tr("Kamera RAW"), 8);
    m_pExtensionComboBox->addItem(tr("Jpeg"), 1);
    m_pExtensionComboBox->addItem(tr("Tif"), 2);
    m_pExtensionComboBox->addItem(tr("Png"), 16);
    m_pExtensionComboBox->addItem(tr("HDR-Formate"), 4);
    r->addWidget(m_pExtensionComboBox);
    connect(m_pExtensionComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavBatchWindow::extensionSelected);
    auto *gap = new QLabel(this);
    gap->setFixedWidth(97);
    r->addWidget(gap);
    r->addWidget(FixedLabel(tr("Textfilter:"), this));
    m_pFilterLineEdit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, QString(), this);
    m_pFilterLineEdit->setFixedSize(kInputWidth, 22);
    m_pFilterLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    tip(m_pFilterLineEdit, tr("tooltip Textfilter eingeben"));
    r->addWidget(m_pFilterLineEdit);
    connect(m_pFilterLineEdit, &GUI::QLineEditExt::SigEditingFinished, this, &TavBatchWindow::filterTextChanged);

    main->addSpacing(5);
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    auto *proc = new QVBoxLayout(m_pProcessingGroupBox);
    main->addWidget(m_pProcessingGroupBox);
    r = Row(proc);
    m_pOperatorComboBox = new GUI::CComboBox(this);
    m_pOperatorComboBox->setFixedWidth(kInputWidth);
    m_pOperatorComboBox->setMaxVisibleItems(15);
    tip(m_pOperatorComboBox, tr("Batch HDR Preset"));
    // Without an operator dock the list stays empty and its current index is -1. The box is filled
    // once here, so presets added to the dock later do not appear by themselves.
    if (m_pOperatorDock)
        m_pOperatorComboBox->addItems(m_pOperatorDock->HDRPresetEntries());
    r->addWidget(m_pOperatorComboBox);
    m_pOperatorComboBox->hide();
    connect(m_pOperatorComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavBatchWindow::operatorSelected);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    tip(m_pPanoramaCheckBox, tr("tooltip 360 Grad Panorama mode"));
    r->addWidget(m_pPanoramaCheckBox);
    m_pPanoramaCheckBox->hide();
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &TavBatchWindow::panoramaModeClicked);
    r->addSpacing(18);
    r->addWidget(FixedLabel(tr("Bildschärfe:"), this));
    m_pSharpenComboBox = new GUI::CComboBox(this);
    m_pSharpenComboBox->setFixedWidth(kInputWidth);
    m_pSharpenComboBox->setMaxVisibleItems(30);
    if (TavPostProcessingDockWidget *dock = PostProcessingDock())
        dock->OfferSharpenPresets(m_pSharpenComboBox);
    r->addWidget(m_pSharpenComboBox);
    connect(m_pSharpenComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavBatchWindow::sharpenSelected);
    r->addSpacing(18);
    m_pPresetLabel = FixedLabel(tr("PP Voreinstellung Torvale:"), this);
    r->addWidget(m_pPresetLabel);
    // Left empty here and filled on each showing in DoShowBatchWindowActions, which blocks this
    // box's signals while it does so. That makes it possible to connect the handler right away.
    m_pPresetComboBox = new GUI::CComboBox(this);
    m_pPresetComboBox->setFixedWidth(kInputWidth);
    m_pPresetComboBox->setMaxVisibleItems(15);
    tip(m_pPresetComboBox, tr("Batch PostProcessing Preset"));
    r->addWidget(m_pPresetComboBox);
    connect(m_pPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &TavBatchWindow::presetSelected);
    r = Row(proc);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    tip(m_pOptimizerCheckBox, tr("tooltip automatische Bildoptimierung"));
    r->addWidget(m_pOptimizerCheckBox);
    m_pOptimizerCheckBox->hide();
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &TavBatchWindow::optimizerModeClicked);
    proc->addSpacing(8);

    main->addSpacing(10);
    m_pImagesGroupBox = new QGroupBox(m_strImagesTitle, this);
    tip(m_pImagesGroupBox, tr("Batch Einzelbildbereich"));
    auto *images = new QVBoxLayout(m_pImagesGroupBox);
    main->addWidget(m_pImagesGroupBox);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignTop);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setMinimumWidth(802);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A first height only: a screen 900 pixels wide gets 405, one of 899 pixels or no screen gets
    // 120. setWindowSize replaces it, but it subtracts the area's current height from the layout's
    // size hint and so needs a defined value to start from.
    m_pScrollArea->setFixedHeight(screen && screen->geometry().width() > 899 ? 405 : 120);
    m_pScrollWidget = new QWidget();
    m_pScrollWidget->setContentsMargins(-6, 5, 11, 5);
    m_pSeriesLayout = new QVBoxLayout(m_pScrollWidget);
    m_pSeriesLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The scroll area does not resize its widget, so the layout has to: with SetFixedSize the
    // content widget follows the size hint of its rows, and the scroll range grows and shrinks
    // with the series.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // With this direction item 0 is drawn at the bottom and the last item at the top. Code that
    // inserts rows or turns a layout index into a screen position has to count from below.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    m_pScrollArea->setWidget(m_pScrollWidget);
    images->addWidget(m_pScrollArea);

    main->addSpacing(8);
    m_pStatusLabel = new QLabel(this);
    main->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    main->addWidget(m_pProgressBar);

    auto *bottom = new QHBoxLayout();
    main->addLayout(bottom);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(TavIcons::Icon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(34, 34);
    tip(m_pDefaultButton, tr("Stapelverarbeitung auf Standardwerte zurücksetzen"));
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &TavBatchWindow::defaultClicked);
    bottom->addStretch(1);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    tip(m_pCancelButton, tr("Stapelverarbeitung Abbrechen"));
    bottom->addWidget(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &TavBatchWindow::cancelClicked);
    bottom->addSpacing(12);
    m_pStartButton = new QPushButton(this);
    m_pStartButton->setFixedSize(106, 34);
    tip(m_pStartButton, tr("Stapelverarbeitung starten"));
    bottom->addWidget(m_pStartButton);
    connect(m_pStartButton, &QPushButton::clicked, this, &TavBatchWindow::startClicked);
    m_pCloseBrowserButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pCloseBrowserButton->setFixedSize(106, 34);
    tip(m_pCloseBrowserButton, tr("Browser beenden"));
    bottom->addWidget(m_pCloseBrowserButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseBrowserButton->hide();
    // The browser's close button shares the handler of the cancel button. setWindowMode shows only
    // one of the two at a time, and with no run active the handler simply closes the window.
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &TavBatchWindow::cancelClicked);
    if (m_pHost) {
        GUI::CStyle::SetButtonStyleCancel(m_pCancelButton);
        GUI::CStyle::SetButtonStyleApply(m_pStartButton);
    }
}

// Mode 0 is the batch window, any other value the picture browser, which hides the output and
// processing groups and gives their room to a wider source field.
void TavBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    const bool batch = mode == 0;
    setWindowTitle(batch ? tr("Stapelverarbeitung") : tr("Bilddaten-Browser"));
    m_pSourceLineEdit->setFixedWidth(batch ? 200 : 627);
    m_pProcessingGroupBox->setVisible(batch);
    m_pOutputGroupBox->setVisible(batch);
    m_pDefaultButton->setVisible(batch);
    m_pCancelButton->setVisible(batch);
    m_pStartButton->setVisible(batch);
    m_pCloseBrowserButton->setVisible(!batch);
    // Must follow the visibility changes above: hidden widgets do not count in the layout's size
    // hint, and the height left for the series area is worked out from that hint.
    setWindowSize(false);
    m_pSeriesLayout->setSpacing(batch ? 12 : 19);
}

// The post-processing preset can be chosen only in mode 0; the other modes hide the label and its
// box together.
void TavBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    m_pPresetLabel->setVisible(mode == 0);
    m_pPresetComboBox->setVisible(mode == 0);
    SetResortOptionsVisible();
}

// Sets the height of the series area from the window mode, the small flag and the main window's
// width, then limits it to the screen. Without a host or reference window the width counts as 0
// and the primary screen is used.
void TavBatchWindow::setWindowSize(bool small)
{
    const QWidget *reference = m_pHost ? m_pHost->BatchReferenceWindow() : nullptr;
    const int width = reference ? reference->width() : 0;
    int height = CBatchRules::SeriesAreaHeight(m_iWindowMode != 0, small, width);
    // The rule follows the main window's width; on a screen lower than that
    // the series area gives way, so the window's buttons stay on screen.
    const QScreen *screen = reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Everything of the window but the area, with room for its frame
        // and title bar.
        m_pMainLayout->activate();
        // activate() brings the layout up to date first, so the hint reflects widgets just shown
        // or hidden. With a hint of 900, an area of 405 and 48 for the frame, rest is 543; on a
        // screen with 1040 free pixels the area is then fitted to 1040 - 543 = 497.
        const int rest = m_pMainLayout->sizeHint().height() - m_pScrollArea->height() + kFrameAllowance;
        height = CBatchRules::FitSeriesAreaHeight(height, screen->availableGeometry().height() - rest);
    }
    m_pScrollArea->setFixedHeight(height);
}

void TavBatchWindow::clearPreviewLabel()
{
    if (s_pPreviewLabel) {
        s_pPreviewLabel->clear();
        s_pPreviewLabel->setFixedSize(1, 1);
    }
    s_pCurrentExposureLabel = nullptr;
}

void TavBatchWindow::showEvent(QShowEvent *event)
{
    DoShowBatchWindowActions();
    // Sized with the window's style in place, before the base centres it.
    setWindowSize(false);
    TavInfoDialog::showEvent(event);
    // Centred on the main window, the window can still reach past the
    // screen's bottom (a main window placed low, the title bars): it is
    // moved into the screen's free area. Before the window manager has
    // framed it, room is kept for a title bar.
    const QWidget *reference = m_pHost ? m_pHost->BatchReferenceWindow() : nullptr;
    const QScreen *screen = reference && reference->screen() ? reference->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect frame = frameGeometry();
        // Until the window manager has added its frame, frameGeometry() equals the plain geometry.
        // A frame and a window both 800 high therefore reserve 48 pixels, while a frame of 830
        // around a window of 800 already contains its title bar and reserves none.
        const int decoration = frame.height() > height() ? 0 : kFrameAllowance;
        const QPoint to = CBatchRules::KeepOnScreen(frame, decoration, screen->availableGeometry());
        if (to != frame.topLeft())
            move(to);
    }
}

// Switches the program into batch state. Each global setting is read into a member before it is
// overwritten; most are put back by DoLeaveBatchWindowActions, the preview flag and the info text
// by done(). A setting newly changed here needs its counterpart in one of the two.
void TavBatchWindow::DoShowBatchWindowActions()
{
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTrace, "%s\n%s", std::string(62, '-').c_str(), "TavBatchWindow::DoShowBatchWindowActions()");
    MP_UI_SetIsBatchMode(1);
    m_bSavedPreviewMode = COptions::getInstance()->m_bPreviewMode;
    SetPreviewFlag(true);
    TavPostProcessingDockWidget *dock = PostProcessingDock();
    if (dock) {
        m_iSavedStructureType = dock->StructureType();
        dock->SetStructureType(0);
    }
    m_iSavedShowKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    {
        // Selecting the first entry is only a display reset; the blocker keeps sharpenSelected
        // from running. The dock is set to its neutral preset separately below.
        const QSignalBlocker block(m_pSharpenComboBox);
        m_pSharpenComboBox->setCurrentIndex(0);
    }
    if (dock) {
        dock->ChooseNeutralSharpenPreset();
        // The optimizer state has to be remembered before the next line overwrites it, since
        // RecoverOptimizerAfterBatch relies on it when the window is left.
        dock->RememberOptimizerForBatch();
        dock->SetAllOptimizersActive(m_pOptimizerCheckBox->isChecked());
    }
    if (m_pHost) {
        setStyleSheet(GUI::CStyle::ReplaceStyleSheetCodes(
            QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
        s_pPreviewLabel->setStyleSheet(GUI::CStyle::ReplaceStyleSheetCodes(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    }
    if (g_pInfoDockWidget) {
        m_strSavedInfoText = g_pInfoDockWidget->Text();
        g_pInfoDockWidget->UpdateText(m_iWindowMode == 0 ? tr("TavBatchWindow Infotext torvale")
                                                         : tr("TavBatchWindowBrowser Infotext torvale"));
    }
    // The preset list, with the tiles whose preset file could be read.
    {
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->clear();
        if (m_pPresetsDock)
            for (int i = 0; i < m_pPresetsDock->TileCount(); ++i) {
                TavPresetGroupBox *tile = m_pPresetsDock->GetPresetGroupBox(unsigned(i));
                // The tile number travels as item data because faulty tiles are left out and list
                // index and tile number then differ. With tiles 0, 1 and 2 and tile 1 faulty, the
                // second entry has index 1 but data 2.
                if (tile && !tile->m_bFaulty)
                    m_pPresetComboBox->addItem(tile->title(), i);
            }
    }
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    TavBatchExposureWidget::s_bAddExtensionToTitle = g_pOptionsWindow && options.bBatchAutoAddExtension;
    // Called by hand because the signals were blocked while the list was filled. With no usable
    // preset the index passed is -1.
    presetSelected(m_pPresetComboBox->currentIndex());
    defaultClicked();

    QString source;
    if (m_iWindowMode == 1 && g_pOptionsWindow && options.bBatchAutoLoad && m_pHost) {
        source = m_pHost->BatchFileDialogs().pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!g_pOptionsWindow->GetPath(TavOptionsWindow::ePathSeries).isEmpty())
            source = g_pOptionsWindow->GetPath(TavOptionsWindow::ePathImages);
    }
    // A folder dropped beforehand takes precedence over the automatic source and applies in both
    // window modes. It is cleared at once, so it counts for one showing only.
    if (!m_strDragDropFolder.isEmpty()) {
        source = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    if (!source.isEmpty())
        m_pSourceLineEdit->setText(source);
    m_vecOpenExposures.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    // setChecked does not emit clicked, so panoramaModeClicked is not called and the engine's mode
    // has to be switched off by its own call.
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    if (m_pHost)
        m_pHost->BatchLoadTextures();
    FillFormatComboBox();
    SetResortOptionsVisible();
}

// Gives back the settings saved on showing. Closing can come here twice, from closeEvent and again
// from reject() when the base dialog rejects itself, so the batch mode flag serves as a guard: it
// is cleared at the end and a second call returns at once.
void TavBatchWindow::DoLeaveBatchWindowActions()
{
    if (MP_UI_GetIsBatchMode() == 0)
        return;
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTrace, "%s\n%s", std::string(62, '-').c_str(), "TavBatchWindow::DoLeaveBatchWindowActions()");
    MP_UI_SetShowExecuteKernelOutput(m_iSavedShowKernelOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    TavPostProcessingDockWidget *dock = PostProcessingDock();
    if (dock)
        dock->SetStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    if (dock) {
        dock->RecoverOptimizerAfterBatch();
        dock->ChooseNeutralSharpenPreset();
    }
    MP_UI_SetIsBatchMode(0);
}

// A set thread pointer means that a run is active. Ignoring the event leaves the window open and
// the batch state untouched, so the run keeps the settings it was started under.
void TavBatchWindow::closeEvent(QCloseEvent *event)
{
    if (m_pProcessThread) {
        // A run is saving files: the window closes once it has ended.
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    TavInfoDialog::closeEvent(event);
}

// Escape reaches a dialog through reject() without a close event, so the same block during a run
// is needed here. QDialog::reject() then calls the virtual done(), which does the rest of the
// clean-up.
void TavBatchWindow::reject()
{
    if (m_pProcessThread)
        return;
    DoLeaveBatchWindowActions();
    QDialog::reject();
}

// Last step of leaving the dialog. It restores what DoLeaveBatchWindowActions does not: the info
// text and the preview flag. The controls are reset here as well as on showing.
void TavBatchWindow::done(int r)
{
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(m_strSavedInfoText);
    defaultClicked();
    MP_UI_SetAnimCount(0.0f);
    // The main window's preview switch (its action) keeps its state: the
    // flag returns to what it was when the window opened.
    SetPreviewFlag(m_bSavedPreviewMode);
    TavInfoDialog::done(r);
}

void TavBatchWindow::cancelClicked()
{
    // While a run lasts the window's own cancel asks the run to stop, as the
    // progress window's does; closing would take the series from under it.
    if (m_pProcessThread) {
        progressCancelRequested();
        return;
    }
    close();
}

void TavBatchWindow::progressCancelRequested()
{
    // The message is added only for the first request; further clicks find the flag set and stay
    // silent. The flag is atomic because the run polls it from its own thread through the pointer
    // in its settings.
    if (!m_bCancelRequested.load())
        TavProgressThread::AddMessage(11, tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
}

// Ends loading early and keeps the series read so far usable: their context menus are enabled, and
// the preview calculation is started for them. The list may hold null entries, which are skipped.
void TavBatchWindow::stopClicked()
{
    stopImageLoading();
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w)
            SetContextMenuEnabledAndConnect(w);
    startPreviewCalculation(-1, -1, true);
}

void TavBatchWindow::prepare()
{
    if (g_pInfoDockWidget)
        m_strSavedInfoText = g_pInfoDockWidget->Text();
}

// Does nothing while the window is hidden. Otherwise it puts the info text of the current mode
// back into the dock; the text saved for done() is left alone, so leaving the window still
// restores the earlier one.
void TavBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible())
        return;
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->UpdateText(m_iWindowMode == 0 ? tr("TavBatchWindow Infotext torvale")
                                                         : tr("TavBatchWindowBrowser Infotext torvale"));
        g_pInfoDockWidget->hide();
    }
    Resize(false);
}
