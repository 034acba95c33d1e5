// Writes the seed corpora of the fuzz programs with the program's own
// writers (and FreeImage for pictures of other programs), plus the small
// damaged files that once cost crashes or gigabytes, kept as regressions.
// Usage: fuzz_seeds <folder>; one sub-folder per fuzz program.
#include "fuzz_util.h"

#include "exposure/decodeprotocol.h"
#include "exposure/decodewire.h"
#include "exposure/exposure.h"
#include "exposure/seriesbufferfile.h"
#include "exposureseries/exposureseries.h"
#include "postprocessing/inifile.h"
#include "postprocessing/postprocessing.h"
#include "statistic/tavstatistic.h"

#include "MP_calc.h"
#include "content/ctexturedatabase.h"
#include "tools/scropdata.h"
#include "series/sexposuredockproject.h"
#include "series/soperatordockproject.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "presets/spresetsdockproject.h"
#include "project/sprojectheader.h"
#include "selectivepainter/sselectivepainterproject.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set once by main before the first seed is written; Dir builds its paths on it, so no writer may
// run earlier.
QString g_root;

// Creates the sub-folder on demand and returns its path without a trailing separator. mkpath also
// succeeds for a folder that exists, so writers may ask for the same one repeatedly.
QString Dir(const char *target)
{
    const QString d = g_root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(d);
    return d;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// goes on to edit the bytes has to check the size first.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plain string literals convert to QByteArray up to their first zero byte, which suits the text
// seeds. Binary seeds with zeros in them must come as arrays built with an explicit length.
void Put(const char *target, const char *name, const QByteArray &bytes)
{
    fuzz::WriteFile(Dir(target) + QLatin1Char('/') + QLatin1String(name), bytes);
}

// Fills a new bitmap with bytes computed from column and row, so each run gives the same seeds.
// Row 1, byte 2 is 74 xor 11 = 65; larger values wrap to 8 bits. The caller unloads the result.
FIBITMAP *Pattern(unsigned w, unsigned h, unsigned bpp)
{
    FIBITMAP *b = FreeImage_Allocate(int(w), int(h), int(bpp));
    for (unsigned y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(b, int(y));
        // Runs over the pitch, not the visible width, so the padding at the end of a row has
        // defined bytes too: a 9 pixel wide 8-bit row has a pitch of 12.
        for (unsigned i = 0; i < FreeImage_GetPitch(b); ++i)
            row[i] = BYTE((i * 37u) ^ (y * 11u));
    }
    return b;
}

// Leaves the bitmap with the caller, so one picture can be saved in several formats. A format that
// cannot be written costs its own seed and a message; the run goes on.
void SavePicture(FIBITMAP *b, FREE_IMAGE_FORMAT fif, const char *name, int flags = 0)
{
    const QString path = Dir("picture") + QLatin1Char('/') + QLatin1String(name);
    if (!FreeImage_Save(fif, b, QFile::encodeName(path).constData(), flags))
        std::fprintf(stderr, "seed %s not written\n", name);
}

// A PNG of only a header claiming w x h (with correct CRCs) and an empty end.
QByteArray PngHeaderOnly(quint32 w, quint32 h)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Appends one PNG chunk: length, type, body, CRC. The length counts the body alone, while the
    // CRC covers type and body, so the two are joined before the checksum. For IHDR that is a
    // length of 13 and a CRC over 17 bytes.
    auto chunk = [&png](const char *type, const QByteArray &body) {
        QByteArray len(4, 0);
        qToBigEndian<quint32>(quint32(body.size()), len.data());
        QByteArray typed = QByteArray(type, 4) + body;
        QByteArray crc(4, 0);
        qToBigEndian<quint32>(SeriesFileChecksum(typed.constData(), typed.size()), crc.data());
        png += len + typed + crc;
    };
    // The last three bytes (compression, filter and interlace method) stay 0, the plain choice for
    // each.
    QByteArray ihdr(13, 0);
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // RGB
    chunk("IHDR", ihdr);
    // No IDAT chunk comes before the end, so the file is 45 bytes long whatever size its header
    // claims.
    chunk("IEND", QByteArray());
    return png;
}

