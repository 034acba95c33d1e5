// The Motion-JPEG movie: frame placement, the file name, and the atom tree
// parsed back, also by a real player where one is installed.
#include "document/cmotionjpegmovie.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Big-endian, as QuickTime atoms store their numbers. Each byte is made unsigned first, since a
// negative char would be sign-extended into the upper bits. The bytes 00 00 02 E0 give 736. Four
// bytes must be there from at on.
quint32 U32(const QByteArray &b, qsizetype at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8) |
           quint32(quint8(b[at + 3]));
}

// Atoms of one level: type -> (offset, size); repeated types get a suffix.
std::map<std::string, std::pair<qsizetype, quint32>> Atoms(const QByteArray &b, qsizetype from, qsizetype to)
{
    std::map<std::string, std::pair<qsizetype, quint32>> out;
    // The size counts the 8 header bytes too, so at + size is the next atom; a rest too short for
    // a header ends the walk.
    for (qsizetype at = from; at + 8 <= to;) {
        const quint32 size = U32(b, at);
        std::string type = b.mid(at + 4, 4).toStdString();
        while (out.count(type))
            type += "+";
        out[type] = {at, size};
        // A size of 0 would keep the loop on the same spot for ever. The odd atom is already in
        // the map, so a test can still see it.
        if (size < 8)
            break;
        at += size;
    }
    return out;
}

QByteArray Jpeg(int seed)
{
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(seed * 20 % 360, 200, 200));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 80);
    return bytes;
}

} // namespace

TEST(CMotionJpegMovie, FramePlacementAndName)
{
    // Width 0 asks for the largest fit into the 800 x 600 movie: 300 x 400 becomes 450 x 600 and
    // sits at (800 - 450) / 2 = 175. A given width sets the frame width, so 400 leads to 400 x 300
    // at (200, 150), and 1600 is held at 800 x 600.
    const struct {
        int width, W, H, w, h, x, y;
    } cases[] = {{0, 4000, 3000, 800, 600, 0, 0},
                 {0, 300, 400, 450, 600, 175, 0},
                 {0, 500, 200, 800, 320, 0, 140},
                 {400, 800, 600, 400, 300, 200, 150},
                 {1600, 1600, 1200, 800, 600, 0, 0}};
    for (const auto &c : cases) {
        const QSize f = CMotionJpegMovie::FrameSize(c.width, c.W, c.H);
        EXPECT_EQ(f, QSize(c.w, c.h)) << c.W << "x" << c.H;
        EXPECT_EQ(CMotionJpegMovie::Placement(f), QPoint(c.x, c.y)) << c.W << "x" << c.H;
    }
    EXPECT_EQ(CMotionJpegMovie::MoviePath("/a/film.MOV"), QString("/a/film.MOV"));
    EXPECT_EQ(CMotionJpegMovie::MoviePath("/a/film"), QString("/a/film.mov"));
    EXPECT_EQ(CMotionJpegMovie::MoviePath("/a/film.mp4"), QString("/a/film.mp4.mov"));
}

