/*
 * Shows one exposure series of the batch list or browser as a group box with small thumbnails, a
 * larger preview and a title taken from the first file's name. Adding or removing an exposure
 * changes the series object and then refreshes labels and title from it. CalculatePreview() merges
 * the series, runs the current preset over the result and puts the picture into the preview label.
 * Hovering and the context menu work through static members of TavBatchWindow that all these
 * widgets share, so a widget must withdraw its labels from them when it goes.
 */
#include "gui_style.h"
#include "tavbatchexposurewidget.h"

#include "tavbatchwindow.h"
#include "services/tavicons.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavoperatordockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"

#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "postprocessing/postprocessing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

// Shared by all series widgets; a change shows in a title only when GenerateFileName() next runs
// for that widget.
bool TavBatchExposureWidget::s_bAddExtensionToTitle = false;

namespace {

// Without a current kit host the style codes are not replaced, and an empty sheet is returned
// instead of one with raw codes in it.
QString Styled(const QString &sheet)
{
    return IKitHost::Current() ? GUI::CStyle::ReplaceStyleSheetCodes(sheet) : QString();
}

// A pixmap kept for every listed series, in three bytes a pixel where no
// pixel is transparent: it paints the same as the four-byte one.
QPixmap ThreeBytesWhereOpaque(const QPixmap &pm)
{
    if (pm.isNull())
        return pm;
    QImage image = pm.toImage();
    // An alpha channel says only that the format can hold transparency, so the pixels are looked
    // at. The first one that is not fully opaque hands back the original pixmap unchanged.
    if (image.hasAlphaChannel()) {
        // This format has one QRgb per pixel, which the cast of the scan line below depends on.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 255)
                    return pm;
        }
    }
    // Without the NoFormatConversion flag the pixmap could be turned back into a four-byte format
    // and the saving lost. A picture of 300 x 200 pixels takes 180,000 bytes instead of 240,000.
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
}

} // namespace

void _TavExposureLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    // One pixel stays free on each side. In a 44 x 34 label a 300 x 200 picture is fitted into 42
    // x 32, becomes 42 x 28 and is drawn at (1, 3).
    const QPixmap scaled = pm.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void TavPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SigDoubleClicked();
    TavExposureLabel::mouseDoubleClickEvent(event);
}

