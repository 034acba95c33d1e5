// The small always-on-top window of a running operation: a coloured log, a
// percentage bar, a wait icon, and the continue and stop buttons that appear
// only when needed. Driven by the active TavProgressThread through queued
// signals; remembers for the rest of the run where the user moved it. One
// window serves every operation: it is built once, kept hidden between
// operations, and each operation starts it empty (Reset).
#ifndef TAVPROGRESSWINDOW_H
#define TAVPROGRESSWINDOW_H

#include "smessage.h"

#include <QPoint>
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

    // Back to the state of a new window for the next operation: an empty log,
    // the bar at 0, the wait icon in place of the buttons, modal again, the
    // given title, and no connection left to either button.
    void Reset(const QString &title);
    // False once the style codes expand differently from when the window was
    // built (its sheets are set once): it must be built again.
    bool MatchesStyle() const;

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
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void AppendLine(const QString &text, unsigned int type);
    void RefixSize();
    void TranslateButtons();
    static QString StyleKey();
    // The program's shown main window (the active one first), or null.
    static const QWidget *ProgramWindow();

    QTextEdit *m_pLog = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pWaitLabel = nullptr;
    QPushButton *m_pContinueButton = nullptr;
    QPushButton *m_pStopButton = nullptr;
    unsigned int m_uiHighestType = 0;
    QString m_sBaseTitle;
    QString m_sStyleKey;
    // A button or the log was shown since the last Reset: the size changed.
    bool m_bRearranged = false;
    // The frame's top-left corner the window was last placed at by the program.
    QPoint m_PlacedAt{-1, -1};
};

#endif
