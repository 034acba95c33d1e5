// The user textures of the selective painting window and the texture
// database files.
#include "cusertexturestore.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "appdata.h"
#include "content/ctexturedatabase.h"
#include "content/cusertexturetile.h"
#include "document/cimagewriter.h"
#include "document/clastsaveformat.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavfiledialogs.h"
#include "services/tavmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// There are 64 slots, and the files count from zero: slot 800 belongs to sp_000.dat, slot 863 to
// sp_063.dat.
constexpr int kFirstSlot = 800;
constexpr int kLastSlot = 863;
// Differs from the -8 of an empty path or a cancelled file dialog, so a caller can tell which of
// the two the user left.
constexpr int kCancelled = -11;
constexpr int kMaxSide = CUserTextureTile::kMaxSide;

bool IsUserSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

// Every failure of these functions reaches the user, not only the log.
void TellUser(QWidget *parent, const QString &text)
{
    // exec() is modal: the failing function returns its error code after the user has closed the
    // box.
    TavMessageBox box(parent, QMessageBox::Warning, TavMainWindow::tr("Fehler"), text, QString(),
                      TavMainWindow::tr("OK"));
    box.exec();
}

// A database file always ends in ".tdb" (in any case).
QString WithDatabaseEnding(const QString &path)
{
    // "a" becomes "a.tdb" and "a.TDB" stays as it is. Saving and loading both pass through here,
    // so a name typed without the ending finds the same file again.
    return path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".tdb");
}

} // namespace

CUserTextureStore::CUserTextureStore(TavMainWindow &window) : m_Window(window) {}

QString CUserTextureStore::SelectivePainterUserTextureFile(int slot)
{
    // The empty name marks a slot outside the range; the functions below test the slot themselves
    // before they use the name on a file.
    if (!IsUserSlot(slot))
        return QString();
    // Slot 805 gives "textures/sp_005.dat". The folder is joined without a separator, so the one
    // from AppDataFolder() has to end in it.
    return Platform::AppDataFolder() + QStringLiteral("textures/") +
           QString::asprintf("sp_%03d.dat", slot - kFirstSlot);
}

bool CUserTextureStore::SelectivePainterIsUserTexture(int slot)
{
    // The file alone decides, not what the library holds: a slot whose file is damaged still
    // counts as a user texture although nothing could be loaded into it.
    return IsUserSlot(slot) && QFile::exists(SelectivePainterUserTextureFile(slot));
}

int CUserTextureStore::SelectivePainterRemoveUserTexture(int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    const QString file = SelectivePainterUserTextureFile(slot);
    // A slot without a file counts as removed and gives 0, so removing twice does no harm. Just
    // the file goes: the library keeps its copy until SelectivePainterUpdateTextures() frees the
    // slot.
    if (QFile::exists(file) && !QFile::remove(file)) {
        qCWarning(lcGui, "TavMainWindow::SelectivePainterRemoveUserTexture() -> Not removed: %s",
                  file.toLocal8Bit().constData());
        return -1;
    }
    return 0;
}

int CUserTextureStore::SelectivePainterRemoveAllUserTextures()
{
    int result = 0;
    // One file that cannot be removed does not end the loop; the remaining slots are still emptied
    // and the failure shows in the result alone.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (SelectivePainterRemoveUserTexture(slot) != 0)
            result = -1;
    return result;
}

void CUserTextureStore::SelectivePainterUpdateTextures()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const QString file = SelectivePainterUserTextureFile(slot);
        // The files are the master copy. A slot without one is freed, so a texture whose file was
        // removed also disappears from the library.
        if (!QFile::exists(file)) {
            MP_UI_FreeTextureData(slot);
            continue;
        }
        // A damaged file leaves its slot empty: it is outside input, read
        // only within the sizes a user texture may have.
        const int rc = MP_UI_LoadTextureFileToSlot(slot, QFile::encodeName(file).constData(), kMaxSide);
        if (rc != 0)
            qCDebug(lcTrace, "%s",
                    qPrintable(
                        QStringLiteral("TavMainWindow::SelectivePainterUpdateTextures() -> Slot %1 left empty (%2): %3")
                            .arg(slot)
                            .arg(rc)
                            .arg(file)));
    }
}

