// A thumbnail of the RAW module's exposure strip: its exposure's preview,
// reduced to about 160 x 120 and adjusted with the current values.
#ifndef CRAWMODULEEXPOSURELABEL_H
#define CRAWMODULEEXPOSURELABEL_H

#include "crawmodulelabel.h"

class CRawModuleExposure;
class TavDocument;

class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure *entry, TavDocument *document);

    void Init();
    void Exit();
    void Update(bool bRecalculate, const SRawModuleData &data);

    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

protected:
    Helper::CGrowingBuffer<unsigned short> &GetCalcBuffer() override { return g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam &) override {}
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawSelectedFrame(QPainter &painter);

    CRawModuleExposure *m_pEntry;
};

#endif
