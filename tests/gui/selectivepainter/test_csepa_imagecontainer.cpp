// The composite picture container: creating, keeping or replacing the set,
// the geometry tasks on small pictures, the crop, and the fallback slot.
#include "selectivepainter/csepa_exceptions.h"
#include "selectivepainter/csepa_imagecontainer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using C = CSePa_ImageContainer;

// Gives the values of a small picture different numbers, so a misplaced pixel or swapped channel
// shows: in 6 x 4, (5, 3) channel 2 is 2000 + 300 + 5 + 1 = 2306. The + 1 avoids 0, which AllZero
// reads as blank. Numbers repeat once x reaches 100 or y reaches 10.
unsigned short Value(int x, int y, int c) { return static_cast<unsigned short>(1000 * c + 100 * y + x + 1); }

void Fill(CSePa_ImageBuffer &b)
{
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            for (int c = 0; c < 3; ++c)
                b.GetData()[(y * b.GetWidth() + x) * 3 + c] = Value(x, y, c);
    // Writing through the data pointer does not touch the record, so the flag is set by hand;
    // without it a transform would blank the buffer instead of moving its pixels.
    b.Param().bOccupied = true;
}

unsigned short At(const CSePa_ImageBuffer &b, int x, int y, int c)
{
    // Three interleaved channel values per pixel, row after row. The width comes from the buffer
    // itself, so the lookup stays right after a rotation.
    return b.GetData()[(y * b.GetWidth() + x) * 3 + c];
}

// Also true for a buffer without values, so a caller that expects a blank picture has to check its
// size separately.
bool AllZero(const CSePa_ImageBuffer &b)
{
    for (uint64_t i = 0; i < b.PixelValues(); ++i)
        if (b.GetData()[i] != 0)
            return false;
    return true;
}

// Swallows standard output for its scope. GoogleTest allows one stdout capture at a time, so a
// test that reads the log captures by hand instead of holding one of these.
struct SQuiet {
    SQuiet() { testing::internal::CaptureStdout(); }
    ~SQuiet() { testing::internal::GetCapturedStdout(); }
};

} // namespace

TEST(SePaImageContainer, CreateKeepsTheSameSizeAndReplacesAnother)
{
    SQuiet quiet;
    C images(nullptr);
    // The result says whether an occupied picture was lost, not whether creation worked.
    EXPECT_FALSE(images.tCreateImages(Helper::CSize(6, 4)));
    ASSERT_TRUE(images.IsCreated());
    // Fetched once and read after later calls too, which relies on the container refilling the
    // same buffer object when the size changes.
    CSePa_ImageBuffer *slot0 = images.AccessCompositeImageBuffer(0);
    ASSERT_EQ(slot0->GetWidth(), 6);
    EXPECT_FALSE(AllZero(*slot0)); // a checkerboard
    EXPECT_FALSE(slot0->Param().bOccupied);
    Fill(*slot0);
    EXPECT_FALSE(images.tCreateImages(Helper::CSize(6, 4)));
    EXPECT_TRUE(slot0->Param().bOccupied);
    EXPECT_EQ(At(*slot0, 5, 3, 2), Value(5, 3, 2));
    // Another size: the occupied picture is replaced, and the caller is told.
    EXPECT_TRUE(images.tCreateImages(Helper::CSize(4, 6)));
    EXPECT_EQ(images.GetResolution(), Helper::CSize(4, 6));
    EXPECT_FALSE(slot0->Param().bOccupied);
    EXPECT_FALSE(AllZero(*slot0));
    EXPECT_FALSE(images.tCreateImages(Helper::CSize(5, 5))); // nothing occupied was lost
    EXPECT_THROW(images.tCreateImages(Helper::CSize(0, 5)), Helper::CExceptionInvalidParameter);
}

