// The small always-on-top window of a running operation: a coloured log, a
// percentage bar, a wait icon, and the continue and stop buttons that appear
// only when needed. Driven by the active TavProgressThread through queued
// signals; remembers for the rest of the run where the user moved it.
#ifndef TAVPROGRESSWINDOW_H
#define TAVPROGRESSWINDOW_H

#include "smessage.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class TavProgressWindow : public QWidget {
    Q_OBJECT
public:
    TavProgressWindow();

    void SetWindowTitle(const QString &title);
    QPushButton *EnableCancelButton(bool showLog);
    void EnableContinueButton();
    void MoveToScreenPosition();

    unsigned int HighestMessageType() const { return m_uiHighestType; }
    QTextEdit *Log() const { return m_pLog; }
    QProgressBar *ProgressBar() const { return m_pProgressBar; }
    QPushButton *ContinueButton() const { return m_pContinueButton; }
    QPushButton *StopButton() const { return m_pStopButton; }
    QLabel *WaitLabel() const { return m_pWaitLabel; }

    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void AppendLine(const QString &text, unsigned int type);
    void RefixSize();

    QTextEdit *m_pLog = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pWaitLabel = nullptr;
    QPushButton *m_pContinueButton = nullptr;
    QPushButton *m_pStopButton = nullptr;
    unsigned int m_uiHighestType = 0;
    QString m_sBaseTitle;
};

#endif
