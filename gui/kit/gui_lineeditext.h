// Search and name line edit with an optional theme icon on the left and a
// clear button on the right.
#ifndef GUI_LINEEDIT_H
#define GUI_LINEEDIT_H

#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class QLineEditExt : public QLineEdit {
    Q_OBJECT
public:
    enum EFlags { eCLEAR_BUTTON = 1 };

    QLineEditExt(EFlags flags, const QString &iconName, QWidget *parent);

    void UpdateMetric();

signals:
    void SigEditingFinished();

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(QString rStr);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Construct();

    bool m_bFocusLost;
    EFlags m_eFlags;
    QString m_sIconName;
    QToolButton *m_pClearButton;
    QLabel *m_pIconLabel;
};

} // namespace GUI

#endif
