// The camera-list window: which cameras' RAW files the program reads, shown
// as rich text grouped by maker with the number of models per maker, with a
// filter for one maker and an export of the shown text as "rawformat.html"
// in the application data folder, opened with the desktop's default
// application for it.
#ifndef TAVRAWFORMATWINDOW_H
#define TAVRAWFORMATWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;
namespace GUI {
class CComboBox;
}

class TavRawformatWindow : public TavInfoDialog {
    Q_OBJECT
public:
    explicit TavRawformatWindow(QWidget *parent);
    ~TavRawformatWindow() override;

    void CloseControlled() override;
    void CreateData();
    void CreateText();

    // The size of the text view for a screen of the given size.
    static void BrowserSize(int screenWidth, int screenHeight, int *width, int *height);
    // The path of the exported page.
    static QString ExportPath();

    QLabel *m_pProducerLabel = nullptr;
    GUI::CComboBox *m_pProducerBox = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QString m_strText;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
    QStringList m_listModels;
    QStringList m_listProducers;

    // The camera table, in maker order.
    static const char *const s_Cameras[];
    static const int s_iCameraCount;
    // Test seam: the desktop's opener (empty: QDesktopServices::openUrl).
    static std::function<bool(const QUrl &)> s_OpenUrl;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