TEST(SePaImageContainer, GeometryTasksMovePixelsWithTheirChannels)
{
    using Map = std::function<QPoint(int x, int y, int w, int h)>;
    // target maps a source pixel, given the source's width and height, to its place in the result.
    // For 6 x 4, rotating left sends (0, 0) to (0, 5) and rotating right sends it to (3, 0).
    struct SCase {
        C::ETask task;
        Helper::CSize size;
        Map target;
    };
    const SCase cases[] = {
        {C::eTaskMirror, {6, 4}, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
        {C::eTaskFlip, {6, 4}, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
        {C::eTaskRotateLeft, {4, 6}, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
        {C::eTaskRotateRight, {4, 6}, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(int(c.task));
        SQuiet quiet;
        C images(nullptr);
        images.tCreateImages(Helper::CSize(6, 4));
        Fill(*images.AccessCompositeImageBuffer(1));
        images.tTransform(c.task, C::SSePa_BufferDesc());
        EXPECT_EQ(images.GetResolution(), c.size);
        const CSePa_ImageBuffer &moved = *images.AccessCompositeImageBuffer(1);
        ASSERT_EQ(moved.GetSize(), c.size);
        EXPECT_TRUE(moved.Param().bOccupied);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const QPoint t = c.target(x, y, 6, 4);
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(At(moved, t.x(), t.y(), ch), Value(x, y, ch)) << x << "," << y;
            }
        // The unoccupied pictures become blank, not checkerboards.
        EXPECT_TRUE(AllZero(*images.AccessCompositeImageBuffer(0)));
    }
}

TEST(SePaImageContainer, RotateRightPutsTheTopLeftPixelTopRight)
{
    SQuiet quiet;
    C images(nullptr);
    images.tCreateImages(Helper::CSize(600, 400));
    Fill(*images.AccessCompositeImageBuffer(2));
    images.tTransform(C::eTaskRotateRight, C::SSePa_BufferDesc());
    const CSePa_ImageBuffer &b = *images.AccessCompositeImageBuffer(2);
    EXPECT_EQ(images.GetResolution(), Helper::CSize(400, 600));
    // (0, 0) lands at x = 400 - 1 - 0 = 399. Its value 1 occurs nowhere else in the picture,
    // although other numbers repeat at this size.
    EXPECT_EQ(At(b, 399, 0, 0), Value(0, 0, 0));
}

TEST(SePaImageContainer, OneSlotOfTheSet)
{
    SQuiet quiet;
    C images(nullptr);
    images.tCreateImages(Helper::CSize(6, 4));
    Fill(*images.AccessCompositeImageBuffer(0));
    Fill(*images.AccessCompositeImageBuffer(3));
    // Mirroring keeps the size, so one slot can change alone: slot 3 now starts with the former x
    // = 5, value 6, and slot 0 still starts with 1.
    images.tTransform(C::eTaskMirror, C::SSePa_BufferDesc(3));
    EXPECT_EQ(At(*images.AccessCompositeImageBuffer(0), 0, 0, 0), Value(0, 0, 0));
    EXPECT_EQ(At(*images.AccessCompositeImageBuffer(3), 0, 0, 0), Value(5, 0, 0));
}

TEST(SePaImageContainer, CropTakesTheExclusiveEdges)
{
    C images(nullptr);
    testing::internal::CaptureStdout();
    images.tCreateImages(Helper::CSize(120, 80));
    Fill(*images.AccessCompositeImageBuffer(0));
    images.tCrop(C::SSePa_BufferDesc(), Helper::CRect(QPoint(10, 20), QPoint(110, 70)));
    const std::string log = testing::internal::GetCapturedStdout();
    // The log gives y before x and names the last pixel inside, while the rectangle is built from
    // the edges just past it: 110 and 70 become 109 and 69.
    EXPECT_NE(log.find("CSePa_BufferContainer::Crop() -> TL = 20/10   BR = 69/109"), std::string::npos);
    EXPECT_EQ(images.GetResolution(), Helper::CSize(100, 50));
    const CSePa_ImageBuffer &b = *images.AccessCompositeImageBuffer(0);
    EXPECT_EQ(At(b, 0, 0, 1), Value(10, 20, 1));
    EXPECT_EQ(At(b, 99, 49, 2), Value(109, 69, 2));
    testing::internal::CaptureStdout();
    EXPECT_THROW(images.tCrop(C::SSePa_BufferDesc(), Helper::CRect(QPoint(10, 20), QPoint(10, 70))),
                 Helper::CExceptionInvalidParameter);
    testing::internal::GetCapturedStdout();
}

// A buffer that cannot be transformed is blank afterwards and must not be
// taken for a picture any more.
TEST(SePaImageContainer, FailedTransformLeavesTheBufferUnoccupied)
{
    SQuiet quiet;
    C images(nullptr);
    images.tCreateImages(Helper::CSize(6, 4));
    Fill(*images.AccessCompositeImageBuffer(0));
    images.tCrop(C::SSePa_BufferDesc(), Helper::CRect(QPoint(4, 0), QPoint(8, 4))); // reaches past the picture
    const CSePa_ImageBuffer &b = *images.AccessCompositeImageBuffer(0);
    // The rectangle asks for columns 4 to 7 of a picture that ends at 5. The set takes on the new
    // resolution all the same.
    EXPECT_EQ(images.GetResolution(), Helper::CSize(4, 4));
    EXPECT_TRUE(AllZero(b));
    EXPECT_FALSE(b.Param().bOccupied);
}

TEST(SePaImageContainer, FallbackAndInit)
{
    SQuiet quiet;
    C images(nullptr);
    EXPECT_THROW(images.tInit(), CSePa_ExceptionImagesNotAvailable);
    EXPECT_EQ(images.AccessCompositeImageBuffer(0)->GetData(), nullptr);
    images.tCreateImages(Helper::CSize(6, 4));
    CSePa_ImageBuffer *fallback = images.AccessCompositeImageBuffer(4);
    EXPECT_EQ(fallback->GetWidth(), 0);
    EXPECT_EQ(fallback->GetData(), nullptr);
    fallback->Param().bOccupied = true;
    // A flag written into the fallback must not show at the next lookup, or an index outside the
    // set would seem to hold a picture.
    EXPECT_FALSE(images.AccessCompositeImageBuffer(9)->Param().bOccupied);
    images.tInit();
    EXPECT_TRUE(images.IsInitialised());
    images.Exit();
    EXPECT_FALSE(images.IsInitialised());
    images.DestroyImages();
    EXPECT_FALSE(images.IsCreated());
    EXPECT_EQ(images.GetResolution(), Helper::CSize(0, 0));
}
