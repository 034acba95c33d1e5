/*
 * Tests the stacking of several frames into one master, at two levels. Some tests run the window's
 * whole command, with its static dialog hooks and the message box hook replaced by lambdas that
 * supply the kind, the files, the target and the answers; others call CFrameStacker directly and
 * compare its master in memory. Input frames are computed and saved as 16-bit TIFFs in a temporary
 * folder. The hooks, the luminance weights and the ask mode are shared by the whole process, so a
 * test saves what it replaces and puts it back afterwards.
 */
#include "document/cframestacker.h"
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "mp_scene.h"
#include "tavmainwindow_testaccess.h"

namespace {

// Repeatable noise of w * h * 3 samples. The conversion keeps the low 16 bits, in which the factor
// is odd, so neighbouring samples differ and a picture read with a wrong offset does not match.
// The seed shifts all samples by a constant: sample 0 is 40503 for seed 1 and 121509 - 65536 =
// 55973 for seed 3.
std::vector<unsigned short> Frame(int w, int h, int seed)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = (unsigned short)((i * 2654435761u + unsigned(seed) * 40503u) % 65536u);
    return p;
}

} // namespace

// The frame limit is an object a caller can bind by reference; without its
// definition a build that does not fold it away fails to link.
TEST(CFrameStacker, TheFrameLimitIsDefined)
{
    // The pointer is volatile, so the compiler has to take the address of the constant and cannot
    // replace the read by its value.
    const int *volatile limit = &CFrameStacker::kMaxFrames;
    EXPECT_EQ(*limit, 30000);
}

TEST(CFrameStacker, ProposedNames)
{
    // The name is the first file's name without its folder and its last extension, then the number
    // of further frames, then the kind. Ten processed frames give "plus_9", one gives "plus_0".
    // Backslashes separate folders on all platforms, and "flat.01.tif" loses just ".tif".
    const struct {
        const char *first;
        int processed;
        CFrameStacker::EKind kind;
        const char *name;
    } cases[] = {
        {"/a/b/IMG_0001.CR2", 10, CFrameStacker::eLight, "IMG_0001_plus_9_Masterlight"},
        {"/a/b/frame", 1, CFrameStacker::eDark, "frame_plus_0_Masterdark"},
        {"C:\\shots\\flat.01.tif", 3, CFrameStacker::eFlat, "flat.01_plus_2_Masterflat"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CFrameStacker::ProposedName(c.first, c.processed, c.kind), QString(c.name)) << c.first;
}

// Three dark frames, the second of another size: the master is the exact,
// truncated average of the other two, saved as a 16-bit TIFF under the
// proposed name.
TEST(CFrameStacker, DarkFramesAverageExactlyThroughTheWindow)
{
    QTemporaryDir dir;
    const int w = 40, h = 30;
    // The middle frame is eight columns wider than the other two. It has to be left out, not
    // scaled or cropped into the average.
    const auto a = Frame(w, h, 1), b = Frame(w + 8, h, 2), c = Frame(w, h, 3);
    const QString pa = dir.path() + "/dark_a.tiff", pb = dir.path() + "/dark_b.tiff", pc = dir.path() + "/dark_c.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(pa, a.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pb, b.data(), 0, w + 8, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pc, c.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));

    TavMainWindow window(-1, QString(), "Linux");
    // The hooks are static members and outlive this window, so their values are kept here and
    // restored after the command.
    auto kind = TavMainWindow::s_ChooseStackKind;
    auto open = TavMainWindow::s_OpenFileNames;
    auto save = TavMainWindow::s_SaveFileName;
    QString proposed;
    const QString out = dir.path() + "/master.tiff";
    TavMainWindow::s_ChooseStackKind = [](TavMainWindow *) { return int(CFrameStacker::eDark); };
    // The dialog's order does not matter: the frames are sorted.
    TavMainWindow::s_OpenFileNames = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{pc, pb, pa};
    };
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &start, const QString &) {
        // The start path offered to the save dialog is recorded; the file itself goes to a
        // different name.
        proposed = start;
        return out;
    };
    QStringList questions;
    auto hook = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        questions << box.text();
        return false; // do not open the master
    });
    TavMainWindowTestAccess::loadAndStackImages(window);
    TavMessageBox::SetAnswerHook(hook);
    TavMainWindow::s_ChooseStackKind = kind;
    TavMainWindow::s_OpenFileNames = open;
    TavMainWindow::s_SaveFileName = save;

    // Two of the three frames are processed, hence "plus_1". The name is taken from dark_a, the
    // first one in sorted order, although the dialog returned it last.
    EXPECT_TRUE(proposed.endsWith("/dark_a_plus_1_Masterdark")) << proposed.toStdString();
    // The one box is the question about opening the master; leaving out the frame of another size
    // raises none.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);

    FIBITMAP *m = FreeImage_Load(FIF_TIFF, QFile::encodeName(out).constData(), 0);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(m), FIT_RGB16);
    ASSERT_EQ(int(FreeImage_GetWidth(m)), w);
    ASSERT_EQ(int(FreeImage_GetHeight(m)), h);
    // Deviations are counted, so a wrong master gives one failure and not thousands.
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(m, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            // The unsigned short values are added as int and do not wrap: for sample 0, 40503 +
            // 55973 = 96476, and half of it is 48238. An odd sum loses its half.
            wrong += row[x].red != (a[i] + c[i]) / 2;
            wrong += row[x].green != (a[i + 1] + c[i + 1]) / 2;
            wrong += row[x].blue != (a[i + 2] + c[i + 2]) / 2;
        }
    }
    EXPECT_EQ(wrong, 0);
    FreeImage_Unload(m);
}

