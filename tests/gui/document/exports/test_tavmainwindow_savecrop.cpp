// The save command through the real crop window and the real writer: the
// saved file has the size and the pixels of the frame the crop window shows.
// A second picture of another ratio starts with no crop of its own; a frame
// on the picture's edges keeps every pixel; a quarter turn of an odd crop is
// saved with width and height exactly swapped. A reopened project saves
// the crop its frame shows, and its ratio box shows the project's ratio.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "tools/ccroplabel.h"
#include "tools/ccroptopcontrols.h"
#include "gui_combobox.h"
#include "tools/ccropselection.h"
#include "tools/ccropsubtitlecontrols.h"
#include "tools/ccropwindow.h"
#include "document/cimagewriter.h"
#include "tools/scropresult.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "loading_fixture.h"
#include "rgb16_file.h"
#include "tavmainwindow_testaccess.h"

#include <QFile>
#include <QLineEdit>
#include <QVariant>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Red counts the column, green the row: every saved pixel tells which
// source pixel it came from.
unsigned short CodeX(int x) { return (unsigned short)(1000 + x * 64); }
unsigned short CodeY(int y) { return (unsigned short)(1000 + y * 64); }

QString WriteCodedPicture(const QTemporaryDir &dir, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &pic[(std::size_t(y) * w + x) * 3];
            p[0] = CodeX(x);
            p[1] = CodeY(y);
            p[2] = 30000;
        }
    const QString path = dir.path() + QString("/coded%1x%2.tiff").arg(w).arg(h);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

struct SPicture {
    int w = 0, h = 0;
    std::vector<unsigned short> rgb; // top row first
    const unsigned short *At(int x, int y) const { return &rgb[(std::size_t(y) * w + x) * 3]; }
};

SPicture ReadTiff(const QString &path)
{
    SPicture p;
    p.rgb = mptest::ReadRgb16File(path, &p.w, &p.h);
    return p;
}

using Map = std::function<void(int, int, int *, int *)>;

// Counts the pixels of `saved` (expected w x h) that differ from the pixel
// of `reference` that `map` names; -1 when the sizes differ.
int Mismatches(const SPicture &saved, int w, int h, const SPicture &reference, const Map &map)
{
    if (saved.w != w || saved.h != h)
        return -1;
    int bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = -1, sy = -1;
            map(x, y, &sx, &sy);
            if (sx < 0 || sy < 0 || sx >= reference.w || sy >= reference.h) {
                ++bad;
                continue;
            }
            const unsigned short *p = saved.At(x, y), *q = reference.At(sx, sy);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])
                ++bad;
        }
    return bad;
}

// The coded picture as written, to check the series' own pixels against.
SPicture Coded(int w, int h)
{
    SPicture p;
    p.w = w;
    p.h = h;
    p.rgb.resize(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *d = &p.rgb[(std::size_t(y) * w + x) * 3];
            d[0] = CodeX(x);
            d[1] = CodeY(y);
            d[2] = 30000;
        }
    return p;
}