// Writes small valid pictures first, then files whose headers claim far more than their bytes can
// back. The deeper pixel types are converted from one 12 x 8 pattern, which is therefore unloaded
// last of that group.
void Pictures()
{
    FIBITMAP *rgb = Pattern(12, 8, 24);
    SavePicture(rgb, FIF_PNG, "rgb.png");
    SavePicture(rgb, FIF_JPEG, "rgb.jpg", JPEG_QUALITYNORMAL);
    SavePicture(rgb, FIF_TIFF, "rgb.tif", TIFF_NONE);
    SavePicture(rgb, FIF_BMP, "rgb.bmp");
    SavePicture(rgb, FIF_TARGA, "rgb.tga");
    SavePicture(rgb, FIF_PPM, "rgb.ppm", PNM_SAVE_RAW);
    // GIF holds palette pictures, so it is saved from an 8-bit bitmap and not from the 24-bit one.
    FIBITMAP *grey = Pattern(9, 7, 8);
    SavePicture(grey, FIF_PNG, "grey.png");
    SavePicture(grey, FIF_GIF, "grey.gif");
    FreeImage_Unload(grey);
    FIBITMAP *rgba = FreeImage_ConvertTo32Bits(rgb);
    SavePicture(rgba, FIF_PNG, "rgba.png");
    SavePicture(rgba, FIF_WEBP, "rgba.webp", WEBP_LOSSLESS);
    FreeImage_Unload(rgba);
    FIBITMAP *deep = FreeImage_ConvertToRGB16(rgb);
    SavePicture(deep, FIF_PNG, "rgb16.png");
    SavePicture(deep, FIF_TIFF, "rgb16.tif", TIFF_NONE);
    FreeImage_Unload(deep);
    FIBITMAP *flt = FreeImage_ConvertToRGBF(rgb);
    SavePicture(flt, FIF_PFM, "rgbf.pfm");
    SavePicture(flt, FIF_TIFF, "rgbf.tif", TIFF_NONE);
    FreeImage_Unload(flt);
    FreeImage_Unload(rgb);
    // A tall strip (1 x 2000) and headers that claim huge pictures.
    FIBITMAP *strip = Pattern(1, 2000, 24);
    SavePicture(strip, FIF_PNG, "strip.png");
    FreeImage_Unload(strip);
    // At 3 bytes a pixel the claimed picture would take 2.7 GB, from a 45 byte file.
    Put("picture", "huge.png", PngHeaderOnly(30000, 30000));
    // A TGA header is 18 bytes. Width and height are little-endian at offsets 12 and 14, and the
    // bits per pixel stand at 16. The claim of 65535 x 65535 at 24 bits is about 12.9 GB, backed
    // by 17 bytes.
    QByteArray tga(18, 0);
    tga[2] = 2; // uncompressed true colour
    qToLittleEndian<quint16>(65535, tga.data() + 12);
    qToLittleEndian<quint16>(65535, tga.data() + 14);
    tga[16] = 24;
    Put("picture", "huge.tga", tga + QByteArray(17, '\x7f'));
    // The rest of the header stays as it was. Read as a packet header, 0x7f announces 128 raw
    // pixels, or 384 bytes, of which 16 follow.
    tga[2] = 10; // run-length
    Put("picture", "huge-rle.tga", tga + QByteArray(17, '\x7f'));
    // WebPs: an extended header claiming 16 million pixels a side, and a
    // lossy one at the format's largest size cut off after its header.
    auto le = [](quint32 v, int n) {
        QByteArray b;
        // Emits the lowest byte first, independent of the host's byte order: le(5000, 4) gives 88
        // 13 00 00.
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    // The RIFF size leaves out its own 8 byte header, so 87 matches the 95 bytes the file is
    // padded to. The chunk body is 10 bytes: 4 of flags and reserved bits, then 3 for each side.
    // Sides are stored less one, so 0xFFFFFF means 16777216.
    QByteArray vp8x("RIFF", 4);
    vp8x += le(87, 4) + QByteArray("WEBPVP8X", 8) + le(10, 4) + le(0, 4) + le(0xFFFFFF, 3) + le(0xFFFFFF, 3);
    Put("picture", "huge.webp", vp8x + QByteArray(95 - vp8x.size(), '\0'));
    // Here the sizes claim about 5000 bytes while the file ends at 95. 16383 is the largest side
    // the 14-bit size fields can hold.
    QByteArray vp8("RIFF", 4);
    vp8 += le(5000, 4) + QByteArray("WEBPVP8 ", 8) + le(4990, 4) + QByteArray::fromHex("d00400") +
           QByteArray::fromHex("9d012a") + le(16383, 2) + le(16383, 2);
    Put("picture", "short.webp", vp8 + QByteArray(95 - vp8.size(), '\0'));
    // A JPEG whose EXIF directory claims 65535 entries in a few bytes.
    FIBITMAP *small = Pattern(8, 8, 24);
    SavePicture(small, FIF_JPEG, "small.jpg", JPEG_QUALITYBAD | JPEG_BASELINE);
    FreeImage_Unload(small);
    // Read back from disk because the EXIF segment is spliced into the finished file. If the save
    // failed, this is empty and the size check below skips the seed.
    QByteArray jpeg = ReadAll(Dir("picture") + QStringLiteral("/small.jpg"));
    // A little-endian TIFF block of 22 bytes whose directory starts at offset 8. It holds one real
    // entry, orientation 6, where the claimed count would need 65535 x 12 = 786420 bytes. The
    // explicit length of 4 keeps the zero byte that ends the signature.
    const QByteArray tiff =
        QByteArray("II*\0", 4) + le(8, 4) + le(0xFFFF, 2) + le(0x0112, 2) + le(3, 2) + le(1, 4) + le(6, 4);
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment's length is big-endian and counts its own two bytes but not the marker: 6 +
    // 22 + 2 = 30, so the bytes are 0 and 30.
    segment.append(char((app1.size() + 2) >> 8)).append(char((app1.size() + 2) & 0xFF)).append(app1);
    if (jpeg.size() > 2) {
        // Offset 2 is just behind the start-of-image marker, ahead of the segments FreeImage
        // wrote.
        jpeg.insert(2, segment);
        Put("picture", "damaged-exif.jpg", jpeg);
    }
}

// Writes the same 5 x 3 picture under several mode and compression pairs, then its map and a
// headerless copy. Every seed starts with the two size bytes, since the dimensions are handed to
// the fuzz program outside the file proper.
void SeriesFiles()
{
    constexpr int W = 5, H = 3;
    std::vector<unsigned short> picture(W * H * 3), map(W * H);
    // The product wraps at 16 bits: value 16 is 65584 - 65536 = 48, so both bytes of the values
    // vary.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<unsigned short>(i * 4099u);
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<unsigned short>(i * 977u);
    const QString tmp = fuzz::ScratchFolder() + QStringLiteral("/seed.dat");
    // The fuzz program reads the size from the first two bytes: (5 - 1, 3 - 1).
    const QByteArray size("\x04\x02", 2);
    struct {
        int mode;
        int compression;
        const char *name;
    } cases[] = {{-1, 0, "plain.dat"}, {8, 1, "mode8.dat"}, {4, 1, "mode4.dat"}, {0, 1, "mode0.dat"}};
    for (const auto &c : cases) {
        // The compression mode is a setting of the library and not an argument of the writer, so
        // it has to be set before each call.
        MP_UI_SetBufferCompressionMode(c.compression);
        quint32 crc = 0;
        // The writer returns 0 on success, and only then is the scratch file read; otherwise the
        // previous case's bytes could be stored under this name. 6 is the bytes per pixel of three
        // 16-bit channels.
        if (WriteSeriesFile(picture.data(), W, H, 6, c.mode, tmp, &crc) == 0)
            Put("seriesfile", c.name, size + ReadAll(tmp));
    }
    // The map has one 16-bit value a pixel, hence 2 bytes. It is written with the compression
    // setting the last case left, which is 1.
    quint32 crc = 0;
    if (WriteSeriesFile(map.data(), W, H, 2, -1, tmp, &crc) == 0)
        Put("seriesfile", "map.dat", size + ReadAll(tmp));
    // A file without header: the raw bytes of the picture.
    Put("seriesfile", "legacy.dat",
        size + QByteArray(reinterpret_cast<const char *>(picture.data()), qsizetype(picture.size() * 2)));
    // Puts the shared setting back, so that later seeds do not depend on the last case above.
    MP_UI_SetBufferCompressionMode(0);
}

// Saves a one-exposure series as the program does and joins the resulting files into one seed. The
// parts must follow the order in which the project fuzzer splits them: project ini, picture,
// weight map, then painter settings and mask.
void Project()
{
    constexpr unsigned W = 16, H = 12, PW = 8, PH = 6;
    const QString folder = fuzz::ScratchFolder();
    const QString ini = folder + QStringLiteral("/p.torvale"), data = folder + QStringLiteral("/p.torvaledata");
    QDir().mkpath(data);
    // Both passes save to the same ini and data folder, so each seed has to be put together before
    // the next pass saves over them.
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        CExposureSeries series(CExposureSeries::eBatchSeries);
        CExposure *e = new CExposure;
        // The sizes go in before CreateBuffer, which takes no arguments and can learn them only
        // from the exposure.
        e->m_uiWidth = W;
        e->m_uiHeight = H;
        e->m_uiPreviewWidth = PW;
        e->m_uiPreviewHeight = PH;
        if (!e->CreateBuffer()) {
            // The exposure has not been handed to the series yet, so it is deleted here. After
            // AddExposure this function no longer does so.
            delete e;
            return;
        }
        for (unsigned i = 0; i < W * H * 3; ++i)
            e->m_pusBuffer[i] = static_cast<unsigned short>(i * 977u);
        for (unsigned i = 0; i < W * H; ++i)
            e->m_pusMWeight[i] = static_cast<unsigned short>(i * 13u);
        e->SetFilePath(QStringLiteral("/pictures/IMG_0001.CR2"));
        series.AddExposure(e);
        QString files;
        {
            // The block ends the life of the settings object, which writes pending keys to disk as
            // it is destroyed. ReadAll(ini) below depends on that.
            QSettings settings(ini, QSettings::IniFormat);
            series.SaveProject(settings, data);
            // Asked after the save, because the folder that holds the buffer files is looked up in
            // the project's own keys.
            files = CExposureSeries::ProjectBufferFolder(settings, data);
        }
        const QByteArray sep(fuzz::kSeparator);
        // The data files are read from the folder found above, under the fixed names the fuzz
        // program gives them again when it unpacks the seed.
        const QByteArray whole = ReadAll(ini) + sep + ReadAll(files + QStringLiteral("/CMap0000.dat")) + sep +
                                 ReadAll(files + QStringLiteral("/MWMap0000.dat"));
        Put("project", compression ? "compressed.project" : "plain.project", whole);
        // With the selective painter's folder: its settings file as its
        // record writes it and the buffer file of its one painted mask.
        if (compression == 0) {
            const QString painter = folder + QStringLiteral("/painter.ini");
            {
                QSettings settings(painter, QSettings::IniFormat);
                SSelectivePainterProject p;
                // The mask bytes appended below must match this size: 8 x 6 pixels of 2 bytes make
                // 96 bytes.
                p.oMaskResolution = QSize(int(PW), int(PH));
                // The fuzz program stores the mask part as the first buffer file the record lists,
                // so the first slot is the one marked occupied.
                p.vecMasks.front().buffer.bOccupied = true;
                p.vecMasks.front().buffer.bActive = true;
                // This and the brush's relative values stay within 0..1, the range the project
                // fuzzer demands of what it reads back.
                p.vecMasks.front().buffer.fIntensityRel = 0.5f;
                p.vecMasks.front().buffer.iLayerFX = 3;
                p.oImageResolution = QSize(int(PW), int(PH));
                p.vecBrushes.front().oValues = SSePa_BrushValues{true, false, 0.25f, 0.5f, 0.5f, 0.75f, 0.5f};
                p.Write(settings);
            }
            QByteArray mask;
            for (unsigned i = 0; i < PW * PH; ++i) {
                char b[2];
                // Converted explicitly, so the mask has the same bytes on a host of either byte
                // order.
                qToLittleEndian<quint16>(static_cast<quint16>(i * 1601u), b);
                mask.append(b, 2);
            }
            Put("project", "painter.project", whole + sep + ReadAll(painter) + sep + mask);
        }
    }
    MP_UI_SetBufferCompressionMode(0);
    // The keys of every other participant, off their defaults, as the
    // windows write them beside the document's.
    {
        const QString keys = folder + QStringLiteral("/participants.torvale");
        {
            // All the records share one file, as in a saved project. The closing brace flushes it
            // before it is read into the seed.
            QSettings settings(keys, QSettings::IniFormat);
            SProjectHeader header;
            header.iSaveMode = 8;
            header.bPostProcessing = true;
            header.Write(settings);
            SExposureDockProject exposure;
            exposure.iPreset = 2;
            exposure.Write(settings);
            SPresetsDockProject presets;
            presets.iSelected = 3;
            presets.iScrollVerPos = 40;
            presets.abFilterButtons[1] = true;
            presets.Write(settings);
            SOperatorDockProject op;
            op.iPreset = 1;
            op.iOperator = 2;
            op.vecParameters = {{0, 0, 0.25f}, {2, 10, 0.75f}};
            op.oSigmoid = 0.5f;
            op.oDepthSmooth = 0.5f;
            op.oDeGhost = true;
            op.oDeGhostLocal = true;
            op.oDeGhostLocalIndex = 1;
            op.oDeGhostBlend = 0.5f;
            op.oDeGhostValue = 0.5f;
            op.oDeGhostPanorama = false;
            op.Write(settings);
            SPostProcessingDockProject pp;
            pp.oGreyHue = 0.25f;
            pp.oGreySaturation = 0.5f;
            pp.aoFilterButtons[0] = true;
            pp.oMaskButton = false;
            pp.vecStencils.resize(2);
            pp.oSharpenPresetIndex = 1;
            pp.aoSharpenGeneral[0] = 0.75f;
            pp.aoGeneralFog[3] = 0.5f;
            pp.aoPresetIndex[2] = 1;
            pp.oGrainAnalogRandom = 0.25f;
            pp.bHasStructure = true;
            pp.Write(settings);
            SCropData crop;
            crop.bIsCropUsed = true;
            crop.strText = QStringLiteral("Hafen");
            // The crop record is written inside a group opened by its caller. The fuzz program
            // opens the same group before reading, so the two names must stay equal.
            settings.beginGroup(QStringLiteral("CCropWindow"));
            crop.Write(settings);
            settings.endGroup();
        }
        // This seed is the project ini alone, without separators or buffer parts.
        Put("project", "participants.project", ReadAll(keys));
    }
    // A tiny project claiming the largest picture and bringing no files.
    Put("project", "huge.project",
        "[ExposureSeries]\nSize=1\nWidth=16383\nHeight=16383\nWidthPrev=1024\nHeightPrev=1024\nSaveMode=8\n"
        "[Exposure0000]\nFileName=a.jpg\n");
}

