/*
 * Declares the numbers that name the panel's controls and the lists that arrange them. An SItem is
 * either a control number or a spacer with a height, and an ItemList strings such entries together
 * in panel order. The object fills its lists while it is constructed; readers then take them by
 * group number, and the titles come from a static lookup.
 */
#ifndef CRAWMODULEGROUPDATA_H
#define CRAWMODULEGROUPDATA_H

// The ten collapsible groups of the RAW adjustment panel: one ordered list
// of controls and spacers per group, and the numbers of the panel's items.

#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class CRawModuleGroupData : public QObject {
    Q_OBJECT
public:
    // One number per control of the panel; the spacer marker is 84.
    enum EItem : qint32 {
        eITEM_WHITEBALANCE_TEMPERATURE = 0,
        eITEM_WHITEBALANCE_RED = 1,
        eITEM_WHITEBALANCE_GREEN = 2,
        eITEM_WHITEBALANCE_BLUE = 3,
        eITEM_COLOR_PICKER = 4,
        eITEM_DENOISE_QUALITY = 5,
        // From here the values count on by themselves up to 55, one below the fixed 56 of
        // eITEM_GRID_CONTROL. A name inserted in this stretch would push eITEM_PALETTE_MAGENTA to
        // 56, and two controls would share a number without an error from the language.
        eITEM_DENOISE_NOISE,
        eITEM_DENOISE_COLOR,
        eITEM_DENOISE_COLORCLOUDS,
        eITEM_DENOISE_BANDING,
        eITEM_DENOISE_SMOOTH,
        eITEM_DENOISE_HOTPIXEL,
        eITEM_DENOISE_SHARPEN,
        eITEM_COLORBALANCE_CR,
        eITEM_COLORBALANCE_MG,
        eITEM_COLORBALANCE_YB,
        eITEM_COLORBALANCE_WHITE,
        eITEM_COLORBALANCE_WHITE_CR,
        eITEM_COLORBALANCE_WHITE_MG,
        eITEM_COLORBALANCE_WHITE_YB,
        eITEM_COLORBALANCE_BLACK,
        eITEM_COLORBALANCE_BLACK_CR,
        eITEM_COLORBALANCE_BLACK_MG,
        eITEM_COLORBALANCE_BLACK_YB,
        eITEM_EXPOSE_BRILLIANCE,
        eITEM_EXPOSE_GAMMA,
        eITEM_EXPOSE_DYN_BRIGHTNESS,
        eITEM_EXPOSE_CONTRAST,
        eITEM_EXPOSE_SHADOWS,
        eITEM_EXPOSE_LIGHTS,
        eITEM_EXPOSE_BLACKPOINT,
        eITEM_EXPOSE_WHITEPOINT,
        eITEM_DETAIL_CLARITY,
        eITEM_DETAIL_CLARITY_SHADOWS,
        eITEM_DETAIL_CLARITY_MIDTONES,
        eITEM_DETAIL_CLARITY_LIGHTS,
        eITEM_DETAIL_MICRODETAIL,
        eITEM_DETAIL_MICRODETAIL_SHADOWS,
        eITEM_DETAIL_MICRODETAIL_MIDTONES,
        eITEM_DETAIL_MICRODETAIL_LIGHTS,
        eITEM_COLOR_CA_GREEN,
        eITEM_COLOR_CA_BLUE,
        eITEM_COLOR_CA_RED,
        eITEM_COLOR_ABERRATION,
        eITEM_COLOR_DYNAMIC,
        eITEM_COLOR_INTENSITY,
        eITEM_COLOR_SHADOWS,
        eITEM_COLOR_LIGHTS,
        eITEM_PALETTE_RED,
        eITEM_PALETTE_ORANGE,
        eITEM_PALETTE_YELLOW,
        eITEM_PALETTE_GREEN,
        eITEM_PALETTE_CYAN,
        eITEM_PALETTE_BLUE,
        eITEM_PALETTE_PURPLE,
        eITEM_PALETTE_MAGENTA,
        eITEM_GRID_CONTROL = 56,
        eITEM_DISTORTION_VIGNETTE = 57,
        eITEM_DISTORTION_LENS,
        eITEM_DISTORTION_ROTATE,
        eITEM_ROTATE_PICKER = 60,
        eITEM_DISTORTION_VERTICAL = 61,
        eITEM_DISTORTION_HORIZONTAL,
        eITEM_DISTORTION_ZOOM,
        eITEM_DISTORTION_TRAPEZV,
        eITEM_DISTORTION_TRAPEZH,
        eITEM_DISTORTION_STRETCHH,
        eITEM_DISTORTION_STRETCHV,
        eITEM_DISTORTION_ASPECT,
        eITEM_DISTORTION_SCROLLH,
        eITEM_DISTORTION_SCROLLV,
        eITEM_DISTORTION_AUTOFIT = 71,
        eITEM_FX_FOG = 72,
        eITEM_FX_HIGHLIGHTS,
        eITEM_FX_GAUSS_BLUR,
        eITEM_FX_AURA,
        eITEM_FX_SEPIA,
        eITEM_FX_GRAIN,
        eITEM_FX_ND_TOP,
        eITEM_FX_ND_BOTTOM,
        eITEM_FX_ND_LEFT,
        eITEM_FX_ND_RIGHT,
        eITEM_PANORAMA_MODE = 82,
        // One more than the highest control number, 82, so it fits as the size of a table indexed
        // by control.
        eITEM_COUNT = 83,
        // Lies beyond eITEM_COUNT, so it can't be taken for a control number.
        eITEM_SPACER = 84
    };

    enum { eGROUP_COUNT = 10 };

    // m_iSpacerHeight matters for spacers; a control leaves it at -1. The constructor is not
    // explicit, so a bare EItem converts to an entry.
    struct SItem {
        SItem() = default;
        SItem(EItem item, qint32 spacerHeight = -1) : m_eItem(item), m_iSpacerHeight(spacerHeight) {}
        static SItem Spacer(qint32 height) { return SItem(eITEM_SPACER, height); }

        // -1 is no control number, so a default-built entry stands for nothing. The cast is well
        // defined because EItem has a fixed qint32 base.
        EItem m_eItem = static_cast<EItem>(-1);
        qint32 m_iSpacerHeight = -1;
    };
    using ItemList = QVector<SItem>;

    explicit CRawModuleGroupData(QObject *parent = nullptr);
    ~CRawModuleGroupData() override;

    void InitGroups();
    void AppendItem(int group, const SItem &item);

    int GetGroupCount() const { return m_vpItemLists.size(); }
    // The list of a group; an empty list outside the groups.
    const ItemList &GetItemList(int group) const;

    static QString sGetGroupName(int group);

private:
    // Owned pointers; up to 256 fit inside the object itself without a heap block for the array.
    QVarLengthArray<ItemList *, 256> m_vpItemLists;
};

#endif
