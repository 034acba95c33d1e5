/*
 * Shows a grid of user texture slots and turns clicks on its cells into signals or into calls on
 * the user texture store. A cell's position in m_Thumbnails is the index its handlers receive,
 * while the slot it stands for sits in its icon parameters, which InitGrid fills; the handlers go
 * from index to slot through these. Operations that change textures end in InitGrid, which refills
 * the cells, works out anew whether a user texture exists and then refreshes the database buttons.
 * The mark on the current texture moves only when Init is called again.
 */
#include "csepa_selector.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "csepa_texturedatabasecontrols.h"
#include "csepa_texturegeneralcontrols.h"
#include "csepa_texturethumbnail.h"
#include "cusertexturestore.h"
#include "gui_kit.h"
#include "helper/helper_types.h"
#include "mainwindow/tavfiledialogs.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>


CSePa_Selector::CSePa_Selector(QWidget *parent, IMainWindowAccess *window)
    : QWidget(parent), m_pMainWindow(window), m_iRows(Helper::MathRound(8.0f)), m_iColumns(Helper::MathRound(8.0f))
{
    // The selector shares the centre with the canvas and takes the space
    // the canvas has: neither its size nor its button row may reshape the
    // window while it is hidden; the cells fit themselves to that space.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(1, 1);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    CreateGrid();
    CreateBottomControls();
}

void CSePa_Selector::CreateGrid()
{
    if (m_iRows < 1 || m_iColumns < 1)
        return;
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_pLayout->addWidget(m_pGrid, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto *grid = new QGridLayout(m_pGrid);
    grid->setSpacing(kGridSpacing);
    for (int r = 0; r < m_iRows; ++r)
        for (int c = 0; c < m_iColumns; ++c) {
            // Created without a parent; adding it to the grid layout below makes m_pGrid its
            // parent and owner.
            auto *cell = new CSePa_TextureThumbnail(false, nullptr);
            // Taken before the append, so it equals the cell's place in m_Thumbnails, and copied
            // into the lambdas. Row 2, column 3 gets 2 * 8 + 3 = 19 and so slot 819.
            const int index = Count();
            m_Thumbnails.append(cell);
            grid->addWidget(cell, r, c);
            connect(cell, &CSePa_TextureThumbnail::released, this, [this, index] { OnTextureSelect(index); });
            connect(cell, &CSePa_TextureThumbnail::SigLoad, this, [this, index] { OnTextureLoad(index); });
            connect(cell, &CSePa_TextureThumbnail::SigSave, this, [this, index] { OnTextureSave(index); });
            connect(cell, &CSePa_TextureThumbnail::SigDelete, this, [this, index] { OnTextureDelete(index); });
        }
}

void CSePa_Selector::CreateBottomControls()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Four stretching spacers, two of them side by side in the middle, leave about twice as much
    // room between the two button groups as at either edge.
    auto gap = [row] { row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this, this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this, this);
    gap();
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    gap();
    gap();
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    gap();
    m_pLayout->addLayout(row);
}

void CSePa_Selector::Init(int textureIdx)
{
    m_iSelectedTextureIdx = textureIdx;
    InitGrid();
}

void CSePa_Selector::Reset()
{
    for (CSePa_TextureThumbnail *cell : m_Thumbnails)
        cell->SetButtonsVisible(false);
}

void CSePa_Selector::InitGrid()
{
    // The colour is unpacked as 0xRRGGBB: 0x336699 would give rgb( 51, 102, 153 ).
    const unsigned line = unsigned(MP_UI_GetLineColor(1));
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((line >> 16) & 0xff)
                               .arg((line >> 8) & 0xff)
                               .arg(line & 0xff);
    m_bAnyUserTexture = false;
    for (int j = 0; j < Count(); ++j) {
        CSePa_TextureThumbnail *cell = m_Thumbnails[j];
        const int slot = kFirstUserTexture + j;
        // Covers a grid with more cells than slots. With 8 x 8 cells the last slot is 800 + 63 =
        // 863, so this branch is not taken.
        if (slot > kLastUserTexture) {
            cell->Clear();
            cell->setEnabled(false);
            continue;
        }
        const bool user = CUserTextureStore::SelectivePainterIsUserTexture(slot);
        m_bAnyUserTexture = m_bAnyUserTexture || user;
        const QString sheet = user ? border : QString();
        // Qt restyles a widget whenever a style sheet is set, even the same one, so unchanged
        // cells are skipped.
        if (cell->styleSheet() != sheet)
            cell->setStyleSheet(sheet);
        CSePa_Thumbnail::SIconParam param;
        param.bSelected = slot == m_iSelectedTextureIdx;
        param.bUserTexture = user;
        param.iTextureIdx = slot;
        cell->SetTexture(param);
        cell->setEnabled(true);
    }
    // Must follow the loop, since it reads m_bAnyUserTexture back through AnyUserTexture().
    m_pDatabaseControls->Update();
}

