// Foundations of the widget kit: the GUI:: free functions (sizes, spacing,
// painting, text shortening and translation, yes/no questions), the modal
// tool-window base, the kit check box and the opacity-painted widgets.
#ifndef GUI_KIT_H
#define GUI_KIT_H

#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QString>

class QFont;
class QGridLayout;
class QHBoxLayout;
class QLine;
class QPainter;
class QPixmap;
class QPoint;
class QPointF;
class QRect;
class QVBoxLayout;

namespace GUI {

bool IsActionButton(Qt::MouseButton button);
bool IsContextButton(Qt::MouseButton button);
bool IsActionButtonPressed(Qt::MouseButtons buttons);

// Sizes and spacing scaled for the interface font of this build.
int AdjustHeight(int h);
int AdjustWidth(int w);
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

bool IsPixmapValid(const QPixmap* pixmap);

QString SplitString(const QString& text, const QString& filler, int n);
QString TruncateString(const QString& text, const QString& filler, const QFont& font, int width);
QString TranslateString(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner);
QString CreateMemorySizeString(unsigned long bytes);

// Asks a yes/no question; true for yes. Not asked (true) when ask is false, or
// when the question is suppressible and the options say not to ask.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text,
                   const QString& yesText, const QString& noText, bool ask, bool suppressible);

// Plain shapes.
void DrawArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg);
void DrawEllipse(QPainter& painter, const QPoint& centre, int rx, int ry);
void DrawEllipse(QPainter& painter, const QPoint& centre, int radius);
void DrawCross(QPainter& painter, const QPointF& centre, float size);
void DrawCross2(QPainter& painter, const QPointF& centre, float size);
void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& colour);
void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& firstColour,
                   const QColor& secondColour);
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int count);

// Shapes with a dark shadow one pixel right and down; width > 0 sets the
// shadow pen's width.
void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, int width);
void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg,
                     int width);
void DrawShadowedArc(QPainter& painter, const QRect& rect, int startDeg, int spanDeg, int width);
void DrawShadowedLine(QPainter& painter, const QLine& line, int width);
void DrawShadowedText(QPainter& painter, int x, int y, const QString& text);
void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int width);
void DrawShadowedCross2(QPainter& painter, const QPointF& centre, float size, int width);

// Modal tool-window base with a three-valued result.
class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* parent);
    ~CDialog() override;

    EResult Show();
    void CloseControlled();

private:
    bool m_bControlledClose;
};

// Check box with a neutral value; a state away from it is marked in colour.
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent);

    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(bool value);
    void SetModifiedColor(const QColor& colour);
    bool GetValue() const;
    bool HasNeutralValue() const;
    void SetValue(bool value, bool silent);
    void Update();
    QString GetModifiedStyle() const;
    void EmitSigValueChanged(bool silent);

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bState);

private:
    bool m_bNeutralValueEnabled;
    bool m_bNeutralValue;
    bool m_bLastValue;
    QColor m_ModifiedColor;
    QString m_sBaseStyleSheet;
};

// Mixin that paints a widget with an adjustable opacity.
template <class T>
class COpacityBase : public T
{
public:
    using T::T;
    virtual ~COpacityBase() {}

    // Stores a changed opacity and repaints at once; an equal value does nothing.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(const QString& text, QWidget* parent);

    // Stored now, applied when the label is shown.
    void SetStyleSheet(const QString& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_sStyleSheet;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace GUI

#endif