TEST(CMotionJpegMovie, AtomTreeOfFourteenFrames)
{
    QVector<QByteArray> frames;
    quint64 total = 0;
    for (int i = 0; i < 14; ++i) {
        frames << Jpeg(i);
        total += frames.last().size();
    }
    const QByteArray m = CMotionJpegMovie::Build(frames);
    const auto top = Atoms(m, 0, m.size());
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top.at("ftyp"), std::make_pair(qsizetype(0), quint32(20)));
    EXPECT_EQ(top.at("wide"), std::make_pair(qsizetype(20), quint32(8)));
    EXPECT_EQ(top.at("mdat"), std::make_pair(qsizetype(28), quint32(total + 8)));
    // 20 bytes of ftyp, 8 of wide and 8 of mdat header make 36, then come the frames. The moov
    // size is its own header plus its children, 8 + 108 + 587 + 33 = 736, and the levels below add
    // up the same way.
    EXPECT_EQ(top.at("moov"), std::make_pair(qsizetype(36 + total), quint32(736)));
    EXPECT_EQ(m.mid(36, frames[0].size()), frames[0]); // the first sample right behind the mdat header

    const qsizetype moov = 36 + qsizetype(total);
    const auto inMoov = Atoms(m, moov + 8, moov + 736);
    EXPECT_EQ(inMoov.at("mvhd").second, 108u);
    EXPECT_EQ(inMoov.at("trak").second, 587u);
    EXPECT_EQ(inMoov.at("udta").second, 33u);
    const auto trak = Atoms(m, inMoov.at("trak").first + 8, inMoov.at("trak").first + 587);
    EXPECT_EQ(trak.at("tkhd").second, 92u);
    EXPECT_EQ(trak.at("edts").second, 36u);
    EXPECT_EQ(trak.at("mdia").second, 451u);
    const auto mdia = Atoms(m, trak.at("mdia").first + 8, trak.at("mdia").first + 451);
    EXPECT_EQ(mdia.at("mdhd").second, 32u);
    EXPECT_EQ(mdia.at("hdlr").second, 45u);
    EXPECT_EQ(mdia.at("minf").second, 366u);
    const auto minf = Atoms(m, mdia.at("minf").first + 8, mdia.at("minf").first + 366);
    EXPECT_EQ(minf.at("vmhd").second, 20u);
    EXPECT_EQ(minf.at("hdlr").second, 44u);
    EXPECT_EQ(minf.at("dinf").second, 36u);
    EXPECT_EQ(minf.at("stbl").second, 258u);
    const auto stbl = Atoms(m, minf.at("stbl").first + 8, minf.at("stbl").first + 258);
    // In stsz the sample count stands 16 bytes in, behind size, type, version with flags, and the
    // common sample size. The 4-byte entries follow from 20, and fourteen of them make 20 + 56 =
    // 76.
    const qsizetype stsz = stbl.at("stsz").first;
    EXPECT_EQ(stbl.at("stsz").second, 76u);
    EXPECT_EQ(U32(m, stsz + 16), 14u);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(U32(m, stsz + 20 + 4 * i), quint32(frames[i].size())) << i;
    EXPECT_EQ(U32(m, stbl.at("stco").first + 16), 36u);
    // A frame lasts 1000 units of the movie's clock and 1024 of the media's, hence 14 x 1000 and
    // 14 x 1024.
    EXPECT_EQ(U32(m, inMoov.at("mvhd").first + 24), 14000u); // duration
    EXPECT_EQ(U32(m, mdia.at("mdhd").first + 24), 14336u);   // media duration
}

// A frame that could not be written is left out of the samples.
TEST(CMotionJpegMovie, MissingFrameIsLeftOut)
{
    QVector<QByteArray> frames;
    for (int i = 0; i < 14; ++i)
        frames << (i == 6 ? QByteArray() : Jpeg(i));
    const QByteArray m = CMotionJpegMovie::Build(frames);
    const auto top = Atoms(m, 0, m.size());
    const qsizetype moov = top.at("moov").first;
    EXPECT_EQ(top.at("moov").second, 732u);
    // indexOf finds the type, which stands 4 bytes behind the start of its atom. The search starts
    // at moov, as the JPEG data in front could hold the same letters by chance.
    const qsizetype stsz = m.indexOf("stsz", moov) - 4;
    EXPECT_EQ(U32(m, stsz + 16), 13u);
    // Entry 6 now belongs to frame 7: the later frames move up and no zero-sized sample fills the
    // gap.
    EXPECT_EQ(U32(m, stsz + 20 + 4 * 6), quint32(frames[7].size()));
    const qsizetype mvhd = m.indexOf("mvhd", moov) - 4;
    EXPECT_EQ(U32(m, mvhd + 24), 13000u);
}

TEST(CMotionJpegMovie, WrittenMoviePlays)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 14; ++i) {
        const QString f = dir.path() + QString::asprintf("/%04d.jpg", i);
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Jpeg(i));
        files << f;
    }
    const QString movie = dir.path() + "/film.mov";
    ASSERT_TRUE(CMotionJpegMovie::Write(movie, files));
    EXPECT_FALSE(CMotionJpegMovie::Write(dir.path() + "/no/such/folder/film.mov", files));
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    if (ffprobe.isEmpty())
        GTEST_SKIP() << "no ffprobe here";
    QProcess p;
    // With -count_frames ffprobe goes through the whole stream, so nb_read_frames is what it
    // really read and not just a number from the header.
    p.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                      "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", movie});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QString("mjpeg,800,600,14"));
}
