// The sequence player's frame: the current pair of images blended by the
// library, fitted into the label, with the nearer image's file name on request.
#ifndef CSEQUENCEIMAGELABEL_H
#define CSEQUENCEIMAGELABEL_H

#include "gui_baselabel.h"
#include "helper/helper_buffers.h"

#include <QRectF>

class CSequencePlayer;

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceImageLabel(CSequencePlayer* player, QWidget* parent);

    void Update();
    // The file name shown now (empty when none).
    QString FileNameText() const;

    CSequencePlayer* m_pPlayer = nullptr;
    bool m_bShowFileName = false;
    QRectF m_ImageRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

public slots:
    void OnShowFileName(bool show);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
