// The selective painting window's user textures (library slots 800..863, one
// file "textures/sp_NNN.dat" each in the application data folder) and the
// texture database files that hold a whole set of them. The main window owns
// one store; the slot files themselves need no window.
#ifndef CUSERTEXTURESTORE_H
#define CUSERTEXTURESTORE_H

#include <QCoreApplication>
#include <QString>

class TavMainWindow;

class CUserTextureStore {
    // The texts keep the main window's translation context, where their
    // translations are.
    Q_DECLARE_TR_FUNCTIONS(TavMainWindow)

public:
    explicit CUserTextureStore(TavMainWindow &window);
    CUserTextureStore(const CUserTextureStore &) = delete;
    CUserTextureStore &operator=(const CUserTextureStore &) = delete;

    static QString SelectivePainterUserTextureFile(int slot);
    static bool SelectivePainterIsUserTexture(int slot);
    // 0, or -10 for a slot outside 800..863, -1 when the file stays.
    static int SelectivePainterRemoveUserTexture(int slot);
    static int SelectivePainterRemoveAllUserTextures();
    // Empties the user texture slots of the library and fills each again
    // from its file; a damaged file leaves its slot empty and is logged.
    static void SelectivePainterUpdateTextures();
    // The functions below return 0, or -10 for a slot outside 800..863, -8
    // for an empty path (or a cancelled file dialog), -11 when the user
    // cancelled the question, -1 for a failure the user has been told of.
    // A texture from a picture: asks how the edges are to meet, makes the
    // centred square of the picture a seamless 512 x 512 tile, writes the
    // slot's file and fills the slot.
    int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot);
    // Replaces the user textures by the set in a texture database file
    // (".tdb" is added); a damaged or foreign file changes nothing.
    int SelectivePainterLoadTextureDatabase(const QString &path);
    // All user textures into one texture database file (".tdb" is added),
    // through SaveTextureDatabase; an empty path asks for one.
    int SelectivePainterSaveTextureDatabase(QString path);
    int SaveTextureDatabase(const QString &path);
    // A slot's texture as a picture file; an empty path asks for one.
    int SelectivePainterSaveUserTextureAsImage(QString path, int slot);
    // The question how the edges of a new texture are to meet: a
    // CUserTextureTile::EMethod, or -1 when cancelled.
    int ChooseTextureEdgeMethod();

private:
    TavMainWindow &m_Window;
};

#endif
