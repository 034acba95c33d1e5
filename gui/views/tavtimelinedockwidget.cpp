/*
 * Shows the document's undo points as a row of thumbnails, each with a load and a delete button,
 * and keeps their number and disk use within the options. The document owns the points: buttons
 * and clean-up only ask it to save, restore or delete, and its signals then add or remove the
 * entries here. Labels, buttons, group boxes, tool tips and folder sizes sit in parallel lists
 * whose index is the undo level and the folder number, so they must grow and shrink together.
 * m_iUndoLevel is the highest level in use, -1 for none, and bounds the size sum that the title
 * and the clean-up rely on.
 */
#include "tavtimelinedockwidget.h"
#include "mp_log.h"
#include "gui_drawnpicture.h"

#include "MP_calc.h"
#include "appdata.h"
#include "tavexposurelabel.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "document/tavdocument.h"
#include "document/cundostore.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "ikithost.h"
#include "options/coptionssnapshot.h"
#include "options/options.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace {

// One query shared by all docks; while it is empty, FreeSpace asks the library instead. Being a
// local static, it is built on first use.
TavTimelineDockWidget::DiskSpaceQuery &DiskQuery()
{
    static TavTimelineDockWidget::DiskSpaceQuery query;
    return query;
}

// The number of points the option keeps ("beliebig": without limit).
int UndoPointsToKeep(int index)
{
    static const int kKeep[] = {1, 5, 10, 20, 50, 134217727};
    // An index outside the table counts as the strictest choice, a single point.
    return index >= 0 && index < 6 ? kKeep[index] : 1;
}

// The program's own pictures for the two entry buttons where the icon theme
// has none: an arrow into a tray (load) and a cross (delete).
QIcon EntryIcon(const QString &name)
{
    // A theme icon wins over the drawing. Without one, each name other than TimelineLoad gets the
    // cross.
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    GUI::CDrawnPicture canvas(20);
    QPainter &p = canvas.Painter();
    if (name == QLatin1String("TimelineLoad")) {
        p.setPen(QPen(QColor(120, 200, 120), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 2), QPointF(10, 12));
        p.drawLine(QPointF(6, 8), QPointF(10, 12));
        p.drawLine(QPointF(14, 8), QPointF(10, 12));
        p.setPen(QPen(QColor(210, 210, 210), 2));
        p.drawPolyline(QPolygonF({QPointF(3, 13), QPointF(3, 17), QPointF(17, 17), QPointF(17, 13)}));
    } else {
        p.setPen(QPen(QColor(220, 110, 100), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    }
    return QIcon(canvas.Take());
}

// Bytes of all files below folder (symbolic links are not followed, so a
// link never counts what lies outside the point's folder).
double FolderBytes(const QString &folder)
{
    // A missing or empty folder gives 0, which GetUsedHDDMemoryInGB stores as a known size; only
    // negative values mean not yet measured.
    double total = 0.0;
    // Without a store there is no folder: an empty path would be the
    // current folder.
    if (folder.isEmpty())
        return total;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink())
            total += double(info.size());
    }
    return total;
}

} // namespace

// ---------------------------------------------------------------- construction

