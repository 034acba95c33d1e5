// Orders of a photographer's steps that nobody wrote down: a seeded generator
// of step sequences through the real main window. Each sequence opens one of
// several photos written at test time (landscape, portrait with an EXIF
// orientation, small, 16-bit PNG, PNG with alpha) and then picks at random
// among a preset, a catalogue filter with a position, a slider, a painted
// mask, a clone stencil (also one whose source a crop then cuts away,
// followed by a turn), a selective geometry shape, crops of the picture
// (free and ratio-locked) and of the result, turns, flips, mirrors, undo
// points, project saves, discards, reopens and result saves; now and then an
// open first fails or is cancelled (Escape in either open dialog,
// "Abbrechen" to the question, a damaged, an incompatible or an empty
// project, a damaged picture opened or handed over by a second start), and
// the model says whether the question must come and that the window keeps
// its document, modified mark, title and undo points, before a change, a
// cancelled quit and the open itself. After its last result save a sequence
// goes on with a tail over a photo changed just before: the image browser
// closed, shown an empty folder or with a picture chosen, a folder dropped
// on the window, the batch window cancelled or with a run started, a
// "Save project as" that fails followed by Ctrl+S, F11 before a hand-over
// from a second start, an accepted RAW adjustment, the preview's geometry
// button and a filter's blend mode and opacity; then one more result save.
//
// Beside the window the test keeps its own model of the document: the source
// decoded with FreeImage alone, every change of the picture's geometry
// applied to it by plain index arithmetic, and the painted masks, stencil
// positions, shape and filter positions moved the same way. A crop's rectangle
// is the model's own too: the frame set on the crop window's view (the picture
// letterboxed into it, or a ratio's centred frame), handed back as fractions,
// its edges on the nearest pixel boundaries, fitted to the ratio and grown to
// the least size as a photographer is promised. Every result save compares the
// file with an expectation computed from that model: the save's pass starts
// from the model's picture; each kernel the pass handed to the executor that
// has a plain reference (the tests' own, written from its formulas) is
// computed by it, the others run again through the executor; the records of
// the photographic sliders' kernels follow from the sliders' values; the
// brightening of the model's painted mask (its strokes painted by a plain
// brush reference) and the model's stencils are applied by plain references,
// and the model's result crop cuts it. A kernel whose record asks for a
// blend mode, an opacity or a geometry shape is blended with its input by
// the layer blend, the opacity and the geometry mix written from their
// formulas. The library is set up as the program starts it, so the kernels
// compute with their tables built.
//
// A fixed list of seeds runs under ctest. MP_SEQUENCE_SEEDS=N runs seeds
// 1..N (or A-B a range) for a longer search; MP_SEQUENCE_SEED=S replays one.
// A failing seed prints its sequence; MP_SEQUENCE_DRY=1 prints the
// sequences without running them.
//
// The model follows what a photographer is promised, never what the program
// happens to do: new content starts without stencils, masks and the crop
// windows' frame or ratio; choosing a preset gives its stack as shipped, and
// no geometry change of a document moves a preset or its tile; a position the
// user placed follows the picture (also out of it), one left at its default
// stays where the default puts it; a project saved and reopened in a new
// window (as after a restart) saves the same file as before it was saved.
#include "mainwindow/tavmainwindow.h"
#include "tavbatchwindow_testaccess.h"
#include "document/tavdocument.h"
#include "tavmainwindow_testaccess.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "services/tavuserwait.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "selectivepainter/cselectivepainter.h"
#include "selectivepainter/csepa_centralcontrols.h"
#include "selectivepainter/csepa_image.h"
#include "selectivepainter/csepa_maskcontainer.h"
#include "selectivepainter/csepa_maskdescription.h"
#include "selectivepainter/csepa_paintparam.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/csepa_painter.h"
#include "tavslider.h"
#include "tools/caspectratio.h"
#include "tools/ccroplabel.h"
#include "tools/ccropselection.h"
#include "tools/ccropwindow.h"
#include "tools/cstencilpainter.h"
#include "views/tavimagepreview.h"
#include "views/tavtimelinedockwidget.h"
#include "series/tavbatchwindow.h"
#include "gui_lineeditext.h"
#include "exposureseries/rawadjustdata.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "opencl/openclmanager.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"
#include "loading_fixture.h"
#include "rgb16_file.h"
#include "filter_references.h"
#include "sequence_pictures.h"
#include "sequence_references.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>
#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using namespace SequencePictures;

// ---- the steps -----------------------------------------------------------

enum EStep {
    eOpen,
    ePreset,
    eFilter,
    eSlider,
    ePaint,
    eStencil,
    eStencilCropTurn,
    eFailedOpen,
    eShape,
    eCropFree,
    eCropRatio,
    eCropRatioAtEdge,
    eTurnLeft,
    eTurnRight,
    eFlip,
    eMirror,
    eSetUndo,
    eLoadUndo,
    eSaveProject,
    eDiscard,
    eReopen,
    eSave,
    eSaveCropFree,
    eSaveCropRatio,
    // The steps of the tail (appended after a sequence's last save).
    eLayerBlend,
    eBrowser,
    eFolderDrop,
    eBatch,
    eFailedSaveAs,
    eHiddenHandOver,
    eRawAdjust,
    eGeometryButton,
    eStepCount
};

const char *const kStepNames[eStepCount] = {"open",
                                            "preset",
                                            "filter",
                                            "slider",
                                            "paint",
                                            "stencil",
                                            "stencil-crop-turn",
                                            "failed-open",
                                            "shape",
                                            "crop-free",
                                            "crop-ratio",
                                            "crop-ratio-edge",
                                            "turn-left",
                                            "turn-right",
                                            "flip",
                                            "mirror",
                                            "set-undo",
                                            "load-undo",
                                            "save-project",
                                            "discard",
                                            "reopen",
                                            "save",
                                            "save-crop-free",
                                            "save-crop-ratio",
                                            "layer-blend",
                                            "browser",
                                            "folder-drop",
                                            "batch",
                                            "failed-save-as",
                                            "hidden-hand-over",
                                            "raw-adjust",
                                            "geometry-button"};

struct SStep {
    EStep kind;
    int a = 0, b = 0, c = 0, d = 0; // the step's own choices
    std::string Text() const
    {
        std::ostringstream s;
        s << kStepNames[kind] << "(" << a << "," << b << "," << c << "," << d << ")";
        return s.str();
    }
};

// A fixed generator: the same seed gives the same steps on every machine.
struct SRandom {
    uint64_t s;
    explicit SRandom(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E5F5ull) {}
    uint32_t Next()
    {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return uint32_t((z ^ (z >> 31)) >> 8);
    }
    int Below(int n) { return int(Next() % uint32_t(n)); }
};

// ---- the model -----------------------------------------------------------

struct SStencilModel {
    int dx, dy, sx, sy; // pixels
    double radius;      // pixels
    // The radius as a stencil keeps it: a fraction of the picture's shorter
    // side in single precision, scaled by the shorter sides' ratio through a
    // crop. The copy's pixel radius is the shorter side times it, so after a
    // crop it may lie a little beside `radius`, which moves the feather's
    // 1/4096 steps.
    float rel = 0.0f;
    float Pixels(int w, int h) const { return float(std::min(w, h)) * rel; }
};

struct SModel {
    bool document = false;
    int photo = -1;
    SPic pic;          // the series picture
    int tolerance = 0; // of the pass's first input against pic
    bool mask = false;
    SPic maskPic;                        // one value a pixel
    std::vector<SStencilModel> stencils; // as placed, moved with the picture
    // A crop baked a stencil into the picture: the series may hold a retouch
    // layer (its values are the difference of two full-size results, which
    // the stencil tests check; here the result is the model's with it added).
    bool retouchLayer = false;
    bool shape = false;
    int shapeX = 0, shapeY = 0;
    bool vignette = false;
    int vignetteX = 0, vignetteY = 0; // may lie outside the picture
    // Left at the catalogue's default centre: it stays the picture's centre
    // through every crop and turn.
    bool vignetteDefault = false;
    // A blend mode and opacity chosen for the vignette (its layer row).
    bool vignetteLayer = false;
    float vignetteMode = 0.0f, vignetteOpacity = 100.0f;
    bool resultCrop = false;
    double resultRatio = 0.0;           // of a ratio-locked result crop, 0 when free
    SequenceReferences::SRel resultRel; // the result crop window's rectangle
    // The ratio the crop windows keep between showings of this picture (0:
    // free or the picture's own): new content and a change of the picture's
    // geometry reset it.
    double keptRatio = 0.0;
    bool resultCropFromProject = false; // restored by a reopen, not set since
    // Changes since the last undo point; the slider-like ones apart.
    bool changed = false, geometryChanged = false;
};

// ---- the harness ---------------------------------------------------------

// A changed document is left without saving; every other question is
// answered "No" and recorded.
struct SHooks {
    SHooks()
    {
        answers = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            questions << box.text();
            // The question before quitting is the window's own box.
            if (box.informativeText() == QStringLiteral("Projekt nicht gespeichert. Speichern?")) {
                ++saveQuestions;
                if (saveAnswer < 0)
                    return int(TavMessageBox::eAnswerRejected);
            }
            return int(TavMessageBox::eAnswerNo);
        });
        saveQuestion = TavDocument::s_SaveQuestion;
        TavDocument::s_SaveQuestion = [this] {
            ++saveQuestions;
            return saveAnswer;
        };
        openName = TavMainWindow::s_OpenFileName;
        TavMainWindow::s_OpenFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return chosen;
        };
        openImageName = TavMainWindow::s_OpenImageFileName;
        TavMainWindow::s_OpenImageFileName = [this](QWidget *, const QString &, const QString &, const QString &,
                                                    QString *) { return chosenImage; };
        saveName = TavMainWindow::s_SaveFileName;
        TavMainWindow::s_SaveFileName = [this](QWidget *, const QString &, const QString &, const QString &) {
            return target;
        };
        resultCrop = TavMainWindow::s_RunResultCropWindow;
        seriesCrop = TavMainWindow::s_RunSeriesCropWindow;
        TavMainWindow::s_RunResultCropWindow = nullptr;
        TavMainWindow::s_RunSeriesCropWindow = nullptr;
        toolWindow = TavMainWindow::s_RunToolWindow;
    }
    ~SHooks()
    {
        CCropWindow::s_RunHook = nullptr;
        TavMainWindow::s_RunToolWindow = toolWindow;
        TavMainWindow::s_RunResultCropWindow = resultCrop;
        TavMainWindow::s_RunSeriesCropWindow = seriesCrop;
        TavMainWindow::s_SaveFileName = saveName;
        TavMainWindow::s_OpenImageFileName = openImageName;
        TavMainWindow::s_OpenFileName = openName;
        TavDocument::s_SaveQuestion = saveQuestion;
        TavMessageBox::SetAnswerHook(answers);
    }
    QStringList questions;
    // The unsaved-work question: how often it came, and its answer (0 "Nein",
    // -1 "Abbrechen").
    int saveQuestions = 0, saveAnswer = 0;
    QString chosen, chosenImage; // the open dialogs' choices; empty: Escape
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> openName;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, QString *)> openImageName;
    QString target;
    TavMessageBox::AnswerHook answers;
    std::function<int()> saveQuestion;
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> saveName;
    std::function<bool(TavMainWindow *, SCropResult *)> resultCrop, seriesCrop;
    std::function<int(QDialog *)> toolWindow;
};

class CSequence {
public:
    CSequence(const QString &folder, uint64_t seed) : m_sFolder(folder), m_uSeed(seed)
    {
        m_pPrevious = CPostProcessing::SetKernelExecutor(&m_Recorder);
        StartWindow();
    }
    ~CSequence()
    {
        CloseWindow();
        CPostProcessing::SetKernelExecutor(m_pPrevious);
    }

