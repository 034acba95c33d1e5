// The user textures of the selective painting window and the dialogs for
// texture database files.
#include "tavmainwindow.h"

#include "MP_calc.h"
#include "appdata.h"
#include "tavmessagebox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <cstdio>

namespace {

// Both ends belong to the range, so loops over the slots run with <=.
constexpr int kFirstSlot = 800;
constexpr int kLastSlot = 863;
// Returned once the arguments have passed and the user has seen the box; -8 (no path) and -10
// (slot out of range) come back without that box.
constexpr int kCancelled = -11;

bool IsUserSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

} // namespace

QString TavMainWindow::SelectivePainterUserTextureFile(int slot)
{
    if (!IsUserSlot(slot))
        return QString();
    // The file number counts from the first slot, in three digits: slot 800 is sp_000.dat, slot
    // 863 is sp_063.dat. A change here would cut users off from files already stored.
    return Platform::AppDataFolder() + QStringLiteral("textures/") +
           QString::asprintf("sp_%03d.dat", slot - kFirstSlot);
}

bool TavMainWindow::SelectivePainterIsUserTexture(int slot)
{
    return IsUserSlot(slot) && QFile::exists(SelectivePainterUserTextureFile(slot));
}

// A slot without a file counts as removed and gives 0; -1 means the file is there but could not be
// deleted. Texture data already loaded is not freed here, that is what
// SelectivePainterUpdateTextures() does.
int TavMainWindow::SelectivePainterRemoveUserTexture(int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    const QString file = SelectivePainterUserTextureFile(slot);
    if (QFile::exists(file) && !QFile::remove(file)) {
        std::printf("TavMainWindow::SelectivePainterRemoveUserTexture() -> Not removed: %s\n",
                    file.toLocal8Bit().constData());
        return -1;
    }
    return 0;
}

int TavMainWindow::SelectivePainterRemoveAllUserTextures()
{
    // One file that cannot be deleted does not end the loop: the remaining slots are still
    // emptied, and the -1 is kept to the end.
    int result = 0;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (SelectivePainterRemoveUserTexture(slot) != 0)
            result = -1;
    return result;
}

void TavMainWindow::SelectivePainterUpdateTextures()
{
    // Runs over the whole range without asking which slots have a file, so the data of a texture
    // whose file was just removed is released too.
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        MP_UI_FreeTextureData(slot);
}

namespace {

// The content functions that make and store user textures are not part of
// this version; the user hears so instead of nothing happening.
int NotAvailable(QWidget* parent)
{
    TavMessageBox box(parent, QMessageBox::Information, TavMainWindow::tr("Hinweis"),
                      TavMainWindow::tr("Diese Funktion ist in dieser Programmversion noch nicht verfügbar."),
                      QString(), TavMainWindow::tr("Ok"));
    box.exec();
    return kCancelled;
}

} // namespace

int TavMainWindow::SelectivePainterLoadAndCreateUserTexture(const QString& path, int slot)
{
    // The slot is tested before the path: slot 900 with an empty path gives -10, not -8.
    if (!IsUserSlot(slot))
        return -10;
    if (path.isEmpty())
        return -8;
    return NotAvailable(this);
}

int TavMainWindow::SelectivePainterLoadTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return -8;
    return NotAvailable(this);
}

int TavMainWindow::SelectivePainterSaveTextureDatabase(QString path)
{
    // An empty path means that the user is asked. The second test is needed because a cancelled
    // dialog returns an empty path as well.
    if (path.isEmpty())
        path = TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return -8;
    return NotAvailable(this);
}

int TavMainWindow::SelectivePainterSaveUserTextureAsImage(QString, int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    return NotAvailable(this);
}

QString TavMainWindow::TextureDatabaseLoadFileDialog()
{
    const QString caption = tr("Texturdatenbank einladen");
    const QString start = DialogStartFolder(-1, QDir::homePath());
    const QString filter = QStringLiteral("*.tdb");
    // s_OpenFileName, when set, takes the dialog's place with the same arguments.
    const QString path = s_OpenFileName ? s_OpenFileName(this, caption, start, filter)
                                        : QFileDialog::getOpenFileName(this, caption, start, filter);
    // Also reached after a cancel, then with an empty path. The -1 is the same as in
    // DialogStartFolder above and in the save dialog; keep the four calls in step.
    RememberDialogFolder(path, -1);
    return path;
}

QString TavMainWindow::TextureDatabaseSaveFileDialog()
{
    const QString caption = tr("Texturdatenbank speichern");
    const QString start = DialogStartFolder(-1, QDir::homePath());
    const QString filter = QStringLiteral("Texture Database (*.tdb)");
    const QString path = s_SaveFileName ? s_SaveFileName(this, caption, start, filter)
                                        : QFileDialog::getSaveFileName(this, caption, start, filter);
    RememberDialogFolder(path, -1);
    return path;
}
