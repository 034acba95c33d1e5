// The questions that guard unsaved work, answered as a user who closes the
// box (Escape or its close button): the work stays and the program stays
// open. Only "Nein" lets it go.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "messagebox_test_util.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"
#include "views/tavtimelinedockwidget.h"

#include "app_test_util.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "options/tavoptionswindow.h"

#include "MP_calc.h"

#include "tiff16_fixture.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + QString("/pic%1x%2.tiff").arg(w).arg(h), w, h, [](int x, int y, int c) {
        return (unsigned short)(((x * 37 + y * 11 + c * 9000) % 50000) + 4000);
    });
}

// A window with a loaded and edited picture; every box is answered with
// `answer` and recorded with its buttons.
struct SChangedDocument {
    explicit SChangedDocument(int answer) : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bRealTimeMode = true;
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.informativeText() + "|" + box.text();
            unlabelled += messageboxtest::UnlabelledButtons(box);
            QStringList labels;
            for (QAbstractButton *b : box.buttons())
                labels << b->text();
            labels.sort();
            buttons << labels.join(',');
            return this->answer;
        });
        this->answer = answer;
        window.show();
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir, 320, 200), true);
        TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
        TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetValueF(0.95f);
        dock->UpdatePostProcessing(true, true);
        TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->SetToCenterValue();
    }
    ~SChangedDocument()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previous);
        COptions::getInstance()->m_bRealTimeMode = realTime;
    }
    bool realTime = COptions::getInstance()->m_bRealTimeMode;
    int answer = TavMessageBox::eAnswerNo;
    QTemporaryDir dir;
    TavMessageBox::AnswerHook previous;
    QStringList questions, buttons;
    int unlabelled = 0;
    TavMainWindow window;
};

} // namespace

