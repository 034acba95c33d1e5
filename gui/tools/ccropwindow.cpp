/*
 * Runs the crop dialog: it ties the control bars and the crop label to one crop record, renders
 * the preview and hands back the chosen crop. Show drives a session; showEvent prepares ratio,
 * limits and controls for the picture at hand, and while the dialog is open the bars report
 * through SetAspect or OnUpdate, both ending in Update. When it closes, Show stores the frame in
 * the record and returns a copy if the user accepted. Windows on the same document share the
 * record, so a change made in one is seen by the others.
 */
#include "gui_style.h"
#include "mp_log.h"
#include "ccropwindow.h"

#include "ccropbottomcontrols.h"
#include "ccroplabel.h"
#include "ccropselection.h"
#include "ccropsubtitlecontrols.h"
#include "ccroptopcontrols.h"
#include "gui_kit.h"
#include "ikithost.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <map>

// When set, Show calls this instead of the modal loop, with the window already visible. Its return
// value is treated like the dialog's own code, so eACCEPTED yields a crop.
std::function<int(CCropWindow *)> CCropWindow::s_RunHook;

namespace {

// The living crop windows of each record: a window is numbered by the
// windows already working on its record, so the first of a document's two
// windows saves and restores the record with the document's projects. A
// window made after an earlier one is gone numbers its own from 0 again.
std::map<const SCropData *, unsigned int> &WindowsOf()
{
    // The key is the record's address. The destructor must drop an entry once its count reaches 0,
    // or a later record at the same address would start with a stale number.
    static std::map<const SCropData *, unsigned int> windows;
    return windows;
}

std::shared_ptr<SCropData> RecordOf(TavDocument *document)
{
    // With a document the record is shared. Without one, or when the document has none, the window
    // gets a fresh record of its own.
    if (document && document->CropRecord())
        return document->CropRecord();
    return std::make_shared<SCropData>();
}

} // namespace


CCropWindow::CCropWindow(QWidget *parent, TavDocument *document, EMode mode)
    : GUI::CDialog(parent), m_eMode(mode), m_uiInstance(0), m_iWindowWidth(0), m_iWindowHeight(0), m_iHandleSize(3),
      m_pDocument(document), m_pData(RecordOf(document)), m_pCropLabel(nullptr), m_pTopControls(nullptr),
      m_pSubtitleControls(nullptr), m_pBottomControls(nullptr)
{
    // A new key starts at 0 and the increment comes after the read: the first window gets number 0
    // and leaves the count at 1, the second gets 1 and leaves 2.
    m_uiInstance = WindowsOf()[m_pData.get()]++;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    m_iWindowWidth = int(float(geometry.width()) * fWINDOW_SCALE);
    m_iWindowHeight = int(float(geometry.height()) * fWINDOW_SCALE);
    // The handles grow with the screen width but never fall below 3 pixels, so they can still be
    // grabbed on a small screen.
    m_iHandleSize =
        std::max(3, Helper::MathRound(float(geometry.width()) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetDialogTitle();
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pTopControls, 0);
    CreateImage(layout);
    CreateSperator(layout);
    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pSubtitleControls, 0);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls, 0);
    // Has to follow the creation of the bars and the label, as Reset calls into them without a
    // null check. It resets the record as well, which may be the document's shared one.
    Reset(true, true);
    // The crop settings belong to the picture: the next content starts with
    // a reset window (a project or an undo point brings its own after this).
    if (document)
        connect(document, &TavDocument::documentClosed, this, &CCropWindow::OnDocumentClosed);
}

CCropWindow::~CCropWindow()
{
    auto &windows = WindowsOf();
    // Undoes the constructor's count: with two windows it goes from 2 to 1, then to 0, where the
    // entry is removed.
    const auto it = windows.find(m_pData.get());
    if (it != windows.end() && --it->second == 0)
        windows.erase(it);
}

void CCropWindow::SetDialogTitle()
{
    setWindowTitle(m_eMode == eMODE_EXPOSURE_SERIES ? tr("Crop Window Exposure Series Title")
                                                    : tr("Crop Window Title"));
}

