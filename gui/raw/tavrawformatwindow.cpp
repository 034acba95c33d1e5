/*
 * Turns the static camera table into a rich-text list and exports it as a web page. The
 * constructor first splits the table into models and makers, then fills the maker box from the
 * maker list, so a maker's box row is its list index plus two. CreateText rebuilds m_strText from
 * the box's current row at each show and each change of that row. The export writes this same
 * string, so the page carries the filter in force; until CreateText has run once, the string is
 * empty.
 */
#include "tavrawformatwindow.h"

#include "gui_combobox.h"
#include "gui_kit.h"
#include "services/tavmessagebox.h"

#include "appdata.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

std::function<bool(const QUrl &)> TavRawformatWindow::s_OpenUrl;

TavRawformatWindow::TavRawformatWindow(QWidget *parent) : TavInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    // This size stands in when Qt reports no primary screen, so the view still gets usable
    // dimensions.
    QSize screen(1920, 1080);
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->geometry().size();
    BrowserSize(screen.width(), screen.height(), &m_iBrowserWidth, &m_iBrowserHeight);
    CreateData();

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"));
    row->addWidget(m_pProducerLabel);
    m_pProducerBox = new GUI::CComboBox(nullptr);
    m_pProducerBox->setFixedWidth(200);
    row->addWidget(m_pProducerBox);
    column->addLayout(row);
    m_pProducerBox->setToolTip(GUI::TooltipFrame(tr("Tooltip Hersteller wählen")));
    m_pProducerBox->addItem(tr("alle Hersteller"));
    // The separator takes row 1, after "alle Hersteller" in row 0, so makers start at row 2.
    // CreateText relies on this offset; another fixed row here means changing it there too.
    m_pProducerBox->insertSeparator(1);
    for (const QString &maker : m_listProducers)
        m_pProducerBox->addItem(maker);
    m_pProducerBox->setMaxVisibleItems(30);
    // Connected only after the box is filled: adding the first item changes the current index, and
    // the slot would then reach CreateText while m_pTextBrowser is still null.
    connect(m_pProducerBox, SIGNAL(currentIndexChanged(int)), this, SLOT(producerSelected(int)));

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto *buttons = new QHBoxLayout();
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(GUI::TooltipFrame(tr("Tooltip Rawformat im Browser öffnen")));
    connect(m_pBrowserButton, SIGNAL(clicked()), this, SLOT(browserClicked()));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(GUI::TooltipFrame(tr("Rawformat Window verlassen")));
    connect(m_pCloseButton, SIGNAL(clicked()), this, SLOT(confirmClicked()));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(buttons);
}

TavRawformatWindow::~TavRawformatWindow()
{
    m_listProducers.clear();
    m_listModels.clear();
    m_strText.clear();
}

// Both results derive from the screen height; the screen width serves only as a limit. On 1920 by
// 1080 the first factor fits: 0.7 * 1080 gives a width of 756, half of that a height of 378, and
// 378 is below 1920. If no factor fits, the last pair tried is returned. Both pointers must be
// valid.
void TavRawformatWindow::BrowserSize(int screenWidth, int screenHeight, int *width, int *height)
{
    // The largest factor of the screen height whose half-height view is
    // narrower than the screen; at most 13 factors from 0.7 down.
    float f = 0.7f;
    int w = 0, h = 0;
    for (int i = 0; i < 13; ++i) {
        w = int(f * float(screenHeight));
        h = int(f * float(screenHeight) * 0.5f);
        if (h < screenWidth)
            break;
        f -= 0.05f;
        if (!(f > 0.05f))
            break;
    }
    *width = w;
    *height = h;
}

void TavRawformatWindow::CloseControlled() { reject(); }

void TavRawformatWindow::CreateData()
{
    for (int i = 0; i < s_iCameraCount; ++i)
        m_listModels << QString::fromLatin1(s_Cameras[i]);
    m_listProducers.clear();
    for (const QString &entry : m_listModels) {
        // The maker is the text before the first blank, so a maker name of several words is listed
        // by its first word. Makers keep the order of their first appearance in the table.
        const QString maker = entry.section(QLatin1Char(' '), 0, 0);
        if (!m_listProducers.contains(maker, Qt::CaseInsensitive))
            m_listProducers << maker;
    }
}