TavTimelineDockWidget::TavTimelineDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                             Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pDocument(document), m_pMainWindow(TavMainWindowAccess::Of(parent))
{
    // The entries form one horizontal row, hence the bottom area only, the fixed height and a
    // scroll bar just for the width.
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);

    m_pScrollArea = new QScrollArea(this);
    m_pScrollWidget = new QWidget(m_pScrollArea);
    m_pEntryLayout = new QHBoxLayout(m_pScrollWidget);
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The top margin is smaller than the 20 pixels of the macOS layout: with
    // the group-box titles and the scroll bar of this platform's styles the
    // 120-pixel thumbnails would otherwise be cut off at the fixed height.
    m_pEntryLayout->setContentsMargins(10, 4, 10, 0);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pScrollWidget);
    setWidget(m_pScrollArea);

    m_vLabels.reserve(100);
    m_vLoadButtons.reserve(100);
    m_vDeleteButtons.reserve(100);
    m_vGroupBoxes.reserve(100);
    m_vToolTips.reserve(100);
    m_vFolderBytes.reserve(100);
    // Level and base title have to be set before the first SetTitle call, which builds the window
    // title from them.
    m_iUndoLevel = -1;
    m_sTitle = title;
    SetTitle();
    m_bKeepEntries = false;
    // A dock without a document is still usable as a widget, but it follows no undo points and
    // DeleteItem refuses every index.
    if (!document)
        return;
    // The entries are the document's undo points, and the title counts them
    // and the disk they take: both follow each change of them.
    connect(document, &TavDocument::undoPointAdded, this, &TavTimelineDockWidget::AddItem);
    connect(document, &TavDocument::undoPointRemoved, this, &TavTimelineDockWidget::RemoveEntry);
    connect(document, &TavDocument::undoPointNotRemoved, this, &TavTimelineDockWidget::TellNotDeleted);
    connect(document, &TavDocument::undoPointsCleared, this, &TavTimelineDockWidget::Reset);
    connect(document, &TavDocument::undoPointsLeft, this, &TavTimelineDockWidget::SetAllUnselected);
    connect(document, &TavDocument::undoPointsCleanUpDue, this, &TavTimelineDockWidget::CleanUp);
    connect(document, &TavDocument::undoPointsChanged, this, &TavTimelineDockWidget::SetTitle);
}

TavTimelineDockWidget::~TavTimelineDockWidget() = default;

void TavTimelineDockWidget::SetDiskSpaceQuery(DiskSpaceQuery query) { DiskQuery() = std::move(query); }

void TavTimelineDockWidget::SetRenameFunction(RenameFunction rename)
{
    CUndoStore::SetRenameFunction(std::move(rename));
}

QString TavTimelineDockWidget::AppDataFolder() { return Platform::AppDataFolder(); }

QString TavTimelineDockWidget::StoreRoot() const { return m_pDocument ? m_pDocument->UndoRoot() : QString(); }

QString TavTimelineDockWidget::StoreFolder(int level) const
{
    return m_pDocument ? m_pDocument->UndoFolder(level) : QString();
}

QString TavTimelineDockWidget::ToolTipText(const QString &title, int level) const
{
    // The PNG preview is preferred; otherwise the JPEG path is used without a check. The text
    // holds only the path, not the picture, so it goes stale when folders are renumbered and
    // RemoveEntry has to rebuild it.
    QString path = StoreFolder(level) + "/undo.png";
    if (!QFileInfo::exists(path))
        path = StoreFolder(level) + "/undo.jpg";
    return "<H3>" + title + "<br/>" + "</H3>" + "<img src = '" + path + "'" + ">";
}

// ---------------------------------------------------------------- entries