// A shown main window (the crop window comes before the file dialog only
// while the post-processing dock shows), the save dialog answered with
// `target`, every message box with its default.
class SaveCropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousName = TavMainWindow::s_SaveFileName;
        previousCrop = TavMainWindow::s_RunResultCropWindow;
        previousSeriesCrop = TavMainWindow::s_RunSeriesCropWindow;
        previousAnswer = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
        TavMainWindow::s_RunResultCropWindow = nullptr;
        TavMainWindow::s_SaveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return target;
        };
        main = new TavMainWindow(-1, QString(), "Linux");
        main->show();
    }
    void TearDown() override
    {
        CCropWindow::s_RunHook = nullptr;
        TavMainWindow::s_SaveFileName = previousName;
        TavMainWindow::s_RunResultCropWindow = previousCrop;
        TavMainWindow::s_RunSeriesCropWindow = previousSeriesCrop;
        TavMessageBox::SetAnswerHook(previousAnswer);
        main->hide();
        main->ReleaseDocument();
        delete main;
    }
    bool Load(const QString &path)
    {
        TavMainWindowTestAccess::loadImage(main, path, true);
        return main->Document().ExposureSeries() != nullptr && main->Parts().pPostProcessingDock &&
               main->Parts().pPostProcessingDock->isVisible();
    }
    // The saved picture, read back; the crop window is answered by `hook`.
    // Every save writes a new file, so that nothing earlier is read back.
    SPicture Save(const QString &name, const std::function<int(CCropWindow *)> &hook)
    {
        target = dir.path() + QString("/%1-%2.tiff").arg(name).arg(++saves);
        EXPECT_FALSE(QFile::exists(target));
        CCropWindow::s_RunHook = hook;
        main->saveResultImage();
        CCropWindow::s_RunHook = nullptr;
        return ReadTiff(target);
    }
    // The program's result picture, the one the save command writes.
    SPicture Result()
    {
        SPicture p;
        const unsigned short *r = main->Document().GetActualResultBuffer(&p.w, &p.h);
        if (r != nullptr && p.w > 0 && p.h > 0)
            p.rgb.assign(r, r + std::size_t(p.w) * p.h * 3);
        return p;
    }
    // The first exposure's own picture.
    SPicture Series()
    {
        SPicture p;
        const CExposureSeries *s = main->Document().ExposureSeries();
        p.w = int(s->m_uiWidth);
        p.h = int(s->m_uiHeight);
        const unsigned short *b = s->GetExposures().first()->m_pusBuffer;
        p.rgb.assign(b, b + std::size_t(p.w) * p.h * 3);
        return p;
    }

    QTemporaryDir dir;
    QString target;
    int saves = 0;
    TavMainWindow *main = nullptr;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> previousName;
    std::function<bool(TavMainWindow *, SCropResult *)> previousCrop, previousSeriesCrop;
    TavMessageBox::AnswerHook previousAnswer;
};

const auto kSame = [](int x, int y, int *sx, int *sy) {
    *sx = x;
    *sy = y;
};

// The user looks at the frame the window offers and presses OK.
int AcceptAsShown(CCropWindow *) { return int(GUI::CDialog::eACCEPTED); }

} // namespace

// Two pictures of different ratios saved in one session, each in both
// orders: the second one is saved whole, at its own size, and the crop
// window showed it with its own ratio and no crop.
TEST_F(SaveCropTest, EachPictureIsSavedAtItsOwnRatio)
{
    const struct {
        int w1, h1, w2, h2;
    } orders[] = {{741, 500, 512, 512}, {512, 512, 741, 500}, {800, 600, 750, 500}};
    for (const auto &o : orders) {
        SCOPED_TRACE(QString("%1x%2 then %3x%4").arg(o.w1).arg(o.h1).arg(o.w2).arg(o.h2).toStdString());
        ASSERT_TRUE(Load(WriteCodedPicture(dir, o.w1, o.h1)));
        const SPicture result1 = Result();
        ASSERT_EQ(result1.w, o.w1);
        const SPicture first = Save("first", AcceptAsShown);
        EXPECT_EQ(Mismatches(first, o.w1, o.h1, result1, kSame), 0) << first.w << "x" << first.h;

        ASSERT_TRUE(Load(WriteCodedPicture(dir, o.w2, o.h2)));
        const SPicture result2 = Result();
        ASSERT_EQ(result2.w, o.w2);
        bool ownRatio = false, noCrop = false;
        const SPicture second = Save("second", [&](CCropWindow *w) {
            ownRatio = w->Data().AspectRatio.m_eRatio == CAspectRatio::eRATIO_FREE_AB_FIXED &&
                       std::abs(w->Data().fAspectRatio - float(o.w2) / float(o.h2)) < 1e-3f;
            noCrop = !w->Label()->HasSelection();
            return int(GUI::CDialog::eACCEPTED);
        });
        EXPECT_TRUE(ownRatio);
        EXPECT_TRUE(noCrop);
        EXPECT_EQ(Mismatches(second, o.w2, o.h2, result2, kSame), 0) << second.w << "x" << second.h;
    }
}

