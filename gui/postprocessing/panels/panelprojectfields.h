// How a panel's controls fill the dock's project record and take it back: a
// control that is not built leaves its field absent, and an absent field
// leaves the control as it is.
#ifndef PANELPROJECTFIELDS_H
#define PANELPROJECTFIELDS_H

#include "postprocessing/panels/spostprocessingdockproject.h"
#include "gui_combobox.h"
#include "tavslider.h"

#include <QPushButton>

#include <cstddef>
#include <optional>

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

// A slider's centre (the value its reset returns to) as a control of its own.
struct SCentre {
    TavSlider *slider;
};
inline SCentre CentreOf(TavSlider *slider) { return {slider}; }

// One control (or a value the panel keeps) into its field, by their kinds:
// a slider's value, a button's check state, a combo box's index, a slider's
// centre, a value of the panel's own. A field that is always written (no
// optional) takes a built slider's value and is left as it is without one.
inline void Fill(const TavSlider *t, R::OptFloat &field) { field = SliderState(t); }
inline void Fill(const TavSlider *t, float &field)
{
    if (t)
        field = t->GetValueF();
}
inline void Fill(const QPushButton *b, R::OptBool &field) { field = ButtonState(b); }
inline void Fill(const GUI::CComboBox *c, R::OptInt &field) { field = c ? R::OptInt(c->currentIndex()) : std::nullopt; }
inline void Fill(SCentre c, R::OptFloat &field)
{
    field = c.slider ? R::OptFloat(c.slider->GetCenterValueF()) : std::nullopt;
}
inline void Fill(float value, R::OptFloat &field) { field = value; }
inline void Fill(float value, float &field) { field = value; }
// As many controls as fields, side by side.
template <class Control, class Field, std::size_t N>
void Fill(const Control (&controls)[N], Field (&fields)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        Fill(controls[i], fields[i]);
}

// A present field back into its control (or the panel's value).
inline void Apply(const R::OptFloat &field, TavSlider *t) { ApplySlider(field, t); }
inline void Apply(const R::OptBool &field, QPushButton *b) { ApplyButton(field, b); }
inline void Apply(const R::OptFloat &field, SCentre c)
{
    if (c.slider && field)
        c.slider->SetCenterValueF(*field);
}
inline void Apply(const R::OptFloat &field, float &value)
{
    if (field)
        value = *field;
}
template <class Field, class Control, std::size_t N>
void Apply(const Field (&fields)[N], Control (&controls)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        Apply(fields[i], controls[i]);
}

// One row of a panel's table of (record field, control) pairs: a control (or
// as many controls as fields beside each other) with its field, or a pair of
// the panel's own functions for a field that takes more than a control's
// state. Both directions walk the same table in its order. A row without a
// way back is written for reference only: taking a record back skips it.
// Only taking a record back calls the row's `before` and `after` steps, which
// keep the controls that depend on each other consistent while they are set.
template <class Panel>
struct SControlRow {
    using Hook = void (Panel::*)();
    void (*fill)(const Panel &, R &) = nullptr;
    void (*apply)(Panel &, const R &) = nullptr;
    void (Panel::*ownFill)(R &) const = nullptr;
    void (Panel::*ownApply)(const R &) = nullptr;
    Hook before = nullptr;
    Hook after = nullptr;
};

template <class Panel, std::size_t N>
void FillRecord(const SControlRow<Panel> (&rows)[N], const Panel &panel, R &r)
{
    for (const SControlRow<Panel> &row : rows) {
        if (row.ownFill)
            (panel.*row.ownFill)(r);
        if (row.fill)
            row.fill(panel, r);
    }
}

template <class Panel, std::size_t N>
void ApplyRecord(const SControlRow<Panel> (&rows)[N], Panel &panel, const R &r)
{
    for (const SControlRow<Panel> &row : rows) {
        if (row.before)
            (panel.*row.before)();
        if (row.ownApply)
            (panel.*row.ownApply)(r);
        if (row.apply)
            row.apply(panel, r);
        if (row.after)
            (panel.*row.after)();
    }
}
} // namespace PanelProjectFields

// A row of `Panel`'s table: its control (or array of controls) `control`
// paired with the record's `field` (one value or an array of as many), and
// the steps taken before and after the row is taken back (or nullptr).
#define MP_PANEL_ROW(Panel, field, control, before, after)                                                             \
    {                                                                                                                  \
        [](const Panel &p, PanelProjectFields::R &r) { PanelProjectFields::Fill(p.control, r.field); },                \
            [](Panel &p, const PanelProjectFields::R &r) { PanelProjectFields::Apply(r.field, p.control); }, nullptr,  \
            nullptr, before, after                                                                                     \
    }
// The same for a field written for reference and never taken back.
#define MP_PANEL_WRITTEN(Panel, field, control)                                                                        \
    {                                                                                                                  \
        [](const Panel &p, PanelProjectFields::R &r) { PanelProjectFields::Fill(p.control, r.field); }, nullptr,       \
            nullptr, nullptr, nullptr, nullptr                                                                         \
    }
// A row of the slider `slider`'s centre.
#define MP_PANEL_CENTRE(Panel, field, slider, before, after)                                                           \
    {                                                                                                                  \
        [](const Panel &p, PanelProjectFields::R &r) {                                                                 \
            PanelProjectFields::Fill(PanelProjectFields::CentreOf(p.slider), r.field);                                 \
        },                                                                                                             \
            [](Panel &p, const PanelProjectFields::R &r) {                                                             \
                PanelProjectFields::Apply(r.field, PanelProjectFields::CentreOf(p.slider));                            \
            },                                                                                                         \
            nullptr, nullptr, before, after                                                                            \
    }
// A row whose field the panel's own `fill` and `apply` functions handle
// (`apply` nullptr: written for reference only).
#define MP_PANEL_OWN(fill, apply, before, after)                                                                       \
    {                                                                                                                  \
        nullptr, nullptr, fill, apply, before, after                                                                   \
    }

#endif
