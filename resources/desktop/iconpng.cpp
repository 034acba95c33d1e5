// Renders the application icon's SVG into the PNG sizes of the freedesktop
// icon theme: iconpng <in.svg> <out-folder> <size>...; writes
// <out-folder>/<size>x<size>/apps/<name>.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The count is taken after QGuiApplication is built, because it removes the options it
    // recognises from argc and argv.
    if (argc < 4) {
        std::fprintf(stderr, "usage: iconpng <in.svg> <out-folder> <size>...\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QFileInfo(in).completeBaseName();
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        // Text that is not a number becomes 0 in toInt, so this range check rejects it too; sizes
        // already rendered stay on disk.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "iconpng: bad size %s\n", argv[i]);
            return 2;
        }
        QImageReader reader(in);
        // The size must be set before read so that the SVG is drawn at that size; for 48 the
        // picture goes under 48x48/apps.
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString folder = out + QString("/%1x%1/apps").arg(size);
        if (image.isNull() || !QDir().mkpath(folder) || !image.save(folder + "/" + name + ".png")) {
            std::fprintf(stderr, "iconpng: cannot render %s at %d: %s\n", argv[1], size,
                         reader.errorString().toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