// The crop window keeps its settings between showings of one picture: the
// ratio, the centre and flip switches and the caption chosen are there when
// the window shows again. The next picture starts with the window reset:
// its own ratio, no caption, no switch, no frame of the picture before.
TEST_F(SaveCropTest, TheWindowKeepsItsSettingsForThisPictureOnly)
{
    ASSERT_TRUE(Load(WriteCodedPicture(dir, 900, 600)));
    const SPicture first = Save("choose", [](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_MONITOR_08);
        w->SubtitleControls()->SubTitleEdit()->setText("Caption kept");
        w->SetCropFlag("test", &SCropData::bFlipHelperX, true);
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.1f, 0.2f, 0.6f, 0.7f));
        return int(GUI::CDialog::eACCEPTED);
    });
    EXPECT_GT(first.w, 0);
    EXPECT_LT(first.w, 900);

    struct SSeen {
        CAspectRatio::ERatios ratio = CAspectRatio::eRATIO_FREE;
        float aspect = 0.0f;
        QString caption;
        bool flipX = false;
        bool frame = true;
    };
    auto look = [](SSeen *seen) {
        return [seen](CCropWindow *w) {
            seen->ratio = w->Data().AspectRatio.m_eRatio;
            seen->aspect = w->Data().fAspectRatio;
            seen->caption = w->SubtitleControls()->SubTitleEdit()->text();
            seen->flipX = w->Data().bFlipHelperX;
            seen->frame = w->Label()->HasSelection();
            return int(GUI::CDialog::eREJECTED);
        };
    };
    // The window is cancelled: the save ends there and writes nothing.
    auto show = [this](const std::function<int(CCropWindow *)> &hook) {
        CCropWindow::s_RunHook = hook;
        main->saveResultImage();
        CCropWindow::s_RunHook = nullptr;
    };
    SSeen again;
    show(look(&again));
    EXPECT_EQ(again.ratio, CAspectRatio::eRATIO_MONITOR_08) << "second showing on the same picture";
    EXPECT_EQ(again.caption, QString("Caption kept"));
    EXPECT_TRUE(again.flipX);

    ASSERT_TRUE(Load(WriteCodedPicture(dir, 700, 560)));
    SSeen next;
    show(look(&next));
    EXPECT_EQ(next.ratio, CAspectRatio::eRATIO_FREE_AB_FIXED) << "next picture";
    EXPECT_NEAR(next.aspect, 700.0f / 560.0f, 1e-3f);
    EXPECT_EQ(next.caption, QString());
    EXPECT_FALSE(next.flipX);
    EXPECT_FALSE(next.frame) << "a frame of the picture before";
}

// A landscape saved through the crop window at "Screen 16:9", then a portrait
// JPEG stored 800x620 with EXIF orientation 6 (shown 620x800) and a square
// picture, each saved as the window offers it: every file is the whole
// picture, never a 16:9 band of it.
TEST_F(SaveCropTest, ARatioOfOnePictureNeverCropsTheNext)
{
    ASSERT_TRUE(Load(WriteCodedPicture(dir, 960, 648)));
    const SPicture band = Save("landscape", [](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_MONITOR_08);
        return int(GUI::CDialog::eACCEPTED);
    });
    ASSERT_EQ(band.w, 960);
    ASSERT_EQ(band.h, 540);

    FIBITMAP *b = loadtest::MakeRGB24(800, 620, [](unsigned x, unsigned y) {
        return ((40 + x * 200 / 800) << 16) | ((30 + y * 210 / 620) << 8) | (((x / 4 + y / 4) & 1) ? 200u : 60u);
    });
    ASSERT_NE(b, nullptr);
    loadtest::SExifFields exif;
    exif.orientation = 6;
    const QString portrait = loadtest::SaveJpegWithExif(b, exif, dir, "portrait.jpg");
    FreeImage_Unload(b);
    ASSERT_FALSE(portrait.isEmpty());
    const struct {
        QString path;
        int w, h;
    } next[] = {{portrait, 620, 800}, {WriteCodedPicture(dir, 512, 512), 512, 512}};
    for (const auto &n : next) {
        SCOPED_TRACE(n.path.toStdString());
        ASSERT_TRUE(Load(n.path));
        const SPicture result = Result();
        ASSERT_EQ(result.w, n.w);
        ASSERT_EQ(result.h, n.h);
        const SPicture saved = Save("next", AcceptAsShown);
        EXPECT_EQ(Mismatches(saved, n.w, n.h, result, kSame), 0) << saved.w << "x" << saved.h;
    }
}

