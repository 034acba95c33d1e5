// The presets dock's variants browser and combine request: every shown preset
// rendered at the preview scale into the main window's variants browser.
#include "tavpresetsdockwidget.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "mainwindow/tavalgorithmbrowser.h"
#include "views/tavimagepreview.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "tavpresetgroupbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <new>

// Renders the shown presets one after another and lets the user pick one from the pictures. The
// run takes a fixed list of visible tiles, switches preview mode on, clicks the tiles in turn so
// that the document holds their results, and keeps an 8-bit copy of a result while the memory
// budget lasts. Slot k of the buffers and sizes belongs to entry k of that list, which is how the
// chosen index leads back to a tile. The two static hooks stand in for the document's picture and
// for the browser window, and are shared by all docks.
TavPresetsDockWidget::ResultBufferHook TavPresetsDockWidget::s_ResultBuffer;
TavPresetsDockWidget::BrowserHook TavPresetsDockWidget::s_Browser;

// Uses the preview's own button if that reports success; otherwise the main window is told the
// opposite of the mode stored in the options. This only flips the mode, so callers compare
// m_bPreviewMode first.
void TavPresetsDockWidget::TogglePreviewMode()
{
    if (MainWindow() == nullptr)
        return;
    TavImagePreview *preview = MainWindow()->Parts().pImagePreview;
    if (!preview || !preview->TogglePreviewModeButton())
        MainWindow()->previewModeToggled(!COptions::getInstance()->m_bPreviewMode);
}

void TavPresetsDockWidget::SetResultBufferHook(ResultBufferHook hook) { s_ResultBuffer = std::move(hook); }

void TavPresetsDockWidget::SetBrowserHook(BrowserHook hook) { s_Browser = std::move(hook); }

// Turns the kernel's kilobytes into bytes: "MemAvailable: 8000000 kB" gives 8000000 * 1024 / 2 =
// 4096000000. When the file, the line or a positive number is missing, the answer is 1 GiB.
qint64 TavPresetsDockWidget::BrowserMemoryBudget()
{
    // Linux over-commits: the kernel's own estimate of what is free is the
    // limit, of which the browser takes half.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = meminfo.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (!line.startsWith("MemAvailable:"))
                continue;
            const QList<QByteArray> parts = line.simplified().split(' ');
            bool ok = false;
            const qint64 kb = parts.size() > 1 ? parts[1].toLongLong(&ok) : 0;
            if (ok && kb > 0)
                return kb * 1024 / 2;
        }
    }
    return qint64(1) << 30;
}

// The entries are positions in m_vecPresetGroupBoxes, not tiles, so a list goes stale once a tile
// leaves that vector.
QVector<int> TavPresetsDockWidget::BrowserList() const
{
    QVector<int> list;
    for (int i = 0; i < m_vecPresetGroupBoxes.size() && list.size() < kBrowserSlots; ++i)
        if (m_vecPresetGroupBoxes[i]->m_bVisible)
            list.append(i);
    return list;
}

