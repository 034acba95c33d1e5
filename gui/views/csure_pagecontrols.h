// The compare window's bottom row: the (hidden) discard and the accept button.
#ifndef CSURE_PAGECONTROLS_H
#define CSURE_PAGECONTROLS_H

#include <QWidget>

class CSRCompareWindow;
class QPushButton;

class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow *window);

    QString GetAcceptText() const;
    QString GetDiscardText() const;
    QString GetAcceptTooltip() const;
    QString GetDiscardTooltip() const;
    // The buttons belong to this row as child widgets, so callers must not delete them or use them
    // after the row is gone.
    QPushButton *AcceptButton() const { return m_pAccept; }
    QPushButton *DiscardButton() const { return m_pDiscard; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Hidden from construction on; code that wants the button offered has to show it through
    // DiscardButton.
    QPushButton *m_pDiscard = nullptr;
    QPushButton *m_pAccept = nullptr;
};

#endif
