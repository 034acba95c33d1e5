// The presets dock's user preset files: numbering, copy and delete, the tile
// menu that offers the edit operations, and the preset import and export.
#include "tavpresetsdockwidget.h"
#include "helper/helper_regularfile.h"
#include "postprocessing/inifile.h"

#include "postprocessing/postprocessing.h"
#include "statistic/tavstatistic.h"
#include "document/tavdocument.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "tavpresetgroupbox.h"
#include "helper/helper_services.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QSettings>

#include <algorithm>

// Keeps the user's preset files and the dock's tiles in step. Copy and import both take a free
// numbered path from createNewPresetFilePath, complete the file and only then build a tile from
// it, while delete removes the file first and the tile after. Copy and export write what
// StackToStore returns, so filters edited on the document's own stack reach the file. A failed
// write, rename or delete is reported and leaves the tiles as they were.
std::function<QString(QWidget *, const QString &, const QString &)> TavPresetsDockWidget::s_ExistingDirectory;

namespace {

// Used for numbering and for the import's duplicate scan. NextUserPresetPath spells the same
// prefix out again in its format string, so the two must change together.
const char *const kUserPrefix = "torvalepp_vu_";
// A longer number could not be counted up without overflow.
constexpr int kMaxNumberDigits = 18;

} // namespace

// --- shared helpers --------------------------------------------------------------

bool TavPresetsDockWidget::AskSafetyQuestions()
{
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    // Without an options window the answer is yes, whatever bAutoSafeBox holds.
    return !options.bOptionsWindow || options.bAutoSafeBox;
}

void TavPresetsDockWidget::CountUsage(const char *key)
{
    // Without a window's services the statistic is not kept.
    Helper::MainWindowOrDefault().HandleStatisticValue(QString::fromLatin1(key), 1);
}

void TavPresetsDockWidget::ReportFileError(const QString &title, const QString &path)
{
    TavMessageBox box(this, QMessageBox::Warning, title,
                      tr("Die Datei \"%1\" konnte nicht geschrieben, umbenannt oder gelöscht werden.")
                          .arg(QDir::toNativeSeparators(path)),
                      QString(), tr("Ok"));
    box.exec();
}

// A missing file or key gives an empty string.
QString TavPresetsDockWidget::DialogStartFolder() const
{
    const QSettings s(Helper::SettingsPath(UserPresetFolder() + QStringLiteral("lastsaveformat.ini")),
                      QSettings::IniFormat);
    return s.value(QStringLiteral("lastDialogPath")).toString();
}

// Asks the tiles themselves, so a tile that has left the list is not returned. If several are
// highlighted the last in dock order wins; without one the result is null.
TavPresetGroupBox *TavPresetsDockWidget::LastHighlightedTile() const
{
    TavPresetGroupBox *found = nullptr;
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            found = tile;
    return found;
}

// --- numbering -------------------------------------------------------------------

QString TavPresetsDockWidget::NextUserPresetPath(const QString &folder)
{
    const QString dir = folder.endsWith('/') ? folder : folder + '/';
    const QStringList names = getPresetsFromFolder(dir, QString::fromLatin1(kUserPrefix) + QStringLiteral("*.ini"));
    // Starting at -1 makes an empty folder begin with torvalepp_vu_000000.ini. With
    // torvalepp_vu_000007.ini and torvalepp_vu_12.ini present the highest is 12 and the next name
    // is torvalepp_vu_000013.ini. Six digits are a minimum width, so larger numbers just give
    // longer names.
    qint64 highest = -1;
    for (QString name : names) {
        name.remove(QString::fromLatin1(kUserPrefix)).remove(QStringLiteral(".ini"));
        if (name.isEmpty() || name.size() > kMaxNumberDigits)
            continue;
        // toLongLong would also accept a sign, so the digits are checked one by one and a name
        // such as "-5" does not count.
        if (!std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c >= '0' && c <= '9'; }))
            continue;
        highest = std::max(highest, name.toLongLong());
    }
    qint64 number = highest + 1;
    QString path;
    // A file may hold the name without counting as a number (or be a
    // folder): the next free name is taken, nothing is ever overwritten.
    do {
        path = dir + QString::asprintf("torvalepp_vu_%06lld.ini", static_cast<long long>(number));
        ++number;
    } while (QFileInfo::exists(path));
    return path;
}

QString TavPresetsDockWidget::createNewPresetFilePath() { return NextUserPresetPath(UserPresetFolder()); }

// --- copy and delete --------------------------------------------------------------

