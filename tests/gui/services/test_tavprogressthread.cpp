#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"
#include "services/tavuserwait.h"
#include "MP_calc.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
struct ChoiceGuard {
    explicit ChoiceGuard(bool hasOptions, int choice) { TavProgressThread::SetOptionsSnapshot(hasOptions, choice); }
    ~ChoiceGuard() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways); }
};

// Answers the wait for "Fortfahren" for one test and keeps what it was shown.
struct ContinueAnswer {
    explicit ContinueAnswer(bool atOnce)
    {
        previous = TavProgressThread::SetContinueHook([this, atOnce](const QString &title, const QString &log) {
            asked << title + "|" + log;
            return atOnce;
        });
    }
    ~ContinueAnswer() { TavProgressThread::SetContinueHook(previous); }
    QStringList asked;
    TavProgressThread::ContinueHook previous;
};
} // namespace

TEST(TavProgressThread, OverallFractionTable)
{
    using C = TavProgressThread::SCategory;
    struct Row {
        QVector<C> table;
        unsigned expected;
        float overall;
    };
    const Row rows[] = {
        {{{5, 0.5f}, {34, 0.25f}}, 2, 0.3125f},
        {{{1, 1.0f}, {2, 0.0f}}, 1, 0.5f}, // more open than expected
        {{{1, 1.0f}}, 2, 0.5f},            // one expected category not opened yet
        {{}, 0, 0.0f},
        {{{3, 4.0f}}, 1, 1.0f}, // stored above 1, clamped overall
    };
    for (const Row &r : rows)
        EXPECT_FLOAT_EQ(TavProgressThread::OverallProgress(r.table, r.expected), r.overall);
    EXPECT_FLOAT_EQ(TavProgressThread::GetCategoryWeight(3), 0.5f);
    EXPECT_FLOAT_EQ(TavProgressThread::GetCategoryWeight(34), 3.0f);
    EXPECT_FLOAT_EQ(TavProgressThread::GetCategoryWeight(33), 1.5f);
    EXPECT_FLOAT_EQ(TavProgressThread::GetCategoryWeight(99), 1.0f);
}

TEST(TavProgressThread, AlwaysWithDelayZeroShowsAtOnceAndKeepsTheHighestFraction)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    TavProgressThread progress(1, "Test", 0);
    ASSERT_EQ(TavProgressThread::Instance(), &progress);
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_TRUE(progress.Window()->isVisible());
    TavProgressThread::OpenCategory(5, false);
    TavProgressThread::AddMessage(5, 0.8f);
    TavProgressThread::AddMessage(5, 0.4f);
    EXPECT_FLOAT_EQ(progress.CategoryProgress(5), 0.8f);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.Window()->ProgressBar()->value(), 80);
    // a category never opened is dropped: no line, no bar change
    TavProgressThread::AddMessage(7, "nie geoeffnet", 0, 1.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.Window()->ProgressBar()->value(), 80);
    EXPECT_FALSE(progress.Window()->Log()->toPlainText().contains("nie geoeffnet"));
}

TEST(TavProgressThread, NeverMakesObjectsInert)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceNever);
    const float before = MP_UI_GetGlobalCalculationProgress();
    TavProgressThread progress(1, "Test", 0);
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_EQ(TavProgressThread::Instance(), nullptr);
    EXPECT_FALSE(progress.isRunning());
    TavProgress_AddLibraryMessage(-1, 0.7f);
    EXPECT_GE(MP_UI_GetGlobalCalculationProgress(), std::max(before, 0.7f) - 1e-6f);
}

TEST(TavProgressThread, DelayFollowsTheOptionsChoice)
{
    struct Row {
        bool hasOptions;
        int choice;
        unsigned callerDelay;
        unsigned delay;
    };
    const Row rows[] = {
        {false, 0, 1000, 1000},
        {true, TavProgressThread::kChoiceHalfSecond, 0, 500},
        {true, TavProgressThread::kChoiceOneSecond, 0, 1000},
        {true, TavProgressThread::kChoiceAlways, 0, 0},
        {true, TavProgressThread::kChoiceUnknown, 0, 500},
    };
    for (const Row &r : rows) {
        ChoiceGuard guard(r.hasOptions, r.choice);
        TavProgressThread progress(1, "Test", r.callerDelay);
        EXPECT_EQ(progress.ShowDelay(), r.delay) << r.choice;
    }
}

