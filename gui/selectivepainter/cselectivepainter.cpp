/*
 * Builds the painting window and keeps its masks, composite pictures, brush parameters and painter
 * in step. Panels report changes through SigUpdate signals that end in Update(), which refreshes
 * the panels. A session runs Init(), a Fingerprint(), the dialog, a second Fingerprint() and
 * Exit(). Geometry changes go to both containers through Geometry(), which then has the painter
 * rebuild the data block that the processing reads through GetData(). That block holds raw
 * pointers to mask memory, so code that replaces or frees buffers must also rebuild or reset it.
 * Exceptions caught here end in Clear() and a message box.
 */
#include "cselectivepainter.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "project/cprojectgeneration.h"

#include "exposureseries/exposureseries.h"

#include "cshortcuthelper.h"
#include "csepa_centralcontrols.h"
#include "csepa_image.h"
#include "csepa_imagecontainer.h"
#include "csepa_maincontrols.h"
#include "csepa_maskcontainer.h"
#include "csepa_maskcontrols.h"
#include "csepa_maskdisplaycontrols.h"
#include "csepa_pagecontrols.h"
#include "csepa_paintcontrols.h"
#include "csepa_painter.h"
#include "csepa_paintparamset.h"
#include "csepa_projectstorage.h"
#include "csepa_radar.h"
#include "csepa_selector.h"
#include "sselectivepainterproject.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

// These three are filled during static initialisation, before main() runs. The functions they call
// must therefore not depend on a global of another source file, whose construction order relative
// to this one is not fixed.
const QString CSelectivePainter::STR_DIR_NAME = SSelectivePainterProject::FolderName();
const QString CSelectivePainter::ID_FILE_VERSION_MAJOR = SSelectivePainterProject::VersionMajorKey();
const QString CSelectivePainter::ID_FILE_VERSION_MINOR = SSelectivePainterProject::VersionMinorKey();

// Starts empty, which tests as false, so GetSourceImage() and GetHDRImage() turn to the document
// until a provider is assigned.
std::function<Helper::SImageMetric(bool hdr)> CSelectivePainter::s_PictureProvider;


// The panels and containers are created first, then connected, then cleared. An explicitly given
// window takes precedence over the one looked up from parent.
CSelectivePainter::CSelectivePainter(QWidget *parent, TavDocument *document, IMainWindowAccess *window)
    : GUI::CDialog(parent), IProject(), m_pDocument(document),
      m_pMainWindow(window ? window : TavMainWindowAccess::Of(parent))
{
    // primaryScreen() is null when no screen is attached; the fallback of 1600 x 1000 then gives a
    // window of 1440 x 900.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1600, 1000);
    m_iWidth = int(float(geometry.width()) * 0.9f);
    m_iHeight = int(float(geometry.height()) * 0.9f);
    // Qt::CustomizeWindowHint drops the default title bar buttons, so the title and the close
    // button have to be requested by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    setWindowOpacity(1.0);
    setObjectName(QStringLiteral("selective_painter_window"));

    // Registered under these names so that the types can be passed through queued connections,
    // which look up their argument types at run time.
    qRegisterMetaType<Helper::CRectF>("CRectF");
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    qRegisterMetaType<unsigned short>("TSePa_MaskBuffer_Pixel");

    // Both containers are children of the window and go with it.
    m_pMaskContainer = new CSePa_MaskContainer(this, m_pDocument);
    m_pImageContainer = new CSePa_ImageContainer(this);
    m_pPaintParams = std::make_unique<CSePa_PaintParamSet>();
    // The storage is constructed from both containers and the parameter set, so those three must
    // exist before this line.
    m_pStorage = std::make_unique<CSePa_ProjectStorage>(*m_pMaskContainer, *m_pImageContainer, *m_pPaintParams);
    m_pPainter = new CSePa_Painter(this);

    m_pPaintControls = new CSePa_PaintControls(this);
    m_pCentralControls = new CSePa_CentralControls(this);
    m_pMainControls = new CSePa_MainControls(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pMaskControls = new CSePa_MaskControls(this);
    m_pPageControls = new CSePa_PageControls(this);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls);
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls);
    right->addWidget(m_pPageControls);

    CSePa_Image *canvas = m_pCentralControls->Image();
    CSePa_Radar *radar = m_pMainControls->Radar();
    // OnUpdate() is the common target of the change signals. A panel does not need to know its
    // neighbours: it emits its flags, and Update() hands them round.
    connect(m_pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(canvas, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    // Three sources can stop painting (central controls, mask controls and painter), but just the
    // mask controls start it. The paint controls receive both requests, so that the painting state
    // is switched in one place.
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStartPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStartPainting);
    connect(m_pPainter, &CSePa_Painter::SigStopPainting, m_pPaintControls, &CSePa_PaintControls::OnStopPainting);
    // Canvas and radar are linked in both directions: the canvas reports its zoom area, and the
    // radar sends back a new centre or a wheel movement.
    connect(canvas, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, canvas, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, canvas, &CSePa_Image::OnWheel);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls, &CSePa_CentralControls::OnResetSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(canvas, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    // The texture picked in the selector goes to the selected Texture mask.
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);

    // Has to follow the creation of the panels, the painter and the containers, because Clear()
    // calls into them without null checks.
    Clear();
    // The painted masks belong to the document: a new, empty one starts
    // without them.
    if (document)
        connect(document, &TavDocument::documentCleared, this, &CSelectivePainter::Clear);
}