void TavRawformatWindow::CreateText()
{
    const int c = m_pProducerBox->currentIndex();
    m_strText.clear();
    // The title counts the whole table, even while the filter shows one maker.
    m_strText += "<center><p><font size=6><b>" + tr("Rawformat Title") + " (" + QString::number(m_listModels.size()) +
                 ")" + "</b></font></p></center>";
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME TORVALE") + " " +
                            QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL") + " - " + "V2.23.02756";
    m_strText += "<center><p><font size=5>" + version + "</font></p></center>";
    // Rows 0 and 1, and -1 for no selection, mean no filter. Row 4, for example, selects maker
    // index 2.
    const bool filtered = c >= 2 && c - 2 < m_listProducers.size();
    if (filtered)
        m_strText += "<br><center><p><font size=6><i>" + tr("Suchfilter") + ": " +
                     m_listProducers.at(c - 2).toHtmlEscaped() + "</i></font></p></center>";
    for (int p = 0; p < m_listProducers.size(); ++p) {
        if (filtered && c != p + 2)
            continue;
        const QString maker = m_listProducers.at(p);
        // The heading comes before its models are counted, so it holds a placeholder that is
        // replaced after the inner loop. Replacing it within the same pass matters: KEY_MODEL_1 is
        // gone before KEY_MODEL_10, which begins with the same text, is added.
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", p);
        m_strText += "<br><center><p><font size=6><u>" + maker.toHtmlEscaped() + " (" + placeholder + ")" +
                     "</u></font></p></center>";
        m_strText += "<center><font size=5>";
        const QString word = maker.section(QLatin1Char(' '), 0, 0);
        int count = 0;
        for (const QString &entry : m_listModels) {
            if (!entry.startsWith(word, Qt::CaseSensitive))
                continue;
            QString name = entry;
            const int blank = entry.indexOf(QLatin1Char(' '));
            // Drops the maker and its blank, leaving the model name. An entry without a blank is
            // shown whole.
            if (blank >= 0)
                name.remove(entry.left(blank + 1), Qt::CaseInsensitive);
            m_strText += "<p>" + name.toHtmlEscaped() + "</p>";
            ++count;
        }
        m_strText.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strText += "</font></center>";
    }
    m_pTextBrowser->setHtml(m_strText);
}

QString TavRawformatWindow::ExportPath() { return Platform::AppDataFolder() + "rawformat.html"; }

void TavRawformatWindow::browserClicked()
{
    const QString path = ExportPath();
    // The page is written whole under a temporary name and then takes the
    // place of the previous one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QTextStream stream(&file);
        stream << "<font face=Arial,Verdana>" << m_strText << Qt::endl;
        stream.flush();
        // The flush above moves the stream's buffer into the file, so write errors show in the
        // status before the commit. Without a commit, QSaveFile discards the temporary file and an
        // earlier page stays untouched.
        ok = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!ok) {
        TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"),
                          tr("Die Kameraliste konnte nicht gespeichert werden:") + "\n" + path + "\n" +
                              file.errorString(),
                          QString(), tr("Ok"));
        box.exec();
        return;
    }
    // Only ever the written page, as a local file.
    const QUrl url = QUrl::fromLocalFile(path);
    if (url.isLocalFile() && (s_OpenUrl ? s_OpenUrl(url) : QDesktopServices::openUrl(url)))
        return;
    // Without an application for web pages the user still learns where
    // the page is.
    TavMessageBox box(this, QMessageBox::Information, tr("Hinweis"),
                      tr("Die Kameraliste wurde gespeichert, konnte aber nicht geöffnet werden:") + "\n" + path,
                      QString(), tr("Ok"));
    box.exec();
}

void TavRawformatWindow::confirmClicked() { close(); }

void TavRawformatWindow::producerSelected(int) { CreateText(); }

// The text is built before the base class handles the event. The constructor leaves the view
// empty, so the first content comes from here.
void TavRawformatWindow::showEvent(QShowEvent *event)
{
    CreateText();
    QDialog::showEvent(event);
}

void TavRawformatWindow::done(int r) { QDialog::done(r); }
