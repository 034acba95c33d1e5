#include "tavpositionpicker.h"

#include "MP_calc.h"
#include "gui_combobox.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Points 0..5 of the eleven presets of each family, as x, y; every further
// point of a preset is (0, 0).
const float kPresetTable[2][TavPositionPicker::kPresets][12] = {
    {
        // gradation curves: output tone over input tone
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},
        {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},
        {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},
        {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},
    },
    {
        // effect curves: how much of the effect each tone receives
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},
        {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},
    }};

const char* const kPresetNames[2][TavPositionPicker::kPresets + 1] = {
    {QT_TRANSLATE_NOOP("TavPositionPicker", "eigene Kurve"), QT_TRANSLATE_NOOP("TavPositionPicker", "linear"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "überbelichtet"), QT_TRANSLATE_NOOP("TavPositionPicker", "unterbelichtet"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "komprimieren"), QT_TRANSLATE_NOOP("TavPositionPicker", "spreizen"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "stark komprimieren"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "überspreizen"), QT_TRANSLATE_NOOP("TavPositionPicker", "helle Lichter"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "tiefe Schatten"), QT_TRANSLATE_NOOP("TavPositionPicker", "Artwork"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "invertiert")},
    {QT_TRANSLATE_NOOP("TavPositionPicker", "eigene Kurve"), QT_TRANSLATE_NOOP("TavPositionPicker", "gleichmäßig"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Lichter"), QT_TRANSLATE_NOOP("TavPositionPicker", "Mitteltöne"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Schatten"), QT_TRANSLATE_NOOP("TavPositionPicker", "Extreme"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "ansteigend"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Extreme ausnehmen"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Lichter schützen"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Schatten schützen"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "Lichter und Schatten schützen"),
     QT_TRANSLATE_NOOP("TavPositionPicker", "zentriert")}};

constexpr float kMinDistance = 0.05f;
const char* const kHideSpinButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

} // namespace

const float (&TavPositionPicker::SplinePresetPoints(int family, int preset))[12]
{
    return kPresetTable[std::clamp(family, 0, 1)][std::clamp(preset, 0, kPresets - 1)];
}

TavPositionPicker::TavPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode family)
    : QWidget(parent), m_eMode(static_cast<EMode>(-1)), m_eFamily(family)
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    main->addLayout(row);

    if (mode != eGEOMETRY) {
        m_pNameLabel = new QLabel(name, this);
        m_pNameLabel->setStyleSheet("font-size: 11px;");
        row->addWidget(m_pNameLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pControlStack = new QStackedWidget(this);
    m_pControlStack->setMaximumWidth(160);
    row->addWidget(m_pControlStack, 2);
    auto* buttonPage = new QWidget(m_pControlStack);
    auto* buttons = new QHBoxLayout(buttonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    m_pControlStack->addWidget(buttonPage);

    if (mode == ePOSITION || mode == eCOLOR) {
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxLabel[i] = new QLabel("#:", buttonPage);
            m_ppSpinBoxLabel[i]->setFixedWidth(20);
            m_ppSpinBoxLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            buttons->addWidget(m_ppSpinBoxLabel[i]);
            m_ppSpinBox[i] = new QSpinBox(buttonPage);
            m_ppSpinBox[i]->setFixedWidth(45);
            m_ppSpinBox[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_ppSpinBox[i]->setRange(0, 255);
            m_ppSpinBox[i]->setContextMenuPolicy(Qt::NoContextMenu);
            m_ppSpinBox[i]->setKeyboardTracking(false);
            connect(m_ppSpinBox[i], &QSpinBox::valueChanged, this, &TavPositionPicker::spinboxEditingFinished);
            buttons->addWidget(m_ppSpinBox[i]);
        }
    }
    if (mode == eSPLINE && (family == eSPLINE_GRADATION || family == eSPLINE_EFFECT)) {
        auto* combo = new GUI::CComboBox(m_pControlStack);
        for (const char* key : kPresetNames[family])
            combo->addItem(tr(key));
        combo->setMaxVisibleItems(kPresets + 1);
        connect(combo, &QComboBox::currentIndexChanged, this, &TavPositionPicker::comboBoxIndexChanged);
        m_ppPresetComboBox[family] = combo;
        m_pControlStack->addWidget(combo);
    }
    if (mode != eGEOMETRY) {
        m_pDisplayLabel = new TavPositionPickerLabel(this);
        m_pDisplayLabel->setMouseTracking(true);
        m_pDisplayLabel->setFixedSize(kDisplaySize, kDisplaySize);
        m_pDisplayLabel->setScaledContents(false);
        main->addWidget(m_pDisplayLabel);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseMove, this, &TavPositionPicker::mouseMove);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseDrag, this, &TavPositionPicker::mouseDrag);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mousePress, this, &TavPositionPicker::mousePress);
        connect(m_pDisplayLabel, &TavPositionPickerLabel::mouseRelease, this, &TavPositionPicker::mouseRelease);
    }
    SetMode(mode);
}

void TavPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case ePOSITION:
        m_pControlStack->setCurrentIndex(0);
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBox[i]->setStyleSheet(kHideSpinButtons);
            m_ppSpinBoxLabel[i]->setStyleSheet("font-size: 11px;");
        }
        m_ppSpinBoxLabel[0]->setText(" X:");
        m_ppSpinBoxLabel[1]->setText(" Y:");
        m_ppSpinBoxLabel[2]->hide();
        m_ppSpinBox[2]->hide();
        break;
    case eSPLINE:
        m_pControlStack->setCurrentIndex(m_pControlStack->count() > 1 ? 1 : 0);
        break;
    case eCOLOR: {
        m_pControlStack->setCurrentIndex(0);
        m_pControlStack->setMinimumWidth(180);
        m_ppSpinBoxLabel[0]->setText(" ");
        m_ppSpinBoxLabel[0]->setStyleSheet("font-size: 11px;");
        m_ppSpinBoxLabel[1]->hide();
        m_ppSpinBoxLabel[2]->hide();
        const char* colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_ppSpinBox[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(colours[i]) +
                kHideSpinButtons);
        break;
    }
    default:
        m_pControlStack->hide();
        break;
    }
    m_eMode = mode;
}

// ------------------------------------------------------------------ values

void TavPositionPicker::SetDefaultValue(float x, float y, unsigned i)
{
    if (i >= kPoints)
        return;
    m_afDefaultValues[2 * i] = x;
    m_afDefaultValues[2 * i + 1] = y;
}

void TavPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    ColorToPos(r, g, b, m_afDefaultValues[0], m_afDefaultValues[1]);
    m_afDefaultValues[2] = static_cast<float>(r) / 255.0f;
    m_afDefaultValues[3] = static_cast<float>(g) / 255.0f;
    m_afDefaultValues[4] = static_cast<float>(b) / 255.0f;
}

void TavPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f), static_cast<int>(b * 255.0f));
}

void TavPositionPicker::GetValues(float* values) const
{
    if (values)
        std::copy(m_afValues, m_afValues + kValues, values);
}

void TavPositionPicker::GetDefaultValues(float* values) const
{
    if (values)
        std::copy(m_afDefaultValues, m_afDefaultValues + kValues, values);
}

void TavPositionPicker::GetPos(float* x, float* y, unsigned i) const
{
    if (i >= kPoints)
        return;
    if (x)
        *x = m_afValues[2 * i];
    if (y)
        *y = m_afValues[2 * i + 1];
}

void TavPositionPicker::SetSpinBoxValue(QSpinBox* box, int value)
{
    if (!box)
        return;
    const QSignalBlocker block(box);
    box->setValue(value);
}

