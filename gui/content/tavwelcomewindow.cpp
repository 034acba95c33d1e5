/*
 * Builds the welcome dialog from an HTML text and ties its check box to welcome.ini. The
 * constructor reads the stored choice once; from then on the check box holds the state, and each
 * toggle writes it back through StoreChoice(). SetText() can replace the page at any time without
 * touching that choice.
 */
#include "tavwelcomewindow.h"
#include "helper/helper_regularfile.h"

#include "installation.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"
#include "services/tavmessagebox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// The key under which the choice is stored; renaming it would make existing files fall back to
// ticked.
const char *const kShowAgainKey = "m_pShowAgainCheckBox";
}

TavWelcomeWindow::TavWelcomeWindow(const QString &text, const QString &appDataPath, QWidget *parent)
    : TavInfoDialog(parent), m_sText(text), m_sAppDataPath(appDataPath)
{
    setWindowTitle(tr("Willkommen"));
    auto *column = new QVBoxLayout();
    m_pBrowser = new QTextBrowser(this);
    // The page may come from a download: its links are not followed.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);
    // Relative names in the page, such as images, are looked up in the installation folder.
    m_pBrowser->setSearchPaths({Platform::InstallationFolder()});
    m_pBrowser->setHtml(m_sText);
    m_pBrowser->setMinimumSize(560, 380);
    column->addWidget(m_pBrowser);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    // Ticked is the default, both without a file and for a file that lacks the key.
    bool showAgain = true;
    const QString path = SettingsPath();
    if (QFileInfo(path).isFile()) {
        const QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
        showAgain = settings.value(kShowAgainKey, true).toBool();
    }
    m_pShowAgainCheckBox->setChecked(showAgain);
    // Connected only after setChecked(): a new check box is unticked, so setting it to true would
    // emit toggled and write the file on every construction.
    connect(m_pShowAgainCheckBox, &QCheckBox::toggled, this, [this] { StoreChoice(); });
    auto *close = new QPushButton(tr("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *row = new QHBoxLayout();
    row->addWidget(m_pShowAgainCheckBox);
    row->addStretch();
    row->addWidget(close);
    column->addLayout(row);
    m_pMainLayout->addLayout(column);
}

// Joined without a separator, hence the folder must end in a slash.
QString TavWelcomeWindow::SettingsPath() const { return m_sAppDataPath + QStringLiteral("welcome.ini"); }

void TavWelcomeWindow::SetText(const QString &text)
{
    m_sText = text;
    if (m_pBrowser)
        m_pBrowser->setHtml(text);
}

// Answers from the check box, not the file, so a choice that could not be stored still holds for
// this run.
bool TavWelcomeWindow::ShowsAtStart() const { return m_pShowAgainCheckBox->isChecked(); }

void TavWelcomeWindow::Reset()
{
    // setChecked(true) on a ticked box emits no signal, so this case has to store by itself.
    // Either way the file is written once.
    if (m_pShowAgainCheckBox->isChecked())
        StoreChoice();
    else
        m_pShowAgainCheckBox->setChecked(true); // stored by the toggle
}

void TavWelcomeWindow::StoreChoice()
{
    const QString path = SettingsPath();
    // One checked write: a failed one leaves the previous file as it was.
    if (IniFile::Write(path, {{QString::fromLatin1(kShowAgainKey), m_pShowAgainCheckBox->isChecked()}}, true))
        return;
    qCWarning(lcGui, "TavWelcomeWindow: %s could not be written", qPrintable(path));
    TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"),
                      tr("Die Einstellung des Willkommensfensters konnte nicht gespeichert werden:") + "\n" + path,
                      QString(), tr("Ok"));
    box.exec();
}
