// The peak memory of opening a 24-megapixel JPEG (6000 x 4000) in the
// program: the whole program runs as a child process under the offscreen
// platform, with its own start-up (allocator settings, OpenCL as it finds
// it), is given the photo on its command line and closes once its main window
// shows the fitted preview (QUORVELS_QUIT_AFTER_SHOW=1). The figure is the
// child's peak resident memory (ru_maxrss), the way a photographer's system
// monitor sees it; the same start without a photo is measured beside it.
//
// Two photos are opened: the generated one (smooth gradients with noise, no
// metadata) and a real photo, the astronaut from scikit-image's data folder
// upscaled to 6000 x 4000 and written the way a camera writes its JPEGs: an
// EXIF block (camera, exposure, date) with an embedded thumbnail in front of
// the picture. The real photo is skipped with a message when scikit-image's
// data is not installed. The real photo is also opened on a first start (an
// empty home: no settings, no compiled OpenCL program yet).
//
// Counters: "peak_MB" the child's peak, "picture_MB" the photo as the program
// holds it (6000 x 4000 x 3 values of 16 bits = 144 MB), "x_picture" their
// ratio, and for the start without a photo "peak_MB" alone.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QVector>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photo-like 24 MP JPEG: smooth gradients with fine noise, so the decoder
// and the sharpening see texture rather than flat areas.
QString Photo(const QString &folder)
{
    const QString path = folder + "/photo6000x4000.jpg";
    if (QFile::exists(path))
        return path;
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    unsigned state = 12345u;
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 24) & 0x1f);
            row[3 * x] = uchar((x * 200 / kWidth + noise) & 0xff);
            row[3 * x + 1] = uchar((y * 200 / kHeight + noise) & 0xff);
            row[3 * x + 2] = uchar(((x + y) * 100 / (kWidth + kHeight) + 60 + noise) & 0xff);
        }
    }
    return image.save(path, "JPG", 90) ? path : QString();
}

const char *const kAstronaut = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// A little-endian TIFF block for an EXIF segment, written entry by entry.
// Values longer than four bytes go to a data area after the directories.
class CTiffWriter {
public:
    struct SEntry {
        quint16 tag, type;
        quint32 count;
        QByteArray value; // the value's bytes, or an offset placeholder
        bool offsetTo = false;
    };

    static SEntry Ascii(quint16 tag, const QByteArray &text)
    {
        QByteArray v = text;
        v.append('\0');
        return {tag, 2, quint32(v.size()), v};
    }
    static SEntry Short(quint16 tag, quint16 value) { return {tag, 3, 1, Le16(value)}; }
    static SEntry Long(quint16 tag, quint32 value) { return {tag, 4, 1, Le32(value)}; }
    static SEntry Rational(quint16 tag, quint32 num, quint32 den) { return {tag, 5, 1, Le32(num) + Le32(den)}; }

    static QByteArray Le16(quint16 v)
    {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray Le32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }

    // Writes IFD0 (with a pointer to the EXIF directory), the EXIF directory
    // and IFD1 with the thumbnail JPEG after them.
    static QByteArray Build(const QVector<SEntry> &ifd0, const QVector<SEntry> &exif, const QByteArray &thumbnail)
    {
        const auto size = [](int entries) { return 2 + 12 * entries + 4; };
        const auto dataSize = [](const QVector<SEntry> &list) {
            int n = 0;
            for (const SEntry &e : list)
                n += e.value.size() > 4 ? (e.value.size() + 1) & ~1 : 0;
            return n;
        };
        const int ifd0Count = ifd0.size() + 1, exifCount = exif.size(), ifd1Count = 3;
        const quint32 ifd0At = 8;
        const quint32 ifd0Data = ifd0At + quint32(size(ifd0Count));
        const quint32 exifAt = ifd0Data + quint32(dataSize(ifd0));
        const quint32 exifData = exifAt + quint32(size(exifCount));
        const quint32 ifd1At = exifData + quint32(dataSize(exif));
        const quint32 thumbAt = ifd1At + quint32(size(ifd1Count));

        QByteArray out("II*\0", 4);
        out += Le32(ifd0At);
        QVector<SEntry> first = ifd0;
        first.append(Long(0x8769, exifAt));
        const QVector<SEntry> last{Short(0x0103, 6), Long(0x0201, thumbAt), Long(0x0202, quint32(thumbnail.size()))};
        WriteIfd(out, first, ifd0Data, ifd1At);
        WriteIfd(out, exif, exifData, 0);
        WriteIfd(out, last, thumbAt, 0);
        out += thumbnail;
        return out;
    }

private:
    static void WriteIfd(QByteArray &out, QVector<SEntry> entries, quint32 dataAt, quint32 next)
    {
        std::sort(entries.begin(), entries.end(), [](const SEntry &a, const SEntry &b) { return a.tag < b.tag; });
        QByteArray data;
        out += Le16(quint16(entries.size()));
        for (const SEntry &e : entries) {
            out += Le16(e.tag) + Le16(e.type) + Le32(e.count);
            if (e.value.size() <= 4) {
                out += e.value + QByteArray(4 - e.value.size(), '\0');
            } else {
                out += Le32(dataAt + quint32(data.size()));
                data += e.value;
                if (data.size() & 1)
                    data += '\0';
            }
        }
        out += Le32(next);
        out += data;
    }
};

