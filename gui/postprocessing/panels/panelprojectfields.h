// How a panel's controls fill the dock's project record and take it back: a
// control that is not built leaves its field absent, and an absent field
// leaves the control as it is.
#ifndef PANELPROJECTFIELDS_H
#define PANELPROJECTFIELDS_H

#include "postprocessing/panels/spostprocessingdockproject.h"
#include "tavslider.h"

#include <QPushButton>

#include <cstddef>

namespace PanelProjectFields {

using R = SPostProcessingDockProject;

inline R::OptBool ButtonState(const QPushButton *b)
{
    if (!b)
        return std::nullopt;
    return b->isChecked();
}

inline R::OptFloat SliderState(const TavSlider *t)
{
    if (!t)
        return std::nullopt;
    return t->GetValueF();
}

inline void ApplyButton(const R::OptBool &state, QPushButton *b)
{
    if (b && state)
        b->setChecked(*state);
}

inline void ApplySlider(const R::OptFloat &state, TavSlider *t)
{
    if (t && state)
        t->SetValueF(*state);
}

template <std::size_t N>
void ButtonStates(QPushButton *const (&buttons)[N], R::OptBool (&state)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        state[i] = ButtonState(buttons[i]);
}

template <std::size_t N>
void ApplyButtons(const R::OptBool (&state)[N], QPushButton *const (&buttons)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        ApplyButton(state[i], buttons[i]);
}
} // namespace PanelProjectFields

#endif
