// The retouch layer: added to a result at full size and at the preview's
// scale, clamped; turned and cut like the pictures; stored and read back,
// with what a damaged project states checked before it is used.
#include "postprocessing/cretouchlayer.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <vector>

namespace {

// A box whose value at local (x, y), channel c is base + 100 * y + 10 * x + c.
CRetouchLayer::SBox Box(int x, int y, int w, int h, int base)
{
    CRetouchLayer::SBox b;
    b.x = x, b.y = y, b.w = w, b.h = h;
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            for (int c = 0; c < 3; ++c)
                b.values.push_back(base + 100 * yy + 10 * xx + c);
    return b;
}

CRetouchLayer Layer(int w, int h, std::vector<CRetouchLayer::SBox> boxes)
{
    CRetouchLayer l;
    l.SetPictureSize(w, h);
    for (auto &b : boxes)
        l.Add(b);
    return l;
}

} // namespace

TEST(CRetouchLayer, AddsItsValuesClampedAtFullSizeAndAtThePreviewScale)
{
    // 8 x 6 picture, a box of 3 x 2 at (2, 1); one value pushes below 0,
    // one above 65535.
    CRetouchLayer::SBox b = Box(2, 1, 3, 2, 1000);
    b.values[0] = -70000;
    b.values[4] = 40000;
    const CRetouchLayer layer = Layer(8, 6, {b});
    std::vector<unsigned short> full(8 * 6 * 3, 30000);
    layer.Apply(full.data(), 8, 6, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool in = x >= 2 && x < 5 && y >= 1 && y < 3;
                int want = in ? 30000 + b.values[((y - 1) * 3 + (x - 2)) * 3 + c] : 30000;
                want = std::clamp(want, 0, 65535);
                EXPECT_EQ(full[(y * 8 + x) * 3 + c], want) << x << "," << y << "," << c;
            }
    EXPECT_EQ(full[(1 * 8 + 2) * 3 + 0], 0);
    EXPECT_EQ(full[(1 * 8 + 3) * 3 + 1], 65535);

    // At half the size a preview pixel stands for the full-size pixel under
    // its centre: (px, py) for (2 px + 1, 2 py + 1). Only preview (1, 0)
    // lies on the box, with the box's value at full (3, 1).
    std::vector<unsigned short> half(4 * 3 * 3, 30000);
    layer.Apply(half.data(), 4, 3, 8, 6);
    for (int py = 0; py < 3; ++py)
        for (int px = 0; px < 4; ++px)
            for (int c = 0; c < 3; ++c) {
                const int want = px == 1 && py == 0 ? 30000 + b.values[(0 * 3 + 1) * 3 + c] : 30000;
                EXPECT_EQ(half[(py * 4 + px) * 3 + c], std::clamp(want, 0, 65535)) << px << "," << py;
            }

    // A result of another picture's size is left alone.
    std::vector<unsigned short> other(8 * 6 * 3, 30000);
    layer.Apply(other.data(), 8, 6, 6, 8);
    EXPECT_EQ(other, std::vector<unsigned short>(8 * 6 * 3, 30000));
}

