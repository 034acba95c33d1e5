// The labelled parameter slider of the docks and windows: a row of texts (left
// end, name, value box with unit, right end) above an inner horizontal slider.
// Owners mostly read and write it as a fraction of its range, keep a centre
// value that a quick double press returns to, and listen to valueUpdated().
#ifndef TAVSLIDER_H
#define TAVSLIDER_H

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

class QLabel;
class QSpacerItem;
class QHBoxLayout;

namespace GUI {
class CSpinBox;
}

// The inner slider: throttles repeated keys, jumps to a click on the groove
// and takes the wheel only with the keyboard focus.
class _QSlider : public QSlider {
public:
    _QSlider(Qt::Orientation orientation, QWidget *parent);

    double m_dKeyDelay = 100.0; // ms between two handled key presses
    double m_dLastKeyTime = 0.0;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class TavSlider : public QAbstractSlider {
    Q_OBJECT
public:
    TavSlider(QWidget *parent, const QString &name, const QString &leftText, const QString &rightText,
              const QString &unit, int minimum, int maximum, int step, unsigned int divisor, bool smoothUpdate,
              QString gradientStops, bool centred);
    TavSlider(QWidget *parent, const QString &name, const QString &leftText, const QString &rightText, bool centred);
    TavSlider(QWidget *parent, const QString &leftText, const QString &rightText);
    ~TavSlider() override;

    // Values; none of these emits a signal.
    int GetValueInt() const;
    float GetValueF() const;
    float GetValueFloat() const;
    void SetValueInt(int value);
    void SetValueF(float f);
    void SetValueFloat(float f);
    void SetToCenterValue();
    void SetResetToValueF(float f);

    int GetCenterValueInt() const;
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;
    void SetCenterValueInt(int value);
    void SetCenterValueF(float f);
    void SetCenterValueFloat(float f);

    // Appearance.
    void SetName(QString name);
    void SetValueWidth(int width);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetStyleSheet(QString stops);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    // Font pixel sizes of name, unit, left and right text; a size <= 0 keeps
    // the old one. Applied at the first show.
    void SetTextPixelSizes(int name, int unit, int left, int right);

    // Time source (ms) of the double-press and key-repeat checks; null
    // restores the library clock.
    static void SetClock(double (*clock)());

    bool m_bSmoothUpdate = false;
    bool m_bDoubleClickReset = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Construct(const QString &name, const QString &leftText, const QString &rightText, const QString &unit,
                   int minimum, int maximum, int step, unsigned int divisor, QString gradientStops, bool midAreaVisible,
                   bool centred);
    void CreateMidArea(QHBoxLayout *row, const QString &name, const QString &unit);
    void CreateMidAreaCentered(QHBoxLayout *row, const QString &name, const QString &unit);
    GUI::CSpinBox *CreateSpinBox();
    // Shows the value in all three parts, without reporting it.
    void ShowValueInt(int v);
    void EmitValueUpdated();
    void SetConstantStyleSheets();
    void FitTextRowToWidth();
    void UpdateRadiusRange();
    static QString GrooveSheet(const QString &stops);

    GUI::CSpinBox *m_pSpinBox = nullptr;
    _QSlider *m_pSlider = nullptr;
    bool m_bStyleSheetsApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uiDivisor = 1;
    QLabel *m_pLeftLabel = nullptr;
    QLabel *m_pRightLabel = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pUnitLabel = nullptr;
    QString m_sName;
    QString m_sUnit;
    QSpacerItem *m_pSpacerLeft = nullptr;
    QSpacerItem *m_pSpacerRight = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 0;
    int m_iLastEmittedValue = 2147483647;
    int m_iNamePixelSize = 10;
    int m_iUnitPixelSize = 11;
    int m_iLeftPixelSize = 9;
    int m_iRightPixelSize = 9;
};

#endif