CSelectivePainter::~CSelectivePainter()
{
    // Clear() still uses the panels, the painter and the containers, so it comes before the
    // deletes. These run in reverse order of creation, with the containers last. Deleting a child
    // takes it off its parent's list, so the base destructor does not delete it again.
    Clear();
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImageContainer;
    delete m_pMaskContainer;
}

// ---------------------------------------------------------------- pictures

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    // A provider takes full precedence: the document is not consulted even when the provider
    // returns an empty picture. Without a provider, a null document or a null buffer gives a
    // default SImageMetric.
    if (s_PictureProvider)
        return s_PictureProvider(false);
    int w = 0, h = 0;
    unsigned short *p = m_pDocument ? m_pDocument->GetActualPPBuffer(&w, &h) : nullptr;
    return p ? Helper::SImageMetric(p, Helper::CSize(w, h)) : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    if (s_PictureProvider)
        return s_PictureProvider(true);
    int w = 0, h = 0;
    unsigned short *p = m_pDocument ? m_pDocument->GetActualHDRBuffer(&w, &h) : nullptr;
    return p ? Helper::SImageMetric(p, Helper::CSize(w, h)) : Helper::SImageMetric();
}

// The block belongs to the painter, so the pointer must not be deleted or kept beyond the window's
// life.
SSePa_Data *CSelectivePainter::GetData() const { return m_pPainter->Data(); }

QString CSelectivePainter::SettingsFilepath(const QString &folder)
{
    return SSelectivePainterProject::SettingsFilePath(folder);
}

// ---------------------------------------------------------------- life cycle

bool CSelectivePainter::Init()
{
    // Masks and images are created at the source picture's size before the painter and the panels
    // are initialised. An exception at any step clears the whole window, so no half-built set
    // remains, and Show() is told not to open the dialog.
    try {
        m_pMaskContainer->tCreateMasks(GetSourceImage().m_Size);
        m_pMaskContainer->tInit();
        m_pImageContainer->tCreateImages(GetSourceImage().m_Size);
        m_pImageContainer->tInit();
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
    } catch (const std::exception &e) {
        ProcessException(e, true);
        return false;
    }
    return true;
}

void CSelectivePainter::Exit()
{
    // Takes down the panels and the painter before the containers whose buffers they work on.
    // Show() also calls this after a failed Init(), so these Exit() methods must cope with a start
    // that was broken off.
    m_pMainControls->Exit();
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImageContainer->Exit();
    m_pMaskContainer->Exit();
}

