// Loading an undo point from the timeline never drops a change made since the
// last point without a question: a slider moved in the post-processing dock,
// then a point loaded, asks first; keeping the change makes a new point that
// holds it; with nothing changed the point loads without a question.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "views/tavtimelinedockwidget.h"
#include "tools/ccroplabel.h"
#include "tools/ccropselection.h"
#include "tools/ccropwindow.h"
#include "tools/scropresult.h"

#include "exposureseries/exposureseries.h"

#include "kit/tavslider.h"

#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

namespace {

constexpr int kW = 320, kH = 240;

QString WritePicture(const QString &folder, int kW = ::kW, int kH = ::kH)
{
    std::vector<unsigned short> pixels(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)(3000 + x * 90 + y * 60 + c * 2500 + ((x * 7 + y * 3) % 11) * 400);
    const QString path = folder + "/strasse.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pixels.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// The "Struktur" slider of the sharpen panel moved as a click on its groove
// moves it: the handle lands on the value and the change is reported.
void MoveStructure(TavPostProcessingDockWidget *dock, int value)
{
    TavSlider *slider = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock);
    ASSERT_NE(slider, nullptr);
    QSlider *groove = slider->findChild<QSlider *>();
    ASSERT_NE(groove, nullptr);
    groove->setValue(value);
    ASSERT_EQ(slider->GetValueInt(), value);
}

struct Fixture {
    QTemporaryDir dir;
    QStringList questions;
    int answer = TavMessageBox::eAnswerNo;
    TavMessageBox::AnswerHook previous;
    std::unique_ptr<TavMainWindow> window;

    // shown: the window is on the screen before the picture is opened, as
    // the user has it (the docks are visible, the live preview's scale is
    // chosen by the view).
    explicit Fixture(int w = kW, int h = kH, bool shown = false)
    {
        MP_UI_Init("", 4);
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.text();
            return answer;
        });
        window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        window->Document().clearUndo();
        if (shown) {
            window->resize(1000, 700);
            window->show();
            QApplication::processEvents();
        }
        TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path(), w, h), true);
    }
    ~Fixture()
    {
        window->Document().clearUndo();
        window->ReleaseDocument();
        window.reset();
        TavMessageBox::SetAnswerHook(previous);
    }
    TavTimelineDockWidget *Timeline() const { return window->Parts().pTimelineDock; }
    TavPostProcessingDockWidget *Dock() const { return window->Parts().pPostProcessingDock; }
    void SetPoint() { TavMainWindowTestAccess::setUndoAct(*window)->trigger(); }
    void Load(int index) { Timeline()->m_vLoadButtons[index]->click(); }
};

} // namespace

TEST(TavMainWindowUndoQuestion, ASliderChangeAsksBeforeAPointIsLoadedAndKeepingItMakesAPoint)
{
    Fixture f;
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    ASSERT_NE(f.Timeline(), nullptr);
    ASSERT_NE(f.Dock(), nullptr);
    for (int value : {10, 20, 30}) {
        MoveStructure(f.Dock(), value);
        f.SetPoint();
    }
    ASSERT_EQ(f.Timeline()->m_vLoadButtons.size(), 3);
    f.questions.clear();

    // Nothing changed since the third point: it loads without a question.
    f.Load(2);
    EXPECT_TRUE(f.questions.isEmpty()) << f.questions.join(" | ").toStdString();
    EXPECT_EQ(f.Timeline()->m_vLoadButtons.size(), 3);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), 30);

    // Structure to 91, then the third point: the question; "Nein" loads the
    // point and the change goes, as the user chose.
    MoveStructure(f.Dock(), 91);
    f.answer = TavMessageBox::eAnswerNo;
    f.Load(2);
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_TRUE(f.questions[0].contains("Undo-Punkt")) << f.questions[0].toStdString();
    EXPECT_EQ(f.Timeline()->m_vLoadButtons.size(), 3);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), 30);

    // -46, then the first point, answered "Ja": the change is kept as a new
    // fourth point before the first one loads, and that point gives -46
    // back.
    f.questions.clear();
    MoveStructure(f.Dock(), -46);
    f.answer = TavMessageBox::eAnswerYes;
    f.Load(0);
    EXPECT_EQ(f.questions.size(), 1);
    ASSERT_EQ(f.Timeline()->m_vLoadButtons.size(), 4);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), 10);
    f.questions.clear();
    f.Load(3);
    EXPECT_TRUE(f.questions.isEmpty()) << f.questions.join(" | ").toStdString();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), -46);

    // Escape keeps the document as it is and loads nothing.
    f.questions.clear();
    MoveStructure(f.Dock(), 91);
    f.answer = TavMessageBox::eAnswerRejected;
    f.Load(0);
    EXPECT_EQ(f.questions.size(), 1);
    EXPECT_EQ(f.Timeline()->m_vLoadButtons.size(), 4);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), 91);
}

