#ifndef CSEPA_SELECTOR_H
#define CSEPA_SELECTOR_H

#include <QVarLengthArray>
#include <QWidget>

class IMainWindowAccess;
class CSePa_TextureDatabaseControls;
class CSePa_TextureGeneralControls;
class CSePa_TextureThumbnail;
class QVBoxLayout;

// The texture selector of the central area: 8 x 8 thumbnails of the user
// texture slots 800..863 (cell j shows slot 800 + j), where the user picks
// the texture of a Texture mask and loads, saves or deletes user textures,
// and under them the texture database buttons and a close button.
class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstUserTexture = 800;
    static constexpr int kLastUserTexture = 863;
    // Height kept free under the grid for the button row.
    static constexpr int kBottomRowHeight = 68;
    static constexpr int kGridSpacing = 18;

    // window: the main window whose file dialogs and user textures the
    // selector uses; null for a selector of its own, which loads nothing.
    explicit CSePa_Selector(QWidget *parent, IMainWindowAccess *window = nullptr);

    // Marks a texture as the current one (-1: none) and refreshes the grid.
    void Init(int textureIdx);
    // Hides the corner buttons of every thumbnail.
    void Reset();

    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    int SelectedTexture() const { return m_iSelectedTextureIdx; }
    bool AnyUserTexture() const { return m_bAnyUserTexture; }
    int Count() const { return int(m_Thumbnails.size()); }
    CSePa_TextureThumbnail *Thumbnail(int cell) const { return m_Thumbnails.value(cell, nullptr); }
    CSePa_TextureDatabaseControls *DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls *GeneralControls() const { return m_pGeneralControls; }
    // The edge of a square cell for a contents area; 0 when none fits.
    static int CellEdge(const QSize &contents, int columns, int rows);

signals:
    void SigTextureSelect(int iIdx);
    void SigClose();

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnClose();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    IMainWindowAccess *m_pMainWindow = nullptr;
    void CreateGrid();
    void CreateBottomControls();
    void InitGrid();
    void ResizeGrid();
    bool IsCell(int iIdx) const { return iIdx >= 0 && iIdx < Count(); }
    // Tells the user that an operation on user textures failed.
    void ReportFailure(const QString &title, const QString &text);

    int m_iRows;
    int m_iColumns;
    int m_iSelectedTextureIdx = -1;
    bool m_bAnyUserTexture = false;
    QVarLengthArray<CSePa_TextureThumbnail *, 256> m_Thumbnails;
    QVBoxLayout *m_pLayout = nullptr;
    QWidget *m_pGrid = nullptr;
    CSePa_TextureDatabaseControls *m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls *m_pGeneralControls = nullptr;
};

#endif