// Builds four one-operator presets through the preset writer itself, then adds whatever presets
// are installed. The preset fuzzer runs the kernels named here, so the seeds reach real kernel
// code from the start.
void Presets()
{
    const QString folder = fuzz::ScratchFolder();
    struct Op {
        const char *kernel;
        float values[3];
    } ops[] = {{"MP_calcPixelVignette", {0.4f, 0.7f, 0.2f}},
               {"MP_calcPixelLocalContrast", {0.5f, 0.25f, 1.0f}},
               {"MP_calcPixelColorTemperature", {0.3f, 0.6f, 0.0f}},
               {"MP_calcPixelAddGrain", {0.2f, 0.5f, 0.8f}}};
    int n = 0;
    for (const Op &op : ops) {
        CPostProcessing pp;
        // Quotes, a comma and a non-ASCII letter are characters an ini value has to quote or
        // encode to survive a round trip.
        pp.SetDisplayName(QStringLiteral("Klare Landschaft \"hell\", grün"));
        pp.SetCategory(QStringLiteral("Landschaft"));
        pp.SetSearchTag(QStringLiteral("Natur"));
        // Above 2147483647, so the value fits an unsigned 32-bit number but not a signed one.
        pp.SetTimeStamp(3000000000u);
        SOperator o(QString::fromLatin1(op.kernel));
        o.strDisplayName = QString::fromLatin1(op.kernel);
        for (float v : op.values) {
            // Each number becomes a slider parameter of its own, with the number in its first
            // value. The order in the table is the order of the operator's parameters.
            SParameter p(eSLIDER);
            p.pfValues[0] = v;
            o.vaParameters.append(p);
        }
        pp.m_veOperators.append(o);
        const QString path = folder + QStringLiteral("/p%1.ini").arg(n);
        if (pp.ToSettings(path, false))
            Put("preset", QByteArray("preset").append(QByteArray::number(n)).append(".ini").constData(), ReadAll(path));
        // Counted also when a preset was not written, so a seed's number stays its row in the
        // table: the vignette is preset0.ini, the grain preset3.ini.
        ++n;
    }
    // Installed presets of the build tree, when there are any.
    const QDir installed(QStringLiteral(MP_SETTINGS_DIR));
    // A missing folder lists no entries, so the loop then does nothing.
    for (const QString &name : installed.entryList({QStringLiteral("torvalepp_v1_*.ini")}, QDir::Files))
        Put("preset", name.toUtf8().constData(), ReadAll(installed.filePath(name)));
}

