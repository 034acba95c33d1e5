// Opening a project over an open, changed photo, as a photographer does it
// through the window: the save question, the project dialog, the project
// read, and what the window holds and asks afterwards.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"
#include "projectsnapshot.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Photo(int w, int h, int tint)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((40 + 180 * x / w + tint) % 256, 60 + 150 * y / h, (x / 4 + y / 4) % 2 ? 200 : 120));
    return image;
}

// Every message box is answered by `answer` (the save question and the quit
// question among them) and its informative text or text kept; the progress
// window's errors go on quietly.
struct SHooks {
    SHooks()
    {
        previousAnswer = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            const QString text = box.informativeText().isEmpty() ? box.text() : box.informativeText();
            texts << text;
            if (text == QStringLiteral("Projekt nicht gespeichert. Speichern?"))
                ++questions;
            return answer;
        });
        previousQuestion = TavDocument::s_SaveQuestion;
        TavDocument::s_SaveQuestion = nullptr;
        previousOpen = TavMainWindow::s_OpenFileName;
        TavMainWindow::s_OpenFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen;
        };
        previousOpenImage = TavMainWindow::s_OpenImageFileName;
        TavMainWindow::s_OpenImageFileName = [this](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *) { return chosenImage; };
    }
    ~SHooks()
    {
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        TavMainWindow::s_OpenImageFileName = previousOpenImage;
        TavMainWindow::s_OpenFileName = previousOpen;
        TavDocument::s_SaveQuestion = previousQuestion;
        TavMessageBox::SetAnswerHook(previousAnswer);
    }
    static void Quiet() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    int answer = TavMessageBox::eAnswerNo;
    int questions = 0;
    QStringList texts;
    QString chosen;      // the project dialog's choice; empty: Escape
    QString chosenImage; // the picture dialog's choice
    TavMessageBox::AnswerHook previousAnswer;
    std::function<int()> previousQuestion;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> previousOpen;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)> previousOpenImage;
};

// The photographer drags the detail slider of the sharpening to `percent`
// of its range: pressed, moved and released on the inner slider, so the
// change takes the road a mouse gives it.
void DragSlider(TavMainWindow &w, int percent)
{
    TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    TavSlider *slider = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock);
    ASSERT_NE(slider, nullptr);
    QSlider *inner = slider->findChild<QSlider *>();
    ASSERT_NE(inner, nullptr);
    inner->setSliderDown(true);
    inner->setValue(inner->minimum() + (inner->maximum() - inner->minimum()) * percent / 100);
    inner->setSliderDown(false);
    QApplication::processEvents();
}

struct SFixture {
    QTemporaryDir dir{QDir::homePath() + "/projectopenXXXXXX"};
    QString first = Save(Photo(160, 120, 0), "erstes.png");
    QString second = Save(Photo(120, 160, 90), "zweites.png");
    QString Save(const QImage &image, const char *name)
    {
        const QString path = dir.path() + "/" + name;
        return image.save(path) ? path : QString();
    }
};

} // namespace

// A project open that was cancelled or failed, or another photo opened over
// a changed one, leaves the unsaved-work question as it was: the next photo,
// changed by the same drag of a slider as the first, is asked about before
// it is replaced and before the program quits.
TEST(TavMainWindowProjectOpen, AFailedOrCancelledOpenKeepsTheQuestionForLaterWork)
{
    SFixture f;
    ASSERT_FALSE(f.first.isEmpty());
    ASSERT_FALSE(f.second.isEmpty());
    // The first 300 bytes of a real project: "Projektdateien unvollständig."
    QString damaged;
    {
        SHooks hooks;
        TavMainWindow window(-1, f.first, "Linux");
        SHooks::Quiet();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        TavMainWindowTestAccess::m_sProjectPath(window) = f.dir.path() + "/Echt.torvaleProject";
        window.Parts().pSaveProjectAction->setEnabled(true);
        ASSERT_TRUE(window.Document().saveProjectFile());
        QFile real(f.dir.path() + "/Echt.torvaleProject");
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const QByteArray head = real.read(300);
        ASSERT_EQ(head.size(), 300);
        damaged = f.dir.path() + "/Kaputt.torvaleProject";
        ProjectSnapshot::WriteText(damaged, head);
        window.ReleaseDocument();
    }
    // What comes between the first photo's change and the second photo.
    enum EWay { eProjectOpen, ePhotoOpen };
    const struct {
        const char *name;
        EWay way;
        QString chosen; // the project dialog's choice; empty: Escape
    } roads[] = {
        {"Escape in the project dialog", eProjectOpen, QString()},
        {"a damaged project", eProjectOpen, damaged},
        {"the second photo opened over it", ePhotoOpen, QString()},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        SHooks hooks;
        TavMainWindow window(-1, f.first, "Linux");
        SHooks::Quiet();
        window.show();
        QApplication::processEvents();
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        DragSlider(window, 62);
        ASSERT_TRUE(window.Document().HasUnsavedChanges());

        // Ctrl+O, "Nein" to the save question, then the dialog's choice; or
        // Ctrl+L, "Nein", the second photo.
        hooks.chosen = road.chosen;
        hooks.chosenImage = f.second;
        if (road.way == eProjectOpen)
            TavMainWindowTestAccess::openProjectAct(window)->trigger();
        else
            TavMainWindowTestAccess::loadImageAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1);

        // Ctrl+L the second photo where the first is still open: asked
        // about it when it is changed.
        const CExposureSeries *series = window.Document().ExposureSeries();
        if (series == nullptr || series->GetMaster()->m_sFilePath != f.second) {
            hooks.questions = 0;
            const bool changed = series != nullptr && window.Document().HasUnsavedChanges();
            TavMainWindowTestAccess::loadImageAct(window)->trigger();
            QApplication::processEvents();
            EXPECT_EQ(hooks.questions, changed ? 1 : 0);
        }
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        ASSERT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);
        EXPECT_FALSE(window.Document().HasUnsavedChanges());

        // The same gesture on the second photo is a change of it; then
        // Ctrl+L again: the question comes.
        DragSlider(window, 62);
        ASSERT_TRUE(window.Document().HasUnsavedChanges()) << "the drag did not count as a change";
        hooks.questions = 0;
        hooks.answer = TavMessageBox::eAnswerRejected; // "Abbrechen": the photo stays
        hooks.chosenImage = f.first;
        TavMainWindowTestAccess::loadImageAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1) << "a changed photo was replaced without a question";
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        EXPECT_EQ(window.Document().ExposureSeries()->GetMaster()->m_sFilePath, f.second);

        // Ctrl+Q: asked, and "Abbrechen" keeps the window open.
        hooks.questions = 0;
        TavMainWindowTestAccess::exitAct(window)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(hooks.questions, 1) << "the program quit without asking";
        EXPECT_TRUE(window.isVisible());
        window.hide();
        window.ReleaseDocument();
    }
}