TEST(TavProgressThread, SecondObjectStaysInertAndLeavesTheFirstActive)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    TavProgressThread first(1, "Erste", 0);
    {
        TavProgressThread second(1, "Zweite", 0);
        EXPECT_EQ(second.Window(), nullptr);
    }
    EXPECT_EQ(TavProgressThread::Instance(), &first);
    EXPECT_NE(first.Window(), nullptr);
}

// A held title names the window until its operation ends: the titles of the
// work inside it change nothing, nor does a second hold; the next
// operation's window takes titles again.
TEST(TavProgressThread, HeldTitleStaysUntilTheOperationEnds)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    {
        TavProgressThread job(2, "Fortschritt", 0);
        TavProgressWindow *window = job.Window();
        ASSERT_NE(window, nullptr);
        TavProgressThread::HoldTitle("Bild speichern");
        {
            TavProgressThread inner(1, 0); // inert: the job reports
            TavProgressThread::SetTitle("Bildvorbereitung");
            TavProgressThread::HoldTitle("Vorschau 1:1");
            TavProgressThread::SetTitle("Tonemapping");
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(window->windowTitle(), "Fortschritt Bild speichern");
    }
    TavProgressThread next(1, "Fortschritt", 0);
    TavProgressThread::SetTitle("Tonemapping");
    QCoreApplication::processEvents();
    ASSERT_NE(next.Window(), nullptr);
    EXPECT_EQ(next.Window()->windowTitle(), "Fortschritt Tonemapping");
}

TEST(TavProgressThread, LockedCategoryStopsFurtherOpening)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    TavProgressThread progress(1, "Test", 0);
    TavProgressThread::OpenCategory(11, true);
    TavProgressThread::OpenCategory(1, false);
    EXPECT_FLOAT_EQ(progress.CategoryProgress(11), 0.0f);
    EXPECT_FLOAT_EQ(progress.CategoryProgress(1), -1.0f);
}

TEST(TavProgressThread, ErrorLineWaitsForContinue)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    ContinueAnswer answer(false); // the button below ends the wait
    bool continued = false;
    {
        TavProgressThread progress(1, "Test", 0);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "Fehler", 2, 0.5f);
        QCoreApplication::processEvents();
        TavProgressWindow *window = progress.Window();
        ASSERT_NE(window, nullptr);
        // The user presses "Fortfahren" while the end of the operation waits.
        QTimer::singleShot(100, [&] {
            EXPECT_TRUE(window->ContinueButton()->isVisible());
            EXPECT_TRUE(
                window->Log()->toPlainText().endsWith("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
            continued = true;
            window->ContinueButton()->click();
        });
    }
    EXPECT_TRUE(continued);
    EXPECT_EQ(answer.asked, QStringList{"Test|Fehler"});
}

// The continue hook answers the wait without the button, and without one the
// wait goes to TavUserWait, which ends it at once when it says so; a warning
// never asks either.
TEST(TavProgressThread, ContinueHookAndUnansweredWaitEndAtOnce)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    {
        ContinueAnswer answer(true);
        {
            TavProgressThread progress(1, "Test", 0);
            TavProgressThread::OpenCategory(1, false);
            TavProgressThread::AddMessage(1, "Zeile", 0, 0.2f);
            TavProgressThread::SetTitle("Bild");
            TavProgressThread::AddMessage(1, "Fehler", 2, 0.5f);
        }
        EXPECT_EQ(answer.asked, QStringList{"Test Bild|Zeile\nFehler"});
        EXPECT_EQ(TavProgressThread::Instance(), nullptr);
    }
    const TavProgressThread::ContinueHook none = TavProgressThread::SetContinueHook({});
    QStringList unanswered;
    const TavUserWait::Hook previous = TavUserWait::SetUnansweredHook([&](const QString &what, const QString &text) {
        unanswered << what + "|" + text;
        return true;
    });
    {
        TavProgressThread progress(1, "Test", 0);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "Warnung", 1);
    }
    EXPECT_TRUE(unanswered.isEmpty());
    {
        TavProgressThread progress(1, "Test", 10000); // an error within the delay too
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "Fehler", 2, 0.5f);
    }
    TavUserWait::SetUnansweredHook(previous);
    TavProgressThread::SetContinueHook(none);
    EXPECT_EQ(unanswered, QStringList{"Fortfahren: Test|Fehler"});
}

