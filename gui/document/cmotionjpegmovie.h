// A QuickTime movie of JPEG frames, written atom by atom: every frame file is
// one sample of a Motion-JPEG video track, one frame a second, 800 x 600.
#ifndef CMOTIONJPEGMOVIE_H
#define CMOTIONJPEGMOVIE_H

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class CMotionJpegMovie {
public:
    static constexpr int iCANVAS_W = 800;
    static constexpr int iCANVAS_H = 600;

    // The picture's size inside the 800 x 600 canvas for a W x H picture;
    // width > 0 asks for that frame width.
    static QSize FrameSize(int width, int W, int H);
    // Top-left corner of a frame of that size, centred in the canvas.
    static QPoint Placement(const QSize &frame);
    // The chosen name with ".mov" appended unless it already ends so (in any
    // letter case).
    static QString MoviePath(const QString &chosen);
    // The movie's bytes for the given frames (each a whole JPEG file). Empty
    // frames (ones that could not be written) are left out of the movie and
    // its sample tables; the durations follow the frames kept.
    static QByteArray Build(const QVector<QByteArray> &frames);
    // Reads the frame files and writes the movie to path; false when the
    // movie could not be written.
    static bool Write(const QString &path, const QStringList &frameFiles);
};

#endif