void TavPositionPicker::SetPos(float x, float y, unsigned i)
{
    if (m_eMode == eCOLOR) {
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = static_cast<float>(r) / 255.0f;
        m_afValues[3] = static_cast<float>(g) / 255.0f;
        m_afValues[4] = static_cast<float>(b) / 255.0f;
        SetSpinBoxValue(m_ppSpinBox[0], r);
        SetSpinBoxValue(m_ppSpinBox[1], g);
        SetSpinBoxValue(m_ppSpinBox[2], b);
        return;
    }
    if (i >= kPoints)
        return;
    m_afValues[2 * i] = x;
    m_afValues[2 * i + 1] = y;
    if (m_eMode == ePOSITION && i == 0) {
        SetSpinBoxValue(m_ppSpinBox[0], static_cast<int>(static_cast<float>(m_ppSpinBox[0]->maximum() + 1) * x));
        SetSpinBoxValue(m_ppSpinBox[1], static_cast<int>(static_cast<float>(m_ppSpinBox[1]->maximum() + 1) * y));
    }
}

void TavPositionPicker::ClampMinDist(float& x, float& y, unsigned i) const
{
    auto distance = [this](float x0, float y0, unsigned j) {
        return std::hypot(x0 - m_afValues[2 * j], y0 - m_afValues[2 * j + 1]);
    };
    switch (m_eMode) {
    case eCOLOR: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::hypot(dx, dy);
        if (d > 0.5f) {
            x = 0.5f + dx * 0.5f / d;
            y = 0.5f + dy * 0.5f / d;
        }
        break;
    }
    case eLINE:
        if (i < 2 && distance(x, y, i == 0 ? 1 : 0) <= kMinDistance) {
            x = m_afValues[2 * i];
            y = m_afValues[2 * i + 1];
        }
        break;
    case eTRIANGLE:
        if (i < 3) {
            for (unsigned j = 0; j < 3; ++j)
                if (j != i && distance(x, y, j) <= kMinDistance) {
                    x = m_afValues[2 * i];
                    y = m_afValues[2 * i + 1];
                    break;
                }
        }
        break;
    case eSPLINE:
        if (i < 6) {
            if (i > 0 && x < m_afValues[2 * (i - 1)] + kMinDistance)
                x = m_afValues[2 * i];
            if (i < 5 && x > m_afValues[2 * (i + 1)] - kMinDistance)
                x = m_afValues[2 * i];
            if (i == 0)
                x = 0.0f;
            if (i == 5)
                x = 1.0f;
        }
        break;
    default:
        break;
    }
}

void TavPositionPicker::setPos(float x, float y, unsigned i)
{
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void TavPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0.0f, fg = 0.0f, fb = 0.0f;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = static_cast<int>(fr * 255.0f);
    g = static_cast<int>(fg * 255.0f);
    b = static_cast<int>(fb * 255.0f);
}

void TavPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) const
{
    MP_UI_RGBtoPos(&x, &y, static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                   static_cast<float>(b) / 255.0f);
}

void TavPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    ColorToPos(r, g, b, m_afValues[0], m_afValues[1]);
    m_afValues[2] = static_cast<float>(r) / 255.0f;
    m_afValues[3] = static_cast<float>(g) / 255.0f;
    m_afValues[4] = static_cast<float>(b) / 255.0f;
    SetSpinBoxValue(m_ppSpinBox[0], r);
    SetSpinBoxValue(m_ppSpinBox[1], g);
    SetSpinBoxValue(m_ppSpinBox[2], b);
}

void TavPositionPicker::SetColor(float r, float g, float b)
{
    // Stored colours come from files: a value that is no number reads as 0.
    auto channel = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f) : 0; };
    SetColor(channel(r), channel(g), channel(b));
}

void TavPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

