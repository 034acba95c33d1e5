#include "tavalgorithmbrowser.h"

#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPixmap>

TavAlgorithmBrowser::TavAlgorithmBrowser(QWidget* parent) : TavInfoDialog(parent), m_vecImages(kSlots)
{
    setWindowTitle(tr("Variantenbrowser"));
    m_pList = new QListWidget(this);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setMovement(QListView::Static);
    m_pList->setIconSize(QSize(320, 240));
    m_pList->setSpacing(8);
    m_pList->setFixedSize(1100, 720);
    m_pMainLayout->addWidget(m_pList);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &TavAlgorithmBrowser::itemActivated);
}

void TavAlgorithmBrowser::SetImageBufferPointer(unsigned char* buffer, int index, int width, int height)
{
    if (buffer == nullptr || index < 0 || index >= kSlots || width < 1 || height < 1)
        return;
    m_vecImages[index] = {buffer, width, height};
}

void TavAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iSelectedIndex = -1;
    m_pList->clear();
    const int count = std::min(m_iImageCount, int(kSlots));
    for (int i = 0; i < count; ++i) {
        const SImage& img = m_vecImages[i];
        QPixmap pixmap;
        if (img.buffer) {
            const QImage image(img.buffer, img.width, img.height, img.width * 3, QImage::Format_RGB888);
            pixmap = QPixmap::fromImage(image.scaled(m_pList->iconSize(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
        }
        auto* item = new QListWidgetItem(QIcon(pixmap), i < m_lNames.size() ? m_lNames[i] : QString(), m_pList);
        item->setData(Qt::UserRole, i);
    }
    if (m_iCurrentIndex >= 0 && m_iCurrentIndex < m_pList->count())
        m_pList->setCurrentRow(m_iCurrentIndex);
    // The images are borrowed for this showing only.
    m_vecImages.fill(SImage());
    TavInfoDialog::showEvent(event);
}

void TavAlgorithmBrowser::itemActivated(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    m_iSelectedIndex = item->data(Qt::UserRole).toInt();
    done(QDialog::Accepted);
}

void TavAlgorithmBrowser::CloseControlled()
{
    m_iSelectedIndex = -2;
    done(QDialog::Rejected);
}
