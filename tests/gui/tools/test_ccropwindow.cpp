// The crop window on the main window's result picture: showing it accepted
// and rejected through the answer hook, what a result holds per mode, the
// project group, keys swallowed while it runs, a stale crop, and the caption
// burnt into a saved picture.
#include "tools/ccropbottomcontrols.h"
#include "open_window_document.h"
#include "tools/ccroplabel.h"
#include "tools/ccropselection.h"
#include "tools/ccropsubtitlecontrols.h"
#include "tools/ccroptopcontrols.h"
#include "tools/ccropwindow.h"
#include "document/cimagewriter.h"
#include "gui_combobox.h"
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "exposureseries/exposureseries.h"

#include "tiff16_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString WritePicture(const QTemporaryDir &dir, int w, int h)
{
    return mptest::WriteTiff16(dir.path() + QString("/pic%1x%2.tiff").arg(w).arg(h), w, h, [](int x, int y, int c) {
        return (unsigned short)(8000 + ((x + y + 300 * c) % 200) * 40);
    });
}

// A main window with a picture loaded; the answer hook is removed afterwards.
class CropWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = new TavMainWindow(-1, QString(), "Linux");
        TavMainWindowTestAccess::loadImage(main, WritePicture(dir, 1200, 800), true);
        ASSERT_NE(main->Document().ExposureSeries(), nullptr);
        result = main->Parts().pCropWindow;
        series = main->Parts().pSeriesCropWindow;
        ASSERT_NE(result, nullptr);
        ASSERT_NE(series, nullptr);
    }
    void TearDown() override
    {
        CCropWindow::s_RunHook = nullptr;
        main->ReleaseDocument();
        delete main;
    }
    static void Select(CCropWindow *w, float l, float t, float r, float b)
    {
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(l, t, r, b));
        w->Update(3);
    }
    QTemporaryDir dir;
    TavMainWindow *main = nullptr;
    CCropWindow *result = nullptr;
    CCropWindow *series = nullptr;
};

} // namespace

TEST_F(CropWindowTest, AcceptedAndRejectedPerMode)
{
    bool acceptBefore = true, acceptAfter = false, listFilled = false;
    CCropWindow::s_RunHook = [&](CCropWindow *w) {
        listFilled = w->TopControls()->AspectCombo()->count() == 80;
        Select(w, 0.1f, 0.2f, 0.6f, 0.7f);
        w->SubtitleControls()->SubTitleEdit()->setText("Gipfelblick");
        return int(GUI::CDialog::eACCEPTED);
    };
    SCropResult r = result->Show();
    EXPECT_TRUE(listFilled); // 72 ratios and 8 separators for a large picture
    ASSERT_FALSE(r.bCancelled);
    EXPECT_TRUE(r.CropData.bIsCropUsed);
    EXPECT_NEAR(r.CropData.RRectCropRel.Left(), 0.1f, 0.01f);
    EXPECT_NEAR(r.CropData.RRectCropRel.Bottom(), 0.7f, 0.01f);
    EXPECT_EQ(r.CropData.strText, QString("Gipfelblick"));
    EXPECT_EQ(r.CropData.AspectRatio.m_eRatio, CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_NEAR(r.CropData.fAspectRatio, 1.5f, 1e-4f);

    // The series window: the same rectangle, but never a caption; its
    // accept button waits for a selection.
    CCropWindow::s_RunHook = [&](CCropWindow *w) {
        w->Label()->Reset();
        w->Update(3);
        acceptBefore = w->BottomControls()->AcceptButton()->isEnabled();
        Select(w, 0.25f, 0.25f, 0.75f, 0.75f);
        acceptAfter = w->BottomControls()->AcceptButton()->isEnabled();
        return int(GUI::CDialog::eACCEPTED);
    };
    EXPECT_FALSE(series->SubtitleControls()->isVisibleTo(series));
    r = series->Show();
    EXPECT_FALSE(acceptBefore);
    EXPECT_TRUE(acceptAfter);
    ASSERT_FALSE(r.bCancelled);
    EXPECT_TRUE(r.CropData.bIsCropUsed);
    EXPECT_NEAR(r.CropData.RRectCropRel.Left(), 0.25f, 0.01f);
    EXPECT_TRUE(r.CropData.strText.isEmpty());
    EXPECT_EQ(series->Data().strText, QString("Gipfelblick")); // the shared record keeps it

    // ExtractData directly: the caption fields only in the result mode.
    SCropData d;
    d.strText = "x";
    d.bHasBackground = true;
    d.eTextSize = SCropData::eTXT_SMALL;
    d.eHelper = SCropData::eHELPER_LINES;
    EXPECT_EQ(result->ExtractData(d).strText, QString("x"));
    EXPECT_TRUE(result->ExtractData(d).bHasBackground);
    const SCropData e = series->ExtractData(d);
    EXPECT_TRUE(e.strText.isEmpty());
    EXPECT_FALSE(e.bHasBackground);
    EXPECT_EQ(e.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_EQ(e.eHelper, SCropData::eHELPER_LINES);

    // Rejected after drawing: the result is cancelled and empty, the shared
    // record keeps the selection for the next showing.
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        Select(w, 0.3f, 0.3f, 0.5f, 0.5f);
        return int(GUI::CDialog::eREJECTED);
    };
    r = result->Show();
    EXPECT_TRUE(r.bCancelled);
    EXPECT_FALSE(r.CropData.bIsCropUsed);
    EXPECT_TRUE(r.CropData.strText.isEmpty());
    EXPECT_TRUE(result->Data().bIsCropUsed);
    EXPECT_NEAR(result->Data().RRectCropRel.Left(), 0.3f, 0.01f);
}

TEST_F(CropWindowTest, AcceptingWithoutSelectionClearsAStaleCrop)
{
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        Select(w, 0.1f, 0.1f, 0.5f, 0.5f);
        return int(GUI::CDialog::eACCEPTED);
    };
    ASSERT_TRUE(result->Show().CropData.bIsCropUsed);

    // The next showing restores that crop; the user resets the selection
    // and accepts: the view showed no crop, so none may be applied.
    bool restored = false;
    CCropWindow::s_RunHook = [&](CCropWindow *w) {
        restored = w->Label()->HasSelection();
        w->TopControls()->AspectResetButton()->click();
        return int(GUI::CDialog::eACCEPTED);
    };
    const SCropResult r = result->Show();
    EXPECT_TRUE(restored);
    ASSERT_FALSE(r.bCancelled);
    EXPECT_FALSE(r.CropData.bIsCropUsed);
    EXPECT_TRUE(r.CropData.RRectCropRel == Helper::SRangedRectRel(0, 0, 1, 1));
    EXPECT_FALSE(result->Data().bIsCropUsed);
}

