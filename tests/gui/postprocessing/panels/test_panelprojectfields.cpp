// The panels' tables of (record field, control) rows: every control of the
// grain, grey, painter, film-type, light-effect and structure panels goes to
// its own field of the dock's record, and the ones a project carries back
// come back from it.
#include "panel_fixture.h"

#include "gui_combobox.h"
#include "tavslider.h"

#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using A = TavPostProcessingDockTestAccess;
using D = TavPostProcessingDockWidget;
using R = SPostProcessingDockProject;

// Rounds of values: a button's state in round k is bit k of its place's
// number (1, 2, ...), so any two buttons differ in some round; sliders and
// values get a fraction of their own in every round.
constexpr int kRounds = 5;

float Fraction(int place, int round) { return 0.05f + 0.037f * float(place) + 0.011f * float(round); }

// One control of a panel with its place in the record, written out here
// apart from the panels' tables, so a row that names the wrong control or
// field fails. `set` puts the value of place i in round k on the control,
// `shown` reads what the control shows, `field` what the record holds;
// `prepare` readies a dock's control for the values.
struct SPlace {
    std::string name;
    std::function<void(D &, int place, int round)> set;
    std::function<double(D &)> shown;
    std::function<std::optional<double>(const R &)> field;
    bool comesBack = true;
    std::function<void(D &)> prepare;
};

template <class T>
std::optional<double> Value(const std::optional<T> &v)
{
    return v ? std::optional<double>(double(*v)) : std::nullopt;
}

SPlace Slider(std::string name, std::function<TavSlider *(D &)> slider,
              std::function<std::optional<double>(const R &)> field, bool comesBack = true)
{
    return {name,
            [slider](D &d, int i, int k) { slider(d)->SetValueF(Fraction(i, k)); },
            [slider](D &d) { return double(slider(d)->GetValueF()); },
            field,
            comesBack,
            nullptr};
}

SPlace Centre(std::string name, std::function<TavSlider *(D &)> slider,
              std::function<std::optional<double>(const R &)> field)
{
    return {name,
            [slider](D &d, int i, int k) { slider(d)->SetCenterValueF(Fraction(i, k)); },
            [slider](D &d) { return double(slider(d)->GetCenterValueF()); },
            field,
            true,
            nullptr};
}

// The grain's reset and random buttons are no switches, but the record
// carries their state: they are made checkable here, so that the test sees
// which field each one goes to.
SPlace Button(std::string name, std::function<QPushButton *(D &)> button,
              std::function<std::optional<double>(const R &)> field)
{
    return {name,
            [button](D &d, int i, int k) { button(d)->setChecked((((i + 1) >> k) & 1) != 0); },
            [button](D &d) { return button(d)->isChecked() ? 1.0 : 0.0; },
            field,
            true,
            [button](D &d) { button(d)->setCheckable(true); }};
}

SPlace Number(std::string name, std::function<float &(D &)> value,
              std::function<std::optional<double>(const R &)> field, bool comesBack = true)
{
    return {name,
            [value](D &d, int i, int k) { value(d) = Fraction(i, k); },
            [value](D &d) { return double(value(d)); },
            field,
            comesBack,
            nullptr};
}

#define MP_FIELD(expr) [](const R &r) { return Value(r.expr); }
#define MP_PLAIN(expr) [](const R &r) { return std::optional<double>(double(r.expr)); }

std::vector<SPlace> GrainPlaces()
{
    std::vector<SPlace> p{
        Button("analog reset", A::m_pGrainAnalogResetButton<D &>, MP_FIELD(aoGrainAnalog[0])),
        Button("analog", A::m_pGrainAnalogButton<D &>, MP_FIELD(aoGrainAnalog[1])),
        Button("analog random", A::m_pGrainAnalogRandomButton<D &>, MP_FIELD(aoGrainAnalog[2])),
        Number("analog random value", A::m_pGrainAnalogRandomValue<D &>, MP_FIELD(oGrainAnalogRandom)),
        Centre("analog ISO centre", A::m_pGrainAnalogISOSlider<D &>, MP_FIELD(oGrainAnalogCenterISO)),
        Slider("analog ISO", A::m_pGrainAnalogISOSlider<D &>, MP_FIELD(oGrainAnalogISO)),
        Slider("analog size", A::m_pGrainAnalogSizeSlider<D &>, MP_FIELD(oGrainAnalogSize)),
        Button("fractal reset", A::m_pGrainFraktalResetButton<D &>, MP_FIELD(aoGrainFraktal[0])),
        Button("fractal", A::m_pGrainFraktalButton<D &>, MP_FIELD(aoGrainFraktal[1])),
        Button("fractal random", A::m_pGrainFraktalRandomButton<D &>, MP_FIELD(aoGrainFraktal[2])),
        Number("fractal random value", A::m_pGrainFraktalRandomValue<D &>, MP_FIELD(oGrainFraktalRandom)),
        Slider("fractal ISO", A::m_pGrainFraktalISOSlider<D &>, MP_FIELD(oGrainFraktalISO)),
        Centre("fractal ISO centre", A::m_pGrainFraktalISOSlider<D &>, MP_FIELD(oGrainFraktalCenterISO)),
        Slider("fractal quality", A::m_pGrainFraktalIterationSlider<D &>, MP_FIELD(oGrainFraktalIteration)),
    };
    for (int i = 0; i < 6; ++i)
        p.push_back(Button(
            "analog shape " + std::to_string(i), [i](D &d) { return A::m_apGrainAnalogFormButtons(d)[i]; },
            [i](const R &r) { return Value(r.aoGrainAnalogForm[i]); }));
    for (int i = 0; i < 4; ++i)
        p.push_back(Button(
            "analog area " + std::to_string(i), [i](D &d) { return A::m_apGrainAnalogMaskButtons(d)[i]; },
            [i](const R &r) { return Value(r.aoGrainAnalogMask[i]); }));
    return p;
}

