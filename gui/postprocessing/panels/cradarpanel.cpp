// The magnifier "Lupe": a 1:1 strip of the picture before and after
// post-processing around the point under the mouse, a click on it toggles
// the compare display, a shortcut locks the position, and a button opens the
// compare window on the two pictures.
#include "cradarpanel.h"

#include "ipanelhost.h"
#include "gui_kit.h"

#include "MP_calc.h"
#include "_qradarlabel.h"
#include "views/csrcomparewindow.h"
#include "tavcollapsible.h"
#include "tavpanelicons.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "helper/helper_services.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

extern QLabel *g_pPreviewImage;

namespace {

bool MouseOverPreview()
{
    if (IPanelHost::s_MouseOverPreview)
        return IPanelHost::s_MouseOverPreview();
    return g_pPreviewImage && g_pPreviewImage->isVisible() &&
           g_pPreviewImage->rect().contains(g_pPreviewImage->mapFromGlobal(QCursor::pos()));
}

QPixmap RadarPixmap(IMainWindowAccess *window, const QImage &image)
{
    return window ? Helper::MainWindowOrDefault().CreatePixmap(image) : QPixmap::fromImage(image);
}

} // namespace

CRadarPanel::CRadarPanel(IPanelHost *host) : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

void CRadarPanel::InitializeRadarLabel()
{
    m_pRadarCollapsible = new TavCollapsible(m_pDock);
    m_pHost->PanelLayout()->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->SetHeader(QCoreApplication::translate("TavPostProcessingDockWidget", "Lupe"));
    m_pRadarCollapsible->setMinimumWidth(285);
    m_pRadarCollapsible->setMaximumWidth(285);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    UpdateRadarTooltip(QString());

    // The button and the spacer stay visible while the section is closed.
    m_pRadarWindowButton = new QPushButton(m_pDock);
    m_pRadarWindowButton->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(TavPanelIcons::DockIcon(QStringLiteral("RadarCompareWindow")));
    m_pRadarWindowButton->setText(QStringLiteral(" ") +
                                  QCoreApplication::translate("TavPostProcessingDockWidget", "RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarWindowButton->setCheckable(false);
    m_pRadarCollapsible->AddWidget(m_pRadarWindowButton, true, false);
    auto *spacer = new QLabel(m_pDock);
    spacer->setFixedHeight(10);
    m_pRadarCollapsible->AddWidget(spacer, true, false);

    m_pRadarLabel = new _QRadarLabel(m_pDock);
    m_pRadarLabel->setFixedSize(kRadarWidth, kRadarHeight);
    m_pRadarCollapsible->AddWidget(m_pRadarLabel, true, true);

    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &CRadarPanel::RadarWindowButtonClicked);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &CRadarPanel::RadarLabelClicked);
    ResetRadarLabel();
}

void CRadarPanel::UpdateRadarTooltip(QString keyText)
{
    if (!m_pRadarCollapsible)
        return;
    // The text may carry the key as its placeholder; a text without one
    // gets the key on a line of its own.
    QString text = QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Radar groupBox");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(keyText);
    else if (!keyText.isEmpty())
        text += QStringLiteral("<br>") +
                QCoreApplication::translate("TavPostProcessingDockWidget", "Lupe fixieren: %1").arg(keyText);
    m_pRadarCollapsible->setToolTip(GUI::TooltipFrame(text));
    m_pRadarCollapsible->TransferTooltipToTitle();
}

void CRadarPanel::SetRadarPosition(float x, float y)
{
    m_fRadarActualX = x;
    m_fRadarActualY = y;
}

void CRadarPanel::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_iRadarMode = 0;
    m_bRadarLocked = false;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

void CRadarPanel::ClearRadarLabel()
{
    if (!m_pRadarLabel)
        return;
    QImage image(kRadarWidth, kRadarHeight, QImage::Format_ARGB32);
    MP_UI_argb_clearRadarCompare(reinterpret_cast<uint32_t *>(image.bits()), kRadarWidth, kRadarHeight,
                                 static_cast<int>(image.bytesPerLine() / 4));
    m_pRadarLabel->setPixmap(RadarPixmap(m_pHost->PanelWindow(), image));
}

void CRadarPanel::UpdateRadarLabel(float x, float y)
{
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        const float s = static_cast<float>(MP_UI_GetImageSizeMode());
        SetRadarPosition(std::clamp(x * s, 0.0f, 1.0f), std::clamp(y * s, 0.0f, 1.0f));
    }
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (!m_pRadarLabel)
        return;
    int w = 0, h = 0;
    const unsigned short *before = m_pHost->RadarPicture(false, &w, &h);
    const unsigned short *after = m_pHost->RadarPicture(true, &w, &h);
    if (!before || !after || w <= 0 || h <= 0)
        return;
    std::vector<uint32_t> bitmap(static_cast<size_t>(kRadarWidth) * kRadarHeight);
    MP_UI_argb_paintRadarCompare(bitmap.data(), kRadarWidth, kRadarHeight, kRadarWidth, w, h, m_fRadarActualX,
                                 m_fRadarActualY, before, after, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    const QImage image(reinterpret_cast<const uchar *>(bitmap.data()), kRadarWidth, kRadarHeight, kRadarWidth * 4,
                       QImage::Format_ARGB32);
    m_pRadarLabel->setPixmap(RadarPixmap(m_pHost->PanelWindow(), image.copy()));
}

void CRadarPanel::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadarLabel(-1.0f, -1.0f);
}

void CRadarPanel::OnRadarLock()
{
    if (!m_pDock->isVisible() || !MouseOverPreview())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void CRadarPanel::RadarWindowButtonClicked()
{
    const std::wstring title =
        QCoreApplication::translate("TavPostProcessingDockWidget", "Vergleichsansicht").toStdWString();
    MP_SRCOMPARE_DATA data{};
    data.title = title.c_str();
    data.pictureA = m_pHost->RadarPicture(false, &data.widthA, &data.heightA);
    data.pictureB = m_pHost->RadarPicture(true, &data.widthB, &data.heightB);
    data.split = 0;
    data.centreX = 0.5f;
    data.centreY = 0.5f;
    if (IPanelHost::s_ShowCompareWindow) {
        IPanelHost::s_ShowCompareWindow(data);
        return;
    }
    IMainWindowAccess *window = m_pHost->PanelWindow();
    if (window && window->Parts().pSRCompareWindow)
        window->Parts().pSRCompareWindow->Show(data);
}

// ------------------------------------------------------ the project record

// The magnifier's place, mode and lock and its section's open state travel
// with a project; loading leaves the magnifier as it is.
void CRadarPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    if (m_pRadarCollapsible)
        r.oRadarOpen = m_pRadarCollapsible->IsOpened();
    r.fRadarActualX = m_fRadarActualX;
    r.fRadarActualY = m_fRadarActualY;
    r.iRadarMode = m_iRadarMode;
    r.fRadarLastX = m_fRadarLastX;
    r.fRadarLastY = m_fRadarLastY;
    r.bRadarLocked = m_bRadarLocked;
}