// Each kind of change made after a point, in both processing modes, makes
// the loading of a point ask first.
TEST(TavMainWindowUndoQuestion, EveryKindOfChangeSinceThePointAsks)
{
    Fixture f;
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    ASSERT_NE(f.Dock(), nullptr);
    ASSERT_NE(f.window->Parts().pPresetsDock, nullptr);
    auto previousPainter = TavPostProcessingDockWidget::s_RunPainterWindow;
    TavPostProcessingDockWidget::s_RunPainterWindow = [](bool, unsigned short *, int, int) { return true; };
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"slider",
         [&] {
             MoveStructure(f.Dock(),
                           TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt() == 91
                               ? -46
                               : 91);
         }},
        {"filter added",
         [&] {
             ASSERT_FALSE(TavPostProcessingDockTestAccess::m_apOperatorListItems(f.Dock()).isEmpty());
             f.Dock()->addOperatorFromCatalogue(TavPostProcessingDockTestAccess::m_apOperatorListItems(f.Dock())[0]);
         }},
        {"another preset",
         [&] {
             TavPresetsDockWidget *presets = f.window->Parts().pPresetsDock;
             TavPresetGroupBox *current = presets->GetSelectedPresetGroupBox();
             for (unsigned i = 0; TavPresetGroupBox *tile = presets->GetPresetGroupBox(i); ++i)
                 if (tile != current) {
                     presets->LabelClicked(tile);
                     break;
                 }
             ASSERT_NE(presets->GetSelectedPresetGroupBox(), current);
         }},
        {"painted mask", [&] { TavPostProcessingDockTestAccess::selectivePainterOpenButtonClicked(f.Dock()); }},
        {"stencil", [&] { TavPostProcessingDockTestAccess::stencilOpenButtonClicked(f.Dock()); }},
        {"quarter turn", [&] { f.window->RotateLeft(); }},
    };
    for (bool mode : {true, false}) {
        COptions::getInstance()->m_bRealTimeMode = mode;
        for (const auto &c : changes) {
            SCOPED_TRACE(std::string(c.name) + (mode ? " (real time)" : " (refresh)"));
            f.SetPoint();
            const int points = f.Timeline()->m_vLoadButtons.size();
            f.questions.clear();
            c.change();
            f.answer = TavMessageBox::eAnswerRejected;
            f.Load(points - 1);
            // Asked, or kept without asking when the change counted twice:
            // never dropped without a word.
            EXPECT_TRUE(f.questions.size() == 1 || f.Timeline()->m_vLoadButtons.size() > points)
                << f.questions.join(" | ").toStdString();
        }
    }
    COptions::getInstance()->m_bRealTimeMode = realTime;
    TavPostProcessingDockWidget::s_RunPainterWindow = previousPainter;
}