void TavTimelineDockWidget::AddItem(const unsigned short *thumbnail, int width, int height, int level,
                                    const QString &title, bool updateTitle)
{
    auto *group = new QGroupBox(title, this);
    m_pEntryLayout->addWidget(group, 0);
    auto *entryLayout = new QHBoxLayout(group);
    entryLayout->setContentsMargins(1, 1, 1, 1);
    entryLayout->setSpacing(4);
    m_vGroupBoxes.append(group);

    auto *label = new TavExposureLabel(group);
    label->SetFixedSize(160, 120);
    label->SetChecked(false);
    entryLayout->addWidget(label);
    QString toolTip;
    std::vector<uint32_t> argb;
    bool allocated = false;
    // Without a thumbnail, or without memory for it, the entry is still added with a blank label
    // and an empty tool tip, so the parallel lists stay aligned with the levels.
    if (thumbnail && width > 0 && height > 0) {
        try {
            argb.resize(std::size_t(width) * std::size_t(height));
            allocated = true;
        } catch (const std::bad_alloc &) {
            allocated = false;
        }
    }
    if (allocated) {
        MP_UI_ConvertRGB48toARGB8888(width, height, thumbnail, argb.data());
        const QImage image(reinterpret_cast<const uchar *>(argb.data()), width, height, 4 * width,
                           QImage::Format_ARGB32);
        // The image only wraps the local argb buffer, which ends with this method, so the pixmap
        // is made from a deep copy.
        label->setPixmap(QPixmap::fromImage(image.copy()));
        label->m_iBorderWidth = 2;
        label->m_bKeepChecked = true;
        label->m_bIgnoreClicks = true;
        label->setScaledContents(true);
        toolTip = ToolTipText(title, level);
        label->setToolTip(toolTip);
    }
    m_vLabels.append(label);
    m_vToolTips.append(toolTip);
    // Marks the folder as not yet measured; the first size query walks it.
    m_vFolderBytes.append(-1.0);

    auto *buttons = new QVBoxLayout();
    entryLayout->addLayout(buttons);
    // Adding the button to the nested layout makes the group box its parent, so it moves and
    // disappears with the entry.
    auto *load = new QPushButton(this);
    load->setFixedSize(24, 24);
    load->setCheckable(false);
    load->setIcon(EntryIcon("TimelineLoad"));
    load->setToolTip(TavIcons::ToolTip(tr("tooltip Timeline-Punkt einladen")));
    buttons->addWidget(load, 0, Qt::AlignHCenter | Qt::AlignTop);
    connect(load, &QPushButton::clicked, this, &TavTimelineDockWidget::loadButtonClicked);
    auto *del = new QPushButton(this);
    del->setFixedSize(24, 24);
    del->setCheckable(false);
    del->setIcon(EntryIcon("TimelineDelete"));
    del->setToolTip(TavIcons::ToolTip(tr("tooltip Timeline-Punkt löschen")));
    buttons->addWidget(del, 0, Qt::AlignHCenter | Qt::AlignBottom);
    connect(del, &QPushButton::clicked, this, &TavTimelineDockWidget::deleteButtonClicked);
    m_vLoadButtons.append(load);
    m_vDeleteButtons.append(del);

    // A new point is the document's present state, so it becomes the only selected entry.
    SetAllUnselected();
    label->SetChecked(true);

    m_pScrollWidget->adjustSize();
    // The scroll bar's maximum includes the new entry only after the pending layout events have
    // run; read earlier, it would stop short of the end.
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    // Must precede SetTitle, whose size sum runs up to this level.
    m_iUndoLevel = level;
    if (updateTitle)
        SetTitle();
    emit SigEntryAmountChanged(GetEntryAmount());
}

void TavTimelineDockWidget::RemoveEntryWidgets(int index)
{
    // Label and buttons are children of the group box. They go first and so leave it; deleted
    // after the box, they would be freed twice.
    delete m_vLabels.takeAt(index);
    delete m_vLoadButtons.takeAt(index);
    delete m_vDeleteButtons.takeAt(index);
    delete m_vGroupBoxes.takeAt(index);
    // The later entries move down by one in each list, which keeps index and level the same.
    if (index < m_vToolTips.size())
        m_vToolTips.removeAt(index);
    if (index < m_vFolderBytes.size())
        m_vFolderBytes.removeAt(index);
}

// Only asks the document. The widgets go when its undoPointRemoved signal reaches RemoveEntry, and
// a refusal reaches TellNotDeleted. AutoDeleteCheck needs the result to end its loop.
bool TavTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0 || index >= m_vGroupBoxes.size())
        return false;
    // The points are the document's: a dock without one has no folders.
    return m_pDocument && m_pDocument->DeleteUndoPoint(index);
}

