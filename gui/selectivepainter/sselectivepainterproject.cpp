/*
 * Turns the selective painter's state into a settings file and back, and works out which buffer
 * files belong to it. The constructor lays out the enabled mask, brush and composite picture slots
 * from one type table, and Write() and Read() walk these same slots. ReadFolder() joins the steps
 * of a load: Read() fills the record, BufferFiles() lists the files of occupied slots, and
 * FileCanHold() compares each with the bytes it must supply. A slot that fails loses its occupied
 * flag, so a later BufferFiles() omits it. ReadBufferFile() then fetches the pixels of one listed
 * file.
 */
#include "sselectivepainterproject.h"

#include "csepa_paintparamset.h"
#include "csepa_settingsreader.h"
#include "exposure/picturelimits.h"
#include "exposure/seriesbufferfile.h"
#include "helper/helper_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using D = CSePa_MaskDescription;
using P = SSePa_ParamBase;

// The mask types in saving order, with the kinds of their records, the name
// of their buffer files and the first brush record of the type.
struct SMaskType {
    D::EType type;
    P::EType bufferKind;
    P::EType paramKind;
    P::EType brushKind;
    const char *fileName;
    // The brush record of slot i is found at brushBase + i in a CSePa_PaintParamSet.
    int brushBase;
};

// The row order becomes the order of vecMasks and vecBrushes, which are compared element by
// element. A mask type needs a row here before an SMask of it can be built.
const SMaskType kMaskTypes[] = {
    {D::eTypeStandard, P::eMaskStandard, P::eParamTypeStandard, P::ePaintParamStandard, "StandardMask",
     CSePa_PaintParamSet::kStandardBase},
    {D::eTypeComposite, P::eMaskComposite, P::eParamTypeComposite, P::ePaintParamComposite, "CompositeMask",
     CSePa_PaintParamSet::kCompositeBase},
    {D::eTypeTexture, P::eMaskTexture, P::eParamTypeTexture, P::ePaintParamTexture, "TextureMask",
     CSePa_PaintParamSet::kTextureBase},
    {D::eType3D, P::eMask3D, P::eParamType3D, P::ePaintParam3D, "3DMask", CSePa_PaintParamSet::k3DBase},
};

