// Stand-in for the main window until the real shell exists: only what the
// widget kit needs of it (the style-code expansion and the global pointer).
#ifndef TAVMAINWINDOW_STUB_H
#define TAVMAINWINDOW_STUB_H

#include <QMainWindow>
#include <QString>

class TavImagePreview;

class TavMainWindow : public QMainWindow
{
public:
    explicit TavMainWindow(QWidget* parent = nullptr);
    ~TavMainWindow() override;

    // Expands the STYLE_ codes of the default dark style; unknown codes stay.
    QString ReplaceStyleSheetCodes(QString sheet, int groups);

    // The central image preview (null until it is built) and the per-user
    // application data folder, ending in a slash.
    TavImagePreview* m_pImagePreview = nullptr;
    QString m_sAppDataPath;
};

extern TavMainWindow* g_pTavMainWindow;

#endif
