/*
 * Runs the dialog in which clone stencils are placed on a picture, and computes the corrected
 * pixmap its labels draw. Show allocates the buffers, takes the picture, runs the dialog and frees
 * the buffers again, so pixmaps exist only in between, while the stencils live on in the canvas
 * label. Slots for the controls and canvas signals change the state, set m_bPixmapsDirty where the
 * picture may be affected, and mostly end in Update, which refreshes canvas, radar and controls.
 * GetPixmap does the costly work later, when a pixmap is requested and the flag is set.
 */
#include "cstencilpainter.h"
#include "mp_log.h"

#include "cshortcuthelper.h"
#include "cstencil.h"
#include "cstencillabel.h"
#include "cstencilpainterradarlabel.h"
#include "gui_globalsectionframe.h"
#include "gui_kit.h"
#include "gui_opacitygroupbox.h"
#include "gui_opacitypushbutton.h"
#include "gui_slider.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavpixmapcreator.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"

#include "MP_calc.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char *const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The key reaches tr() through a variable, which Qt's text extraction cannot follow. Callers
// therefore wrap the literal in QT_TR_NOOP; a bare literal would be missing from the translation
// files.
QString Tip(const char *key) { return GUI::TooltipFrame(CStencilPainter::tr(key)); }

// B picks the button class: UpdateControls dims some buttons through SetOpacity, and those have to
// be made as GUI::COpacityPushButton. The rest are plain QPushButton.
template <class B>
B *IconButton(QWidget *parent, const char *icon, const char *tip, int w, bool checkable)
{
    auto *b = new B(parent);
    b->setIcon(TavIcons::Icon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(Tip(tip));
    b->setFixedSize(w, 34);
    b->setCheckable(checkable);
    b->setChecked(false);
    return b;
}

GUI::CSlider *SizeSlider(QWidget *parent, const QString &title, int width)
{
    auto *s = new GUI::CSlider(parent, title, CStencilPainter::tr("-"), CStencilPainter::tr("+"));
    s->SetStyleSheet(QString::fromLatin1(kGroove));
    s->setFixedWidth(width);
    s->SetSmoothUpdate(true);
    return s;
}

} // namespace

