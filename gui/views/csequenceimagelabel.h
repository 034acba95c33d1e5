// The sequence player's frame: the current pair of images blended by the
// library, fitted into the label, with the nearer image's file name on request.
#ifndef CSEQUENCEIMAGELABEL_H
#define CSEQUENCEIMAGELABEL_H

#include "csequencelabel.h"

#include <QRectF>

class CSequenceImageLabel : public CSequenceLabel {
    Q_OBJECT
public:
    CSequenceImageLabel(CSequencePlayer *player, QWidget *parent);

    void Update();
    // The file name shown now (empty when none).
    QString FileNameText() const;

    bool m_bShowFileName = false;
    QRectF m_ImageRect;

public slots:
    void OnShowFileName(bool show);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif
