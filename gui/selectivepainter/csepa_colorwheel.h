#ifndef CSEPA_COLORWHEEL_H
#define CSEPA_COLORWHEEL_H

#include <QColor>
#include <QWidget>

#include "csepa_colorwheellabel.h"

class QPushButton;
class QVBoxLayout;

// The colour wheel area of the central controls: the chart centred in the
// area, a grating toggle and a close button below it. It is opened for a
// numbered colour request and reports that number with the picked colour.
class CSePa_ColorWheel : public QWidget {
    Q_OBJECT
public:
    static constexpr float fIMAGE_SCALE = 0.75f;

    explicit CSePa_ColorWheel(QWidget *parent);
    ~CSePa_ColorWheel() override;

    void Init(int id, const QColor &colour);
    void EnableMode(CSePa_ColorWheelLabel::EMode mode);
    int Id() const { return m_iId; }
    const QColor &Color() const { return m_Color; }
    CSePa_ColorWheelLabel *Label() const { return m_pLabel; }
    QPushButton *GratingButton() const { return m_pGrating; }
    QPushButton *CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int id, QColor colour);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor colour);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateMainControls(QVBoxLayout *layout);
    void CreateBottomControls(QVBoxLayout *layout);
    void AdjustImageSize();

    int m_iId = 0;
    QColor m_Color;
    CSePa_ColorWheelLabel *m_pLabel = nullptr;
    QPushButton *m_pGrating = nullptr;
    QPushButton *m_pClose = nullptr;
};

#endif