void CCropWindow::CreateImage(QVBoxLayout *layout)
{
    m_pCropLabel = new CCropLabel(this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pCropLabel, 0);
}

void CCropWindow::CreateSperator(QVBoxLayout *layout)
{
    auto *line = new QWidget(this);
    line->setMinimumSize(0, 1);
    line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    const QString sheet = QStringLiteral("background-color: #STYLE_BORDERCOLOR;");
    // The colour code in the sheet is replaced through the kit's style, so without a kit host a
    // fixed dark grey is used.
    line->setStyleSheet(IKitHost::Current() ? GUI::CStyle::ReplaceStyleSheetCodes(sheet)
                                            : QStringLiteral("background-color: #202020;"));
    line->setVisible(m_eMode == eMODE_RESULT_IMAGE);
    layout->addWidget(line, 0);
}

unsigned short *CCropWindow::ResultImage(int *width, int *height) const
{
    if (m_pDocument)
        return m_pDocument->GetActualResultBuffer(width, height);
    // Without a document both sizes become 0 and null is returned. showEvent tests the sizes and
    // Update tests the pointer as well, so either can call this freely.
    qCDebug(lcTrace, "CCropWindow: error - no main window to take the result picture from");
    *width = *height = 0;
    return nullptr;
}

SCropResult CCropWindow::Show()
{
    SCropResult result;
    if (m_pCropLabel == nullptr)
        return result;
    qCDebug(lcTrace, "%s",
            qPrintable(QString("CCropWindow::Show(): %1 Aspect presets found.").arg(CAspectRatio::iRATIO_COUNT)));
    // Installed on the whole application, so eventFilter sees key presses before whichever child
    // has the focus. It must come off again before Show returns, or Return would stay dead in the
    // rest of the program.
    qApp->installEventFilter(this);
    int code;
    if (s_RunHook) {
        show();
        code = s_RunHook(this);
        hide();
    } else {
        code = GUI::CDialog::Show();
    }
    // Runs whatever the code is, so a frame drawn before cancelling is still in the record at the
    // next showing. The caller gets crop data only on acceptance.
    if (m_pCropLabel->HasSelection()) {
        qCDebug(lcTrace, "CCropWindow::Show() -> Crop is used...");
        Data().bIsCropUsed = true;
        Data().RRectCropRel = m_pCropLabel->Selection()->GetRel();
    } else if (code == eACCEPTED) {
        // Accepted while the view showed no crop: a crop kept from an earlier
        // showing must not be applied to this picture.
        Data().bIsCropUsed = false;
        Data().RRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    }
    if (code == eACCEPTED) {
        result.bCancelled = false;
        result.CropData = ExtractData(Data());
    }
    qApp->removeEventFilter(this);
    return result;
}

SCropData CCropWindow::ExtractData(const SCropData &source) const
{
    // Only the result picture carries a caption: the other modes hand the
    // caption back as a fresh record has it.
    const SCropData blank;
    // Works on a copy: the shared record keeps its caption for the window that shows the result
    // picture.
    SCropData d = source;
    if (m_eMode != eMODE_RESULT_IMAGE) {
        d.bIsBottom = blank.bIsBottom;
        d.bHasBackground = blank.bHasBackground;
        d.eTextSize = blank.eTextSize;
        d.strText = blank.strText;
        d.strFontName = blank.strFontName;
    }
    return d;
}

void CCropWindow::Reset(bool bResetData, bool bResetAspectRatios)
{
    qCDebug(lcTrace, "%s",
            qPrintable(QString("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Reset aspect ratios: %3")
                           .arg(int(m_eMode))
                           .arg(bResetData ? 1 : 0)
                           .arg(bResetAspectRatios ? 1 : 0)));
    // With bResetData false the record survives while frame and bars return to their defaults.
    // showEvent relies on this, since SyncData then fills them from the record.
    if (bResetData)
        Data().Reset();
    m_pCropLabel->Reset();
    m_pSubtitleControls->Reset();
    m_pTopControls->Reset(bResetAspectRatios);
}

