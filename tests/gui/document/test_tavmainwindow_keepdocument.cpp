// A picture that cannot be opened, handed to a window whose document is open
// and changed: the refusal is shown, the save question comes once, and the
// document stays as it was, down to the result file it saves.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "tavpostprocessingdock_testaccess.h"

#include "aborting_tiff.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "tavslider.h"
#include "tools/cstencilpainter.h"
#include "tools/sstencildata.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file, so callers check
// for emptiness before they trust a comparison.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The returned path doubles as the success flag: it is empty when the file cannot be opened or
// takes fewer bytes than given. QFile flushes and closes as f goes out of scope, so the caller
// finds the file complete.
QString Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A photo-sized picture with gradients and edges, so a sharpening slider and
// a clone stencil change the result.
QImage Photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The dark block gives hard edges. At 160 x 120 it covers x 81 to 119 and y 41 to 79,
            // since both bounds are exclusive.
            const bool block = x > w / 2 && x < w * 3 / 4 && y > h / 3 && y < h * 2 / 3;
            // Red rises with x and green with y, while blue flips between 200 and 120 in squares
            // of 4 x 4 pixels, so fine detail is present everywhere outside the block. Integer
            // division keeps the sums in range: at w = 160 the last column has red 40 + 178 = 218.
            image.setPixel(x, y,
                           block ? qRgb(20, 15, 10)
                                 : qRgb(40 + 180 * x / w, 60 + 150 * y / h, (x / 4 + y / 4) % 2 ? 200 : 120));
        }
    return image;
}

// A BMP whose header states 16000 x 16000 pixels of 24 bits, uncompressed,
// followed by 64 bytes.
QByteArray LyingBmp()
{
    QByteArray b;
    // BMP fields are little-endian, so the low byte goes first: 16000 (0x3E80) becomes 80 3E,
    // followed by 00 00 in the 32-bit form. Writing byte by byte keeps this independent of the
    // host's byte order.
    auto u16 = [&b](unsigned v) {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    b.append("BM", 2);
    // The stated file size, 118 bytes, is true, and so is the pixel offset of 54 below. Only the
    // dimensions lie: 16000 x 16000 x 3 is 768,000,000 bytes of pixels, against the 64 that
    // follow.
    u32(54 + 64);
    u32(0);
    u32(54);
    u32(40);
    u32(16000);
    u32(16000);
    u16(1);
    u16(24);
    // The six remaining fields of the 40-byte info header; zero in the first means uncompressed.
    // They bring the headers to exactly 54 bytes, where the pixel data starts.
    for (int i = 0; i < 6; ++i)
        u32(0);
    b.append(QByteArray(64, '\x40'));
    return b;
}

// What the document is made of, as the window holds it.
struct SDocumentState {
    // Both pointers serve as identities: ExpectSame compares the addresses, so a document reloaded
    // into new objects counts as a change even if its contents match.
    const CExposureSeries *series = nullptr;
    const CPostProcessing *stack = nullptr;
    QString master;
    float detail = 0.0f;
    unsigned stencils = 0;
    int undoPoints = 0;
    bool changed = false;
    QString title;
};

// Reads the state from the window's own parts without changing it. A part that is missing leaves
// its field at the default, so two snapshots stay comparable.
SDocumentState StateOf(TavMainWindow &w)
{
    SDocumentState s;
    s.series = w.Document().ExposureSeries();
    s.stack = w.Document().CurrentPostProcessing();
    s.master = s.series && s.series->GetMaster() ? s.series->GetMaster()->m_sFilePath : QString();
    if (TavPostProcessingDockWidget *dock = w.Parts().pPostProcessingDock)
        s.detail = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock)->GetValueF();
    if (w.Parts().pStencilPainter)
        s.stencils = w.Parts().pStencilPainter->GetNumStencils();
    // Undo points are counted by the timeline's load buttons.
    if (w.Parts().pTimelineDock)
        s.undoPoints = int(w.Parts().pTimelineDock->m_vLoadButtons.size());
    // The enabled save action stands for the modified mark; the tests set it the same way.
    s.changed = w.Parts().pSaveProjectAction && w.Parts().pSaveProjectAction->isEnabled();
    s.title = w.windowTitle();
    return s;
}