// Takes one good file from each of the two ini writers, then adds hand-written ones with odd keys.
// The ini fuzzer feeds every input to both readers, so the seeds need no mark of their origin.
void Inis()
{
    // The trailing slash is required: TavStatistic appends the file name directly to the folder it
    // is given.
    const QString folder = fuzz::ScratchFolder() + QLatin1Char('/');
    {
        TavStatistic statistic(folder);
        // No hold is taken, so this call rewrites statistic.ini at once and the file is complete
        // when it is read below.
        statistic.HandleValue(QStringLiteral("ImagesSaved"), 3);
    }
    Put("ini", "statistic.ini", ReadAll(folder + QStringLiteral("statistic.ini")));
    IniFile::Write(folder + QStringLiteral("kernel.ini"),
                   {{QStringLiteral("Kernel/Count"), 2}, {QStringLiteral("Top"), QStringLiteral("a b")}}, false);
    Put("ini", "kernel.ini", ReadAll(folder + QStringLiteral("kernel.ini")));
    // Damaged files that once blocked every later save.
    Put("ini", "emptykey.ini", "[General]\n=1\n");
    // C++ escaping halves the backslashes: the file holds four of them as the key.
    Put("ini", "backslashes.ini", "[General]\n\\\\\\\\=1\n");
    // The empty key again, but inside a named group instead of General.
    Put("ini", "groupkey.ini", "[a]\n=1\n");
}

