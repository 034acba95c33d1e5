// The selective painter's part of a project as a plain record: the folder
// "SelectivePainter" in the project's data folder, with "SelectivePainter.ini"
// and one buffer file per occupied mask or composite picture. Write() and
// Read() are the one place that knows the file's versions, groups and keys,
// BufferFiles() the one place that names the buffer files; the containers
// fill the record for a save and apply it after a load.
//
// Everything read is outside input: sizes are held against the picture
// limits and against the files that must back them, every value is bounded
// as its record bounds it, and a file of a newer version is not read at all.
#ifndef SSELECTIVEPAINTERPROJECT_H
#define SSELECTIVEPAINTERPROJECT_H

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "csepa_maskdescription.h"
#include "ssepa_maskbufferparam.h"
#include "ssepa_maskparam.h"
#include "ssepa_paintparamdefaults.h"

class QSettings;

struct SSelectivePainterProject {
    static constexpr int kVersionMajor = 2;
    static constexpr int kVersionMinor = 0;
    // The buffers of a mask and of a composite picture.
    static constexpr int kMaskBytesPerPixel = 2;
    static constexpr int kImageBytesPerPixel = 6;

    // One switched-on mask slot, in saving order: its buffer record and,
    // but for the 3D slots (which share one), its effect's parameters.
    struct SMask {
        SMask(CSePa_MaskDescription::EType type, int index);
        CSePa_MaskDescription::EType eType;
        int iIndex;
        SSePa_MaskBufferParam buffer;
        std::optional<SSePa_MaskParam> oParam;
        // Set by ReadFolder(): it was flagged occupied, but its file cannot
        // hold the mask (missing, too short, too long); no longer occupied.
        bool bUnbacked = false;
        bool operator==(const SMask &o) const;
    };
    // One switched-on composite picture slot.
    struct SImage {
        explicit SImage(int index);
        int iIndex;
        SSePa_BufferParam buffer;
        bool bUnbacked = false;
        bool operator==(const SImage &o) const;
    };
    // The brush values of one switched-on slot; none when the slot holds no
    // values of its own (never set for a picture, nor read), which writes
    // no group.
    struct SBrush {
        SBrush(SSePa_ParamBase::EType type, int index) : eType(type), iIndex(index) {}
        SSePa_ParamBase::EType eType;
        int iIndex;
        std::optional<SSePa_BrushValues> oValues;
        bool operator==(const SBrush &o) const;
    };
    // A buffer file of an occupied slot, and where its pixels belong.
    struct SBufferFile {
        QString sPath;
        int iWidth = 0;
        int iHeight = 0;
        int iBytesPerPixel = 0;
        int iMask = -1;  // index into vecMasks, or -1
        int iImage = -1; // index into vecImages, or -1
        // Width x height x bytes per pixel; 0 when the buffer jobs cannot
        // move that many bytes (they count in 32 bits).
        quint64 Bytes() const;
    };

    // As read: -1 for a number that is missing or none.
    int iVersionMajor = kVersionMajor;
    int iVersionMinor = kVersionMinor;
    // Absent: no masks (none created yet, or none stored).
    std::optional<QSize> oMaskResolution;
    // A stored size beyond the picture limits: the masks are refused.
    bool bMasksRefused = false;
    std::vector<SMask> vecMasks;
    // The one record of both 3D masks; written only when a 3D slot is on.
    SSePa_MaskParam param3D{SSePa_ParamBase::eParamType3D, SSePa_ParamBase::kNoIndex};
    std::optional<QSize> oImageResolution;
    bool bImagesRefused = false;
    std::vector<SImage> vecImages;
    std::vector<SBrush> vecBrushes;

    // Every switched-on slot with its record's starting values, no masks,
    // no pictures, this program's version.
    SSelectivePainterProject();

    bool IsNewer() const { return iVersionMajor > kVersionMajor; }
    bool IsReadable() const { return iVersionMajor == 1 || iVersionMajor == 2; }
    // How many occupied slots ReadFolder() found without a file to back them.
    int Unbacked() const;

    void Write(QSettings &settings) const;
    // A file of a version this program does not read gives the versions
    // only. With `picture`, a mask or composite size larger than the
    // project's picture (wider or higher than its longer side, or more
    // pixels) is refused like one beyond the picture limits; an empty picture
    // refuses every size.
    static SSelectivePainterProject Read(const QSettings &settings, const std::optional<QSize> &picture = std::nullopt);

    // The files of the occupied slots in `folder`: masks, then pictures.
    std::vector<SBufferFile> BufferFiles(const QString &folder) const;

    // The names of the folder, its settings file, the file's keys and the
    // buffer files (the windows' named constants take theirs from here).
    static QString FolderName();
    static QString SettingsFilePath(const QString &folder);
    static QString VersionMajorKey();
    static QString VersionMinorKey();
    static QString MaskResolutionKey();
    static QString ImageResolutionKey();
    static QString MaskFileName(CSePa_MaskDescription::EType type);
    static QString ImageFileName();

    // The settings file of `folder` read, and every file that an occupied
    // slot names held against the bytes it must hold; none when the folder
    // has no settings file.
    static std::optional<SSelectivePainterProject> ReadFolder(const QString &folder,
                                                              const std::optional<QSize> &picture = std::nullopt);
    // Whether masks or pictures of `size` fit a project picture of `picture`.
    static bool FitsPicture(const QSize &size, const QSize &picture);
    // A file that can hold `bytes` bytes of a buffer, plain or compressed;
    // it is not read, so nothing is allocated for a file that cannot.
    static bool FileCanHold(const QString &path, quint64 bytes);
    // Reads a buffer file into `data` (file.Bytes() bytes); 0 on success. A
    // file that cannot be read whole leaves `data` zeroed.
    static int ReadBufferFile(const SBufferFile &file, unsigned short *data);

    bool operator==(const SSelectivePainterProject &o) const;
    bool operator!=(const SSelectivePainterProject &o) const { return !(*this == o); }
};

#endif