// Null for a type without a row. MaskFileName() tests for that; the SMask constructor does not and
// relies on a type from the table.
const SMaskType *MaskType(D::EType type)
{
    for (const SMaskType &t : kMaskTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

// The way back from a brush's record kind to its row: an SBrush stores the kind, while Read() also
// needs the mask type and the brush base.
const SMaskType *BrushType(P::EType kind)
{
    for (const SMaskType &t : kMaskTypes)
        if (t.brushKind == kind)
            return &t;
    return nullptr;
}

// "<folder>/<name><slot as two digits>.dat", in one substitution so that a
// folder whose name holds "%1" keeps it.
QString BufferFilePath(const QString &folder, const QString &name, int index)
{
    // Slot 3 of the standard masks in folder "a" gives "a/StandardMask03.dat". Two digits are the
    // minimum width, not a limit.
    return QStringLiteral("%1/%2%3.dat").arg(folder, name, QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')));
}

// A size as a QSize reads it; a text that is none reads as 0 x 0 or less.
QSize ReadSize(const QSettings &settings, const QString &key) { return settings.value(key, QSize(0, 0)).toSize(); }

bool SameMaskParam(const SSePa_MaskParam &a, const SSePa_MaskParam &b)
{
    // The shared fields are compared here one by one; AreParamModified() answers for the effect's
    // own parameters.
    return a.m_eParamType == b.m_eParamType && a.m_uIndex == b.m_uIndex && a.strCOM_ImagePath == b.strCOM_ImagePath &&
           a.bCOM_Tiling == b.bCOM_Tiling && a.bCOM_AutoAspect == b.bCOM_AutoAspect &&
           a.iCOM_OriginalWidth == b.iCOM_OriginalWidth && a.iCOM_OriginalHeight == b.iCOM_OriginalHeight &&
           a.iTXT_TextureIdx == b.iTXT_TextureIdx && !a.AreParamModified(b);
}

bool SameBrush(const SSePa_BrushValues &a, const SSePa_BrushValues &b)
{
    // The numbers are compared exactly, without a tolerance, so the smallest change makes two
    // brushes differ.
    return a.m_bRayCastEnabled == b.m_bRayCastEnabled && a.m_bPickLuminanceEnabled == b.m_bPickLuminanceEnabled &&
           a.m_fBrushSizeRel == b.m_fBrushSizeRel && a.m_fOpacityRel == b.m_fOpacityRel &&
           a.m_fEdgeDetectRel == b.m_fEdgeDetectRel && a.m_fSoftnessRel == b.m_fSoftnessRel &&
           a.m_fToleranceRel == b.m_fToleranceRel;
}

} // namespace

// ------------------------------------------------------------------ slots

SSelectivePainterProject::SMask::SMask(D::EType type, int index)
    : eType(type), iIndex(index),
      // The 3D masks' buffer records: the second one holds no parameters of
      // its own.
      buffer(MaskType(type)->bufferKind, unsigned(index), !(type == D::eType3D && index == 1))
{
    // The 3D masks share param3D of the project, so their own oParam stays empty, and Write() and
    // Read() skip it for them.
    if (type != D::eType3D)
        oParam.emplace(MaskType(type)->paramKind, unsigned(index));
}

bool SSelectivePainterProject::SMask::operator==(const SMask &o) const
{
    const SSePa_MaskBufferParam &a = buffer, &b = o.buffer;
    // Both sides must agree on having parameters before either is dereferenced: once that holds,
    // testing one side is enough for both.
    return eType == o.eType && iIndex == o.iIndex && bUnbacked == o.bUnbacked && a.bOccupied == b.bOccupied &&
           a.bActive == b.bActive && a.fIntensityRel == b.fIntensityRel && a.iLayerFX == b.iLayerFX &&
           oParam.has_value() == o.oParam.has_value() && (!oParam || SameMaskParam(*oParam, *o.oParam));
}

SSelectivePainterProject::SImage::SImage(int index) : iIndex(index), buffer(P::eImageComposite, unsigned(index), true)
{
}

bool SSelectivePainterProject::SImage::operator==(const SImage &o) const
{
    return iIndex == o.iIndex && bUnbacked == o.bUnbacked && buffer.bOccupied == o.buffer.bOccupied;
}

bool SSelectivePainterProject::SBrush::operator==(const SBrush &o) const
{
    // As with the masks, equal has_value() comes first, so the second dereference is reached just
    // when both slots hold values.
    return eType == o.eType && iIndex == o.iIndex && oValues.has_value() == o.oValues.has_value() &&
           (!oValues || SameBrush(*oValues, *o.oValues));
}

quint64 SSelectivePainterProject::SBufferFile::Bytes() const
{
    // 0 stands for a buffer that cannot be loaded, and both FileCanHold() and ReadBufferFile()
    // turn it down.
    if (iWidth <= 0 || iHeight <= 0 || iBytesPerPixel <= 0)
        return 0;
    // Multiplied in 64 bits and then held against the 32-bit limit: 6000 x 4000 x 6 gives
    // 144,000,000, while 30000 x 30000 x 6 gives 5,400,000,000 and so returns 0.
    const quint64 n = quint64(iWidth) * quint64(iHeight) * quint64(iBytesPerPixel);
    return n <= std::numeric_limits<unsigned int>::max() ? n : 0;
}

// ------------------------------------------------------------------ record

SSelectivePainterProject::SSelectivePainterProject()
{
    for (const SMaskType &t : kMaskTypes) {
        const int slotCount = D::sMaxSubTypes(t.type);
        for (int i = 0; i < slotCount; ++i) {
            // A disabled slot is left out, but the others keep their own number. The position in
            // vecMasks may therefore differ from iIndex, and file names do not shift when a slot
            // is switched off.
            if (!D::sIsEnabled(t.type, unsigned(i)))
                continue;
            vecMasks.emplace_back(t.type, i);
            vecBrushes.emplace_back(t.brushKind, i);
        }
    }
    // Composite pictures follow the composite masks: one for each enabled slot, with the same
    // number.
    for (int i = 0; i < D::sMaxSubTypes(D::eTypeComposite); ++i)
        if (D::sIsEnabled(D::eTypeComposite, unsigned(i)))
            vecImages.emplace_back(i);
}

int SSelectivePainterProject::Unbacked() const
{
    int n = 0;
    for (const SMask &m : vecMasks)
        n += m.bUnbacked ? 1 : 0;
    for (const SImage &image : vecImages)
        n += image.bUnbacked ? 1 : 0;
    return n;
}

void SSelectivePainterProject::Write(QSettings &settings) const
{
    settings.setValue(VersionMajorKey(), iVersionMajor);
    settings.setValue(VersionMinorKey(), iVersionMinor);
    // Without a resolution no mask record is written either. Read() takes a missing size as 0 x 0
    // and leaves the masks absent, so the state survives the round trip.
    if (oMaskResolution) {
        settings.setValue(MaskResolutionKey(), *oMaskResolution);
        // The shared 3D parameters are saved once after the loop, however many 3D slots there are.
        bool any3D = false;
        for (const SMask &m : vecMasks) {
            any3D = any3D || m.eType == D::eType3D;
            if (m.oParam)
                m.oParam->Save(settings);
            m.buffer.Save(settings);
        }
        if (any3D)
            param3D.Save(settings);
    }
    if (oImageResolution) {
        settings.setValue(ImageResolutionKey(), *oImageResolution);
        for (const SImage &image : vecImages)
            image.buffer.Save(settings);
    }
    // Brushes do not depend on a resolution: their values are saved even when there are no masks
    // or pictures.
    for (const SBrush &b : vecBrushes) {
        if (!b.oValues)
            continue;
        // Serves just to open and close the settings group of this slot; values.Save() writes into
        // the group that is open at that moment.
        const P group(b.eType, unsigned(b.iIndex), true);
        if (!group.OpenGroup(settings))
            continue;
        CSePa_PaintParam::SUserParam values;
        // Copies the brush values into the base part of the record; whatever else an SUserParam
        // holds keeps its starting value.
        static_cast<SSePa_BrushValues &>(values) = *b.oValues;
        values.Save(settings);
        group.CloseGroup(settings);
    }
}

bool SSelectivePainterProject::FitsPicture(const QSize &size, const QSize &picture)
{
    // An empty picture fits nothing, and neither does an empty size.
    if (picture.width() < 1 || picture.height() < 1 || size.width() < 1 || size.height() < 1)
        return false;
    // Turned by quarters the masks keep the picture's sides, swapped.
    const qint64 longer = std::max(picture.width(), picture.height());
    // For a 6000 x 4000 picture, 4000 x 6000 fits because it is the picture turned. 7000 x 100
    // fails on its side, and 6000 x 6000 passes the sides but fails with 36 against 24 million
    // pixels. The products are taken in 64 bits.
    return size.width() <= longer && size.height() <= longer &&
           qint64(size.width()) * size.height() <= qint64(picture.width()) * picture.height();
}

SSelectivePainterProject SSelectivePainterProject::Read(const QSettings &settings, const std::optional<QSize> &picture)
{
    SSelectivePainterProject r;
    r.iVersionMajor = CSePa_SettingsReader::ReadInt(settings, VersionMajorKey(), -1);
    r.iVersionMinor = CSePa_SettingsReader::ReadInt(settings, VersionMinorKey(), -1);
    // The slots laid out by the constructor stay at their starting values here, and neither
    // resolution is set.
    if (!r.IsReadable())
        return r;
    // Handed to each record's Load() along with the settings, so a record can tell which version
    // it is reading.
    QPair<int, int> version(r.iVersionMajor, r.iVersionMinor);

    // Sizes are checked in 64 bits against the picture limits: a hostile
    // size never reaches an allocator.
    // Nor one larger than the project's picture: every mask slot is
    // allocated at the stated size, painted or not, before any file is read.
    auto refused = [&picture](const QSize &size) {
        // Called after both sides were found to be at least 1, so the casts to unsigned cannot
        // turn a negative side into a huge one.
        return !PictureLimits::Fits(uint64_t(size.width()), uint64_t(size.height())) ||
               (picture && !FitsPicture(size, *picture));
    };
    const QSize masks = ReadSize(settings, MaskResolutionKey());
    // A missing or empty size is no refusal: the resolution stays absent and bMasksRefused stays
    // false.
    if (masks.width() >= 1 && masks.height() >= 1) {
        if (refused(masks)) {
            // The resolution stays unset, so BufferFiles() lists no mask file. The composite
            // pictures are judged separately and may still be read.
            r.bMasksRefused = true;
        } else {
            r.oMaskResolution = masks;
            for (SMask &m : r.vecMasks) {
                if (m.oParam)
                    m.oParam->Load(settings, version);
                m.buffer.Load(settings, version);
            }
            r.param3D.Load(settings, version);
        }
    }
    const QSize images = ReadSize(settings, ImageResolutionKey());
    if (images.width() >= 1 && images.height() >= 1) {
        if (refused(images)) {
            r.bImagesRefused = true;
        } else {
            r.oImageResolution = images;
            for (SImage &image : r.vecImages)
                image.buffer.Load(settings, version);
        }
    }
    // The brush records know their slots' starting values, which a missing
    // key keeps.
    CSePa_PaintParamSet brushes;
    for (SBrush &b : r.vecBrushes) {
        const SMaskType *t = BrushType(b.eType);
        // The index is checked against the type's slot count before it is added to the base; a
        // larger one would reach into another type's records.
        if (t == nullptr || b.iIndex < 0 || b.iIndex >= D::sMaxSubTypes(t->type))
            continue;
        CSePa_PaintParam &p = brushes.At(t->brushBase + b.iIndex);
        p.Load(settings, version);
        // A slot for which the file held no values of its own stays empty, so saving the record
        // again writes no group for it.
        if (p.HasOwnValues())
            b.oValues = static_cast<const SSePa_BrushValues &>(p.User());
    }
    return r;
}

std::vector<SSelectivePainterProject::SBufferFile> SSelectivePainterProject::BufferFiles(const QString &folder) const
{
    std::vector<SBufferFile> files;
    if (oMaskResolution) {
        // Counted by position because that is what iMask stores. Unoccupied slots are skipped, so
        // neither the place in the returned list nor the slot number can stand in for it.
        for (std::size_t i = 0; i < vecMasks.size(); ++i) {
            const SMask &m = vecMasks[i];
            if (!m.buffer.bOccupied)
                continue;
            SBufferFile f;
            f.sPath = BufferFilePath(folder, MaskFileName(m.eType), m.iIndex);
            f.iWidth = oMaskResolution->width();
            f.iHeight = oMaskResolution->height();
            f.iBytesPerPixel = kMaskBytesPerPixel;
            f.iMask = int(i);
            files.push_back(f);
        }
    }
    if (oImageResolution) {
        for (std::size_t i = 0; i < vecImages.size(); ++i) {
            const SImage &image = vecImages[i];
            if (!image.buffer.bOccupied)
                continue;
            // iMask keeps its -1 here and iImage is set, which is how ReadFolder() tells the two
            // kinds apart.
            SBufferFile f;
            f.sPath = BufferFilePath(folder, ImageFileName(), image.iIndex);
            f.iWidth = oImageResolution->width();
            f.iHeight = oImageResolution->height();
            f.iBytesPerPixel = kImageBytesPerPixel;
            f.iImage = int(i);
            files.push_back(f);
        }
    }
    return files;
}

QString SSelectivePainterProject::FolderName() { return QStringLiteral("SelectivePainter"); }

QString SSelectivePainterProject::SettingsFilePath(const QString &folder)
{
    return folder + QStringLiteral("/SelectivePainter.ini");
}

QString SSelectivePainterProject::VersionMajorKey() { return QStringLiteral("VersionMajor"); }
QString SSelectivePainterProject::VersionMinorKey() { return QStringLiteral("VersionMinor"); }
QString SSelectivePainterProject::MaskResolutionKey() { return QStringLiteral("MaskResolution"); }
QString SSelectivePainterProject::ImageResolutionKey() { return QStringLiteral("CompositeImageResolution"); }
QString SSelectivePainterProject::ImageFileName() { return QStringLiteral("CompositeImage"); }

QString SSelectivePainterProject::MaskFileName(D::EType type)
{
    const SMaskType *t = MaskType(type);
    return t != nullptr ? QLatin1String(t->fileName) : QString();
}

std::optional<SSelectivePainterProject> SSelectivePainterProject::ReadFolder(const QString &folder,
                                                                             const std::optional<QSize> &picture)
{
    // A regular file only (QSettings would wait for ever on a FIFO).
    const QString ini = SettingsFilePath(folder);
    // No result means there is no settings file. A file of an unreadable version does give a
    // record, which IsReadable() has to be asked about.
    if (!QFileInfo(ini).isFile())
        return std::nullopt;
    QSettings settings(ini, QSettings::IniFormat);
    SSelectivePainterProject r = Read(settings, picture);
    // BufferFiles() returns its own list, so the slots can be changed while the loop runs; the
    // stored positions stay valid because no slot is added or removed.
    for (const SBufferFile &f : r.BufferFiles(folder)) {
        if (FileCanHold(f.sPath, f.Bytes()))
            continue;
        if (f.iMask >= 0) {
            // Both flags change together: the first keeps the slot from being loaded, the second
            // lets Unbacked() count what was lost.
            r.vecMasks[std::size_t(f.iMask)].buffer.bOccupied = false;
            r.vecMasks[std::size_t(f.iMask)].bUnbacked = true;
        } else if (f.iImage >= 0) {
            r.vecImages[std::size_t(f.iImage)].buffer.bOccupied = false;
            r.vecImages[std::size_t(f.iImage)].bUnbacked = true;
        }
    }
    return r;
}

// The forms the buffer reader takes: exactly the plain bytes, or a
// compressed block that names that length and is neither larger than such a
// stream can be nor too small to unpack to it.
bool SSelectivePainterProject::FileCanHold(const QString &path, quint64 bytes)
{
    if (bytes == 0 || bytes > std::numeric_limits<unsigned int>::max())
        return false;
    QFile file;
    if (!Helper::OpenRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size < 0)
        return false;
    // A file of exactly the right length is taken as plain pixels without looking at its content.
    if (quint64(size) == bytes)
        return true;
    // For 2,000,000 bytes a compressed file may have 1,940 to 2,021,024 bytes; the lower bound
    // follows from deflate shrinking data by at most about 1032 to 1. Sizes below 4 are sorted out
    // first, or the unsigned subtraction would wrap.
    if (size < 4 || quint64(size) > bytes + bytes / 100 + 1024 || (quint64(size) - 4) * 1032 + 2048 < bytes)
        return false;
    unsigned char b[4];
    if (file.read(reinterpret_cast<char *>(b), 4) != 4)
        return false;
    // The length stands in front of the stream with its highest byte first, as qCompress() writes
    // it: 00 1E 84 80 is 2,000,000. The bytes are widened before shifting, since a first byte of
    // 80 or more would not fit a signed int.
    const quint64 length = (quint64(b[0]) << 24) | (quint64(b[1]) << 16) | (quint64(b[2]) << 8) | quint64(b[3]);
    return length == bytes;
}

int SSelectivePainterProject::ReadBufferFile(const SBufferFile &file, unsigned short *data)
{
    // The caller must supply at least this many bytes in data; the size of the block cannot be
    // checked here. Bytes() stays within 32 bits, so the cast below loses nothing.
    const quint64 bytes = file.Bytes();
    if (data == nullptr || bytes == 0)
        return 1;
    return LoadSeriesDataBufferEitherForm(reinterpret_cast<char *>(data), unsigned(bytes), file.sPath);
}

bool SSelectivePainterProject::operator==(const SSelectivePainterProject &o) const
{
    // The refusal flags count too: a record whose masks were refused is not equal to one that
    // never had any. Slots are compared in order, including those that are not occupied.
    return iVersionMajor == o.iVersionMajor && iVersionMinor == o.iVersionMinor &&
           oMaskResolution == o.oMaskResolution && bMasksRefused == o.bMasksRefused && vecMasks == o.vecMasks &&
           SameMaskParam(param3D, o.param3D) && oImageResolution == o.oImageResolution &&
           bImagesRefused == o.bImagesRefused && vecImages == o.vecImages && vecBrushes == o.vecBrushes;
}