// Uses EXPECT throughout, so one run reports every field that differs. The slider value is
// compared exactly, because an untouched slider must return the same float.
void ExpectSame(const SDocumentState &a, const SDocumentState &b)
{
    EXPECT_EQ(a.series, b.series) << "another series";
    EXPECT_EQ(a.stack, b.stack) << "another stack";
    EXPECT_EQ(a.master.toStdString(), b.master.toStdString());
    EXPECT_EQ(a.detail, b.detail) << "the slider moved";
    EXPECT_EQ(a.stencils, b.stencils) << "the stencils changed";
    EXPECT_EQ(a.undoPoints, b.undoPoints) << "the undo timeline changed";
    EXPECT_EQ(a.changed, b.changed) << "the modified mark changed";
    EXPECT_EQ(a.title.toStdString(), b.title.toStdString());
}

// Hooks answering the window's dialogs: "Nein" to the save question, and
// "Fortfahren" in the progress window, whose log is kept.
struct SHooks {
    int questions = 0;
    QStringList logs;
    TavMessageBox::AnswerHook previousAnswer;
    TavProgressThread::ContinueHook previousContinue;
    SHooks()
    {
        // Both hooks capture this, so the object has to stay where it was built for as long as
        // they are installed. The tests declare it before the window, which is therefore destroyed
        // first, while the hooks still answer.
        previousAnswer = TavMessageBox::SetAnswerHook([this](const TavMessageBox &) {
            ++questions;
            return int(TavMessageBox::eAnswerNo);
        });
        previousContinue = TavProgressThread::SetContinueHook([this](const QString &, const QString &log) {
            logs << log;
            return true;
        });
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    }
    // Puts the previous hooks back even when an ASSERT leaves the test early, so later tests in
    // the same process don't call into a dead object.
    ~SHooks()
    {
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
        TavProgressThread::SetContinueHook(previousContinue);
        TavMessageBox::SetAnswerHook(previousAnswer);
    }
};

} // namespace

// Three refused files go down three roads each, nine rounds on one window. The state and the saved
// result are compared with the same starting snapshot every time, so damage left by an early round
// also shows in the later ones.
TEST(TavMainWindowKeepDocument, ARefusedPictureLeavesTheChangedDocumentOpenAndUnchanged)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/offen.png";
    ASSERT_TRUE(Photo(160, 120).save(photo));

    QByteArray jpeg;
    {
        // The inner scope closes the buffer before the bytes are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Photo(96, 64).save(&buffer, "JPG", 90));
    }
    const struct {
        const char *name;
        QString path;
    } refused[] = {
        {"aborting decoder", mptest::WriteAbortingTiff(dir.path() + "/bricht ab.tif", 32)},
        {"cut JPEG", Write(dir.path() + "/abgeschnitten.jpg", jpeg.left(jpeg.size() * 6 / 10))},
        {"lying header", Write(dir.path() + "/zu gross.bmp", LyingBmp())},
    };

    SHooks hooks;
    TavMainWindow window(-1, photo, "Linux");
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    TavPostProcessingDockWidget *dock = window.Parts().pPostProcessingDock;
    ASSERT_NE(dock, nullptr);

    // Changed: an undo point, a slider, a clone stencil.
    TavMainWindowTestAccess::setUndoAct(window)->trigger();
    QApplication::processEvents();
    TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock)->SetValueF(0.62f);
    dock->UpdatePostProcessing(true, true);
    CStencilPainter *painter = window.Parts().pStencilPainter;
    ASSERT_NE(painter, nullptr);
    SStencilData stencil;
    stencil.bFindBestMatch = false;
    stencil.fRadius = 0.05f;
    stencil.SetDst(QPointF(0.3, 0.4));
    stencil.SetSrc(QPointF(0.6, 0.5));
    // Stands in for the painter's window: it appends one stencil at the index after the last and
    // reports acceptance, but only for the stencil tool. It refers to locals of this test, so it
    // is removed right after the click.
    TavPostProcessingDockWidget::s_RunPainterWindow = [&](bool isStencil, unsigned short *, int, int) {
        if (isStencil)
            painter->SetStencilData(painter->GetNumStencils(), stencil);
        return isStencil;
    };
    TavPostProcessingDockTestAccess::stencilOpenButtonClicked(dock);
    TavPostProcessingDockWidget::s_RunPainterWindow = nullptr;
    QApplication::processEvents();
    ASSERT_EQ(painter->GetNumStencils(), 1u);
    // Set by hand so that the save question is due, whatever the edits above did to the action.
    window.Parts().pSaveProjectAction->setEnabled(true);

    // Taken only after all edits and pending events are done; anything still queued would later
    // look like a change made by a refusal.
    const SDocumentState before = StateOf(window);
    ASSERT_GE(before.undoPoints, 1);
    const QString firstResult = dir.path() + "/vorher.tiff";
    window.saveResultImage(firstResult, false);
    // The reference result is written before the first refusal, so it shows the untouched
    // document. An empty reference would match a failed save, hence the check.
    const QByteArray expected = ReadAll(firstResult);
    ASSERT_FALSE(expected.isEmpty());

    const auto previousOpen = TavMainWindow::s_OpenImageFileName;
    for (const auto &r : refused) {
        ASSERT_FALSE(r.path.isEmpty()) << r.name;
        const QString fileName = QFileInfo(r.path).fileName();
        const struct {
            const char *name;
            std::function<void()> hand;
        } roads[] = {
            {"handed over by a second start", [&] { window.receiveMessage(r.path); }},
            {"chosen in the open dialog",
             [&] {
                 // The open dialog is replaced by one that returns the refused path at once, and
                 // the former hook comes back directly after the trigger.
                 TavMainWindow::s_OpenImageFileName = [&](QWidget *, const QString &, const QString &, const QString &,
                                                          QString *) { return r.path; };
                 TavMainWindowTestAccess::loadImageAct(window)->trigger();
                 TavMainWindow::s_OpenImageFileName = previousOpen;
             }},
            {"dropped on the window", [&] { TavMainWindowTestAccess::loadImage(window, r.path, true); }},
        };
        for (const auto &road : roads) {
            SCOPED_TRACE(std::string(r.name) + ", " + road.name);
            // Counters start afresh for each road, so a count of 1 means this road asked exactly
            // once.
            hooks.questions = 0;
            hooks.logs.clear();
            road.hand();
            QApplication::processEvents();
            // Asked once, before anything was read; then told why the file
            // was refused.
            EXPECT_EQ(hooks.questions, 1);
            ASSERT_FALSE(hooks.logs.isEmpty()) << "no refusal was shown";
            EXPECT_TRUE(hooks.logs.join('\n').contains(fileName)) << hooks.logs.join('\n').toStdString();
            ExpectSame(StateOf(window), before);
            const QString again = dir.path() + "/nachher.tiff";
            // Removes the previous round's file. Otherwise a save that writes nothing would be
            // compared with old, matching bytes and pass.
            QFile::remove(again);
            window.saveResultImage(again, false);
            EXPECT_EQ(ReadAll(again), expected) << "the document saves another result";
        }
    }

    // A picture that loads still replaces the document.
    hooks.questions = 0;
    // The refusals left the document marked as changed, so this hand-over asks once too.
    // Afterwards the stencil and the modified mark are gone, which shows that the checks above can
    // tell a replaced document from a kept one.
    window.receiveMessage(photo);
    EXPECT_EQ(hooks.questions, 1);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_EQ(painter->GetNumStencils(), 0u);
    EXPECT_FALSE(window.Parts().pSaveProjectAction->isEnabled());
    window.ReleaseDocument();
}