// A 960x648 picture saved with a 16:9 rectangle drawn off its centre, then a
// 512x512 picture whose frame the user does not touch: the earlier
// rectangle never comes along. The window may keep the ratio chosen, and
// then offers that ratio's frame on the new picture, whole width and centre
// rows, and saves what it offers; choosing the picture's own ratio keeps
// every pixel.
TEST_F(SaveCropTest, AnEarlierPicturesCropIsNeverAppliedToTheNext)
{
    const int W = 960, H = 648, S = 512;
    const Helper::SRangedRectRel drawn(0.1f, 0.2f, 0.6f, 0.6f);
    const std::function<void(CCropWindow *)> answers[] = {
        [](CCropWindow *) {},                                                     // accepted as shown
        [](CCropWindow *w) { w->SetAspect(CAspectRatio::eRATIO_FREE_AB_FIXED); }, // the picture's own ratio
    };
    for (const auto &answer : answers) {
        ASSERT_TRUE(Load(WriteCodedPicture(dir, W, H)));
        ASSERT_EQ(Result().w, W);
        const SPicture first = Save("cropped", [&](CCropWindow *w) {
            w->SetAspect(CAspectRatio::eRATIO_MONITOR_08);
            w->Label()->Selection()->SetRel(drawn);
            return int(GUI::CDialog::eACCEPTED);
        });
        ASSERT_GT(first.w, 0);
        ASSERT_LT(first.w, W * 2 / 3) << "the drawn rectangle was not saved";

        ASSERT_TRUE(Load(WriteCodedPicture(dir, S, S)));
        const SPicture result2 = Result();
        ASSERT_EQ(result2.w, S);
        ASSERT_EQ(result2.h, S);
        bool offeredFrame = true;
        Helper::SRangedRectRel offered;
        const SPicture second = Save("square", [&](CCropWindow *w) {
            answer(w);
            offeredFrame = w->Label()->HasSelection();
            offered = w->Label()->Selection()->GetRel();
            return int(GUI::CDialog::eACCEPTED);
        });
        ASSERT_GT(second.w, 0);
        if (offeredFrame) {
            EXPECT_GT(offered.Right() - offered.Left(), 0.9f) << "the earlier picture's rectangle came along";
            // The kept ratio's frame: every column, the centre rows.
            EXPECT_EQ(second.w, S);
            EXPECT_NEAR(second.h, S * 9 / 16, 1);
            const int y0 = (S - second.h) / 2;
            EXPECT_EQ(Mismatches(second, S, second.h, result2,
                                 [&](int x, int y, int *sx, int *sy) {
                                     *sx = x;
                                     *sy = y + y0;
                                 }),
                      0)
                << second.w << "x" << second.h;
        } else {
            EXPECT_EQ(Mismatches(second, S, S, result2, kSame), 0) << second.w << "x" << second.h;
        }
    }
}