// A project opened with its undo points: a change made after opening is in
// none of them, and loading one asks first.
TEST(TavMainWindowUndoQuestion, AChangeToAProjectOpenedWithItsPointsAsks)
{
    Fixture f;
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    for (int value : {10, 20}) {
        MoveStructure(f.Dock(), value);
        f.SetPoint();
    }
    const QString project = f.dir.path() + "/zwei.torvaleProject";
    ASSERT_TRUE(f.window->Document().SaveProjectFromFilePath(project));
    ASSERT_TRUE(f.window->Document().OpenProjectFromFilePath(project));
    ASSERT_EQ(f.Timeline()->m_vLoadButtons.size(), 2);
    f.questions.clear();

    MoveStructure(f.Dock(), 91);
    f.answer = TavMessageBox::eAnswerRejected;
    f.Load(0);
    EXPECT_EQ(f.questions.size(), 1) << f.questions.join(" | ").toStdString();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(f.Dock())->GetValueInt(), 91);
}

// A crop through the tool bar (the series crop window, a frame drawn in it
// and OK) is a change no point holds: loading a point right after it asks
// first, after a point was set and after a point was loaded, and
// "Abbrechen" keeps the cropped picture. The picture is large enough that
// every crop keeps 500 pixels a side.
TEST(TavMainWindowUndoQuestion, AToolBarCropAsksBeforeAPointIsLoaded)
{
    Fixture f(1600, 1300);
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    auto previousCrop = TavMainWindow::s_RunSeriesCropWindow;
    TavMainWindow::s_RunSeriesCropWindow = nullptr;
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.05f, 0.05f, 0.95f, 0.95f));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    };
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    for (bool mode : {true, false}) {
        COptions::getInstance()->m_bRealTimeMode = mode;
        for (bool afterLoading : {false, true}) {
            SCOPED_TRACE(std::string(mode ? "real time" : "refresh") +
                         (afterLoading ? ", point loaded" : ", point set"));
            f.SetPoint();
            const int points = f.Timeline()->m_vLoadButtons.size();
            if (afterLoading) {
                f.questions.clear();
                f.Load(points - 1);
                ASSERT_TRUE(f.questions.isEmpty()) << "nothing changed since the point";
            }
            const unsigned width = f.window->Document().ExposureSeries()->m_uiWidth;
            f.window->OnImageCrop();
            ASSERT_LT(f.window->Document().ExposureSeries()->m_uiWidth, width) << "the crop did not cut";
            EXPECT_TRUE(f.window->Document().HasUnsavedChanges());
            f.questions.clear();
            f.answer = TavMessageBox::eAnswerRejected;
            f.Load(points - 1);
            EXPECT_TRUE(f.questions.size() == 1 || f.Timeline()->m_vLoadButtons.size() > points)
                << "the crop was dropped without a question";
            if (f.questions.size() == 1) {
                EXPECT_LT(f.window->Document().ExposureSeries()->m_uiWidth, width) << "Abbrechen loaded the point";
            }
        }
    }
    COptions::getInstance()->m_bRealTimeMode = realTime;
    CCropWindow::s_RunHook = nullptr;
    TavMainWindow::s_RunSeriesCropWindow = previousCrop;
}