    // A window as the program starts with it, and its end with what a
    // process keeps for the whole run: so a new window is a restart.
    void StartWindow()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        m_pWindow.reset(new TavMainWindow(-1, QString(), "Linux"));
        m_pWindow->SyncEngineOptions();
        m_pWindow->Document().clearUndo();
        m_pWindow->resize(1000, 700);
        m_pWindow->show();
        QApplication::processEvents();
        RecordShippedTiles();
    }
    void CloseWindow()
    {
        m_pWindow->Document().clearUndo();
        m_pWindow->hide();
        m_pWindow->ReleaseDocument();
        m_pWindow.reset();
        MP_UI_SetPPStencilCopyMode(0);
        MP_UI_SetPPSelectiveCalcMode(0);
    }

    // The steps of a seed: an opening, then steps that fit the document's
    // state, a result save every few steps and one at the end.
    static std::vector<SStep> Generate(uint64_t seed)
    {
        SRandom r(seed);
        std::vector<SStep> steps;
        // A saved project keeps the undo points it had; a reopening brings
        // them back.
        bool document = false, project = false, point = false, projectPoint = false;
        const int length = 10 + r.Below(6);
        int sinceSave = 0;
        // After a point is loaded, now and then one or two changes and the
        // point loaded again: the question about those changes.
        int reload = -1;
        while (int(steps.size()) < length) {
            SStep s{eOpen, r.Below(kPhotoCount), int(r.Next() & 0xffff), int(r.Next() & 0xffff),
                    int(r.Next() & 0xffff)};
            if (document && point && reload == 0) {
                s.kind = eLoadUndo;
            } else if (document && point && reload > 0) {
                static const EStep changes[] = {eSlider, eFilter, eStencil, eCropFree, eMirror, eTurnLeft};
                s.kind = changes[r.Below(int(sizeof(changes) / sizeof(changes[0])))];
            } else if (!document) {
                if (project && r.Below(3) != 0)
                    s.kind = eReopen;
            } else if (sinceSave >= 3 && r.Below(2) == 0) {
                s.kind = EStep(eSave + r.Below(3));
            } else {
                static const EStep editing[] = {
                    ePreset,  eFilter,   eSlider,    ePaint,           ePaint,        eStencil,   eStencil,
                    eShape,   eCropFree, eCropRatio, eCropRatioAtEdge, eTurnLeft,     eTurnRight, eFlip,
                    eMirror,  eSetUndo,  eSetUndo,   eLoadUndo,        eLoadUndo,     eLoadUndo,  eSaveProject,
                    eDiscard, eOpen,     eSave,      eSaveCropFree,    eSaveCropRatio};
                s.kind = editing[r.Below(int(sizeof(editing) / sizeof(editing[0])))];
                if (s.kind == eLoadUndo && !point)
                    s.kind = eSetUndo;
                if (s.kind == eDiscard && !project)
                    s.kind = eSaveProject;
            }
            // Now and then a stencil whose source a crop then cuts away, and a
            // turn; it takes nothing more from the generator.
            if (s.kind == eStencil && (s.d & 3) == 0)
                s.kind = eStencilCropTurn;
            // Now and then an open that first fails or is cancelled in one
            // of its ways; the step ends with the open it replaces.
            if (s.kind == eOpen && document && (s.d & 3) == 1)
                s.kind = eFailedOpen;
            if (reload >= 0)
                --reload;
            if (s.kind == eLoadUndo && reload < 0 && r.Below(2) == 0)
                reload = 1 + r.Below(2);
            switch (s.kind) {
            case eOpen:
            case eFailedOpen: document = true, point = false, reload = -1; break;
            case eReopen: document = true, point = projectPoint, reload = -1; break;
            case eDiscard: document = false, point = false, reload = -1; break;
            case eSaveProject: project = true, projectPoint = point; break;
            case eSetUndo: point = true; break;
            default: break;
            }
            sinceSave = s.kind >= eSave ? 0 : sinceSave + 1;
            steps.push_back(s);
        }
        if (!document)
            steps.push_back(SStep{eOpen, r.Below(kPhotoCount), 1, 2, 3});
        steps.push_back(SStep{EStep(eSave + r.Below(3)), int(r.Next() & 0xffff), int(r.Next() & 0xffff),
                              int(r.Next() & 0xffff), 0});
        AppendTail(seed, &steps);
        return steps;
    }

    // The tail: one or two roads of new content, a failed project save, a
    // hand-over with the interface hidden, a RAW adjustment, the preview's
    // geometry button or a filter's layer blend, each over a photo changed
    // just before, then a result save. It comes from a generator of its own
    // after the sequence's last save, so the steps before it stay as they
    // were chosen.
    static void AppendTail(uint64_t seed, std::vector<SStep> *steps)
    {
        SRandom t(seed * 0x2545F4914F6CDD1Dull + 0x1405);
        static const EStep kinds[] = {eLayerBlend,   eBrowser,        eFolderDrop, eBatch,
                                      eFailedSaveAs, eHiddenHandOver, eRawAdjust,  eGeometryButton};
        const int count = 1 + t.Below(2);
        for (int k = 0; k < count; ++k) {
            auto draw = [&t](EStep kind) {
                return SStep{kind, int(t.Next() & 0xffff), int(t.Next() & 0xffff), int(t.Next() & 0xffff),
                             int(t.Next() & 0xffff)};
            };
            const SStep step = draw(kinds[t.Below(int(sizeof(kinds) / sizeof(kinds[0])))]);
            // A ratio chosen on the picture before its geometry or RAW data
            // changes.
            if (step.kind == eRawAdjust || step.kind == eGeometryButton) {
                SStep ratio = draw(eSaveCropRatio);
                ratio.a &= ~1; // 16:9
                steps->push_back(ratio);
            }
            // Unsaved work at stake.
            steps->push_back(draw(eSlider));
            steps->push_back(step);
            // A batch run closes the document: a photo to go on with.
            if (step.kind == eBatch && BatchRuns(step)) {
                SStep open = draw(eOpen);
                open.a = t.Below(kPhotoCount);
                steps->push_back(open);
            }
        }
        SStep save = {eSave, int(t.Next() & 0xffff), int(t.Next() & 0xffff), int(t.Next() & 0xffff), 0};
        steps->push_back(save);
    }
    static bool BatchRuns(const SStep &s) { return (s.c & 1) != 0; }

    static std::string Text(const std::vector<SStep> &steps)
    {
        std::string t;
        for (std::size_t i = 0; i < steps.size(); ++i)
            t += (i ? " " : "") + std::to_string(i) + ":" + steps[i].Text();
        return t;
    }

    void Run(const SStep &s)
    {
        m_Recorder.Clear();
        switch (s.kind) {
        case eOpen: Open(s); break;
        case ePreset: Preset(s); break;
        case eFilter: Filter(s); break;
        case eSlider: Slider(s); break;
        case ePaint: Paint(s); break;
        case eStencil: Stencil(s); break;
        case eStencilCropTurn: StencilCropTurn(s); break;
        case eFailedOpen: FailedOpen(s); break;
        case eShape: Shape(s); break;
        case eCropFree:
        case eCropRatio:
        case eCropRatioAtEdge: SeriesCrop(s); break;
        case eTurnLeft:
        case eTurnRight:
        case eFlip:
        case eMirror: Turn(s); break;
        case eSetUndo: SetUndo(); break;
        case eLoadUndo: LoadUndo(); break;
        case eSaveProject: SaveProject(); break;
        case eDiscard: Discard(); break;
        case eReopen: Reopen(s); break;
        case eSave:
        case eSaveCropFree:
        case eSaveCropRatio: SaveResult(s); break;
        case eLayerBlend: LayerBlend(s); break;
        case eBrowser: Browser(s); break;
        case eFolderDrop: FolderDrop(s); break;
        case eBatch: Batch(s); break;
        case eFailedSaveAs: FailedSaveAs(s); break;
        case eHiddenHandOver: HiddenHandOver(s); break;
        case eRawAdjust: RawAdjust(s); break;
        case eGeometryButton: GeometryButton(s); break;
        case eStepCount: break;
        }
        QApplication::processEvents();
        // Only an open or a save of the project leaves the document known
        // unchanged; what any other step leaves is the steps' own to say.
        if (m_Unsaved == eClean && s.kind != eOpen && s.kind != eFailedOpen && s.kind != eReopen &&
            s.kind != eDiscard && s.kind != eSaveProject && s.kind != eBrowser && s.kind != eFolderDrop &&
            s.kind != eBatch && s.kind != eFailedSaveAs && s.kind != eHiddenHandOver)
            m_Unsaved = eUnknown;
    }

    // A project saved by a window of its own from a small photo: what the
    // damaged, incompatible and empty projects are made of. Written once,
    // before the sequence's window starts.
    static QByteArray RealProject(const QString &folder)
    {
        static QByteArray stored;
        if (!stored.isEmpty())
            return stored;
        const QString photo = WritePhoto(folder, 2), path = folder + "/real.torvaleProject";
        SHooks hooks;
        {
            TavMainWindow window(-1, photo, "Linux");
            if (window.Document().ExposureSeries() != nullptr) {
                TavMainWindowTestAccess::m_sProjectPath(window) = path;
                window.Parts().pSaveProjectAction->setEnabled(true);
                window.Document().saveProjectFile();
            }
            window.Document().clearUndo();
            window.ReleaseDocument();
        }
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            stored = f.readAll();
        return stored;
    }
    static bool NeedsRealProject(const std::vector<SStep> &steps)
    {
        for (const SStep &s : steps)
            if (s.kind == eFailedOpen && s.c % 8 >= 3 && s.c % 8 <= 5)
                return true;
        return false;
    }
    void SetRealProject(const QByteArray &bytes) { m_RealProject = bytes; }