// Hashes two things: the project record as key=value lines, and the painter's data block. Pointer
// values go into the hash too, so a digest is comparable just within one run of the program, as in
// Show().
QByteArray CSelectivePainter::Fingerprint() const
{
    SSelectivePainterProject record;
    m_pMaskContainer->ExportTo(record);
    m_pImageContainer->ExportTo(record);
    m_pPaintParams->ExportTo(record);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    {
        // The record's keys as the project writes them.
        QTemporaryDir scratch;
        // Declared after scratch and so destroyed before it: the settings write their file while
        // the temporary folder still exists.
        QSettings settings(scratch.filePath(QStringLiteral("fingerprint.ini")), QSettings::IniFormat);
        record.Write(settings);
        for (const QString &key : settings.allKeys())
            hash.addData((key + QLatin1Char('=') + settings.value(key).toString() + QLatin1Char('\n')).toUtf8());
    }
    // What the effects read: the masks' pixels and the values beside them
    // (the brush position and the pictures are no part of the document).
    const SSePa_Data *d = GetData();
    const auto add = [&hash](const void *p, std::size_t bytes) {
        hash.addData(QByteArrayView(static_cast<const char *>(p), qsizetype(bytes)));
    };
    // Mask pixels are 16 bits wide, hence the factor 2: a 4000 x 3000 mask gives 24,000,000 bytes.
    // Negative sizes count as 0, since converting them to size_t would produce a huge length.
    const std::size_t maskBytes =
        std::size_t(std::max(0, d->iMaskWidth)) * std::size_t(std::max(0, d->iMaskHeight)) * 2u;
    // The pointer is hashed before the pixels, so a missing mask differs from a blank one. A
    // buffer that moved to another address also counts as a change, even with equal pixels.
    const auto addMask = [&](const unsigned short *mask) {
        add(&mask, sizeof mask);
        if (mask)
            add(mask, maskBytes);
    };
    add(&d->iMaskWidth, sizeof d->iMaskWidth);
    add(&d->iMaskHeight, sizeof d->iMaskHeight);
    for (int i = 0; i < MP_SEPA_STANDARD_MASKS; ++i)
        addMask(d->pStandardMask[i]);
    for (int i = 0; i < MP_SEPA_COMPOSITE_MASKS; ++i)
        addMask(d->pCompositeMask[i]);
    for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i)
        addMask(d->pTextureMask[i]);
    // These members are passed without an address operator, so sizeof covers a whole table only
    // while they are declared as arrays. A pointer in their place would add just its own bytes. A
    // new value that the effects read needs a line here, or Show() will not notice its change.
    add(d->bStandardActive, sizeof d->bStandardActive);
    add(d->fStandardIntensity, sizeof d->fStandardIntensity);
    add(d->pCompositeImage, sizeof d->pCompositeImage);
    add(d->bCompositeActive, sizeof d->bCompositeActive);
    add(d->fCompositeIntensity, sizeof d->fCompositeIntensity);
    add(d->fCOM_Zoom, sizeof d->fCOM_Zoom);
    add(d->fCOM_ScrollH, sizeof d->fCOM_ScrollH);
    add(d->fCOM_ScrollV, sizeof d->fCOM_ScrollV);
    add(d->bCOM_Tiling, sizeof d->bCOM_Tiling);
    add(d->fCOM_Luminance, sizeof d->fCOM_Luminance);
    add(d->bCOM_AutoAspect, sizeof d->bCOM_AutoAspect);
    add(d->fCOM_Aspect, sizeof d->fCOM_Aspect);
    add(d->iCOM_OriginalWidth, sizeof d->iCOM_OriginalWidth);
    add(d->iCOM_OriginalHeight, sizeof d->iCOM_OriginalHeight);
    add(d->iCompositeLayerFX, sizeof d->iCompositeLayerFX);
    add(d->bTextureActive, sizeof d->bTextureActive);
    add(d->fTextureIntensity, sizeof d->fTextureIntensity);
    add(d->iTXT_TextureIdx, sizeof d->iTXT_TextureIdx);
    add(d->fTXT_Scale, sizeof d->fTXT_Scale);
    add(d->fTXT_Specularity, sizeof d->fTXT_Specularity);
    add(d->fTXT_Luminance, sizeof d->fTXT_Luminance);
    add(d->fTXT_Contrast, sizeof d->fTXT_Contrast);
    add(d->fTXT_GammaR, sizeof d->fTXT_GammaR);
    add(d->fTXT_GammaG, sizeof d->fTXT_GammaG);
    add(d->fTXT_GammaB, sizeof d->fTXT_GammaB);
    add(d->fTXT_ImageStructure, sizeof d->fTXT_ImageStructure);
    add(d->fTXT_DistortH, sizeof d->fTXT_DistortH);
    add(d->fTXT_DistortV, sizeof d->fTXT_DistortV);
    add(d->fTXT_ColorSource, sizeof d->fTXT_ColorSource);
    add(d->iTextureLayerFX, sizeof d->iTextureLayerFX);
    return hash.result();
}

