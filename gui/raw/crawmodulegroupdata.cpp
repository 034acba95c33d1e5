/*
 * Holds the layout of the adjustment panel as data: for each group number the ordered controls and
 * gaps to show, plus the group's translated title. The constructor creates the empty lists,
 * InitGroups fills them through AppendItem, and each group that ended up with entries is reported
 * to CRawModuleContentManagement as available. After that, callers read the lists through
 * GetItemList. Group numbers link the table in InitGroups, the titles in sGetGroupName and
 * eGROUP_COUNT, so the three have to change together.
 */
#include "crawmodulegroupdata.h"
#include "mp_log.h"

#include "crawmodulecontentmanagement.h"

#include "helper/helper_markers.h"
#include "helper/helper_types.h"

#include <cstdio>

CRawModuleGroupData::CRawModuleGroupData(QObject *parent) : QObject(parent)
{
    // The lists must exist before InitGroups runs, because AppendItem drops an entry whose group
    // has no list.
    for (int i = 0; i < eGROUP_COUNT; ++i)
        m_vpItemLists.append(new ItemList);
    InitGroups();
    for (int i = 0; i < m_vpItemLists.size(); ++i) {
        if (!m_vpItemLists[i]->isEmpty())
            CRawModuleContentManagement::sSetGroupAvailable(i);
    }
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    qCDebug(lcTrace, "CRawModuleGroupData::~CRawModuleGroupData");
    // The array holds plain pointers, so the lists created in the constructor are freed here.
    qDeleteAll(m_vpItemLists);
}

void CRawModuleGroupData::AppendItem(int group, const SItem &item)
{
    if (Helper::MathIsIndexValid(group, int(m_vpItemLists.size())))
        m_vpItemLists[group]->append(item);
}

// Returns a reference, not a copy. The shared static empty list gives a bad group number something
// valid to refer to, so callers can loop over the result without a check.
const CRawModuleGroupData::ItemList &CRawModuleGroupData::GetItemList(int group) const
{
    static const ItemList empty;
    if (!Helper::MathIsIndexValid(group, int(m_vpItemLists.size())))
        return empty;
    return *m_vpItemLists[group];
}