TavBatchExposureWidget::TavBatchExposureWidget(int mode, TavPresetsDockWidget *presetsDock)
    : m_iMode(mode), m_pPresetsDock(presetsDock)
{
    // Mode 0 is the batch list, where a series can be unchecked; in the browser the box has no
    // check mark.
    setCheckable(mode == 0);
    setChecked(true);
    setToolTip(TavIcons::ToolTip(mode == 0 ? tr("gefundene Belichtungsreihe torvale")
                                           : tr("gefundene Belichtungsreihe torvale Browser")));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto *column = new QVBoxLayout();
    column->setSpacing(0);
    outer->addLayout(column);
    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(-2);
    column->addLayout(row);
    for (int i = 0; i < kThumbnails; ++i) {
        auto *label = new _TavExposureLabel(this);
        label->setScaledContents(true);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bCheckable = false;
        m_ExposureLabels.append(label);
        row->addWidget(label);
        // The same two slots serve all thumbnails and the preview label; they learn from sender()
        // which one was meant.
        connect(label, &TavExposureLabel::entered, this, &TavBatchExposureWidget::labelEntered, Qt::DirectConnection);
        connect(label, &TavExposureLabel::left, this, &TavBatchExposureWidget::labelLeft, Qt::DirectConnection);
    }
    // The slots no exposure can fill are space: a label costs its share of
    // the window's style sheet for every listed series, and an empty one
    // paints nothing. (A spacer takes no gap of its own: the gaps are those
    // before the labels it stands for.)
    const int gap = std::max(0, row->spacing());
    // Each missing slot reserves a label's 44 pixels plus the gap, so the preview keeps its place
    // to the right of the row.
    row->addSpacing((kThumbnailSlots - kThumbnails) * (m_ExposureLabels[0]->width() + gap));
    outer->addSpacing(81);
    m_pPreviewLabel = new TavPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bCheckable = false;
    m_pPreviewLabel->setStyleSheet(
        Styled("QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
               "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: "
               "#STYLE_MAINCOLOR-2; }"));
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &TavExposureLabel::entered, this, &TavBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &TavExposureLabel::left, this, &TavBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &TavPreviewLabel::SigDoubleClicked, this, &TavBatchExposureWidget::OnPreviewDoubleClicked);

    // The actions are made once and belong to the widget; the context menu, built anew each time,
    // only borrows them.
    auto action = [this](const char *icon, const QString &text) {
        auto *a = new QAction(TavIcons::Icon(QLatin1String(icon)), text, this);
        connect(a, &QAction::triggered, this, &TavBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAction = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction = action("BatchSeriesDeactivate", tr("Bild deaktivieren"));
    m_pRemoveSeriesAction = action("BatchSeriesDelete", tr("Bild entfernen"));
    m_pNewSeriesAction = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAction = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAction = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAction = action("BatchImageDelete", tr("Bild entfernen"));
    // The widget owns this series until its destructor or DeleteExposureSeries() deletes it.
    m_pBatchSeries = new CExposureSeries(CExposureSeries::eBatchSeries);
}

TavBatchExposureWidget::~TavBatchExposureWidget()
{
    // Another widget's hover handler compares against this shared pointer. Left pointing at a
    // destroyed label, it could match a new label that happens to get the same address, whose
    // preview would then not be shown.
    if (TavBatchWindow::s_pCurrentExposureLabel && (TavBatchWindow::s_pCurrentExposureLabel == m_pPreviewLabel ||
                                                    m_ExposureLabels.contains(TavBatchWindow::s_pCurrentExposureLabel)))
        TavBatchWindow::s_pCurrentExposureLabel = nullptr;
    delete m_pBatchSeries;
}

// Returns true only when the series really grew: the count before and after decides, as
// AddExposure() is not asked for a result.
bool TavBatchExposureWidget::AddExposureBatch(CExposureBatch *exposure)
{
    if (!m_pBatchSeries || !exposure)
        return false;
    const int before = NumExposures();
    // An exposure beyond the number of thumbnails would have no label to be shown or picked by.
    if (before >= kThumbnails)
        return false;
    m_pBatchSeries->AddExposure(exposure);
    if (NumExposures() <= before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

// A label's position in the row is the exposure's position in the series, which is how the
// exposure is found. With deleteIt false the removed exposure is returned to the caller; null
// means either that it was deleted or that the label stands for no exposure.
CExposure *TavBatchExposureWidget::RemoveExposureBatch(TavExposureLabel *label, bool deleteIt)
{
    const int n = std::min(NumExposures(), int(m_ExposureLabels.size()));
    for (int i = 0; i < n; ++i) {
        if (m_ExposureLabels[i] != label)
            continue;
        CExposure *e = m_pBatchSeries->GetExposures()[i];
        m_pBatchSeries->Remove(e, deleteIt, true);
        RefreshExposureSeries(false);
        return deleteIt ? nullptr : e;
    }
    return nullptr;
}

void TavBatchExposureWidget::RefreshExposureSeries(bool force)
{
    const int n = NumExposures();
    // Long series redraw their labels only at every k-th exposure, so that adding files one by one
    // stays cheap; force skips this. With 12 exposures k is 3 and the labels are redrawn, with 13
    // only the title is renewed; with 20 k is 4 and they are redrawn again.
    if (n > 9 && !force) {
        const int k = n <= 15   ? 3
                      : n < 25  ? 4
                      : n <= 35 ? 5
                      : n < 50  ? 6
                      : n <= 74 ? 10
                      : n <= 99 ? 15
                      : n < 150 ? 25
                                : 50;
        if (n % k != 0) {
            GenerateFileName();
            return;
        }
    }
    for (int i = 0; i < 2; ++i) {
        m_ExposureLabels[i]->setStyleSheet(QString());
        m_ExposureLabels[i]->setPixmap(QPixmap());
        m_ExposureLabels[i]->setLineWidth(0);
        m_ExposureLabels[i]->setVisible(i == 0);
    }
    QPixmap last;
    const QString sheet = Styled(QString::asprintf(
        "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%i, %i, "
        "%i); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
        "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }",
        46, 46, 46));
    for (int j = 0; j < n && j < m_ExposureLabels.size(); ++j) {
        const QPixmap pm = ExposurePixmap(j);
        m_ExposureLabels[j]->setStyleSheet(sheet);
        // The thumbnail keeps the picture it paints (see paintEvent), not
        // the preview-sized one: that is made again for the hover preview.
        m_ExposureLabels[j]->setPixmap(pm.isNull() ? pm
                                                   : pm.scaled(m_ExposureLabels[j]->width() - 2,
                                                               m_ExposureLabels[j]->height() - 2, Qt::KeepAspectRatio,
                                                               Qt::FastTransformation));
        m_ExposureLabels[j]->setLineWidth(2);
        m_ExposureLabels[j]->show();
        // Takes a null picture too: when the last exposure shown has none, the preview label keeps
        // what it had.
        last = pm;
    }
    // Until the processed preview replaces it, the series shows its last
    // exposure's preview.
    if (n > 0 && !last.isNull())
        m_pPreviewLabel->setPixmap(ThreeBytesWhereOpaque(last));
    if (n > 0)
        GenerateFileName();
}

// Builds the picture anew at the exposure's own preview size on each call. A deleted series or an
// index out of range gives a null pixmap, which callers have to check for.
QPixmap TavBatchExposureWidget::ExposurePixmap(int index) const
{
    if (!m_pBatchSeries || index < 0 || index >= m_pBatchSeries->GetExposures().size())
        return QPixmap();
    CExposure *e = m_pBatchSeries->GetExposures()[index];
    return e->CreatePixmap(int(e->m_uiPreviewWidth), int(e->m_uiPreviewHeight));
}

void TavBatchExposureWidget::GenerateFileName()
{
    if (NumExposures() == 0)
        return;
    const QString file = QFileInfo(m_pBatchSeries->GetExposures().first()->m_sFilePath).fileName();
    // Only the last dot separates the extension: "a.b.CR2" gives the title "a.b", or "a.b_CR2"
    // with the flag set. The flag keeps "x.JPG" and "x.CR2" apart, which otherwise share the title
    // "x".
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    const QString name = dot >= 0 ? file.left(dot) : file;
    const QString extension = dot >= 0 ? file.mid(dot + 1) : QString();
    setTitle(s_bAddExtensionToTitle ? name + QLatin1Char('_') + extension : name);
}

// Copies the paths out of the series so that they outlast it. It has to run before
// DeleteExposureSeries(): the list is emptied first, so a call afterwards would leave no paths at
// all.
void TavBatchExposureWidget::RememberFilePaths()
{
    m_vecFilePaths.clear();
    if (!m_pBatchSeries)
        return;
    for (CExposure *e : m_pBatchSeries->GetExposures()) {
        SExposure s;
        s.sFilePath = e->m_sFilePath;
        m_vecFilePaths.append(s);
    }
}

void TavBatchExposureWidget::DeleteExposureSeries()
{
    delete m_pBatchSeries;
    // The null pointer lets the destructor delete again without harm and tells the other methods
    // that there is no series left.
    m_pBatchSeries = nullptr;
}

float TavBatchExposureWidget::CalculateMatch(CExposureBatch *exposure)
{
    // Once the series is deleted, every exposure gets 0.
    return m_pBatchSeries ? m_pBatchSeries->CalcCongruence(exposure) : 0.0f;
}

// Confirms that a label is the preview or a thumbnail with an exposure behind it; an unused
// thumbnail or a null label gives null. Only addresses are compared.
TavExposureLabel *TavBatchExposureWidget::FindExposureLabel(TavExposureLabel *label)
{
    if (label && label == m_pPreviewLabel)
        return label;
    const int n = std::min(NumExposures(), int(m_ExposureLabels.size()));
    for (int i = 0; i < n; ++i)
        if (m_ExposureLabels[i] == label)
            return label;
    return nullptr;
}

bool TavBatchExposureWidget::ExposureLabelIsChecked(int index) const
{
    return index >= 0 && index < m_ExposureLabels.size() && m_ExposureLabels[index]->m_bChecked;
}

// The action is recognised by sender(), so this works only as a slot. Deactivating is done here;
// the other actions go out as signals, for whoever is connected to carry out.
void TavBatchExposureWidget::contextMenuClicked()
{
    QObject *a = sender();
    if (a == m_pOpenAction)
        emit openSeriesAsProject();
    else if (a == m_pDeactivateAction)
        setChecked(false);
    else if (a == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (a == m_pNewSeriesAction)
        emit createNewSeries(m_pContextMenuLabel);
    else if (a == m_pCutAction)
        emit cutExposure(m_pContextMenuLabel);
    else if (a == m_pRemoveImageAction)
        emit removeExposure(m_pContextMenuLabel);
    else if (a == m_pPasteAction)
        emit pasteExposure();
}

void TavBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    TavBatchWindow::s_pCurrentExposureLabel = nullptr;
    // While this is set, the hover handlers of all series widgets return at once, so the mouse
    // moving over labels behind the menu changes no preview.
    TavBatchWindow::s_bContextMenuOpen = true;
    // Opening the menu activates a deactivated series again; choosing the deactivate action then
    // unchecks it.
    setChecked(true);
    QMenu menu(this);
    if (m_bContextMenuEnabled) {
        m_pContextMenuLabel = nullptr;
        const int n = std::min(NumExposures(), int(m_ExposureLabels.size()));
        for (int i = 0; i < n && !m_pContextMenuLabel; ++i)
            if (m_ExposureLabels[i]->underMouse())
                m_pContextMenuLabel = m_ExposureLabels[i];
        menu.addAction(m_pOpenAction);
        menu.addSeparator();
        if (m_iMode == 0) {
            menu.addAction(m_pDeactivateAction);
            menu.addAction(m_pRemoveSeriesAction);
        }
    } else if (m_iMode == 0) {
        // With the full menu disabled, a series in the batch list can still be deactivated, while
        // in the browser the menu stays empty.
        menu.addAction(m_pDeactivateAction);
    }
    // An installed s_RunMenu takes the place of the blocking exec() and gets the finished menu.
    if (TavBatchWindow::s_RunMenu)
        TavBatchWindow::s_RunMenu(&menu);
    else
        menu.exec(event->globalPos());
    // Has to follow the menu's end on either path, or hover previews would stay off in every
    // series widget.
    TavBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void TavBatchExposureWidget::labelEntered()
{
    if (!m_bContextMenuEnabled || TavBatchWindow::s_bContextMenuOpen || !TavBatchWindow::s_pPreviewLabel)
        return;
    auto *label = FindExposureLabel(qobject_cast<TavExposureLabel *>(sender()));
    // A label that is already shown is left alone, which saves building its picture again.
    if (!label || label == TavBatchWindow::s_pCurrentExposureLabel)
        return;
    if (label->pixmap().isNull())
        return;
    // A thumbnail holds a small picture: the exposure's preview is shown.
    const int j = label == m_pPreviewLabel ? -1 : int(m_ExposureLabels.indexOf(label));
    const QPixmap pm = j >= 0 ? ExposurePixmap(j) : label->pixmap();
    if (pm.isNull())
        return;
    TavBatchWindow::s_pPreviewLabel->setPixmap(pm);
    TavBatchWindow::s_pPreviewLabel->setFixedSize(pm.size());
    // Recorded only after the picture is set, so the current label is one whose preview really is
    // on show.
    TavBatchWindow::s_pCurrentExposureLabel = label;
}

void TavBatchExposureWidget::labelLeft()
{
    if (!m_bContextMenuEnabled || TavBatchWindow::s_bContextMenuOpen || !TavBatchWindow::s_pPreviewLabel)
        return;
    auto *label = FindExposureLabel(qobject_cast<TavExposureLabel *>(sender()));
    // Only the label on show may clear the preview. If the mouse goes from A to B and B's entered
    // signal comes first, A is no longer current and its left signal must not wipe B's picture.
    if (!label || label != TavBatchWindow::s_pCurrentExposureLabel)
        return;
    TavBatchWindow::s_pPreviewLabel->clear();
    TavBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
    TavBatchWindow::s_pCurrentExposureLabel = nullptr;
}

void TavBatchExposureWidget::OnPreviewDoubleClicked()
{
    // The flag that enables the full context menu and the hover preview governs the double click
    // as well.
    if (m_bContextMenuEnabled)
        emit openSeriesAsProject();
}

void TavBatchExposureWidget::CalculatePreview(bool withHDR)
{
    // A widget that is not visible gets no preview and nothing is noted for later, so the call has
    // to be repeated once it is shown.
    if (NumExposures() == 0 || !isVisible())
        return;
    // The merged preview is not kept between previews (below): a preview of
    // the preset alone merges the series again.
    const bool merged = m_pBatchSeries && m_pBatchSeries->m_pusPreviewBuffer != nullptr;
    // With withHDR the merge runs unforced. Without it, a merge happens only when the merged
    // preview is gone, and then it is forced.
    if (withHDR || !merged)
        CalculateHDR(!withHDR);
    CalculatePP();
    // Takes the picture from the static side of CPostProcessing, which CalculatePP() has just
    // filled, so no other processing may come between the two calls.
    const QPixmap pm = CPostProcessing::CreatePixmap(false, Helper::EngineOptions().bPreview);
    if (!pm.isNull())
        m_pPreviewLabel->setPixmap(ThreeBytesWhereOpaque(pm));
    // The list shows the processed preview's pixmap; the merged 16-bit
    // preview behind it, kept for every listed series, made the listing's
    // memory grow by as much again per file. Merging a preview again is
    // quick beside processing it.
    if (m_pBatchSeries && Helper::EngineOptions().bPreview) {
        delete[] m_pBatchSeries->m_pusPreviewBuffer;
        // The null pointer is what makes the next preset-only preview notice that it must merge
        // again.
        m_pBatchSeries->m_pusPreviewBuffer = nullptr;
    }
}

void TavBatchExposureWidget::CalculateHDR(bool force)
{
    if (!m_pBatchSeries)
        return;
    // The operator and its parameters are fetched right before each merge, so the dock's current
    // settings count; without a dock the series keeps those it has.
    if (g_pTavOperatorDockWidget) {
        m_pBatchSeries->m_sOperatorKernel = g_pTavOperatorDockWidget->GetKernelName();
        // The two-dimensional parameter array is handed over as one flat block, starting at its
        // first element.
        g_pTavOperatorDockWidget->GetParameterValues(&m_pBatchSeries->m_fOperatorParams[0][0]);
    }
    m_pBatchSeries->HDR(force, true);
    // The merge made the series' full-size picture beside its preview; the
    // list shows the preview alone, and a picture of every listed series
    // kept (filled, below the size handed back as untouched pages) made the
    // listing's memory grow with the number of files.
    m_pBatchSeries->RemoveFullSizeBuffer();
}

void TavBatchExposureWidget::CalculatePP()
{
    if (!m_pBatchSeries || NumExposures() == 0)
        return;
    const bool preview = Helper::EngineOptions().bPreview;
    // Size and source buffer are chosen by the same flag and must stay a pair: the full size with
    // the preview buffer would read beyond its end.
    const QSize size = preview ? QSize(int(m_pBatchSeries->m_uiPreviewWidth), int(m_pBatchSeries->m_uiPreviewHeight))
                               : QSize(int(m_pBatchSeries->m_uiWidth), int(m_pBatchSeries->m_uiHeight));
    unsigned short *source = preview ? m_pBatchSeries->m_pusPreviewBuffer : m_pBatchSeries->m_pusBuffer;
    if (!source)
        return;
    TavPresetsDockWidget *presets = m_pPresetsDock;
    TavPresetGroupBox *tile = presets ? presets->GetPresetGroupBox(TavBatchWindow::s_uiCurrentPPPresetIdx) : nullptr;
    CPostProcessing fallback;
    // Without a presets dock, a tile for the current index or a stack in that tile, a
    // default-constructed stack does the processing, so a preview is made all the same.
    CPostProcessing *stack = tile && tile->m_pPostProcessing ? tile->m_pPostProcessing : &fallback;
    stack->SetAccordingExposureSeries(m_pBatchSeries);
    // Hands the merged pixels to the processing and has to come before Process(); input and output
    // size are the same here.
    CPostProcessing::InitBuffer(source, size, size, preview);
    stack->Process(unsigned(size.width()), unsigned(size.height()), preview);
    // The tile's stack lives on after this call, while the series may be deleted with its widget,
    // so the link is taken back.
    stack->SetAccordingExposureSeries(nullptr);
}