bool CSelectivePainter::Show()
{
    const bool initialised = Init();
    EResult result = eCONTROLLED_CLOSED;
    m_bChangedByLastShow = false;
    if (initialised) {
        // Taken after Init(), so that what the initialisation sets up does not count as a change
        // by the user. The second digest is taken before Exit() for the same reason.
        const QByteArray before = Fingerprint();
        // An installed hook runs the window in place of the modal loop, and its return code is
        // mapped to the same results.
        if (TavMainWindowAccess::RunToolWindowHook())
            result = TavMainWindowAccess::RunToolWindowHook()(this) == QDialog::Accepted ? eACCEPTED : eREJECTED;
        else
            result = GUI::CDialog::Show();
        m_bChangedByLastShow = Fingerprint() != before;
    }
    Exit();
    // A rejected dialog also returns true: the result tells that the window ran, not that it was
    // accepted. The starting value eCONTROLLED_CLOSED makes a failed Init() return false.
    const bool ok = initialised && result != eCONTROLLED_CLOSED;
    qCDebug(lcTrace, "CSelectivePainter::Show() -> Return value: %d", ok ? 1 : 0);
    return ok;
}

void CSelectivePainter::Clear()
{
    qCDebug(lcTrace, "CSelectivePainter::Clear()");
    m_pMaskDisplayControls->Clear();
    m_pPaintControls->Clear();
    // The painter's block points into the mask buffers, so it is reset before the containers free
    // them.
    m_pPainter->ResetData();
    m_pMaskContainer->DestroyMasks();
    m_pImageContainer->DestroyImages();
}

void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSelectivePainter::Update(unsigned int flags)
{
    m_pCentralControls->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Update(flags);
    m_pPaintControls->Update();
    m_pMaskControls->Update(flags);
    m_pPageControls->Update();
}

void CSelectivePainter::showEvent(QShowEvent *event)
{
    // Refreshes the panels and resets the selector before QDialog handles the event, so the window
    // does not appear with the state of its previous opening.
    Update(3);
    emit SigResetSelector();
    QDialog::showEvent(event);
}