TEST_F(CropWindowTest, ReturnIsSwallowedAndResetRestoresDefaults)
{
    bool stillShown = false;
    QString caption = "?";
    CCropWindow::s_RunHook = [&](CCropWindow *w) {
        w->SubtitleControls()->SubTitleEdit()->setText("Nordlicht");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w->BottomControls()->CancelButton(), &press);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        stillShown = w->isVisible();
        w->BottomControls()->ResetButton()->click();
        caption = w->Data().strText;
        return int(GUI::CDialog::eREJECTED);
    };
    result->Show();
    EXPECT_TRUE(stillShown);
    EXPECT_TRUE(caption.isEmpty());
}

TEST_F(CropWindowTest, CaptionIsBurntIntoTheSavedCrop)
{
    SCropData crop;
    crop.bIsCropUsed = true;
    crop.RRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    crop.AspectRatio.Set(CAspectRatio::eRATIO_PORTRAIT_00);
    crop.fAspectRatio = 2.0f;
    crop.strText = "Gipfelblick im Abendlicht";
    crop.bHasBackground = true;
    crop.eTextSize = SCropData::eTXT_LARGE;
    crop.strFontName = "DejaVu Sans";
    int w = 0, h = 0;
    unsigned short *picture = main->Document().GetActualResultBuffer(&w, &h);
    ASSERT_NE(picture, nullptr);
    const QString path = dir.path() + "/cropped.tiff";
    ASSERT_TRUE(main->Document().SaveImageFile(path, picture, 0, false, w, h, QString(), &crop));
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(b)), w);
    EXPECT_EQ(int(FreeImage_GetHeight(b)), w / 2);
    // Bright text pixels near the bottom, none in the upper half.
    int bright = 0, brightTop = 0;
    const unsigned height = FreeImage_GetHeight(b);
    for (unsigned y = 0; y < height; ++y) {
        const FIRGB16 *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, height - 1 - y));
        for (unsigned x = 0; x < FreeImage_GetWidth(b); ++x)
            if (row[x].red > 40000 && row[x].green > 40000 && row[x].blue > 40000) {
                ++bright;
                brightTop += y < height / 2 ? 1 : 0;
            }
    }
    FreeImage_Unload(b);
    EXPECT_GT(bright, 200);
    EXPECT_EQ(brightTop, 0);
}

TEST_F(CropWindowTest, SavingRunsTheCropWindowFirst)
{
    main->show();
    ASSERT_TRUE(main->Parts().pPostProcessingDock && main->Parts().pPostProcessingDock->isVisible());
    int dialogs = 0;
    const QString target = dir.path() + "/saved.jpg";
    auto previousName = TavMainWindow::s_SaveFileName;
    auto previousCrop = TavMainWindow::s_RunResultCropWindow;
    TavMainWindow::s_SaveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++dialogs;
        return target;
    };
    // Cancelled: no file dialog, nothing written.
    CCropWindow::s_RunHook = [](CCropWindow *) { return int(GUI::CDialog::eREJECTED); };
    main->saveResultImage();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(target));

    // Accepted with a crop: the file has the cropped size.
    CCropWindow::s_RunHook = [](CCropWindow *w) {
        Select(w, 0.0f, 0.0f, 0.5f, 0.5f); // the picture's own ratio, kept
        return int(GUI::CDialog::eACCEPTED);
    };
    main->saveResultImage();
    EXPECT_EQ(dialogs, 1);
    int w = 0, h = 0;
    main->Document().GetActualResultBuffer(&w, &h);
    FIBITMAP *b = FreeImage_Load(FIF_JPEG, QFile::encodeName(target).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(int(FreeImage_GetWidth(b)), w / 2, 2);
    EXPECT_NEAR(int(FreeImage_GetHeight(b)), h / 2, 2);
    FreeImage_Unload(b);
    TavMainWindow::s_SaveFileName = previousName;
    TavMainWindow::s_RunResultCropWindow = previousCrop;
    main->hide();
}