// Removing level 1 of 0 to 3 turns levels 2 and 3 into 1 and 2, so their tool tips now have to
// point to folders 1 and 2, and m_iUndoLevel drops from 3 to 2. Entries with an empty tool tip are
// left without one.
void TavTimelineDockWidget::RemoveEntry(int level)
{
    if (level >= 0 && level < m_vGroupBoxes.size()) {
        RemoveEntryWidgets(level);
        // The tool tips name the folders by number; the later ones moved down.
        for (int i = level; i < m_vToolTips.size(); ++i) {
            if (!m_vToolTips[i].isEmpty()) {
                m_vToolTips[i] = ToolTipText(m_vGroupBoxes[i]->title(), i);
                m_vLabels[i]->setToolTip(m_vToolTips[i]);
            }
        }
    }
    --m_iUndoLevel;
    SetTitle();
    emit SigEntryAmountChanged(GetEntryAmount());
}

void TavTimelineDockWidget::TellNotDeleted()
{
    TavMessageBox box(this, QMessageBox::Warning, tr("Löschen eines Undo-Punktes"),
                      tr("Der Undo-Punkt konnte nicht gelöscht werden. Die Timeline bleibt unverändert."), QString(),
                      tr("OK"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
}

void TavTimelineDockWidget::Reset()
{
    // The keep flag spares the widgets for one reset only: it is cleared below, and the level
    // returns to -1 in both cases.
    if (!m_bKeepEntries) {
        while (!m_vGroupBoxes.isEmpty())
            RemoveEntryWidgets(m_vGroupBoxes.size() - 1);
        m_vToolTips.clear();
        m_vFolderBytes.clear();
    }
    m_iUndoLevel = -1;
    m_bKeepEntries = false;
    SetTitle();
    emit SigEntryAmountChanged(GetEntryAmount());
}

void TavTimelineDockWidget::SetAllUnselected()
{
    for (TavExposureLabel *label : m_vLabels)
        label->SetChecked(false);
}

// Does not clear the other marks; for a single selection call SetAllUnselected first. An index out
// of range is ignored.
void TavTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (index >= 0 && index < m_vLabels.size())
        m_vLabels[index]->SetChecked(true);
}

void TavTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    // While docked, the main window's layout decides the size, so only a floating dock is resized.
    if (isFloating() && adjust)
        resize(sizeHint());
}

// ---------------------------------------------------------------- title and disk space

void TavTimelineDockWidget::FreeSpace(double *free) const
{
    // Negative means unknown, and stays so if the query fills nothing in: SetTitle then omits the
    // figure and the clean-up does nothing.
    double total = -1.0;
    *free = -1.0;
    // The byte array has to be a named variable, as the library call gets a pointer into it.
    const QByteArray path = AppDataFolder().toLocal8Bit();
    if (DiskQuery())
        DiskQuery()(path, &total, free);
    else
        MP_UI_GetDiskSpaceInformationInGB(path.constData(), &total, free);
}

