// The compare window's captions: what the left and the right side show.
#ifndef CSURE_INFOAERA_H
#define CSURE_INFOAERA_H

#include <QWidget>

class CSRCompareWindow;
class QLabel;

class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow *window);

    // The window's own caption for that picture, or a translated default when it supplies none;
    // looked up afresh on each call.
    QString GetResultText() const;
    QString GetOriginalText() const;
    QLabel *LeftLabel() const { return m_pLeft; }
    QLabel *RightLabel() const { return m_pRight; }

public slots:
    // Takes no mode argument: it reads the current one, which must therefore be stored before this
    // slot runs.
    void OnSetInfo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSRCompareWindow *m_pWindow;
    QLabel *m_pLeft = nullptr;
    QLabel *m_pRight = nullptr;
};

#endif
