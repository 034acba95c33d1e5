#include "tavhistoryview.h"
#include "helper/helper_utils.h"
#include "mp_log.h"

#include "gui_combobox.h"
#include "historyviewqlabel.h"
#include "historyviewqscrollarea.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"

#include "MP_calc.h"
#include "ikithost.h"
#include "chistorystore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

std::function<void(QStringList *, QStringList *)> TavHistoryView::s_CreateHistoryLists;
std::function<qint64()> TavHistoryView::s_Today;

namespace {

const float kPi = 3.14159265358979f;

} // namespace

int TavHistoryView::DaysBack(int index)
{
    static const int days[5] = {0, 7, 30, 90, 365};
    return index >= 0 && index <= 4 ? days[index] : kAllDays;
}

QString TavHistoryView::ThumbnailPath(const QString &entry)
{
    const QFileInfo info(entry);
    QString name = info.fileName();
    name.replace("hist", "image");
    name.replace(".ini", ".png");
    const int slash = entry.lastIndexOf('/');
    return slash >= 0 ? entry.left(slash + 1) + name : name;
}

CHistoryStore *TavHistoryView::History() const { return MainWindow() ? MainWindow()->History() : nullptr; }

QString TavHistoryView::CaptionText(CHistoryStore *history, const QString &entry, int width)
{
    if (!history)
        return QString();
    QString text = history->GetHistoryEntryProjectPath(entry);
    if (text.isEmpty()) {
        const QStringList paths = history->GetHistoryEntryFilePaths(entry);
        if (!paths.isEmpty()) {
            text = paths.first();
            const int images = history->GetHistoryEntryImages(entry);
            if (images > 1)
                text += QString::asprintf(" (+%d)", images - 1);
        }
    }
    if (text.size() > width / 14) {
        const int n = std::max(3, width / 28 - 2);
        text = text.left(n) + " ... " + text.right(n);
    }
    return text;
}

