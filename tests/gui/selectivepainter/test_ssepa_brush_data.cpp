// The brush stamp and the data block handed to the library.
#include "selectivepainter/ssepa_data.h"

#include <gtest/gtest.h>

#include <cstring>

// Checks when a brush stamp counts as usable and how it reaches the plain data block. Set fills a
// stamp and IsValid judges its contents. SetBrush then carries the stamp's picture position and
// relative size into SSePa_Data, where a position of -1 and a size of 0 stand for no brush. The
// block has to survive a raw memory copy, so the last steps copy one byte by byte.
TEST(SePaBrush, Validity)
{
    const QImage picture(4, 4, QImage::Format_ARGB32);
    struct SCase {
        QPoint canvas, image;
        int size;
        float rel;
        bool withPicture;
        bool valid;
    };
    const SCase cases[] = {
        {{5, 5}, {2, 3}, 10, 0.01f, true, true},   {{0, 0}, {0, 0}, 1, 0.001f, true, true},
        {{5, 5}, {2, 3}, 10, 0.01f, false, false}, // no picture
        {{5, 5}, {2, 3}, 0, 0.01f, true, false},   // no size
        {{5, 5}, {2, 3}, 10, 0.0f, true, false},   // no relative size
        {{-1, 5}, {2, 3}, 10, 0.01f, true, false}, // off the canvas
        {{5, 5}, {2, -3}, 10, 0.01f, true, false}, // off the picture
    };
    for (const SCase &c : cases) {
        SSePa_Brush b;
        b.Set(c.canvas, c.image, c.size, c.rel, c.withPicture ? picture : QImage());
        // bValid only records that Set has run, so it is true even for the rejected rows. Whether
        // a stamp can be used is answered by IsValid alone.
        EXPECT_TRUE(b.bValid);
        EXPECT_EQ(b.IsValid(), c.valid) << c.canvas.x() << "," << c.image.y() << " size " << c.size;
    }
    SSePa_Brush b;
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(b.ptImage, QPoint(-1, -1));
    EXPECT_EQ(b.ptCanvas, QPoint(-1, -1));
    b.Set({1, 1}, {1, 1}, 3, 0.5f, picture);
    // The picture is shared, not copied.
    EXPECT_EQ(b.imgPreview.constBits(), picture.constBits());
    b.Reset();
    EXPECT_TRUE(b.imgPreview.isNull());
    EXPECT_FALSE(b.bValid);
}

TEST(SePaData, EmptyRecordAndBrush)
{
    SSePa_Data d;
    EXPECT_EQ(d.iBrushPosX, -1);
    EXPECT_EQ(d.iBrushPosY, -1);
    for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i) {
        EXPECT_EQ(d.iTXT_TextureIdx[i], -1);
        EXPECT_EQ(d.fTXT_Contrast[i], 0.0f);
        EXPECT_EQ(d.pTextureMask[i], nullptr);
    }
    d.SetImageResolution(Helper::CSize(6, 4));
    d.SetMaskResolution(Helper::CSize(3, 2));
    EXPECT_EQ(d.iImageWidth, 6);
    EXPECT_EQ(d.iImageHeight, 4);
    EXPECT_EQ(d.iMaskWidth, 3);
    EXPECT_EQ(d.iMaskHeight, 2);

    SSePa_Brush b;
    b.Set({10, 10}, {4, 7}, 20, 20.0f / 1024.0f, QImage(2, 2, QImage::Format_ARGB32));
    d.SetBrush(b);
    // The block takes the picture point (4, 7), not the canvas point (10, 10).
    EXPECT_EQ(d.iBrushPosX, 4);
    EXPECT_EQ(d.iBrushPosY, 7);
    EXPECT_FLOAT_EQ(d.fBrushSizeRel, 20.0f / 1024.0f);
    // A reset stamp selects the whole picture again.
    d.SetBrush(SSePa_Brush());
    EXPECT_EQ(d.iBrushPosX, -1);
    EXPECT_EQ(d.iBrushPosY, -1);
    EXPECT_EQ(d.fBrushSizeRel, 0.0f);

    // A plain memory copy is complete.
    unsigned short mask[4] = {1, 2, 3, 4};
    d.pStandardMask[3] = mask;
    d.fCOM_Aspect[2] = 1.5f;
    SSePa_Data copy;
    // Only the pointer is copied, so both blocks now refer to the same local mask array.
    std::memcpy(static_cast<void *>(&copy), &d, sizeof(d));
    EXPECT_EQ(copy.pStandardMask[3], mask);
    EXPECT_EQ(copy.fCOM_Aspect[2], 1.5f);
    EXPECT_EQ(copy.iMaskWidth, 3);
}