// A 16:9 frame on the full width of a 3:2 picture keeps every column and
// gets the height the ratio gives; the rows are the centre rows.
TEST_F(SaveCropTest, AFrameOnTheEdgesKeepsEveryPixel)
{
    const struct {
        int w, h;
        CAspectRatio::ERatios ratio;
        int cw, ch;
    } cases[] = {
        {960, 640, CAspectRatio::eRATIO_MONITOR_08, 960, 540}, // 16:9, full width
        {750, 500, CAspectRatio::eRATIO_MONITOR_08, 750, 422}, // 421.875 rows: the nearer whole count
        {500, 750, CAspectRatio::eRATIO_MONITOR_09, 422, 750}, // 9:16, full height
        {600, 900, CAspectRatio::eRATIO_MONITOR_02, 600, 450}, // 4:3 on a portrait, full width
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1x%2 -> %3x%4").arg(c.w).arg(c.h).arg(c.cw).arg(c.ch).toStdString());
        ASSERT_TRUE(Load(WriteCodedPicture(dir, c.w, c.h)));
        const SPicture result = Result();
        ASSERT_EQ(result.w, c.w);
        const SPicture saved = Save("edges", [&](CCropWindow *w) {
            w->SetAspect(c.ratio);
            return int(GUI::CDialog::eACCEPTED);
        });
        const int x0 = (c.w - c.cw) / 2, y0 = (c.h - c.ch) / 2;
        EXPECT_EQ(Mismatches(saved, c.cw, c.ch, result,
                             [&](int x, int y, int *sx, int *sy) {
                                 *sx = x + x0;
                                 *sy = y + y0;
                             }),
                  0)
            << saved.w << "x" << saved.h;
    }
}

// A 3000x2024 photo, larger than the view, saved at "Screen 16:9" with the
// window's frame across the whole width: the frame on the view is a few
// rows short of 3000 * 9 / 16 = 1687.5, and the file still has every column
// and the ratio's rows to half a pixel: rows of the uncropped file, about
// its middle.
TEST_F(SaveCropTest, AFullWidthFrameOfALargePhotoKeepsEveryColumn)
{
    const int W = 3000, H = 2024;
    COptions *options = COptions::getInstance();
    const bool preview = options->m_bPreviewMode;
    // The program's own preview scale for a large photo: saves are made at
    // full size without a question.
    options->m_bPreviewMode = false;
    main->SyncEngineOptions();
    ASSERT_TRUE(Load(WriteCodedPicture(dir, W, H)));
    const SPicture whole = Save("whole", [](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_FREE_AB_FIXED);
        return int(GUI::CDialog::eACCEPTED);
    });
    int viewWidth = 0;
    const SPicture saved = Save("wide", [&](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_MONITOR_08);
        CCropSelection *selection = w->Label()->Selection();
        const Helper::SRangedRect<int> &f = selection->Frame();
        viewWidth = f.Width();
        // Across the whole width, the height in whole view pixels a view
        // pixel short of the ratio's, about the middle.
        const int height = int(double(f.Width()) * 9.0 / 16.0) - 1;
        const int top = (f.Height() - height) / 2;
        selection->SetRel(Helper::SRangedRectRel(0.0f, float(top) / float(f.Height()), 1.0f,
                                                 float(top + height) / float(f.Height())));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    });
    main->ReleaseDocument();
    options->m_bPreviewMode = preview;
    main->SyncEngineOptions();
    ASSERT_EQ(whole.w, W);
    ASSERT_EQ(whole.h, H);
    EXPECT_LT(viewWidth, W) << "the view is smaller than the picture";
    ASSERT_EQ(saved.w, W) << saved.w << "x" << saved.h;
    ASSERT_TRUE(saved.h == 1687 || saved.h == 1688) << saved.h;
    int y0 = -1;
    for (int y = (H - saved.h) / 2 - 3; y <= (H - saved.h) / 2 + 3 && y0 < 0; ++y)
        if (std::equal(saved.At(0, 0), saved.At(W - 1, 0) + 3, whole.At(0, y)))
            y0 = y;
    ASSERT_GE(y0, 0) << "the first row is no middle row of the photo";
    EXPECT_EQ(Mismatches(saved, W, saved.h, whole,
                         [&](int x, int y, int *sx, int *sy) {
                             *sx = x;
                             *sy = y + y0;
                         }),
              0);
}