TEST(CropWindowProject, OnlyTheFirstInstanceWritesTheGroup)
{
    TavMainWindow main(-1, QString(), "Linux");
    CCropWindow &first = *main.Parts().pCropWindow;
    CCropWindow &second = *main.Parts().pSeriesCropWindow;
    EXPECT_EQ(first.m_uiInstance, 0u);
    EXPECT_EQ(second.m_uiInstance, 1u);

    QTemporaryDir dir;
    first.Data().strText = "Projekt";
    first.Data().bIsCropUsed = true;
    QSettings a(dir.path() + "/a.ini", QSettings::IniFormat), b(dir.path() + "/b.ini", QSettings::IniFormat);
    first.SaveProject(a, dir.path());
    second.SaveProject(b, dir.path());
    EXPECT_EQ(a.value("CCropWindow/SCropData/strText").toString(), QString("Projekt"));
    EXPECT_TRUE(a.contains("CCropWindow/SCropData/CAspectRatio/m_eRatio"));
    EXPECT_TRUE(b.allKeys().isEmpty());

    // Loading: the second window ignores the group; the first restores the
    // shared record for both.
    first.Data().Reset();
    second.LoadProject(a, dir.path());
    EXPECT_TRUE(second.Data().strText.isEmpty());
    first.LoadProject(a, dir.path());
    EXPECT_EQ(second.Data().strText, QString("Projekt"));
    EXPECT_TRUE(second.Data().bIsCropUsed);
    main.ReleaseDocument();
}

// Two documents (two main windows of one user): each pair of crop windows
// works on its own document's record; a crop chosen, a project loaded or a
// document closed in one leaves the other's settings as they were, and each
// first window saves its own document's settings.
TEST(CropWindowProject, TwoDocumentsKeepTheirOwnCropRecord)
{
    TavMainWindow one(-1, QString(), "Linux");
    TavMainWindow two(-1, QString(), "Linux");
    CCropWindow &oneResult = *one.Parts().pCropWindow;
    CCropWindow &twoResult = *two.Parts().pCropWindow;
    CCropWindow &twoSeries = *two.Parts().pSeriesCropWindow;
    EXPECT_EQ(oneResult.m_uiInstance, 0u);
    EXPECT_EQ(twoResult.m_uiInstance, 0u);
    EXPECT_EQ(twoSeries.m_uiInstance, 1u);
    EXPECT_EQ(&twoResult.Data(), &twoSeries.Data());

    oneResult.Data().strText = "Erstes";
    oneResult.Data().bIsCropUsed = true;
    oneResult.Data().RRectCropRel.Set(0.1f, 0.2f, 0.6f, 0.7f);
    twoResult.Data().strText = "Zweites";
    EXPECT_EQ(twoSeries.Data().strText, QString("Zweites"));
    EXPECT_FALSE(twoSeries.Data().bIsCropUsed);

    QTemporaryDir dir;
    QSettings a(dir.path() + "/a.ini", QSettings::IniFormat), b(dir.path() + "/b.ini", QSettings::IniFormat);
    oneResult.SaveProject(a, dir.path());
    twoResult.SaveProject(b, dir.path());
    EXPECT_EQ(a.value("CCropWindow/SCropData/strText").toString(), QString("Erstes"));
    EXPECT_EQ(b.value("CCropWindow/SCropData/strText").toString(), QString("Zweites"));

    // The second document loads the first one's project: the first keeps
    // its own settings through the second's close and load.
    emit two.Document().documentClosed();
    EXPECT_TRUE(twoResult.Data().strText.isEmpty());
    EXPECT_EQ(oneResult.Data().strText, QString("Erstes"));
    twoResult.LoadProject(a, dir.path());
    EXPECT_EQ(twoSeries.Data().strText, QString("Erstes"));
    EXPECT_TRUE(twoSeries.Data().bIsCropUsed);
    twoResult.Data().strText = "Geändert";
    EXPECT_EQ(oneResult.Data().strText, QString("Erstes"));
    EXPECT_NEAR(oneResult.Data().RRectCropRel.Left(), 0.1f, 1e-6f);
    two.ReleaseDocument();
    one.ReleaseDocument();
}
