#include "helper/helper_buffers.h"
#include "helper/helper_services.h"
#include "helper/helper_utils.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Helper;

namespace {

// Runs f and returns what it printed. googletest allows one stdout capture at a time, so f must
// not call Captured itself.
std::string Captured(const std::function<void()> &f)
{
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Counts main-window calls; a save / load that must not reach it fails the test.
struct SCountingMainWindow : IMainWindowServices {
    int calls = 0;
    // The answer given to both calls: 0 counts as success, while 1 makes tLoadIOBuffer throw.
    int result = 0;
    int lastCount = 0;
    int MT_SaveDataBuffer(int count, QString *, unsigned char **, int *, int *, int *) override
    {
        ++calls;
        lastCount = count;
        return result;
    }
    int MT_LoadDataBuffer(int count, QString *, unsigned char **, int *, int *, int *) override
    {
        ++calls;
        lastCount = count;
        return result;
    }
};

} // namespace

TEST(HelperExceptions, Messages)
{
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    try {
        throw CExceptionIOFailure();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Failure during IO process detected");
    }
}

TEST(HelperBuffers, GrowingBufferOnlyGrowsAndTraces)
{
    CGrowingBuffer<unsigned short> b;
    EXPECT_EQ(b.GetData(), nullptr);
    EXPECT_EQ(Captured([&] { b.Destroy(); }), "") << "nothing allocated: no trace";

    // The trace gives bytes, not elements: 100 elements of 2 bytes are 200.
    EXPECT_EQ(Captured([&] { b.tCreate(100); }), "CGrowingBuffer::tCreate() -> Size: 200\n");
    for (uint32_t i = 0; i < 100; ++i)
        ASSERT_EQ(b.GetData()[i], 0);
    b.GetData()[7] = 42;
    // The address is kept to prove that the smaller request below reuses the same block and its
    // contents.
    unsigned short *block = b.GetData();
    EXPECT_EQ(Captured([&] { b.tCreate(50); }), "");
    EXPECT_EQ(b.GetData(), block);
    EXPECT_EQ(b.GetCount(), 100u);
    EXPECT_EQ(b.GetData()[7], 42);

    // One element more than the capacity forces an exchange. The old block is released before the
    // new one is made, and its contents are not carried over: element 7 held 42 and reads 0
    // afterwards.
    EXPECT_EQ(Captured([&] { b.tCreate(101); }),
              "CGrowingBuffer::Destroy() -> Size: 200\nCGrowingBuffer::tCreate() -> Size: 202\n");
    EXPECT_EQ(b.GetData()[7], 0);
}

TEST(HelperBuffers, ImageBufferSizesAndInvalidSizes)
{
    CRGB48Buffer b;
    b.tCreate(CSize(4, 3));
    // Counted in channel values: 4 x 3 pixels with 3 channels each give 36.
    EXPECT_EQ(b.GetCount(), 36u);
    b.tCreate(CSize(2, 2));
    EXPECT_EQ(b.GetCount(), 36u) << "a smaller size keeps the larger block";
    // The reported size follows the last request even though the capacity does not shrink, so
    // GetCount must not be used to work out the image dimensions.
    EXPECT_EQ(b.GetWidth(), 2);
    unsigned short *block = b.GetData();

    // The last entry has valid sides, but 70000 x 70000 is 4.9 billion pixels, more than a 32-bit
    // count can hold.
    const CSize bad[] = {CSize(0, 10), CSize(10, 0), CSize(-1, 5), CSize(70000, 70000)};
    for (const CSize &s : bad) {
        EXPECT_THROW(b.tCreate(s), CExceptionInvalidParameter) << s.width() << "x" << s.height();
        // A refused size changes nothing: block and dimensions stay as the last good call left
        // them.
        EXPECT_EQ(b.GetData(), block);
        EXPECT_EQ(b.GetSize(), CSize(2, 2));
    }
    EXPECT_EQ(Captured([&] { b.Destroy(); }), "CGrowingBuffer::Destroy() -> Size: 72\n");
    EXPECT_EQ(b.GetSize(), CSize(0, 0));
    EXPECT_EQ(b.GetData(), nullptr);

    EXPECT_EQ(CRGB48Buffer::BytesPerPixel, 6);
    EXPECT_EQ(CMono16Buffer::BytesPerPixel, 2);
    EXPECT_EQ(CARGB32Buffer::BytesPerPixel, 4);
}

TEST(HelperBuffers, ImageMetricValidity)
{
    unsigned short px[4] = {};
    EXPECT_FALSE(SImageMetric().IsValid());
    EXPECT_FALSE(SImageMetric(px, CSize(0, 5)).IsValid());
    EXPECT_TRUE(SImageMetric(px, CSize(2, 2)).IsValid());
    EXPECT_TRUE(SImageMetric(px, CSize(2, 2)) == SImageMetric(px, CSize(2, 2)));
    // Same memory and same number of pixels, but a different shape, so the two are not equal.
    EXPECT_FALSE(SImageMetric(px, CSize(2, 2)) == SImageMetric(px, CSize(1, 4)));
}

TEST(HelperBuffers, IOListsRefuseEmptyOrInconsistentLists)
{
    SCountingMainWindow mw;
    SetMainWindowServices(&mw);

    CImageBufferIOBase empty;
    EXPECT_THROW(empty.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_THROW(empty.tLoadIOBuffer(), CExceptionIOFailure);

    CImageBufferIOBase broken;
    broken.AddIOBuffer("a", nullptr, 1, 1, 2);
    // Now there are two widths but one entry in the other lists. Walking such lists by a common
    // count would read past the end of the shorter ones.
    broken.m_Widths.append(3);
    EXPECT_THROW(broken.tSaveIOBuffer(), CExceptionIOFailure);
    EXPECT_EQ(mw.calls, 0) << "the main window is never called for a bad list";

    CImageBufferIO<CMono16Buffer> io;
    EXPECT_THROW(io.tSetUpIOBuffer(), CExceptionIOFailure);

    SetMainWindowServices(nullptr);
}

TEST(HelperBuffers, IOListSetUpListsNullForEmptyBuffersAndGrowsPast256)
{
    SCountingMainWindow mw;
    SetMainWindowServices(&mw);

    CMono16Buffer filled;
    filled.tCreate(CSize(3, 2));
    CMono16Buffer empty;
    CImageBufferIO<CMono16Buffer> io;
    io.AddIOParam("filled", &filled);
    io.AddIOParam("empty", &empty);
    // With the two entries above this makes 300, and index 299 therefore belongs to i = 297.
    for (int i = 0; i < 298; ++i)
        io.AddIOParam(QString("m%1").arg(i), &filled);
    int n = 0;
    Captured([&] { n = io.tSetUpIOBuffer(); });
    EXPECT_EQ(n, 300);
    // The list refers to the buffer's own memory and holds no copy. A buffer that grows or is
    // destroyed after the set-up leaves this pointer dangling, so the set-up has to be done again
    // before saving.
    EXPECT_EQ(io.m_Data[0], reinterpret_cast<unsigned char *>(filled.GetData()));
    // An empty buffer keeps its place with a null pointer, so the entries behind it stay aligned
    // with their paths.
    EXPECT_EQ(io.m_Data[1], nullptr);
    EXPECT_EQ(io.m_Widths[0], 3);
    EXPECT_EQ(io.m_Heights[0], 2);
    EXPECT_EQ(io.m_BytesPerPixel[0], 2);
    EXPECT_EQ(io.m_Paths[299], "m297");

    io.tSaveIOBuffer();
    EXPECT_EQ(mw.lastCount, 300);
    mw.result = 1;
    EXPECT_THROW(io.tLoadIOBuffer(), CExceptionIOFailure);
    EXPECT_EQ(io.GetIOBufferCount(), 300) << "the lists keep their entries after a failure";

    CImageBufferIO<CRGB48Buffer> rgb;
    CRGB48Buffer pic;
    pic.tCreate(CSize(1, 1));
    rgb.AddIOParam("p", &pic);
    Captured([&] { rgb.tSetUpIOBuffer(); });
    EXPECT_EQ(rgb.m_BytesPerPixel[0], 6);

    SetMainWindowServices(nullptr);
    EXPECT_THROW(rgb.tSaveIOBuffer(), CExceptionIOFailure) << "no main window: nothing can be saved";
}

TEST(HelperUtils, CheckerboardDrawing)
{
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::red);
    EXPECT_FALSE(DrawCheckerboard(img, 0, Qt::black, Qt::white));
    EXPECT_FALSE(DrawCheckerboard(img, 24, QColor(), Qt::white));
    // Both a square count of 0 and an invalid QColor are turned down before a pixel is drawn.
    EXPECT_EQ(img.pixel(50, 50), QColor(Qt::red).rgb()) << "a refused call leaves the image untouched";

    QImage null;
    EXPECT_FALSE(DrawCheckerboard(null, 24, Qt::black, Qt::white));

    // 100 x 100, n = 24: squares of 16; row 0 starts at column 1.
    ASSERT_TRUE(DrawCheckerboard(img, 24, Qt::black, Qt::white));
    // Dividing by 16 gives the square: (5, 5) is in (0, 0), (20, 5) in (1, 0), (5, 20) in (0, 1)
    // and (99, 99) in (6, 6). An odd sum of column and row takes the second colour, an even sum
    // the background.
    EXPECT_EQ(img.pixel(5, 5), QColor(Qt::black).rgb());
    EXPECT_EQ(img.pixel(20, 5), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(5, 20), QColor(Qt::white).rgb());
    EXPECT_EQ(img.pixel(99, 99), QColor(Qt::black).rgb()) << "square (6, 6) lies on the background";

    // 1000 x 500: s = 41.67, the square at row 0 starts at x = s.
    QImage wide(1000, 500, QImage::Format_RGB32);
    ASSERT_TRUE(DrawCheckerboard(wide, 24, Qt::black, Qt::white));
    // x = 40 lies just before the edge at 41.67 and x = 43 just after it.
    EXPECT_EQ(wide.pixel(40, 10), QColor(Qt::black).rgb());
    EXPECT_EQ(wide.pixel(43, 10), QColor(Qt::white).rgb());
}

TEST(HelperUtils, PixelWideningAndBufferCheckerboard)
{
    const unsigned int src[2] = {0xFFFFFFFFu, 0x00010203u};
    unsigned short dst[6] = {};
    ConvertRGB888toRGB48(QSize(2, 1), dst, src);
    // Each 8-bit channel is multiplied by 257, so 255 becomes exactly 65535 and 1, 2, 3 become
    // 257, 514, 771. The top byte of the source differs between the two pixels and appears in
    // neither result.
    const unsigned short want[6] = {65535, 65535, 65535, 257, 514, 771};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dst[i], want[i]) << i;
    ConvertRGB888toRGB48(QSize(2, 1), nullptr, src); // must not crash

    CRGB48Buffer empty;
    std::string out = Captured([&] { EXPECT_FALSE(empty.SetCheckerboard()); });
    // The trace is printed even when there is no memory to draw into and the call returns false.
    EXPECT_EQ(out, "CRGB48Buffer::SetCheckerboard()\n");

    CRGB48Buffer b;
    b.tCreate(CSize(64, 32));
    Captured([&] { EXPECT_TRUE(b.SetCheckerboard()); });
    EXPECT_EQ(b.GetData()[0], 0x58 * 257) << "top-left is the dark background";
    const int x = 20; // inside square (1, 0)
    // Pixels are three values wide, so pixel 20 of the first row starts at index 60.
    EXPECT_EQ(b.GetData()[3 * x], 0xA8 * 257);
}