// Writes one hand-over file with acceptable names and one with names that point elsewhere.
void HandOver()
{
    // A folder that exists serves as both import and export path. The second image is written with
    // an XML entity and means the name "b & c.tif".
    const QString in = fuzz::ScratchFolder();
    Put("lif", "two.lif",
        (QStringLiteral("<?xml version=\"1.0\"?><Lightroom><SourceApplication>Lightroom</SourceApplication>"
                        "<ImageCount>2</ImageCount><ImportPath>") +
         in + QStringLiteral("</ImportPath><ExportPath>") + in +
         QStringLiteral("</ExportPath><ExportImage>result.tif</ExportImage><PluginType>FILTER</PluginType>"
                        "<SourcePath>NA</SourcePath><Image0000>a.tif</Image0000><Image0001>b &amp; c.tif</Image0001>"
                        "</Lightroom>"))
            .toUtf8());
    // "../x.tif", "a/b.tif" and "../out.tif" are no plain file names, while "ok.tif" is one. The
    // fuzz program reports a finding if such an image or export name comes through the parser.
    Put("lif", "refused.lif",
        "<?xml version=\"1.0\"?><Lightroom><ImageCount>3</ImageCount><ImportPath>/tmp</ImportPath>"
        "<Image0>../x.tif</Image0><Image1>a/b.tif</Image1><Image2>ok.tif</Image2>"
        "<ExportPath>/tmp</ExportPath><ExportImage>../out.tif</ExportImage></Lightroom>");
}