int CUserTextureStore::ChooseTextureEdgeMethod()
{
    // Blending is the box's yes button and mirroring an added third one. Whatever ends the box
    // without one of these two comes out as -1, which callers recognise by being negative.
    TavMessageBox box(&m_Window, QMessageBox::Question, tr("Textur erstellen"),
                      tr("Wie sollen die Kanten der Textur nahtlos aneinandergefügt werden?\n\n"
                         "Überblenden: die Nähte werden mit passenden Stellen des Bildes überdeckt.\n"
                         "Spiegeln: das Bild wird mit seinen Spiegelbildern zu einer Kachel gelegt."),
                      tr("Überblenden"), tr("Abbrechen"));
    // The pointer is kept because clickedButton() can be compared with it after exec().
    QPushButton *mirror = box.addButton(tr("Spiegeln"), QMessageBox::ActionRole);
    box.SetYesIsStandardButton();
    box.exec();
    if (box.YesClicked())
        return CUserTextureTile::eBlend;
    if (box.clickedButton() == mirror)
        return CUserTextureTile::eMirror;
    return -1;
}

int CUserTextureStore::SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    if (path.isEmpty())
        return -8;
    // Asked before the picture is read or a file written, so cancelling leaves the slot as it was.
    const int method = ChooseTextureEdgeMethod();
    if (method < 0)
        return kCancelled;
    constexpr int side = CUserTextureTile::kSize;
    std::vector<unsigned short> tile;
    // Override cursors form a stack, so each one set needs its restore. There is no return between
    // the two calls, and the message boxes below open with the normal cursor again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (method == CUserTextureTile::eMirror) {
        // Loaded at half the side, 256 of 512, because the picture and its mirror images fill the
        // tile together.
        tile = CUserTextureTile::Mirrored(CUserTextureTile::LoadSquare(path, side / 2), side);
    } else {
        tile = CUserTextureTile::LoadSquare(path, side);
        // The test for an empty tile comes after both branches, so this call and Mirrored() also
        // receive the empty result of a picture that could not be loaded.
        CUserTextureTile::MakeSeamless(tile, side);
    }
    QApplication::restoreOverrideCursor();
    if (tile.empty()) {
        TellUser(&m_Window, tr("Das Bild konnte nicht geladen werden:\n%1").arg(path));
        return -1;
    }
    const QString file = SelectivePainterUserTextureFile(slot);
    // The folder need not exist before the first texture is made, and writing the file does not
    // rely on it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The tile is worked on in 16 bits and stored in 8, which makes the 3 bytes per pixel given to
    // the writer below.
    const std::vector<uint8_t> rgb = CUserTextureTile::To8Bit(tile);
    if (MP_textureWriteFile(QFile::encodeName(file).constData(), side, side, 3, rgb.data()) != 0) {
        TellUser(&m_Window, tr("Die Textur konnte nicht gespeichert werden:\n%1").arg(file));
        return -1;
    }
    qCDebug(lcTrace, "%s",
            qPrintable(QStringLiteral(
                           "TavMainWindow::SelectivePainterLoadAndCreateUserTexture() -> Slot %1 from %2 (method %3)")
                           .arg(slot)
                           .arg(path)
                           .arg(method)));
    // The slot is filled from the file just written, not from the tile in memory, so the library
    // shows what a later SelectivePainterUpdateTextures() would load. If this fails, the file
    // stays.
    if (MP_UI_LoadTextureFileToSlot(slot, QFile::encodeName(file).constData(), kMaxSide) != 0) {
        TellUser(&m_Window, tr("Die Textur konnte nicht geladen werden:\n%1").arg(file));
        return -1;
    }
    return 0;
}

