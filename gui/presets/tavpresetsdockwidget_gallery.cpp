// The presets dock's HTML gallery: the current picture rendered with every
// shown preset, written as JPEG files and one page that links them.
#include "tavpresetsdockwidget.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "views/tavimagepreview.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "tavpresetgroupbox.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTextStream>
#include <QTime>
#include <QUrl>

// Clicking a tile in code, as a user would by hand, is how each picture gets rendered; the result
// buffer is then saved and its file name kept in a list. That list drives the page: what it holds
// is linked, so a name may stay in it only when a picture was there to save. The click handler
// runs the whole job on the calling thread and handles events between tiles, so the tile list and
// the key state can change under it. It therefore remembers the preview switch, the selected tile
// and the image position before rendering and puts them back before the page is built. The helpers
// for escaping, file names and page text hold no state of their own.
QString TavPresetsDockWidget::HtmlEscaped(const QString &text) { return text.toHtmlEscaped(); }

// Replaces characters one for one, so "a/b#1" becomes "a_b_1". Different texts can give the same
// result; callers that need distinct names add a number in front.
QString TavPresetsDockWidget::SafeFileNamePart(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool reserved = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                              c == '>' || c == '|' || c.unicode() < 0x20 || c.unicode() == 0x7f ||
                              // These two would cut the page's links short.
                              c == '#' || c == '%';
        out += reserved ? QChar('_') : c;
    }
    // Trimming comes before the dot check, so a dot behind a blank is caught too: " .x" becomes
    // ".x" and then "_x".
    out = out.trimmed();
    // "." and ".." name folders; a leading dot hides the file.
    while (out.startsWith('.'))
        out.replace(0, 1, QChar('_'));
    // Text that was empty or only blanks would otherwise leave a name without any part of its own.
    if (out.isEmpty())
        out = QStringLiteral("_");
    // File systems take 255 bytes per name; room is left for number and ending.
    while (out.toUtf8().size() > 200)
        out.chop(1);
    // With the four characters of "001_" and the four of ".jpg", 200 bytes grow to 208, still
    // below the limit.
    return out;
}

QString TavPresetsDockWidget::GalleryHomepage() const
{
    // Without a main window the address is empty, and the footer link is written with an empty
    // target.
    return MainWindow() ? MainWindow()->Parts().sHomepageUrl : QString();
}

// Works from the given structure alone and touches no file. Each text taken from it is escaped
// here, so callers must pass plain text; escaping it beforehand would show the entities on the
// page.
QString TavPresetsDockWidget::GalleryPageText(const SGalleryPage &page)
{
    const QString q = QStringLiteral("\"");
    const QString P = HtmlEscaped(page.title);
    const QString T = HtmlEscaped(page.galleryWord);
    // The links are relative to the page, which lies beside the images folder, so the gallery can
    // be moved or copied as a whole.
    const QString I = HtmlEscaped(QStringLiteral("images/") + page.category + '/');
    QString s;
    auto line = [&s](const QString &l) { s += l + '\n'; };
    line("<!DOCTYPE html>");
    line("    <html>");
    line("    <font face=" + q + "Arial" + q + ">");
    line("    <head>");
    // The page is written in UTF-8, so it says so.
    line("        <meta charset=" + q + "utf-8" + q + ">");
    line("        <title>" + P + " - " + T + "</title>");
    line("    </head>");
    line("");
    line("    <h1 align=" + q + "center" + q + ">" + P + " - " + T + " '" + HtmlEscaped(page.category) + "'" + "</h1>");
    line("    <hr>");
    line("");
    if (!page.cameraLine.isEmpty()) {
        line("    <p align=" + q + "center" + q + ">" + HtmlEscaped(page.cameraLine) + "</p>");
        line("");
    }
    line("    <body bgcolor=" + q + "#bebebe" + q + ">");
    for (int i = 0; i < page.files.size(); ++i) {
        const QString E = HtmlEscaped(page.files[i]);
        // Cuts the four-character number and the four-character ending: "003_Soft.jpg" has 12
        // characters, and mid(4, 4) leaves "Soft". The names must keep this form for numbers up to
        // 999.
        const QString caption = HtmlEscaped(page.files[i].mid(4, page.files[i].size() - 8));
        // Each table is one row of up to four pictures. Six files open tables at 0 and 4.
        if (i % 4 == 0) {
            if (i != 0)
                line("");
            line("        <table border=" + q + "2" + q + " bordercolor=" + q + "#2e2e2e" + q + " cellspacing=" + q +
                 "4" + q + " align=" + q + "center" + q + ">");
            line("            <tr>");
        }
        line("                <td align=" + q + "center" + q + ">" + "<a href=" + q + I + E + q + ">" + "<img border=" +
             q + "0" + q + " src=" + q + I + E + q + " alt=" + q + E + q + " width=" + q + "400" + q + ">" + "</a>");
        line("                    <br/> <a href=" + q + I + E + q + ">" + caption + "</a>");
        line("                </td>");
        // Closes after the fourth picture or the last one, so six files close at 3 and 5. The two
        // conditions must match the opening above, or a table stays open.
        if (i % 4 == 3 || i == page.files.size() - 1) {
            line("            </tr>");
            line("        </table>");
        }
    }
    line("    </body>");
    line("");
    line("    <hr>");
    line("    <p align=" + q + "center" + q + ">" +
         HtmlEscaped(QCoreApplication::translate("TavPresetsDockWidget", "created with")) + " <a href=" + q +
         HtmlEscaped(page.footerUrl) + q + ">" + P + " V2.23.02756</a> - " + HtmlEscaped(page.dateText) + "</p>");
    line("");
    line("</font>");
    line("</html>");
    return s;
}