void TavPositionPicker::ResetToDefaultValues(bool redraw)
{
    switch (m_eMode) {
    case ePOSITION:
        SetPos(m_afDefaultValues[0], m_afDefaultValues[1], 0);
        break;
    case eLINE:
    case eTRIANGLE:
        for (unsigned i = 0; i < (m_eMode == eLINE ? 2u : 3u); ++i)
            SetPos(m_afDefaultValues[2 * i], m_afDefaultValues[2 * i + 1], i);
        break;
    case eCOLOR:
        // The colour itself, not only its nearest place on the disc.
        SetPos(m_afDefaultValues[0], m_afDefaultValues[1], 0);
        std::copy(m_afDefaultValues + 2, m_afDefaultValues + 5, m_afValues + 2);
        for (int i = 0; i < 3; ++i)
            SetSpinBoxValue(m_ppSpinBox[i], static_cast<int>(m_afDefaultValues[2 + i] * 255.0f + 0.5f));
        break;
    case eGEOMETRY:
        for (unsigned i = 0; i < kPoints; ++i)
            SetPos(m_afDefaultValues[2 * i], m_afDefaultValues[2 * i + 1], i);
        break;
    case eSPLINE:
        SetSplineMode(m_eFamily, m_uiSplinePreset);
        return;
    default:
        return;
    }
    if (redraw)
        UpdateDisplay();
}

// ------------------------------------------------------------------ curves

GUI::CComboBox* TavPositionPicker::PresetComboBox() const
{
    return m_ppPresetComboBox[0] ? m_ppPresetComboBox[0] : m_ppPresetComboBox[1];
}

void TavPositionPicker::LoadPreset(int family, int entry)
{
    const float(&points)[12] = SplinePresetPoints(family, entry - 1);
    for (unsigned i = 0; i < kPoints; ++i)
        SetPos(i < 6 ? points[2 * i] : 0.0f, i < 6 ? points[2 * i + 1] : 0.0f, i);
}

void TavPositionPicker::SetSplineMode(ESplineMode family, unsigned preset)
{
    if (m_eMode == eSPLINE && (family == eSPLINE_GRADATION || family == eSPLINE_EFFECT)) {
        GUI::CComboBox* own = m_ppPresetComboBox[family];
        GUI::CComboBox* other = m_ppPresetComboBox[1 - family];
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
        if (own) {
            m_pControlStack->setCurrentWidget(own);
            const int entry = static_cast<int>(std::min(preset, static_cast<unsigned>(kPresets)));
            // A new entry loads its preset; the entry already shown keeps
            // the curve (a curve the list matched stays as it is).
            own->setCurrentIndex(entry);
        }
    }
    m_eFamily = family;
    m_uiSplinePreset = preset;
    std::copy(m_afValues, m_afValues + kValues, m_afDefaultValues);
}

void TavPositionPicker::RefreshComboBox()
{
    if (m_eMode != eSPLINE || m_eFamily > eSPLINE_EFFECT)
        return;
    int entry = 0;
    for (int p = 0; p < kPresets && entry == 0; ++p) {
        const float(&points)[12] = SplinePresetPoints(m_eFamily, p);
        bool match = true;
        for (unsigned j = 0; j < kPoints && match; ++j) {
            const float tx = j < 6 ? points[2 * j] : 0.0f;
            const float ty = j < 6 ? points[2 * j + 1] : 0.0f;
            match = std::fabs(tx - m_afValues[2 * j]) <= kMinDistance &&
                    std::fabs(ty - m_afValues[2 * j + 1]) <= kMinDistance;
        }
        if (match)
            entry = p + 1;
    }
    if (GUI::CComboBox* combo = m_ppPresetComboBox[m_eFamily]) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(entry);
    }
}

void TavPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eSPLINE)
        return;
    int family = -1;
    if (sender() == m_ppPresetComboBox[0])
        family = 0;
    else if (sender() == m_ppPresetComboBox[1])
        family = 1;
    if (family >= 0) {
        if (index <= 0 || index > kPresets)
            return; // "custom" keeps the curve as it is
        LoadPreset(family, index);
    }
    UpdateDisplay();
    emit valueUpdated();
}

// ------------------------------------------------------------ spin boxes