int CUserTextureStore::SelectivePainterSaveUserTextureAsImage(QString path, int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    // The slot's file is what the texture is; the library's copy of it may
    // be older or freed.
    const QString file = SelectivePainterUserTextureFile(slot);
    int w = 0, h = 0, item = 0;
    void *pixels = nullptr;
    // Read before a file name is asked for, so an empty or damaged slot is reported without
    // sending the user through the dialog first. The pixels come back in a malloc'd block that
    // this function has to free.
    const int rc = MP_textureReadFile(QFile::encodeName(file).constData(), kMaxSide, &w, &h, &item, &pixels);
    if (rc != 0) {
        TellUser(&m_Window, rc == MP_ERR_FILE
                                ? tr("Dieses Feld enthält keine eigene Textur.")
                                : tr("Die Textur ist beschädigt und kann nicht gespeichert werden:\n%1").arg(file));
        return -1;
    }
    // Multiplied as size_t, since this count sizes the copies below.
    const std::size_t n = std::size_t(w) * std::size_t(h);
    std::vector<unsigned short> rgb48;
    // 3 bytes per pixel are 8-bit colours and get widened; otherwise the three 16-bit values of
    // each pixel are copied. The image writer gets 16 bits per channel either way.
    if (item == 3)
        rgb48 = CUserTextureTile::To16Bit(static_cast<const uint8_t *>(pixels), n);
    else
        rgb48.assign(static_cast<const unsigned short *>(pixels), static_cast<const unsigned short *>(pixels) + n * 3);
    // Freed as soon as the copy exists, so none of the returns below has to release it.
    std::free(pixels);

    if (path.isEmpty()) {
        const QString caption = tr("Textur als Bilddatei speichern");
        // The suggested name carries the library's slot number, such as Texture_805, not the
        // number in the slot file's name.
        const QString start = m_Window.FileDialogs().DialogStartFolder(-1, QDir::homePath()) + "/" +
                              QString::asprintf("Texture_%03d", slot);
        const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;PNG 16-Bit (*.png);;"
                                              "TIFF 16-Bit (*.tiff)");
        // Preset to the first type. The replaceable s_SaveFileName function does not report a
        // selected type, so with it a name without an ending is completed from this one.
        QString selected = filter.section(QStringLiteral(";;"), 0, 0);
        const QString chosen = TavMainWindow::s_SaveFileName
                                   ? TavMainWindow::s_SaveFileName(&m_Window, caption, start, filter)
                                   : QFileDialog::getSaveFileName(&m_Window, caption, start, filter, &selected);
        if (chosen.isEmpty())
            return -8;
        m_Window.FileDialogs().RememberDialogFolder(chosen, -1);
        // A name without an ending takes the selected type's.
        path = CLastSaveFormat::CompletePath(chosen, selected);
        // An empty result means that no known picture type fits the chosen name.
        if (path.isEmpty()) {
            TellUser(&m_Window, CImageWriter::UnknownTypeText(chosen));
            return -1;
        }
    }
    // The writer tells the user why a file could not be written.
    return m_Window.Document().SaveImageFile(path, rgb48.data(), 0, false, w, h, QString(), nullptr) ? 0 : -1;
}

int CUserTextureStore::SelectivePainterSaveTextureDatabase(QString path)
{
    // The dialog is asked just when no path came in; a path still empty afterwards means the user
    // cancelled.
    if (path.isEmpty())
        path = m_Window.FileDialogs().TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return -8;
    return SaveTextureDatabase(WithDatabaseEnding(path));
}