// The astronaut upscaled to 24 MP with a camera's EXIF block and a 160 x 120
// thumbnail; empty when scikit-image's data is missing.
QString RealPhoto(const QString &folder)
{
    const QString path = folder + "/astronaut6000x4000.jpg";
    if (QFile::exists(path))
        return path;
    QImage source(QString::fromLatin1(kAstronaut));
    if (source.isNull())
        return QString();
    const QImage big = source.convertToFormat(QImage::Format_RGB888)
                           .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray picture, thumbnail;
    {
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        if (!big.save(&buffer, "JPG", 90))
            return QString();
    }
    {
        QBuffer buffer(&thumbnail);
        buffer.open(QIODevice::WriteOnly);
        if (!big.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPG", 80))
            return QString();
    }
    using W = CTiffWriter;
    const QVector<W::SEntry> ifd0{W::Ascii(0x010F, "Bench Camera"),
                                  W::Ascii(0x0110, "Model 24"),
                                  W::Short(0x0112, 1),
                                  W::Rational(0x011A, 300, 1),
                                  W::Rational(0x011B, 300, 1),
                                  W::Short(0x0128, 2),
                                  W::Ascii(0x0132, "2024:05:01 12:00:00")};
    const QVector<W::SEntry> exif{W::Rational(0x829A, 1, 250), W::Rational(0x829D, 56, 10),
                                  W::Short(0x8827, 200),       W::Ascii(0x9003, "2024:05:01 12:00:00"),
                                  W::Rational(0x920A, 50, 1),  W::Long(0xA002, kWidth),
                                  W::Long(0xA003, kHeight)};
    const QByteArray tiff = W::Build(ifd0, exif, thumbnail);
    QByteArray segment("\xff\xe1", 2);
    segment += QByteArray(2, '\0');
    qToBigEndian(quint16(2 + 6 + tiff.size()), segment.data() + 2);
    segment += QByteArray("Exif\0\0", 6) + tiff;
    if (picture.size() < 2 || tiff.size() + 8 > 0xffff)
        return QString();
    picture.insert(2, segment); // right after the start-of-image marker
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
        return QString();
    return path;
}

struct SRun {
    bool ok = false;
    double peakMB = 0.0;
    std::string log;
};

// Runs the program once (with the photo, when given) and reads its peak
// resident memory from the kernel's accounting of the finished child.
SRun RunProgram(const QString &home, const QString &runtime, const QString &photo)
{
    SRun run;
    const QString logPath = home + "/program.log";
    std::vector<std::string> env;
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool drop = false;
        for (const char *name : {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                                 "XDG_STATE_HOME=", "DISPLAY=", "QT_QPA_PLATFORM=", "QUORVELS_QUIT_AFTER_SHOW="})
            drop = drop || entry.rfind(name, 0) == 0;
        if (!drop)
            env.push_back(entry);
    }
    env.push_back("HOME=" + home.toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QUORVELS_QUIT_AFTER_SHOW=1");
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string program = QUORVELS_PROGRAM;
    std::string file = photo.toStdString();
    std::vector<char *> argv{program.data()};
    if (!file.empty())
        argv.push_back(file.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = logPath.toStdString();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.log = "the program could not be started";
        return run;
    }
    int status = 0;
    struct rusage usage = {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        run.log = "the program could not be waited for";
        return run;
    }
    QFile output(logPath);
    const QString text = output.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(output.readAll()) : QString();
    run.log = text.right(400).toStdString();
    run.peakMB = double(usage.ru_maxrss) * 1024.0 / 1.0e6; // ru_maxrss counts KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && text.contains("visible=1");
    return run;
}

enum class EPhoto { None, Generated, Real };

void Measure(benchmark::State &state, EPhoto kind, bool usualStart = true)
{
    QTemporaryDir files;
    const bool withPhoto = kind != EPhoto::None;
    QString photo;
    if (kind == EPhoto::Generated)
        photo = Photo(files.path());
    else if (kind == EPhoto::Real)
        photo = RealPhoto(files.path());
    if (kind == EPhoto::Real && !QFile::exists(QString::fromLatin1(kAstronaut))) {
        state.SkipWithError("scikit-image's astronaut.png is missing (apt-get install python3-skimage)");
        return;
    }
    if (withPhoto && photo.isEmpty()) {
        state.SkipWithError("the 24 MP photo could not be written");
        return;
    }
    double peak = 0.0;
    for (auto _ : state) {
        QTemporaryDir home, runtime;
        // A first start leaves the settings, timings and caches behind, so
        // the measured start is a photographer's usual one; without it the
        // OpenCL program is built from its source while the photo is held.
        if (usualStart)
            RunProgram(home.path(), runtime.path(), QString());
        const SRun run = RunProgram(home.path(), runtime.path(), photo);
        if (!run.ok) {
            static std::string message;
            message = "the program did not show its window: " + run.log;
            state.SkipWithError(message.c_str());
            return;
        }
        peak += run.peakMB;
    }
    const double n = double(state.iterations());
    state.counters["peak_MB"] = peak / n;
    if (withPhoto) {
        const double picture = double(kWidth) * kHeight * 3 * 2 / 1.0e6;
        state.counters["picture_MB"] = picture;
        state.counters["x_picture"] = peak / n / picture;
    }
}

void BM_OpenPhoto24MP_PeakMemory(benchmark::State &state) { Measure(state, EPhoto::Generated); }
void BM_OpenRealPhoto24MP_PeakMemory(benchmark::State &state) { Measure(state, EPhoto::Real); }
void BM_FirstStartRealPhoto24MP_PeakMemory(benchmark::State &state) { Measure(state, EPhoto::Real, false); }
void BM_StartWithoutPhoto_PeakMemory(benchmark::State &state) { Measure(state, EPhoto::None); }

BENCHMARK(BM_OpenPhoto24MP_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenRealPhoto24MP_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FirstStartRealPhoto24MP_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StartWithoutPhoto_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // QImage's JPEG writer needs the GUI library's plugins; no window opens.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
