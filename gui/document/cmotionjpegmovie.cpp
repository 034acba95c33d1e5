/*
 * Assembles the movie in memory and saves it in one piece. Write loads the frame files and hands
 * them to Build, which lays out ftyp, an empty wide atom, mdat with the JPEG data and then moov
 * with the tables describing that data. CAtomWriter nests atoms through a stack of start offsets,
 * so each Open needs its Close, innermost first. FrameSize and Placement only compute where a
 * picture sits on the canvas.
 */
#include "cmotionjpegmovie.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// Big-endian writer with atoms whose sizes are filled in when they close.
class CAtomWriter {
public:
    void U8(unsigned v) { m_Bytes.append(char(v & 0xff)); }
    void U16(unsigned v)
    {
        U8(v >> 8);
        U8(v);
    }
    void U32(quint32 v)
    {
        U16(v >> 16);
        U16(v & 0xffff);
    }
    void Type(const char *fourcc) { m_Bytes.append(fourcc, 4); }
    void Zeros(int n) { m_Bytes.append(QByteArray(n, '\0')); }
    void Bytes(const QByteArray &b) { m_Bytes.append(b); }
    void Open(const char *fourcc)
    {
        // Remembers where the size field starts and writes a zero there as placeholder for Close.
        m_Open.append(m_Bytes.size());
        U32(0);
        Type(fourcc);
    }
    void Close()
    {
        const qsizetype at = m_Open.takeLast();
        // The size counts from the size field itself, so it includes the 8 header bytes; an atom
        // without content gets 8.
        const quint32 size = quint32(m_Bytes.size() - at);
        for (int i = 0; i < 4; ++i)
            m_Bytes[at + i] = char((size >> (24 - 8 * i)) & 0xff);
    }
    void Matrix()
    {
        // Identity transform: the first two columns are 16.16 fixed point, the last is 2.30, hence
        // 0x40000000 for 1.0.
        const quint32 m[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
        for (quint32 v : m)
            U32(v);
    }
    QByteArray m_Bytes;
    QVector<qsizetype> m_Open;
};

} // namespace

QSize CMotionJpegMovie::FrameSize(int width, int W, int H)
{
    if (W <= 0 || H <= 0)
        return QSize(0, 0);
    qint64 w, h;
    if (width > 0) {
        w = width;
        h = qint64(width) * H / W;
        if (w > iCANVAS_W) {
            // Height is rescaled before w is overwritten, since it needs the old width: 1600 x
            // 1200 becomes 800 x 600.
            h = h * iCANVAS_W / w;
            w = iCANVAS_W;
        }
    } else {
        w = iCANVAS_W;
        h = qint64(H) * iCANVAS_W / W;
    }
    // Height can still exceed the canvas: a 3000 x 4000 picture with width 0 gives 800 x 1066 and
    // ends as 450 x 600.
    if (h > iCANVAS_H) {
        w = std::min<qint64>(w * iCANVAS_H / h, iCANVAS_W);
        h = iCANVAS_H;
    }
    return QSize(int(w), int(h));
}

QPoint CMotionJpegMovie::Placement(const QSize &frame)
{
    return QPoint((iCANVAS_W - frame.width()) / 2, (iCANVAS_H - frame.height()) / 2);
}

QString CMotionJpegMovie::MoviePath(const QString &chosen)
{
    return chosen.endsWith(".mov", Qt::CaseInsensitive) ? chosen : chosen + ".mov";
}