int CUserTextureStore::SaveTextureDatabase(const QString &path)
{
    // Goes on past damaged textures and writes the sound ones. The result is then still -1, with
    // the damaged ones named to the user, although the database file exists.
    QList<CTextureDatabase::SEntry> entries;
    QStringList damaged;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        QFile file(SelectivePainterUserTextureFile(slot));
        if (!file.exists())
            continue;
        CTextureDatabase::SEntry entry;
        entry.slot = slot;
        // The size is compared with the largest texture a slot may hold, 6 bytes per pixel at the
        // full side, before the file is read into memory. A file too large or not opened leaves
        // the entry's texture empty for the check below.
        if (file.size() <= qint64(MP_textureEncodedSize(kMaxSide, kMaxSide, 6)) && file.open(QIODevice::ReadOnly))
            entry.texture = file.readAll();
        // The user sees slots counted from 1: slot 805 is reported as 6, while its file is
        // sp_005.dat.
        if (CTextureDatabase::IsSoundTexture(entry.texture))
            entries.append(entry);
        else
            damaged << QString::number(slot - kFirstSlot + 1);
    }
    // Written beside the target and renamed over it: an old database is
    // never lost to a failed write.
    QSaveFile out(path);
    const QByteArray data = CTextureDatabase::Encode(entries);
    // The order matters: commit() does the renaming and is reached after a complete write. In the
    // other cases the QSaveFile drops its temporary file and the old database stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        TellUser(&m_Window, tr("Die Texturdatenbank konnte nicht gespeichert werden:\n%1").arg(path));
        return -1;
    }
    qCDebug(
        lcTrace, "%s",
        qPrintable(
            QStringLiteral("TavMainWindow::SaveTextureDatabase() -> %1 textures: %2").arg(entries.size()).arg(path)));
    if (!damaged.isEmpty()) {
        TellUser(&m_Window, tr("Diese Texturen sind beschädigt und fehlen in der Texturdatenbank: %1")
                                .arg(damaged.join(QStringLiteral(", "))));
        return -1;
    }
    return 0;
}

int CUserTextureStore::SelectivePainterLoadTextureDatabase(const QString &givenPath)
{
    if (givenPath.isEmpty())
        return -8;
    const QString path = WithDatabaseEnding(givenPath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TellUser(&m_Window, tr("Die Texturdatenbank konnte nicht geöffnet werden:\n%1").arg(path));
        return -1;
    }
    // Read whole and checked completely before a user texture is touched.
    QList<CTextureDatabase::SEntry> entries;
    // Starts as damaged, so a file beyond the size limit gets that message without being read.
    CTextureDatabase::EResult result = CTextureDatabase::eDamaged;
    if (file.size() <= CTextureDatabase::MaxFileSize())
        result = CTextureDatabase::Decode(file.readAll(), &entries);
    file.close();
    if (result != CTextureDatabase::eOk) {
        const QString text = result == CTextureDatabase::eForeign ? tr("Die Datei ist keine Texturdatenbank:\n%1")
                             : result == CTextureDatabase::eNewerVersion
                                 ? tr("Die Texturdatenbank stammt aus einer neueren Programmversion:\n%1")
                                 : tr("Die Texturdatenbank ist beschädigt:\n%1");
        TellUser(&m_Window, text.arg(path));
        return -1;
    }
    // All slot files share one folder, so the first slot's name is enough to find it. QSaveFile
    // does not create folders.
    const QString folder = QFileInfo(SelectivePainterUserTextureFile(kFirstSlot)).absolutePath();
    QDir().mkpath(folder);
    QSet<int> kept;
    bool ok = true;
    for (const CTextureDatabase::SEntry &e : entries) {
        // Each file is written under a temporary name and renamed.
        QSaveFile out(SelectivePainterUserTextureFile(e.slot));
        // The first failure ends the loop. Slots already renamed keep their new texture, and the
        // removal below is skipped.
        ok = out.open(QIODevice::WriteOnly) && out.write(e.texture) == e.texture.size() && out.commit();
        if (!ok)
            break;
        kept.insert(e.slot);
    }
    // The set replaces the current one: slots it leaves out are emptied,
    // but only once every texture of it is in place.
    for (int slot = kFirstSlot; ok && slot <= kLastSlot; ++slot)
        if (!kept.contains(slot) && SelectivePainterRemoveUserTexture(slot) != 0)
            ok = false;
    // Runs after a failure too, so the library matches whatever files are now in the folder.
    SelectivePainterUpdateTextures();
    if (!ok) {
        TellUser(&m_Window, tr("Die Texturdatenbank konnte nicht vollständig übernommen werden:\n%1").arg(path));
        return -1;
    }
    qCDebug(lcTrace, "%s",
            qPrintable(QStringLiteral("TavMainWindow::SelectivePainterLoadTextureDatabase() -> %1 textures: %2")
                           .arg(entries.size())
                           .arg(path)));
    return 0;
}