void TavPresetsDockWidget::presetBrowserButtonClicked()
{
    const QVector<int> list = BrowserList();
    if (list.isEmpty()) {
        TavMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                          tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
        box.exec();
        return;
    }
    // Exactly 100 presets still run unasked. The question comes before anything is switched, so a
    // No can simply return.
    if (AskSafetyQuestions() && list.size() > kBrowserQuestionAbove) {
        if (!TavMessageBox::Ask(this, tr("Viele Bilder zur Berechnung"),
                                tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                                   "wirklich berechnen lassen?"),
                                tr("Ja"), tr("Nein")))
            return;
    }
    IMainWindowAccess *main = MainWindow();
    const bool previewSwitch = COptions::getInstance()->m_bPreviewMode;
    StopAllPreviews();
    if (main && main->Parts().pImagePreview)
        main->Parts().pImagePreview->RememberImagePosition();
    if (!previewSwitch)
        TogglePreviewMode();
    // Toggles only if the mode differs from the one found at the start, so a user who was already
    // in preview mode stays there.
    auto restore = [&] {
        if (COptions::getInstance()->m_bPreviewMode != previewSwitch)
            TogglePreviewMode();
        if (main && main->Parts().pImagePreview)
            main->Parts().pImagePreview->RecoverImagePosition();
        if (isVisible())
            CreateAllPreviews(true);
    };
    // Taken before the loop, which clicks other tiles.
    TavPresetGroupBox *selected = LastHighlightedTile();
    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    // A key pressed earlier must not count as a wish to cancel this run.
    MP_UI_SetKeyPressedMode(0);
    const double start = MP_UI_GetActualTime();

    QVector<unsigned char *> buffers(list.size(), nullptr);
    QVector<QSize> sizes(list.size());
    QStringList captions;
    int highlighted = -1;
    const qint64 budget = BrowserMemoryBudget();
    qint64 held = 0;
    auto freeAll = [&buffers] {
        for (unsigned char *&b : buffers) {
            delete[] b;
            b = nullptr;
        }
    };
    bool cancelled = false;
    for (int k = 0; k < list.size(); ++k) {
        TavPresetGroupBox *tile = m_vecPresetGroupBoxes.value(list[k], nullptr);
        if (tile == nullptr)
            continue;
        LabelClicked(tile);
        ScrollToActivePreset();
        MP_UI_SetPreviewGenerationProgress(float(k + 1) / float(list.size()));
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start)));
        int w = 0, h = 0;
        const unsigned short *result =
            s_ResultBuffer ? s_ResultBuffer(&w, &h) : (m_pDocument ? m_pDocument->GetActualPPBuffer(&w, &h) : nullptr);
        // A preset whose run failed shows no picture of its own.
        if (CPostProcessing::IsBufferResultFailed())
            result = nullptr;
        // Three bytes per pixel: 1200 x 800 needs 2880000, so a budget of 1 GiB holds 372 such
        // pictures. The loop goes on after a picture that does not fit, and a smaller one may
        // still find room.
        const qint64 bytes = qint64(w) * qint64(h) * 3;
        // An image that does not fit what memory allows leaves its slot empty.
        if (result && w > 0 && h > 0 && held + bytes <= budget) {
            unsigned char *buffer = new (std::nothrow) unsigned char[size_t(bytes)];
            if (buffer) {
                const qint64 n = qint64(w) * qint64(h) * 3;
                // Keeps the high byte of each 16-bit value: 65535 becomes 255, 32768 becomes 128.
                for (qint64 i = 0; i < n; ++i)
                    buffer[i] = static_cast<unsigned char>(result[i] >> 8);
                buffers[k] = buffer;
                sizes[k] = QSize(w, h);
                held += bytes;
            }
        }
        // A tile without a picture still adds its caption, or the later captions would move up a
        // slot.
        captions.append(tile->m_pPostProcessing->GetDisplayNameWithCategory());
        if (tile == selected)
            highlighted = k;
        // Escape between two images offers to stop the run.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (MP_UI_GetKeyPressedMode() != 0 &&
            AskToCancel(tr("Soll die Berechnung der Vorschaubilder wirklich abgebrochen werden?"))) {
            cancelled = true;
            break;
        }
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetKeyPressedMode(0);
    StopAllPreviews();
    qCDebug(lcTiming, "Create Images: %d ms", int(MP_UI_CalcTimeDifference(start)));

    int selection = -1;
    if (!cancelled) {
        if (s_Browser) {
            selection = s_Browser(buffers, sizes, captions, highlighted);
        } else if (main && main->Parts().pAlgorithmBrowser) {
            // The browser only borrows the buffers: freeAll deletes them after Run has returned.
            TavAlgorithmBrowser *browser = main->Parts().pAlgorithmBrowser;
            for (int k = 0; k < buffers.size(); ++k)
                browser->SetImageBufferPointer(buffers[k], k, sizes[k].width(), sizes[k].height());
            browser->m_iImageCount = list.size();
            browser->m_Names = captions;
            TavAlgorithmBrowser::Run(browser);
            selection = browser->m_iSelectedIndex;
        }
    }
    freeAll();
    if (selection == -2)
        return;
    // An index counts within the list, not within all tiles: with the list 2, 5, 9 a selection of
    // 1 applies tile 5. On -1, also after a cancel, the tile highlighted before the run is taken
    // again.
    TavPresetGroupBox *apply = selected;
    if (selection >= 0 && selection < list.size())
        apply = m_vecPresetGroupBoxes.value(list[selection], nullptr);
    // Nothing chosen and nothing selected before: the preset rendered last
    // stays, as it is the one the preview shows.
    if (apply && m_vecPresetGroupBoxes.contains(apply)) {
        LabelClicked(apply);
        ScrollToActivePreset();
    }
    restore();
}

void TavPresetsDockWidget::combineButtonClicked()
{
    CountUsage("m_iPresetCombinerOpened");
    emit combineClicked();
}