void Textures()
{
    // Texture files of both depths, written by the library's writer, and a
    // database of two of them.
    const QString dir = Dir("texture");
    // 4 x 3 pixels of three 8-bit channels. The writer is given the bytes per pixel, 3 here and 6
    // for the 16-bit texture, so these must agree with the array types.
    unsigned char rgb[4 * 3 * 3];
    for (unsigned i = 0; i < sizeof rgb; ++i)
        rgb[i] = (unsigned char)(i * 29u);
    unsigned short rgb48[3 * 2 * 3];
    // Divided by the element size because the elements are 2 bytes wide: 36 bytes are 18 values,
    // and the bare sizeof would run past the end.
    for (unsigned i = 0; i < sizeof rgb48 / sizeof rgb48[0]; ++i)
        rgb48[i] = (unsigned short)(i * 4099u);
    const QString a = dir + QStringLiteral("/a.mptx"), b = dir + QStringLiteral("/b.mptx");
    // Written straight into the corpus folder, so the two texture files are seeds themselves as
    // well as the contents of the database.
    if (MP_textureWriteFile(a.toLocal8Bit().constData(), 4, 3, 3, rgb) != MP_OK)
        std::fprintf(stderr, "seed a.mptx not written\n");
    if (MP_textureWriteFile(b.toLocal8Bit().constData(), 3, 2, 6, rgb48) != MP_OK)
        std::fprintf(stderr, "seed b.mptx not written\n");
    QList<CTextureDatabase::SEntry> entries;
    // An entry carries the complete texture file, header included, as read back from disk.
    entries.append({800, ReadAll(a)});
    entries.append({863, ReadAll(b)});
    Put("texture", "two.tdb", CTextureDatabase::Encode(entries));
}