// An odd crop of the series, turned a quarter, saved with the frame drawn
// out to the picture's edges at the picture's own ratio: width and height
// exactly swapped, every pixel the turned crop's pixel.
TEST_F(SaveCropTest, AQuarterTurnOfAnOddCropSwapsWidthAndHeight)
{
    const int W = 800, H = 700;
    const int x1 = 80, y1 = 60, cw = 655, ch = 503; // 503 x 655 once turned
    ASSERT_TRUE(Load(WriteCodedPicture(dir, W, H)));
    TavMainWindow::s_RunSeriesCropWindow = [&](TavMainWindow *, SCropResult *r) {
        r->bCancelled = false;
        r->CropData.bIsCropUsed = true;
        r->CropData.RRectCropRel.Set(float(x1) / W, float(y1) / H, float(x1 + cw) / W, float(y1 + ch) / H);
        r->CropData.fAspectRatio = -1.0f;
        return true;
    };
    main->OnImageCrop();
    ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiWidth), cw);
    ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiHeight), ch);
    main->RotateRight();
    ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiWidth), ch);
    ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiHeight), cw);
    // Turned right: (x, y) of the turned crop is the source's
    // (x1 + y, y1 + ch - 1 - x); the series holds exactly those pixels.
    const auto turned = [&](int x, int y, int *sx, int *sy) {
        *sx = x1 + y;
        *sy = y1 + ch - 1 - x;
    };
    EXPECT_EQ(Mismatches(Series(), ch, cw, Coded(W, H), turned), 0);
    const SPicture result = Result();
    ASSERT_EQ(result.w, ch);
    ASSERT_EQ(result.h, cw);

    bool ownRatio = false;
    const SPicture saved = Save("turned", [&](CCropWindow *w) {
        ownRatio = w->Data().AspectRatio.m_eRatio == CAspectRatio::eRATIO_FREE_AB_FIXED;
        w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.0f, 0.0f, 1.0f, 1.0f));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    });
    EXPECT_TRUE(ownRatio);
    EXPECT_EQ(Mismatches(saved, ch, cw, result, kSame), 0) << saved.w << "x" << saved.h;
}

// A photo saved cropped (16:9, and a free frame drawn off the centre), its
// project saved, two other photos opened, the project opened again and
// saved as the crop window offers it: the window shows the project's ratio
// in its ratio box and its frame, and the file is the earlier file again.
TEST_F(SaveCropTest, AReopenedProjectSavesTheCropItsFrameShows)
{
    const int W = 960, H = 648;
    const struct {
        const char *name;
        CAspectRatio::ERatios ratio;
        bool drawn; // a free frame drawn on the view
        int cw, ch;
    } cases[] = {
        {"16:9", CAspectRatio::eRATIO_MONITOR_08, false, W, 540},
        {"free", CAspectRatio::eRATIO_FREE, true, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(WriteCodedPicture(dir, W, H)));
        const SPicture result = Result();
        ASSERT_EQ(result.w, W);
        const SPicture first = Save("first", [&](CCropWindow *w) {
            w->SetAspect(c.ratio);
            if (c.drawn) {
                w->Label()->Selection()->SetRel(Helper::SRangedRectRel(0.1f, 0.2f, 0.7f, 0.9f));
                w->Update(3);
            }
            return int(GUI::CDialog::eACCEPTED);
        });
        if (c.drawn) {
            EXPECT_NEAR(first.w, W * 6 / 10, 2);
            EXPECT_NEAR(first.h, H * 7 / 10, 2);
        } else {
            EXPECT_EQ(Mismatches(first, c.cw, c.ch, result,
                                 [&](int x, int y, int *sx, int *sy) {
                                     *sx = x;
                                     *sy = y + (H - c.ch) / 2;
                                 }),
                      0)
                << first.w << "x" << first.h;
        }
        const QString project = dir.path() + QString("/Strand-%1.torvaleProject").arg(c.name);
        TavMainWindowTestAccess::m_sProjectPath(main) = project;
        ASSERT_TRUE(main->Document().saveProjectFile());

        ASSERT_TRUE(Load(WriteCodedPicture(dir, 700, 900)));
        ASSERT_TRUE(Load(WriteCodedPicture(dir, 820, 512)));
        main->Document().openProject(project);
        ASSERT_NE(main->Document().ExposureSeries(), nullptr);
        ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiWidth), W);
        ASSERT_EQ(int(main->Document().ExposureSeries()->m_uiHeight), H);
        ASSERT_TRUE(main->Parts().pPostProcessingDock && main->Parts().pPostProcessingDock->isVisible());

        QVariant shown;
        bool frame = false;
        const SPicture again = Save("again", [&](CCropWindow *w) {
            GUI::CComboBox *box = w->TopControls()->AspectCombo();
            shown = box->itemData(box->currentIndex());
            frame = w->Label()->HasSelection();
            return int(GUI::CDialog::eACCEPTED);
        });
        EXPECT_TRUE(shown.isValid() && shown.value<CAspectRatio::ERatios>() == c.ratio)
            << "the ratio box shows item " << (shown.isValid() ? int(shown.value<CAspectRatio::ERatios>()) : -1);
        EXPECT_TRUE(frame) << "the frame shows the project's crop";
        EXPECT_EQ(Mismatches(again, first.w, first.h, first, kSame), 0) << again.w << "x" << again.h;
    }
}