// A master that cannot be saved (its folder is gone) is reported, and the
// question whether to open it is not asked.
TEST(CFrameStacker, AMasterThatCannotBeSavedIsNotOffered)
{
    QTemporaryDir dir;
    const int w = 16, h = 12;
    const auto a = Frame(w, h, 1), b = Frame(w, h, 2);
    const QString pa = dir.path() + "/dark_a.tiff", pb = dir.path() + "/dark_b.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(pa, a.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pb, b.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));

    TavMainWindow window(-1, QString(), "Linux");
    auto kind = TavMainWindow::s_ChooseStackKind;
    auto open = TavMainWindow::s_OpenFileNames;
    auto save = TavMainWindow::s_SaveFileName;
    // The folder "gone" does not exist, so stacking succeeds and saving fails.
    const QString out = dir.path() + "/gone/master.tiff";
    TavMainWindow::s_ChooseStackKind = [](TavMainWindow *) { return int(CFrameStacker::eDark); };
    TavMainWindow::s_OpenFileNames = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{pa, pb};
    };
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return out; };
    QStringList questions, errors;
    // Boxes are sorted by icon into questions and reports. All of them are answered with yes, so a
    // question asked by mistake would lead on to opening the master.
    auto hook = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        (box.icon() == QMessageBox::Question ? questions : errors) << box.text();
        return int(TavMessageBox::eAnswerYes);
    });
    TavMainWindowTestAccess::loadAndStackImages(window);
    TavMessageBox::SetAnswerHook(hook);
    TavMainWindow::s_ChooseStackKind = kind;
    TavMainWindow::s_OpenFileNames = open;
    TavMainWindow::s_SaveFileName = save;

    EXPECT_EQ(questions, QStringList());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
}

TEST(CFrameStacker, CancelledChoicesDoNothing)
{
    TavMainWindow window(-1, QString(), "Linux");
    auto kind = TavMainWindow::s_ChooseStackKind;
    auto open = TavMainWindow::s_OpenFileNames;
    int dialogs = 0;
    TavMainWindow::s_OpenFileNames = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++dialogs;
        return QStringList();
    };
    // -1 stands for a cancelled choice of the kind.
    TavMainWindow::s_ChooseStackKind = [](TavMainWindow *) { return -1; };
    TavMainWindowTestAccess::loadAndStackImages(window);
    EXPECT_EQ(dialogs, 0); // no file dialog after "Abbrechen"
    TavMainWindow::s_ChooseStackKind = [](TavMainWindow *) { return int(CFrameStacker::eFlat); };
    TavMainWindowTestAccess::loadAndStackImages(window);
    EXPECT_EQ(dialogs, 1);
    // The accessor returns a reference to the window's member. With this plugin type the command
    // ends before the file dialog, although the kind hook would still return a valid kind.
    TavMainWindowTestAccess::m_sPluginType(window) = "FILTER";
    TavMainWindowTestAccess::loadAndStackImages(window);
    EXPECT_EQ(dialogs, 1);
    TavMainWindow::s_ChooseStackKind = kind;
    TavMainWindow::s_OpenFileNames = open;
}

