// The before-and-after wipe of the result, exported as a self-playing web
// page of 14 JPEG frames or as a Motion-JPEG movie.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"

#include "tools/ccropwindow.h"
#include "cimagewriter.h"
#include "cmotionjpegmovie.h"
#include "csafefilewriter.h"
#include "cwebanimation.h"
#include "mainwindow/tavfiledialogs.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "services/tavprogressthread.h"
#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <vector>

std::function<QString(QWidget *, const QString &, const QString &)> TavMainWindow::s_ExistingDirectory;
std::function<bool(TavMainWindow *, SCropResult *)> TavMainWindow::s_RunResultCropWindow;
// Stands in for the system clock when set. Both exports take the time for their proposed names
// from it, so a fixed value makes those names repeatable.
std::function<QDateTime()> TavMainWindow::s_Now;

namespace {

// Looks the key up in the "Program" translation context; Qt returns the key itself when no
// translation is found.
QString ProgramText(const char *key) { return QCoreApplication::translate("Program", key); }

// An animation blends the merged picture (O) into the result (R), both at
// full size; false when either is missing.
bool AnimationPictures(TavMainWindow *w, unsigned short **R, unsigned short **O, int *W, int *H)
{
    // An unfinished result ends the export here, before a buffer is fetched or a dialog opened.
    if (w->Document().RefuseUnfinishedResult())
        return false;
    MP_ClearBuffer();
    *R = w->Document().GetActualResultBuffer(W, H);
    *O = w->Document().GetActualHDRBuffer(W, H);
    // Both calls above write the same W and H, and ComposeFrame reads the two pictures with that
    // one size, so they must be equally large. The callers use the pointers without ever freeing
    // them.
    return *R && *O && *W > 0 && *H > 0;
}

} // namespace

// True only when a crop result was delivered and not cancelled. A missing crop window counts like
// a cancel, and the export then stops.
bool TavMainWindow::RunResultCropWindow(SCropResult *result)
{
    if (s_RunResultCropWindow)
        return s_RunResultCropWindow(this, result) && !result->bCancelled;
    if (m_pCropWindow == nullptr)
        return false;
    *result = m_pCropWindow->Show();
    return !result->bCancelled;
}

// Gives an empty string when no series is open or it has no master. The exports pass the same
// empty string when masterFile is false, so SaveImageFile gets one form for "no master".
QString TavMainWindow::LoadedImagePath() const
{
    const CExposure *m = m_pDocument->ExposureSeries() ? m_pDocument->ExposureSeries()->GetMaster() : nullptr;
    return m ? m->m_sFilePath : QString();
}

// fromLocalFile treats the text as a path, so a "#" in a folder name stays part of the path
// instead of starting a URL fragment.
bool TavMainWindow::OpenLocalFile(const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    return s_OpenUrl ? s_OpenUrl(url) : QDesktopServices::openUrl(url);
}