private:
    TavMainWindow &W() { return *m_pWindow; }
    TavPostProcessingDockWidget *Dock() { return W().Parts().pPostProcessingDock; }

    QSize SeriesSize()
    {
        const CExposureSeries *s = W().Document().ExposureSeries();
        return s ? QSize(int(s->m_uiWidth), int(s->m_uiHeight)) : QSize();
    }

    void Edited(bool geometry)
    {
        m_Unsaved = eDirty;
        m_Model.changed = true;
        m_Model.geometryChanged = m_Model.geometryChanged || geometry;
    }

    // What the window shows of its document, for a failure that must keep it.
    struct SShown {
        const void *series = nullptr, *stack = nullptr;
        QString title;
        bool modified = false;
        int undoLevel = -1, points = 0;
        bool operator==(const SShown &o) const
        {
            return series == o.series && stack == o.stack && title == o.title && modified == o.modified &&
                   undoLevel == o.undoLevel && points == o.points;
        }
        std::string Text() const
        {
            std::ostringstream s;
            s << (series ? "a series" : "no series") << ", title \"" << title.toStdString() << "\", "
              << (modified ? "modified" : "unmodified") << ", undo level " << undoLevel << ", " << points
              << " timeline points";
            return s.str();
        }
    };
    SShown Shown()
    {
        SShown s;
        s.series = W().Document().ExposureSeries();
        s.stack = W().Document().CurrentPostProcessing();
        s.title = W().windowTitle();
        s.modified = W().Document().HasUnsavedChanges();
        s.undoLevel = W().Document().UndoLevel();
        if (W().Parts().pTimelineDock)
            s.points = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        return s;
    }
    // The unsaved-work question `asked` times: once where unsaved work would
    // go, never where nothing changed; `atMost` where the road may decide
    // without it.
    void ExpectQuestion(int asked, const char *when, bool atMost = false)
    {
        if (m_Unsaved == eDirty && !atMost) {
            EXPECT_EQ(asked, 1) << when << ": the question about unsaved work";
        } else if (m_Unsaved == eDirty || m_Unsaved == eUnknown) {
            EXPECT_LE(asked, 1) << when << ": the question more than once";
        } else {
            EXPECT_EQ(asked, 0) << when << ": the question though nothing changed";
        }
    }

    // An open that fails or is cancelled in one of its ways, over the
    // document as it is: the question exactly when unsaved work would go,
    // and afterwards the same document with its modified mark, title and
    // undo points. Then a change, and a quit answered "Abbrechen" (asked
    // again), and the open the step replaces through the picture dialog or
    // a second start (asked again).
    void FailedOpen(const SStep &s)
    {
        const int how = s.c % 8, then = (s.c / 8) % 3;
        static const char *const kHow[] = {"Escape in the project dialog",
                                           "Escape in the picture dialog",
                                           "\"Abbrechen\" to the question",
                                           "a damaged project",
                                           "an incompatible project",
                                           "an empty project",
                                           "a damaged picture",
                                           "a damaged picture handed over"};
        SCOPED_TRACE(kHow[how]);
        const QString project = m_sFolder + QString("/refused%1.torvaleProject").arg(how);
        const QString picture = m_sFolder + "/kaputt.png";
        if (how >= 3 && how <= 5) {
            ASSERT_GT(m_RealProject.size(), 300) << "no project to damage";
            QByteArray bytes = m_RealProject;
            if (how == 3)
                bytes = bytes.left(300);
            else if (how == 4)
                bytes.replace("Version=101", "Version=102");
            else
                bytes.replace("Size=1", "Size=0");
            ASSERT_TRUE(how == 3 || bytes != m_RealProject);
            QFile f(project);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            QDir().mkpath(m_sFolder + QString("/refused%1.torvaledata").arg(how));
        } else if (how >= 6) {
            // A PNG's signature and nothing a decoder can read after it.
            QFile f(picture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(400, char(0xAB)));
            f.close();
        }
        // Over an opened project: saved where it is, then an undo point
        // (which its next save would store) as the only work since.
        if (m_Model.document && m_bFromProject && how != 7) {
            W().Document().saveProject();
            QApplication::processEvents();
            EXPECT_FALSE(W().Document().HasUnsavedChanges()) << "the project was saved";
            m_Project = m_Model;
            m_ProjectPoints = m_Points;
            m_iProjectButtons = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
            m_Unsaved = eClean;
            ASSERT_NO_FATAL_FAILURE(SetUndo());
        }
        const SShown before = Shown();
        m_Hooks.saveQuestions = 0;
        m_Hooks.saveAnswer = how == 2 ? -1 : 0;
        m_Hooks.chosen = how >= 3 && how <= 5 ? project : QString();
        m_Hooks.chosenImage = how == 6 ? picture : QString();
        // The progress window's "Fortfahren" after a picture it could not
        // load is the user's to press.
        TavUserWait::Hook waited;
        waited = TavUserWait::SetUnansweredHook([&waited](const QString &what, const QString &text) {
            return text.contains("kaputt.png") || !waited || waited(what, text);
        });
        if (how == 0 || how == 2 || (how >= 3 && how <= 5))
            TavMainWindowTestAccess::openProjectAct(W())->trigger();
        else if (how == 1 || how == 6)
            TavMainWindowTestAccess::loadImageAct(W())->trigger();
        else
            W().receiveMessage(picture);
        QApplication::processEvents();
        TavUserWait::SetUnansweredHook(waited);
        m_Hooks.saveAnswer = 0;
        m_Hooks.chosen.clear();
        m_Hooks.chosenImage.clear();
        ExpectQuestion(m_Hooks.saveQuestions, kHow[how], how == 7);
        const SShown after = Shown();
        EXPECT_TRUE(after == before) << "before: " << before.Text() << "; after: " << after.Text();
        if (::testing::Test::HasFailure())
            return;
        if (m_Model.document) {
            ASSERT_NO_FATAL_FAILURE(CheckDocument("after the failed open"));
            // A change, then Ctrl+Q: the question comes, "Abbrechen" keeps
            // the window and its document.
            SStep change = s;
            change.a = s.c / 24;
            ASSERT_NO_FATAL_FAILURE(Slider(change));
            ASSERT_NO_FATAL_FAILURE(DragDetail(s.c));
            if (then == 0) {
                ASSERT_NO_FATAL_FAILURE(CancelledQuit("Ctrl+Q after the failed open"));
            }
        }
        // The open the step replaces: by the picture dialog or a second start.
        m_Hooks.saveQuestions = 0;
        ASSERT_NO_FATAL_FAILURE(Open(s, then == 2 ? eRoadSecondStart : eRoadDialog));
        // The same drag on the new photo is a change of it as well.
        ASSERT_NO_FATAL_FAILURE(DragDetail(s.c));
        ASSERT_NO_FATAL_FAILURE(CancelledQuit("Ctrl+Q after a drag on the photo opened"));
    }

    // The detail slider dragged as a mouse drags it, so the change is the
    // user's.
    void DragDetail(int c)
    {
        QSlider *inner = TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(Dock())->findChild<QSlider *>();
        ASSERT_NE(inner, nullptr);
        const int from = inner->value();
        const int to = inner->minimum() + (inner->maximum() - inner->minimum()) * (20 + c % 60) / 100;
        inner->setSliderDown(true);
        inner->setValue(to);
        inner->setSliderDown(false);
        QApplication::processEvents();
        // A drag that ends where it began changes nothing.
        if (to != from)
            Edited(false);
    }

    // Ctrl+Q answered "Abbrechen": the window stays with its document.
    void CancelledQuit(const char *when)
    {
        // With nothing unsaved Ctrl+Q ends the program without a question:
        // there is no question to cancel.
        if (m_Unsaved == eClean)
            return;
        m_Hooks.saveQuestions = 0;
        m_Hooks.saveAnswer = -1;
        TavMainWindowTestAccess::exitAct(W())->trigger();
        QApplication::processEvents();
        m_Hooks.saveAnswer = 0;
        ExpectQuestion(m_Hooks.saveQuestions, when);
        ASSERT_TRUE(W().isVisible()) << when << ": the window closed though the quit was cancelled";
        ASSERT_NE(W().Document().ExposureSeries(), nullptr) << when;
    }

    enum ERoad { eRoadDirect, eRoadDialog, eRoadSecondStart };
    void Open(const SStep &s, ERoad road = eRoadDirect)
    {
        const int k = PhotoOf(s.a, s.b);
        const QString path = WritePhoto(m_sFolder, k);
        ASSERT_FALSE(path.isEmpty());
        if (road == eRoadDirect) {
            TavMainWindowTestAccess::loadImage(W(), path, true);
        } else {
            m_Hooks.saveQuestions = 0;
            if (road == eRoadDialog) {
                m_Hooks.chosenImage = path;
                TavMainWindowTestAccess::loadImageAct(W())->trigger();
                m_Hooks.chosenImage.clear();
            } else {
                W().receiveMessage(path);
            }
            QApplication::processEvents();
            ExpectQuestion(m_Hooks.saveQuestions, "the open after the failed one", road == eRoadSecondStart);
        }
        ASSERT_NO_FATAL_FAILURE(Opened(k, path));
    }

    // Photo k at `path` opened by a road: new content that starts clean.
    // The image browser's road opens it as a series of its own, whose master
    // is the chosen file.
    void Opened(int k, const QString &path, bool asSeries = false)
    {
        ASSERT_NE(W().Document().ExposureSeries(), nullptr) << kPhotos[k].name;
        ASSERT_NE(W().Document().CurrentPostProcessing(), nullptr);
        // New content starts clean: no frame or ratio of the crop windows,
        // no stencil and no mask of the picture before.
        m_Model = SModel();
        m_Model.document = true;
        m_Model.photo = k;
        m_Model.pic = DecodeAlone(path, k);
        m_Model.tolerance = k == 4 ? 1 : 0;
        if (asSeries) {
            const CExposureSeries *series = W().Document().ExposureSeries();
            ASSERT_NE(series->GetMaster(), nullptr);
            EXPECT_EQ(series->GetMaster()->m_sFilePath.toStdString(), path.toStdString())
                << "the browser opened another picture than the one chosen";
        }
        m_Points.clear();
        m_Unsaved = eClean;
        m_bFromProject = false;
        ASSERT_FALSE(m_Model.pic.empty());
        EXPECT_EQ(SeriesSize(), QSize(m_Model.pic.w, m_Model.pic.h)) << "the photo opened at another size";
        // The large photo is edited at the live preview's scale, the others
        // at full size.
        EXPECT_EQ(TavMainWindowTestAccess::m_bLivePreviewScale(W()), k == kLargePhoto) << kPhotos[k].name;
        // The stencils and masks of another picture do not belong to this one.
        ASSERT_NE(W().Parts().pStencilPainter, nullptr);
        EXPECT_EQ(W().Parts().pStencilPainter->GetNumStencils(), 0u) << "stencils of the earlier picture";
        SPic mask;
        EXPECT_FALSE(ReadMask(&mask)) << "a mask painted on the earlier picture";
        ASSERT_NO_FATAL_FAILURE(CheckTilesShipped("a photo opened"));
    }

    // The positions of a stack, operator by operator.
    static std::vector<float> Positions(const CPostProcessing *stack)
    {
        std::vector<float> p;
        if (stack == nullptr)
            return p;
        for (const SOperator &op : stack->m_veOperators) {
            const int pos = op.FindParameter(ePOS);
            if (pos >= 0)
                p.insert(p.end(), op.vaParameters[pos].pfValues, op.vaParameters[pos].pfValues + 2);
        }
        return p;
    }

    QList<TavPresetGroupBox *> Tiles()
    {
        QList<TavPresetGroupBox *> tiles = W().Parts().pPresetsDock->findChildren<TavPresetGroupBox *>();
        return tiles.mid(0, 6);
    }

    // The tiles' stacks as shipped: the positions their preset files in
    // settings/ hold.
    void RecordShippedTiles()
    {
        m_Shipped.clear();
        m_ShippedFiles.clear();
        for (TavPresetGroupBox *tile : Tiles()) {
            const QString name = QFileInfo(tile->m_pPostProcessing->GetSettingsPath()).fileName();
            const QString shipped = QStringLiteral(MP_SOURCE_DIR "/settings/") + name;
            m_Shipped.push_back(SequenceReferences::PresetPositions(shipped));
            m_ShippedFiles.push_back(SequenceReferences::ReadPresetFile(shipped));
            EXPECT_TRUE(m_ShippedFiles.back().read) << "no shipped preset file " << shipped.toStdString();
        }
    }

    // A tile's stack against its shipped file: its kernels in the file's
    // order, and every value the file gives.
    static void ExpectAsShipped(const CPostProcessing *stack, const SequenceReferences::SPresetFile &file,
                                const char *when, std::size_t tile)
    {
        ASSERT_NE(stack, nullptr);
        ASSERT_EQ(std::size_t(stack->m_veOperators.size()), file.kernels.size())
            << when << ": preset tile " << tile << " has another count of filters than its file";
        for (std::size_t i = 0; i < file.kernels.size(); ++i)
            EXPECT_EQ(stack->m_veOperators[int(i)].strKernel.toStdString(), file.kernels[i].toStdString())
                << when << ": preset tile " << tile << ", filter " << i;
        int off = 0;
        for (const auto &v : file.values) {
            const SOperator &op = stack->m_veOperators[v.op];
            if (v.param >= op.vaParameters.size() || v.slot >= SParameter::VALUE_COUNT) {
                ++off;
                continue;
            }
            off += op.vaParameters[v.param].pfValues[v.slot] != v.value;
        }
        EXPECT_EQ(off, 0) << when << ": preset tile " << tile << " holds " << off
                          << " values other than its shipped file's";
    }

    // The tiles' positions now.
    std::vector<std::vector<float>> TilePositions()
    {
        std::vector<std::vector<float>> p;
        for (TavPresetGroupBox *tile : Tiles())
            p.push_back(Positions(tile->m_pPostProcessing));
        return p;
    }

    // A photo opened: every tile holds its preset as shipped, whatever the
    // documents before it did.
    void CheckTilesShipped(const char *when)
    {
        const std::vector<std::vector<float>> now = TilePositions();
        ASSERT_EQ(now.size(), m_Shipped.size()) << when;
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], m_Shipped[i]) << when << ": preset tile " << i << " is not as shipped";
        const QList<TavPresetGroupBox *> tiles = Tiles();
        ASSERT_EQ(std::size_t(tiles.size()), m_ShippedFiles.size()) << when;
        for (std::size_t i = 0; i < m_ShippedFiles.size(); ++i)
            ExpectAsShipped(tiles[int(i)]->m_pPostProcessing, m_ShippedFiles[i], when, i);
    }

    void Preset(const SStep &s)
    {
        const QList<TavPresetGroupBox *> tiles = Tiles();
        ASSERT_FALSE(tiles.isEmpty());
        const int k = s.a % int(tiles.size());
        const std::vector<float> tile = Positions(tiles[k]->m_pPostProcessing);
        // Choosing the preset the document stands on changes nothing.
        const bool chosen = W().Document().CurrentPostProcessing() == tiles[k]->m_pPostProcessing;
        W().Parts().pPresetsDock->LabelClicked(tiles[k]);
        QTest::qWait(20);
        // A preset is a new stack, the tile's: the vignette and the shape
        // went with the old one.
        EXPECT_EQ(Positions(W().Document().CurrentPostProcessing()), tile)
            << "preset " << k << " gave a stack other than its own";
        if (chosen)
            return;
        ForgetStackPositions();
        // A vignette of the preset's: at the default centre it stays there,
        // elsewhere it follows the picture.
        const int row = StackRow("MP_calcPixelVignette");
        if (row >= 0) {
            const SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
            const int pos = op.FindParameter(ePOS);
            if (pos >= 0) {
                const float *p = op.vaParameters[pos].pfValues;
                m_Model.vignette = true;
                m_Model.vignetteDefault = p[0] == 0.5f && p[1] == 0.5f;
                m_Model.vignetteX = int(std::floor(double(p[0]) * m_Model.pic.w));
                m_Model.vignetteY = int(std::floor(double(p[1]) * m_Model.pic.h));
            }
        }
        Edited(false);
    }

    void ForgetStackPositions()
    {
        m_Model.vignette = false;
        m_Model.vignetteLayer = false;
        m_Model.shape = false;
    }

    // The operator of a kernel in the current stack, -1 when there is none.
    int StackRow(const char *kernel)
    {
        CPostProcessing *stack = W().Document().CurrentPostProcessing();
        if (stack == nullptr)
            return -1;
        for (int i = 0; i < stack->m_veOperators.size(); ++i)
            if (stack->m_veOperators[i].strKernel == QLatin1String(kernel))
                return i;
        return -1;
    }

    // The catalogue's filter of a kernel in the stack, added as a double
    // click adds it when it is not there yet; its row, -1 when a full stack
    // takes no more.
    int FromCatalogue(const char *kernel)
    {
        TavPostProcessingDockWidget *dock = Dock();
        EXPECT_NE(dock, nullptr);
        if (dock != nullptr && StackRow(kernel) < 0) {
            const int entry = dock->FindOperatorIdxByKernel(QLatin1String(kernel));
            EXPECT_GE(entry, 0) << kernel;
            if (entry >= 0)
                dock->addOperatorFromCatalogue(TavPostProcessingDockTestAccess::m_apOperatorListItems(dock).at(entry));
        }
        return StackRow(kernel);
    }

    // The catalogue's vignette: its centre put on a pixel of the picture,
    // now and then close to an edge (which a later crop puts outside), or,
    // when the filter is new in the stack, left at its default centre.
    void Filter(const SStep &s)
    {
        TavPostProcessingDockWidget *dock = Dock();
        const bool added = StackRow("MP_calcPixelVignette") < 0;
        const int row = FromCatalogue("MP_calcPixelVignette");
        if (::testing::Test::HasFailure() || row < 0)
            return;
        SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
        const int pos = op.FindParameter(ePOS);
        ASSERT_GE(pos, 0);
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        const int placement = s.d % 4;
        if (added && placement == 0) {
            // The catalogue places the vignette in the middle of the picture.
            EXPECT_EQ(op.vaParameters[pos].pfValues[0], 0.5f) << "the catalogue's vignette is not centred";
            EXPECT_EQ(op.vaParameters[pos].pfValues[1], 0.5f) << "the catalogue's vignette is not centred";
            m_Model.vignetteDefault = true;
            m_Model.vignetteX = w / 2, m_Model.vignetteY = h / 2;
        } else {
            int x = w / 5 + s.b % (w * 3 / 5), y = h / 5 + s.c % (h * 3 / 5);
            if (placement == 1)
                x = s.b % (w / 10), y = h - 1 - s.c % (h / 10); // by the bottom-left corner
            // Never the centre itself, which counts as the default.
            if (2 * x + 1 == w)
                ++x;
            op.vaParameters[pos].pfValues[0] = float((x + 0.5) / w);
            op.vaParameters[pos].pfValues[1] = float((y + 0.5) / h);
            m_Model.vignetteDefault = false;
            m_Model.vignetteX = x, m_Model.vignetteY = y;
        }
        op.vaParameters[0].pfValues[0] = 0.8f; // a strong darkening
        W().Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
        dock->UpdatePostProcessing(true, false);
        m_Model.vignette = true;
        Edited(false);
    }

    void Slider(const SStep &s)
    {
        TavPostProcessingDockWidget *dock = Dock();
        ASSERT_NE(dock, nullptr);
        TavSlider *sliders[] = {TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock),
                                TavPostProcessingDockTestAccess::m_pSharpenGeneralBrillanceSlider(dock),
                                TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(dock)};
        TavSlider *slider = sliders[s.a % 3];
        ASSERT_NE(slider, nullptr);
        slider->SetValueF(0.15f + float(s.b % 700) / 1000.0f);
        dock->UpdatePostProcessing(true, true);
        Edited(false);
    }

    // The size the picture is worked at: the picture's own, or the live
    // preview's for a large photo; the painted masks are kept at it.
    QSize ProcessingSize()
    {
        const CExposureSeries *s = W().Document().ExposureSeries();
        return s ? QSize(int(s->GetModeWidth()), int(s->GetModeHeight())) : QSize();
    }

    // The painted mask as the window holds it: one value a pixel.
    bool ReadMask(SPic *out)
    {
        CSelectivePainter *painter = W().Parts().pSelectivePainter;
        if (painter == nullptr)
            return false;
        const CSePa_MaskBuffer *m =
            painter->MaskContainer()->AccessMaskBuffer(CSePa_MaskDescription(CSePa_MaskDescription::eTypeStandard, 2u));
        if (m == nullptr || !m->HasPixels() || !m->Param().bOccupied)
            return false;
        out->w = m->GetWidth();
        out->h = m->GetHeight();
        out->c = int(m->PixelValues() / (uint64_t(out->w) * uint64_t(out->h)));
        out->v.assign(m->GetData(), m->GetData() + m->PixelValues());
        return true;
    }

    void CheckMask(const char *when)
    {
        if (!m_Model.mask)
            return;
        SPic mask;
        ASSERT_TRUE(ReadMask(&mask)) << when << ": the painted mask is gone";
        const SDiff d = Compare(mask, m_Model.maskPic);
        EXPECT_TRUE(d.sized && d.count == 0)
            << when << ": the painted mask is another one: " << Describe(d, mask, m_Model.maskPic);
    }

    // One stroke with the brush of the "Standard" mask 2, through mouse
    // events on the selective painting window's canvas. The model paints the
    // same stroke into its own mask with a plain reference of the brush, the
    // canvas-to-picture mapping and the add commit on the picture the window
    // paints on (its edges stop the brush); the window's mask must be
    // that mask exactly (the brush, the mapping and the commit are integer
    // arithmetic and single-precision products that the reference repeats
    // operation for operation, so no rounding is left to tolerate).
    void Paint(const SStep &s)
    {
        ASSERT_NO_FATAL_FAILURE(CheckMask("before painting"));
        CSelectivePainter *painter = W().Parts().pSelectivePainter;
        ASSERT_NE(painter, nullptr);
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        const int x0 = w / 6 + s.a % (w * 2 / 3), y0 = h / 6 + s.b % (h / 3);
        const int x1 = w / 6 + s.c % (w * 2 / 3), y1 = std::min(h - 1, y0 + h / 4 + s.d % (h / 4));
        // Softness 0.5 leaves these small brushes hard; 1.0 blurs them. The
        // brush stops at the picture's edges at the mask's own edge
        // detection (0.5), or is a plain disc without it.
        const float softness = (s.c >> 15) & 1 ? 1.0f : 0.5f;
        const float edge = (s.b >> 15) & 1 ? 0.5f : 0.0f;
        bool painted = false;
        std::vector<QPoint> stroke; // the pointer on the canvas: press, then moves
        QRect contents, painting, clamp;
        QSize shown;
        SPic source; // the picture the window paints on
        TavMainWindow::s_RunToolWindow = [&](QDialog *d) {
            if (d != painter)
                return int(QDialog::Rejected);
            d->show();
            QApplication::processEvents();
            using D = CSePa_MaskDescription;
            painter->MaskContainer()->OnSelectMask(D(D::eTypeStandard, 2u));
            painter->Painter()->SetActive(CSePa_Painter::eModeAdd, -1);
            CSePa_PaintParam &brush =
                painter->PaintParams()->GetPaintParam(painter->MaskContainer()->GetSelectedMask());
            brush.SetBrushSizeRel(0.2f);
            brush.SetOpacityRel(1.0f);
            brush.SetSoftnessRel(softness);
            brush.SetEdgeDetectRel(edge);
            const Helper::SImageMetric picture = painter->GetSourceImage();
            if (picture.IsValid()) {
                source.w = picture.m_Size.width(), source.h = picture.m_Size.height();
                source.v.assign(picture.m_pData, picture.m_pData + std::size_t(source.w) * source.h * 3);
            }
            CSePa_Image *canvas = painter->CentralControls()->Image();
            const QRect r = canvas->PaintingRect();
            contents = canvas->contentsRect();
            painting = r;
            clamp = canvas->iPaintingRect();
            shown = canvas->Image().size();
            auto at = [&](int x, int y) {
                return QPoint(r.left() + int((x + 0.5) * r.width() / w), r.top() + int((y + 0.5) * r.height() / h));
            };
            const auto before = painter->Painter()->BrushCount();
            // The pointer comes onto the canvas with no button held (which
            // QTest would only turn into a cursor move), so the brush is
            // made there before the press commits it.
            QMouseEvent hover(QEvent::MouseMove, QPointF(at(x0, y0)), QPointF(canvas->mapToGlobal(at(x0, y0))),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &hover);
            QTest::mousePress(canvas, Qt::LeftButton, {}, at(x0, y0));
            stroke.push_back(at(x0, y0));
            for (int i = 1; i <= 12; ++i) {
                const QPoint p = at(x0 + (x1 - x0) * i / 12, y0 + (y1 - y0) * i / 12);
                QTest::mouseMove(canvas, p);
                stroke.push_back(p);
            }
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(x1, y1));
            painted = painter->Painter()->BrushCount() > before;
            d->hide();
            return int(QDialog::Accepted);
        };
        TavPostProcessingDockTestAccess::selectivePainterOpenButtonClicked(Dock());
        TavMainWindow::s_RunToolWindow = nullptr;
        ASSERT_TRUE(painted) << "the stroke left no brush";
        SPic mask;
        ASSERT_TRUE(ReadMask(&mask)) << "no mask after painting";
        const QSize size = ProcessingSize();
        ASSERT_EQ(QSize(mask.w, mask.h), size) << "the mask is not the size the picture is worked at";
        ASSERT_EQ(shown, size) << "the canvas shows another picture than the one the masks are painted on";
        ASSERT_EQ(QSize(source.w, source.h), size) << "the window paints on a picture of another size";
        ASSERT_EQ(mask.c, 1);
        // The model's mask: the one it held, or a fresh one, with the stroke.
        SPic want = m_Model.mask ? m_Model.maskPic
                                 : SPic{size.width(), size.height(), 1,
                                        std::vector<unsigned short>(std::size_t(size.width()) * size.height(), 0)};
        ASSERT_EQ(QSize(want.w, want.h), size);
        const int brushPixels = SequenceReferences::BrushSizePixels(size.width(), size.height(), 0.2f);
        SequenceReferences::PaintStroke(want.v.data(), want.w, want.h, source.v.data(), stroke, contents, painting,
                                        clamp, brushPixels, 1.0f, edge, softness);
        const SDiff d = Compare(mask, want);
        EXPECT_TRUE(d.sized && d.count == 0)
            << "the painted mask is not the stroke's (brush " << brushPixels << " px, edge detection " << edge
            << ", softness " << softness << "): " << Describe(d, mask, want);
        m_Model.mask = true;
        m_Model.maskPic = want;
        Edited(false);
    }

    // One clone stencil placed by hand (no search) on pixel centres, within
    // the picture, its source nearby.
    void Stencil(const SStep &s)
    {
        CStencilPainter *painter = W().Parts().pStencilPainter;
        ASSERT_NE(painter, nullptr);
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        if (m_Model.stencils.size() >= 3)
            return;
        SStencilModel st;
        st.dx = w / 8 + s.a % (w * 3 / 4);
        st.dy = h / 8 + s.b % (h * 3 / 4);
        st.sx = std::clamp(st.dx + (s.c % 61) - 30, 0, w - 1);
        st.sy = std::clamp(st.dy + 25 + s.d % 20, 0, h - 1);
        st.radius = 0.02 * std::min(w, h);
        st.rel = float(st.radius / std::min(w, h));
        ASSERT_NO_FATAL_FAILURE(PlaceStencil(st));
    }

    // The stencil placed in the correction window, opened through the dock.
    void PlaceStencil(const SStencilModel &st)
    {
        CStencilPainter *painter = W().Parts().pStencilPainter;
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = st.rel;
        d.SetDst(QPointF((st.dx + 0.5) / w, (st.dy + 0.5) / h));
        d.SetSrc(QPointF((st.sx + 0.5) / w, (st.sy + 0.5) / h));
        ASSERT_NO_FATAL_FAILURE(CheckStencils("before a stencil"));
        // Through the dock's stencil button, the window answered: the
        // stencil placed in it, then OK.
        bool shown = false;
        TavPostProcessingDockWidget::s_RunPainterWindow = [&](bool stencil, unsigned short *, int, int) {
            if (!stencil)
                return false;
            shown = true;
            painter->SetStencilData(painter->GetNumStencils(), d);
            return true;
        };
        TavPostProcessingDockTestAccess::stencilOpenButtonClicked(Dock());
        TavPostProcessingDockWidget::s_RunPainterWindow = nullptr;
        ASSERT_TRUE(shown) << "the stencil window was not shown";
        ASSERT_TRUE(TavPostProcessingDockTestAccess::m_pStencilActiveButton(Dock())->isChecked())
            << "the stencils are off after the window";
        m_Model.stencils.push_back(st);
        Edited(false);
    }

    // A stencil whose source lies 180 pixels from its spot along the longer
    // side (as the program's search may place it), a tool-bar crop whose edge
    // passes between the two (the spot stays, the source goes), then a
    // quarter turn. The retouch stays in the picture: copied into it before
    // the crop, from the pixels the crop still had.
    void StencilCropTurn(const SStep &s)
    {
        ASSERT_NE(W().Parts().pStencilPainter, nullptr);
        if (m_Model.stencils.size() >= 3)
            return;
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        const bool alongX = w >= h, far = (s.a & 1) != 0;
        const int L = alongX ? w : h, across = alongX ? h : w;
        SStencilModel st;
        st.radius = 0.02 * std::min(w, h);
        st.rel = float(st.radius / std::min(w, h));
        const int R = int(std::ceil(st.radius)), slack = ViewSlack(w, h) + 1;
        // Along the side: the source near the start, the spot 180 further,
        // the edge half-way; the crop keeps at least 500 pixels.
        const int source = R + 2, spot = source + 180;
        const int edge = std::min(source + 90, L - 500);
        const bool cut = edge > source + R + slack && edge < spot - R - slack;
        const int v = R + 5 + s.b % std::max(1, across - 2 * R - 10);
        auto place = [&](int u, int *x, int *y) {
            const int along = far ? L - 1 - u : u;
            *x = alongX ? along : v;
            *y = alongX ? v : along;
        };
        place(source, &st.sx, &st.sy);
        place(spot, &st.dx, &st.dy);
        ASSERT_NO_FATAL_FAILURE(CheckStencils("before a stencil"));
        ASSERT_NO_FATAL_FAILURE(PlaceStencil(st));
        if (cut) {
            SFrame f{0, 0, w, h};
            int &lo = alongX ? f.x1 : f.y1, &hi = alongX ? f.x2 : f.y2;
            if (far)
                hi = L - edge;
            else
                lo = edge;
            ASSERT_NO_FATAL_FAILURE(CropThroughTheToolBar(f, eCropFree, CAspectRatio::eRATIO_FREE_AB_FIXED));
        }
        SStep turn = s;
        turn.kind = (s.c & 1) != 0 ? eTurnLeft : eTurnRight;
        ASSERT_NO_FATAL_FAILURE(Turn(turn));
        ASSERT_NO_FATAL_FAILURE(CheckStencils("after the crop and the turn"));
    }

    void CheckStencils(const char *when)
    {
        CStencilPainter *painter = W().Parts().pStencilPainter;
        ASSERT_NE(painter, nullptr);
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        ASSERT_EQ(painter->GetNumStencils(), unsigned(m_Model.stencils.size())) << when;
        for (unsigned i = 0; i < painter->GetNumStencils(); ++i) {
            const SStencilData &d = painter->GetStencilData(i);
            const SStencilModel &m = m_Model.stencils[i];
            EXPECT_EQ(int(d.dDstX * w), m.dx) << when << ": stencil " << i << " retouches another column";
            EXPECT_EQ(int(d.dDstY * h), m.dy) << when << ": stencil " << i << " retouches another row";
            EXPECT_EQ(int(std::floor(d.dSrcX * w)), m.sx) << when << ": stencil " << i << " copies another column";
            EXPECT_EQ(int(std::floor(d.dSrcY * h)), m.sy) << when << ": stencil " << i << " copies another row";
            EXPECT_NEAR(d.fRadius * std::min(w, h), m.radius, 0.01) << when << ": stencil " << i;
        }
    }

    // A selective geometry shape on the catalogue's "Negative": it acts only
    // inside the shape, centred on a pixel.
    void Shape(const SStep &s)
    {
        TavPostProcessingDockWidget *dock = Dock();
        const int row = FromCatalogue("MP_calcPixelNegative");
        if (::testing::Test::HasFailure() || row < 0)
            return;
        SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
        const int geo = op.FindParameter(eGEO);
        ASSERT_GE(geo, 0);
        const int x = m_Model.pic.w / 4 + s.a % (m_Model.pic.w / 2);
        const int y = m_Model.pic.h / 4 + s.b % (m_Model.pic.h / 2);
        // The kernels centre a shape on a pixel's own coordinate (x / W).
        const float shape[8] = {
            1.0f, 0.1f, 0.08f, 0.5f, 0.5f, 1.0f, float(double(x) / m_Model.pic.w), float(double(y) / m_Model.pic.h)};
        std::copy(shape, shape + 8, op.vaParameters[geo].pfValues);
        W().Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
        dock->UpdatePostProcessing(true, false);
        m_Model.shape = true;
        m_Model.shapeX = x, m_Model.shapeY = y;
        Edited(false);
    }

    void CheckStackPositions(const char *when)
    {
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        if (m_Model.shape) {
            const int row = StackRow("MP_calcPixelNegative");
            ASSERT_GE(row, 0) << when;
            const SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
            const float *g = op.vaParameters[op.FindParameter(eGEO)].pfValues;
            EXPECT_EQ(int(std::lround(double(g[6]) * w)), m_Model.shapeX)
                << when << ": the geometry shape moved off its column";
            EXPECT_EQ(int(std::lround(double(g[7]) * h)), m_Model.shapeY)
                << when << ": the geometry shape moved off its row";
        }
        if (m_Model.vignette) {
            const int row = StackRow("MP_calcPixelVignette");
            ASSERT_GE(row, 0) << when;
            const SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
            const float *p = op.vaParameters[op.FindParameter(ePOS)].pfValues;
            if (m_Model.vignetteDefault) {
                EXPECT_EQ(p[0], 0.5f) << when << ": the vignette left at its default is off the picture's centre";
                EXPECT_EQ(p[1], 0.5f) << when << ": the vignette left at its default is off the picture's centre";
                return;
            }
            // The centre is a fraction of the picture: a turn maps it as a
            // point (1 - x), the model as a pixel (w - 1 - x), so the two
            // may stand a pixel apart; a centre left behind is far off.
            EXPECT_LE(std::abs(int(std::lround(double(p[0]) * w)) - m_Model.vignetteX), 1)
                << when << ": the vignette's centre moved off its column";
            EXPECT_LE(std::abs(int(std::lround(double(p[1]) * h)) - m_Model.vignetteY), 1)
                << when << ": the vignette's centre moved off its row";
        }
    }

    // A mask kept at the preview's scale, cut with the picture: each pixel of
    // the cut mask (at the size the cut picture is worked at) takes the old
    // mask's pixel under its centre. Resampling may differ at the stroke's
    // soft edge; a mask cut elsewhere or lost differs nearly everywhere. The
    // window's mask is the model's from then on.
    void FollowScaledMask(const SGeometry &g, int w, int h)
    {
        const SPic old = m_Model.maskPic;
        SPic got;
        ASSERT_TRUE(ReadMask(&got)) << "the tool-bar crop lost the painted mask";
        ASSERT_EQ(QSize(got.w, got.h), ProcessingSize()) << "the cut mask is not the size the picture is worked at";
        SPic want{got.w, got.h, old.c, std::vector<unsigned short>(got.v.size())};
        ASSERT_EQ(got.c, old.c);
        for (int v = 0; v < got.h; ++v)
            for (int u = 0; u < got.w; ++u) {
                const double X = g.x1 + (u + 0.5) * (g.x2 - g.x1) / got.w, Y = g.y1 + (v + 0.5) * (g.y2 - g.y1) / got.h;
                const int mx = std::clamp(int(X * old.w / w), 0, old.w - 1);
                const int my = std::clamp(int(Y * old.h / h), 0, old.h - 1);
                std::copy(old.at(mx, my), old.at(mx, my) + old.c, want.at(u, v));
            }
        const SDiff d = Compare(got, want, 8192);
        EXPECT_LE(d.count, int(got.v.size() / 50))
            << "the painted mask was not cut with the picture: " << Describe(d, got, want);
        m_Model.maskPic = got;
    }

    // Everything the model keeps moves through one change of the geometry.
    void Follow(const SGeometry &g)
    {
        // A crop or turn moves what the document holds, never a preset.
        EXPECT_EQ(TilePositions(), m_TilesBeforeGeometry) << "a crop or turn moved a preset tile";
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        std::vector<bool> dropped(m_Model.stencils.size(), false);
        if (g.kind == SGeometry::eCrop) {
            SFrame frame{g.x1, g.y1, g.x2, g.y2};
            dropped = DroppedStencils(frame);
            m_Model.pic = WithStencilsCopiedIn(m_Model.pic, dropped);
            if (std::find(dropped.begin(), dropped.end(), true) != dropped.end())
                m_Model.retouchLayer = true;
        }
        m_Model.pic = g.Apply(m_Model.pic);
        if (m_Model.mask && (g.kind != SGeometry::eCrop || m_Model.maskPic.w == w)) {
            m_Model.maskPic = g.Apply(m_Model.maskPic);
        } else if (m_Model.mask) {
            ASSERT_NO_FATAL_FAILURE(FollowScaledMask(g, w, h));
        }
        std::vector<SStencilModel> kept;
        for (std::size_t i = 0; i < m_Model.stencils.size(); ++i) {
            SStencilModel st = m_Model.stencils[i];
            g.Map(w, h, &st.dx, &st.dy);
            g.Map(w, h, &st.sx, &st.sy);
            if (g.kind == SGeometry::eCrop)
                st.rel = float(double(st.rel) * std::min(w, h) / std::min(g.x2 - g.x1, g.y2 - g.y1));
            if (!dropped[i])
                kept.push_back(st);
        }
        m_Model.stencils = kept;
        if (m_Model.shape)
            g.Map(w, h, &m_Model.shapeX, &m_Model.shapeY);
        if (m_Model.vignette && !m_Model.vignetteDefault)
            g.Map(w, h, &m_Model.vignetteX, &m_Model.vignetteY);
        // A crop or turn of the picture drops the result crop and the ratio
        // the crop windows kept.
        m_Model.resultCrop = false;
        m_Model.keptRatio = 0.0;
        m_Model.resultCropFromProject = false;
        Edited(true);
    }

    // A frame of the crop window: free, ratio-locked and centred at full
    // extent (the window's own frame for a ratio), or ratio-locked on the
    // right or bottom edge.
    struct SFrame {
        int x1, y1, x2, y2;
        double ratio = 0.0; // width to height of a ratio-locked frame, 0 when free
    };

    // Which of the model's stencils a crop to the frame leaves unable to
    // work: its spot cut away, or any of its source disc (a disc of the
    // stencil's radius about the source pixel's centre must lie within the
    // cut picture).
    std::vector<bool> DroppedStencils(const SFrame &f) const
    {
        std::vector<bool> dropped;
        const double W = f.x2 - f.x1, H = f.y2 - f.y1;
        for (const SStencilModel &st : m_Model.stencils) {
            const int dx = st.dx - f.x1, dy = st.dy - f.y1;
            const double sx = st.sx - f.x1 + 0.5, sy = st.sy - f.y1 + 0.5;
            const bool spot = dx >= 0 && dy >= 0 && dx < W && dy < H;
            const bool source = sx >= st.radius && sx <= W - st.radius && sy >= st.radius && sy <= H - st.radius;
            dropped.push_back(!(spot && source));
        }
        return dropped;
    }

    // The picture with the chosen stencils copied into it, in their order,
    // each as the stencil copy is defined: a disc of R = min(width, height)
    // x radius about the source pixel blended onto the disc about the
    // target pixel with the weight G = (int)((1 - (d / R^2)^2) x 4096) of
    // the squared distance d < R^2, in 1/4096 steps, where both pixels lie
    // in the picture, row by row and in place. The radius is the painter's
    // as it was before the crop (its pixels checked against the model's).
    SPic WithStencilsCopiedIn(const SPic &pic, const std::vector<bool> &chosen) const
    {
        SPic p = pic;
        for (std::size_t i = 0; i < chosen.size() && i < m_Model.stencils.size(); ++i) {
            if (!chosen[i])
                continue;
            const SStencilModel &st = m_Model.stencils[i];
            SequenceReferences::StencilCopy(p.v.data(), p.w, p.h, st.dx, st.dy, st.sx, st.sy, st.Pixels(p.w, p.h));
        }
        return p;
    }
    // The ratio's frame at the picture's full extent on one side, centred.
    static SFrame RatioFrame(int w, int h, double ratio)
    {
        SFrame f{0, 0, w, h, ratio};
        if (double(w) / h > ratio) {
            const int cw = int(std::lround(double(h) * ratio));
            f.x1 = (w - cw) / 2, f.x2 = f.x1 + cw;
        } else {
            const int ch = int(std::lround(double(w) / ratio));
            f.y1 = (h - ch) / 2, f.y2 = f.y1 + ch;
        }
        return f;
    }
    static SFrame ChooseFrame(const SStep &s, int w, int h, EStep kind, CAspectRatio::ERatios *ratio)
    {
        SFrame f{0, 0, w, h};
        if (kind == eCropFree || kind == eSaveCropFree) {
            f.x1 = s.a % (w / 4);
            f.y1 = s.b % (h / 4);
            f.x2 = w - s.c % (w / 4);
            f.y2 = h - s.d % (h / 4);
            if ((s.a & 7) == 0)
                f.x2 = w; // now and then on an edge
            return f;
        }
        static const struct {
            CAspectRatio::ERatios ratio;
            int a, b;
        } ratios[] = {{CAspectRatio::eRATIO_MONITOR_08, 16, 9}, {CAspectRatio::eRATIO_MONITOR_02, 4, 3}};
        const auto &r = ratios[s.a % 2];
        *ratio = r.ratio;
        f = RatioFrame(w, h, double(r.a) / r.b);
        if (kind == eCropRatioAtEdge) {
            // Slid to the right and bottom edges.
            const int dx = w - f.x2, dy = h - f.y2;
            f.x1 += dx, f.x2 += dx, f.y1 += dy, f.y2 += dy;
        }
        return f;
    }

    // Answers the crop window: the frame set as a user leaves it, then OK.
    std::function<int(CCropWindow *)> CropAnswer(const SFrame &f, int w, int h, bool ratio, CAspectRatio::ERatios r,
                                                 bool centred, SequenceReferences::SCropView *view)
    {
        return [=](CCropWindow *window) {
            *view = ViewOf(window);
            window->SetAspect(ratio ? r : CAspectRatio::eRATIO_FREE);
            if (!centred) {
                window->Label()->Selection()->SetRel(
                    Helper::SRangedRectRel(float(f.x1) / w, float(f.y1) / h, float(f.x2) / w, float(f.y2) / h));
                window->Update(3);
            }
            return int(GUI::CDialog::eACCEPTED);
        };
    }

    // The crop window's view as it laid it out.
    SequenceReferences::SCropView ViewOf(CCropWindow *window)
    {
        SequenceReferences::SCropView v;
        v.labelW = window->Label()->width();
        v.labelH = window->Label()->height();
        v.border = window->Label()->BorderSize();
        // The picture the view shows: the document's result, at the live
        // preview's scale while that is on.
        W().Document().GetActualResultBuffer(&v.imageW, &v.imageH);
        return v;
    }
    // The relative rectangle the crop window hands back for the frame the
    // model set (or its ratio's centred frame), and the pixels it gives.
    static SequenceReferences::SRel WindowRel(const SequenceReferences::SCropView &view, const SFrame &f, int w, int h,
                                              bool centred, bool *used)
    {
        const SequenceReferences::SRel set{float(f.x1) / w, float(f.y1) / h, float(f.x2) / w, float(f.y2) / h};
        const float a = f.ratio > 0.0 ? float(f.ratio) : -1.0f;
        return SequenceReferences::CropWindowRel(view, w, h, a, centred ? nullptr : &set, used);
    }

    // A view pixel of the crop windows in picture pixels: 2 up to 1000
    // pixels a side, more on a larger picture (the view stays the
    // window's size).
    static int ViewSlack(int w, int h) { return std::max(2, (std::max(w, h) + 499) / 500); }

    // The series' own picture (its first exposure).
    SPic SeriesPicture()
    {
        SPic p;
        const CExposureSeries *series = W().Document().ExposureSeries();
        if (series == nullptr || series->GetExposures().isEmpty())
            return p;
        p.w = int(series->m_uiWidth), p.h = int(series->m_uiHeight);
        const unsigned short *b = series->GetExposures().first()->m_pusBuffer;
        p.v.assign(b, b + std::size_t(p.w) * p.h * 3);
        return p;
    }

    // The crop of the picture through the tool bar's crop window.
    void SeriesCrop(const SStep &s)
    {
        CAspectRatio::ERatios ratio = CAspectRatio::eRATIO_FREE_AB_FIXED;
        const SFrame f = ChooseFrame(s, m_Model.pic.w, m_Model.pic.h, s.kind, &ratio);
        ASSERT_NO_FATAL_FAILURE(CropThroughTheToolBar(f, s.kind, ratio));
    }

    void CropThroughTheToolBar(SFrame f, EStep kind, CAspectRatio::ERatios ratio)
    {
        ASSERT_NO_FATAL_FAILURE(CheckStencils("before the crop"));
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        SequenceReferences::SCropView view;
        CCropWindow::s_RunHook = CropAnswer(f, w, h, kind != eCropFree, ratio, kind == eCropRatio, &view);
        m_TilesBeforeGeometry = TilePositions();
        const int asked = int(m_Hooks.questions.size());
        W().OnImageCrop();
        CCropWindow::s_RunHook = nullptr;
        m_Model.keptRatio = 0.0; // an accepted crop resets the crop windows
        // The window's rectangle, cut in whole pixels, fitted to the ratio
        // and grown to the least size.
        bool used = false;
        const SequenceReferences::SRel rel = WindowRel(view, f, w, h, kind == eCropRatio, &used);
        const SequenceReferences::SRect px =
            SequenceReferences::SeriesCropRect(rel, f.ratio > 0.0 ? float(f.ratio) : -1.0f, w, h);
        const SFrame want{px.x1, px.y1, px.x2, px.y2};
        // A frame grown to the least size tells the user so, once.
        int warned = 0;
        for (int i = asked; i < int(m_Hooks.questions.size()); ++i)
            warned += m_Hooks.questions[i].contains(QStringLiteral("Mindestgröße")) ? 1 : 0;
        EXPECT_EQ(warned, px.grown ? 1 : 0) << "the least-size warning";
        const SPic got = SeriesPicture();
        // The picture the crop cut: the model's, with the stencils a frame
        // leaves without their source copied into it.
        std::map<std::vector<bool>, SPic> cut;
        const auto before = [&](const SFrame &frame) -> const SPic & {
            const std::vector<bool> dropped = DroppedStencils(frame);
            auto it = cut.find(dropped);
            if (it == cut.end())
                it = cut.emplace(dropped, WithStencilsCopiedIn(m_Model.pic, dropped)).first;
            return it->second;
        };
        SGeometry cutTo;
        cutTo.x1 = want.x1, cutTo.y1 = want.y1, cutTo.x2 = want.x2, cutTo.y2 = want.y2;
        const SPic wanted = cutTo.Apply(before(want));
        const SDiff off = Compare(got, wanted, m_Model.tolerance);
        ASSERT_TRUE(Close(off, got, m_Model.tolerance))
            << "the picture is not the crop " << want.x1 << "," << want.y1 << " - " << want.x2 << "," << want.y2
            << " of " << w << "x" << h << " (the frame set " << f.x1 << "," << f.y1 << " - " << f.x2 << "," << f.y2
            << "): " << Describe(off, got, wanted);
        if (want.x1 == 0 && want.y1 == 0 && want.x2 == w && want.y2 == h)
            return; // a frame of the whole picture crops nothing
        SGeometry g;
        g.kind = SGeometry::eCrop;
        g.x1 = want.x1, g.y1 = want.y1, g.x2 = want.x2, g.y2 = want.y2;
        Follow(g);
    }

    void Turn(const SStep &s)
    {
        m_TilesBeforeGeometry = TilePositions();
        SGeometry g;
        switch (s.kind) {
        case eTurnLeft: g.kind = SGeometry::eLeft, W().RotateLeft(); break;
        case eTurnRight: g.kind = SGeometry::eRight, W().RotateRight(); break;
        case eFlip: g.kind = SGeometry::eFlip, W().Flip(); break;
        default: g.kind = SGeometry::eMirror, W().Mirror(); break;
        }
        Follow(g);
        ASSERT_EQ(SeriesSize(), QSize(m_Model.pic.w, m_Model.pic.h));
    }

    void SetUndo()
    {
        TavMainWindowTestAccess::setUndoAct(W())->trigger();
        QApplication::processEvents();
        ASSERT_NE(W().Parts().pTimelineDock, nullptr);
        const int buttons = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        ASSERT_GT(buttons, 0) << "no undo point was listed";
        SModel point = m_Model;
        point.changed = point.geometryChanged = false;
        m_Points.push_back({buttons - 1, point});
        m_Model.changed = m_Model.geometryChanged = false;
        // A point the project's next save stores is unsaved work; one set
        // on a photo that never was a project is not decided here.
        if (m_bFromProject)
            m_Unsaved = eDirty;
        else if (m_Unsaved == eClean)
            m_Unsaved = eUnknown;
    }

    // Loads the newest point this sequence set, through its timeline button.
    void LoadUndo()
    {
        ASSERT_FALSE(m_Points.empty());
        const auto point = m_Points.back();
        ASSERT_NE(W().Parts().pTimelineDock, nullptr);
        const int buttons = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        ASSERT_LT(point.first, buttons);
        m_Hooks.questions.clear();
        W().Parts().pTimelineDock->m_vLoadButtons[point.first]->click();
        QApplication::processEvents();
        const int after = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        // Work since the point is never dropped without a word: the user was
        // asked, or it was kept as a point of its own.
        const bool told = !m_Hooks.questions.isEmpty() || after > buttons;
        if (m_Model.changed) {
            EXPECT_TRUE(told) << "the changes since the undo point were dropped without a question";
        }
        m_Model = point.second;
        m_Unsaved = eUnknown;
        // A point is opened as a project: the crop windows start reset.
        m_Model.keptRatio = 0.0;
        // The point's pictures are kept compressed.
        m_Model.tolerance = 64;
        ASSERT_NO_FATAL_FAILURE(CheckDocument("after loading the undo point"));
    }


    // ---- the tail's steps -------------------------------------------------

    // The vignette of the catalogue (placed as the filter step places it)
    // blended with the picture by a mode of the blend-mode table at an
    // opacity, as its layer combo sets them: the save's pass computes the
    // blend from the mode's formula.
    void LayerBlend(const SStep &s)
    {
        ASSERT_NO_FATAL_FAILURE(Filter(s));
        const int row = StackRow("MP_calcPixelVignette");
        if (::testing::Test::HasFailure() || row < 0)
            return;
        SOperator &op = W().Document().CurrentPostProcessing()->m_veOperators[row];
        const int combo = op.FindParameter(eCOMBO);
        ASSERT_GE(combo, 0) << "the vignette has no layer combo";
        // Modes with branches, a mean over the channels, a division and the
        // channel modes; now and then normal at an opacity below 100 %.
        static const int kModes[] = {3, 9, 12, 13, 19, 30, 35, 25, 4, 38, 1, 0};
        const int mode = kModes[s.a % int(sizeof(kModes) / sizeof(kModes[0]))];
        const float opacity = mode == 0 ? float(30 + s.b % 60) : float(40 + s.b % 61);
        op.vaParameters[combo].pfValues[0] = float(mode);
        op.vaParameters[combo].pfValues[1] = opacity;
        W().Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
        Dock()->UpdatePostProcessing(true, false);
        m_Model.vignetteLayer = true;
        m_Model.vignetteMode = float(mode);
        m_Model.vignetteOpacity = opacity;
        Edited(false);
    }

    // The batch window answered as a user answers it: `answer` runs with the
    // window shown (its RAW development window, which a batch shows first,
    // closed with OK), then the window is closed as its own close button
    // closes it (which gives back the settings it took while shown).
    void RunBatchWindow(QAction *action, const std::function<void(TavBatchWindow *)> &answer, bool *shown)
    {
        TavBatchWindow *batch = W().Parts().pBatchWindow;
        ASSERT_NE(batch, nullptr);
        *shown = false;
        TavMainWindow::s_RunToolWindow = [&](QDialog *d) {
            if (d != batch)
                return int(QDialog::Accepted);
            *shown = true;
            batch->show();
            QApplication::processEvents();
            answer(batch);
            static_cast<QDialog *>(batch)->reject(); // the window's own close
            QApplication::processEvents();
            return int(QDialog::Rejected);
        };
        action->trigger();
        QApplication::processEvents();
        TavMainWindow::s_RunToolWindow = nullptr;
    }

    static bool WaitFor(const std::function<bool()> &done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    static QString NoPictures() { return QStringLiteral("Der Quellordner enthält keine Bilddateien."); }

    // The batch window's listing has ended: its previews drawn, or its word
    // that the folder holds no pictures.
    static bool Listed(TavBatchWindow *batch)
    {
        return WaitFor(
            [batch] {
                return !batch->IsLoading() && (batch->ArePreviewsDone() ||
                                               TavBatchWindowTestAccess::m_pStatusLabel(batch)->text() == NoPictures());
            },
            30000);
    }

    // The batch window lists a folder as the user chooses it.
    static bool List(TavBatchWindow *batch, const QString &folder)
    {
        TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(folder);
        TavBatchWindowTestAccess::sourceEditingFinished(batch);
        return Listed(batch);
    }

    QString EmptyFolder()
    {
        const QString folder = m_sFolder + "/leer";
        QDir().mkpath(folder);
        return folder;
    }

    // A folder holding one photo of the generator's choice.
    QString PhotoFolder(int k, QString *photo)
    {
        const QString folder = m_sFolder + QString("/ordner%1").arg(k);
        QDir().mkpath(folder);
        const QString source = WritePhoto(m_sFolder, k);
        *photo = folder + "/" + QFileInfo(source).fileName();
        if (!QFile::exists(*photo))
            QFile::copy(source, *photo);
        return folder;
    }

    // A road that was closed without choosing anything: at most the one
    // question, and afterwards the same document with its modified mark,
    // title and undo points, its stencils, mask and positions; Ctrl+Q then
    // still asks about the changed photo.
    void ExpectKept(const SShown &before, const char *road)
    {
        ExpectQuestion(m_Hooks.saveQuestions, road, true);
        const SShown after = Shown();
        ASSERT_TRUE(after == before) << road << ": before " << before.Text() << "; after " << after.Text();
        ASSERT_NO_FATAL_FAILURE(CheckDocument(road));
        ASSERT_NO_FATAL_FAILURE(CancelledQuit(road));
    }

    // File > "Image data browser...": closed, shown an empty folder, or
    // with a picture chosen, which replaces the photo after one question.
    void Browser(const SStep &s)
    {
        const int how = s.c % 3;
        static const char *const kHow[] = {"the image browser closed", "the image browser on an empty folder",
                                           "the image browser with a picture chosen"};
        SCOPED_TRACE(kHow[how]);
        const int k = s.a % kPhotoCount;
        QString photo;
        const QString folder = how == 1 ? EmptyFolder() : PhotoFolder(k, &photo);
        const SShown before = Shown();
        m_Hooks.saveQuestions = 0;
        QString status;
        bool shown = false;
        ASSERT_NO_FATAL_FAILURE(RunBatchWindow(
            TavMainWindowTestAccess::exposureSeriesBrowseAct(W()),
            [&](TavBatchWindow *batch) {
                if (how == 0)
                    return;
                List(batch, folder);
                status = TavBatchWindowTestAccess::m_pStatusLabel(batch)->text();
                if (how == 2) {
                    SExposure e;
                    e.sFilePath = photo;
                    TavBatchWindowTestAccess::m_vecOpenExposures(batch) = {e};
                }
            },
            &shown));
        if (how == 1) {
            EXPECT_EQ(status, NoPictures()) << "the browser did not say that the folder holds no pictures";
        }
        if (how < 2) {
            ASSERT_NO_FATAL_FAILURE(ExpectKept(before, kHow[how]));
            return;
        }
        ASSERT_TRUE(shown) << "the browser was not shown";
        ExpectQuestion(m_Hooks.saveQuestions, kHow[how]);
        ASSERT_NO_FATAL_FAILURE(Opened(k, photo, true));
    }

    // A folder dropped on the window opens the image browser on it: an
    // empty folder, or one whose picture is chosen.
    void FolderDrop(const SStep &s)
    {
        const bool empty = (s.c & 1) == 0;
        const char *road = empty ? "an empty folder dropped" : "a folder dropped, its picture chosen";
        SCOPED_TRACE(road);
        const int k = s.a % kPhotoCount;
        QString photo;
        const QString folder = empty ? EmptyFolder() : PhotoFolder(k, &photo);
        const SShown before = Shown();
        m_Hooks.saveQuestions = 0;
        QString status;
        bool shown = false;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(folder)});
        QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        TavBatchWindow *batch = W().Parts().pBatchWindow;
        ASSERT_NE(batch, nullptr);
        TavMainWindow::s_RunToolWindow = [&](QDialog *d) {
            if (d != batch)
                return int(QDialog::Accepted);
            shown = true;
            batch->show();
            QApplication::processEvents();
            // The window lists the dropped folder by itself.
            Listed(batch);
            status = TavBatchWindowTestAccess::m_pStatusLabel(batch)->text();
            if (!empty) {
                SExposure e;
                e.sFilePath = photo;
                TavBatchWindowTestAccess::m_vecOpenExposures(batch) = {e};
            }
            static_cast<QDialog *>(batch)->reject(); // the window's own close
            QApplication::processEvents();
            return int(QDialog::Rejected);
        };
        TavMainWindowTestAccess::dropEvent(W(), &drop);
        QApplication::processEvents();
        TavMainWindow::s_RunToolWindow = nullptr;
        if (empty) {
            if (shown) {
                EXPECT_EQ(status, NoPictures()) << "the browser did not say that the dropped folder holds no pictures";
            }
            ASSERT_NO_FATAL_FAILURE(ExpectKept(before, road));
            return;
        }
        ASSERT_TRUE(shown) << "the browser was not shown for the dropped folder";
        ExpectQuestion(m_Hooks.saveQuestions, road);
        ASSERT_NO_FATAL_FAILURE(Opened(k, photo, true));
    }

    // Extras > Batch processing (Ctrl+B): "Abbrechen", or a run of a folder
    // with one photo, which closes the document (after one question).
    void Batch(const SStep &s)
    {
        const bool run = BatchRuns(s);
        const char *road = run ? "a batch run started" : "the batch window cancelled";
        SCOPED_TRACE(road);
        QString photo;
        const QString folder = PhotoFolder(2, &photo);
        const QString target = m_sFolder + QString("/stapel%1").arg(s.a);
        QDir().mkpath(target);
        const SShown before = Shown();
        m_Hooks.saveQuestions = 0;
        bool shown = false, finished = true;
        ASSERT_NO_FATAL_FAILURE(RunBatchWindow(
            TavMainWindowTestAccess::batchProcessingAct(W()),
            [&](TavBatchWindow *batch) {
                if (!run) {
                    TavBatchWindowTestAccess::cancelClicked(batch);
                    return;
                }
                if (!List(batch, folder))
                    return;
                TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(target);
                TavBatchWindowTestAccess::startClicked(batch);
                finished = WaitFor([batch] { return !batch->IsProcessing(); }, 120000);
            },
            &shown));
        if (!run) {
            ASSERT_NO_FATAL_FAILURE(ExpectKept(before, road));
            return;
        }
        ASSERT_TRUE(shown) << "the batch window was not shown";
        ASSERT_TRUE(finished) << "the batch run did not end";
        EXPECT_FALSE(QDir(target).entryList(QDir::Files).isEmpty()) << "the batch run wrote nothing";
        ExpectQuestion(m_Hooks.saveQuestions, road);
        EXPECT_EQ(W().Document().ExposureSeries(), nullptr) << "the document stayed open through the batch run";
        m_Model = SModel();
        m_Points.clear();
        m_Unsaved = eClean;
        m_bFromProject = false;
    }

    // "Save project as" to a place where nothing can be written (a folder
    // path through a plain file, which holds for every user), then Ctrl+S:
    // the failure is told, the project keeps its place and title, and
    // Ctrl+S writes the old project.
    void FailedSaveAs(const SStep &s)
    {
        if (W().Document().ProjectPath().isEmpty()) {
            // A project to keep: the photo saved as one first, then changed.
            m_Hooks.target = ProjectPath();
            W().Document().saveProjectAs();
            QApplication::processEvents();
            ASSERT_TRUE(QFile::exists(m_Hooks.target)) << "no project file";
            ProjectSaved();
            SStep change = s;
            change.a = s.d;
            ASSERT_NO_FATAL_FAILURE(Slider(change));
        }
        const QString project = W().Document().ProjectPath();
        QByteArray stored;
        {
            QFile f(project);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << project.toStdString();
            stored = f.readAll();
        }
        const QString blocker = m_sFolder + "/kein-ordner";
        {
            QFile f(blocker);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("a file, not a folder");
        }
        const QString failed = blocker + "/woanders.torvaleProject";
        const SShown before = Shown();
        m_Hooks.questions.clear();
        m_Hooks.target = failed;
        // The progress window's "Fortfahren" after the failed write is the
        // user's to press.
        int waits = 0;
        TavUserWait::Hook waited;
        waited = TavUserWait::SetUnansweredHook([&](const QString &what, const QString &text) {
            if (text.contains(QStringLiteral("kein-ordner"))) {
                ++waits;
                return true;
            }
            return !waited || waited(what, text);
        });
        TavMainWindowTestAccess::saveProjectAsAct(W())->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(waits > 0 || !m_Hooks.questions.isEmpty()) << "the failed save was not told";
        const SShown after = Shown();
        EXPECT_TRUE(after == before) << "the failed save changed the document: before " << before.Text() << "; after "
                                     << after.Text();
        EXPECT_EQ(W().Document().ProjectPath().toStdString(), project.toStdString())
            << "the failed \"Save project as\" moved the project";
        // Ctrl+S: the old project, without a dialog.
        const QString asked = m_sFolder + "/gefragt.torvaleProject";
        m_Hooks.target = asked;
        m_Hooks.questions.clear();
        waits = 0;
        TavMainWindowTestAccess::saveProjectAct(W())->trigger();
        QApplication::processEvents();
        TavUserWait::SetUnansweredHook(waited);
        EXPECT_EQ(waits, 0) << "Ctrl+S wrote to the place the failed save could not write";
        EXPECT_FALSE(QFile::exists(asked)) << "Ctrl+S asked for a place though the project has one";
        EXPECT_EQ(W().Document().ProjectPath().toStdString(), project.toStdString())
            << "Ctrl+S after the failed save did not write the old project";
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_NE(f.readAll(), stored) << "Ctrl+S did not write the old project";
        EXPECT_FALSE(W().Document().HasUnsavedChanges()) << "Ctrl+S left the document unsaved";
        if (::testing::Test::HasFailure())
            return;
        ProjectSaved();
    }

    // The document saved as the sequence's project, where it is.
    void ProjectSaved()
    {
        m_Project = m_Model;
        m_Project.changed = m_Project.geometryChanged = false;
        m_ProjectPoints = m_Points;
        m_iProjectButtons = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        m_bProject = true;
        m_bFromProject = true;
        m_Unsaved = eClean;
    }

    // The widgets F11 hides: the docks and the tool bars, and whether each
    // is shown.
    std::vector<std::pair<QWidget *, bool>> Interface()
    {
        std::vector<std::pair<QWidget *, bool>> shown;
        for (QDockWidget *d : W().findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
            shown.push_back({d, d->isVisible()});
        for (QToolBar *t : W().findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
            shown.push_back({t, t->isVisible()});
        return shown;
    }

    // F11 ("Interface ein/ausblenden"), then a photo handed over by a second
    // start: it opens with the interface shown again as it was.
    void HiddenHandOver(const SStep &s)
    {
        QAction *f11 = TavMainWindowTestAccess::showFullscreenAct(W());
        ASSERT_NE(f11, nullptr);
        const auto shown = Interface();
        f11->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(f11->isChecked()) << "F11 did not hide the interface";
        SStep open = s;
        open.a = s.a % kPhotoCount;
        ASSERT_NO_FATAL_FAILURE(Open(open, eRoadSecondStart));
        EXPECT_FALSE(f11->isChecked()) << "the handed-over photo opened with the interface hidden";
        EXPECT_FALSE(W().isFullScreen()) << "the handed-over photo opened in full screen";
        const auto now = Interface();
        ASSERT_EQ(now.size(), shown.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i].second, shown[i].second)
                << "after the hand-over \"" << now[i].first->windowTitle().toStdString() << "\" ("
                << now[i].first->objectName().toStdString() << ") is " << (now[i].second ? "shown" : "hidden")
                << " where it was " << (shown[i].second ? "shown" : "hidden") << " before F11";
        if (f11->isChecked()) {
            f11->trigger(); // the interface back for the steps after
            QApplication::processEvents();
        }
    }

    // A change of the picture's geometry or RAW data with the picture kept
    // where it is: a change that starts both crop windows afresh.
    void RecalculatedInPlace()
    {
        m_Model.resultCrop = false;
        m_Model.keptRatio = 0.0;
        m_Model.resultCropFromProject = false;
        Edited(true);
    }

    // "RAW-Anpassung" accepted with its vignette slider moved: the series'
    // picture takes the RAW chain's vignette (its one active step), computed
    // by the plain reference with the rows the chain writes.
    void RawAdjust(const SStep &s)
    {
        // The picture the adjustment starts from: the model's (a picture kept
        // compressed may miss it at a few values).
        const SPic start = SeriesPicture();
        {
            const SDiff d = Compare(start, m_Model.pic, m_Model.tolerance);
            ASSERT_TRUE(Close(d, start, m_Model.tolerance))
                << "the picture before the RAW adjustment is not the model's: " << Describe(d, start, m_Model.pic);
        }
        MP_RAWADJUST_DATA data = NeutralRawAdjustData();
        const float v = 0.15f + 0.1f * float(s.a % 3) + (s.b % 2 ? 0.55f : 0.0f); // darker or brighter rim
        data.slot[RawSlot::eDISTORTION_VIGNETTE].f = v;
        TavMainWindow::s_RunRawModule = [data](TavMainWindow *w) { w->Document().UpdateRAWAdjust(data); };
        TavMainWindowTestAccess::rawModuleAct(W())->trigger();
        TavMainWindow::s_RunRawModule = nullptr;
        QApplication::processEvents();
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        const float d = 2.0f * (v - 0.5f);
        p.p[0][0] = 0.5f + 0.35f * (d < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(d), 1.5f);
        p.p[2][0] = 1.0f;
        p.p[3][0] = p.p[3][1] = 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        p.p[5][1] = 100.0f;
        std::vector<float> reference, rounding;
        ASSERT_TRUE(
            FilterReferences::Expected("MP_calcPixelVignette", p, w, h, start.v, nullptr, &reference, &rounding));
        const SPic got = SeriesPicture();
        ASSERT_EQ(QSize(got.w, got.h), QSize(w, h)) << "the RAW adjustment changed the picture's size";
        int off = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < reference.size(); ++i)
            if (std::fabs(float(got.v[i]) - reference[i]) > rounding[i] && off++ == 0)
                at = i;
        ASSERT_EQ(off, 0) << "the RAW adjustment's vignette is not the reference's: " << off
                          << " values off, the first " << got.v[at] << " at " << (at / 3) % std::size_t(w) << ","
                          << at / 3 / std::size_t(w) << " where the reference gives " << reference[at] << " (input "
                          << start.v[at] << ", slider " << v << ")";
        // The picture as the program rounded it, within the reference's
        // rounding.
        m_Model.pic = got;
        RecalculatedInPlace();
    }

    // The preview's geometry switch: the picture recalculated as it is, a
    // change that starts the crop windows afresh. (The preview's turn and
    // mirror buttons sit in its tool bar, which the post-processing view
    // these sequences work in does not show; the tool bar's turns are the
    // turn steps.)
    void GeometryButton(const SStep &)
    {
        TavImagePreview *preview = W().Parts().pImagePreview;
        ASSERT_NE(preview, nullptr);
        emit preview->geometryClicked();
        QApplication::processEvents();
        const SPic got = SeriesPicture();
        const SDiff d = Compare(got, m_Model.pic, m_Model.tolerance);
        ASSERT_TRUE(Close(d, got, m_Model.tolerance))
            << "the geometry button changed the picture: " << Describe(d, got, m_Model.pic);
        RecalculatedInPlace();
    }

    QString ProjectPath() const { return m_sFolder + QString("/sequence%1.torvaleProject").arg(m_uSeed); }

    // The project saved; the result saved just before, and again from the
    // project reopened in a new window as after a restart: the two files
    // are the same. The sequence goes on in the new window.
    void SaveProject()
    {
        ASSERT_NO_FATAL_FAILURE(CheckDocument("before saving the project"));
        ASSERT_NO_FATAL_FAILURE(SaveResult(SStep{eSave}));
        const QString before = m_Hooks.target;
        m_Hooks.target = ProjectPath();
        W().Document().saveProjectAs();
        ASSERT_TRUE(QFile::exists(m_Hooks.target)) << "no project file";
        m_Project = m_Model;
        m_ProjectPoints = m_Points;
        m_iProjectButtons = int(W().Parts().pTimelineDock->m_vLoadButtons.size());
        m_bProject = true;
        CloseWindow();
        StartWindow();
        ASSERT_NO_FATAL_FAILURE(OpenProject("after reopening the saved project in a new window"));
        ASSERT_NO_FATAL_FAILURE(SaveResult(SStep{eSave}));
        SPic first, again;
        first.v = mptest::ReadRgb16File(before, &first.w, &first.h);
        again.v = mptest::ReadRgb16File(m_Hooks.target, &again.w, &again.h);
        const SDiff d = Compare(again, first);
        EXPECT_TRUE(d.sized && d.count == 0)
            << "the reopened project saves another result than before it was saved: " << Describe(d, again, first);
    }

    void Discard()
    {
        ASSERT_TRUE(W().Document().newProject());
        ASSERT_EQ(W().Document().ExposureSeries(), nullptr);
        m_Model = SModel();
        m_Points.clear();
        m_Unsaved = eClean;
        m_bFromProject = false;
    }

    // The saved project opened again, in this window or, as after a
    // restart, in a new one.
    void Reopen(const SStep &s)
    {
        ASSERT_TRUE(m_bProject);
        if ((s.b & 1) != 0) {
            CloseWindow();
            StartWindow();
        }
        ASSERT_NO_FATAL_FAILURE(OpenProject("after reopening the project"));
    }

    void OpenProject(const char *when)
    {
        W().Document().openProject(ProjectPath());
        ASSERT_NE(W().Document().ExposureSeries(), nullptr);
        QApplication::processEvents();
        m_Model = m_Project;
        m_Model.resultCropFromProject = m_Model.resultCrop;
        // An opened project starts with reset crop windows; its own result
        // crop comes with it.
        m_Model.keptRatio = 0.0;
        m_Model.changed = m_Model.geometryChanged = false;
        m_Unsaved = eClean;
        m_bFromProject = true;
        // The project's undo points (the sequence's and those the window
        // set by itself) come back with it.
        m_Points = m_ProjectPoints;
        ASSERT_NE(W().Parts().pTimelineDock, nullptr);
        EXPECT_EQ(int(W().Parts().pTimelineDock->m_vLoadButtons.size()), m_iProjectButtons)
            << when << ": the project's undo points";
        ASSERT_NO_FATAL_FAILURE(CheckDocument(when));
    }

    void CheckDocument(const char *when)
    {
        ASSERT_EQ(SeriesSize(), QSize(m_Model.pic.w, m_Model.pic.h)) << when;
        ASSERT_NO_FATAL_FAILURE(CheckMask(when));
        ASSERT_NO_FATAL_FAILURE(CheckStencils(when));
        ASSERT_NO_FATAL_FAILURE(CheckStackPositions(when));
    }

    // The result saved through the save command, its crop window answered;
    // the file against the model.
    void SaveResult(const SStep &s)
    {
        ASSERT_NO_FATAL_FAILURE(CheckDocument("before the save"));
        const int w = m_Model.pic.w, h = m_Model.pic.h;
        // The pass the save writes: the document recalculated, then saved.
        m_Recorder.Clear();
        W().Document().ForceCurrentPostProcessing();
        std::vector<CRecordingExecutor::SCall> pass = m_Recorder.Take(w, h);
        m_Hooks.target = m_sFolder + QString("/result%1.tiff").arg(++m_iSaves);
        QFile::remove(m_Hooks.target);
        SequenceReferences::SCropView view;
        std::function<void()> settle;
        if (s.kind == eSave) {
            CCropWindow::s_RunHook = [this, &view](CCropWindow *window) {
                view = ViewOf(window);
                return int(GUI::CDialog::eACCEPTED);
            };
            // Without a frame of its own the window shows the kept ratio's
            // centred frame, which OK takes.
            if (!m_Model.resultCrop && m_Model.keptRatio > 0.0) {
                m_Model.resultCrop = true;
                m_Model.resultRatio = m_Model.keptRatio;
                m_Model.resultCropFromProject = false;
                settle = [&, w, h] {
                    bool used = false;
                    const SFrame f{0, 0, w, h, m_Model.keptRatio};
                    m_Model.resultRel = WindowRel(view, f, w, h, true, &used);
                };
            }
        } else {
            CAspectRatio::ERatios ratio = CAspectRatio::eRATIO_FREE_AB_FIXED;
            SFrame f = ChooseFrame(s, w, h, s.kind == eSaveCropFree ? eSaveCropFree : eCropRatio, &ratio);
            const bool locked = s.kind == eSaveCropRatio;
            CCropWindow::s_RunHook = CropAnswer(f, w, h, locked, ratio, locked, &view);
            m_Model.keptRatio = locked ? f.ratio : 0.0;
            m_Model.resultRatio = locked ? f.ratio : 0.0;
            m_Model.resultCropFromProject = false;
            settle = [&, f, w, h, locked] {
                bool used = false;
                const SequenceReferences::SRel rel = WindowRel(view, f, w, h, locked, &used);
                // Accepted without a selection, the window hands back the
                // whole picture (fitted to a locked ratio), never a crop of
                // an earlier showing.
                m_Model.resultRel = rel;
                m_Model.resultCrop = m_Model.resultCrop || used || locked;
            };
        }
        W().saveResultImage();
        CCropWindow::s_RunHook = nullptr;
        if (settle)
            settle();
        {
            std::vector<CRecordingExecutor::SCall> own = m_Recorder.Take(w, h);
            if (!own.empty())
                pass = std::move(own); // the save ran its own pass
        }
        ASSERT_FALSE(pass.empty()) << "no pass at " << w << "x" << h;
        SPic file;
        file.v = mptest::ReadRgb16File(m_Hooks.target, &file.w, &file.h);
        ASSERT_FALSE(file.empty()) << "no result file";

        // The pass starts from the model's picture.
        SPic input{w, h, 3, pass.front().input};
        {
            const SDiff d = Compare(input, m_Model.pic, m_Model.tolerance);
            ASSERT_TRUE(Close(d, input, m_Model.tolerance))
                << "the picture the save worked on is not the model's: " << Describe(d, input, m_Model.pic);
        }
        // The pass's kernels in order, each starting from the picture the
        // kernel before it gave: nothing the model does not know lies
        // between two kernels of these stacks. A kernel with a plain
        // reference (kernel_references.h: the tone curve, the brightness,
        // contrast and gamma, the vignette and the weighted black and white
        // point) is computed by it from the picture the model holds at that
        // point, within the rounding its kernel test allows, and a kernel at
        // its neutral settings (the tone curve on the diagonal, the local
        // contrast at a quarter) leaves the picture as it is. Where its
        // record asks for a blend mode, an opacity or a geometry shape, the
        // model blends the effect with the picture by the layer blend, the
        // opacity and the geometry mix written from their formulas (for a
        // kernel without a plain reference its effect alone comes from the
        // executor). The others run again through the executor and must
        // give the pass's picture exactly: the edge enhancer and the local
        // contrast (their references are written for a window at loop step
        // 1, the program samples its windows at the loop step), the
        // equalisation (its curve points come from the library), the colour
        // temperature and the greyscale. A value within the rounding
        // tolerance is taken as the pass gave it, so that the roundings do
        // not add up through the later kernels, which sharpen them.
        SPic expected = input;
        for (std::size_t i = 0; i < pass.size(); ++i) {
            const auto &call = pass[i];
            if (i > 0) {
                const SPic before{w, h, 3, call.input};
                const SDiff between = Compare(before, expected);
                EXPECT_EQ(between.count, 0) << call.name << " started from another picture than " << pass[i - 1].name
                                            << " gave: " << Describe(between, before, expected);
                if (between.count != 0)
                    break;
            }
            const SPic recorded{w, h, 3, call.result};
            // The vignette's centre in its record is the model's (a turn may
            // move it by a pixel, as in CheckStackPositions).
            if (call.name == "MP_calcPixelVignette" && m_Model.vignette) {
                if (m_Model.vignetteLayer) {
                    EXPECT_EQ(call.params.p[5][0], m_Model.vignetteMode)
                        << "the vignette reached its kernel with another blend mode";
                    EXPECT_EQ(call.params.p[5][1], m_Model.vignetteOpacity)
                        << "the vignette reached its kernel with another opacity";
                }
                const float *c = call.params.p[3];
                if (m_Model.vignetteDefault) {
                    EXPECT_EQ(c[0], 0.5f) << "the vignette left at its default reached its kernel off the centre";
                    EXPECT_EQ(c[1], 0.5f) << "the vignette left at its default reached its kernel off the centre";
                } else {
                    EXPECT_LE(std::abs(int(std::lround(double(c[0]) * w)) - m_Model.vignetteX), 1)
                        << "the vignette reached its kernel off the model's column";
                    EXPECT_LE(std::abs(int(std::lround(double(c[1]) * h)) - m_Model.vignetteY), 1)
                        << "the vignette reached its kernel off the model's row";
                }
            }
            std::vector<float> reference, tolerance;
            // The kernel's effect alone: its layer row normal at 100 %, no
            // geometry set.
            const FilterReferences::EffectAlone alone = [&](const MP_Params &p, std::vector<unsigned short> *got) {
                MP_Params params = p;
                const int layer = MP_UI_getKernelLayerIndex(call.name.c_str());
                const int geometry = MP_UI_getKernelGeometryIndex(call.name.c_str());
                if (layer >= 0)
                    params.p[layer][0] = 0.0f, params.p[layer][1] = 100.0f;
                if (geometry >= 0)
                    std::fill(params.p[geometry], params.p[geometry] + 8 * 32, 0.0f);
                params.geometry_needed = 0;
                std::vector<unsigned short> src = expected.v;
                *got = expected.v;
                return OpenCLManager::getInstance()->executeKernel(
                           call.name.c_str(), call.w, call.h, reinterpret_cast<float *>(src.data()),
                           reinterpret_cast<float *>(got->data()), 6, 6, &params, -1, 0.0f, 0.0f, true, true) == 0;
            };
            if (FilterReferences::Expected(call.name, call.params, w, h, expected.v, alone, &reference, &tolerance)) {
                int off = 0, worst = 0;
                std::size_t at = 0;
                for (std::size_t k = 0; k < reference.size(); ++k) {
                    const float e = std::fabs(float(call.result[k]) - reference[k]);
                    if (e > tolerance[k] && off++ == 0)
                        at = k;
                    worst = std::max(worst, int(std::ceil(e)));
                }
                EXPECT_EQ(off, 0) << call.name << " gave another picture than its reference in the save's pass: " << off
                                  << " values off by more than their rounding, the most " << worst << "; the first at "
                                  << (at / 3) % std::size_t(w) << "," << at / 3 / std::size_t(w) << " is "
                                  << call.result[at] << ", the reference gives " << reference[at] << " (input "
                                  << expected.v[at] << ", rounding " << tolerance[at] << ")";
                expected.v = call.result;
                continue;
            }
            // The destination holds the picture as it does in the pass: some
            // kernels leave values of it as they are.
            std::vector<unsigned short> out = expected.v;
            MP_Params params = call.params;
            const int rc = OpenCLManager::getInstance()->executeKernel(
                call.name.c_str(), call.w, call.h, reinterpret_cast<float *>(expected.v.data()),
                reinterpret_cast<float *>(out.data()), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
            EXPECT_EQ(rc, 0) << call.name;
            expected.v = out;
            const SDiff d = Compare(expected, recorded);
            EXPECT_EQ(d.count, 0) << call.name
                                  << " gave another picture in the save's pass: " << Describe(d, expected, recorded);
        }
        // The pass ends with the stages of the sharpen dock's photographic
        // sliders (the sequence leaves the sharpening methods' sliders at
        // zero, so nothing follows them): each kernel with the cells its
        // slider's value gives, as the window shows the sliders.
        {
            TavPostProcessingDockWidget *dock = Dock();
            const std::vector<FilterReferences::SStage> stages = FilterReferences::PhotographicStages(
                TavPostProcessingDockTestAccess::m_pSharpenGeneralBrillanceSlider(dock)->GetValueF(),
                TavPostProcessingDockTestAccess::m_pSharpenGeneralFogSlider(dock)->GetValueF(),
                TavPostProcessingDockTestAccess::m_pSharpenGeneralBrightnessSlider(dock)->GetValueF(),
                TavPostProcessingDockTestAccess::m_pSharpenGeneralColorSlider(dock)->GetValueF(),
                TavPostProcessingDockTestAccess::m_pSharpenGeneralDetailSlider(dock)->GetValueF());
            ASSERT_GE(pass.size(), stages.size()) << "the pass lacks the photographic stages";
            const std::size_t first = pass.size() - stages.size();
            for (std::size_t k = 0; k < stages.size(); ++k) {
                const auto &call = pass[first + k];
                EXPECT_EQ(call.name, stages[k].kernel) << "photographic stage " << k;
                if (call.name != stages[k].kernel)
                    continue;
                for (const auto &cell : stages[k].cells)
                    EXPECT_NEAR(call.params.p[cell.row][cell.column], cell.value, 1e-5f)
                        << call.name << " of photographic stage " << k << ", cell (" << cell.row << "," << cell.column
                        << ")";
            }
        }
        // The painted mask (the window's, checked against the model's
        // above) and the model's stencils.
        if (m_Model.mask) {
            EXPECT_NE(MP_UI_GetPPSelectiveCalcMode(), 0) << "the selective painting is switched off";
            // The mask 2 brightens where it is painted, at its default
            // intensity.
            const SPic &m = m_Model.maskPic;
            ASSERT_EQ(m.c, 1);
            SequenceReferences::BrightenThroughMask(expected.v.data(), w, h, m.v.data(), m.w, m.h, 1.0f);
        }
        // The retouch layer comes before the stencils, added and clamped.
        {
            const CRetouchLayer &layer = W().Document().ExposureSeries()->RetouchLayer();
            if (!m_Model.retouchLayer)
                EXPECT_TRUE(layer.IsEmpty()) << "a retouch layer without a baked stencil";
            else if (!layer.IsEmpty() && layer.PictureWidth() == w && layer.PictureHeight() == h)
                for (const CRetouchLayer::SBox &b : layer.Boxes())
                    for (int y = 0; y < b.h; ++y)
                        for (int x = 0; x < b.w; ++x)
                            for (int c = 0; c < 3; ++c) {
                                unsigned short &v =
                                    expected.v[(std::size_t(b.y + y) * w + std::size_t(b.x + x)) * 3 + c];
                                v = (unsigned short)std::clamp(int(v) + int(b.at(x, y)[c]), 0, 65535);
                            }
        }
        if (!m_Model.stencils.empty()) {
            EXPECT_NE(MP_UI_GetPPStencilCopyMode(), 0) << "the stencils are switched off";
            // The model's stencils, in the order they were placed, each a
            // plain clone copy at its spot and source.
            for (const SStencilModel &st : m_Model.stencils)
                SequenceReferences::StencilCopy(expected.v.data(), w, h, st.dx, st.dy, st.sx, st.sy, st.Pixels(w, h));
        }
        if (m_Model.resultCrop)
            expected = ResultCrop(expected, file);
        const SDiff d = Compare(file, expected, 1);
        EXPECT_TRUE(d.sized && d.count == 0)
            << "the saved file is not the expected result: " << Describe(d, file, expected);
    }

    // The result crop of the model on the result: the window's rectangle in
    // whole pixels of the result, fitted to the crop's ratio.
    SPic ResultCrop(const SPic &result, const SPic &)
    {
        const float a = m_Model.resultRatio > 0.0 ? float(m_Model.resultRatio) : -1.0f;
        const SequenceReferences::SRect px =
            SequenceReferences::ResultCropRect(m_Model.resultRel, a, result.w, result.h);
        if (px.x2 <= px.x1 || px.y2 <= px.y1)
            return result;
        SGeometry g;
        g.x1 = px.x1, g.y1 = px.y1, g.x2 = px.x2, g.y2 = px.y2;
        return g.Apply(result);
    }

    QString m_sFolder;
    uint64_t m_uSeed;
    SHooks m_Hooks;
    CRecordingExecutor m_Recorder;
    IKernelExecutor *m_pPrevious = nullptr;
    std::unique_ptr<TavMainWindow> m_pWindow;
    SModel m_Model, m_Project;
    std::vector<std::vector<float>> m_Shipped; // positions of the preset tiles' stacks
    std::vector<SequenceReferences::SPresetFile> m_ShippedFiles;
    std::vector<std::vector<float>> m_TilesBeforeGeometry;
    bool m_bProject = false;
    std::vector<std::pair<int, SModel>> m_Points; // timeline button, model
    // Whether the document holds work a replacement would lose: nothing
    // since it was opened or saved, something, or not decided by the model.
    enum { eClean, eDirty, eUnknown } m_Unsaved = eClean;
    bool m_bFromProject = false;                         // the document was opened as a project
    QByteArray m_RealProject;                            // a project's file as written
    std::vector<std::pair<int, SModel>> m_ProjectPoints; // those of the saved project
    int m_iProjectButtons = 0;                           // its timeline's buttons
    int m_iSaves = 0;
};