// Two lights, the second one upside down: the half-turn test turns it back,
// so the master is the first frame (up to the re-exposure round trip of the
// reference), not a blend of the two orientations.
TEST(CFrameStacker, LightTurnedUpsideDownIsTurnedBack)
{
    QTemporaryDir dir;
    const int w = 48, h = 36;
    std::vector<unsigned short> a(std::size_t(w) * h * 3), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // A bright block in the upper left on a dark ramp.
                const bool block = x < w / 3 && y < h / 3;
                // The block is 16 x 12 pixels at 60000 and the ramp runs from 2000 to 16100. No
                // half turn maps this picture onto itself, so the right orientation can be told
                // from the wrong one.
                const unsigned short v = (unsigned short)(block ? 60000 : 2000 + 300 * x);
                a[(std::size_t(y) * w + x) * 3 + c] = v;
                // A half turn mirrors both axes: pixel (0, 0) of the first frame lands at (47, 35)
                // of the second.
                b[(std::size_t(h - 1 - y) * w + (w - 1 - x)) * 3 + c] = v;
            }
    const QString pa = dir.path() + "/light_a.tiff", pb = dir.path() + "/light_b.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(pa, a.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pb, b.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));

    float r0, g0, b0;
    // The luminance weights are global to the calculation library. They are read before stacking
    // and set again after it, so a change made on the way does not reach other tests.
    MP_UI_GetLuminanzConvRGB(&r0, &g0, &b0);
    int weightCalls = 0;
    TavMainWindow window(-1, QString(), "Linux"); // loads the frames
    CFrameStacker stacker(CFrameStacker::eLight);
    stacker.SetLuminanceWeightsHandler([&](float, float, float) { ++weightCalls; });
    // The turned frame is passed first, yet the master is compared with light_a: the stacker sorts
    // the paths, and the first in that order is the reference.
    ASSERT_TRUE(stacker.Stack({pb, pa}));
    MP_UI_SetLuminanzConvRGB(r0, g0, b0);
    EXPECT_EQ(stacker.Processed(), 2);
    EXPECT_EQ(stacker.Turned(), 1);
    EXPECT_EQ(weightCalls, 1);
    const auto &m = stacker.Master();
    ASSERT_EQ(m.size(), a.size());
    int far = 0;
    // A tolerance of 64 in 65535 allows for the rounding of the round trip. A blend would be far
    // outside it: the corner pixel would be (60000 + 16100) / 2 = 38050 instead of 60000.
    for (std::size_t i = 0; i < a.size(); ++i)
        far += std::abs(int(m[i]) - int(a[i])) > 64;
    EXPECT_EQ(far, 0);
}

TEST(CFrameStacker, ShiftedLightIsAlignedBeforeItIsAdded)
{
    QTemporaryDir dir;
    const int w = 240, h = 180;
    const mptest::Scene scene;
    // Both pictures come from one scene. The second is rendered from a shifted origin, five units
    // less in one direction and three more in the other.
    const std::vector<unsigned short> a = scene.Render(w, h), b = scene.Render(w, h, 100.0f - 5.0f, 100.0f + 3.0f);
    const QString pa = dir.path() + "/light_a.tiff", pb = dir.path() + "/light_b.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(pa, a.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pb, b.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    float r0, g0, b0;
    MP_UI_GetLuminanzConvRGB(&r0, &g0, &b0);
    TavMainWindow window(-1, QString(), "Linux");
    // A global setting that has to be in place before Stack runs.
    MP_UI_SetAlignQualityValues(1); // as the stacking command does
    CFrameStacker stacker(CFrameStacker::eLight);
    stacker.SetLuminanceWeightsHandler([](float, float, float) {});
    ASSERT_TRUE(stacker.Stack({pa, pb}));
    MP_UI_SetLuminanzConvRGB(r0, g0, b0);
    EXPECT_EQ(stacker.Processed(), 2);
    const auto &m = stacker.Master();
    ASSERT_EQ(m.size(), a.size());
    // Away from the border the shifted frame now lies on the first one.
    int far = 0;
    // The 20-pixel margin leaves out the strip the shifted frame cannot cover after alignment. The
    // green channel alone is compared.
    for (int y = 20; y < h - 20; ++y)
        for (int x = 20; x < w - 20; ++x)
            far += std::abs(int(m[(std::size_t(y) * w + x) * 3 + 1]) - int(a[(std::size_t(y) * w + x) * 3 + 1])) > 600;
    // Resampling at edges may leave some pixels more than 600 off. The inner area is 200 x 140 =
    // 28000 pixels, so fewer than 560 of them, under two percent, may be.
    EXPECT_LT(far, (w - 40) * (h - 40) / 50);
}