// The 16:9 frame drawn on the view, its left edge moved inward with the
// ratio kept, its right edge left on the picture's border: the frame meets
// the ratio only to the view's pixel, and the saved file still ends with
// the picture's last column.
TEST_F(SaveCropTest, ARatioKeptFrameKeepsTheEdgeLeftOnTheBorder)
{
    const int W = 1000, H = 676;
    ASSERT_TRUE(Load(WriteCodedPicture(dir, W, H)));
    const SPicture result = Result();
    ASSERT_EQ(result.w, W);
    int viewWidth = 0;
    const SPicture saved = Save("moved", [&](CCropWindow *w) {
        w->SetAspect(CAspectRatio::eRATIO_MONITOR_08);
        CCropSelection *selection = w->Label()->Selection();
        const Helper::SRangedRect<int> &f = selection->Frame();
        viewWidth = f.Width();
        // The left handle dragged a fifth of the way in; the height follows
        // in whole view pixels, about the frame's middle, a view pixel short
        // of the ratio's height.
        const int left = f.Width() / 5, width = f.Width() - left;
        const int height = int(double(width) * 9.0 / 16.0) - 1;
        const int top = (f.Height() - height) / 2;
        selection->SetRel(Helper::SRangedRectRel(float(left) / float(f.Width()), float(top) / float(f.Height()), 1.0f,
                                                 float(top + height) / float(f.Height())));
        w->Update(3);
        return int(GUI::CDialog::eACCEPTED);
    });
    ASSERT_GT(viewWidth, 0);
    ASSERT_LT(viewWidth, W) << "the view is smaller than the picture";
    ASSERT_GT(saved.w, 0);
    EXPECT_NEAR(double(saved.w) / double(saved.h), 16.0 / 9.0, 2.0 / saved.h);
    // The file is the result's frame that ends at its last column.
    const int x0 = W - saved.w;
    int y0 = -1;
    for (int y = 0; y + saved.h <= H && y0 < 0; ++y)
        if (std::equal(saved.At(0, 0), saved.At(0, 0) + 3, result.At(x0, y)))
            y0 = y;
    ASSERT_GE(y0, 0) << "the file's first pixel is no pixel of column " << x0;
    EXPECT_EQ(Mismatches(saved, saved.w, saved.h, result,
                         [&](int x, int y, int *sx, int *sy) {
                             *sx = x + x0;
                             *sy = y + y0;
                         }),
              0)
        << saved.w << "x" << saved.h;
}