TavHistoryView::TavHistoryView(QWidget *parent) : TavFrameViewDialog(parent)
{
    ViewSize(&m_iWidth, &m_iHeight);

    setWindowTitle(tr("History Viewer"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    auto *top = new QHBoxLayout();
    top->addWidget(new QLabel(this), 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pImageButton->setToolTip(TavIcons::ToolTip(tr("tooltip Histoyview ImageButton")));
    m_pImageButton->setFixedSize(146, 34);
    m_pImageButton->setCheckable(true);
    m_pImageButton->setChecked(true);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    m_pProjectButton->setToolTip(TavIcons::ToolTip(tr("tooltip Histoyview ProjectButton")));
    m_pProjectButton->setFixedSize(146, 34);
    m_pProjectButton->setCheckable(true);
    m_pProjectButton->setChecked(false);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pDaysBackComboBox = new GUI::CComboBox(this);
    m_pDaysBackComboBox->setToolTip(TavIcons::ToolTip(tr("Tooltip History Daysback")));
    m_pDaysBackComboBox->setFixedSize(130, 34);
    m_pDaysBackComboBox->setMaxVisibleItems(20);
    const QString texts[6] = {tr("heute"), tr("1 Woche"), tr("1 Monat"), tr("3 Monate"), tr("1 Jahr"), tr("alle")};
    const char *icons[6] = {"HistoryDays_1",  "HistoryDays_7",   "HistoryDays_30",
                            "HistoryDays_90", "HistoryDays_365", "HistoryDays_all"};
    for (int i = 0; i < 6; ++i)
        m_pDaysBackComboBox->addItem(TavIcons::Icon(icons[i]), "  " + texts[i]);
    m_pDaysBackComboBox->setCurrentIndex(5);
    connect(m_pDaysBackComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TavHistoryView::daysBackIndexChanged);
    top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(top);

    m_pScrollArea = new historyviewQScrollArea(this);
    m_pLabel = new historyviewQLabel();
    SetUpFrame(m_pScrollArea, m_pLabel, m_iWidth, m_iHeight);
    layout->addWidget(m_pScrollArea);

    auto *bottom = new QHBoxLayout();
    m_pClearButton = new QPushButton(tr("History löschen"), this);
    m_pClearButton->setToolTip(TavIcons::ToolTip(tr("tooltip History löschen")));
    m_pClearButton->setFixedSize(136, 34);
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pAutoButton = new QPushButton(tr("Automatisch"), this);
    m_pAutoButton->setToolTip(TavIcons::ToolTip(tr("tooltip History automatisch")));
    m_pAutoButton->setFixedSize(136, 34);
    m_pAutoButton->setCheckable(true);
    bottom->addWidget(m_pAutoButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    m_pExitButton = new QPushButton(tr("History Exit"), this);
    m_pExitButton->setToolTip(TavIcons::ToolTip(tr("tooltip Historyview verlassen")));
    m_pExitButton->setFixedSize(136, 34);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(bottom);
    connect(m_pClearButton, &QPushButton::clicked, this, &TavHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &TavHistoryView::exitClicked);
    connect(m_pImageButton, &QPushButton::clicked, this, &TavHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &TavHistoryView::projectButtonClicked);

    ClearImageCache();
}

void TavHistoryView::CreateShortcuts(CShortcutHelper *helper)
{
    const SShortcutKey<TavHistoryView> keys[6] = {{"previousPage", &TavHistoryView::previousPage},
                                                  {"nextPage", &TavHistoryView::nextPage},
                                                  {"toStart", &TavHistoryView::toStart},
                                                  {"toEnd", &TavHistoryView::toEnd},
                                                  {"toPrev", &TavHistoryView::toPrev},
                                                  {"toNext", &TavHistoryView::toNext}};
    CreateShortcutsFrom(helper, "HistoryViewer", keys, m_pShortcuts);
}

void TavHistoryView::ResetPosition(bool project)
{
    if (project)
        m_fProjectPos = -1.0f;
    else
        m_fImagePos = -1.0f;
}

int TavHistoryView::GetImageCacheIndex(const QString &path) const
{
    int found = -1;
    for (int i = 0; i < kCacheSlots; ++i)
        if (m_ImageCachePaths[i] == path)
            found = i;
    return found;
}

int TavHistoryView::AddImageToCache(const QString &path)
{
    int slot = GetImageCacheIndex(path);
    if (slot >= 0)
        return slot;
    for (int i = 0; i < kCacheSlots && slot < 0; ++i)
        if (m_ImageCachePaths[i].isEmpty())
            slot = i;
    if (slot < 0) {
        slot = m_iNextCacheSlot;
        m_iNextCacheSlot = (m_iNextCacheSlot + 1) % kCacheSlots;
    }
    // A regular file only: a FIFO in a thumbnail's place would hold up the
    // viewer for ever.
    QFile file;
    if (!Helper::OpenRegularFile(file, path) || !m_ImageCache[slot].load(&file, nullptr))
        m_ImageCache[slot] = QImage();
    m_ImageCachePaths[slot] = path;
    return slot;
}

void TavHistoryView::ClearImageCache()
{
    for (QString &p : m_ImageCachePaths)
        p.clear();
    m_iNextCacheSlot = 0;
}

void TavHistoryView::resetData()
{
    m_Caption.clear();
    m_fCaptionOpacity = 0.0f;
    m_SliderBand[0] = m_SliderBand[1] = 2147483647;
    m_SliderBand[2] = m_SliderBand[3] = 0;
    m_HoveredEntry.clear();
    m_ChosenEntry.clear();
    m_AllProjectEntries.clear();
    m_AllImageEntries.clear();
    if (s_CreateHistoryLists)
        s_CreateHistoryLists(&m_AllProjectEntries, &m_AllImageEntries);
    else if (History())
        History()->CreateHistoryLists(&m_AllProjectEntries, &m_AllImageEntries, true, true, true);
    daysBackIndexChanged();
    m_pAutoButton->setChecked(false);
    m_fAutoPhase = 0.01f;
    if (MP_UI_GetShowExecuteKernelOutput()) {
        qCDebug(lcTrace, "History Viewer initialized... ");
        qCDebug(lcTrace, "Image Entries found: %d", int(m_ImageEntries.size()));
        qCDebug(lcTrace, "Project Entries found: %d", int(m_ProjectEntries.size()));
    }
}

void TavHistoryView::daysBackIndexChanged() { filterEntryLists(DaysBack(m_pDaysBackComboBox->currentIndex())); }

void TavHistoryView::filterEntryLists(int daysBack)
{
    m_ImageEntries.clear();
    m_ProjectEntries.clear();
    const qint64 today = s_Today ? s_Today() : QDate::currentDate().toJulianDay();
    CHistoryStore *history = History();
    auto day = [history](const QString &e) { return history ? history->GetHistoryEntryJulianDay(e) : kAllDays; };
    for (const QString &e : m_AllImageEntries)
        if (today - qint64(day(e)) <= qint64(daysBack))
            m_ImageEntries.append(e);
    for (const QString &e : m_AllProjectEntries)
        if (today - qint64(day(e)) <= qint64(daysBack))
            m_ProjectEntries.append(e);
    m_fImageLast = float(m_ImageEntries.size() - 1);
    m_fProjectLast = float(m_ProjectEntries.size() - 1);
    if (m_fImagePos < 0.0f) {
        m_fImagePos = m_fImageLast - 0.25f;
        m_fImageTarget = Clamp(m_fImageLast, 0.0f, m_fImageLast);
    }
    if (m_fProjectPos < 0.0f) {
        m_fProjectPos = m_fProjectLast - 0.25f;
        m_fProjectTarget = Clamp(m_fProjectLast, 0.0f, m_fProjectLast);
    }
    m_fImagePos = Clamp(m_fImagePos, 0.0f, m_fImageLast);
    m_fProjectPos = Clamp(m_fProjectPos, 0.0f, m_fProjectLast);
    ClampTargets();
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_ImageEntries.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_ProjectEntries.size())));
}

bool TavHistoryView::ShowingImages() const { return m_pImageButton->isChecked(); }

float &TavHistoryView::Target() { return ShowingImages() ? m_fImageTarget : m_fProjectTarget; }

void TavHistoryView::ClampTargets()
{
    m_fImageTarget = Clamp(m_fImageTarget, 0.0f, m_fImageLast);
    m_fProjectTarget = Clamp(m_fProjectTarget, 0.0f, m_fProjectLast);
}

void TavHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void TavHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    ClampTargets();
}