// The answer DecodeWire::Write gives for the bitmap (null: no picture).
QByteArray WireAnswer(FIBITMAP *bitmap)
{
    // DecodeWire::Write wants a file descriptor. An in-memory file provides one without a path and
    // is gone once it is closed.
    const int fd = int(::memfd_create("fuzz-seed", MFD_CLOEXEC));
    QByteArray bytes;
    struct stat st;
    if (fd >= 0 && DecodeWire::Write(fd, bitmap) && ::fstat(fd, &st) == 0) {
        bytes.resize(qsizetype(st.st_size));
        // pread takes its own offset, so the position the write left behind does not matter. After
        // a short read the bytes are dropped, so no seed holds a half-filled answer.
        if (::pread(fd, bytes.data(), std::size_t(bytes.size()), 0) != ssize_t(bytes.size()))
            bytes.clear();
    }
    if (fd >= 0)
        ::close(fd);
    // An answer without a picture has bytes as well, so an empty array here means a failure also
    // for a null bitmap.
    if (bytes.isEmpty())
        std::fprintf(stderr, "a decoder answer seed was not written\n");
    return bytes;
}

// Writes both kinds of input the decode fuzzer accepts: streams of report records, and complete
// bitmap answers. Each gets the leading piece-size byte, which the fuzzer strips before it reads
// the rest both ways.
void DecodeReport()
{
    // The first byte is the size of the pieces the report arrives in, less 1.
    using namespace DecodeProtocol;
    std::string report;
    // Records without a body pass a null pointer and length 0; their kind alone is the message.
    AppendRecord(report, kTaken, nullptr, 0);
    const int32_t content = FIF_PNG;
    AppendRecord(report, kContent, &content, 4);
    SStated stated;
    stated.header = 1;
    stated.width = 12;
    stated.height = 8;
    stated.bpp = 24;
    AppendRecord(report, kStated, &stated, sizeof(stated));
    // A message body is the 4 byte format number followed by the text without a closing zero,
    // since the record carries its length.
    std::string message(reinterpret_cast<const char *>(&content), 4);
    message += "PNG: a message of the decoder";
    AppendRecord(report, kMessage, message.data(), uint32_t(message.size()));
    AppendRecord(report, kBanded, nullptr, 0);
    AppendRecord(report, kDone, nullptr, 0);
    // The byte 2 makes the fuzz program deliver the report in pieces of 3 bytes, which splits
    // records in the middle.
    Put("decodereport", "report-in-pieces-of-3", QByteArray(1, '\x02') + QByteArray::fromStdString(report));
    std::string cut;
    AppendRecord(cut, kTaken, nullptr, 0);
    AppendRecord(cut, kCutOff, nullptr, 0);
    // The byte 0 means pieces of one byte.
    Put("decodereport", "report-cut-off", QByteArray(1, '\0') + QByteArray::fromStdString(cut));

    FIBITMAP *rgb = Pattern(12, 8, 24);
    // 2835 dots per metre is 72 dpi.
    FreeImage_SetDotsPerMeterX(rgb, 2835);
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Comment");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    // Length and count include the closing zero: 5 characters and 1. Both are set before the
    // value, because FreeImage copies as many bytes as the tag's length states.
    FreeImage_SetTagLength(tag, 6);
    FreeImage_SetTagCount(tag, 6);
    FreeImage_SetTagValue(tag, "seed!");
    FreeImage_SetMetadata(FIMD_COMMENTS, rgb, "Comment", tag);
    // FreeImage_SetMetadata stores a copy in the bitmap, so the tag created here still has to be
    // deleted.
    FreeImage_DeleteTag(tag);
    // The byte 0x0f gives pieces of 16 bytes. The converted bitmaps below bring a palette and
    // 16-bit channels through the same writer.
    Put("decodereport", "answer-rgb", QByteArray(1, '\x0f') + WireAnswer(rgb));
    FIBITMAP *grey = FreeImage_ConvertTo8Bits(rgb);
    Put("decodereport", "answer-palette", QByteArray(1, '\x0f') + WireAnswer(grey));
    FreeImage_Unload(grey);
    FIBITMAP *deep = FreeImage_ConvertToRGB16(rgb);
    Put("decodereport", "answer-rgb16", QByteArray(1, '\x0f') + WireAnswer(deep));
    FreeImage_Unload(deep);
    FreeImage_Unload(rgb);
    // Without a bitmap the writer gives the answer for a file that yielded no picture.
    Put("decodereport", "answer-no-picture", QByteArray(1, '\0') + WireAnswer(nullptr));
}

} // namespace

// Sets the root folder and initialises the fuzz helpers before the first writer, since the writers
// build on both. A seed that fails is reported on stderr at most and the exit code stays 0; a
// wrong argument count gives 2.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    fuzz::Init();
    Pictures();
    SeriesFiles();
    Project();
    Presets();
    Inis();
    HandOver();
    Textures();
    DecodeReport();
    return 0;
}