void CSelectivePainter::reject()
{
    // QDialog sends the Escape key here. While IsImageActive() is false the request is dropped and
    // the window stays open.
    if (m_pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

void CSelectivePainter::OnClose() { accept(); }

void CSelectivePainter::ProcessException(const std::exception &e, bool clear)
{
    // Clearing precedes the box because exec() runs an event loop, in which repaints could
    // otherwise reach half-changed buffers.
    if (clear)
        Clear();
    TavMessageBox box(nullptr, QMessageBox::Critical, QStringLiteral("Critical Error"),
                      QStringLiteral("A system error has occurred: %1.").arg(QString::fromLocal8Bit(e.what())),
                      QString(), QStringLiteral("OK"));
    box.exec();
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    // Set before the panels register their shortcuts, so that these fall under this category.
    helper->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(helper);
    m_pCentralControls->CreateShortcuts(helper);
    m_pPaintControls->CreateShortcuts(helper);
    m_pMaskControls->CreateShortcuts(helper);
}

// ---------------------------------------------------------------- geometry

template <typename F>
void CSelectivePainter::Geometry(F transform)
{
    try {
        transform();
        // The container tasks may free and reallocate buffers, so the painter must take up the new
        // pointers and sizes before the processing reads the block again. If a step throws, masks
        // and images may already disagree in size, and both are cleared.
        m_pPainter->PrepareData(false);
    } catch (const std::exception &e) {
        ProcessException(e, true);
    }
}

void CSelectivePainter::Transform(int task)
{
    Geometry([this, task] {
        // The task number is cast to the ETask of both containers, so the two must number their
        // tasks alike: 3 has to mean rotate left in each. The default descriptor holds -1, which
        // selects the whole set.
        m_pMaskContainer->tTransform(CSePa_MaskContainer::ETask(task), CSePa_MaskContainer::SSePa_BufferDesc());
        m_pImageContainer->tTransform(CSePa_ImageContainer::ETask(task), CSePa_ImageContainer::SSePa_BufferDesc());
    });
}

void CSelectivePainter::RotateRight() { Transform(CSePa_MaskContainer::eTaskRotateRight); }

void CSelectivePainter::RotateLeft() { Transform(CSePa_MaskContainer::eTaskRotateLeft); }

void CSelectivePainter::Flip() { Transform(CSePa_MaskContainer::eTaskFlip); }

void CSelectivePainter::Mirror() { Transform(CSePa_MaskContainer::eTaskMirror); }

void CSelectivePainter::Crop(const Helper::CRect &rect)
{
    // The rectangle is in pixels of the sets themselves, with exclusive right and bottom edges:
    // left 100 and right 300 keep 200 columns. A width or height below 1 makes tCrop() throw on an
    // existing set, and Geometry() then clears the window.
    Geometry([this, &rect] {
        m_pMaskContainer->tCrop(CSePa_MaskContainer::SSePa_BufferDesc(-1), rect);
        m_pImageContainer->tCrop(CSePa_ImageContainer::SSePa_BufferDesc(-1), rect);
    });
}

namespace {

// The rectangle of a picture of `picture`'s size on a set of `resolution`:
// its sides at the nearest boundaries there, at least one pixel wide.
Helper::CRect RectOnResolution(const Helper::CRect &rect, const Helper::CSize &picture, const Helper::CSize &resolution)
{
    const int W = picture.width(), H = picture.height(), RW = resolution.width(), RH = resolution.height();
    // With an empty size there is nothing to scale by, and with equal sizes nothing to scale. The
    // rectangle then goes back as it came, without clamping.
    if (W < 1 || H < 1 || RW < 1 || RH < 1 || (RW == W && RH == H))
        return rect;
    // Scales an edge rather than a width, so neighbouring rectangles keep a common boundary. From
    // 4000 to 1000 pixels, edge 1001 gives 250.25 and becomes 250, while 1003 gives 250.75 and
    // becomes 251.
    auto side = [](int v, int from, int to) { return int(std::lround(double(v) * double(to) / double(from))); };
    // Stopping at RW - 1 leaves room for one column to the right, which also keeps the lower bound
    // of the clamp for x2 from exceeding its upper bound.
    const int x1 = std::clamp(side(rect.left(), W, RW), 0, RW - 1);
    const int y1 = std::clamp(side(rect.top(), H, RH), 0, RH - 1);
    // Edges that round to the same place still keep one pixel: 1000 and 1001 from 4000 to 1000
    // both give 250, and x2 is raised to 251.
    const int x2 = std::clamp(side(rect.right(), W, RW), x1 + 1, RW);
    const int y2 = std::clamp(side(rect.bottom(), H, RH), y1 + 1, RH);
    // The second point carries the exclusive edges, as tCrop() expects: it takes right() - left()
    // as the width, here x2 - x1.
    return Helper::CRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

void CSelectivePainter::Crop(const Helper::CRect &rect, const Helper::CSize &picture, const Helper::CSize &target)
{
    Geometry([&] {
        // The mask container gets the picture and target sizes and does its own scaling. The
        // images stay at their own resolution, so their rectangle is converted first, using the
        // resolution they have before the cut.
        m_pMaskContainer->tCropToPicture(rect, picture, target);
        m_pImageContainer->tCrop(CSePa_ImageContainer::SSePa_BufferDesc(-1),
                                 RectOnResolution(rect, picture, m_pImageContainer->GetResolution()));
    });
}

// ---------------------------------------------------------------- project

void CSelectivePainter::SaveProject(QSettings &, const QString &dataFolder) const
{
    // Into the generation the project file will name; a failure keeps the
    // save from being committed.
    if (!m_pStorage->Save(CProjectGeneration::SaveFolder(dataFolder)))
        CProjectGeneration::ReportFailure(dataFolder);
}

void CSelectivePainter::LoadProject(QSettings &settings, const QString &dataFolder)
{
    // The masks are held against the picture the project states (the
    // document loads after this participant).
    m_pStorage->Load(CProjectGeneration::LoadFolder(settings, dataFolder),
                     CExposureSeries::StoredPictureSize(settings));
    // The processing applies the loaded masks without the window opening.
    m_pPainter->PrepareData(false);
}