// Ctrl+Q, the window's close button and SIGTERM all ask; a box closed by
// Escape or its close button keeps the program open with the changed
// document, the same question answered "Nein" quits.
TEST(TavMainWindowQuestions, ClosingTheQuitQuestionKeepsTheProgramOpen)
{
    ASSERT_TRUE(TavMainWindow::InstallTerminationHandlers());
    enum EWay { eCtrlQ, eCloseButton, eSigterm };
    for (EWay way : {eCtrlQ, eCloseButton, eSigterm}) {
        SCOPED_TRACE(int(way));
        SChangedDocument doc(TavMessageBox::eAnswerRejected);
        TavMainWindow &w = doc.window;
        ASSERT_NE(w.Document().ExposureSeries(), nullptr);
        ASSERT_TRUE(w.Document().HasUnsavedChanges());
        const void *series = w.Document().ExposureSeries();
        const QString title = w.windowTitle();
        auto ask = [&] {
            if (way == eCtrlQ) {
                ASSERT_EQ(TavMainWindowTestAccess::exitAct(w)->shortcut(), QKeySequence(QKeySequence::Quit));
                TavMainWindowTestAccess::exitAct(w)->trigger();
            } else if (way == eCloseButton) {
                w.close();
            } else {
                std::raise(SIGTERM);
                const int asked = doc.questions.size();
                WaitFor([&] { return doc.questions.size() > asked; });
                QCoreApplication::processEvents();
            }
        };
        ask();
        ASSERT_EQ(doc.questions.size(), 1);
        EXPECT_EQ(doc.questions[0].toStdString(), "Projekt nicht gespeichert. Speichern?|Warnung");
        EXPECT_EQ(doc.buttons[0].toStdString(), "Abbrechen,Ja,Nein");
        EXPECT_EQ(doc.unlabelled, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(TavMainWindowTestAccess::m_iUndoClears(w), 0);
        EXPECT_EQ(w.Document().ExposureSeries(), series);
        EXPECT_TRUE(w.Document().HasUnsavedChanges());
        EXPECT_EQ(w.windowTitle(), title);

        doc.answer = TavMessageBox::eAnswerNo;
        ask();
        EXPECT_EQ(doc.questions.size(), 2);
        EXPECT_TRUE(WaitFor([&] { return !w.isVisible(); }));
        EXPECT_EQ(TavMainWindowTestAccess::m_iUndoClears(w), 1);
    }
}

// Loading an undo point while the last change is kept in none asks whether
// to keep it first; a closed box loads nothing, "Nein" loads the point.
TEST(TavMainWindowQuestions, ClosingTheUndoPointQuestionKeepsTheDocument)
{
    SChangedDocument doc(TavMessageBox::eAnswerRejected);
    TavMainWindow &w = doc.window;
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    w.Document().SaveUndo();
    TavTimelineDockWidget *timeline = w.Parts().pTimelineDock;
    ASSERT_NE(timeline, nullptr);
    ASSERT_FALSE(timeline->m_vLoadButtons.isEmpty());
    w.Parts().pSaveProjectAction->setEnabled(true);
    TavMainWindowTestAccess::m_iRecalcCounter(w) = 3;
    const int level = w.Document().UndoLevel();
    doc.questions.clear();
    doc.buttons.clear();

    timeline->m_vLoadButtons[0]->click();
    ASSERT_EQ(doc.questions.size(), 1);
    EXPECT_TRUE(doc.questions[0].contains("Die letzte Änderung ist in keinem Undo-Punkt gesichert"));
    EXPECT_EQ(doc.buttons[0].toStdString(), "Abbrechen,Ja,Nein");
    EXPECT_EQ(doc.unlabelled, 0);
    EXPECT_EQ(w.Document().RecalcCounter(), 3); // nothing loaded, nothing saved
    EXPECT_EQ(w.Document().UndoLevel(), level);
    EXPECT_TRUE(w.Document().HasUnsavedChanges());

    doc.answer = TavMessageBox::eAnswerNo;
    timeline->m_vLoadButtons[0]->click();
    EXPECT_EQ(doc.questions.size(), 2);
    // The point was loaded: the document equals it, as after saving a point.
    EXPECT_EQ(TavMainWindowTestAccess::m_iLastRestoredUndoPoint(w), 0);
    EXPECT_EQ(w.Document().RecalcCounter(), TavDocument::kCounterAtUndoPoint);
}

// A picture handed over by a later start asks before it replaces the changed
// document; a closed box keeps the document, as "Abbrechen" does.
TEST(TavMainWindowQuestions, ClosingTheQuestionBeforeAHandOverKeepsTheDocument)
{
    SChangedDocument doc(TavMessageBox::eAnswerRejected);
    TavMainWindow &w = doc.window;
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    ASSERT_TRUE(w.Document().HasUnsavedChanges());
    const void *series = w.Document().ExposureSeries();
    const QString other = WritePicture(doc.dir, 200, 120);

    w.InterpretReceivedMessage(other, false);
    ASSERT_EQ(doc.questions.size(), 1);
    EXPECT_EQ(doc.questions[0].toStdString(), "Projekt nicht gespeichert. Speichern?|Warnung");
    EXPECT_EQ(doc.buttons[0].toStdString(), "Abbrechen,Ja,Nein");
    EXPECT_EQ(w.Document().ExposureSeries(), series);
    EXPECT_TRUE(w.Document().HasUnsavedChanges());

    doc.answer = TavMessageBox::eAnswerNo;
    w.InterpretReceivedMessage(other, false);
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    ASSERT_NE(w.Document().ExposureSeries()->GetMaster(), nullptr);
    EXPECT_EQ(w.Document().ExposureSeries()->GetMaster()->m_sFilePath, other);
    EXPECT_FALSE(w.Document().HasUnsavedChanges());
}

// The quit question and the one before "Startseite" come only where they are
// meant to: with "Sicherheitsabfragen immer anzeigen" off (in options.ini),
// with the ask mode off, for an example project and (quitting) in the filter
// plug-in mode the changed document goes without a question, whichever way
// the program is closed. One test per condition, so that they run side by
// side.
namespace {
enum ECondition { eOptionOff, eAskModeOff, eExample, eFilterPlugin };
} // namespace

class TavMainWindowQuestionsByCondition : public testing::TestWithParam<ECondition> {};

TEST_P(TavMainWindowQuestionsByCondition, QuitWithoutTheQuestionWhereNoneIsMeant)
{
    ASSERT_TRUE(TavMainWindow::InstallTerminationHandlers());
    enum EWay { eCtrlQ, eCloseButton, eSigterm, eStartPage };
    const ECondition condition = GetParam();
    for (EWay way : {eCtrlQ, eCloseButton, eSigterm, eStartPage}) {
        if (condition == eFilterPlugin && way == eStartPage)
            continue; // "Startseite" shows the plug-in notice there
        SCOPED_TRACE(QString("condition %1, way %2").arg(int(condition)).arg(int(way)).toStdString());
        const QString ini = TavOptionsWindow::IniPath();
        QFile::remove(ini);
        if (condition == eOptionOff) {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("automatics/m_pAutoSafeBoxCheckBox", false);
        }
        {
            SChangedDocument doc(TavMessageBox::eAnswerRejected);
            TavMainWindow &w = doc.window;
            ASSERT_NE(w.Document().ExposureSeries(), nullptr);
            ASSERT_TRUE(w.Document().HasUnsavedChanges());
            ASSERT_EQ(TavMainWindowTestAccess::AlwaysAskSafetyQuestions(w), condition != eOptionOff);
            if (condition == eAskModeOff)
                MP_UI_SetAskForSaveProjectMode(0);
            if (condition == eExample)
                TavMainWindowTestAccess::m_bExampleProject(w) = true;
            if (condition == eFilterPlugin)
                TavMainWindowTestAccess::m_sPluginType(w) = "FILTER";
            if (way == eCtrlQ)
                TavMainWindowTestAccess::exitAct(w)->trigger();
            else if (way == eCloseButton)
                w.close();
            else if (way == eSigterm)
                std::raise(SIGTERM);
            if (way == eStartPage) {
                EXPECT_TRUE(w.Document().newProject());
                EXPECT_EQ(w.Document().ExposureSeries(), nullptr);
                EXPECT_TRUE(w.isVisible());
            } else {
                EXPECT_TRUE(WaitFor([&] { return !w.isVisible(); }));
            }
            EXPECT_TRUE(doc.questions.isEmpty()) << doc.questions.join(" / ").toStdString();
            MP_UI_SetAskForSaveProjectMode(1);
            TavMainWindowTestAccess::m_sPluginType(w).clear();
        }
        QFile::remove(ini);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, TavMainWindowQuestionsByCondition,
                         testing::Values(eOptionOff, eAskModeOff, eExample, eFilterPlugin));

namespace {
double g_dSliderNow = 1.0e6;
double SliderClock() { return g_dSliderNow; }

// The slider clock, real-time mode and the answers of the boxes, for one test.
struct SSliderClockGuard {
    SSliderClockGuard()
    {
        g_dSliderNow = 1.0e6;
        TavSlider::SetClock(&SliderClock);
        COptions::getInstance()->m_bRealTimeMode = true;
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.informativeText();
            return int(TavMessageBox::eAnswerRejected);
        });
    }
    ~SSliderClockGuard()
    {
        TavMessageBox::SetAnswerHook(previous);
        COptions::getInstance()->m_bRealTimeMode = realTime;
        TavSlider::SetClock(nullptr);
    }
    bool realTime = COptions::getInstance()->m_bRealTimeMode;
    TavMessageBox::AnswerHook previous;
    QStringList questions;
};
} // namespace