// Gathers everything that can end the export early (pictures, memory, folder, crop choice) before
// it creates anything on disk. Then it writes the numbered frames and, last, the page that shows
// them. The unnamed parameters are ignored; the frame size follows from the picture alone.
void TavMainWindow::CalcWebAnim(bool masterFile, int, int quality, int, int, int, int, int, QString author,
                                QString title)
{
    int W = 0, H = 0;
    unsigned short *R = nullptr, *O = nullptr;
    if (!AnimationPictures(this, &R, &O, &W, &H))
        return;
    const QSize frame = CWebAnimation::FrameSize(W, H);
    // One full-size and one frame-size buffer serve the whole loop. They are allocated before the
    // dialogs, so a lack of memory shows before the user has chosen anything.
    std::vector<unsigned short> composite, scaled;
    try {
        // Three 16-bit values per pixel: 6000 x 4000 needs 72,000,000 values, or 144 MB. The casts
        // come before the multiplication because 30000 x 30000 x 3 would overflow a 32-bit int.
        composite.resize(std::size_t(W) * std::size_t(H) * 3);
        scaled.resize(std::size_t(frame.width()) * std::size_t(frame.height()) * 3);
    } catch (const std::bad_alloc &) {
        return;
    }

    const QString title0 = tr("Speicherpfad auswählen");
    const QString start = FileDialogs().ExportStartFolder();
    const QString folder = s_ExistingDirectory
                               ? s_ExistingDirectory(this, title0, start)
                               : QFileDialog::getExistingDirectory(this, title0, start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    SCropResult crop;
    if (!RunResultCropWindow(&crop))
        return;
    // Counted only once both the folder and the crop are confirmed, so cancelled exports do not
    // add to the statistic.
    HandleStatisticValue("m_iWebAnimCreated", 1);
    TavProgressThread progress(1, 0);
    TavProgressThread::OpenCategory(14, false);
    SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    // The clock is read once, so the folder name and the page text are built from the same moment.
    const QDateTime now = s_Now ? s_Now() : QDateTime::currentDateTime();
    const QString name = CWebAnimation::ExportName(ProgramText("VERSION_NAME TORVALE"), now, true);
    const QString base = folder + "/" + name;
    const QString sequence = base + "/ImageSequence/";
    // mkpath creates missing parents too, so this one call also makes the base folder that
    // Web.html is written to later.
    QDir().mkpath(sequence);
    // Crop data is passed on when a crop is in use or a text was entered; with neither,
    // SaveImageFile gets a null pointer.
    SCropData *cropData = crop.CropData.bIsCropUsed || !crop.CropData.strText.isEmpty() ? &crop.CropData : nullptr;
    const QString master = masterFile ? LoadedImagePath() : QString();
    for (int i = 0; i < CWebAnimation::iFRAMES; ++i) {
        // The blend is made at full size and then scaled down, with the source rectangle covering
        // the whole picture from 0,0 to W,H.
        CWebAnimation::ComposeFrame(i, O, R, W, H, composite.data());
        MP_MT_zoomPreviewPicture(composite.data(), scaled.data(), float(frame.width()), float(frame.height()),
                                 float(frame.width()), float(W), float(H), 0.0f, 0.0f, float(W), float(H));
        // A frame that could not be written has been reported; the page
        // would show a gap, so the export ends there.
        if (!m_pDocument->SaveImageFile(sequence + QString::asprintf("%04d.jpg", i), scaled.data(), quality, false,
                                        frame.width(), frame.height(), master, cropData)) {
            // The progress is brought to its end on this early exit as well.
            AddProgress(14, 1.0f);
            return;
        }
        // The factor 0.995 keeps the last bit of progress for writing the page: after 7 of 14
        // frames it stands at 0.4975, after the last at 0.995.
        AddProgress(14, float(i + 1) / float(CWebAnimation::iFRAMES) * 0.995f);
    }
    const QString pagePath = base + "/Web.html";
    const QString pageTitle = QString("%1 %2 - %3")
                                  .arg(ProgramText("VERSION_NAME TORVALE"), ProgramText("TORVALE VERSION_PRAVISEL"),
                                       QStringLiteral("V2.23.02756"));
    // The text is encoded first because the writer is given a length in bytes; umlauts take two
    // bytes each in UTF-8.
    const QByteArray page =
        CWebAnimation::PageText(pageTitle, title, author, tr("Erstellt mit"), m_sHomepageUrl, now).toUtf8();
    // The page is complete or not there at all; a failure is told.
    QString reason;
    const bool written = CSafeFileWriter::Write(pagePath, page.constData(), page.size(), &reason);
    AddProgress(14, 1.0f);
    if (written) {
        OpenLocalFile(pagePath);
        return;
    }
    TavMessageBox box(this, QMessageBox::Critical, tr("Fehler"), CImageWriter::FileErrorText(pagePath, reason),
                      QString(), tr("OK"));
    box.exec();
}

// Writes the blended frames as temporary JPEGs, joins them into the movie and then removes them.
// Each picture is placed on a canvas of fixed size, so the movie format does not depend on the
// shape of the photo. Unlike the web export, this one takes its frame width from the caller.
void TavMainWindow::CalcVideoAnim(bool masterFile, int, int quality, int frameWidth, int, int, int, int, QString author,
                                  QString title)
{
    int W = 0, H = 0;
    unsigned short *R = nullptr, *O = nullptr;
    if (!AnimationPictures(this, &R, &O, &W, &H))
        return;
    const QSize frame = CMotionJpegMovie::FrameSize(frameWidth, W, H);
    // A frame without area could be neither scaled nor placed, so the export ends before the
    // buffers are sized.
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    std::vector<unsigned short> composite, scaled, canvas;
    try {
        composite.resize(std::size_t(W) * std::size_t(H) * 3);
        scaled.resize(std::size_t(frame.width()) * std::size_t(frame.height()) * 3);
        canvas.resize(std::size_t(CMotionJpegMovie::iCANVAS_W) * CMotionJpegMovie::iCANVAS_H * 3);
    } catch (const std::bad_alloc &) {
        return;
    }
    const QDateTime now = s_Now ? s_Now() : QDateTime::currentDateTime();
    const QString start = FileDialogs().ExportStartFolder() + "/" +
                          CWebAnimation::ExportName(ProgramText("VERSION_NAME TORVALE"), now, false);
    const QString dialogTitle = tr("Video speichern");
    const QString filter = ";;Quicktime (*.mov)";
    const QString chosen = s_SaveFileName ? s_SaveFileName(this, dialogTitle, start, filter)
                                          : QFileDialog::getSaveFileName(this, dialogTitle, start, filter);
    if (chosen.isEmpty())
        return;
    HandleStatisticValue("m_iVideoCreated", 1);
    SCropData caption;
    caption.bIsBottom = true;
    caption.bHasBackground = true;
    caption.eTextSize = SCropData::eTXT_SMALL;
    // The heading made from title and author is the caption of every frame; when it is empty, the
    // save call below gets a null pointer instead.
    caption.strText = CWebAnimation::Heading(title, author);
    TavProgressThread progress(1, 0);
    TavProgressThread::OpenCategory(14, false);
    SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));

    // File names are appended to temp directly, so m_sAppDataPath has to end with a separator, as
    // the fallback does.
    const QString temp = m_sAppDataPath.isEmpty() ? QDir::tempPath() + "/" : m_sAppDataPath;
    QDir().mkpath(temp);
    const QPoint at = CMotionJpegMovie::Placement(frame);
    const QString master = masterFile ? LoadedImagePath() : QString();
    QStringList files;
    for (int i = 0; i < CWebAnimation::iFRAMES; ++i) {
        CWebAnimation::ComposeFrame(i, O, R, W, H, composite.data());
        // Unlike the web export, the source rectangle leaves out 3 percent at each edge: of a
        // width of 1000, the columns from 30 to 970 are used.
        MP_MT_zoomPreviewPicture(composite.data(), scaled.data(), float(frame.width()), float(frame.height()),
                                 float(frame.width()), float(W), float(H), 0.03f * W, 0.03f * H, 0.97f * W, 0.97f * H);
        // The canvas is reused, so it is blackened before each frame; the area around the picture
        // stays black.
        std::fill(canvas.begin(), canvas.end(), 0);
        // Rows are copied one by one because the two buffers have different row lengths. With at =
        // (10, 20), the first row starts at value (20 * iCANVAS_W + 10) * 3. The frame at its
        // placement must fit inside the canvas, as nothing is clipped here.
        for (int y = 0; y < frame.height(); ++y)
            std::memcpy(canvas.data() + (std::size_t(y + at.y()) * CMotionJpegMovie::iCANVAS_W + at.x()) * 3,
                        scaled.data() + std::size_t(y) * frame.width() * 3,
                        std::size_t(frame.width()) * 3 * sizeof(unsigned short));
        const QString file = temp + QString::asprintf("%04d.jpg", i);
        QFile::remove(file); // a stale frame of an earlier run must not stand in for one not written
        // The name is listed before the save is tried, so a partly written file is cleaned up
        // below too.
        files << file;
        // A frame that could not be written has been reported; no movie is
        // made without it.
        if (!m_pDocument->SaveImageFile(file, canvas.data(), quality, false, CMotionJpegMovie::iCANVAS_W,
                                        CMotionJpegMovie::iCANVAS_H, master,
                                        caption.strText.isEmpty() ? nullptr : &caption))
            break;
        AddProgress(14, float(i + 1) / float(CWebAnimation::iFRAMES) * 0.995f);
    }
    const QString moviePath = CMotionJpegMovie::MoviePath(chosen);
    // The count alone does not prove success, since a failed frame is listed as well. A failure at
    // i = 5 leaves 6 names and fails the count; a failure at the last frame leaves the full count,
    // and there the missing file is what stops the movie.
    const bool written = files.size() == CWebAnimation::iFRAMES && QFile::exists(files.last()) &&
                         CMotionJpegMovie::Write(moviePath, files);
    if (!written)
        qCWarning(lcGui, "CalcVideoAnim: cannot write %s", qPrintable(moviePath));
    // The frames go whether or not the trace is on: a log call's arguments
    // are only evaluated when its category is enabled.
    for (const QString &f : files)
        if (QFile::exists(f)) {
            // The removal sits in its own statement so that it does not depend on the log call
            // below.
            const bool removed = QFile::remove(f);
            qCDebug(lcTrace, "Removed: %d - %s", removed ? 1 : 0, qPrintable(f));
        }
    AddProgress(14, 1.0f);
    // A movie that could not be written is not handed to the player.
    if (written)
        OpenLocalFile(moviePath);
}
