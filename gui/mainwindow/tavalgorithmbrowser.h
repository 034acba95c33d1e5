// The variants browser: a grid of captioned 8-bit RGB images that the caller
// lends it; a double click on an image chooses it and closes the browser.
#ifndef TAVALGORITHMBROWSER_H
#define TAVALGORITHMBROWSER_H

#include "tavinfodialog.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QListWidget;
class QListWidgetItem;
class QShowEvent;

class TavAlgorithmBrowser : public TavInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kSlots = 512;
    explicit TavAlgorithmBrowser(QWidget* parent);

    // Registers image `index` (3 bytes per pixel, no row gaps); the buffer
    // stays the caller's and must live until the browser has closed.
    void SetImageBufferPointer(unsigned char* buffer, int index, int width, int height);
    void CloseControlled() override;

    int m_iImageCount = 0;
    QStringList m_lNames;
    int m_iCurrentIndex = -1;
    // -1 closed without a choice, -2 closed by the program, else the choice.
    int m_iSelectedIndex = -1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void itemActivated(QListWidgetItem* item);

    struct SImage
    {
        unsigned char* buffer = nullptr;
        int width = 0;
        int height = 0;
    };
    QVector<SImage> m_vecImages;
    QListWidget* m_pList = nullptr;
};

#endif