void CCropWindow::OnResetClicked()
{
    Reset(true, true);
    Update(3);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

void CCropWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CCropWindow::SyncData()
{
    // Must come before SetRel, because the bar's SyncData ends by resetting the label, which would
    // throw the restored frame away.
    m_pTopControls->SyncData(Data());
    // A crop kept from an earlier showing comes back; without one the frame
    // stays the ratio's default, which on the view may be a pixel inside
    // the whole picture and must not count as a crop.
    if (Data().bIsCropUsed)
        m_pCropLabel->Selection()->SetRel(Data().RRectCropRel);
    if (m_eMode == eMODE_RESULT_IMAGE)
        m_pSubtitleControls->SyncData(Data());
}

void CCropWindow::SetAspect(float a, float b)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropWindow::SetAspect(): %1 / %2").arg(a).arg(b)));
    Data().AspectRatio.SetValue(0, a);
    Data().AspectRatio.SetValue(1, b);
    // fAspectRatio is derived from the two values, so it is refreshed after them and before the
    // label builds its default frame. Update(1) leaves out the focus flag, as the user may still
    // be typing.
    Data().fAspectRatio = Data().AspectRatio.Ratio();
    m_pCropLabel->Reset();
    Update(1);
}

void CCropWindow::SetAspect(CAspectRatio::ERatios ratio)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropWindow::SetAspect(): %1").arg(int(ratio))));
    Data().AspectRatio.Set(ratio);
    Data().fAspectRatio = Data().AspectRatio.Ratio();
    m_pCropLabel->Reset();
    Update(3);
}

void CCropWindow::Update(unsigned int uiUpdateFlags)
{
    // Rendering is skipped while the window is hidden, but the control refresh at the end still
    // runs.
    if (isVisible()) {
        int w = 0, h = 0;
        unsigned short *image = ResultImage(&w, &h);
        const int border = m_pCropLabel->BorderSize();
        const int W = m_pCropLabel->width() - 2 * border, H = m_pCropLabel->height() - 2 * border;
        if (image != nullptr && w > 0 && h > 0 && W > 0 && H > 0) {
            const uint32_t count = uint32_t(W) * uint32_t(H);
            // The buffer only grows: a view of 800 by 600 needs 480000 pixels, and a smaller one
            // afterwards reuses the same memory.
            if (m_ViewBuffer.GetData() == nullptr || m_ViewBuffer.GetCount() < count) {
                m_ViewBuffer.Destroy();
                m_ViewBuffer.tCreate(count);
            }
            uint32_t *pixels = m_ViewBuffer.GetData();
            float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
            // The first pass renders the whole picture to learn where it lies within the view. The
            // label needs that frame before its selection can be read as a part of the picture, so
            // the selection is drawn in a second pass over the same buffer.
            if (MP_UI_previewCropView(W, H, pixels, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &left, &top, &right,
                                      &bottom) != 0) {
                m_pCropLabel->SetImageFrameRel(Helper::SRangedRectRel(left, top, right, bottom));
                m_pCropLabel->Update();
                const Helper::SRangedRectRel rel = m_pCropLabel->Selection()->GetRel();
                if (MP_UI_previewCropView(W, H, pixels, w, h, image, rel.Left(), rel.Top(), rel.Right(), rel.Bottom(),
                                          nullptr, nullptr, nullptr, nullptr) != 0) {
                    // The image wraps the buffer without copying, so the buffer must not be
                    // recreated before the pixmap is made. The row length is W * 4 bytes even if
                    // the buffer is larger than this view needs.
                    QImage view(reinterpret_cast<uchar *>(pixels), W, H, W * 4, QImage::Format_ARGB32);
                    TavPixmapCreator creator(&view);
                    m_pCropLabel->setPixmap(creator.m_Pixmap);
                    repaint();
                }
            }
        }
    }
    // Flag 1 refreshes the bars and flag 2 adds the focus move; 2 without 1 has no effect.
    if (uiUpdateFlags & 1u) {
        m_pTopControls->UpdateControls((uiUpdateFlags & 2u) != 0);
        m_pBottomControls->UpdateControls();
    }
}

