// Stand-in for the main window until the real shell exists: only what the
// widget kit needs of it (the style-code expansion and the global pointer).
#ifndef TAVMAINWINDOW_STUB_H
#define TAVMAINWINDOW_STUB_H

#include <QMainWindow>
#include <QString>

class TavMainWindow : public QMainWindow
{
public:
    explicit TavMainWindow(QWidget* parent = nullptr);
    ~TavMainWindow() override;

    // Expands the STYLE_ codes of the default dark style; unknown codes stay.
    QString ReplaceStyleSheetCodes(QString sheet, int groups);
};

extern TavMainWindow* g_pTavMainWindow;

#endif
