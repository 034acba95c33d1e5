// How a panel's controls fill the dock's project record and take it back: a
// control that is not built leaves its field absent, and an absent field
// leaves the control as it is.
#ifndef PANELPROJECTFIELDS_H
#define PANELPROJECTFIELDS_H

#include "postprocessing/panels/spostprocessingdockproject.h"
#include "tavslider.h"

#include <QPushButton>

#include <cstddef>
#include <utility>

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
// One row of a panel's table of (record field, control) pairs: `count`
// sliders or buttons and as many fields beside each other, or a pair of the
// panel's own functions for a field that takes more than a control's state.
// Both directions walk the same table in its order; only taking a record back
// calls the row's `before` and `after` steps, which keep the controls that
// depend on each other consistent while they are set.
template <class Panel>
struct SControlRow {
    using Hook = void (Panel::*)();
    R::OptFloat *(*floats)(R &) = nullptr;
    TavSlider *const *(*sliders)(const Panel &) = nullptr;
    R::OptBool *(*bools)(R &) = nullptr;
    QPushButton *const *(*buttons)(const Panel &) = nullptr;
    std::size_t count = 0;
    void (Panel::*fill)(R &) const = nullptr;
    void (Panel::*apply)(const R &) = nullptr;
    Hook before = nullptr;
    Hook after = nullptr;
};

// The first element and the number of elements of a field or control that is
// one value or an array of them.
template <class T, std::size_t N>
T *First(T (&a)[N])
{
    return a;
}
template <class T>
T *First(T &a)
{
    return &a;
}
template <std::size_t FieldCount, std::size_t ControlCount>
constexpr std::size_t SameCount()
{
    static_assert(FieldCount == ControlCount, "a row pairs as many fields as controls");
    return FieldCount;
}

template <class Panel, std::size_t N>
void FillRecord(const SControlRow<Panel> (&rows)[N], const Panel &panel, R &r)
{
    for (const SControlRow<Panel> &row : rows) {
        if (row.fill) {
            (panel.*row.fill)(r);
            continue;
        }
        for (std::size_t i = 0; i < row.count; ++i) {
            if (row.sliders)
                row.floats(r)[i] = SliderState(row.sliders(panel)[i]);
            else
                row.bools(r)[i] = ButtonState(row.buttons(panel)[i]);
        }
    }
}

template <class Panel, std::size_t N>
void ApplyRecord(const SControlRow<Panel> (&rows)[N], Panel &panel, const R &r)
{
    // The field accessors serve both directions; taking the record back only
    // reads through them.
    R &fields = const_cast<R &>(r);
    for (const SControlRow<Panel> &row : rows) {
        if (row.before)
            (panel.*row.before)();
        if (row.apply)
            (panel.*row.apply)(r);
        for (std::size_t i = 0; i < row.count; ++i) {
            if (row.sliders)
                ApplySlider(row.floats(fields)[i], row.sliders(panel)[i]);
            else
                ApplyButton(row.bools(fields)[i], row.buttons(panel)[i]);
        }
        if (row.after)
            (panel.*row.after)();
    }
}
} // namespace PanelProjectFields

// A row of `Panel`'s table: its sliders (or buttons) `control` paired with
// the record's `field`, each one value or an array of as many, and the steps
// taken before and after the row is applied (or nullptr).
#define MP_PANEL_SLIDERS(Panel, field, control, before, after)                                                         \
    {                                                                                                                  \
        [](PanelProjectFields::R &r) { return PanelProjectFields::First(r.field); },                                   \
            [](const Panel &p) { return PanelProjectFields::First(p.control); }, nullptr, nullptr,                     \
            PanelProjectFields::SameCount<sizeof(PanelProjectFields::R::field) /                                       \
                                              sizeof(PanelProjectFields::R::OptFloat),                                 \
                                          sizeof(Panel::control) / sizeof(TavSlider *)>(),                             \
            nullptr, nullptr, before, after                                                                            \
    }
#define MP_PANEL_BUTTONS(Panel, field, control, before, after)                                                         \
    {                                                                                                                  \
        nullptr, nullptr, [](PanelProjectFields::R &r) { return PanelProjectFields::First(r.field); },                 \
            [](const Panel &p) { return PanelProjectFields::First(p.control); },                                       \
            PanelProjectFields::SameCount<sizeof(PanelProjectFields::R::field) /                                       \
                                              sizeof(PanelProjectFields::R::OptBool),                                  \
                                          sizeof(Panel::control) / sizeof(QPushButton *)>(),                           \
            nullptr, nullptr, before, after                                                                            \
    }
// A row whose field the panel's own `fill` and `apply` functions handle.
#define MP_PANEL_OWN(fill, apply, before, after)                                                                       \
    {                                                                                                                  \
        nullptr, nullptr, nullptr, nullptr, 0, fill, apply, before, after                                              \
    }

#endif