TEST(CRetouchLayer, TurnsAndCutsLikeThePictures)
{
    // A 1 x 1 box at (0, 0) of a 4 x 2 picture: turned right (pixel (x, y)
    // to (h - 1 - y, x)) it lies at (1, 0) of 2 x 4; turned left (to
    // (y, w - 1 - x)) at (0, 3); upside down at (0, 1); mirrored at (3, 0).
    struct {
        void (CRetouchLayer::*turn)();
        int w, h, x, y;
    } const rows[] = {{&CRetouchLayer::RotateRight, 2, 4, 1, 0},
                      {&CRetouchLayer::RotateLeft, 2, 4, 0, 3},
                      {&CRetouchLayer::Flip, 4, 2, 0, 1},
                      {&CRetouchLayer::Mirror, 4, 2, 3, 0}};
    for (const auto &r : rows) {
        CRetouchLayer l = Layer(4, 2, {Box(0, 0, 1, 1, 7)});
        (l.*r.turn)();
        ASSERT_EQ(l.Boxes().size(), 1u);
        EXPECT_EQ(l.PictureWidth(), r.w);
        EXPECT_EQ(l.PictureHeight(), r.h);
        EXPECT_EQ(l.Boxes()[0].x, r.x);
        EXPECT_EQ(l.Boxes()[0].y, r.y);
    }
    // A 3 x 2 box turned right holds its values turned: local (x, y) of the
    // turned box is local (y, h - 1 - x) of the box.
    CRetouchLayer l = Layer(10, 8, {Box(2, 1, 3, 2, 0)});
    const CRetouchLayer::SBox before = l.Boxes()[0];
    l.RotateRight();
    const CRetouchLayer::SBox &t = l.Boxes()[0];
    ASSERT_EQ(t.w, 2);
    ASSERT_EQ(t.h, 3);
    EXPECT_EQ(t.x, 8 - 1 - 2);
    EXPECT_EQ(t.y, 2);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(t.at(x, y)[0], before.at(y, 1 - x)[0]);
    // Four turns right are none.
    l.RotateRight();
    l.RotateRight();
    l.RotateRight();
    EXPECT_TRUE(l == Layer(10, 8, {Box(2, 1, 3, 2, 0)}));

    // A crop cuts a box it crosses and drops one it cuts away.
    CRetouchLayer c = Layer(10, 8, {Box(1, 1, 4, 3, 0), Box(7, 6, 2, 2, 500)});
    c.Crop(3, 2, 7, 6);
    EXPECT_EQ(c.PictureWidth(), 4);
    EXPECT_EQ(c.PictureHeight(), 4);
    ASSERT_EQ(c.Boxes().size(), 1u);
    const CRetouchLayer::SBox &k = c.Boxes()[0];
    EXPECT_EQ(k.x, 0);
    EXPECT_EQ(k.y, 0);
    EXPECT_EQ(k.w, 2);
    EXPECT_EQ(k.h, 2);
    // Local (0, 0) of the cut box was local (2, 1) of the box.
    EXPECT_EQ(k.at(0, 0)[0], 100 + 20);
}

TEST(CRetouchLayer, StoredAndReadBackWithWhatAFileStatesChecked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/p.ini";
    const QString g = QStringLiteral("ExposureSeries/RetouchLayer/");
    const CRetouchLayer layer = Layer(40, 30, {Box(3, 4, 5, 6, -300), Box(30, 20, 10, 10, 9)});
    {
        QSettings s(path, QSettings::IniFormat);
        layer.Write(s, g);
    }
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_TRUE(CRetouchLayer::Read(s, g, 40, 30) == layer);
        // Read for a smaller picture: boxes clipped to it or dropped.
        const CRetouchLayer small = CRetouchLayer::Read(s, g, 6, 8);
        ASSERT_EQ(small.Boxes().size(), 1u);
        EXPECT_EQ(small.Boxes()[0].w, 3);
        EXPECT_EQ(small.Boxes()[0].h, 4);
        // No layer in the file: an empty one.
        EXPECT_TRUE(CRetouchLayer::Read(s, QStringLiteral("Other/"), 40, 30).IsEmpty());
    }
    // Damaged statements: a huge count, a box larger than the picture, a
    // box whose values do not fill it, values whose packed size claims far
    // more, a negative size; only the sound box is read.
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(g + "Boxes", 2000000000);
        s.setValue(g + "Box0/Width", 41);
        s.setValue(g + "Box1/Width", 4);
        QByteArray claims(64, '\0');
        claims[0] = char(0x7f);
        claims[1] = char(0xff);
        s.setValue(g + "Box2/X", 0);
        s.setValue(g + "Box2/Y", 0);
        s.setValue(g + "Box2/Width", 2);
        s.setValue(g + "Box2/Height", 2);
        s.setValue(g + "Box2/Values", claims);
        s.setValue(g + "Box3/X", 0);
        s.setValue(g + "Box3/Y", 0);
        s.setValue(g + "Box3/Width", -5);
        s.setValue(g + "Box3/Height", 2);
        s.setValue(g + "Box3/Values", claims);
    }
    {
        QSettings s(path, QSettings::IniFormat);
        const CRetouchLayer read = CRetouchLayer::Read(s, g, 40, 30);
        EXPECT_TRUE(read.IsEmpty()) << read.Boxes().size();
    }
}