// The window as the user has it (shown), in either view: a crop through the
// tool bar, a mirror or another preset since the last point. In the series
// view the picture is only merged again, with no stack processed; that merge
// is a change like any other. Loading the point asks first, or keeps the
// change as a point of its own, and "Abbrechen" keeps the changed picture.
TEST(TavMainWindowUndoQuestion, AChangeInEitherViewOfTheShownWindowAsksBeforeAPointIsLoaded)
{
    Fixture f(1600, 1300, true);
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    auto previousCrop = TavMainWindow::s_RunSeriesCropWindow;
    TavMainWindow::s_RunSeriesCropWindow = nullptr;
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.05f, 0.05f, 0.95f, 0.95f));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    };
    const auto width = [&] { return f.window->Document().ExposureSeries()->m_uiWidth; };
    const auto pixel = [&] {
        int w = 0, h = 0;
        const unsigned short *p = f.window->Document().GetActualHDRBuffer(&w, &h);
        return p && w > 0 && h > 0 ? std::vector<unsigned short>(p, p + 3) : std::vector<unsigned short>();
    };
    const struct {
        const char *name;
        std::function<void()> change;
        // The change is still there (the question was answered "Abbrechen").
        std::function<bool(unsigned, const std::vector<unsigned short> &)> kept;
    } changes[] = {
        {"tool-bar crop", [&] { f.window->OnImageCrop(); },
         [&](unsigned before, const std::vector<unsigned short> &) { return width() < before; }},
        {"mirror", [&] { f.window->Mirror(); },
         [&](unsigned, const std::vector<unsigned short> &before) { return pixel() != before; }},
        {"another preset",
         [&] {
             TavPresetsDockWidget *presets = f.window->Parts().pPresetsDock;
             TavPresetGroupBox *current = presets->GetSelectedPresetGroupBox();
             for (unsigned i = 0; TavPresetGroupBox *tile = presets->GetPresetGroupBox(i); ++i)
                 if (tile != current && tile->m_bVisible) {
                     presets->LabelClicked(tile);
                     break;
                 }
             ASSERT_NE(presets->GetSelectedPresetGroupBox(), current);
         },
         nullptr},
    };
    const struct {
        const char *name;
        int docks;
    } views[] = {{"post-processing view", 3}, {"series view", 1}};
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    for (const auto &view : views)
        for (bool mode : {true, false})
            for (const auto &c : changes) {
                SCOPED_TRACE(std::string(c.name) + ", " + view.name + (mode ? ", real time" : ", refresh"));
                COptions::getInstance()->m_bRealTimeMode = mode;
                f.window->updateDockWidgets(view.docks);
                QApplication::processEvents();
                f.SetPoint();
                const int points = f.Timeline()->m_vLoadButtons.size();
                const unsigned widthBefore = width();
                const std::vector<unsigned short> pixelBefore = pixel();
                c.change();
                QApplication::processEvents();
                EXPECT_TRUE(f.window->Document().HasUnsavedChanges()) << "the change left no modified mark";
                f.questions.clear();
                f.answer = TavMessageBox::eAnswerRejected;
                f.Load(points - 1);
                const bool asked = f.questions.size() == 1;
                EXPECT_TRUE(asked || f.Timeline()->m_vLoadButtons.size() > points)
                    << "the change was dropped without a question";
                if (asked && c.kept) {
                    EXPECT_TRUE(c.kept(widthBefore, pixelBefore)) << "Abbrechen loaded the point";
                }
            }
    COptions::getInstance()->m_bRealTimeMode = realTime;
    CCropWindow::s_RunHook = nullptr;
    TavMainWindow::s_RunSeriesCropWindow = previousCrop;
}

// A photo large enough to be edited at the live preview's scale is merged
// again at full size for a saved file and at the preview's scale after it:
// the program's own runs change nothing the user made, so the document stays
// unchanged and its point loads without a question or a new point.
TEST(TavMainWindowUndoQuestion, TheScaleSwitchOfASaveIsNoChange)
{
    // As after start-up: full-size mode, which the program leaves by itself
    // for this photo.
    COptions::getInstance()->m_bPreviewMode = false;
    Fixture f(2400, 1600, true);
    ASSERT_NE(f.window->Document().ExposureSeries(), nullptr);
    f.SetPoint();
    // The new point is unsaved work until the project is saved; taken as
    // saved here, only the scale switch could mark a change.
    EXPECT_TRUE(f.window->Document().HasUnsavedChanges());
    f.window->Parts().pSaveProjectAction->setEnabled(false);
    ASSERT_TRUE(f.window->Document().EnterFullSizeForSave()) << "the photo is not edited at the preview's scale";
    f.window->Document().LeaveFullSizeAfterSave();
    EXPECT_FALSE(f.window->Document().HasUnsavedChanges());
    f.questions.clear();
    f.Load(0);
    EXPECT_TRUE(f.questions.isEmpty()) << f.questions.join(" | ").toStdString();
    EXPECT_EQ(f.Timeline()->m_vLoadButtons.size(), 1);
    COptions::getInstance()->m_bPreviewMode = false;
    f.window->SyncEngineOptions();
}