// The seeds to run: the fixed list, or what the environment asks for.
std::vector<uint64_t> Seeds()
{
    const QByteArray one = qgetenv("MP_SEQUENCE_SEED");
    if (!one.isEmpty())
        return {one.toULongLong()};
    const QByteArray many = qgetenv("MP_SEQUENCE_SEEDS");
    if (!many.isEmpty()) {
        const QList<QByteArray> range = many.split('-');
        const uint64_t first = range.size() == 2 ? range[0].toULongLong() : 1;
        const uint64_t last = range.size() == 2 ? range[1].toULongLong() : many.toULongLong();
        std::vector<uint64_t> seeds;
        for (uint64_t s = first; s <= last; ++s)
            seeds.push_back(s);
        return seeds;
    }
    // Besides orders of every kind, each of these meets a rule that a fault
    // once broke (found with MP_SEQUENCE_DRY, each fault put back by hand):
    //   1: a vignette placed, the project saved (its position stored exactly,
    //      reopened in a new window), then turned (no preset tile moves)
    //   3: an empty project refused over the photo just opened (the photo
    //      stays, and the same drag on the next photo asks before Ctrl+Q)
    //   7: a ratio-locked result crop saved in a project, reopened in a new
    //      window (the crop window keeps the project's ratio)
    //  16: a stencil whose source a tool-bar crop cuts away, then a turn
    //      (the retouch stays in the picture; also 93 and 117)
    //  20: the catalogue's vignette left at its default centre, then cropped
    //  28: the large photo painted at the preview's scale, then cropped
    //      through the tool bar (the mask is cut at that scale)
    //  31: an undo point loaded, one change, the point loaded again
    //  50: a ratio-locked result crop, then another photo saved whole
    //  60: Escape in the picture dialog over a changed photo
    //  81: two ratio crops on the edge, turned and mirrored, then a 16:9
    //      result crop of the whole width (the view's frame a few rows
    //      short, the fit shortens the width by the ratio times as much)
    // 106: a stencil kept through a tool-bar crop of another stencil's
    //      source and a turn, then a ratio crop of the result (its radius
    //      is the fraction the stencil keeps, scaled by the crop)
    // 130: an incompatible project refused over a project saved where it is
    //      and given an undo point since (the question comes for the point)
    // 141: a clone stencil, then another photo (which starts without it); an
    //      incompatible project refused over it keeps it with its undo point
    // 198: a damaged picture refused over a changed photo, then a photo
    //      handed over by a second start
    // 200: a damaged project (its first 300 bytes) refused
    // 300: "Abbrechen" to the question before the project dialog
    // 306: a free result crop of a turned large photo (the crop window
    //      letterboxes the preview-sized result, whose width the scale cuts)
    // 399: Escape in the project dialog
    // 392: the large photo painted, cut through the tool bar below the live
    //      preview's scale, then saved (the full-size result)
    // 535: a damaged picture handed over by a second start
    //  38, 451, 599: a brightening vignette whose rim reaches black pixels
    //      (its reduced task reads every value as at least 1)
    // 558, 569, 574: the "Struktur" drag ends on the slider's own value
    //      (no change, so no question at Ctrl+Q)
    // and in their tails (put back by hand, each fails at the step named):
    //   3, 20: the image browser closed over a changed photo (step 19, 20);
    //      1, 306 on an empty folder; 300 an empty folder dropped (step 15);
    //      6, 7, 16, 28: the batch window cancelled (it keeps the photo)
    //   4, 130, 399, 599: a failed "Save project as", then Ctrl+S (the
    //      project's place and title stay; step 17 of seed 4)
    // 293, 321, 697: F11, then a hand-over (the interface shown again)
    // 5, 30 / 32, 38: the geometry switch / a RAW adjustment after a 16:9
    //      result crop (the crop windows start afresh)
    // 141, 198: the vignette in "Blendmode Hartes Licht" at 69 %
    return {1,   2,   3,   4,   5,   6,   7,   16,  20,  28,  30,  31,  32,  38,  50,  60,  81,  93, 106,
            117, 130, 141, 198, 200, 293, 300, 306, 321, 392, 399, 451, 535, 558, 569, 574, 599, 697};
}

