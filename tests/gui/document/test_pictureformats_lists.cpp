// Every list of picture formats agrees with the one table: what the open
// dialog offers is taken from a hand-over message (a second start, a
// double-click on the desktop), listed by the batch window, registered by
// the desktop entry with a MIME type the shared MIME database maps the
// extension to, and has a header check before its decoder or is marked as
// left to its decoder's own bounds.
#include "document/creceivedmessage.h"
#include "exposure/pictureformats.h"
#include "exposure/pictureheaders.h"
#include "series/cbatchrules.h"

#include <FreeImage.h>

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using PictureFormats::ECheck;

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The globs of each MIME type of a shared-mime-info package ("*.jpg"),
// lower case, under the type's name and each of its aliases.
QMap<QString, QSet<QString>> Globs(const QByteArray &xml)
{
    QMap<QString, QSet<QString>> globs;
    QMap<QString, QString> aliases;
    QXmlStreamReader r(xml);
    QString type;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("mime-type"))
            type = r.attributes().value("type").toString();
        else if (r.name() == QLatin1String("glob") && !type.isEmpty())
            globs[type].insert(r.attributes().value("pattern").toString().toLower());
        else if (r.name() == QLatin1String("alias") && !type.isEmpty())
            aliases[r.attributes().value("type").toString()] = type;
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it)
        globs[it.key()] += globs.value(it.value());
    return globs;
}

QStringList DesktopMimeTypes()
{
    const QString entry = QString::fromUtf8(ReadFile(QStringLiteral(MP_DESKTOP_ENTRY)));
    for (const QString &line : entry.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("MimeType=")))
            return line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QStringList();
}

} // namespace

// The open dialog's text the user sees, as it always read; the table gives
// it whole.
TEST(PictureFormatsLists, TheOpenFilterReadsAsBefore)
{
    EXPECT_EQ(PictureFormats::OpenFilters().toStdString(),
              ";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32)"
              ";;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr)"
              ";;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng)"
              ";;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl)"
              ";;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw)"
              ";;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 *.raw *.rwl)"
              ";;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw)"
              ";;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // 48 patterns, .rwl under two labels; JPEG XR, which this machine's
    // decoder cannot read, is offered no more.
    EXPECT_EQ(PictureFormats::OfferedExtensions().size(), 47);
}

TEST(PictureFormatsLists, WhatTheOpenDialogOffersEveryListTakes)
{
    const QStringList offered = PictureFormats::OfferedExtensions();
    ASSERT_FALSE(offered.isEmpty());
    const QStringList desktop = DesktopMimeTypes();
    ASSERT_FALSE(desktop.isEmpty()) << MP_DESKTOP_ENTRY;
    EXPECT_EQ(desktop.first(), "application/x-torvale-project");
    const QMap<QString, QSet<QString>> ours = Globs(ReadFile(QStringLiteral(MP_MIME_ENTRY)));
    ASSERT_TRUE(ours.contains("application/x-torvale-project"));
    // The shared database's own types, where this machine has it.
    const QByteArray shared = ReadFile(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"));
    const QMap<QString, QSet<QString>> system = Globs(shared);

    for (const QString &extension : offered) {
        SCOPED_TRACE(extension.toStdString());
        // A double-click or a second start with the file, in any case.
        for (const QString &path : {"/a/b c/shot" + extension, "/a/SHOT" + extension.toUpper()}) {
            const CReceivedMessage::SParsed parsed = CReceivedMessage::Parse(path);
            EXPECT_EQ(parsed.m_eKind, CReceivedMessage::eIMAGES) << path.toStdString();
            EXPECT_EQ(parsed.m_Paths, QStringList{path});
        }
        EXPECT_EQ(CBatchRules::FilterFiles({"/a/shot" + extension}, 63, QString()).size(), 1);

        const QString mime = PictureFormats::MimeType(extension);
        EXPECT_TRUE(desktop.contains(mime)) << mime.toStdString();
        const QString glob = "*" + extension;
        EXPECT_TRUE(ours.value(mime).contains(glob) || system.value(mime).contains(glob))
            << mime.toStdString() << " does not know " << glob.toStdString();

        const int format = PictureFormats::FormatOfExtension(extension);
        EXPECT_TRUE(PictureFormats::Listed(format));
        EXPECT_NE(PictureFormats::HeaderCheck(format), ECheck::None);
    }
    // The batch window lists exactly what the dialog offers.
    const QStringList batch = CBatchRules::ExtensionsForBits(63);
    EXPECT_EQ(QSet<QString>(batch.begin(), batch.end()), QSet<QString>(offered.begin(), offered.end()));
    // The desktop entry registers nothing the dialog does not offer.
    for (const QString &mime : desktop.mid(1))
        EXPECT_TRUE(PictureFormats::OfferedMimeTypes().contains(mime)) << mime.toStdString();
}

// The table's facts hold where the program acts on them: FreeImage names the
// same format by the extension (where it knows the extension), and the
// header checks the table names are the ones the gate runs.
TEST(PictureFormatsLists, TheTableAgreesWithFreeImageAndTheGate)
{
    FreeImage_Initialise(FALSE);
    for (const QString &extension : PictureFormats::HandOverExtensions()) {
        SCOPED_TRACE(extension.toStdString());
        const int format = PictureFormats::FormatOfExtension(extension);
        const int byName = FreeImage_GetFIFFromFilename(QByteArray("x" + extension.toLatin1()).constData());
        // FreeImage knows neither ".tif32" (the program's own name for a
        // float TIFF) nor ".nrf".
        if (extension == ".tif32" || extension == ".nrf") {
            EXPECT_EQ(byName, FIF_UNKNOWN);
        } else {
            EXPECT_EQ(byName, format);
        }
        EXPECT_EQ(PictureFormats::IsRaw(format), format == FIF_RAW);
    }
    // Eight bytes: the start of a TIFF, whose directory lies past the end.
    QTemporaryDir dir;
    const QString path = dir.filePath("probe");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray("II*\0\x08\0\0\0", 8)), 8);
    }
    const QList<int> listed = PictureFormats::ListedFormats();
    EXPECT_EQ(QSet<int>(listed.begin(), listed.end()).size(), listed.size()) << "a format listed twice";
    for (const int format : listed) {
        SCOPED_TRACE(FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format)));
        const ECheck check = PictureFormats::HeaderCheck(format);
        EXPECT_NE(check, ECheck::None);
        // A check of this process names its reader; one left to the
        // decoder's bounds names none.
        const bool named = QByteArray(PictureFormats::HeaderReader(format)) != "NoCheck";
        if (check == ECheck::Bounds) {
            EXPECT_FALSE(named);
        } else if (check != ECheck::FreeImage) {
            EXPECT_TRUE(named);
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        PictureFile::SHeader header;
        EXPECT_EQ(PictureFile::ReadCheckedHeader(format, f, &header), check == ECheck::File || check == ECheck::Joined);
    }
    // A format the table does not list has no check of its own here.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    PictureFile::SHeader header;
    EXPECT_FALSE(PictureFile::ReadCheckedHeader(FIF_UNKNOWN, f, &header));
    EXPECT_FALSE(PictureFormats::Listed(FIF_UNKNOWN));
    EXPECT_EQ(PictureFormats::FormatOfExtension(".txt"), -1);
}