QByteArray CMotionJpegMovie::Build(const QVector<QByteArray> &frames)
{
    QVector<quint32> sizes;
    quint64 total = 0;
    for (const QByteArray &f : frames)
        if (!f.isEmpty()) {
            sizes.append(quint32(f.size()));
            total += quint64(f.size());
        }
    const quint32 n = quint32(sizes.size());
    const quint32 movieDuration = n * 1000, mediaDuration = n * 1024;

    CAtomWriter w;
    w.Open("ftyp");
    w.Type("qt  ");
    w.U32(0x00000200);
    w.Type("qt  ");
    w.Close();
    w.Open("wide");
    w.Close();
    // This atom's size is known beforehand, so its header is written by hand: the frame data plus
    // 8 header bytes.
    w.U32(quint32(total + 8));
    w.Type("mdat");
    // Empty frames append nothing here, so the data stays in step with sizes.
    for (const QByteArray &f : frames)
        w.Bytes(f);

    w.Open("moov");
    w.Open("mvhd");
    w.U32(0); // version, flags
    w.U32(0);
    w.U32(0);
    w.U32(1000);
    w.U32(movieDuration);
    w.U32(0x00010000);
    w.U16(0x0100);
    w.Zeros(10);
    w.Matrix();
    w.Zeros(24); // preview, poster, selection and current times
    w.U32(2);
    w.Close();

    w.Open("trak");
    w.Open("tkhd");
    w.U32(3);
    w.U32(0);
    w.U32(0);
    w.U32(1);
    w.U32(0);
    w.U32(movieDuration);
    w.Zeros(8);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.Matrix();
    // Track width and height in 16.16 fixed point, 800 and 600; they must follow iCANVAS_W and
    // iCANVAS_H.
    w.U32(0x03200000);
    w.U32(0x02580000);
    w.Close();
    w.Open("edts");
    w.Open("elst");
    w.U32(0);
    w.U32(1);
    w.U32(movieDuration);
    w.U32(0);
    w.U32(0x00010000);
    w.Close();
    w.Close();

    w.Open("mdia");
    w.Open("mdhd");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(15360);
    w.U32(mediaDuration);
    w.U16(0);
    w.U16(0);
    w.Close();
    w.Open("hdlr");
    w.U32(0);
    w.Type("mhlr");
    w.Type("vide");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    // Length byte of the name that follows; it must change with the text.
    w.U8(12);
    w.Bytes("VideoHandler");
    w.Close();
    w.Open("minf");
    w.Open("vmhd");
    w.U32(1);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.Close();
    w.Open("hdlr");
    w.U32(0);
    w.Type("dhlr");
    w.Type("url ");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U8(11);
    w.Bytes("DataHandler");
    w.Close();
    w.Open("dinf");
    w.Open("dref");
    w.U32(0);
    w.U32(1);
    w.U32(12);
    w.Type("url ");
    w.U32(1);
    w.Close();
    w.Close();
    w.Open("stbl");
    w.Open("stsd");
    w.U32(0);
    w.U32(1);
    // Size of the whole sample entry, this field included, up to the 0xFFFF below; adding or
    // removing a field changes it.
    w.U32(86);
    w.Type("jpeg");
    w.Zeros(6);
    w.U16(1);
    w.U16(0);
    w.U16(0);
    w.Type("FFMP");
    w.U32(512);
    w.U32(512);
    w.U16(iCANVAS_W);
    w.U16(iCANVAS_H);
    w.U32(0x00480000);
    w.U32(0x00480000);
    w.U32(0);
    w.U16(1);
    w.Zeros(32);
    w.U16(24);
    w.U16(0xFFFF);
    w.Close();
    w.Open("stts");
    w.U32(0);
    w.U32(1);
    w.U32(n);
    w.U32(1024);
    w.Close();
    w.Open("stsc");
    w.U32(0);
    w.U32(1);
    w.U32(1);
    // All n samples form one chunk, so stco needs just one offset.
    w.U32(n);
    w.U32(1);
    w.Close();
    w.Open("stsz");
    w.U32(0);
    // A common sample size of 0 means that the individual sizes follow.
    w.U32(0);
    w.U32(n);
    for (quint32 s : sizes)
        w.U32(s);
    w.Close();
    w.Open("stco");
    w.U32(0);
    w.U32(1);
    // File offset of the first JPEG byte: ftyp 20, wide 8 and the mdat header 8. Anything inserted
    // before the frame data must be added here.
    w.U32(36);
    w.Close();
    w.Close(); // stbl
    w.Close(); // minf
    w.Close(); // mdia
    w.Close(); // trak

    w.Open("udta");
    // Entry size: 4 for this field, 4 for the type, 2 for the text length, 2 for the language and
    // 13 for the text.
    w.U32(25);
    w.U8(0xA9);
    w.Bytes("swr");
    w.U16(13);
    w.U16(0x55C4);
    w.Bytes("Lavf55.16.102");
    w.Close();
    w.Close(); // moov
    return w.m_Bytes;
}

bool CMotionJpegMovie::Write(const QString &path, const QStringList &frameFiles)
{
    QVector<QByteArray> frames;
    for (const QString &f : frameFiles) {
        QFile in(f);
        // An unreadable file becomes an empty frame, which Build drops, so it does not make Write
        // fail.
        frames.append(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
    }
    // Written under a temporary name and renamed, so a failed write leaves
    // no broken movie behind.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray movie = Build(frames);
    // Returning without commit discards the temporary file and leaves an existing movie at path
    // untouched.
    if (out.write(movie) != movie.size())
        return false;
    return out.commit();
}