TEST(TavProgressThread, WarningDoesNotWait)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    TavProgressThread progress(1, "Test", 0);
    TavProgressThread::OpenCategory(1, false);
    TavProgressThread::AddMessage(1, "Warnung", 1);
    progress.Quit();
    EXPECT_FALSE(progress.Window()->ContinueButton()->isVisibleTo(progress.Window()));
}

namespace {
TavProgressWindow *BuiltProgressWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<TavProgressWindow *>(w))
            return window;
    return nullptr;
}
} // namespace

// An operation that ends within the delay never shows or fills the window
// (which another operation may have built before); asked for, the window
// shows what was reported so far.
TEST(TavProgressThread, DelayedWindowIsBuiltWhenWantedWithTheReportsSoFar)
{
    ChoiceGuard guard(false, TavProgressThread::kChoiceAlways);
    auto untouched = [](const char *line) {
        const TavProgressWindow *kept = BuiltProgressWindow();
        return kept == nullptr || (!kept->isVisible() && !kept->Log()->toPlainText().contains(line));
    };
    {
        TavProgressThread quick(1, "Test", 10000);
        TavProgressThread::OpenCategory(5, false);
        TavProgressThread::AddMessage(5, "kurz", 0, 1.0f);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(untouched("kurz"));

    TavProgressThread progress(1, "Test", 10000);
    TavProgressThread::OpenCategory(5, false);
    TavProgressThread::AddMessage(5, "Zeile eins", 1, 0.5f);
    TavProgressThread::AddMessage(5, 0.25f); // lower: the category keeps 0.5
    TavProgressThread::SetTitle("Titel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(untouched("Zeile eins"));
    TavProgressWindow *window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(BuiltProgressWindow(), window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->Log()->toPlainText().contains("Zeile eins"));
    EXPECT_EQ(window->ProgressBar()->value(), 50);
    EXPECT_EQ(window->HighestMessageType(), 1u);
    EXPECT_TRUE(window->windowTitle().endsWith("Titel"));
    // Later reports reach the built window.
    TavProgressThread::AddMessage(5, "Zeile zwei", 0, 0.75f);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Log()->toPlainText().contains("Zeile zwei"));
    EXPECT_EQ(window->ProgressBar()->value(), 75);
}

// An error within the delay still shows the window and waits for "Fortfahren".
TEST(TavProgressThread, ErrorWithinTheDelayShowsTheWindowAndWaits)
{
    ChoiceGuard guard(false, TavProgressThread::kChoiceAlways);
    ContinueAnswer answer(false); // the button below ends the wait
    bool continued = false;
    {
        TavProgressThread progress(1, "Test", 10000);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "Fehler", 2, 0.5f);
        QTimer::singleShot(100, [&] {
            TavProgressWindow *window = BuiltProgressWindow();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->ContinueButton()->isVisible());
            EXPECT_TRUE(window->Log()->toPlainText().contains("Fehler"));
            continued = true;
            window->ContinueButton()->click();
        });
    }
    EXPECT_TRUE(continued);
    QCoreApplication::processEvents();
    ASSERT_NE(BuiltProgressWindow(), nullptr);
    EXPECT_FALSE(BuiltProgressWindow()->isVisible());
}

// Past its delay, an operation's window shows without anyone asking for it.
TEST(TavProgressThread, LongOperationShowsItsWindowAfterTheDelay)
{
    ChoiceGuard guard(false, TavProgressThread::kChoiceAlways);
    TavProgressThread progress(1, "Lang", 40);
    TavProgressThread::OpenCategory(1, false);
    QThread::msleep(120);
    TavProgressThread::AddMessage(1, "Zeile", 0, 0.5f);
    TavProgressWindow *window = BuiltProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Lang");
    EXPECT_TRUE(window->Log()->toPlainText().contains("Zeile"));
}

namespace {
// English for the window's two buttons.
class CButtonsInEnglish : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "TavProgressWindow")
            return {};
        if (QByteArray(source) == "Fortfahren")
            return "Continue";
        return QByteArray(source) == "Abbrechen" ? "Cancel" : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

