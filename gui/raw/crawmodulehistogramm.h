// The RGB histogram of the picture the RAW module's preview shows.
#ifndef CRAWMODULEHISTOGRAMM_H
#define CRAWMODULEHISTOGRAMM_H

#include "srawmoduleimageparam.h"

#include "helper/helper_buffers.h"

#include <QLabel>
#include <QSize>

class CRawModuleHistogramm : public QLabel {
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize &size, QWidget *parent);

    void Init();
    void Update(const SRawModuleImageParam &picture);

private:
    bool GrowBitmap();
    void ShowBitmap();

    QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_Bitmap;
};

#endif
