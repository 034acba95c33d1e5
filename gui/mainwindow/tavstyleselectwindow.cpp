/*
 * Lets the user pick a colour from a painted field and a round-corner flag, keeping the working
 * choice apart from the confirmed one. The caller passes the stored values through SetData(), and
 * showEvent() then derives the brightness mode and the marker position from the colour. Mouse
 * input and the brightness box both lead to updateColorSelectLabel(), which repaints the field and
 * takes the selected colour from the painting function. Only confirmClicked() copies the selection
 * into m_iColor and m_bBorder, which the caller reads after the window has closed.
 */
#include "tavstyleselectwindow.h"

#include "services/tavicons.h"
#include "services/tavpixmapcreator.h"
#include "tavstylecolorlabel.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>


namespace {
const int kFieldW = 350, kFieldH = 150, kSwatch = 150;
const char *const kFrameSheet = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";
} // namespace

TavStyleSelectWindow::TavStyleSelectWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    auto *group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto *groupLayout = new QVBoxLayout(group);
    auto *row1 = new QHBoxLayout();
    m_pColorSelectLabel = new TavStyleColorLabel(group);
    m_pColorSelectLabel->setFixedSize(kFieldW, kFieldH);
    m_pColorSelectLabel->setScaledContents(true);
    m_pColorSelectLabel->setStyleSheet(kFrameSheet);
    m_pColorSelectLabel->setToolTip(TavIcons::ToolTip(tr("Tooltip ColorSelectLabel")));
    row1->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The swatch is of the same class as the field, but its signal is not connected, so clicking
    // it selects nothing.
    m_pColorLabel = new TavStyleColorLabel(group);
    m_pColorLabel->setFixedSize(kSwatch, kSwatch);
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setStyleSheet(kFrameSheet);
    m_pColorLabel->setToolTip(TavIcons::ToolTip(tr("Tooltip ColorLabel")));
    row1->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    groupLayout->addLayout(row1);
    connect(m_pColorSelectLabel, &TavStyleColorLabel::valueSelected, this, &TavStyleSelectWindow::styleColorSelected);

    auto *row2 = new QHBoxLayout();
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(TavIcons::ToolTip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    // Connected to clicked, which only the user's action emits; the setChecked() calls in
    // SetData() and showEvent() therefore do not run the slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &TavStyleSelectWindow::brightCheckBoxClicked);
    row2->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBorderCheckBox->setToolTip(TavIcons::ToolTip(tr("Tooltip rundes Design")));
    m_pBorderCheckBox->setChecked(true);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &TavStyleSelectWindow::borderCheckBoxClicked);
    row2->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    groupLayout->addLayout(row2);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(TavIcons::ToolTip(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &TavStyleSelectWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(106, 34);
    m_pDiscardButton->setToolTip(TavIcons::ToolTip(tr("tooltip Verwerfen")));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &TavStyleSelectWindow::discardClicked);
    buttons->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(buttons);
}

// Call this before the window is shown, as showEvent() works from m_iColor. Confirmed and selected
// values start out equal, so the border flag comes back unchanged if the user leaves its box
// alone.
void TavStyleSelectWindow::SetData(int colour, bool border)
{
    m_iColor = colour;
    m_iSelectedColor = colour;
    m_bBorder = border;
    m_bSelectedBorder = border;
    m_pBorderCheckBox->setChecked(border);
}

void TavStyleSelectWindow::showEvent(QShowEvent *event)
{
    // The channel sum runs from 0 to 765, and anything above 383, about half, counts as bright.
    // 0x5f5f5f gives 3 * 95 = 285 and opens in the dark mode; 0xa0a0a0 gives 480 and opens in the
    // bright one.
    const int sum = ((m_iColor >> 16) & 0xff) + ((m_iColor >> 8) & 0xff) + (m_iColor & 0xff);
    // The box has to be set before the next two calls, because both the position lookup and the
    // painting read the mode from it.
    m_pBrightCheckBox->setChecked(sum > 383);
    MP_UI_getStyleColorSelectPos(400, 100, m_iColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPosX, &m_fPosY);
    updateColorSelectLabel(m_fPosX, m_fPosY);
    QDialog::showEvent(event);
}

// Does more than paint: the colour found at the fractions x and y becomes m_iSelectedColor, so
// each call replaces the current selection.
void TavStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    // The image owns its pixels, so the pixmap made from it never points
    // into memory that is gone.
    QImage fieldImage(kFieldW, kFieldH, QImage::Format_ARGB32);
    fieldImage.fill(0xff000000u);
    // The second kFieldW is the row length in pixels. It fits because an ARGB32 row takes four
    // bytes per pixel and needs no padding.
    m_iSelectedColor = MP_UI_paintStyleColorSelect(reinterpret_cast<uint32_t *>(fieldImage.bits()), kFieldW, kFieldH,
                                                   kFieldW, m_pBrightCheckBox->isChecked() ? 1 : 0, x, y);
    TavPixmapCreator fieldPixmap(&fieldImage);
    m_pColorSelectLabel->setPixmap(fieldPixmap.m_Pixmap);

    QImage swatch(kSwatch, kSwatch, QImage::Format_ARGB32);
    // The selected colour is cut to its 24 colour bits and given full alpha, so the swatch is
    // opaque whatever the top byte holds.
    swatch.fill(QColor::fromRgb(QRgb(0xff000000u | uint32_t(m_iSelectedColor & 0xffffff))));
    TavPixmapCreator swatchPixmap(&swatch);
    m_pColorLabel->setPixmap(swatchPixmap.m_Pixmap);
}

void TavStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fPosX = x;
    m_fPosY = y;
    updateColorSelectLabel(x, y);
}

// The marker stays where it is, but the field is repainted for the other mode, so the selected
// colour can change without a mouse click.
void TavStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fPosX, m_fPosY); }

void TavStyleSelectWindow::borderCheckBoxClicked() { m_bSelectedBorder = m_pBorderCheckBox->isChecked(); }

// Leaves m_iColor and m_bBorder as SetData() set them, so the caller reads back its own values.
void TavStyleSelectWindow::discardClicked() { close(); }

// The values are copied before close(), so they are in place when the caller regains control.
void TavStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iSelectedColor;
    m_bBorder = m_bSelectedBorder;
    close();
}

void TavStyleSelectWindow::done(int r) { QDialog::done(r); }