// A host's hand-over file naming a picture that cannot be read leaves the
// open document with the host it came from (none here): what the host
// asked for goes with its pictures.
TEST(TavMainWindowKeepDocument, ARefusedHandOverFileKeepsTheDocument)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/offen.png";
    ASSERT_TRUE(Photo(160, 120).save(photo));
    ASSERT_FALSE(mptest::WriteAbortingTiff(dir.path() + "/bricht ab.tif", 32).isEmpty());
    // The import path and the image name together point at the aborting file written above, so the
    // names have to agree. The plugin type is a value the window would hold if it took over the
    // host's request before the picture was read.
    const QString lif = Write(dir.path() + "/uebergabe.lif",
                              "<?xml version=\"1.0\"?><Lightroom><SourceApplication>Lightroom</SourceApplication>"
                              "<ImageCount>1</ImageCount><ImportPath>" +
                                  dir.path().toUtf8() +
                                  "</ImportPath><Image0000>bricht ab.tif</Image0000>"
                                  "<PluginType>EXTERNAL</PluginType></Lightroom>");
    ASSERT_FALSE(lif.isEmpty());

    SHooks hooks;
    TavMainWindow window(-1, photo, "Linux");
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    window.Parts().pSaveProjectAction->setEnabled(true);
    const SDocumentState before = StateOf(window);
    hooks.questions = 0;
    window.receiveMessage(lif);
    QApplication::processEvents();
    EXPECT_EQ(hooks.questions, 1);
    EXPECT_FALSE(hooks.logs.isEmpty()) << "no refusal was shown";
    ExpectSame(StateOf(window), before);
    // The window was started with a plain picture, so an empty type is its state before the
    // hand-over.
    EXPECT_TRUE(TavMainWindowTestAccess::m_sPluginType(window).isEmpty()) << "the kept document took the host's mode";
    window.ReleaseDocument();
}