CStencilPainter::CStencilPainter(QWidget *parent, TavDocument *document) : GUI::CDialog(parent)
{
    // Without a screen the size is derived from 1280 x 1024 instead of a null pointer. The result
    // is final for the dialog, and the radar label takes its aspect ratio from it.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize s = screen ? screen->size() : QSize(1280, 1024);
    m_WindowSize = QSize(int(float(s.width()) * fWINDOW_SCALE), int(float(s.height()) * fWINDOW_SCALE));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));

    auto *main = new QHBoxLayout(this);
    GUI::AdjustLayout(main);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *left = new QVBoxLayout;
    // The canvas has to be created before the controls on the right, since CreateRadarControl
    // connects its signals straight to m_pStencilLabel.
    CreateImage(left);
    main->addLayout(left, 1);
    main->addItem(new QSpacerItem(GUI::AdjustWidth(3), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto *right = new QVBoxLayout;
    CreateRadarControl(right);
    CreateStencilControl(right);
    CreateSelectedStencilControl(right);
    right->addItem(new QSpacerItem(332, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    CreatePageControls(right);
    main->addLayout(right, 0);
    // Clear has to come after the last control is built. The stencils button starts unchecked, so
    // switching it on fires toggled, which runs OnEnableStencils and Update, and these reach the
    // canvas, the radar, the sliders and the buttons on all the panels.
    Clear();
    // The clone stencils belong to the picture: they go with the old content.
    if (document)
        connect(document, &TavDocument::documentClosed, this, &CStencilPainter::Clear);
}

// The pixmap creators are plain heap objects and not children in Qt's ownership tree, so they are
// deleted by hand here.
CStencilPainter::~CStencilPainter() { FreeResources(); }

void CStencilPainter::CreateImage(QVBoxLayout *layout)
{
    m_pStencilLabel = new CStencilLabel(this);
    m_pStencilLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pStencilLabel);
    connect(m_pStencilLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // The direct connection runs the slot inside the emit, so new-stencil mode is already off when
    // the press handler goes on to add its stencil.
    connect(m_pStencilLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
            Qt::DirectConnection);
    connect(m_pStencilLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pStencilLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
            Qt::DirectConnection);
}

void CStencilPainter::CreateRadarControl(QVBoxLayout *layout)
{
    m_pRadarGroupBox = new GUI::COpacityGroupBox(this);
    m_pRadarGroupBox->setTitle(tr("Allgemeine Elemente"));
    m_pRadarGroupBox->setFixedWidth(358);
    layout->addWidget(m_pRadarGroupBox, 0, Qt::AlignTop);
    auto *box = new QVBoxLayout(m_pRadarGroupBox);
    GUI::AdjustLayout(box);

    m_pRadarLabel = new CStencilPainterRadarLabel(this);
    // The height follows the window's aspect ratio: a window of 1600 x 900 gives 332.0 * 900 /
    // 1600 = 186.75, rounded to 187. The floating-point 332.0 keeps the division from truncating.
    m_pRadarLabel->setFixedSize(332, int(std::lround(332.0 * m_WindowSize.height() / m_WindowSize.width())));
    box->addWidget(m_pRadarLabel, 0, Qt::AlignTop);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pStencilLabel,
            &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadarLabel, &CStencilPainterRadarLabel::SigWheel, m_pStencilLabel, &CStencilLabel::OnWheel);

    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This is a start value; showEvent replaces it with the strength that belongs to the initial
    // zoom of the picture shown.
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(Tip(QT_TR_NOOP("tooltip Stencil Window Zoom")));
    box->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    box->addSpacing(GUI::AdjustHeight(20));

    auto *row = new QHBoxLayout;
    m_pShowVariationButton = IconButton<QPushButton>(this, "StencilShowVariation",
                                                     QT_TR_NOOP("tooltip Stencil Window Show Variation"), 34, true);
    row->addWidget(m_pShowVariationButton, 0, Qt::AlignLeft);
    connect(m_pShowVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    m_pVariationSlider = new TavSlider(this, tr("-"), tr("+"));
    m_pVariationSlider->SetStyleSheet(QString::fromLatin1(kGroove));
    m_pVariationSlider->setFixedWidth(264);
    m_pVariationSlider->SetValueVisible(false);
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->m_bSmoothUpdate = true;
    m_pVariationSlider->setToolTip(Tip(QT_TR_NOOP("tooltip Stencil Window Variation Intensity")));
    row->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    connect(m_pVariationSlider, &TavSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    box->addLayout(row);
    box->addSpacing(GUI::AdjustHeight(4));

    auto *row2 = new QHBoxLayout;
    m_pStencilsActiveButton =
        IconButton<QPushButton>(this, "StencilActive", QT_TR_NOOP("tooltip Stencil Window Stencil Active"), 106, true);
    m_pShowSourcesButton = IconButton<QPushButton>(this, "StencilShowSources",
                                                   QT_TR_NOOP("tooltip Stencil Window Show Sources"), 106, true);
    row2->addWidget(m_pStencilsActiveButton, 0, Qt::AlignLeft);
    row2->addWidget(m_pShowSourcesButton, 0, Qt::AlignRight);
    connect(m_pStencilsActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    box->addLayout(row2);
}

void CStencilPainter::CreateStencilControl(QVBoxLayout *layout)
{
    layout->addSpacing(4);
    m_pStencilsGroupBox = new GUI::COpacityGroupBox(this);
    // UpdateControls overwrites this title with the translated one and the current stencil count.
    m_pStencilsGroupBox->setTitle(QStringLiteral("Placeholder"));
    m_pStencilsGroupBox->setFixedWidth(358);
    layout->addWidget(m_pStencilsGroupBox, 0, Qt::AlignTop);
    auto *box = new QVBoxLayout(m_pStencilsGroupBox);
    GUI::AdjustLayout(box);

    auto *row = new QHBoxLayout;
    m_pNewStencilButton = IconButton<GUI::COpacityPushButton>(
        this, "StencilNew", QT_TR_NOOP("tooltip Stencil Window New Stencil"), 34, true);
    row->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    m_pNewSizeSlider = SizeSlider(this, tr("Größe"), 264);
    // Stencils store a relative radius while the size sliders work in percent, so values are
    // converted on the way in and out.
    m_pNewSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_DefaultStencilData.fRadius));
    m_pNewSizeSlider->setToolTip(Tip(QT_TR_NOOP("tooltip Stencil Window New Stencil Size")));
    row->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    box->addLayout(row);

    auto *row2 = new QHBoxLayout;
    m_pRecalcAllButton = IconButton<GUI::COpacityPushButton>(
        this, "StencilRecalcAll", QT_TR_NOOP("tooltip Stencil Window Recalc All"), 106, false);
    m_pDeleteAllButton = IconButton<GUI::COpacityPushButton>(
        this, "StencilDeleteAll", QT_TR_NOOP("tooltip Stencil Window Delete All"), 106, false);
    row2->addWidget(m_pRecalcAllButton, 0, Qt::AlignLeft);
    row2->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    box->addLayout(row2);
}

void CStencilPainter::CreateSelectedStencilControl(QVBoxLayout *layout)
{
    layout->addSpacing(4);
    m_pSelectedGroupBox = new GUI::COpacityGroupBox(this);
    m_pSelectedGroupBox->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroupBox->setFixedWidth(358);
    layout->addWidget(m_pSelectedGroupBox, 0, Qt::AlignTop);
    auto *box = new QVBoxLayout(m_pSelectedGroupBox);
    GUI::AdjustLayout(box);

    m_pSelectedSizeSlider = SizeSlider(this, tr("Größe"), 332);
    m_pSelectedSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(m_DefaultStencilData.fRadius));
    m_pSelectedSizeSlider->setToolTip(Tip(QT_TR_NOOP("tooltip Stencil Window Stencil Size")));
    box->addWidget(m_pSelectedSizeSlider, 0, Qt::AlignHCenter);
    // Two signals split the work: a changing value just resizes the stencil, and the end of the
    // operation also recalculates it and sorts the slots.
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);

    auto *row = new QHBoxLayout;
    m_pBestMatchButton = IconButton<GUI::COpacityPushButton>(
        this, "StencilBestMatch", QT_TR_NOOP("tooltip Stencil Window Best Match"), 106, false);
    m_pDeleteButton = IconButton<GUI::COpacityPushButton>(this, "StencilDelete",
                                                          QT_TR_NOOP("tooltip Stencil Window Delete"), 106, false);
    row->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    row->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    box->addLayout(row);
}

void CStencilPainter::CreatePageControls(QVBoxLayout *layout)
{
    auto *frame = new GUI::CGlobalSectionFrame(this);
    frame->setFixedWidth(358);
    layout->addWidget(frame, 0, Qt::AlignBottom);
    auto *box = new QVBoxLayout(frame);
    GUI::AdjustLayout(box);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(332, 34);
    m_pFinishButton->setToolTip(Tip(QT_TR_NOOP("tooltip Stencil Window Finish")));
    box->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
}

// ---- showing and resources ----

bool CStencilPainter::Show(unsigned short *image, unsigned int width, unsigned int height)
{
    // False means that there was no usable picture, that the buffers could not be created, or that
    // the dialog ended with eCONTROLLED_CLOSED. A rejected dialog still returns true, so callers
    // learn about edits from m_bChangedByLastShow and not from the result.
    bool result = false;
    m_bChangedByLastShow = false;
    if (image && width > 0 && height > 0) {
        if (CreateResources(width, height)) {
            m_ImageMetric.Set(image, Helper::CSize(int(width), int(height)));
            // The stencils are compared by content before and after the dialog, so no slot has to
            // record edits. One that is moved and put back to exactly the same values counts as
            // unchanged.
            const QByteArray before = Fingerprint();
            EResult r;
            // A hook, if set, takes the place of the modal dialog run. Its result maps to
            // eREJECTED or eACCEPTED, so this path cannot produce eCONTROLLED_CLOSED and Show
            // returns true.
            if (TavMainWindowAccess::RunToolWindowHook())
                r = TavMainWindowAccess::RunToolWindowHook()(this) == QDialog::Rejected ? eREJECTED : eACCEPTED;
            else
                r = GUI::CDialog::Show();
            result = r != eCONTROLLED_CLOSED;
            m_bChangedByLastShow = Fingerprint() != before;
        }
        FreeResources();
        m_ImageMetric.Reset();
    }
    qCDebug(lcTrace, "CStencilPainter::Show() -> Return value: %d", result ? 1 : 0);
    return result;
}

bool CStencilPainter::CreateResources(unsigned int width, unsigned int height)
{
    FreeResources();
    if (width == 0 || height == 0)
        return false;
    // The cast widens the product to 64 bits; in 32 bits, 65536 x 65536 would wrap to 0 and pass
    // as tiny. The limit keeps three values per pixel within the uint32_t given to tCreate:
    // 1431655765 pixels just fit, while 40000 x 36000 needs 4320000000 and is refused.
    const unsigned long long pixels = (unsigned long long)width * height;
    if (pixels * 3 > 0xFFFFFFFFull)
        return false;
    try {
        // The work buffer holds three 16-bit channels per pixel, the display buffer one packed
        // ARGB value per pixel.
        m_WorkBuffer.tCreate(uint32_t(pixels * 3));
        m_DisplayBuffer.tCreate(uint32_t(pixels));
    } catch (const std::bad_alloc &) {
        // If the second allocation throws, the first buffer already exists and has to be given
        // back.
        FreeResources();
        return false;
    }
    m_apPixmapCreator[0] = new TavPixmapCreator();
    m_apPixmapCreator[1] = new TavPixmapCreator();
    m_bPixmapsDirty = true;
    return true;
}

void CStencilPainter::FreeResources()
{
    // The loop variable is a reference to the array element, so the null is stored in the member.
    // That makes repeated calls harmless, which matters because CreateResources, Show and the
    // destructor all call this, and it lets AreResourcesValid detect the freed state.
    for (TavPixmapCreator *&c : m_apPixmapCreator) {
        delete c;
        c = nullptr;
    }
    m_WorkBuffer.Destroy();
    m_DisplayBuffer.Destroy();
}

bool CStencilPainter::AreResourcesValid() const
{
    return m_WorkBuffer.GetData() && m_DisplayBuffer.GetData() && m_apPixmapCreator[0] && m_apPixmapCreator[1];
}

QPixmap *CStencilPainter::GetPixmap(unsigned int index)
{
    // Outside a running Show there are no buffers or picture, yet Update can still be called, for
    // instance through Clear when a document closes. Callers have to expect a null pointer. A
    // returned pixmap stays owned by its creator and dies with it in FreeResources.
    if (index >= 2 || !AreResourcesValid() || !m_ImageMetric.IsValid())
        return nullptr;
    const int w = m_ImageMetric.m_Size.width(), h = m_ImageMetric.m_Size.height();
    // Both pixmaps share one dirty flag, so a request for either rebuilds both before the flag is
    // cleared; rebuilding just the requested one would leave the other stale but marked as
    // current. Index 0 is the picture with stencils and variation, index 1 the unchanged picture.
    for (unsigned k = 0; k < 2; ++k) {
        if (!m_bPixmapsDirty && !m_apPixmapCreator[k]->m_Pixmap.isNull())
            continue;
        unsigned short *work = m_WorkBuffer.GetData();
        // Each round starts from a fresh copy, because round 0 alters the work buffer and round 1
        // needs the plain picture. Three channels of two bytes make 6 bytes per pixel, so 4000 x
        // 3000 copies 72000000 bytes.
        std::memcpy(work, m_ImageMetric.m_pData, size_t(w) * h * 6);
        if (k == 0) {
            if (m_bStencilsEnabled) {
                SStencilRawData *raw = GetStencilRawData();
                MP_UI_StencilCopyAll(raw->iCount, raw->afDestX, raw->afDestY, raw->afRadius, raw->afSourceX,
                                     raw->afSourceY, w, h, work, m_ImageMetric.m_pData);
            }
            // The variation is computed in place after the stencils, so it shows the corrected
            // picture and reveals spots that the stencils have not covered.
            if (m_bVariationShown)
                MP_UI_StencilCalcVariationToBuffer(w, h, work, work, m_fVariationIntensity);
        }
        MP_UI_ConvertRGB48toARGB8888(w, h, work, m_DisplayBuffer.GetData());
        // This QImage wraps the display buffer without copying it, and its rows are 4 * w bytes
        // with no padding. The buffer has to stay allocated and unchanged until Create returns.
        QImage image(reinterpret_cast<uchar *>(m_DisplayBuffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
        m_apPixmapCreator[k]->Create(&image);
    }
    m_bPixmapsDirty = false;
    return &m_apPixmapCreator[index]->m_Pixmap;
}

QRectF CStencilPainter::GetZoomRect() const { return m_pStencilLabel->GetZoomRect(); }

// ---- stencils ----

void CStencilPainter::Clear()
{
    m_pStencilLabel->Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_DefaultStencilData.Reset();
    SetVariationEnabled(false);
    SetStencilsEnabled(true);
    SetShowSources(false);
    // Reset comes last so that the pixmaps are marked stale even if none of the switches above
    // changed and no slot ran.
    Reset();
}

unsigned CStencilPainter::GetNumStencils() const { return m_pStencilLabel->GetNumStencils(); }

const SStencilData &CStencilPainter::GetStencilData(unsigned i) const { return m_pStencilLabel->GetStencilData(i); }

void CStencilPainter::SetStencilData(unsigned i, const SStencilData &data) { m_pStencilLabel->SetStencilData(i, data); }

SStencilRawData *CStencilPainter::GetStencilRawData() { return m_pStencilLabel->GetStencilRawData(); }

void CStencilPainter::CopyStencilRawData(SStencilRawData &raw) const { m_pStencilLabel->FillStencilRawData(raw); }

void CStencilPainter::FillStencilsTheChangeDrops(const SPictureGeometryChange &change, SStencilRawData &raw) const
{
    m_pStencilLabel->FillStencilsTheChangeDrops(change, raw);
}

void CStencilPainter::ApplyGeometryChange(const SPictureGeometryChange &change)
{
    m_pStencilLabel->ApplyGeometryChange(change);
    m_bPixmapsDirty = true;
}

// ---- state ----

void CStencilPainter::Reset()
{
    // Called on each show as well as from Clear. The switches, the default size and the variation
    // intensity are left as they are, so they carry over to the next show.
    m_pStencilLabel->Reset();
    m_bPixmapsDirty = true;
    SetNewStencil(false);
}

QByteArray CStencilPainter::Fingerprint() const
{
    // Values are appended field by field because copying whole structs could include padding
    // bytes, which may differ between equal stencils. The order of the slots counts too: the same
    // stencils in another order give a different result.
    QByteArray bytes;
    const auto add = [&bytes](const auto &value) {
        bytes.append(reinterpret_cast<const char *>(&value), qsizetype(sizeof value));
    };
    const unsigned n = GetNumStencils();
    add(n);
    for (unsigned i = 0; i < n; ++i) {
        const SStencilData &d = GetStencilData(i);
        add(d.bFindBestMatch);
        add(d.fRadius);
        add(d.fOpacity);
        add(d.dDstX);
        add(d.dDstY);
        add(d.dSrcX);
        add(d.dSrcY);
    }
    return bytes;
}

void CStencilPainter::Update()
{
    m_pStencilLabel->Update();
    m_pRadarLabel->Update();
    UpdateControls();
}

void CStencilPainter::UpdateControls()
{
    const unsigned n = GetNumStencils();
    const bool e = m_pStencilLabel->IsStencilEditEnabled();
    float opacity = 1.0f;
    if (e) {
        m_pNewStencilButton->setEnabled(n < kMaxStencils);
        // At most one of the two size sliders is enabled: the one for new stencils in new-stencil
        // mode, otherwise the one for the selection, if there is one.
        if (m_bNewStencil) {
            m_pNewSizeSlider->SetEnabled(true);
            m_pSelectedSizeSlider->SetEnabled(false);
            m_pDeleteButton->setEnabled(false);
            m_pBestMatchButton->setEnabled(false);
        } else {
            m_pNewSizeSlider->SetEnabled(false);
            const unsigned s = m_pStencilLabel->SelectedIdx();
            if (s < kMaxStencils) {
                const SStencilData &d = m_pStencilLabel->GetStencilData(s);
                m_pSelectedSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(d.fRadius), true);
                m_pSelectedSizeSlider->SetEnabled(true);
                m_pDeleteButton->setEnabled(true);
                // A stencil already set to the best match has nothing to gain from the button, so
                // it is offered only after the flag was switched off.
                m_pBestMatchButton->setEnabled(!d.bFindBestMatch);
            } else {
                m_pSelectedSizeSlider->SetEnabled(false);
                m_pDeleteButton->setEnabled(false);
                m_pBestMatchButton->setEnabled(false);
            }
        }
    } else {
        m_pNewStencilButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSelectedSizeSlider->SetEnabled(false);
        m_pBestMatchButton->setEnabled(false);
        m_pDeleteButton->setEnabled(false);
        opacity = 0.25f;
    }
    m_pZoomSlider->SetValueFloat(m_pStencilLabel->GetZoomStrengthRel(), true);
    m_pStencilsGroupBox->SetOpacity(opacity);
    m_pSelectedGroupBox->SetOpacity(opacity);
    for (GUI::COpacityPushButton *b :
         {m_pNewStencilButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
        b->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSelectedSizeSlider->SetOpacity(opacity);
    m_pVariationSlider->SetEnabled(m_bVariationShown);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    m_pStencilsGroupBox->setTitle(tr("Korrektureinheiten") + "  " +
                                  QString::asprintf("( %i/%i )", int(n), int(kMaxStencils)));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_DefaultStencilData.fRadius), true);
    // These two depend on the count alone and not on whether editing is enabled; the opacity set
    // above is just their look.
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    // Selection, mode and zoom may have changed whether editing is possible, so the shortcuts are
    // matched to it on each refresh.
    UpdateShortcuts();
}

void CStencilPainter::SetNewStencil(bool state)
{
    m_bNewStencil = state;
    if (m_pNewStencilButton && m_pNewStencilButton->isChecked() != state) {
        // Without the block, setChecked would fire toggled and run OnNewStencil, which refreshes
        // the whole dialog in the middle of the canvas's mouse press and, when switching on, drops
        // the selection. The earlier blocking state is restored, not simply cleared.
        const bool blocked = m_pNewStencilButton->blockSignals(true);
        m_pNewStencilButton->setChecked(state);
        m_pNewStencilButton->blockSignals(blocked);
    }
}

// Unlike SetNewStencil, this setter and the next two leave the signals on. A button that really
// changes runs its slot, which marks the pixmaps stale and refreshes; one that already matches
// triggers nothing.
void CStencilPainter::SetShowSources(bool state)
{
    m_bShowSources = state;
    if (m_pShowSourcesButton->isChecked() != state)
        m_pShowSourcesButton->setChecked(state);
}

void CStencilPainter::SetStencilsEnabled(bool state)
{
    m_bStencilsEnabled = state;
    if (m_pStencilsActiveButton->isChecked() != state)
        m_pStencilsActiveButton->setChecked(state);
}

void CStencilPainter::SetVariationEnabled(bool state)
{
    m_bVariationShown = state;
    if (m_pShowVariationButton->isChecked() != state)
        m_pShowVariationButton->setChecked(state);
}

void CStencilPainter::UpdateSelectedSize(bool finished)
{
    const unsigned s = m_pStencilLabel->SelectedIdx();
    if (s >= kMaxStencils)
        return;
    // GetStencilData returns a const reference, so the change is made on a copy and written back
    // through SetStencilData.
    SStencilData d = m_pStencilLabel->GetStencilData(s);
    d.fRadius = SStencilData::PercentToRadiusRel(m_pSelectedSizeSlider->GetValueFloat());
    // Resizing switches the best match back on, even if it had been turned off for this stencil.
    d.bFindBestMatch = true;
    m_pStencilLabel->SetStencilData(s, d);
    // The costly recalculation waits for the end of the slider operation. It asks for sorting
    // because the new radius may break the largest-first order of the slots, so s may name another
    // stencil afterwards.
    if (finished)
        m_pStencilLabel->UpdateStencilData(s, true);
    m_bPixmapsDirty = true;
}

void CStencilPainter::UpdateBestMatch(bool toggle)
{
    const unsigned s = m_pStencilLabel->SelectedIdx();
    if (s >= kMaxStencils)
        return;
    SStencilData d = m_pStencilLabel->GetStencilData(s);
    // The button passes false and always ends with the flag on. The double-click passes true and
    // flips it: a stencil with the flag on is switched off, and the recalculation below is
    // skipped. The radius stays the same, so no sorting is needed.
    d.bFindBestMatch = toggle ? !d.bFindBestMatch : true;
    m_pStencilLabel->SetStencilData(s, d);
    if (d.bFindBestMatch)
        m_pStencilLabel->UpdateStencilData(s, false);
    m_bPixmapsDirty = true;
}

// ---- slots ----

void CStencilPainter::OnUpdate() { Update(); }

void CStencilPainter::OnSetNewStencil(bool bState) { SetNewStencil(bState); }

void CStencilPainter::OnCreatePixmap() { m_bPixmapsDirty = true; }

void CStencilPainter::OnZoomUpdated()
{
    // Zooming leaves the pixmaps valid: they cover the whole picture, and the canvas picks its
    // section while painting.
    m_pStencilLabel->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bVariationShown = bState;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsEnabled = bState;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned n = GetNumStencils();
    // The check also protects the division by n below and keeps the progress window away when
    // there is nothing to do.
    if (n > 0) {
        QElapsedTimer timer;
        timer.start();
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(19, false);
        TavProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        unsigned done = 0;
        for (unsigned i = 0; i < kMaxStencils; ++i) {
            // Sorting stays off so that the stencils keep their slots during the loop; a reorder
            // could skip one and process another twice. Progress counts successful updates, not
            // slots: with n = 4 and two updated, it reports 0.5.
            if (m_pStencilLabel->UpdateStencilData(i, false))
                ++done;
            TavProgressThread::AddMessage(19, float(done) / float(n));
        }
        qCDebug(lcTiming, "OnRecalcAll: %lld ms", static_cast<long long>(timer.elapsed()));
        // The progress object lives until the end of this block, so the pause keeps it for another
        // quarter of a second. It blocks the calling thread meanwhile.
        QThread::msleep(250);
        m_bPixmapsDirty = true;
    }
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                            tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    m_pStencilLabel->Clear();
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnNewStencil(bool bState)
{
    // Placing a new stencil and editing a selected one exclude each other, so the selection goes
    // first. The button already shows the new state here, which is why the flag is set directly
    // and not through SetNewStencil.
    if (bState)
        m_pStencilLabel->Deselect();
    m_bNewStencil = bState;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // The placement circle on the canvas takes its radius from this default. Existing stencils
    // keep theirs, so the pixmaps remain valid.
    m_DefaultStencilData.fRadius = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnSizeUpdated()
{
    UpdateSelectedSize(false);
    Update();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    UpdateSelectedSize(true);
    Update();
}

void CStencilPainter::OnBestMatch()
{
    UpdateBestMatch(false);
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    UpdateBestMatch(true);
    Update();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"),
                            tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    m_pStencilLabel->DeleteSelected();
    Update();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    // Mode 0 steps backwards, anything else forwards. Without a selection the index passed on is
    // kMaxStencils or higher, which SelectOther has to cope with.
    m_pStencilLabel->SelectOther(m_pStencilLabel->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Each row is one step size in the order left, right, up, down, with y growing downwards. The
    // order must match the index computed in CreateShortcuts; an index outside 0 to 11 becomes a
    // zero move.
    static const QPointF deltas[12] = {QPointF(-1, 0),  QPointF(1, 0),  QPointF(0, -1),  QPointF(0, 1),
                                       QPointF(-5, 0),  QPointF(5, 0),  QPointF(0, -5),  QPointF(0, 5),
                                       QPointF(-10, 0), QPointF(10, 0), QPointF(0, -10), QPointF(0, 10)};
    m_pStencilLabel->MoveSelected(iIdx >= 0 && iIdx < 12 ? deltas[iIdx] : QPointF(0, 0));
    m_bPixmapsDirty = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    // Both sliders get the step, so one shortcut serves new and selected stencils; UpdateControls
    // decides which of the two is enabled.
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSelectedSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSelectedSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

// ---- shortcuts ----

void CStencilPainter::CreateShortcuts(CShortcutHelper *helper)
{
    // Without a helper m_bShortcutsCreated is left untouched, and while it is false
    // UpdateShortcuts does nothing.
    if (!helper)
        return;
    helper->SetCategory("StencilPainter");
    m_Shortcuts.clear();
    auto make = [&](const char *name, CShortcutHelper::EModifier modifier, auto target) {
        QShortcut *sc = helper->CreateShortcut(this, QString::fromLatin1(name), modifier);
        // An entry is stored even if the helper returned no shortcut, so code that walks the list
        // has to expect null pointers.
        m_Shortcuts.append({name, int(modifier), sc});
        if (!sc)
            return sc;
        // Shortcuts start silent. UpdateShortcuts lifts the block once the mouse position and the
        // editing state allow it.
        sc->blockSignals(true);
        connect(sc, &QShortcut::activated, this, target);
        return sc;
    };
    make("zoomIn", CShortcutHelper::eNONE, [this] { m_pStencilLabel->OnZoomIn(); });
    make("zoomOut", CShortcutHelper::eNONE, [this] { m_pStencilLabel->OnZoomOut(); });
    // Going through click() gives the key the same effect as the mouse, and a disabled button
    // ignores it.
    make("enableStencils", CShortcutHelper::eNONE, [this] { m_pStencilsActiveButton->click(); });
    make("newStencil", CShortcutHelper::eNONE, [this] { m_pNewStencilButton->click(); });
    make("deleteSelected", CShortcutHelper::eNONE, [this] { m_pDeleteButton->click(); });
    make("sizePlus", CShortcutHelper::eNONE, [this] { OnSizePlus(); });
    make("sizeMinus", CShortcutHelper::eNONE, [this] { OnSizeMinus(); });
    make("selectPrevious", CShortcutHelper::eNONE, [this] { OnSelectOther(0); });
    make("selectNext", CShortcutHelper::eNONE, [this] { OnSelectOther(1); });
    static const char *const moves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    static const CShortcutHelper::EModifier mods[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                       CShortcutHelper::eCTRL};
    for (int m = 0; m < 3; ++m)
        for (int j = 0; j < 4; ++j) {
            // Shift and moveUp are m = 1 and j = 2, so the index is 4 * 1 + 2 = 6, which
            // OnMoveStencil turns into (0, -5).
            const int idx = 4 * m + j;
            // Without auto-repeat, a held key moves the stencil once and not in a stream of steps.
            if (QShortcut *sc = make(moves[j], mods[m], [this, idx] { OnMoveStencil(idx); }))
                sc->setAutoRepeat(false);
        }
    m_bShortcutsCreated = true;
}

QShortcut *CStencilPainter::Shortcut(const QString &name) const
{
    // The move names are listed three times, once per modifier, so the name alone is ambiguous;
    // the entry with modifier 0 is the one returned. The result is also null if that shortcut
    // could not be created.
    for (const SShortcut &s : m_Shortcuts)
        if (name == QLatin1String(s.name) && s.modifier == 0)
            return s.shortcut;
    return nullptr;
}

void CStencilPainter::UpdateShortcuts()
{
    if (!m_bShortcutsCreated)
        return;
    const bool edit = m_bMouseInside && m_pStencilLabel->IsStencilEditEnabled();
    for (const SShortcut &s : m_Shortcuts) {
        if (!s.shortcut)
            continue;
        const QString name = QLatin1String(s.name);
        // Zooming works regardless of mouse and editing state. The stencil switch needs the mouse
        // in the dialog but not editing, and the remaining shortcuts need both.
        bool active = edit;
        if (name == QLatin1String("zoomIn") || name == QLatin1String("zoomOut"))
            active = true;
        else if (name == QLatin1String("enableStencils"))
            active = m_bMouseInside;
        s.shortcut->blockSignals(!active);
    }
}

// ---- events ----

void CStencilPainter::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    Update();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event)
{
    // A leave event can arrive while the cursor is still over the window, title bar included.
    // Treating it as a real exit would hide the stencils and silence the shortcuts, so the global
    // cursor position decides.
    if (!frameGeometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

void CStencilPainter::showEvent(QShowEvent *event)
{
    // The order matters: the view geometry is computed before the initial zoom is set, and the
    // slider's reset value is read after it. Read earlier, it would hold the strength of the
    // previous zoom.
    Reset();
    m_pStencilLabel->CalcParam();
    m_pStencilLabel->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pStencilLabel->GetZoomStrengthRel());
    Update();
    // The dialog itself takes the focus, so that no slider or button inside it starts out
    // receiving the keys.
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