// One window serves every operation, and each takes it as new: an empty log,
// the bar at 0, its own title, the compact size without buttons, modal, and
// no caller's button connection left over from the one before. Lines still
// queued when an operation ends land in its own log (before the notice of an
// error), never in the next one's.
TEST(TavProgressThread, KeptWindowStartsEachOperationAsNew)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    ContinueAnswer answer(true);
    TavProgressWindow *first = nullptr;
    QSize compact;
    int oldStops = 0;
    {
        TavProgressThread progress(1, "Erste", 0);
        first = progress.Window();
        ASSERT_NE(first, nullptr);
        compact = first->size();
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "alt eins", 2, 0.9f);
        QCoreApplication::processEvents();
        first->hide();
        first->setWindowModality(Qt::NonModal);
        QPushButton *stop = first->EnableCancelButton(true);
        QObject::connect(stop, &QPushButton::clicked, [&] { ++oldStops; });
        first->show();
        // Reported last, likely not yet delivered when the operation ends.
        TavProgressThread::AddMessage(1, "alt zwei", 0);
    }
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(
        first->Log()->toPlainText().endsWith("alt zwei\nEs ist ein Fehler aufgetreten, Protokoll oder fortfahren"))
        << first->Log()->toPlainText().toStdString();
    {
        TavProgressThread progress(1, "Zweite", 0);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::AddMessage(1, "zwei eins", 0);
        TavProgressThread::AddMessage(1, "zwei zwei", 0);
    }
    EXPECT_EQ(first->Log()->toPlainText(), "zwei eins\nzwei zwei");

    TavProgressThread next(1, "Dritte", 0);
    TavProgressWindow *window = next.Window();
    QCoreApplication::processEvents();
    ASSERT_EQ(window, first);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Dritte");
    EXPECT_EQ(window->Log()->toPlainText(), "");
    EXPECT_FALSE(window->Log()->isVisibleTo(window));
    EXPECT_EQ(window->ProgressBar()->value(), 0);
    EXPECT_EQ(window->HighestMessageType(), 0u);
    EXPECT_TRUE(window->WaitLabel()->isVisibleTo(window));
    EXPECT_FALSE(window->ContinueButton()->isVisibleTo(window));
    EXPECT_FALSE(window->StopButton()->isVisibleTo(window));
    EXPECT_FALSE(window->StopButton()->isEnabled());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->size(), compact);
    window->EnableCancelButton(false)->click();
    EXPECT_EQ(oldStops, 0) << "the first operation's stop handler still listens";

    // Kept from one operation to the next, it follows a change of language.
    CButtonsInEnglish english;
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->StopButton()->text(), "Cancel");
    EXPECT_EQ(window->ContinueButton()->text(), "Continue");
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->StopButton()->text(), "Abbrechen");
}

// Reporting switched off while an operation runs: the operation still ends
// whole, and the next one, once reporting is on again, reports.
TEST(TavProgressThread, ReportingSwitchedOffDuringAnOperation)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    {
        TavProgressThread progress(1, "Test", 0);
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    }
    EXPECT_EQ(TavProgressThread::Instance(), nullptr);
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    TavProgressThread next(1, "Test", 0);
    EXPECT_EQ(TavProgressThread::Instance(), &next);
}

namespace {
// Counts the paints a widget receives.
struct PaintCount : QObject {
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};
} // namespace

// Reports queued since the last turn of the event loop reach the window one
// after the other: the bar takes each value at once but is drawn once, with
// the last of them, when the window is drawn.
TEST(TavProgressThread, QueuedReportsDrawTheBarOnce)
{
    ChoiceGuard guard(true, TavProgressThread::kChoiceAlways);
    TavProgressThread progress(1, "Test", 0);
    TavProgressWindow *window = progress.Window();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isVisible());
    PaintCount count;
    window->ProgressBar()->installEventFilter(&count);
    SMessage line;
    for (int percent : {10, 20, 30, 40}) {
        window->receiveMessage(line, percent / 100.0f);
        EXPECT_EQ(window->ProgressBar()->value(), percent);
    }
    EXPECT_EQ(count.paints, 0);
    for (int i = 0; i < 5 && count.paints == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(count.paints, 1);
    EXPECT_TRUE(window->ProgressBar()->updatesEnabled());
    window->ProgressBar()->removeEventFilter(&count);
}