bool TavPresetsDockWidget::WriteGalleryPage(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = text.toUtf8();
    // The count is compared with the encoded bytes, not with the characters of the text: an umlaut
    // takes two bytes in UTF-8.
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

// Returns true when the user wants to stop. The generation mode then stays 0 and the key state
// stays set, so the caller has to reset the key state itself.
bool TavPresetsDockWidget::AskToCancel(const QString &text)
{
    const int mode = MP_UI_GetShowPreviewGenerationMode();
    MP_UI_SetShowPreviewGenerationMode(0);
    if (TavMessageBox::Ask(this, tr("Berechnung abbrechen?"), text, tr("Ja"), tr("Nein")))
        return true;
    // Clears the key press that led here; otherwise the caller's next check would ask again at
    // once.
    MP_UI_SetKeyPressedMode(0);
    MP_UI_SetShowPreviewGenerationMode(mode);
    return false;
}

void TavPresetsDockWidget::galleryButtonClicked()
{
    CountUsage("m_iPresetGalleryCreated");
    int masterW = 0, masterH = 0;
    // A non-null buffer also proves that the document exists, which is why it is used below
    // without another check.
    unsigned short *master = m_pDocument ? m_pDocument->GetActualMasterBuffer(&masterW, &masterH) : nullptr;
    // Without a loaded picture there is nothing to render.
    if (master == nullptr || masterW < 1 || masterH < 1) {
        TavMessageBox box(this, QMessageBox::Information, tr("Gallery"), tr("Es ist kein Bild geladen."), QString(),
                          tr("Ok"));
        box.exec();
        return;
    }
    const bool previewSwitch = COptions::getInstance()->m_bPreviewMode;
    TavImagePreview *preview = MainWindow() ? MainWindow()->Parts().pImagePreview : nullptr;
    if (preview)
        preview->RememberImagePosition();
    if (AskSafetyQuestions() && !previewSwitch) {
        // The switch is read again after the answer, because it may have changed while the
        // question was open, and toggling would then turn it off.
        if (TavMessageBox::Ask(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"),
                               tr("Ja"), tr("Nein")) &&
            !COptions::getInstance()->m_bPreviewMode)
            TogglePreviewMode();
    }
    // Toggles only when the switch differs from its state at the click, so it can be called on
    // every way out.
    auto restoreSwitch = [this, previewSwitch] {
        if (COptions::getInstance()->m_bPreviewMode != previewSwitch)
            TogglePreviewMode();
    };
    const QString caption = tr("Speicherpfad auswählen");
    const QString folder = s_ExistingDirectory ? s_ExistingDirectory(this, caption, DialogStartFolder())
                                               : QFileDialog::getExistingDirectory(this, caption, DialogStartFolder());
    // An empty path means the dialog was cancelled; nothing has been written yet.
    if (folder.isEmpty()) {
        restoreSwitch();
        return;
    }
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME TORVALE");
    const QString title =
        QStringLiteral("%1 %2").arg(product, QCoreApplication::translate("Program", "TORVALE VERSION_PRAVISEL"));
    const QDate date = QDate::currentDate();
    // Fixed-width fields make folder names sort by time: 14:07:09 gives "140709".
    const QString stamp = QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()) + '_' +
                          QTime::currentTime().toString(QStringLiteral("HHmmss"));
    const QString galleryFolder = folder + '/' + SafeFileNamePart(product + " Gallery " + stamp);

    // From here on, every way out must set the generation mode back to 0, restore the switch and
    // start the previews again.
    StopAllPreviews();
    MP_UI_SetShowPreviewGenerationMode(2);
    MP_UI_SetKeyPressedMode(0);
    // Remembered now, because each click in the loop moves the highlight.
    TavPresetGroupBox *selected = LastHighlightedTile();
    QVector<TavPresetGroupBox *> shown;
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible)
            shown.append(tile);
    QString category = GetActiveCategoryName();
    // A name of fewer than two characters counts as no category.
    category = category.size() < 2 ? QStringLiteral("gallery") : SafeFileNamePart(category);
    const QString imageFolder = galleryFolder + QStringLiteral("/images/") + category + '/';
    QStringList files;
    if (!QDir().mkpath(imageFolder)) {
        MP_UI_SetShowPreviewGenerationMode(0);
        restoreSwitch();
        CreateAllPreviews(true);
        ReportFileError(tr("Gallery"), imageFolder);
        return;
    }
    // Number 000 belongs to the original; presets start at 001.
    files << QString::asprintf("%03d_", 0) + SafeFileNamePart(tr("Originalbild")) + ".jpg";
    m_pDocument->SaveImageFile(imageFolder + files.last(), master, 100, false, masterW, masterH, QString(), nullptr);

    const double start = MP_UI_GetActualTime();
    double paused = 0.0;
    int done = 0;
    for (TavPresetGroupBox *tile : shown) {
        // Handling events may have removed this tile. Only the pointer is compared, so a deleted
        // tile is not accessed.
        if (!m_vecPresetGroupBoxes.contains(tile))
            continue;
        MP_UI_SetPreviewGenerationProgress(float(done + 1) / float(shown.size()));
        ++done;
        LabelClicked(tile);
        ScrollToActivePreset();
        // The number keeps presets of equal name apart. A preset left out keeps its number, so 001
        // may be followed by 003.
        files << QString::asprintf("%03d_", done) + SafeFileNamePart(tile->m_pPostProcessing->GetDisplayName()) +
                     ".jpg";
        int w = 0, h = 0;
        unsigned short *result = s_ResultBuffer ? s_ResultBuffer(&w, &h) : m_pDocument->GetActualPPBuffer(&w, &h);
        // A preset whose run failed has no picture: the gallery leaves it out
        // rather than naming a file it does not write.
        if (CPostProcessing::IsBufferResultFailed())
            result = nullptr;
        // The name was added first because saving uses it; without a picture it is taken out
        // again.
        if (result && w > 0 && h > 0)
            m_pDocument->SaveImageFile(imageFolder + files.last(), result, 100, false, w, h, QString(), nullptr);
        else
            files.removeLast();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Time spent waiting in the cancel question is subtracted: 60 elapsed with 10 waiting
        // counts as 50.
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start) - paused));
        if (MP_UI_GetKeyPressedMode() != 0) {
            const double asked = MP_UI_GetActualTime();
            // Stopping ends only the rendering; the page is still written with the pictures made
            // so far.
            if (AskToCancel(tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            paused += MP_UI_CalcTimeDifference(asked);
        }
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetKeyPressedMode(0);
    if (selected && m_vecPresetGroupBoxes.contains(selected)) {
        LabelClicked(selected);
        ScrollToActivePreset();
    }
    restoreSwitch();
    if (preview)
        preview->RecoverImagePosition();
    CreateAllPreviews(true);

    SGalleryPage page;
    page.title = title;
    page.galleryWord = tr("Gallery");
    page.category = category;
    const CExposure *exposure = m_pDocument->ExposureSeries() ? m_pDocument->ExposureSeries()->GetMaster() : nullptr;
    if (exposure) {
        const QString model = exposure->m_sCameraModel;
        const int iso = exposure->m_iISOSpeedRatings;
        // Model "ABC" with ISO 400 gives "ABC - ISO 400"; the dash appears only when both are
        // known. With neither, the page has no camera line.
        QString camera;
        if (model.size() > 1)
            camera = model;
        if (model.size() > 1 && iso > 0)
            camera += QStringLiteral(" - ");
        if (iso > 0)
            camera += tr("ISO") + ' ' + QString::number(iso);
        if (!camera.isEmpty())
            page.cameraLine = tr("Kamera") + QStringLiteral(": ") + camera;
    }
    page.footerUrl = GalleryHomepage();
    page.dateText = QDate::currentDate().toString(Qt::TextDate);
    page.files = files;
    const QString pagePath = galleryFolder + '/' + category + QStringLiteral(".html");
    // On failure the pictures already saved stay in the folder.
    if (!WriteGalleryPage(pagePath, GalleryPageText(page))) {
        ReportFileError(tr("Gallery"), pagePath);
        return;
    }
    // Encodes characters such as "#" in the chosen folder's path, which would otherwise end the
    // path early.
    const QUrl url = QUrl::fromLocalFile(pagePath);
    if (TavMainWindowAccess::OpenUrlHook())
        TavMainWindowAccess::OpenUrlHook()(url);
    else
        QDesktopServices::openUrl(url);
}
