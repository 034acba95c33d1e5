// The progress window names the job it reports: a 1:1 view, a save, a write
// error and the processing of a single photo each show their own title, and
// the log of a photo that is not merged with others says nothing of a merge
// or of weight maps.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"
#include "tavmainwindow_testaccess.h"

#include "document/csafefilewriter.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

// Every progress window that is shown: the titles it had and its log when it
// is hidden again (the queued lines and title changes delivered first).
class CProgressWindowWatch : public QObject {
public:
    struct SShown {
        QStringList titles;
        QString log;
    };
    CProgressWindowWatch() { qApp->installEventFilter(this); }
    ~CProgressWindowWatch() override { qApp->removeEventFilter(this); }
    QList<SShown> shown;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<TavProgressWindow *>(object);
        if (window == nullptr)
            return false;
        if (event->type() == QEvent::Show) {
            shown.append(SShown{{window->windowTitle()}, QString()});
            m_pCurrent = window;
        } else if (event->type() == QEvent::WindowTitleChange && window == m_pCurrent && !shown.isEmpty()) {
            if (shown.last().titles.last() != window->windowTitle())
                shown.last().titles.append(window->windowTitle());
        } else if (event->type() == QEvent::Hide && window == m_pCurrent && !shown.isEmpty()) {
            m_pCurrent = nullptr;
            QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
            if (shown.last().titles.last() != window->windowTitle())
                shown.last().titles.append(window->windowTitle());
            shown.last().log = window->Log()->toPlainText();
        }
        return false;
    }

private:
    TavProgressWindow *m_pCurrent = nullptr;
};

QString Describe(const QList<CProgressWindowWatch::SShown> &shown)
{
    QString text;
    for (const auto &s : shown)
        text += "[" + s.titles.join(" > ") + "] log: " + QString(s.log).replace('\n', " | ") + "\n";
    return text;
}

// A JPEG photo: gradients with a little texture.
QString WriteJpeg(const QString &path, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, ((x / 7 + y / 5) & 1) ? 90 : 160));
    return image.save(path, "JPEG", 90) ? path : QString();
}

struct SWindow {
    SWindow() : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        window.SyncEngineOptions();
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.text();
            return false;
        });
        window.resize(1000, 700);
        window.show();
    }
    ~SWindow()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previous);
        COptions::getInstance()->m_bPreviewMode = false;
        window.SyncEngineOptions();
    }
    QTemporaryDir dir;
    QString photo;
    TavMessageBox::AnswerHook previous;
    QStringList questions;
    TavMainWindow window;
};

QString Title(const char *job)
{
    return TavProgressThread::tr("Fortschritt") + " " + QCoreApplication::translate("ProgressWindowTitle", job);
}

} // namespace

TEST(TavMainWindowProgressTitles, EachJobShowsItsOwnTitleAndNoMergeLinesForOnePhoto)
{
    // The log lines of a merge of several exposures.
    const QStringList mergeLines = {QCoreApplication::translate("CExposureSeries", "Berechne HDR-Bild"),
                                    QCoreApplication::translate("CExposureSeries", "Erzeuge Gewichtungsmaps"),
                                    QCoreApplication::translate("CExposureSeries", "Fusioniere Belichtungsreihe"),
                                    QCoreApplication::translate("CExposureSeries", "HDR-Berechnung abgeschlossen")};
    const TavProgressThread::ContinueHook previousContinue =
        TavProgressThread::SetContinueHook([](const QString &, const QString &) { return true; });
    struct SCase {
        const char *what;
        // The titles of the windows shown, in the context of the window
        // titles; the last one names the job.
        QStringList titles;
        std::function<void(SWindow &)> job;
    };
    const SCase cases[] = {
        // Opening a JPEG: its loading and preparation, then the stack's
        // first run, in one window that is titled by each step in turn.
        {"single JPEG opened",
         {"Bildvorbereitung", "Tonemapping"},
         [](SWindow &s) { TavMainWindowTestAccess::loadImage(s.window, s.photo, true); }},
        {"1:1 view",
         {"Vorschau 1:1"},
         [](SWindow &s) { TavImagePreviewTestAccess::m_pZoom1to1Button(s.window.Parts().pImagePreview)->click(); }},
        {"save", {"Bild speichern"}, [](SWindow &s) { s.window.saveResultImage(s.dir.path() + "/out.jpg", false); }},
        {"write error",
         {"Bild speichern"},
         [](SWindow &s) {
             CSafeFileWriter::s_Write = [](int, const void *, size_t) -> ssize_t {
                 errno = ENOSPC;
                 return -1;
             };
             s.window.saveResultImage(s.dir.path() + "/failed.jpg", false);
             CSafeFileWriter::s_Write = nullptr;
         }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        SWindow s;
        s.photo = WriteJpeg(s.dir.path() + "/photo.jpg", 2400, 1600);
        ASSERT_FALSE(s.photo.isEmpty());
        const bool opening = c.titles.size() > 1;
        if (!opening) {
            TavMainWindowTestAccess::loadImage(s.window, s.photo, true);
            ASSERT_NE(s.window.Document().CurrentPostProcessing(), nullptr);
        }
        CProgressWindowWatch watch;
        c.job(s);
        ASSERT_NE(s.window.Document().ExposureSeries(), nullptr);
        ASSERT_EQ(s.window.Document().ExposureSeries()->GetExposures().size(), 1);
        ASSERT_FALSE(watch.shown.isEmpty()) << "no progress window";
        const std::string shown = Describe(watch.shown).toStdString();
        // The last title each window had, in order, without repeats, and
        // every title the windows had.
        QStringList last, seen;
        for (const auto &w : watch.shown) {
            if (last.isEmpty() || last.last() != w.titles.last())
                last << w.titles.last();
            for (const QString &t : w.titles)
                if (seen.isEmpty() || seen.last() != t)
                    seen << t;
        }
        QStringList expected;
        for (const QString &t : c.titles)
            expected << Title(t.toUtf8().constData());
        if (opening) {
            // The steps' titles come in their order and the last one stays.
            int at = 0;
            for (const QString &t : seen)
                if (at < expected.size() && t == expected[at])
                    ++at;
            EXPECT_EQ(at, expected.size()) << shown;
            EXPECT_EQ(last.last(), expected.last()) << shown;
            // One window for the whole open, shown once.
            EXPECT_EQ(watch.shown.size(), 1) << shown;
        } else {
            EXPECT_EQ(last, expected) << shown;
        }
        if (!opening) // the job's window is titled by the job alone (after the bare base title)
            for (const auto &w : watch.shown) {
                QStringList titles = w.titles;
                titles.removeAll(TavProgressThread::tr("Fortschritt"));
                EXPECT_EQ(titles, QStringList{expected.first()}) << shown;
            }
        for (const auto &w : watch.shown)
            for (const QString &line : mergeLines)
                EXPECT_FALSE(w.log.contains(line)) << line.toStdString() << "\n" << shown;
    }
    TavProgressThread::SetContinueHook(previousContinue);
}