void CCropWindow::DrawText(QPainter &painter, const SCropData &data) const
{
    // The caption is laid out over the full pixel size of the painter's device, not over the view.
    // A painter without a device, or an empty device, draws nothing.
    QPaintDevice *device = painter.device();
    if (device == nullptr)
        return;
    const int w = device->width(), h = device->height();
    if (w < 1 || h < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, w), Helper::SRange<int>(0, h));
    rect.Set(0, 0, w, h);
    m_pCropLabel->DrawText(painter, rect, data, false);
}

void CCropWindow::CreateShortcuts(CShortcutHelper *helper)
{
    if (m_pCropLabel)
        m_pCropLabel->CreateShortcuts(helper);
}

bool CCropWindow::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Swallowing both keys keeps Return in a number box or the caption field from closing the
        // dialog through its default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(object, event);
}

void CCropWindow::showEvent(QShowEvent *event)
{
    int w = 0, h = 0;
    ResultImage(&w, &h);
    if (w < 1 || h < 1) {
        Data().AspectRatio.SetFixedAB(1.0f, 1.0f);
    } else {
        // The shorter side becomes 1: a picture of 1500 x 1000 gives 1.5 : 1, and one of 1000 x
        // 1500 gives 1 : 1.5.
        const float r = float(w) / float(h);
        if (r >= 1.0f)
            Data().AspectRatio.SetFixedAB(r, 1.0f);
        else
            Data().AspectRatio.SetFixedAB(1.0f, 1.0f / r);
    }
    // "The picture's own ratio" is the ratio of the picture shown now, never
    // the one it was chosen on.
    if (Data().AspectRatio.m_eRatio == CAspectRatio::eRATIO_FREE_AB_FIXED) {
        Data().AspectRatio.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
        Data().fAspectRatio = Data().AspectRatio.Ratio();
    }
    CCropSelection *selection = m_pCropLabel->Selection();
    // Both sides need at least twice the minimum frame size; with a minimum of 50, a side of 99 is
    // too small and 100 is enough. SetUpAspectRatios reads the flag, so it is set first.
    selection->m_bLargeEnough = w >= 2 * selection->SizeMin() && h >= 2 * selection->SizeMin();
    Reset(false, false);
    m_pTopControls->SetUpAspectRatios();
    SyncData();
    setFocus(Qt::OtherFocusReason);
    Update(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent *event)
{
    // Drops the shown pixmap while hidden; m_ViewBuffer stays for the next showing.
    m_pCropLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

void CCropWindow::SaveProject(QSettings &settings, const QString &) const
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropWindow::SaveProject()->Instance: %1").arg(m_uiInstance)));
    // Windows on the same record would write the same settings group, so number 0 does it alone.
    if (m_uiInstance != 0)
        return;
    qCDebug(lcTrace, "CCropWindow::SaveProject() -> Save first instance.");
    settings.beginGroup("CCropWindow");
    Data().Write(settings);
    settings.endGroup();
}

void CCropWindow::LoadProject(QSettings &settings, const QString &)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CCropWindow::LoadProject()->Instance: %1").arg(m_uiInstance)));
    if (m_uiInstance != 0)
        return;
    qCDebug(lcTrace, "CCropWindow::LoadProject() -> Load first instance.");
    settings.beginGroup("CCropWindow");
    // Only the record changes here. The controls take the values over at the next showing, through
    // SyncData.
    Data().Read(settings);
    settings.endGroup();
}

void CCropWindow::SetCropFlag(const char *control, bool SCropData::*flag, bool state)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("%1(): %2").arg(QLatin1String(control)).arg(state ? 1 : 0)));
    // The member pointer lets one method serve several flags. It does not render, so the top bar's
    // handlers emit SigUpdate afterwards.
    Data().*flag = state;
}