void TavPositionPicker::spinboxEditingFinished()
{
    QObject* box = sender();
    if (m_eMode == ePOSITION) {
        if (box == m_ppSpinBox[0])
            setPos(static_cast<float>(m_ppSpinBox[0]->value()) / static_cast<float>(std::max(m_ppSpinBox[0]->maximum(), 1)),
                   m_afValues[1], 0);
        else if (box == m_ppSpinBox[1])
            setPos(m_afValues[0],
                   static_cast<float>(m_ppSpinBox[1]->value()) / static_cast<float>(std::max(m_ppSpinBox[1]->maximum(), 1)),
                   0);
        emit valueUpdated();
    } else if (m_eMode == eCOLOR) {
        if (box == m_ppSpinBox[0] || box == m_ppSpinBox[1] || box == m_ppSpinBox[2])
            setColor(m_ppSpinBox[0]->value(), m_ppSpinBox[1]->value(), m_ppSpinBox[2]->value());
        emit valueUpdated();
    }
}

// ----------------------------------------------------------------- mouse

void TavPositionPicker::mouseMove(f32 fx, f32 fy)
{
    m_iActivePoint = -1;
    if (!m_pDisplayLabel)
        return;
    unsigned count = 0;
    switch (m_eMode) {
    case ePOSITION:
    case eCOLOR: count = 1; break;
    case eLINE: count = 2; break;
    case eTRIANGLE: count = 3; break;
    case eSPLINE: count = 6; break;
    case eGEOMETRY: count = kPoints; break;
    }
    const float rx = 6.0f / static_cast<float>(std::max(m_pDisplayLabel->width(), 1));
    const float ry = 6.0f / static_cast<float>(std::max(m_pDisplayLabel->height(), 1));
    for (unsigned i = 0; i < count; ++i) {
        const float x = m_afValues[2 * i];
        const float y = m_eMode == eSPLINE ? 1.0f - m_afValues[2 * i + 1] : m_afValues[2 * i + 1];
        if (fx > x - rx && fx < x + rx && fy > y - ry && fy < y + ry) {
            m_iActivePoint = static_cast<int>(i);
            m_pDisplayLabel->unsetCursor();
            return;
        }
    }
}

void TavPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_eMode != ePOSITION && m_eMode != eCOLOR)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    if (m_eMode == eCOLOR)
        m_iActivePoint = 0;
}

void TavPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iActivePoint < 0)
        return;
    const unsigned i = static_cast<unsigned>(m_iActivePoint);
    const float px = m_afValues[2 * i], py = m_afValues[2 * i + 1];
    if (m_eMode == eSPLINE)
        fy = 1.0f - fy;
    setPos(fx, fy, i);
    if (m_eMode == eSPLINE && (m_afValues[2 * i] != px || m_afValues[2 * i + 1] != py)) {
        for (GUI::CComboBox* combo : m_ppPresetComboBox)
            if (combo)
                combo->setCurrentIndex(0);
    }
}

void TavPositionPicker::mouseRelease(f32, f32)
{
    if (m_iActivePoint != -1)
        emit valueUpdated();
}

// --------------------------------------------------------------- display

void TavPositionPicker::showEvent(QShowEvent* event)
{
    // A page builds its pickers without drawing them: the first show draws.
    if (m_pDisplayLabel && m_pDisplayLabel->pixmap().isNull())
        UpdateDisplay();
    QWidget::showEvent(event);
}

void TavPositionPicker::UpdateDisplay()
{
    if (!m_pDisplayLabel)
        return;
    const int w = m_pDisplayLabel->width();
    const int h = m_pDisplayLabel->height();
    if (w <= 0 || h <= 0)
        return;
    std::vector<uint32_t> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    const int mode = static_cast<int>(m_eMode);
    const int result = MP_UI_positionBox(0, 0, nullptr, w, h, bitmap.data(), m_afValues, 0x2E00, 0x2E00, 0x2E00, 1, 0,
                                         mode == 0, mode == 1, mode == 2, mode == 3, mode == 4,
                                         static_cast<int>(m_uiPositionType), static_cast<int>(m_uiDisplayColorMode),
                                         m_eFamily == eSPLINE_GRADATION ? 1 : 0);
    if (result < 0)
        return;
    const QImage image(reinterpret_cast<const uchar*>(bitmap.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_pDisplayLabel->setPixmap(QPixmap::fromImage(image));
}