void TavHistoryView::toNext()
{
    Target() = std::trunc(Target() + 1.0f);
    ClampTargets();
}

void TavHistoryView::toPrev()
{
    Target() = std::trunc(Target() - 0.51f);
    ClampTargets();
}

void TavHistoryView::nextPage()
{
    Target() = std::trunc(Target() + 3.0f);
    ClampTargets();
}

void TavHistoryView::previousPage()
{
    Target() = std::trunc(Target() - 2.51f);
    ClampTargets();
}

void TavHistoryView::toEnd() { Target() = ShowingImages() ? m_fImageLast : m_fProjectLast; }

void TavHistoryView::toStart() { Target() = 0.0f; }

void TavHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    m_pAutoButton->setChecked(false);
    Target() += float(iDeltaX) / 350.0f * 1.5f;
    ClampTargets();
}

void TavHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    if (iPosY < m_SliderBand[1] || iPosY > m_SliderBand[3])
        return;
    m_pAutoButton->setChecked(false);
    const int count = int(ShowingImages() ? m_ImageEntries.size() : m_ProjectEntries.size());
    const int span = m_SliderBand[2] - m_SliderBand[0];
    const float f = span != 0 ? float(iPosX - m_SliderBand[0]) / float(span) : 0.0f;
    Target() = float(count - 1) * std::clamp(f, 0.0f, 1.0f);
}

void TavHistoryView::wheelZoom(qint32) {}

void TavHistoryView::showEvent(QShowEvent *event)
{
    resetData();
    calcView();
    calcView();
    float sum = m_pLabel->m_fDrawTime;
    for (int i = 0; i < 4; ++i) {
        calcView();
        sum += m_pLabel->m_fDrawTime;
    }
    m_fSyncTime = RestartFrameTimer(&m_pTimer, sum / 5.0f * 1.5f);
    QDialog::showEvent(event);
}