class StepSequences : public ::testing::TestWithParam<uint64_t> {
protected:
    // The library set up as the program starts it: its lookup tables built
    // (a kernel reading an unbuilt table computes with zeros).
    static void SetUpTestSuite() { loadtest::InitLibrary(); }
    void SetUp() override
    {
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        compression = MP_UI_GetBufferCompressionMode();
        MP_UI_SetBufferCompressionMode(0); // projects keep their pictures lossless
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        MP_UI_SetBufferCompressionMode(compression);
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
        COptions::getInstance()->m_bPreviewMode = false;
    }
    QTemporaryDir dir{QDir::homePath() + "/sequencesXXXXXX"};
    int compression = 1;
};

} // namespace

// One seed's sequence; the first step that fails ends it, and the trace
// names the seed, the whole sequence and the step.
TEST_P(StepSequences, EverySavedResultIsTheModelsResult)
{
    const uint64_t seed = GetParam();
    const std::vector<SStep> steps = CSequence::Generate(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (replay: MP_SEQUENCE_SEED=" + std::to_string(seed) +
                 "): " + CSequence::Text(steps));
    if (qEnvironmentVariableIntValue("MP_SEQUENCE_DRY") != 0) {
        std::printf("seed %llu: %s\n", (unsigned long long)seed, CSequence::Text(steps).c_str());
        return; // only the sequence, to choose seeds by what they do
    }
    const QByteArray project = CSequence::NeedsRealProject(steps) ? CSequence::RealProject(dir.path()) : QByteArray();
    CSequence sequence(dir.path(), seed);
    sequence.SetRealProject(project);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + steps[i].Text());
        sequence.Run(steps[i]);
        if (HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StepSequences, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<uint64_t> &info) {
                             return "seed" + std::to_string(info.param);
                         });
