#include "tavmainwindow.h"

#include "appdata.h"
#include "tavimagepreview.h"
#include "tavmessagebox.h"
#include "tavoptionswindow.h"

#include <QCheckBox>

#include <QDir>

#include <cstdio>
#include <utility>

TavMainWindow* g_pTavMainWindow = nullptr;

TavMainWindow::TavMainWindow(QWidget* parent) : QMainWindow(parent)
{
    g_pTavMainWindow = this;
    IKitHost::Install(this);
}

TavMainWindow::TavMainWindow(int openCLStatus, const QString& startMessage, const QString& operatingSystem,
                             QWidget* parent)
    : QMainWindow(parent), m_iOpenCLStatus(openCLStatus), m_sStartMessage(startMessage),
      m_sOperatingSystem(operatingSystem)
{
    g_pTavMainWindow = this;
    IKitHost::Install(this);
    m_sAppDataPath = QDir::homePath() + "/" + QString::fromUtf8(Platform::kAppDataFolderName) + "/";
    std::printf(" ms - Applicationdatapath: %s\n", m_sAppDataPath.toLocal8Bit().constData());
    setWindowTitle(QString::fromUtf8(Platform::kAppDataFolderName));
    resize(1024, 700);
    if (!startMessage.isEmpty())
        InterpretReceivedMessage(startMessage, true);
    std::fflush(stdout);
}

void TavMainWindow::InterpretReceivedMessage(const QString& message, bool)
{
    m_sLastReceivedMessage = message;
}

bool TavMainWindow::SaveProjectFromFilePath(const QString&)
{
    return false;
}

void TavMainWindow::receiveMessage(QString message)
{
    std::printf("Message received: %s\n", message.toLocal8Bit().constData());
    std::fflush(stdout);
    InterpretReceivedMessage(message, false);
}

TavMainWindow::~TavMainWindow()
{
    IKitHost::Uninstall(this);
    if (g_pTavMainWindow == this)
        g_pTavMainWindow = nullptr;
}

QString TavMainWindow::ExpandStyleCodes(const QString& text)
{
    return ReplaceStyleSheetCodes(text, 2147483647);
}

void TavMainWindow::SetPreviewRadiusText(const QString& text)
{
    if (m_pImagePreview)
        m_pImagePreview->SetRadiusText(text);
}

bool TavMainWindow::AlwaysAskSafetyQuestions() const
{
    // Without an options window every question is asked (the option's default).
    return !g_pOptionsWindow || !g_pOptionsWindow->m_pAutoSafeBoxCheckBox ||
           g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

bool TavMainWindow::AskYesNo(QWidget* parent, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
{
    TavMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.exec();
    return box.YesClicked();
}

QString TavMainWindow::ReplaceStyleSheetCodes(QString sheet, int)
{
    // Suffixed codes come before the bare code that is their prefix.
    static const std::pair<const char*, const char*> codes[] = {
        {"STYLE_BACKGROUND+9", "5d5d5d"}, {"STYLE_BACKGROUND+6", "525252"},
        {"STYLE_BACKGROUND+5", "4d4d4d"}, {"STYLE_BACKGROUND+4", "484848"},
        {"STYLE_BACKGROUND+3", "434343"}, {"STYLE_BACKGROUND+2", "3d3d3d"},
        {"STYLE_BACKGROUND+1", "363636"}, {"STYLE_BACKGROUND", "2e2e2e"},
        {"STYLE_BORDERCOLOR+3", "303030"}, {"STYLE_BORDERCOLOR+2", "262626"},
        {"STYLE_BORDERCOLOR+1", "1e1e1e"}, {"STYLE_BORDERCOLOR", "181818"},
        {"STYLE_BOXCOLOR+1", "4a4a4a"}, {"STYLE_BOXCOLOR-1", "3a3a3a"},
        {"STYLE_BOXCOLOR", "424242"}, {"STYLE_PROBARTEXTCOL", "f1e7df"},
        {"STYLE_TEXTCOLOR-9", "3c3c3c"}, {"STYLE_TEXTCOLOR-8", "505050"},
        {"STYLE_TEXTCOLOR-4", "8c8c8c"}, {"STYLE_TEXTCOLOR-1", "c8c8c8"},
        {"STYLE_TEXTCOLOR+1", "e6e6e6"}, {"STYLE_TEXTCOLOR+2", "f0f0f0"},
        {"STYLE_TEXTCOLOR", "dcdcdc"}, {"STYLE_SELECTCOLOR", "57af57"},
        {"STYLE_MAINCOLOR-2", "3f5f7f"}, {"STYLE_MAINCOLOR-1", "4a6f94"},
        {"STYLE_MAINCOLOR+1", "6a94bf"}, {"STYLE_MAINCOLOR+2", "7aa3cc"},
        {"STYLE_MAINCOLOR+3", "8ab2d9"}, {"STYLE_MAINCOLOR+5", "a6c8ea"},
        {"STYLE_MAINCOLOR", "5a84ad"},
        {"STYLE_BORDERRADIUS-3", "0px"}, {"STYLE_BORDERRADIUS-2", "0px"},
        {"STYLE_BORDERRADIUS-1", "0px"}, {"STYLE_BORDERRADIUS+1", "0px"},
        {"STYLE_BORDERRADIUS", "0px"},
        {"STYLE_FONTSIZEMENU", "11px"}, {"STYLE_FONTSIZETOOLTIP", "10px"},
        {"STYLE_FONTSIZEHEADLINE", "10px"}, {"STYLE_FONTSIZESPINBOX", "11px"},
    };
    for (const auto& c : codes)
        sheet.replace(QLatin1String(c.first), QLatin1String(c.second));
    return sheet;
}