void TavHistoryView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void TavHistoryView::calcView()
{
    const double t0 = MP_UI_GetActualTime();
    const bool images = ShowingImages();
    const QStringList &list = images ? m_ImageEntries : m_ProjectEntries;
    const float last = images ? m_fImageLast : m_fProjectLast;
    float &target = images ? m_fImageTarget : m_fProjectTarget;
    float &pos = images ? m_fImagePos : m_fProjectPos;
    const float P = m_fSyncTime;
    if (m_pAutoButton->isChecked()) {
        target = last * (std::cos(2.0f * kPi * m_fAutoPhase) + 1.0f) / 2.0f;
        m_fAutoPhase += (P / 30.0f * 0.007f) / std::max(1.0f, last);
        if (m_fAutoPhase > 1.0f)
            m_fAutoPhase -= 1.0f;
    }
    pos = pos + (target - pos) * 0.1f * P / 30.0f;
    pos = Clamp(pos, 0.0f, last);

    const int W = m_iWidth, H = m_iHeight;
    const int count = int(list.size());
    QString hoveredPath;
    void *buffer = W > 0 && H > 0 ? MP_UpdateBuffer(size_t(W) * size_t(H) * 4) : nullptr;
    if (buffer) {
        const QRgb c1 = StyleColour("STYLE_BACKGROUND", qRgb(40, 40, 40));
        const QRgb c2 = StyleColour("STYLE_BACKGROUND+6", qRgb(80, 80, 80));
        uint32_t *px = static_cast<uint32_t *>(buffer);
        const int h2 = H / 2;
        for (int y = 0; y < H; ++y) {
            QRgb c = c1;
            if (y >= h2 && h2 > 0) {
                const int r = qRed(c1) + (qRed(c2) - qRed(c1)) * (y - h2) / h2;
                const int g = qGreen(c1) + (qGreen(c2) - qGreen(c1)) * (y - h2) / h2;
                const int b = qBlue(c1) + (qBlue(c2) - qBlue(c1)) * (y - h2) / h2;
                c = qRgb(r, g, b);
            }
            std::fill(px + size_t(y) * W, px + size_t(y + 1) * W, uint32_t(c));
        }
        QImage frame(static_cast<uchar *>(buffer), W, H, W * 4, QImage::Format_RGB32);
        int hovered = -1;
        {
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            const float w = float(W);
            const float fr = pos - std::trunc(pos);
            const QPoint mouse = m_pScrollArea->m_PointerPos;
            for (int j = -5; j <= 5; ++j) {
                const int i = int(std::trunc(pos)) + j;
                if (i < 0 || i >= count)
                    continue;
                const int slot = AddImageToCache(ThumbnailPath(list.at(i)));
                const QImage &picture = m_ImageCache[slot];
                if (picture.isNull())
                    continue;
                const float t = (float(j) - fr) * w / 6.0f + w / 2.0f;
                const float F = t - w / 2.0f;
                const float s = 1.0f - F * F / (w * w / 4.0f);
                const float xc = t + F * s / 2.0f;
                const float yb = float(H) / 2.0f + 0.15f * float(H) * s;
                const float a = float(picture.width()) / float(picture.height());
                const float k = std::clamp(std::pow(1.3333334f / a, 0.25f), 0.5f, 1.5f);
                const float scale = std::clamp(w / 3000.0f * 2.59f * k * s, 0.001f, 999.0f);
                const int sw0 = int(float(picture.width()) * scale), sh0 = int(float(picture.height()) * scale);
                if (sw0 <= 0 || sh0 <= 0)
                    continue;
                const QImage tile = picture.scaled(sw0, sh0, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                const int sw = tile.width(), sh = tile.height();
                float opacity = 0.75f - 0.7f * (1.0f - s);
                if (mouse.x() >= int(xc - float(sw) / 2.0f) && mouse.x() < int(xc + float(sw) / 2.0f) &&
                    mouse.y() >= int(yb - float(sh)) && mouse.y() < int(yb)) {
                    hovered = i;
                    opacity = 1.0f;
                }
                painter.setOpacity(std::max(0.0f, opacity));
                painter.drawImage(QPoint(int(xc - float(sw) / 2.0f), int(yb - float(sh))), tile);
                const int rh = int(float(sh) * 0.5f);
                if (rh > 0) {
                    painter.setOpacity(std::max(0.0f, 0.09f - 0.085f * (1.0f - s)));
                    const QImage reflection =
                        tile.scaled(sw, rh, Qt::IgnoreAspectRatio, Qt::FastTransformation).mirrored(false, true);
                    painter.drawImage(QPoint(int(xc - float(sw) / 2.0f), int(yb + 40.0f * s)), reflection);
                }
            }
        }
        if (hovered < 0 || hovered >= count) {
            m_Caption.clear();
            m_fCaptionOpacity = 0.0f;
        } else {
            const QString entry = list.at(hovered);
            hoveredPath = entry;
            const QString text = CaptionText(History(), entry, W);
            if (text == m_Caption) {
                m_fCaptionOpacity = std::clamp(m_fCaptionOpacity + 0.005f * m_pLabel->m_fDrawTime, 0.0f, 1.0f);
            } else {
                m_Caption = text;
                m_fCaptionOpacity = 0.0f;
            }
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setOpacity(m_fCaptionOpacity);
            QFont font("Arial");
            font.setPointSize(W / 240 + 12);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            auto line = [&](float f, const QString &s) {
                painter.drawText(QRect(0, int(f * float(H)), W, int(0.05f * float(H))), Qt::AlignCenter, s);
            };
            line(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", hovered + 1, count));
            line(0.08f, text);
            if (CHistoryStore *history = History()) {
                const int ew = history->GetHistoryEntryWidth(entry);
                const int eh = history->GetHistoryEntryHeight(entry);
                if (ew > 0 && eh > 0)
                    line(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", ew, eh) +
                                    QString::asprintf(" - %.2f ", double(ew) * double(eh) / 1000000.0) +
                                    tr("Megapixel"));
                const QString camera = history->GetHistoryEntryCameraData(entry);
                if (!camera.isEmpty() && !camera.contains("unknown", Qt::CaseInsensitive))
                    line(0.85f, tr("Kameradaten") + ": " + camera);
                line(0.9f, tr("Hinzugefügt") + ": " + history->GetHistoryEntryTimeDate(entry));
                if (!history->IsHistoryEntryValid(entry))
                    line(0.18f, tr("Datei nicht gefunden: verschoben oder gelöscht"));
            }
        }
        if (count == 0) {
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            QFont font("Arial");
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }
        {
            QPainter painter(&frame);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.setBrush(QColor(255, 255, 255, 240));
            const int Y = int(0.98f * float(H));
            painter.setOpacity(0.5);
            painter.drawLine(0, Y, W, Y);
            painter.setOpacity(1.0);
            if (count > 1) {
                const int m = int(float(W - 11) * pos / float(count - 1));
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(QRect(m + 1, Y - 3, 6, 6));
            }
            m_SliderBand[0] = 0;
            m_SliderBand[1] = int(0.96f * float(H)) - 10;
            m_SliderBand[2] = W;
            m_SliderBand[3] = H + 10;
        }
        ShowFrame(frame, m_pLabel);
    }
    m_HoveredEntry = hoveredPath;
    m_pLabel->m_fDrawTime = float(MP_UI_CalcTimeDifference(t0));
}

void TavHistoryView::doubleClick()
{
    if (m_HoveredEntry.isEmpty())
        return;
    m_ChosenEntry = m_HoveredEntry;
    m_pAutoButton->setChecked(false);
    close();
}

void TavHistoryView::exitClicked() { close(); }

void TavHistoryView::clearClicked()
{
    if (IKitHost::Current() && IKitHost::Current()->AlwaysAskSafetyQuestions()) {
        if (!TavMessageBox::Ask(this, tr("History löschen?"), tr("Wollen Sie alle History Einträge endgültig löschen?"),
                                tr("Ja"), tr("Nein"), true))
            return;
    }
    if (History())
        History()->HistoryClearAll();
    ClearImageCache();
    close();
}