// Appends to what is already there, so a second call would double the entries of every group. The
// position of a row in the table is its group number. Numbers such as eITEM_WHITEBALANCE_RED stand
// in no row and thus get no place in a list.
void CRawModuleGroupData::InitGroups()
{
    // Each group's entries in panel order; a number alone is a control, an
    // entry S(h) a blank of h pixels before the next control.
    const auto S = [](qint32 h) { return SItem::Spacer(h); };
    const auto C = [](EItem e) { return SItem(e); };
    const QVector<QVector<SItem>> groups = {
        // 0 white balance
        {C(eITEM_WHITEBALANCE_TEMPERATURE), S(15), C(eITEM_COLOR_PICKER)},
        // 1 denoise and sharpen
        {C(eITEM_DENOISE_QUALITY), S(15), C(eITEM_DENOISE_NOISE), S(15), C(eITEM_DENOISE_COLOR),
         C(eITEM_DENOISE_COLORCLOUDS), C(eITEM_DENOISE_BANDING), C(eITEM_DENOISE_SMOOTH), C(eITEM_DENOISE_HOTPIXEL),
         S(15), C(eITEM_DENOISE_SHARPEN)},
        // 2 colour balance
        {C(eITEM_COLORBALANCE_CR), C(eITEM_COLORBALANCE_MG), C(eITEM_COLORBALANCE_YB), S(15),
         C(eITEM_COLORBALANCE_WHITE), C(eITEM_COLORBALANCE_WHITE_CR), C(eITEM_COLORBALANCE_WHITE_MG),
         C(eITEM_COLORBALANCE_WHITE_YB), S(15), C(eITEM_COLORBALANCE_BLACK), C(eITEM_COLORBALANCE_BLACK_CR),
         C(eITEM_COLORBALANCE_BLACK_MG), C(eITEM_COLORBALANCE_BLACK_YB)},
        // 3 exposure
        {C(eITEM_EXPOSE_BRILLIANCE), C(eITEM_EXPOSE_GAMMA), C(eITEM_EXPOSE_DYN_BRIGHTNESS), C(eITEM_EXPOSE_CONTRAST),
         S(15), C(eITEM_EXPOSE_SHADOWS), C(eITEM_EXPOSE_LIGHTS), S(15), C(eITEM_EXPOSE_BLACKPOINT),
         C(eITEM_EXPOSE_WHITEPOINT)},
        // 4 detail
        {C(eITEM_DETAIL_CLARITY), S(5), C(eITEM_DETAIL_CLARITY_SHADOWS), C(eITEM_DETAIL_CLARITY_MIDTONES),
         C(eITEM_DETAIL_CLARITY_LIGHTS), S(20), C(eITEM_DETAIL_MICRODETAIL), S(5), C(eITEM_DETAIL_MICRODETAIL_SHADOWS),
         C(eITEM_DETAIL_MICRODETAIL_MIDTONES), C(eITEM_DETAIL_MICRODETAIL_LIGHTS)},
        // 5 colour
        {C(eITEM_COLOR_CA_GREEN), C(eITEM_COLOR_CA_BLUE), C(eITEM_COLOR_CA_RED), C(eITEM_COLOR_ABERRATION), S(15),
         C(eITEM_COLOR_DYNAMIC), C(eITEM_COLOR_INTENSITY), C(eITEM_COLOR_SHADOWS), C(eITEM_COLOR_LIGHTS)},
        // 6 palette
        {C(eITEM_PALETTE_RED), C(eITEM_PALETTE_ORANGE), C(eITEM_PALETTE_YELLOW), C(eITEM_PALETTE_GREEN),
         C(eITEM_PALETTE_CYAN), C(eITEM_PALETTE_BLUE), C(eITEM_PALETTE_PURPLE), C(eITEM_PALETTE_MAGENTA)},
        // 7 distortion
        {S(10),
         C(eITEM_GRID_CONTROL),
         S(15),
         C(eITEM_DISTORTION_VIGNETTE),
         S(15),
         C(eITEM_DISTORTION_LENS),
         C(eITEM_ROTATE_PICKER),
         C(eITEM_DISTORTION_VERTICAL),
         C(eITEM_DISTORTION_HORIZONTAL),
         C(eITEM_DISTORTION_ZOOM),
         S(15),
         C(eITEM_DISTORTION_TRAPEZV),
         C(eITEM_DISTORTION_TRAPEZH),
         C(eITEM_DISTORTION_STRETCHH),
         C(eITEM_DISTORTION_STRETCHV),
         S(15),
         C(eITEM_DISTORTION_ASPECT),
         S(15),
         C(eITEM_DISTORTION_SCROLLH),
         C(eITEM_DISTORTION_SCROLLV),
         S(20),
         C(eITEM_DISTORTION_AUTOFIT)},
        // 8 effects
        {C(eITEM_FX_FOG), C(eITEM_FX_HIGHLIGHTS), S(15), C(eITEM_FX_GAUSS_BLUR), C(eITEM_FX_AURA), S(15),
         C(eITEM_FX_SEPIA), C(eITEM_FX_GRAIN), S(15), C(eITEM_FX_ND_TOP), C(eITEM_FX_ND_BOTTOM), C(eITEM_FX_ND_LEFT),
         C(eITEM_FX_ND_RIGHT)},
        // 9 general
        {S(15), C(eITEM_PANORAMA_MODE)},
    };
    // A row past eGROUP_COUNT would be dropped by AppendItem without notice: an eleventh row has g
    // = 10, and the valid indices are 0 to 9.
    for (int g = 0; g < groups.size(); ++g) {
        for (const SItem &item : groups[g])
            AppendItem(g, item);
    }
}

// Looks the title up by number and needs no instance. A number outside 0 to 9 gives the text
// Helper::pcUNKNOWN, and so does the -1 with which a CRawModuleGroupButton stands for all groups.
QString CRawModuleGroupData::sGetGroupName(int group)
{
    switch (group) {
    case 0: return tr("Weißabgleich");
    case 1: return tr("Entrauschen / Schärfen");
    case 2: return tr("Farbbalance");
    case 3: return tr("Belichtung");
    case 4: return tr("Detail");
    case 5: return tr("Farbe");
    case 6: return tr("Palette");
    case 7: return tr("Verzeichnung");
    case 8: return tr("FX");
    case 9: return tr("Allgemein");
    default: return QString::fromLatin1(Helper::pcUNKNOWN);
    }
}
