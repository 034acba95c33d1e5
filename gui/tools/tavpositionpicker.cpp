#include "tavpositionpicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

TavPositionPicker::TavPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode family)
    : QWidget(parent), m_eMode(mode), m_eFamily(family)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTitle = new QLabel(name, this);
    m_pTitle->setStyleSheet("font: bold 10px;");
    layout->addWidget(m_pTitle);
}

void TavPositionPicker::SetDefaultValue(float x, float y, unsigned i)
{
    if (i >= kPoints)
        return;
    m_afDefaultPoints[2 * i] = x;
    m_afDefaultPoints[2 * i + 1] = y;
}

void TavPositionPicker::SetDefaultValue(float r, float g, float b)
{
    m_afDefaultColour[0] = r;
    m_afDefaultColour[1] = g;
    m_afDefaultColour[2] = b;
}

void TavPositionPicker::SetSplineMode(ESplineMode family, unsigned preset)
{
    m_eFamily = family;
    m_uiSplinePreset = preset;
}

void TavPositionPicker::ResetToDefaultValues(bool redraw)
{
    std::memcpy(m_afPoints, m_afDefaultPoints, sizeof(m_afPoints));
    std::memcpy(m_afColour, m_afDefaultColour, sizeof(m_afColour));
    if (redraw)
        update();
}

void TavPositionPicker::Fill(const float* points, const float* colour, float* values) const
{
    if (!values)
        return;
    std::copy(points, points + kValues, values);
    if (m_eMode == eCOLOR) {
        values[2] = colour[0];
        values[3] = colour[1];
        values[4] = colour[2];
    }
}

void TavPositionPicker::GetValues(float* values) const { Fill(m_afPoints, m_afColour, values); }

void TavPositionPicker::GetDefaultValues(float* values) const { Fill(m_afDefaultPoints, m_afDefaultColour, values); }

void TavPositionPicker::SetPos(float x, float y, unsigned i)
{
    if (i >= kPoints)
        return;
    m_afPoints[2 * i] = x;
    m_afPoints[2 * i + 1] = y;
}

void TavPositionPicker::SetColor(float r, float g, float b)
{
    if (m_eMode != eCOLOR)
        return;
    m_afColour[0] = r;
    m_afColour[1] = g;
    m_afColour[2] = b;
}