// Two drags of a slider in the sharpen panel, the second within the slider's
// double-press time of the first (a photo opened quickly in between is
// enough): when the second ends where the slider stood, nothing changed and
// the document stays unchanged; a quick second drag to another value is a
// change, and quitting asks about it.
TEST(TavMainWindowQuestions, AQuickSecondDragAsksOnlyWhenItChangedTheValue)
{
    SSliderClockGuard guard;
    QTemporaryDir dir;
    TavMainWindow w(-1, QString(), "Linux");
    w.show();
    // A photo opened over another, as a sequence of work opens it: the
    // panel's sliders show the values the new document set.
    TavMainWindowTestAccess::loadImage(w, WritePicture(dir, 320, 200), true);
    QCoreApplication::processEvents();
    TavMainWindowTestAccess::loadImage(w, WritePicture(dir, 300, 200), true);
    QCoreApplication::processEvents();
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    ASSERT_FALSE(w.Document().HasUnsavedChanges()) << "a photo just opened";
    TavSlider *slider = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(w.Parts().pPostProcessingDock);
    ASSERT_NE(slider, nullptr);
    QSlider *inner = slider->findChild<QSlider *>();
    ASSERT_NE(inner, nullptr);
    const auto drag = [&](std::initializer_list<int> values) {
        inner->setSliderDown(true);
        for (int v : values)
            inner->setValue(v);
        inner->setSliderDown(false);
        QCoreApplication::processEvents();
    };
    const int start = inner->value();
    const int other = start == inner->maximum() ? inner->minimum() : inner->maximum();
    // A press, then 100 ms later a drag that ends where it began: straight,
    // and by way of another value.
    for (bool detour : {false, true}) {
        SCOPED_TRACE(detour ? "by way of another value" : "straight");
        g_dSliderNow += 1000.0;
        drag({});
        g_dSliderNow += 100.0;
        if (detour)
            drag({other, start});
        else
            drag({start});
        EXPECT_EQ(inner->value(), start);
        EXPECT_FALSE(w.Document().HasUnsavedChanges()) << "a drag that ended where it began changed the document";
        EXPECT_FALSE(w.windowTitle().contains('*')) << w.windowTitle().toStdString();
    }

    g_dSliderNow += 1000.0;
    drag({});
    g_dSliderNow += 100.0;
    drag({other});
    EXPECT_EQ(slider->GetValueInt(), other);
    EXPECT_TRUE(w.Document().HasUnsavedChanges()) << "the quick second drag to another value was lost";
    TavMainWindowTestAccess::exitAct(w)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(guard.questions.size(), 1);
    EXPECT_TRUE(w.isVisible());
    w.ReleaseDocument();
}
