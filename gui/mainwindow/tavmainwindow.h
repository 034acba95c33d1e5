// Stand-in for the main window until the real shell exists: an empty window
// with the final constructor, the style-code expansion, the global pointer,
// the widget kit's host and the few services the application shell calls.
#ifndef TAVMAINWINDOW_H
#define TAVMAINWINDOW_H

#include <QMainWindow>
#include <QString>

#include "ikithost.h"

class TavImagePreview;

class TavMainWindow : public QMainWindow, public IKitHost
{
    Q_OBJECT
public:
    explicit TavMainWindow(QWidget* parent = nullptr);
    // The start-up form: the OpenCL status (0 usable, negative not), the
    // start message (a path, a command line or empty) and the name of the
    // operating system.
    TavMainWindow(int openCLStatus, const QString& startMessage, const QString& operatingSystem,
                  QWidget* parent = nullptr);
    ~TavMainWindow() override;

    // Expands the STYLE_ codes of the default dark style; unknown codes stay.
    QString ReplaceStyleSheetCodes(QString sheet, int groups);

    // The widget kit's host, installed while the window lives: the style codes
    // of every group, the caption on the image preview, the options window's
    // "Sicherheitsabfragen immer anzeigen" and the program's message box.
    QString ExpandStyleCodes(const QString& text) override;
    void SetPreviewRadiusText(const QString& text) override;
    bool AlwaysAskSafetyQuestions() const override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                  const QString& noText) override;

    // Opens the file, project or hand-over file a message names. The stand-in
    // has no document pipeline and only remembers the message.
    void InterpretReceivedMessage(const QString& message, bool atStart);

    // Saves the current document as a project at the path; false when there
    // is nothing to save (always, in the stand-in).
    bool SaveProjectFromFilePath(const QString& path);

    // The central image preview (null until it is built) and the per-user
    // application data folder, ending in a slash.
    TavImagePreview* m_pImagePreview = nullptr;
    QString m_sAppDataPath;
    int m_iOpenCLStatus = -1;
    QString m_sStartMessage;
    QString m_sOperatingSystem;
    QString m_sLastReceivedMessage;

public slots:
    void receiveMessage(QString message);
};

extern TavMainWindow* g_pTavMainWindow;

#endif
