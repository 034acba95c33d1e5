/*
 * Lets the user pick a texture by its picture. Show sizes the candidate grids for the screen,
 * takes the slider's range and value, picks the first grid that holds the range and runs the
 * dialog; showEvent then fills the buttons, and a press stores its texture index in m_iValue and
 * accepts. The buttons are made once, in the constructor, and filled anew for each showing, with
 * the button group's id carrying the texture index. m_iValue starts as the slider's value, so
 * closing without a press returns that.
 */
#include "gui_style.h"
#include "ctextureselector.h"

#include "gui_kit.h"
#include "ikithost.h"
#include "services/tavpixmapcreator.h"
#include "tavslider.h"

#include "MP_calc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

std::function<QRect()> CTextureSelector::s_ScreenGeometry;
std::function<int(CTextureSelector *)> CTextureSelector::s_RunHook;

namespace {

// Columns x rows of the candidate grids, smallest capacity first.
const int kGridTable[CTextureSelector::kNumGrids][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                        {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                        {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
const int kBorder = 5;

QColor SelectColour()
{
    if (!IKitHost::Current())
        return Qt::red;
    bool ok = false;
    const unsigned rgb = GUI::CStyle::ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(rgb) : QColor(Qt::red);
}

} // namespace

CTextureSelector::CTextureSelector(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto *layout = new QVBoxLayout;
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(layout);
    CreateGrid(layout);
}

CTextureSelector::~CTextureSelector() { m_Thumbnail.Destroy(); }

QRect CTextureSelector::ScreenGeometry()
{
    if (s_ScreenGeometry)
        return s_ScreenGeometry();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
}

void CTextureSelector::CreateGrid(QVBoxLayout *layout)
{
    auto *grid = new QGridLayout;
    GUI::AdjustLayout(grid);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int r = 0; r < SGridData::kMaxRows; ++r)
        for (int c = 0; c < SGridData::kMaxColumns; ++c) {
            m_apButtons[r][c] = new QPushButton(this);
            // With -1 the group assigns a negative id of its own; SetThumbnails sets the real
            // texture index later.
            m_pButtonGroup->addButton(m_apButtons[r][c], -1);
            grid->addWidget(m_apButtons[r][c], r, c);
        }
}

// Needs m_iWidth and m_iHeight to be set; a grid whose cells do not fit is left with no capacity.
void CTextureSelector::SetupGrids()
{
    for (int i = 0; i < kNumGrids; ++i)
        m_aGrids[i].Set(kGridTable[i][0], kGridTable[i][1], kBorder, QSize(m_iWidth, m_iHeight));
}

// The first grid with enough cells: 11 textures pass over the grids of 3, 4, 6, 8 and 10 cells and
// take index 5, 4 x 3. More than 50 get the last grid, which shows the first 50.
int CTextureSelector::GetGridIdx(int count) const
{
    for (int i = 0; i < kNumGrids; ++i)
        if (m_aGrids[i].MaxThumbnails() >= count)
            return i;
    return kNumGrids - 1;
}

bool CTextureSelector::ParameterValid() const
{
    // The initial -1 values fail here, so nothing is filled before Show has run; a reversed range
    // fails through its count.
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iValue >= 0 && m_uiGridIdx <= 16;
}

const SGridData *CTextureSelector::GetGridData() const { return &m_aGrids[m_uiGridIdx > 16 ? 16 : m_uiGridIdx]; }

int CTextureSelector::Show(const TavSlider *slider)
{
    if (!slider)
        return -1;
    const QRect screen = ScreenGeometry();
    m_iWidth = int(0.7f * float(screen.width()));
    m_iHeight = int(0.7f * float(screen.height()));
    SetupGrids();
    m_iMinimum = slider->minimum();
    m_iMaximum = slider->maximum();
    m_iCount = m_iMaximum - m_iMinimum + 1;
    m_iValue = slider->GetValueInt();
    m_uiGridIdx = unsigned(GetGridIdx(m_iCount));
    if (ParameterValid()) {
        if (s_RunHook)
            s_RunHook(this);
        else
            exec();
    }
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent *event)
{
    SetThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::RemoveThumbnails()
{
    for (auto &row : m_apButtons)
        for (QPushButton *b : row) {
            b->hide();
            b->setIcon(QIcon());
            // A disabled button emits no press, so a cell that gets no picture cannot end the
            // dialog.
            b->setEnabled(false);
            m_pButtonGroup->setId(b, -1);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    RemoveThumbnails();
    const SGridData *grid = GetGridData();
    const int e = grid->iEdge;
    if (e > 0 && m_Thumbnail.GetCount() < uint32_t(e) * uint32_t(e))
        m_Thumbnail.tCreate(uint32_t(e) * uint32_t(e));
    // Textures run row by row: with minimum 0 and 5 columns, row 1, column 2 shows texture 7.
    int i = m_iMinimum;
    for (int r = 0; r < grid->GetNumY(); ++r)
        for (int c = 0; c < grid->GetNumX(); ++c, ++i) {
            QPushButton *b = m_apButtons[r][c];
            b->setFixedSize(grid->GetFrameSize());
            b->setIconSize(grid->GetThumbnailSize());
            b->show();
            // Cells past the range or without a preview stay visible but empty and disabled, which
            // keeps the grid's shape.
            if (i > m_iMaximum || e <= 0 || MP_UI_previewTextureView(e, e, m_Thumbnail.GetData(), i) != 1)
                continue;
            // The copy owns its pixels, so the frame and the picture no longer depend on the
            // buffer that the next preview overwrites.
            QImage image =
                QImage(reinterpret_cast<uchar *>(m_Thumbnail.GetData()), e, e, 4 * e, QImage::Format_ARGB32).copy();
            if (i == m_iValue) {
                QPainter p(&image);
                p.setPen(SelectColour());
                // drawRect with a one pixel pen reaches one pixel past the rectangle's size, hence
                // the -1: for e = 100 the outline runs from pixel 0 to pixel 99.
                p.drawRect(QRect(QPoint(0, 0), QPoint(e - 1, e - 1)).adjusted(0, 0, -1, -1));
                p.drawRect(QRect(QPoint(1, 1), QPoint(e - 2, e - 2)).adjusted(0, 0, -1, -1));
                p.setPen(QColor(0x2E, 0x2E, 0x2E));
                p.drawRect(QRect(QPoint(2, 2), QPoint(e - 3, e - 3)).adjusted(0, 0, -1, -1));
            }
            TavPixmapCreator creator;
            creator.Create(&image);
            b->setIcon(QIcon(creator.m_Pixmap));
            b->setEnabled(true);
            m_pButtonGroup->setId(b, i);
        }
    adjustSize();
    // Centred only after adjustSize, as the position depends on the final width and height.
    const QRect s = ScreenGeometry();
    move((s.left() + s.right()) / 2 - (width() - 1) / 2, (s.top() + s.bottom()) / 2 - (height() - 1) / 2);
}