std::vector<SPlace> GreyPlaces()
{
    return {
        Slider("hue", A::m_pGreyHueSlider<D &>, MP_FIELD(oGreyHue)),
        Slider("intensity", A::m_pGreyIntensitySlider<D &>, MP_FIELD(oGreySaturation)),
    };
}

std::vector<SPlace> PainterPlaces()
{
    return {
        Button("stencils on", A::m_pStencilActiveButton<D &>, MP_FIELD(oStencilActive)),
        Button("selective painting on", A::m_pSelectivePainterActiveButton<D &>, MP_FIELD(oSelectivePainterActive)),
    };
}

// Written for reference; loading starts these controls over.
std::vector<SPlace> FilmTypePlaces()
{
    return {
        Slider("intensity", A::m_pFilmTypIntensitySlider<D &>, MP_FIELD(oFilmTypIntensity), false),
        Slider("graining", A::m_pFilmTypGrainingSlider<D &>, MP_FIELD(oFilmTypGraining), false),
    };
}

std::vector<SPlace> LightEffectPlaces()
{
    return {
        Slider("edge protection", A::m_pTonemappingEdgeProtectSlider<D &>, MP_FIELD(oTonemappingEdgeProtect), false)};
}

std::vector<SPlace> StructurePlaces()
{
    std::vector<SPlace> p{Slider("smoothing", A::m_pStructureSmoothSlider<D &>, MP_PLAIN(fStructureSmooth), false)};
    for (int i = 0; i < 4; ++i)
        p.push_back(Slider(
            "class " + std::to_string(i), [i](D &d) { return A::m_pStructureValueSliders(d)[i]; },
            [i](const R &r) { return std::optional<double>(r.afStructureValues[i]); }, false));
    for (int t = 0; t < R::kStructureTypes; ++t)
        for (int i = 0; i < 4; ++i)
            p.push_back(Number(
                "type " + std::to_string(t) + " class " + std::to_string(i),
                [t, i](D &d) -> float & { return A::m_fStructureRecoverValues(d)[t][i]; },
                [t, i](const R &r) { return std::optional<double>(r.afStructureRecover[t][i]); }, false));
    return p;
}

#undef MP_FIELD
#undef MP_PLAIN

TEST(PanelProjectFields, EveryControlGoesToItsOwnRecordFieldAndComesBackFromIt)
{
    PanelFixture a, b;
    const struct {
        const char *panel;
        std::vector<SPlace> places;
    } panels[] = {
        {"grain", GrainPlaces()},
        {"grey", GreyPlaces()},
        {"painters", PainterPlaces()},
        {"film type", FilmTypePlaces()},
        {"light effect", LightEffectPlaces()},
        {"structure", StructurePlaces()},
    };
    for (const auto &panel : panels) {
        SCOPED_TRACE(panel.panel);
        const std::vector<SPlace> &places = panel.places;
        for (const SPlace &place : places)
            if (place.prepare) {
                place.prepare(*a.dock);
                place.prepare(*b.dock);
            }
        std::vector<std::vector<double>> shown(kRounds);
        for (int k = 0; k < kRounds; ++k) {
            SCOPED_TRACE("round " + std::to_string(k));
            for (size_t i = 0; i < places.size(); ++i) {
                places[i].set(*a.dock, int(i), k);
                shown[size_t(k)].push_back(places[i].shown(*a.dock));
            }
            const R record = a.dock->ToProjectState();
            for (size_t i = 0; i < places.size(); ++i) {
                const std::optional<double> field = places[i].field(record);
                EXPECT_TRUE(field.has_value()) << places[i].name;
                EXPECT_EQ(field.value_or(-1.0), shown[size_t(k)][i]) << places[i].name;
            }
            b.dock->ApplyProjectState(record);
            for (size_t i = 0; i < places.size(); ++i) {
                if (places[i].comesBack) {
                    EXPECT_EQ(places[i].shown(*b.dock), shown[size_t(k)][i]) << places[i].name;
                }
            }
        }
        // The values tell every two places apart in some round, so a row
        // that names another place's control or field cannot pass.
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j) {
                bool apart = false;
                for (int k = 0; k < kRounds; ++k)
                    apart = apart || shown[size_t(k)][i] != shown[size_t(k)][j];
                EXPECT_TRUE(apart) << places[i].name << " and " << places[j].name;
            }
    }
}

// The film type and the structure assistant's type are written as they are
// shown, and loading starts both over at the first entry.
TEST(PanelProjectFields, TheFilmTypeAndTheStructureTypeAreWrittenAndStartOver)
{
    PanelFixture a, b;
    GUI::CComboBox *films = A::m_pFilmTypComboBox(*a.dock);
    ASSERT_GT(films->count(), 2);
    films->setCurrentIndex(2);
    A::setStructureType(*a.dock, 3);
    const R record = a.dock->ToProjectState();
    EXPECT_EQ(record.oFilmTyp, 2);
    EXPECT_TRUE(record.bHasStructure);
    EXPECT_EQ(record.iStructureType, 3);

    A::m_pFilmTypComboBox(*b.dock)->setCurrentIndex(1);
    A::setStructureType(*b.dock, 5);
    b.dock->ApplyProjectState(record);
    EXPECT_EQ(A::m_pFilmTypComboBox(*b.dock)->currentIndex(), 0);
    EXPECT_EQ(A::getStructureType(*b.dock), 0);
}

} // namespace