CPostProcessing TavPresetsDockWidget::StackToStore(const TavPresetGroupBox *tile) const
{
    // Works on a copy, so the tile's preset stays untouched. Only the filter list is replaced by
    // that of the document's own stack; the rest comes from the tile.
    CPostProcessing stored = *tile->m_pPostProcessing;
    if (const CPostProcessing *own = OwnStackOf(tile))
        stored.m_veOperators = own->m_veOperators;
    return stored;
}

// Builds the copy under a temporary name and renames it at the end, so a half-written file does
// not carry a numbered preset name. A failed write or rename removes the temporary, reports the
// error and returns before a tile is made.
void TavPresetsDockWidget::copyPresetClicked(TavPresetGroupBox *pPresetGroupBox, QString DisplayName)
{
    if (pPresetGroupBox == nullptr || !m_vecPresetGroupBoxes.contains(pPresetGroupBox))
        return;
    const QString title = tr("Voreinstellung kopieren");
    const QString folder = UserPresetFolder();
    if (!QDir().mkpath(folder)) {
        ReportFileError(title, folder);
        return;
    }
    const QString newPath = createNewPresetFilePath();
    // In the target's folder, so the rename need not cross file systems. The name lacks the preset
    // prefix, so a leftover is seen neither by the numbering nor by the duplicate scan.
    const QString temp = folder + QStringLiteral("temp.ini");
    CPostProcessing *pp = pPresetGroupBox->m_pPostProcessing;
    // Set before StackToStore takes its copy. The import compares the TimeStamp, along with name
    // and category, to recognise a preset it already has.
    pp->SetTimeStamp(static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()));
    // The copy holds the filters as the user edits them (see StackToStore).
    CPostProcessing stored = StackToStore(pPresetGroupBox);
    if (!stored.ToSettings(temp, false)) {
        QFile::remove(temp);
        ReportFileError(title, temp);
        return;
    }
    // The copy's name and category go into the temporary (checked) before
    // it takes its name.
    if (!IniFile::Write(
            temp, {{QStringLiteral("DisplayName"), DisplayName}, {QStringLiteral("Category"), QStringLiteral("user")}},
            true)) {
        QFile::remove(temp);
        ReportFileError(title, temp);
        return;
    }
    // QFile::rename does not replace an existing file: if the name has been taken since it was
    // chosen, this fails and the other file stays.
    if (!QFile::rename(temp, newPath)) {
        QFile::remove(temp);
        ReportFileError(title, newPath);
        return;
    }
    createNewPresetFromFilePath(newPath);
}

