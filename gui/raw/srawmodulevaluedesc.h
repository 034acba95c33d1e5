#ifndef SRAWMODULEVALUEDESC_H
#define SRAWMODULEVALUEDESC_H

// The descriptions a RAW adjustment control is built from: which panel item
// it occupies, the picture size it needs, which value of the record it
// edits, its displayed range and default, and its texts. Plain value types;
// every control keeps its own copy.

#include "crawmodulegroupdata.h"
#include "srawmoduledata.h"

#include <QString>

struct SRawModuleValueDescBase {
    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(CRawModuleGroupData::EItem item, qint32 minImageSize)
        : m_eItem(item), m_iMinImageSize(minImageSize)
    {
    }
    virtual ~SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(const SRawModuleValueDescBase &) = default;
    SRawModuleValueDescBase &operator=(const SRawModuleValueDescBase &) = default;

    virtual void SetValueActive() const {}

    // A positive minimum needs a loaded picture whose shorter side is at
    // least that long; 0 or below asks for nothing.
    bool IsImageSizeSufficient(bool hasImage, int width, int height) const
    {
        if (m_iMinImageSize <= 0)
            return true;
        return hasImage && qMin(width, height) >= m_iMinImageSize;
    }

    CRawModuleGroupData::EItem m_eItem = static_cast<CRawModuleGroupData::EItem>(-1);
    qint32 m_iMinImageSize = -1;
};

struct SRawModuleSpacerDesc : public SRawModuleValueDescBase {
    SRawModuleSpacerDesc() : SRawModuleValueDescBase(CRawModuleGroupData::eITEM_SPACER, -1) {}
};

struct SRawModuleCustomControlDesc : public SRawModuleValueDescBase {
    SRawModuleCustomControlDesc() = default;
    explicit SRawModuleCustomControlDesc(CRawModuleGroupData::EItem item) : SRawModuleValueDescBase(item, -1) {}
};

template <typename E>
struct SRawModuleValueDesc : public SRawModuleValueDescBase {
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(CRawModuleGroupData::EItem item, qint32 minImageSize, E value)
        : SRawModuleValueDescBase(item, minImageSize), m_eValue(value)
    {
    }

    void SetValueActive() const override;

    E m_eValue = static_cast<E>(-1);
};

struct SRawModuleValueFloatDesc : public SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min, int max, int def)
        : SRawModuleValueDesc<SRawModuleData::EValueFloat>(value), m_iMin(min), m_iMax(max), m_iDefault(def)
    {
    }

    int GetDefault() const { return m_iDefault; }
    float GetDefaultRel() const { return GetRelativeValue(m_iDefault); }

    // The displayed integer of a relative value: rounded half away from
    // zero, kept within min..max.
    int GetDisplayValue(float relative) const;
    // The relative value of a displayed integer, within 0..1; 0 for an
    // empty range.
    float GetRelativeValue(int display) const;

    qint32 m_iMin = 0;
    qint32 m_iMax = 0;
    qint32 m_iDefault = 0;
};

struct SRawModuleValueBoolDesc : public SRawModuleValueDesc<SRawModuleData::EValueBool> {
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool> &value, bool def)
        : SRawModuleValueDesc<SRawModuleData::EValueBool>(value), m_bDefault(def)
    {
    }

    bool GetDefault() const { return m_bDefault; }

    bool m_bDefault = false;
};

struct SRawModuleSpinBoxDesc : public SRawModuleValueFloatDesc {
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min, int max, int def,
                          const QString &styleSheet, const QString &tooltip)
        : SRawModuleValueFloatDesc(value, min, max, def), m_strStyleSheet(styleSheet), m_strTooltip(tooltip)
    {
    }

    QString m_strStyleSheet = QString("");
    QString m_strTooltip = QString("");
};

struct SRawModuleCheckBoxDesc : public SRawModuleValueBoolDesc {
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool> &value, bool def,
                           const QString &caption, const QString &tooltip)
        : SRawModuleValueBoolDesc(value, def), m_strCaption(caption), m_strTooltip(tooltip)
    {
    }

    QString m_strCaption = QString("");
    QString m_strTooltip = QString("");
};

struct SRawModuleSliderDesc : public SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    // The texts come in the order caption, ends, unit, gradient, tooltip.
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &value, int min, int max, int def,
                         const QString &caption, const QString &lowLabel, const QString &highLabel, const QString &unit,
                         const QString &gradient, const QString &tooltip)
        : SRawModuleValueFloatDesc(value, min, max, def), m_strGradient(gradient), m_strCaption(caption),
          m_strLowLabel(lowLabel), m_strHighLabel(highLabel), m_strUnit(unit), m_strTooltip(tooltip)
    {
    }

    QString m_strGradient = QString("");
    QString m_strCaption = QString("");
    QString m_strLowLabel = QString("");
    QString m_strHighLabel = QString("");
    QString m_strUnit = QString("");
    QString m_strTooltip = QString("");
};

#endif
