#ifndef CSEPA_TYPECONTROLSTACK_H
#define CSEPA_TYPECONTROLSTACK_H

#include <QStackedWidget>

class QGroupBox;

// The controls that belong to one mask type, one page per type, over an
// empty page shown while no mask type has controls to offer. The pages sit
// inside a group box and take its gradient at their own height, so they
// blend into it; hidden pages claim no height.
class CSePa_TypeControlStack : public QStackedWidget {
    Q_OBJECT
public:
    class CNestedTypeControl : public QWidget {
    public:
        explicit CNestedTypeControl(QGroupBox *box);
        void SetBackground();

    protected:
        void resizeEvent(QResizeEvent *event) override;
        void showEvent(QShowEvent *event) override;

    private:
        QGroupBox *m_pBox;
    };

    explicit CSePa_TypeControlStack(QWidget *parent);

    // Remembers the type; the page shown changes only with ShowCurrentIndex.
    void SetCurrentIndex(int typeIndex);
    int CurrentTypeIndex() const { return m_iCurrentIndex; }
    // The current type's page when show, else the empty page.
    void ShowCurrentIndex(bool show);

    // The gradient a page of height h at y in a box of height boxHeight
    // takes between the box's top and bottom colours; {start, end}.
    static QPair<QColor, QColor> sPageGradient(const QColor &top, const QColor &bottom, int y, int h, int boxHeight);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iCurrentIndex = -1;
};

#endif
