// The picture buffer files of projects and undo steps: header inspection and
// reading as picture and as weight map, for a small size chosen by the input
// so that headers that match and headers that do not are both reached.
#include "fuzz_util.h"

#include "exposure/seriesbufferfile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    if (size < 2)
        return 0;
    const int width = 1 + data[0] % 16, height = 1 + data[1] % 16;
    const QString path = fuzz::WriteFile(fuzz::ScratchFolder() + QStringLiteral("/CMap0000.dat"),
                                         QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)));
    const std::size_t pixels = std::size_t(width) * height;
    SSeriesFileHeader header;
    InspectSeriesFile(path, pixels * 6, &header);

    // Guards around the buffers catch a read that writes past them.
    std::vector<unsigned short> picture(pixels * 3 + 16, 0x5a5a), map(pixels + 16, 0x5a5a);
    const unsigned bytes = unsigned(pixels * 6);
    for (int mode : {0, 1, 2, 4, 8})
        LoadSeriesPicture(picture.data(), width, height, bytes, mode, path);
    LoadSeriesMap(map.data(), width, height, path);
    for (int i = 0; i < 16; ++i)
        if (picture[pixels * 3 + i] != 0x5a5a || map[pixels + i] != 0x5a5a)
            fuzz::Finding("a buffer file was read past the picture");
    return 0;
}