void TavTimelineDockWidget::SetTitle()
{
    // Three points of 1.25 GB with 80.5 GB free add " - 3 Undo-Einträge - 1,25 GB (80,50 GB
    // verfügbar)" in German. A size that is unknown or zero is left out, and with no entries the
    // plain title remains.
    QString title = m_sTitle;
    const int n = GetEntryAmount();
    if (n > 0) {
        title += QString::asprintf(" - %d ", n);
        title += n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge");
        // The figures in the chosen language's digits ("0,25 GB" in German).
        // The unit in the language's letters too ("ГБ" in Russian).
        const COptions &options = *COptions::getInstance();
        const QString gb = QCoreApplication::translate("Units", "GB");
        const float used = float(GetUsedHDDMemoryInGB());
        if (used > 0.0f)
            title += " - " + options.NumberText(double(used), 2) + " " + gb + " ";
        double free = -1.0;
        FreeSpace(&free);
        if (free >= 0.0)
            title += "(" + options.NumberText(free, 2) + " " + gb + " " + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

double TavTimelineDockWidget::GetUsedHDDMemoryInGB()
{
    // The start value keeps the result negative when there are no points, which callers tell from
    // a real size by testing for more than zero.
    double total = -1.0;
    if (m_iUndoLevel >= 0) {
        // Each point's folder is complete when its entry is added and never
        // changes afterwards, so it is walked once, not on every title update.
        if (m_vFolderBytes.size() < m_iUndoLevel + 1)
            m_vFolderBytes.resize(m_iUndoLevel + 1, -1.0);
        for (int i = 0; i <= m_iUndoLevel; ++i) {
            if (m_vFolderBytes[i] < 0.0) {
                m_vFolderBytes[i] = FolderBytes(StoreFolder(i));
                ++m_iFolderWalks;
            }
            total += m_vFolderBytes[i];
        }
    }
    // Bytes to GB by 1024 three times: three folders of 512 MB give 1.5.
    return total / 1024.0 / 1048576.0;
}

// Returns how many of the oldest points to delete, or -1 if nothing is due or a size is unknown.
// With 10 to keep, levels 0 to 12, 6.5 GB used, 8 GB free and 10 GB wanted, the excess is 3; at
// 0.5 GB per point the shortage is 4, so the result is 4.
int TavTimelineDockWidget::GetAutoDeleteAmount(int keepEntries, double minFreeGB)
{
    const double used = GetUsedHDDMemoryInGB();
    double free = -1.0;
    FreeSpace(&free);
    const int level = m_iUndoLevel;
    if (used <= 0.0 || free <= 0.0)
        return -1;
    if (free >= minFreeGB && level < keepEntries)
        return -1;
    // The last remaining point is kept, however little space is free.
    if (level <= 0)
        return -1;
    // Deleting this many brings the level to keepEntries - 1, which is exactly keepEntries points.
    const int excess = level >= keepEntries ? level - keepEntries + 1 : 0;
    int shortage = 0;
    if (free < minFreeGB) {
        const double perPoint = used / double(level + 1);
        const double points = (minFreeGB - free) / perPoint;
        // Tiny points can make the quotient larger than an int holds, and converting such a value
        // is undefined, so it is capped first.
        shortage = points < 2147483647.0 ? int(points) : 2147483647;
    }
    return excess > shortage ? excess : shortage;
}

// The amount only opens the method and scales the progress bar. How many points really go is
// decided afresh after each deletion, because their sizes differ from the average behind the
// estimate.
void TavTimelineDockWidget::AutoDeleteCheck(int keepEntries, double minFreeGB, int amount)
{
    if (amount < 1)
        return;
    int count = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        double free = -1.0;
        FreeSpace(&free);
        if (used <= 0.0 || free <= 0.0)
            break;
        // Low space deletes down to one point even below the wanted number; with enough space only
        // the number counts.
        if (free < minFreeGB) {
            if (m_iUndoLevel <= 0)
                break;
        } else if (m_iUndoLevel < keepEntries || m_iUndoLevel <= 0) {
            break;
        }
        // A point that cannot be deleted would be tried for ever.
        if (!DeleteItem(0))
            break;
        ++count;
        TavProgressThread::AddMessage(17u, float(count) / float(amount));
    }
    // Fills the bar even when the loop ended before reaching the estimate.
    TavProgressThread::AddMessage(17u, 1.0f);
}

void TavTimelineDockWidget::CleanUp(bool question, bool alwaysAsked)
{
    SOptionsSnapshot options = COptionsSnapshot::Current();
    // Measured before asking, so the user is not troubled when nothing is due.
    const int amount = GetAutoDeleteAmount(UndoPointsToKeep(options.iUndoAmountIndex), options.dUndoSafetyMemGB);
    if (amount < 1)
        return;
    // With question false the points are deleted without asking.
    if (question &&
        !TavMessageBox::Ask(window(), QCoreApplication::translate("TavMainWindow", "Undo-Speicherplatz"),
                            QCoreApplication::translate(
                                "TavMainWindow",
                                "Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie "
                                "die Undo-Punkte automatisch bereinigen lassen?"),
                            QCoreApplication::translate("TavMainWindow", "Ja"),
                            QCoreApplication::translate("TavMainWindow", "Nein"), !alwaysAsked))
        return;
    TavProgressThread progress(1, 0);
    // The category number has to match the one AutoDeleteCheck reports its progress under.
    TavProgressThread::OpenCategory(17, true);
    TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // The limits as they are after the question.
    options = COptionsSnapshot::Current();
    AutoDeleteCheck(UndoPointsToKeep(options.iUndoAmountIndex), options.dUndoSafetyMemGB, amount);
}

// ---------------------------------------------------------------- slots

void TavTimelineDockWidget::deleteButtonClicked()
{
    // The position is looked up at click time, since an entry's index changes whenever an earlier
    // one is removed.
    const int index = m_vDeleteButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (index < 0)
        return;
    // Without a kit host to tell the user's preference, the question is asked.
    if (!IKitHost::Current() || IKitHost::Current()->AlwaysAskSafetyQuestions()) {
        if (!TavMessageBox::Ask(this, tr("Löschen eines Undo-Punktes"),
                                tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein")))
            return;
    }
    DeleteItem(index);
}

void TavTimelineDockWidget::loadButtonClicked()
{
    const int index = m_vLoadButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (!m_pDocument)
        return;
    // From the third recalculation on the document differs from every undo
    // point. Several changes are kept as a new point before loading; a single
    // one is not lost without a question either.
    const int counter = m_pDocument->RecalcCounter();
    // Above 3 the state is saved silently, at 3 the user decides, and below 3 the point is loaded
    // at once.
    if (counter > 3) {
        m_pDocument->SaveUndo();
    } else if (counter == 3 && index >= 0) {
        // Only "Nein" loads without keeping the change: Escape, the close
        // button and "Abbrechen" leave the document as it is.
        TavMessageBox box(this, QMessageBox::Question, tr("Undo-Punkt laden"),
                          tr("Die letzte Änderung ist in keinem Undo-Punkt gesichert. Soll sie vor dem Laden als "
                             "Undo-Punkt gesichert werden?"),
                          tr("Ja"), tr("Nein"));
        QPushButton *cancel =
            box.addButton(QCoreApplication::translate("TavMainWindow", "Abbrechen"), QMessageBox::ActionRole);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.YesClicked())
            m_pDocument->SaveUndo();
        else if (box.AnsweredButton() == nullptr || box.AnsweredButton() != box.NoButton())
            return;
    }
    if (index >= 0) {
        // The mark moves only after a successful restore; otherwise it stays where it was.
        if (m_pDocument->RestoreTimeline(index)) {
            SetAllUnselected();
            SetSelectedByIndex(index);
        }
    }
}

void TavTimelineDockWidget::labelEntered()
{
    const int index = m_vLabels.indexOf(qobject_cast<TavExposureLabel *>(sender()));
    if (index < 0 || index >= m_vToolTips.size() || !m_pMainWindow || !m_pDocument)
        return;
    int w = 0, h = 0;
    m_pDocument->GetTimeLineImageSize(&w, &h);
    const QRect r = m_pMainWindow->Parts().pWindow->geometry();
    const int cx = r.left() + (r.right() - r.left() + 1) / 2;
    const int cy = r.top() + (r.bottom() - r.top() + 1) / 2;
    QToolTip::showText(QPoint(cx - (w + 20) / 2, cy - (h + 30) / 2), m_vToolTips[index], m_vLabels[index]);
}

void TavTimelineDockWidget::labelLeft() {}

void TavTimelineDockWidget::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event. A plain hide() sends no close event, so it
    // does not emit this signal.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void TavTimelineDockWidget::showEvent(QShowEvent *event) { QDockWidget::showEvent(event); }