// The button row is taken off the height first: a contents area 768 high leaves 768 - 68 = 700 for
// the rows.
int CSePa_Selector::CellEdge(const QSize &contents, int columns, int rows)
{
    return GUI::SquareCellEdge(contents.width(), contents.height() - Helper::MathRound(float(kBottomRowHeight)),
                               columns, rows, kGridSpacing / 2);
}

void CSePa_Selector::ResizeGrid()
{
    const int cell = CellEdge(contentsRect().size(), m_iColumns, m_iRows);
    // When no cell fits, the thumbnails keep the size they had.
    if (cell <= 0)
        return;
    for (CSePa_TextureThumbnail *t : m_Thumbnails)
        t->SetFixedSize(Helper::CSize(cell, cell));
}

void CSePa_Selector::resizeEvent(QResizeEvent *event)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::resizeEvent()")));
    ResizeGrid();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::showEvent(QShowEvent *event)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::showEvent()")));
    ResizeGrid();
    QWidget::showEvent(event);
}

void CSePa_Selector::ReportFailure(const QString &title, const QString &text)
{
    TavMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.exec();
}

void CSePa_Selector::OnTextureSelect(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureSelect() -> %1").arg(iIdx)));
    if (IsCell(iIdx))
        emit SigTextureSelect(m_Thumbnails[iIdx]->IconParam().iTextureIdx);
    // Sent even for an index that is no cell, so the selector closes in either case. The selection
    // goes first, so that a receiver has it before the close.
    emit SigClose();
}

// Closing without a pick sends the texture given to Init once more; with -1 only SigClose goes
// out.
void CSePa_Selector::OnClose()
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnClose()")));
    if (m_iSelectedTextureIdx >= 0)
        emit SigTextureSelect(m_iSelectedTextureIdx);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureLoad() -> %1").arg(iIdx)));
    if (!IsCell(iIdx) || !m_pMainWindow)
        return;
    const QString path = m_pMainWindow->FileDialogs()->ImageFileDialog();
    if (path.isEmpty())
        return;
    const int slot = m_Thumbnails[iIdx]->IconParam().iTextureIdx;
    qCDebug(lcTrace, "%s",
            qPrintable(QStringLiteral("CSePa_Selector::OnTextureLoad() -> Index: %1 / %2").arg(slot).arg(path)));
    // A failure has been told to the user by the main window.
    if (m_pMainWindow->UserTextures()->SelectivePainterLoadAndCreateUserTexture(path, slot) == 0)
        InitGrid();
}

void CSePa_Selector::OnTextureSave(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureSave() -> %1").arg(iIdx)));
    if (!IsCell(iIdx))
        return;
    const int slot = m_Thumbnails[iIdx]->IconParam().iTextureIdx;
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureSave() -> Index: %1").arg(slot)));
    if (m_pMainWindow)
        m_pMainWindow->UserTextures()->SelectivePainterSaveUserTextureAsImage(QString(), slot);
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureDelete() -> %1").arg(iIdx)));
    if (!IsCell(iIdx))
        return;
    const int slot = m_Thumbnails[iIdx]->IconParam().iTextureIdx;
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnTextureDelete() -> Index: %1").arg(slot)));
    // Zero means success, as in the load calls. The textures are updated before the grid is
    // refreshed from them. After a failure the user is warned only if the slot still holds a user
    // texture; a slot without one stays silent.
    if (CUserTextureStore::SelectivePainterRemoveUserTexture(slot) == 0) {
        CUserTextureStore::SelectivePainterUpdateTextures();
        InitGrid();
    } else if (CUserTextureStore::SelectivePainterIsUserTexture(slot)) {
        ReportFailure(tr("Textur löschen"), tr("Die Textur konnte nicht gelöscht werden."));
    }
}

void CSePa_Selector::OnLoadSet()
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnLoadSet()")));
    // Question, file dialog and load run in this order, so refusing the question or leaving the
    // dialog without a path keeps the current database and grid.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            m_bAnyUserTexture, true))
        return;
    if (!m_pMainWindow)
        return;
    const QString path = m_pMainWindow->FileDialogs()->TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return;
    // A refused file has been told to the user by the main window.
    if (m_pMainWindow->UserTextures()->SelectivePainterLoadTextureDatabase(path) == 0)
        InitGrid();
}

void CSePa_Selector::OnSaveSet()
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnSaveSet()")));
    if (!m_pMainWindow)
        return;
    const QString path = m_pMainWindow->FileDialogs()->TextureDatabaseSaveFileDialog();
    if (!path.isEmpty())
        m_pMainWindow->UserTextures()->SelectivePainterSaveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    qCDebug(lcTrace, "%s", qPrintable(QStringLiteral("CSePa_Selector::OnResetSet()")));
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // These store functions are static, so a reset works without a main window, unlike loading and
    // saving. InitGrid comes last because it reads the store anew for borders and buttons.
    CUserTextureStore::SelectivePainterRemoveAllUserTextures();
    CUserTextureStore::SelectivePainterUpdateTextures();
    InitGrid();
}