// The file goes first, because a refusal there must leave dock and document unchanged. Then the
// tile leaves list and grid, the document and the editor let go of its stack, and only after that
// is the widget scheduled for deletion.
void TavPresetsDockWidget::deletePresetClicked(TavPresetGroupBox *pPresetGroupBox)
{
    // Gives -1 for a pointer the dock does not hold, without reading from the tile.
    const int index = m_vecPresetGroupBoxes.indexOf(pPresetGroupBox);
    if (index < 0)
        return;
    // Read now, as the choice of a new selection at the end depends on it.
    const bool wasSelected = pPresetGroupBox->IsLabelHighlighted();
    // A file that is already gone is no error; only one that exists and cannot be removed stops
    // the deletion.
    const QString path = pPresetGroupBox->m_pPostProcessing->GetSettingsPath();
    // A file that stays would bring the tile back at the next start.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        ReportFileError(tr("Voreinstellung löschen"), path);
        return;
    }
    // From here on LastHighlightedTile and BrowserList no longer meet the tile, though the widget
    // still exists.
    m_vecPresetGroupBoxes.remove(index);
    m_pGrid->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // Nothing may keep the stack that goes with the tile.
    if (m_pDocument) {
        // The document's own stack may have been started from this tile's. Its pointer is fetched
        // before ForgetOwnStack, because the editor is told afterwards which stack went.
        if (m_pDocument->OwnStackOrigin() == pPresetGroupBox->m_pPostProcessing) {
            CPostProcessing *own = m_pDocument->OwnStack();
            m_pDocument->ForgetOwnStack();
            if (IPostProcessingDock *editor = CPostProcessing::Dock())
                editor->StackDeleted(own);
        }
        if (m_pDocument->CurrentPostProcessing() == pPresetGroupBox->m_pPostProcessing)
            m_pDocument->SetCurrentPostProcessing(nullptr);
        if (IPostProcessingDock *editor = CPostProcessing::Dock())
            editor->StackDeleted(pPresetGroupBox->m_pPostProcessing);
    }
    // The tile may be the sender of this call: it goes once the call is over.
    pPresetGroupBox->deleteLater();
    EnableFilterButtons();
    // If category 1 is now disabled but still checked, the dock moves to category 0. Otherwise the
    // grid is laid out again, and another tile is selected only if the deleted one was
    // highlighted.
    if (!IsFilterButtonEnabled(1) && IsFilterButtonChecked(1)) {
        SelectFilterButton(0);
    } else {
        ReLayout();
        if (wasSelected)
            SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

// --- the tile menu -----------------------------------------------------------------

void TavPresetsDockWidget::tileContextMenuRequested(const QPoint &pos)
{
    // sender() is set only while a signal is being delivered, so a direct call ends here.
    auto *tile = qobject_cast<TavPresetGroupBox *>(sender());
    if (tile == nullptr || !m_vecPresetGroupBoxes.contains(tile))
        return;
    QMenu menu(this);
    menu.addAction(tr("Duplizieren"), tile, &TavPresetGroupBox::copyClicked);
    // Renaming, saving and deleting are offered for editable tiles only; duplicating and resetting
    // for the others too.
    if (tile->m_bEditable) {
        menu.addAction(tr("Umbenennen"), tile, &TavPresetGroupBox::renameClicked);
        menu.addAction(tr("Einstellungen speichern"), tile, &TavPresetGroupBox::saveClicked);
    }
    menu.addAction(tr("Zurücksetzen"), tile, &TavPresetGroupBox::reloadButtonClicked);
    if (tile->m_bEditable)
        menu.addAction(tr("Löschen"), tile, &TavPresetGroupBox::deleteClicked);
    menu.addSeparator();
    menu.addAction(tr("Presets importieren"), this, &TavPresetsDockWidget::importButtonClicked);
    // Works on the tile LastHighlightedTile finds, not on the one the menu was opened for.
    menu.addAction(tr("Preset exportieren"), this, &TavPresetsDockWidget::exportButtonClicked);
    menu.addAction(tr("Voreinstellungen kombinieren"), this, &TavPresetsDockWidget::combineButtonClicked);
    menu.addAction(tr("Variantenbrowser"), this, &TavPresetsDockWidget::presetBrowserButtonClicked);
    menu.addAction(tr("HTML-Galerie erstellen"), this, &TavPresetsDockWidget::galleryButtonClicked);
    // pos is in the tile's own coordinates. exec returns only when the menu has closed, so the
    // menu can live on the stack.
    menu.exec(tile->mapToGlobal(pos));
}

// --- import --------------------------------------------------------------------------

bool TavPresetsDockWidget::ReadVersionNumber(const QSettings &settings, int &family, qint64 &number)
{
    // All four keys must exist; otherwise family and number keep the values the caller gave them.
    const char *keys[] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
    for (const char *key : keys)
        if (!settings.contains(QLatin1String(key)))
            return false;
    // Each part is kept within a billion, so the sum cannot overflow; a
    // part beyond it is far newer than any program and stays newer.
    auto part = [&](const char *key) {
        bool ok = false;
        const qint64 v = settings.value(QLatin1String(key)).toString().trimmed().toLongLong(&ok);
        return ok ? std::clamp<qint64>(v, -1000000000LL, 1000000000LL) : 0;
    };
    family = static_cast<int>(part("VersionFamily"));
    // Gives each part its own decimal places: 2, 23 and 2756 become 20000000 + 2300000 + 2756 =
    // 22302756. The order of versions holds while minor stays below 100 and build below 100000.
    number = part("VersionMajor") * 10000000LL + part("VersionMinor") * 100000LL + part("VersionBuild");
    return true;
}

// The header is judged first, and a later check overwrites an earlier code: without TimeStamp and
// Category the answer is 3, and a family other than 11 turns that into 4. Only a file that passes
// is compared with the presets in the folders.
int TavPresetsDockWidget::CheckSettingsImportable(const QString &path) const
{
    const QSettings settings(path, QSettings::IniFormat);
    int code = settings.contains("TimeStamp") ? 0 : 1;
    if (!settings.contains("DisplayName"))
        code = 2;
    if (!settings.contains("Category"))
        code = 3;
    int family = 0;
    qint64 number = 0;
    // A file lacking one of the version keys skips both version tests. A number equal to
    // kProgramVersion passes, 22302757 does not.
    if (ReadVersionNumber(settings, family, number)) {
        if (family != 11)
            code = 4;
        if (number > kProgramVersion)
            return 4;
    }
    if (code != 0)
        return code;
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    const QString stamp = settings.value("TimeStamp").toString();
    const QString name = settings.value("DisplayName").toString();
    const QString category = settings.value("Category").toString();
    // Three equal header values, compared as text, make a duplicate; the filters are not looked
    // at.
    auto scan = [&](const QString &folder, const QString &pattern) {
        for (const QString &file : getPresetsFromFolder(folder, pattern)) {
            const QSettings other(folder + file, QSettings::IniFormat);
            if (other.value("TimeStamp").toString() == stamp && other.value("DisplayName").toString() == name &&
                other.value("Category").toString() == category)
                code = 5;
        }
    };
    // The pattern becomes torvalepp_v1_*.ini. The add-on folder is not searched.
    scan(SystemPresetFolder(), QStringLiteral("torvalepp_v%1_*.ini").arg(1));
    scan(UserPresetFolder(), QString::fromLatin1(kUserPrefix) + QStringLiteral("*.ini"));
    return code;
}

void TavPresetsDockWidget::importButtonClicked()
{
    const QString caption = tr("Presets importieren");
    const QString filter = QStringLiteral("ini (*.ini)");
    const QString start = DialogStartFolder();
    const QStringList paths = TavMainWindowAccess::OpenFileNamesHook()
                                  ? TavMainWindowAccess::OpenFileNamesHook()(this, caption, start, filter)
                                  : QFileDialog::getOpenFileNames(this, caption, start, filter);
    if (paths.isEmpty())
        return;
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    // Indexed by report group, in display order, which differs from the order of the codes: codes
    // 1 to 3 go to group 3, code 4 to group 2, code 5 to group 1 and code 6 to group 4. Each
    // heading opens a font tag that is closed when the report is put together.
    QString lists[5] = {green + tr("Importierte Presets:"), red + tr("Bereits vorhandene Presets:"),
                        red + tr("Inkompatible Presets:"), red + tr("Fehlerhafte Presets:"),
                        red + tr("Zu Addons gehörende Presets:")};
    int counts[5] = {};
    auto list = [&](int group, const QString &name) {
        // The report is shown as rich text, so a file name containing < or & would otherwise be
        // read as markup.
        lists[group] += QStringLiteral("<br/> - ") + name.toHtmlEscaped();
        ++counts[group];
    };
    QDir().mkpath(UserPresetFolder());
    for (QString path : paths) {
        // With a single kind of separator the name is what follows the last slash. Without a slash
        // lastIndexOf gives -1, and mid(0) keeps the whole text.
        path.replace('\\', '/');
        const QString name = path.mid(path.lastIndexOf('/') + 1);
        // Checked inside the loop, after the earlier files were copied: a preset chosen twice is
        // imported once and then listed as already present.
        const int code = CheckSettingsImportable(path);
        switch (code) {
        case 0: {
            CountUsage("m_iPresetsImported");
            // The new name is free; a copy that fails leaves no tile and
            // no half-written file behind.
            const QString target = createNewPresetFilePath();
            if (!QFile::copy(path, target)) {
                if (QFileInfo::exists(target) && !QFile::remove(target))
                    ReportFileError(caption, target);
                list(3, name);
                break;
            }
            createNewPresetFromFilePath(target);
            list(0, name);
            break;
        }
        case 1:
        case 2:
        case 3: list(3, name); break;
        case 4: list(2, name); break;
        case 5: list(1, name); break;
        default: list(4, name); break;
        }
    }
    QString text;
    for (int i = 0; i < 5; ++i) {
        if (counts[i] == 0)
            continue;
        text += lists[i] + QStringLiteral("</font>");
        // A gap follows only if a later group has entries: with counts 2, 0, 1, 0, 0 there is one
        // after group 0 and none after group 2.
        bool later = false;
        for (int j = i + 1; j < 5; ++j)
            later = later || counts[j] > 0;
        if (later)
            text += QStringLiteral("<br/><br/>");
    }
    m_sLastImportReport = text;
    FillFilterTagComboBoxFromPresets();
    TavMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

// --- export ----------------------------------------------------------------------------

void TavPresetsDockWidget::exportButtonClicked()
{
    // Without a highlighted tile there is nothing to export, and the call ends silently.
    TavPresetGroupBox *tile = LastHighlightedTile();
    if (tile == nullptr)
        return;
    QString name = tile->m_pPostProcessing->GetDisplayNameWithCategory();
    if (name.isEmpty())
        name = tr("MyPreset");
    const QString caption = tr("Preset exportieren");
    const QString proposal = DialogStartFolder() + '/' + name;
    const QString filter = QStringLiteral("ini (*.ini)");
    const QString path = TavMainWindowAccess::SaveFileNameHook()
                             ? TavMainWindowAccess::SaveFileNameHook()(this, caption, proposal, filter)
                             : QFileDialog::getSaveFileName(this, caption, proposal, filter);
    // An empty path means the dialog was cancelled, so nothing is counted or written.
    if (path.isEmpty())
        return;
    CountUsage("m_iPresetsExported");
    CPostProcessing stored = StackToStore(tile);
    if (!stored.ToSettings(path, true))
        ReportFileError(caption, path);
}