// Stacking over a changed photo asks once and keeps the photo until the
// master is there: "Abbrechen" at the question, a cancelled kind, a
// cancelled file dialog and frames that stack to nothing leave the photo,
// its turn and its unsaved work (the next open asks again); frames that
// stack replace it after that one question.
TEST(CFrameStacker, AChangedPhotoStaysUntilTheMasterIsThere)
{
    QTemporaryDir dir;
    const int w = 40, h = 30;
    const auto a = Frame(w, h, 1), b = Frame(w, h, 2);
    const QString photo = dir.path() + "/photo.tiff", pa = dir.path() + "/dark_a.tiff",
                  pb = dir.path() + "/dark_b.tiff", junk = dir.path() + "/junk.tiff";
    // The temporary vector lives until the end of the full expression, so its data pointer is
    // valid during the call.
    ASSERT_TRUE(CImageWriter::SaveImageFile(photo, Frame(64, 48, 7).data(), 0, 64, 48, QString(), nullptr,
                                            SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pa, a.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    ASSERT_TRUE(CImageWriter::SaveImageFile(pb, b.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    {
        // The file starts with the signature of a little-endian TIFF, followed by filler that is
        // no valid directory, so it looks like a picture but cannot be decoded. The explicit
        // length 4 keeps the zero byte in the array. The enclosing block closes the file before
        // anything reads it.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("II*\0", 4) + QByteArray(64, '\x5A'));
    }

    TavMainWindow window(-1, QString(), "Linux");
    // The refused frame's line waits for no "Fortfahren".
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    // The mode is global; it is kept here and set back at the end. With mode 1 the question about
    // unsaved work is asked.
    const int askMode = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(1);
    auto kindHook = TavMainWindow::s_ChooseStackKind;
    auto openHook = TavMainWindow::s_OpenFileNames;
    auto saveHook = TavMainWindow::s_SaveFileName;
    int saveQuestions = 0;
    int answer = TavMessageBox::eAnswerNo;
    // Reports are acknowledged, the question about opening the master is recognised by its text
    // and declined, and whatever question remains is counted as the one about unsaved work. The
    // answer is captured by reference, so each case below can set its own. The casts give all
    // return statements the type int, which the lambda's deduced return type requires.
    auto hook = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        if (box.icon() != QMessageBox::Question)
            return int(TavMessageBox::eAnswerYes); // a report
        if (box.text().contains(QStringLiteral("gestapelte")))
            return int(TavMessageBox::eAnswerNo); // the master is not opened
        ++saveQuestions;
        return answer;
    });
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        return dir.path() + "/master.tiff";
    };
    TavMainWindowTestAccess::loadImage(window, photo, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // The turn is the unsaved change that the question is about.
    window.RotateLeft();
    ASSERT_TRUE(window.Document().HasUnsavedChanges());
    // Kept for comparing addresses only: the same pointer afterwards means that the photo was not
    // closed and loaded again.
    const CExposureSeries *series = window.Document().ExposureSeries();

    const struct {
        const char *name;
        int answer;
        int kind;
        QStringList frames;
    } kept[] = {
        {"Abbrechen at the question", TavMessageBox::eAnswerRejected, CFrameStacker::eDark, {pa, pb}},
        {"the kind cancelled", TavMessageBox::eAnswerNo, -1, {pa, pb}},
        {"the file dialog cancelled", TavMessageBox::eAnswerNo, CFrameStacker::eDark, {}},
        {"frames that stack to nothing", TavMessageBox::eAnswerNo, CFrameStacker::eDark, {junk}},
    };
    for (const auto &c : kept) {
        SCOPED_TRACE(c.name);
        saveQuestions = 0;
        answer = c.answer;
        // The lambdas refer to the current row; the array outlives the loop, so the reference
        // stays valid.
        TavMainWindow::s_ChooseStackKind = [&c](TavMainWindow *) { return c.kind; };
        TavMainWindow::s_OpenFileNames = [&c](QWidget *, const QString &, const QString &, const QString &) {
            return c.frames;
        };
        TavMainWindowTestAccess::loadAndStackImages(window);
        // The count is 1 even where the kind is cancelled, so the question comes before the first
        // dialog.
        EXPECT_EQ(saveQuestions, 1);
        EXPECT_EQ(window.Document().ExposureSeries(), series) << "the photo was closed";
        EXPECT_TRUE(window.Document().HasUnsavedChanges()) << "the unsaved work was forgotten";
        // The final part writes to this same path, so the file must not exist yet when its turn
        // comes.
        EXPECT_FALSE(QFile::exists(dir.path() + "/master.tiff"));
    }

    // Frames that stack: the one question, then the photo goes.
    saveQuestions = 0;
    // The same answer as in the rows above, now with two frames of equal size. The photo is given
    // up because a master exists, not because of the answer.
    answer = TavMessageBox::eAnswerNo;
    TavMainWindow::s_ChooseStackKind = [](TavMainWindow *) { return int(CFrameStacker::eDark); };
    TavMainWindow::s_OpenFileNames = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{pa, pb};
    };
    TavMainWindowTestAccess::loadAndStackImages(window);
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
    // With the photo gone its unsaved state has to go too, or the next open would ask about work
    // that no longer exists.
    EXPECT_FALSE(window.Document().HasUnsavedChanges());
    EXPECT_TRUE(QFile::exists(dir.path() + "/master.tiff"));

    TavMessageBox::SetAnswerHook(hook);
    TavMainWindow::s_ChooseStackKind = kindHook;
    TavMainWindow::s_OpenFileNames = openHook;
    TavMainWindow::s_SaveFileName = saveHook;
    MP_UI_SetAskForSaveProjectMode(askMode);
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
}
