// The tests' way into the post-processing dock's private state: each
// function gives the member of the same name, for reading and for setting up
// a case. The program itself goes through the dock's public methods.
#ifndef TAVPOSTPROCESSINGDOCK_TESTACCESS_H
#define TAVPOSTPROCESSINGDOCK_TESTACCESS_H

#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include <memory>

// Gives tests a direct reference to data members of a post-processing dock, so a case can read or
// change the dock's own state and not a copy. An instance member is reached through a static
// function of the same name, overloaded for a mutable reference, a mutable pointer, a
// std::unique_ptr, a const reference and a const pointer, so a test passes the dock in whatever
// form it holds it. At the end, four functions without parameters reach static members of the dock
// class. The struct has no state of its own, checks nothing and calls no dock method, so a
// returned reference is valid only while the dock and the member live. These are ordinary
// functions and not templates, so a member renamed or removed in the dock class stops every source
// that includes this header from compiling, even if no test uses it.
struct TavPostProcessingDockTestAccess {
    // The & in the return type makes this a view of the member: a write through the result lands
    // in the dock. With plain auto the caller would get a copy, or for an array a pointer to its
    // first element. The function and the member can share a name because d.m_abOperatorActive is
    // looked up in the dock class, not in this struct. The type is deduced, so a change of the
    // member's type needs no edit here.
    static auto &m_abOperatorActive(TavPostProcessingDockWidget &d) { return d.m_abOperatorActive; }
    // The pointer is dereferenced without a check, so it has to point to a living dock. For a
    // non-const pointer this overload wins over the const one, since it is an exact match and the
    // other needs a conversion that adds const.
    static auto &m_abOperatorActive(TavPostProcessingDockWidget *d) { return d->m_abOperatorActive; }
    // Takes the smart pointer by const reference, so ownership stays with the test and nothing is
    // moved. Don't pass a temporary unique_ptr: it deletes the dock at the end of the full
    // expression, and a reference kept from the call would then dangle. An empty unique_ptr breaks
    // the same rule as a null raw pointer.
    static auto &m_abOperatorActive(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        // Still yields a mutable member although the parameter is const: the const covers the
        // smart pointer, not the dock it owns, and its -> operator hands out a plain non-const
        // pointer.
        return d->m_abOperatorActive;
    }
    // Chosen when the test holds the dock as const, which the mutable overloads can't accept.
    // Writes to the member itself through the result are rejected by the compiler, so a helper
    // that only inspects can take a const dock and be held to that.
    static const auto &m_abOperatorActive(const TavPostProcessingDockWidget &d) { return d.m_abOperatorActive; }
    // Serves a pointer to a const dock. A bare nullptr literal fits this overload, the mutable
    // pointer one and the unique_ptr one, so such a call is ambiguous and doesn't compile; a typed
    // null pointer does compile and is then dereferenced.
    static const auto &m_abOperatorActive(const TavPostProcessingDockWidget *d) { return d->m_abOperatorActive; }
    // Writing here leaves m_aiKindCount as it was. The two are separate members with separate
    // accessors, so a case that needs both in a matching state has to write both.
    static auto &m_adKindMs(TavPostProcessingDockWidget &d) { return d.m_adKindMs; }
    static auto &m_adKindMs(TavPostProcessingDockWidget *d) { return d->m_adKindMs; }
    static auto &m_adKindMs(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_adKindMs; }
    static const auto &m_adKindMs(const TavPostProcessingDockWidget &d) { return d.m_adKindMs; }
    static const auto &m_adKindMs(const TavPostProcessingDockWidget *d) { return d->m_adKindMs; }
    // Together with m_adKindMs this gives raw access only: the accessor adds no bounds check on an
    // index and no check that the two members agree.
    static auto &m_aiKindCount(TavPostProcessingDockWidget &d) { return d.m_aiKindCount; }
    static auto &m_aiKindCount(TavPostProcessingDockWidget *d) { return d->m_aiKindCount; }
    static auto &m_aiKindCount(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_aiKindCount; }
    static const auto &m_aiKindCount(const TavPostProcessingDockWidget &d) { return d.m_aiKindCount; }
    static const auto &m_aiKindCount(const TavPostProcessingDockWidget *d) { return d->m_aiKindCount; }
    // The accessors are sorted by member name without regard to case, which puts m_aParameterSets
    // ahead of m_apColorTonesButtons. Keeping to that order makes it easy to see whether a member
    // already has an accessor; defining the same overload twice is a compile error.
    static auto &m_aParameterSets(TavPostProcessingDockWidget &d) { return d.m_aParameterSets; }
    static auto &m_aParameterSets(TavPostProcessingDockWidget *d) { return d->m_aParameterSets; }
    static auto &m_aParameterSets(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_aParameterSets; }
    static const auto &m_aParameterSets(const TavPostProcessingDockWidget &d) { return d.m_aParameterSets; }
    static const auto &m_aParameterSets(const TavPostProcessingDockWidget *d) { return d->m_aParameterSets; }
    // If the member is a built-in array, the returned reference keeps its length in the type, so
    // std::size and a range-based for loop work on the result. Storing the result with plain auto
    // loses this, since the array then decays to a pointer; auto & keeps it.
    static auto &m_apColorTonesButtons(TavPostProcessingDockWidget &d) { return d.m_apColorTonesButtons; }
    static auto &m_apColorTonesButtons(TavPostProcessingDockWidget *d) { return d->m_apColorTonesButtons; }
    static auto &m_apColorTonesButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apColorTonesButtons;
    }
    // For an array of pointers the const overload makes the elements const, which stops a test
    // from redirecting them. The objects they point to can still be changed through them, because
    // const does not pass through a pointer.
    static const auto &m_apColorTonesButtons(const TavPostProcessingDockWidget &d) { return d.m_apColorTonesButtons; }
    static const auto &m_apColorTonesButtons(const TavPostProcessingDockWidget *d) { return d->m_apColorTonesButtons; }
    static auto &m_apGrainAnalogFormButtons(TavPostProcessingDockWidget &d) { return d.m_apGrainAnalogFormButtons; }
    static auto &m_apGrainAnalogFormButtons(TavPostProcessingDockWidget *d) { return d->m_apGrainAnalogFormButtons; }
    static auto &m_apGrainAnalogFormButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apGrainAnalogFormButtons;
    }
    // Bodies on several lines do the same as the one-line ones; the layout changes with the length
    // of the name and carries no meaning.
    static const auto &m_apGrainAnalogFormButtons(const TavPostProcessingDockWidget &d)
    {
        return d.m_apGrainAnalogFormButtons;
    }
    static const auto &m_apGrainAnalogFormButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apGrainAnalogFormButtons;
    }
    // Analog grain has two button members of this shape, Form and Mask, whose accessor names
    // differ in one word. If their types match, the compiler won't notice when a test uses one for
    // the other.
    static auto &m_apGrainAnalogMaskButtons(TavPostProcessingDockWidget &d) { return d.m_apGrainAnalogMaskButtons; }
    static auto &m_apGrainAnalogMaskButtons(TavPostProcessingDockWidget *d) { return d->m_apGrainAnalogMaskButtons; }
    static auto &m_apGrainAnalogMaskButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apGrainAnalogMaskButtons;
    }
    static const auto &m_apGrainAnalogMaskButtons(const TavPostProcessingDockWidget &d)
    {
        return d.m_apGrainAnalogMaskButtons;
    }
    static const auto &m_apGrainAnalogMaskButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apGrainAnalogMaskButtons;
    }
    // To work on one button, index into the result. The index has to stay inside the member's own
    // size, since the accessor passes on the bare container or array.
    static auto &m_apGreyFilterButtons(TavPostProcessingDockWidget &d) { return d.m_apGreyFilterButtons; }
    static auto &m_apGreyFilterButtons(TavPostProcessingDockWidget *d) { return d->m_apGreyFilterButtons; }
    static auto &m_apGreyFilterButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apGreyFilterButtons;
    }
    static const auto &m_apGreyFilterButtons(const TavPostProcessingDockWidget &d) { return d.m_apGreyFilterButtons; }
    static const auto &m_apGreyFilterButtons(const TavPostProcessingDockWidget *d) { return d->m_apGreyFilterButtons; }
    // The items here, the list in m_pOperatorList and the entries in m_vecOperators are reached as
    // three separate members. Replacing an entry in one of them through its accessor does not
    // update the other two.
    static auto &m_apOperatorListItems(TavPostProcessingDockWidget &d) { return d.m_apOperatorListItems; }
    static auto &m_apOperatorListItems(TavPostProcessingDockWidget *d) { return d->m_apOperatorListItems; }
    static auto &m_apOperatorListItems(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apOperatorListItems;
    }
    static const auto &m_apOperatorListItems(const TavPostProcessingDockWidget &d) { return d.m_apOperatorListItems; }
    static const auto &m_apOperatorListItems(const TavPostProcessingDockWidget *d) { return d->m_apOperatorListItems; }
    // The sharpening buttons are spread over five members named m_apSharpen…: Auto, Method,
    // PresetCat, Prime and RGB. An index is meaningful only within its own member, so don't carry
    // an index from one to another without checking the dock class.
    static auto &m_apSharpenAutoButtons(TavPostProcessingDockWidget &d) { return d.m_apSharpenAutoButtons; }
    static auto &m_apSharpenAutoButtons(TavPostProcessingDockWidget *d) { return d->m_apSharpenAutoButtons; }
    static auto &m_apSharpenAutoButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apSharpenAutoButtons;
    }
    static const auto &m_apSharpenAutoButtons(const TavPostProcessingDockWidget &d) { return d.m_apSharpenAutoButtons; }
    static const auto &m_apSharpenAutoButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apSharpenAutoButtons;
    }
    static auto &m_apSharpenMethodButtons(TavPostProcessingDockWidget &d) { return d.m_apSharpenMethodButtons; }
    static auto &m_apSharpenMethodButtons(TavPostProcessingDockWidget *d) { return d->m_apSharpenMethodButtons; }
    static auto &m_apSharpenMethodButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apSharpenMethodButtons;
    }
    static const auto &m_apSharpenMethodButtons(const TavPostProcessingDockWidget &d)
    {
        return d.m_apSharpenMethodButtons;
    }
    static const auto &m_apSharpenMethodButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apSharpenMethodButtons;
    }
    // PresetCat is a single member that is indexed, while the values named for categories 1 to 3
    // further down have an accessor each. A loop over these buttons therefore can't pick the
    // matching values by index without a switch or a table in the test.
    static auto &m_apSharpenPresetCatButtons(TavPostProcessingDockWidget &d) { return d.m_apSharpenPresetCatButtons; }
    static auto &m_apSharpenPresetCatButtons(TavPostProcessingDockWidget *d) { return d->m_apSharpenPresetCatButtons; }
    static auto &m_apSharpenPresetCatButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apSharpenPresetCatButtons;
    }
    static const auto &m_apSharpenPresetCatButtons(const TavPostProcessingDockWidget &d)
    {
        return d.m_apSharpenPresetCatButtons;
    }
    static const auto &m_apSharpenPresetCatButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apSharpenPresetCatButtons;
    }
    static auto &m_apSharpenPrimeButtons(TavPostProcessingDockWidget &d) { return d.m_apSharpenPrimeButtons; }
    static auto &m_apSharpenPrimeButtons(TavPostProcessingDockWidget *d) { return d->m_apSharpenPrimeButtons; }
    static auto &m_apSharpenPrimeButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apSharpenPrimeButtons;
    }
    static const auto &m_apSharpenPrimeButtons(const TavPostProcessingDockWidget &d)
    {
        return d.m_apSharpenPrimeButtons;
    }
    static const auto &m_apSharpenPrimeButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_apSharpenPrimeButtons;
    }
    // Not to be confused with SharpenRGBWeights at the end of the struct: this belongs to one dock
    // and can be written, while that one is static and read-only here.
    static auto &m_apSharpenRGBButtons(TavPostProcessingDockWidget &d) { return d.m_apSharpenRGBButtons; }
    static auto &m_apSharpenRGBButtons(TavPostProcessingDockWidget *d) { return d->m_apSharpenRGBButtons; }
    static auto &m_apSharpenRGBButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_apSharpenRGBButtons;
    }
    static const auto &m_apSharpenRGBButtons(const TavPostProcessingDockWidget &d) { return d.m_apSharpenRGBButtons; }
    static const auto &m_apSharpenRGBButtons(const TavPostProcessingDockWidget *d) { return d->m_apSharpenRGBButtons; }
    // For a simple flag the way the result is stored decides what happens. Say the member holds
    // false: after auto b = m_bRadarLocked(d), setting b to true leaves the dock at false, because
    // b is a copy. With auto &b, or by assigning to the call itself, the dock's own flag becomes
    // true.
    static auto &m_bRadarLocked(TavPostProcessingDockWidget &d) { return d.m_bRadarLocked; }
    static auto &m_bRadarLocked(TavPostProcessingDockWidget *d) { return d->m_bRadarLocked; }
    static auto &m_bRadarLocked(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_bRadarLocked; }
    static const auto &m_bRadarLocked(const TavPostProcessingDockWidget &d) { return d.m_bRadarLocked; }
    static const auto &m_bRadarLocked(const TavPostProcessingDockWidget *d) { return d->m_bRadarLocked; }
    // A value written here goes straight into memory. It does not pass through the film controls,
    // so what they show stays as it was until the dock's own code brings the two together.
    static auto &m_fFilmTypValues(TavPostProcessingDockWidget &d) { return d.m_fFilmTypValues; }
    static auto &m_fFilmTypValues(TavPostProcessingDockWidget *d) { return d->m_fFilmTypValues; }
    static auto &m_fFilmTypValues(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_fFilmTypValues; }
    static const auto &m_fFilmTypValues(const TavPostProcessingDockWidget &d) { return d.m_fFilmTypValues; }
    static const auto &m_fFilmTypValues(const TavPostProcessingDockWidget *d) { return d->m_fFilmTypValues; }
    // The three percentile members are written one at a time, and nothing here compares them.
    // Storing 0.9 here and 0.1 in m_fHistogramPercentil95 is accepted as it stands, so a case that
    // wants rising values has to keep 05, 50 and 95 in order itself.
    static auto &m_fHistogramPercentil05(TavPostProcessingDockWidget &d) { return d.m_fHistogramPercentil05; }
    static auto &m_fHistogramPercentil05(TavPostProcessingDockWidget *d) { return d->m_fHistogramPercentil05; }
    static auto &m_fHistogramPercentil05(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_fHistogramPercentil05;
    }
    static const auto &m_fHistogramPercentil05(const TavPostProcessingDockWidget &d)
    {
        return d.m_fHistogramPercentil05;
    }
    static const auto &m_fHistogramPercentil05(const TavPostProcessingDockWidget *d)
    {
        return d->m_fHistogramPercentil05;
    }
    // A case that sets only this one keeps whatever the dock already held for 05 and 95. Set all
    // three when the result under test depends on the spread between them.
    static auto &m_fHistogramPercentil50(TavPostProcessingDockWidget &d) { return d.m_fHistogramPercentil50; }
    static auto &m_fHistogramPercentil50(TavPostProcessingDockWidget *d) { return d->m_fHistogramPercentil50; }
    static auto &m_fHistogramPercentil50(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_fHistogramPercentil50;
    }
    static const auto &m_fHistogramPercentil50(const TavPostProcessingDockWidget &d)
    {
        return d.m_fHistogramPercentil50;
    }
    static const auto &m_fHistogramPercentil50(const TavPostProcessingDockWidget *d)
    {
        return d->m_fHistogramPercentil50;
    }
    // A written value lasts only until the dock's own code assigns the member again, so do the
    // setup after any call that may recompute it and right before the call being tested.
    static auto &m_fHistogramPercentil95(TavPostProcessingDockWidget &d) { return d.m_fHistogramPercentil95; }
    static auto &m_fHistogramPercentil95(TavPostProcessingDockWidget *d) { return d->m_fHistogramPercentil95; }
    static auto &m_fHistogramPercentil95(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_fHistogramPercentil95;
    }
    static const auto &m_fHistogramPercentil95(const TavPostProcessingDockWidget &d)
    {
        return d.m_fHistogramPercentil95;
    }
    static const auto &m_fHistogramPercentil95(const TavPostProcessingDockWidget *d)
    {
        return d->m_fHistogramPercentil95;
    }
    // The radar position is held in four members, Actual and Last for X and Y, and each is written
    // alone. Assigning 5 to m_fRadarActualX does not move its earlier value to m_fRadarLastX; a
    // case that needs a movement sets both ends itself.
    static auto &m_fRadarActualX(TavPostProcessingDockWidget &d) { return d.m_fRadarActualX; }
    static auto &m_fRadarActualX(TavPostProcessingDockWidget *d) { return d->m_fRadarActualX; }
    static auto &m_fRadarActualX(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_fRadarActualX; }
    static const auto &m_fRadarActualX(const TavPostProcessingDockWidget &d) { return d.m_fRadarActualX; }
    static const auto &m_fRadarActualX(const TavPostProcessingDockWidget *d) { return d->m_fRadarActualX; }
    // X and Y come from separate calls, so a test that moves the point makes two writes. If dock
    // code runs between them, it sees the new X with the old Y.
    static auto &m_fRadarActualY(TavPostProcessingDockWidget &d) { return d.m_fRadarActualY; }
    static auto &m_fRadarActualY(TavPostProcessingDockWidget *d) { return d->m_fRadarActualY; }
    static auto &m_fRadarActualY(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_fRadarActualY; }
    static const auto &m_fRadarActualY(const TavPostProcessingDockWidget &d) { return d.m_fRadarActualY; }
    static const auto &m_fRadarActualY(const TavPostProcessingDockWidget *d) { return d->m_fRadarActualY; }
    // Reading Last after a dock call shows what the dock stored. Copy the value before the call if
    // the test compares before and after, since a held reference follows the change.
    static auto &m_fRadarLastX(TavPostProcessingDockWidget &d) { return d.m_fRadarLastX; }
    static auto &m_fRadarLastX(TavPostProcessingDockWidget *d) { return d->m_fRadarLastX; }
    static auto &m_fRadarLastX(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_fRadarLastX; }
    static const auto &m_fRadarLastX(const TavPostProcessingDockWidget &d) { return d.m_fRadarLastX; }
    static const auto &m_fRadarLastX(const TavPostProcessingDockWidget *d) { return d->m_fRadarLastX; }
    // With Y as with X, the unique_ptr overload gives a mutable reference even from a const smart
    // pointer, so a const fixture member can still be used to set up the position.
    static auto &m_fRadarLastY(TavPostProcessingDockWidget &d) { return d.m_fRadarLastY; }
    static auto &m_fRadarLastY(TavPostProcessingDockWidget *d) { return d->m_fRadarLastY; }
    static auto &m_fRadarLastY(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_fRadarLastY; }
    static const auto &m_fRadarLastY(const TavPostProcessingDockWidget &d) { return d.m_fRadarLastY; }
    static const auto &m_fRadarLastY(const TavPostProcessingDockWidget *d) { return d->m_fRadarLastY; }
    // When the value is a floating-point number that was computed and not just assigned, compare
    // it with a tolerance: an exact comparison can fail on rounding alone.
    static auto &m_fSharpenBlurEstimate(TavPostProcessingDockWidget &d) { return d.m_fSharpenBlurEstimate; }
    static auto &m_fSharpenBlurEstimate(TavPostProcessingDockWidget *d) { return d->m_fSharpenBlurEstimate; }
    static auto &m_fSharpenBlurEstimate(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_fSharpenBlurEstimate;
    }
    static const auto &m_fSharpenBlurEstimate(const TavPostProcessingDockWidget &d) { return d.m_fSharpenBlurEstimate; }
    static const auto &m_fSharpenBlurEstimate(const TavPostProcessingDockWidget *d)
    {
        return d->m_fSharpenBlurEstimate;
    }
    // One accessor covers the whole group of values. Replacing one element leaves the others in
    // place, so a case that depends on all of them should set all of them and not rely on what an
    // earlier step left there.
    static auto &m_fStructureRecoverValues(TavPostProcessingDockWidget &d) { return d.m_fStructureRecoverValues; }
    static auto &m_fStructureRecoverValues(TavPostProcessingDockWidget *d) { return d->m_fStructureRecoverValues; }
    static auto &m_fStructureRecoverValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_fStructureRecoverValues;
    }
    static const auto &m_fStructureRecoverValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_fStructureRecoverValues;
    }
    static const auto &m_fStructureRecoverValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_fStructureRecoverValues;
    }
    // No range check is made: zero or a negative number would be stored as given. A test that uses
    // such a value is checking how the dock's own code copes with it.
    static auto &m_iOperatorListMaxRows(TavPostProcessingDockWidget &d) { return d.m_iOperatorListMaxRows; }
    static auto &m_iOperatorListMaxRows(TavPostProcessingDockWidget *d) { return d->m_iOperatorListMaxRows; }
    static auto &m_iOperatorListMaxRows(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_iOperatorListMaxRows;
    }
    static const auto &m_iOperatorListMaxRows(const TavPostProcessingDockWidget &d) { return d.m_iOperatorListMaxRows; }
    static const auto &m_iOperatorListMaxRows(const TavPostProcessingDockWidget *d)
    {
        return d->m_iOperatorListMaxRows;
    }
    // An assigned number is converted to the member's type by the ordinary language rules and not
    // checked against the modes the dock knows. Writing the mode here also skips whatever a public
    // method would do along with the change.
    static auto &m_iRadarMode(TavPostProcessingDockWidget &d) { return d.m_iRadarMode; }
    static auto &m_iRadarMode(TavPostProcessingDockWidget *d) { return d->m_iRadarMode; }
    static auto &m_iRadarMode(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_iRadarMode; }
    static const auto &m_iRadarMode(const TavPostProcessingDockWidget &d) { return d.m_iRadarMode; }
    static const auto &m_iRadarMode(const TavPostProcessingDockWidget *d) { return d->m_iRadarMode; }
    // The reference is to the dock's own storage, so change it only for the docks a test has
    // created itself, and expect the change to remain for the rest of that dock's life.
    static auto &m_iStructureColors(TavPostProcessingDockWidget &d) { return d.m_iStructureColors; }
    static auto &m_iStructureColors(TavPostProcessingDockWidget *d) { return d->m_iStructureColors; }
    static auto &m_iStructureColors(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_iStructureColors;
    }
    static const auto &m_iStructureColors(const TavPostProcessingDockWidget &d) { return d.m_iStructureColors; }
    static const auto &m_iStructureColors(const TavPostProcessingDockWidget *d) { return d->m_iStructureColors; }
    // This is the live list and not a snapshot. If a test loops over it and calls a dock method
    // that adds or removes names, the iterators may become invalid; copy the list first in that
    // case.
    static auto &m_lstKernelNames(TavPostProcessingDockWidget &d) { return d.m_lstKernelNames; }
    static auto &m_lstKernelNames(TavPostProcessingDockWidget *d) { return d->m_lstKernelNames; }
    static auto &m_lstKernelNames(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_lstKernelNames; }
    static const auto &m_lstKernelNames(const TavPostProcessingDockWidget &d) { return d.m_lstKernelNames; }
    static const auto &m_lstKernelNames(const TavPostProcessingDockWidget *d) { return d->m_lstKernelNames; }
    // Separate from m_lstKernelNames: an entry added to one is not added to the other, and the
    // accessors do not compare their lengths.
    static auto &m_lstTypeNames(TavPostProcessingDockWidget &d) { return d.m_lstTypeNames; }
    static auto &m_lstTypeNames(TavPostProcessingDockWidget *d) { return d->m_lstTypeNames; }
    static auto &m_lstTypeNames(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_lstTypeNames; }
    static const auto &m_lstTypeNames(const TavPostProcessingDockWidget &d) { return d.m_lstTypeNames; }
    static const auto &m_lstTypeNames(const TavPostProcessingDockWidget *d) { return d->m_lstTypeNames; }
    // If the member is a std::map or a Qt map, the [] operator on the mutable reference inserts a
    // default entry for a missing key, so a mere check can change the dock. To look without
    // inserting, use find or contains, or pass the dock as const.
    static auto &m_mapTypeItems(TavPostProcessingDockWidget &d) { return d.m_mapTypeItems; }
    static auto &m_mapTypeItems(TavPostProcessingDockWidget *d) { return d->m_mapTypeItems; }
    static auto &m_mapTypeItems(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_mapTypeItems; }
    // Passing the dock as const protects the map itself from insertion, which makes this the
    // better overload for checks. Where the stored values are pointers, the items behind them
    // remain changeable.
    static const auto &m_mapTypeItems(const TavPostProcessingDockWidget &d) { return d.m_mapTypeItems; }
    static const auto &m_mapTypeItems(const TavPostProcessingDockWidget *d) { return d->m_mapTypeItems; }
    // The member has no type prefix in its name, unlike its neighbours, and the accessor copies
    // that spelling exactly. If it is a growing container, references to single rows can become
    // invalid when a row is added, while the reference to the container stays good.
    static auto &m_OptimizerRows(TavPostProcessingDockWidget &d) { return d.m_OptimizerRows; }
    static auto &m_OptimizerRows(TavPostProcessingDockWidget *d) { return d->m_OptimizerRows; }
    static auto &m_OptimizerRows(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_OptimizerRows; }
    static const auto &m_OptimizerRows(const TavPostProcessingDockWidget &d) { return d.m_OptimizerRows; }
    static const auto &m_OptimizerRows(const TavPostProcessingDockWidget *d) { return d->m_OptimizerRows; }
    // Where a member is a raw pointer, as the m_p names suggest, the result refers to the pointer
    // itself. Going through it with -> drives the control, while assigning to it redirects the
    // dock's pointer: the old control is not deleted, and the dock works with the new target from
    // then on.
    static auto &m_pColorTonesAngleSlider(TavPostProcessingDockWidget &d) { return d.m_pColorTonesAngleSlider; }
    static auto &m_pColorTonesAngleSlider(TavPostProcessingDockWidget *d) { return d->m_pColorTonesAngleSlider; }
    static auto &m_pColorTonesAngleSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pColorTonesAngleSlider;
    }
    // Returns the pointer as const, so it can't be redirected, but the control behind it can still
    // be changed. A const dock therefore does not guarantee that a test leaves the controls alone.
    static const auto &m_pColorTonesAngleSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pColorTonesAngleSlider;
    }
    static const auto &m_pColorTonesAngleSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesAngleSlider;
    }
    static auto &m_pColorTonesGroupBox(TavPostProcessingDockWidget &d) { return d.m_pColorTonesGroupBox; }
    static auto &m_pColorTonesGroupBox(TavPostProcessingDockWidget *d) { return d->m_pColorTonesGroupBox; }
    static auto &m_pColorTonesGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pColorTonesGroupBox;
    }
    static const auto &m_pColorTonesGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pColorTonesGroupBox; }
    static const auto &m_pColorTonesGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pColorTonesGroupBox; }
    // If this is a Qt slider, setValue sends valueChanged only when the value really changes and
    // is clamped to the slider's range. With a range of 0 to 100 and the slider at 50,
    // setValue(50) sends nothing, and setValue(150) stores 100. A test that waits for a handler
    // has to start from a different value.
    static auto &m_pColorTonesIntensitySlider(TavPostProcessingDockWidget &d) { return d.m_pColorTonesIntensitySlider; }
    static auto &m_pColorTonesIntensitySlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesIntensitySlider;
    }
    static auto &m_pColorTonesIntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pColorTonesIntensitySlider;
    }
    static const auto &m_pColorTonesIntensitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pColorTonesIntensitySlider;
    }
    static const auto &m_pColorTonesIntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesIntensitySlider;
    }
    // If this is a Qt button, calling click() on it sends the clicked signal and so runs the
    // connected slots, as a user's click would; a disabled button ignores the call. Writing the
    // values directly through the other accessors runs none of that.
    static auto &m_pColorTonesResetButton(TavPostProcessingDockWidget &d) { return d.m_pColorTonesResetButton; }
    static auto &m_pColorTonesResetButton(TavPostProcessingDockWidget *d) { return d->m_pColorTonesResetButton; }
    static auto &m_pColorTonesResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pColorTonesResetButton;
    }
    static const auto &m_pColorTonesResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pColorTonesResetButton;
    }
    static const auto &m_pColorTonesResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesResetButton;
    }
    // Intensity, angle and saturation are three separate controls. Setting them one after the
    // other can run the connected handlers after each step, so a handler may see the first new
    // value beside two old ones.
    static auto &m_pColorTonesSaturationSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pColorTonesSaturationSlider;
    }
    static auto &m_pColorTonesSaturationSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesSaturationSlider;
    }
    static auto &m_pColorTonesSaturationSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pColorTonesSaturationSlider;
    }
    static const auto &m_pColorTonesSaturationSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pColorTonesSaturationSlider;
    }
    static const auto &m_pColorTonesSaturationSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pColorTonesSaturationSlider;
    }
    // The pointer is handed over as it stands, including null. A test has to check it before
    // following it, and should fetch it again after a dock call that may switch to another object
    // and not keep a copy of the old address.
    static auto &m_pCurrentPostProcessing(TavPostProcessingDockWidget &d) { return d.m_pCurrentPostProcessing; }
    static auto &m_pCurrentPostProcessing(TavPostProcessingDockWidget *d) { return d->m_pCurrentPostProcessing; }
    static auto &m_pCurrentPostProcessing(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pCurrentPostProcessing;
    }
    static const auto &m_pCurrentPostProcessing(const TavPostProcessingDockWidget &d)
    {
        return d.m_pCurrentPostProcessing;
    }
    static const auto &m_pCurrentPostProcessing(const TavPostProcessingDockWidget *d)
    {
        return d->m_pCurrentPostProcessing;
    }
    // Buttons with two states in Qt tell setChecked from click: setChecked sends toggled on a
    // change but not clicked. Which of the two a test uses decides which connected slots run.
    static auto &m_pExpertModeButton(TavPostProcessingDockWidget &d) { return d.m_pExpertModeButton; }
    static auto &m_pExpertModeButton(TavPostProcessingDockWidget *d) { return d->m_pExpertModeButton; }
    static auto &m_pExpertModeButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pExpertModeButton;
    }
    static const auto &m_pExpertModeButton(const TavPostProcessingDockWidget &d) { return d.m_pExpertModeButton; }
    static const auto &m_pExpertModeButton(const TavPostProcessingDockWidget *d) { return d->m_pExpertModeButton; }
    // Take care with a click from a test where the connected slot opens a modal window: the call
    // doesn't return until that window is closed.
    static auto &m_pFilmTypBrowserButton(TavPostProcessingDockWidget &d) { return d.m_pFilmTypBrowserButton; }
    static auto &m_pFilmTypBrowserButton(TavPostProcessingDockWidget *d) { return d->m_pFilmTypBrowserButton; }
    static auto &m_pFilmTypBrowserButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypBrowserButton;
    }
    static const auto &m_pFilmTypBrowserButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilmTypBrowserButton;
    }
    static const auto &m_pFilmTypBrowserButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilmTypBrowserButton;
    }
    // For a Qt combo box, setCurrentIndex sends currentIndexChanged only if the index changes, and
    // -1 means that nothing is selected. If the box is at index 2, choosing 2 again runs no
    // handler; go to another index first when the handler is what the test is about.
    static auto &m_pFilmTypComboBox(TavPostProcessingDockWidget &d) { return d.m_pFilmTypComboBox; }
    static auto &m_pFilmTypComboBox(TavPostProcessingDockWidget *d) { return d->m_pFilmTypComboBox; }
    static auto &m_pFilmTypComboBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypComboBox;
    }
    static const auto &m_pFilmTypComboBox(const TavPostProcessingDockWidget &d) { return d.m_pFilmTypComboBox; }
    static const auto &m_pFilmTypComboBox(const TavPostProcessingDockWidget *d) { return d->m_pFilmTypComboBox; }
    // Reached separately from m_fFilmTypValues. Moving the slider and writing the values are two
    // different setups: the first takes the path of its signals, the second goes around it.
    static auto &m_pFilmTypGrainingSlider(TavPostProcessingDockWidget &d) { return d.m_pFilmTypGrainingSlider; }
    static auto &m_pFilmTypGrainingSlider(TavPostProcessingDockWidget *d) { return d->m_pFilmTypGrainingSlider; }
    static auto &m_pFilmTypGrainingSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypGrainingSlider;
    }
    static const auto &m_pFilmTypGrainingSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilmTypGrainingSlider;
    }
    static const auto &m_pFilmTypGrainingSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilmTypGrainingSlider;
    }
    // If this is a checkable Qt group box, setChecked sends toggled but not clicked. A slot
    // connected to clicked therefore stays silent until the test simulates a click or calls the
    // handler itself.
    static auto &m_pFilmTypGroupBox(TavPostProcessingDockWidget &d) { return d.m_pFilmTypGroupBox; }
    static auto &m_pFilmTypGroupBox(TavPostProcessingDockWidget *d) { return d->m_pFilmTypGroupBox; }
    static auto &m_pFilmTypGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypGroupBox;
    }
    static const auto &m_pFilmTypGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pFilmTypGroupBox; }
    static const auto &m_pFilmTypGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pFilmTypGroupBox; }
    static auto &m_pFilmTypIntensitySlider(TavPostProcessingDockWidget &d) { return d.m_pFilmTypIntensitySlider; }
    static auto &m_pFilmTypIntensitySlider(TavPostProcessingDockWidget *d) { return d->m_pFilmTypIntensitySlider; }
    static auto &m_pFilmTypIntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypIntensitySlider;
    }
    static const auto &m_pFilmTypIntensitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilmTypIntensitySlider;
    }
    static const auto &m_pFilmTypIntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilmTypIntensitySlider;
    }
    // Post and Pre are two members, and this struct does not tie them together. If Qt's exclusive
    // mode or a button group links them, checking one through the control unchecks the other;
    // otherwise the test sets both.
    static auto &m_pFilmTypPostButton(TavPostProcessingDockWidget &d) { return d.m_pFilmTypPostButton; }
    static auto &m_pFilmTypPostButton(TavPostProcessingDockWidget *d) { return d->m_pFilmTypPostButton; }
    static auto &m_pFilmTypPostButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypPostButton;
    }
    static const auto &m_pFilmTypPostButton(const TavPostProcessingDockWidget &d) { return d.m_pFilmTypPostButton; }
    static const auto &m_pFilmTypPostButton(const TavPostProcessingDockWidget *d) { return d->m_pFilmTypPostButton; }
    static auto &m_pFilmTypPreButton(TavPostProcessingDockWidget &d) { return d.m_pFilmTypPreButton; }
    static auto &m_pFilmTypPreButton(TavPostProcessingDockWidget *d) { return d->m_pFilmTypPreButton; }
    static auto &m_pFilmTypPreButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypPreButton;
    }
    static const auto &m_pFilmTypPreButton(const TavPostProcessingDockWidget &d) { return d.m_pFilmTypPreButton; }
    static const auto &m_pFilmTypPreButton(const TavPostProcessingDockWidget *d) { return d->m_pFilmTypPreButton; }
    // Compare the state before and after a reset with copies taken beforehand. A reference
    // obtained earlier shows the value after the reset on both sides, and the comparison passes
    // whatever the reset did.
    static auto &m_pFilmTypResetButton(TavPostProcessingDockWidget &d) { return d.m_pFilmTypResetButton; }
    static auto &m_pFilmTypResetButton(TavPostProcessingDockWidget *d) { return d->m_pFilmTypResetButton; }
    static auto &m_pFilmTypResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilmTypResetButton;
    }
    static const auto &m_pFilmTypResetButton(const TavPostProcessingDockWidget &d) { return d.m_pFilmTypResetButton; }
    static const auto &m_pFilmTypResetButton(const TavPostProcessingDockWidget *d) { return d->m_pFilmTypResetButton; }
    // The filter category buttons are ten separate members, from All to Smooth, and not one array.
    // A test that goes through them all has to name each one, and a button added to the dock is
    // not covered until it has its own accessor and a place in that test.
    static auto &m_pFilterAllButton(TavPostProcessingDockWidget &d) { return d.m_pFilterAllButton; }
    static auto &m_pFilterAllButton(TavPostProcessingDockWidget *d) { return d->m_pFilterAllButton; }
    static auto &m_pFilterAllButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterAllButton;
    }
    static const auto &m_pFilterAllButton(const TavPostProcessingDockWidget &d) { return d.m_pFilterAllButton; }
    static const auto &m_pFilterAllButton(const TavPostProcessingDockWidget *d) { return d->m_pFilterAllButton; }
    static auto &m_pFilterArtisticButton(TavPostProcessingDockWidget &d) { return d.m_pFilterArtisticButton; }
    static auto &m_pFilterArtisticButton(TavPostProcessingDockWidget *d) { return d->m_pFilterArtisticButton; }
    static auto &m_pFilterArtisticButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterArtisticButton;
    }
    static const auto &m_pFilterArtisticButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterArtisticButton;
    }
    static const auto &m_pFilterArtisticButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterArtisticButton;
    }
    // A layout in Qt is not a widget: it can't be shown, hidden or clicked. What a test can read
    // from it is its items and their positions, and itemAt returns null for an index outside the
    // layout.
    static auto &m_pFilterButtonLayout(TavPostProcessingDockWidget &d) { return d.m_pFilterButtonLayout; }
    static auto &m_pFilterButtonLayout(TavPostProcessingDockWidget *d) { return d->m_pFilterButtonLayout; }
    static auto &m_pFilterButtonLayout(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterButtonLayout;
    }
    static const auto &m_pFilterButtonLayout(const TavPostProcessingDockWidget &d) { return d.m_pFilterButtonLayout; }
    static const auto &m_pFilterButtonLayout(const TavPostProcessingDockWidget *d) { return d->m_pFilterButtonLayout; }
    // There are three collapsible sections with the same name ending: Filter, Radar and
    // Tonemapping. If their types match, a wrong choice compiles and checks another section.
    static auto &m_pFilterCollapsible(TavPostProcessingDockWidget &d) { return d.m_pFilterCollapsible; }
    static auto &m_pFilterCollapsible(TavPostProcessingDockWidget *d) { return d->m_pFilterCollapsible; }
    static auto &m_pFilterCollapsible(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterCollapsible;
    }
    static const auto &m_pFilterCollapsible(const TavPostProcessingDockWidget &d) { return d.m_pFilterCollapsible; }
    static const auto &m_pFilterCollapsible(const TavPostProcessingDockWidget *d) { return d->m_pFilterCollapsible; }
    static auto &m_pFilterColorizeButton(TavPostProcessingDockWidget &d) { return d.m_pFilterColorizeButton; }
    static auto &m_pFilterColorizeButton(TavPostProcessingDockWidget *d) { return d->m_pFilterColorizeButton; }
    static auto &m_pFilterColorizeButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterColorizeButton;
    }
    static const auto &m_pFilterColorizeButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterColorizeButton;
    }
    static const auto &m_pFilterColorizeButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterColorizeButton;
    }
    static auto &m_pFilterEnhanceButton(TavPostProcessingDockWidget &d) { return d.m_pFilterEnhanceButton; }
    static auto &m_pFilterEnhanceButton(TavPostProcessingDockWidget *d) { return d->m_pFilterEnhanceButton; }
    static auto &m_pFilterEnhanceButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterEnhanceButton;
    }
    static const auto &m_pFilterEnhanceButton(const TavPostProcessingDockWidget &d) { return d.m_pFilterEnhanceButton; }
    static const auto &m_pFilterEnhanceButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterEnhanceButton;
    }
    static auto &m_pFilterExposureButton(TavPostProcessingDockWidget &d) { return d.m_pFilterExposureButton; }
    static auto &m_pFilterExposureButton(TavPostProcessingDockWidget *d) { return d->m_pFilterExposureButton; }
    static auto &m_pFilterExposureButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterExposureButton;
    }
    static const auto &m_pFilterExposureButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterExposureButton;
    }
    static const auto &m_pFilterExposureButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterExposureButton;
    }
    static auto &m_pFilterGeometryButton(TavPostProcessingDockWidget &d) { return d.m_pFilterGeometryButton; }
    static auto &m_pFilterGeometryButton(TavPostProcessingDockWidget *d) { return d->m_pFilterGeometryButton; }
    static auto &m_pFilterGeometryButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterGeometryButton;
    }
    static const auto &m_pFilterGeometryButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterGeometryButton;
    }
    static const auto &m_pFilterGeometryButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterGeometryButton;
    }
    // One of three similar accessors for lists, beside m_pOperatorList and m_pTonemappingList.
    // When the types are the same, the compiler does not catch a mix-up, and a row number from one
    // list may also exist in another.
    static auto &m_pFilterList(TavPostProcessingDockWidget &d) { return d.m_pFilterList; }
    static auto &m_pFilterList(TavPostProcessingDockWidget *d) { return d->m_pFilterList; }
    static auto &m_pFilterList(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pFilterList; }
    static const auto &m_pFilterList(const TavPostProcessingDockWidget &d) { return d.m_pFilterList; }
    static const auto &m_pFilterList(const TavPostProcessingDockWidget *d) { return d->m_pFilterList; }
    static auto &m_pFilterMaskButton(TavPostProcessingDockWidget &d) { return d.m_pFilterMaskButton; }
    static auto &m_pFilterMaskButton(TavPostProcessingDockWidget *d) { return d->m_pFilterMaskButton; }
    static auto &m_pFilterMaskButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterMaskButton;
    }
    static const auto &m_pFilterMaskButton(const TavPostProcessingDockWidget &d) { return d.m_pFilterMaskButton; }
    static const auto &m_pFilterMaskButton(const TavPostProcessingDockWidget *d) { return d->m_pFilterMaskButton; }
    // None and All are ordinary accessors like those of the single categories. A test loop over
    // the categories has to leave these two out if it expects one category for each button.
    static auto &m_pFilterNoneButton(TavPostProcessingDockWidget &d) { return d.m_pFilterNoneButton; }
    static auto &m_pFilterNoneButton(TavPostProcessingDockWidget *d) { return d->m_pFilterNoneButton; }
    static auto &m_pFilterNoneButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterNoneButton;
    }
    static const auto &m_pFilterNoneButton(const TavPostProcessingDockWidget &d) { return d.m_pFilterNoneButton; }
    static const auto &m_pFilterNoneButton(const TavPostProcessingDockWidget *d) { return d->m_pFilterNoneButton; }
    static auto &m_pFilterPanoramaButton(TavPostProcessingDockWidget &d) { return d.m_pFilterPanoramaButton; }
    static auto &m_pFilterPanoramaButton(TavPostProcessingDockWidget *d) { return d->m_pFilterPanoramaButton; }
    static auto &m_pFilterPanoramaButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterPanoramaButton;
    }
    static const auto &m_pFilterPanoramaButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterPanoramaButton;
    }
    static const auto &m_pFilterPanoramaButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterPanoramaButton;
    }
    // With a Qt line edit, setText sends textChanged but not textEdited, and only if the text
    // differs. To imitate typing, a test sends key events to the control, which triggers both
    // signals.
    static auto &m_pFilterSearchLineEdit(TavPostProcessingDockWidget &d) { return d.m_pFilterSearchLineEdit; }
    static auto &m_pFilterSearchLineEdit(TavPostProcessingDockWidget *d) { return d->m_pFilterSearchLineEdit; }
    static auto &m_pFilterSearchLineEdit(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterSearchLineEdit;
    }
    static const auto &m_pFilterSearchLineEdit(const TavPostProcessingDockWidget &d)
    {
        return d.m_pFilterSearchLineEdit;
    }
    static const auto &m_pFilterSearchLineEdit(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterSearchLineEdit;
    }
    static auto &m_pFilterSmoothButton(TavPostProcessingDockWidget &d) { return d.m_pFilterSmoothButton; }
    static auto &m_pFilterSmoothButton(TavPostProcessingDockWidget *d) { return d->m_pFilterSmoothButton; }
    static auto &m_pFilterSmoothButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterSmoothButton;
    }
    static const auto &m_pFilterSmoothButton(const TavPostProcessingDockWidget &d) { return d.m_pFilterSmoothButton; }
    static const auto &m_pFilterSmoothButton(const TavPostProcessingDockWidget *d) { return d->m_pFilterSmoothButton; }
    // A child widget's own enabled flag is not the whole story in Qt: isEnabled on a child returns
    // false while its group box is disabled. Check the box as well before concluding that the dock
    // disabled a single control.
    static auto &m_pFilterStackGroupBox(TavPostProcessingDockWidget &d) { return d.m_pFilterStackGroupBox; }
    static auto &m_pFilterStackGroupBox(TavPostProcessingDockWidget *d) { return d->m_pFilterStackGroupBox; }
    static auto &m_pFilterStackGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFilterStackGroupBox;
    }
    static const auto &m_pFilterStackGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pFilterStackGroupBox; }
    static const auto &m_pFilterStackGroupBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pFilterStackGroupBox;
    }
    static auto &m_pFinishModeButton(TavPostProcessingDockWidget &d) { return d.m_pFinishModeButton; }
    static auto &m_pFinishModeButton(TavPostProcessingDockWidget *d) { return d->m_pFinishModeButton; }
    static auto &m_pFinishModeButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pFinishModeButton;
    }
    static const auto &m_pFinishModeButton(const TavPostProcessingDockWidget &d) { return d.m_pFinishModeButton; }
    static const auto &m_pFinishModeButton(const TavPostProcessingDockWidget *d) { return d->m_pFinishModeButton; }
    // The grain controls come in two sets, Analog and Fraktal. They share Button, ISO slider,
    // random button, random value and reset button; Form, Mask and Size exist only for Analog
    // here, Iteration only for Fraktal. A helper written for both sets has to treat those as
    // special cases.
    static auto &m_pGrainAnalogButton(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogButton; }
    static auto &m_pGrainAnalogButton(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogButton; }
    static auto &m_pGrainAnalogButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogButton;
    }
    static const auto &m_pGrainAnalogButton(const TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogButton; }
    static const auto &m_pGrainAnalogButton(const TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogButton; }
    static auto &m_pGrainAnalogFormLabel(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogFormLabel; }
    static auto &m_pGrainAnalogFormLabel(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogFormLabel; }
    static auto &m_pGrainAnalogFormLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogFormLabel;
    }
    static const auto &m_pGrainAnalogFormLabel(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogFormLabel;
    }
    static const auto &m_pGrainAnalogFormLabel(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogFormLabel;
    }
    // The ISO slider exists once for each grain set, as separate members. Setting this one does
    // not set m_pGrainFraktalISOSlider.
    static auto &m_pGrainAnalogISOSlider(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogISOSlider; }
    static auto &m_pGrainAnalogISOSlider(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogISOSlider; }
    static auto &m_pGrainAnalogISOSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogISOSlider;
    }
    static const auto &m_pGrainAnalogISOSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogISOSlider;
    }
    static const auto &m_pGrainAnalogISOSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogISOSlider;
    }
    static auto &m_pGrainAnalogMaskLabel(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogMaskLabel; }
    static auto &m_pGrainAnalogMaskLabel(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogMaskLabel; }
    static auto &m_pGrainAnalogMaskLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogMaskLabel;
    }
    static const auto &m_pGrainAnalogMaskLabel(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogMaskLabel;
    }
    static const auto &m_pGrainAnalogMaskLabel(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogMaskLabel;
    }
    static auto &m_pGrainAnalogRandomButton(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogRandomButton; }
    static auto &m_pGrainAnalogRandomButton(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogRandomButton; }
    static auto &m_pGrainAnalogRandomButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogRandomButton;
    }
    static const auto &m_pGrainAnalogRandomButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogRandomButton;
    }
    static const auto &m_pGrainAnalogRandomButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogRandomButton;
    }
    // Look up the type in the dock class before writing. If it is a pointer, an assignment to the
    // result redirects the pointer, and changing what it points to takes a * or ->. The deduced
    // return type shows neither at the call.
    static auto &m_pGrainAnalogRandomValue(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogRandomValue; }
    static auto &m_pGrainAnalogRandomValue(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogRandomValue; }
    static auto &m_pGrainAnalogRandomValue(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogRandomValue;
    }
    static const auto &m_pGrainAnalogRandomValue(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogRandomValue;
    }
    static const auto &m_pGrainAnalogRandomValue(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogRandomValue;
    }
    // Only the accessor's name separates this button from the one for Fraktal. After a click,
    // check the other set too if the test is to prove that it was left untouched.
    static auto &m_pGrainAnalogResetButton(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogResetButton; }
    static auto &m_pGrainAnalogResetButton(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogResetButton; }
    static auto &m_pGrainAnalogResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogResetButton;
    }
    static const auto &m_pGrainAnalogResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogResetButton;
    }
    static const auto &m_pGrainAnalogResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogResetButton;
    }
    static auto &m_pGrainAnalogSizeSlider(TavPostProcessingDockWidget &d) { return d.m_pGrainAnalogSizeSlider; }
    static auto &m_pGrainAnalogSizeSlider(TavPostProcessingDockWidget *d) { return d->m_pGrainAnalogSizeSlider; }
    static auto &m_pGrainAnalogSizeSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainAnalogSizeSlider;
    }
    static const auto &m_pGrainAnalogSizeSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainAnalogSizeSlider;
    }
    static const auto &m_pGrainAnalogSizeSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainAnalogSizeSlider;
    }
    // Button names for both sets follow the same pattern, so whether they exclude each other is
    // decided by the dock and Qt, not here. Read both after changing one.
    static auto &m_pGrainFraktalButton(TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalButton; }
    static auto &m_pGrainFraktalButton(TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalButton; }
    static auto &m_pGrainFraktalButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalButton;
    }
    static const auto &m_pGrainFraktalButton(const TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalButton; }
    static const auto &m_pGrainFraktalButton(const TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalButton; }
    static auto &m_pGrainFraktalISOSlider(TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalISOSlider; }
    static auto &m_pGrainFraktalISOSlider(TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalISOSlider; }
    static auto &m_pGrainFraktalISOSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalISOSlider;
    }
    static const auto &m_pGrainFraktalISOSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalISOSlider;
    }
    static const auto &m_pGrainFraktalISOSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalISOSlider;
    }
    // This control has no Analog counterpart in the struct, so a loop that builds its cases from
    // the shared controls misses it.
    static auto &m_pGrainFraktalIterationSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalIterationSlider;
    }
    static auto &m_pGrainFraktalIterationSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalIterationSlider;
    }
    static auto &m_pGrainFraktalIterationSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalIterationSlider;
    }
    static const auto &m_pGrainFraktalIterationSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalIterationSlider;
    }
    static const auto &m_pGrainFraktalIterationSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalIterationSlider;
    }
    static auto &m_pGrainFraktalRandomButton(TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalRandomButton; }
    static auto &m_pGrainFraktalRandomButton(TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalRandomButton; }
    static auto &m_pGrainFraktalRandomButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalRandomButton;
    }
    static const auto &m_pGrainFraktalRandomButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalRandomButton;
    }
    static const auto &m_pGrainFraktalRandomButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalRandomButton;
    }
    // Where the value is chosen at random by dock code, a test can write a fixed number here and
    // so get the same result on each run, provided that no later step draws a new one.
    static auto &m_pGrainFraktalRandomValue(TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalRandomValue; }
    static auto &m_pGrainFraktalRandomValue(TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalRandomValue; }
    static auto &m_pGrainFraktalRandomValue(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalRandomValue;
    }
    static const auto &m_pGrainFraktalRandomValue(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalRandomValue;
    }
    static const auto &m_pGrainFraktalRandomValue(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalRandomValue;
    }
    static auto &m_pGrainFraktalResetButton(TavPostProcessingDockWidget &d) { return d.m_pGrainFraktalResetButton; }
    static auto &m_pGrainFraktalResetButton(TavPostProcessingDockWidget *d) { return d->m_pGrainFraktalResetButton; }
    static auto &m_pGrainFraktalResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGrainFraktalResetButton;
    }
    static const auto &m_pGrainFraktalResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pGrainFraktalResetButton;
    }
    static const auto &m_pGrainFraktalResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGrainFraktalResetButton;
    }
    // Holds for both grain sets: there is one group box member for grain, not one for Analog and
    // one for Fraktal.
    static auto &m_pGrainGroupBox(TavPostProcessingDockWidget &d) { return d.m_pGrainGroupBox; }
    static auto &m_pGrainGroupBox(TavPostProcessingDockWidget *d) { return d->m_pGrainGroupBox; }
    static auto &m_pGrainGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pGrainGroupBox; }
    static const auto &m_pGrainGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pGrainGroupBox; }
    static const auto &m_pGrainGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pGrainGroupBox; }
    static auto &m_pGreyGroupBox(TavPostProcessingDockWidget &d) { return d.m_pGreyGroupBox; }
    static auto &m_pGreyGroupBox(TavPostProcessingDockWidget *d) { return d->m_pGreyGroupBox; }
    static auto &m_pGreyGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pGreyGroupBox; }
    static const auto &m_pGreyGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pGreyGroupBox; }
    static const auto &m_pGreyGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pGreyGroupBox; }
    // Changing this slider and m_pGreyIntensitySlider is two steps, and each may run its handlers.
    // To have both changes seen together, a test can block the signals of the first control with
    // blockSignals and unblock them before setting the second.
    static auto &m_pGreyHueSlider(TavPostProcessingDockWidget &d) { return d.m_pGreyHueSlider; }
    static auto &m_pGreyHueSlider(TavPostProcessingDockWidget *d) { return d->m_pGreyHueSlider; }
    static auto &m_pGreyHueSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pGreyHueSlider; }
    static const auto &m_pGreyHueSlider(const TavPostProcessingDockWidget &d) { return d.m_pGreyHueSlider; }
    static const auto &m_pGreyHueSlider(const TavPostProcessingDockWidget *d) { return d->m_pGreyHueSlider; }
    static auto &m_pGreyIntensitySlider(TavPostProcessingDockWidget &d) { return d.m_pGreyIntensitySlider; }
    static auto &m_pGreyIntensitySlider(TavPostProcessingDockWidget *d) { return d->m_pGreyIntensitySlider; }
    static auto &m_pGreyIntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGreyIntensitySlider;
    }
    static const auto &m_pGreyIntensitySlider(const TavPostProcessingDockWidget &d) { return d.m_pGreyIntensitySlider; }
    static const auto &m_pGreyIntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pGreyIntensitySlider;
    }
    // A control's signals must not be left blocked from an earlier step, since a click then
    // changes a checkable button's state but no connected slot hears of it.
    static auto &m_pGreyResetButton(TavPostProcessingDockWidget &d) { return d.m_pGreyResetButton; }
    static auto &m_pGreyResetButton(TavPostProcessingDockWidget *d) { return d->m_pGreyResetButton; }
    static auto &m_pGreyResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pGreyResetButton;
    }
    static const auto &m_pGreyResetButton(const TavPostProcessingDockWidget &d) { return d.m_pGreyResetButton; }
    static const auto &m_pGreyResetButton(const TavPostProcessingDockWidget *d) { return d->m_pGreyResetButton; }
    // Reading a row of a Qt list with item() gives null for a row that doesn't exist. Check the
    // count first, so that a failing test reports a wrong count and does not crash.
    static auto &m_pOperatorList(TavPostProcessingDockWidget &d) { return d.m_pOperatorList; }
    static auto &m_pOperatorList(TavPostProcessingDockWidget *d) { return d->m_pOperatorList; }
    static auto &m_pOperatorList(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pOperatorList; }
    static const auto &m_pOperatorList(const TavPostProcessingDockWidget &d) { return d.m_pOperatorList; }
    static const auto &m_pOperatorList(const TavPostProcessingDockWidget *d) { return d->m_pOperatorList; }
    // If this is a Qt stacked widget, setCurrentIndex ignores an index without a page and leaves
    // the current page in place, and currentIndex is -1 when there are no pages. A test that sets
    // a page should read the index back.
    static auto &m_pOperatorStackedWidget(TavPostProcessingDockWidget &d) { return d.m_pOperatorStackedWidget; }
    static auto &m_pOperatorStackedWidget(TavPostProcessingDockWidget *d) { return d->m_pOperatorStackedWidget; }
    static auto &m_pOperatorStackedWidget(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOperatorStackedWidget;
    }
    static const auto &m_pOperatorStackedWidget(const TavPostProcessingDockWidget &d)
    {
        return d.m_pOperatorStackedWidget;
    }
    static const auto &m_pOperatorStackedWidget(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOperatorStackedWidget;
    }
    // The bulk buttons here start with Optimize, and there is a similar pair starting with Stack
    // further down. Both pairs have an All…Active form, so read the first word of the name with
    // care.
    static auto &m_pOptimizeAllActiveButton(TavPostProcessingDockWidget &d) { return d.m_pOptimizeAllActiveButton; }
    static auto &m_pOptimizeAllActiveButton(TavPostProcessingDockWidget *d) { return d->m_pOptimizeAllActiveButton; }
    static auto &m_pOptimizeAllActiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeAllActiveButton;
    }
    static const auto &m_pOptimizeAllActiveButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pOptimizeAllActiveButton;
    }
    static const auto &m_pOptimizeAllActiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeAllActiveButton;
    }
    // The capital A in InActive belongs to the member's name and has to be kept;
    // m_pStackAllInactiveButton is written with a small a. A call with the wrong spelling does not
    // compile.
    static auto &m_pOptimizeAllInActiveButton(TavPostProcessingDockWidget &d) { return d.m_pOptimizeAllInActiveButton; }
    static auto &m_pOptimizeAllInActiveButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeAllInActiveButton;
    }
    static auto &m_pOptimizeAllInActiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeAllInActiveButton;
    }
    static const auto &m_pOptimizeAllInActiveButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pOptimizeAllInActiveButton;
    }
    static const auto &m_pOptimizeAllInActiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeAllInActiveButton;
    }
    // Opacity shown by a slider and opacity used in a computation may be stored in different
    // units. Take the expected number from the dock class and not from the slider's position
    // alone.
    static auto &m_pOptimizeOpacitySlider(TavPostProcessingDockWidget &d) { return d.m_pOptimizeOpacitySlider; }
    static auto &m_pOptimizeOpacitySlider(TavPostProcessingDockWidget *d) { return d->m_pOptimizeOpacitySlider; }
    static auto &m_pOptimizeOpacitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeOpacitySlider;
    }
    static const auto &m_pOptimizeOpacitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pOptimizeOpacitySlider;
    }
    static const auto &m_pOptimizeOpacitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeOpacitySlider;
    }
    static auto &m_pOptimizeResetButton(TavPostProcessingDockWidget &d) { return d.m_pOptimizeResetButton; }
    static auto &m_pOptimizeResetButton(TavPostProcessingDockWidget *d) { return d->m_pOptimizeResetButton; }
    static auto &m_pOptimizeResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeResetButton;
    }
    static const auto &m_pOptimizeResetButton(const TavPostProcessingDockWidget &d) { return d.m_pOptimizeResetButton; }
    static const auto &m_pOptimizeResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeResetButton;
    }
    // The group box uses the stem Optimizer, as m_OptimizerRows does, while the buttons, the
    // slider and the combo box use Optimize. The difference comes with the members' names and has
    // to be kept.
    static auto &m_pOptimizerGroupBox(TavPostProcessingDockWidget &d) { return d.m_pOptimizerGroupBox; }
    static auto &m_pOptimizerGroupBox(TavPostProcessingDockWidget *d) { return d->m_pOptimizerGroupBox; }
    static auto &m_pOptimizerGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizerGroupBox;
    }
    static const auto &m_pOptimizerGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pOptimizerGroupBox; }
    static const auto &m_pOptimizerGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pOptimizerGroupBox; }
    static auto &m_pOptimizeTypBrowserButton(TavPostProcessingDockWidget &d) { return d.m_pOptimizeTypBrowserButton; }
    static auto &m_pOptimizeTypBrowserButton(TavPostProcessingDockWidget *d) { return d->m_pOptimizeTypBrowserButton; }
    static auto &m_pOptimizeTypBrowserButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeTypBrowserButton;
    }
    static const auto &m_pOptimizeTypBrowserButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pOptimizeTypBrowserButton;
    }
    static const auto &m_pOptimizeTypBrowserButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeTypBrowserButton;
    }
    // Filling a Qt combo box can itself change the current index: adding the first item to an
    // empty box moves it from -1 to 0 and sends the signal. Tests that count handler calls should
    // start counting after the box is filled.
    static auto &m_pOptimizeTypComboBox(TavPostProcessingDockWidget &d) { return d.m_pOptimizeTypComboBox; }
    static auto &m_pOptimizeTypComboBox(TavPostProcessingDockWidget *d) { return d->m_pOptimizeTypComboBox; }
    static auto &m_pOptimizeTypComboBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pOptimizeTypComboBox;
    }
    static const auto &m_pOptimizeTypComboBox(const TavPostProcessingDockWidget &d) { return d.m_pOptimizeTypComboBox; }
    static const auto &m_pOptimizeTypComboBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pOptimizeTypComboBox;
    }
    // For a Qt check box, setChecked(true) on a box that is already checked sends nothing. Uncheck
    // it first when the case depends on the connected slot running.
    static auto &m_pPanoramaModeCheckBox(TavPostProcessingDockWidget &d) { return d.m_pPanoramaModeCheckBox; }
    static auto &m_pPanoramaModeCheckBox(TavPostProcessingDockWidget *d) { return d->m_pPanoramaModeCheckBox; }
    static auto &m_pPanoramaModeCheckBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pPanoramaModeCheckBox;
    }
    static const auto &m_pPanoramaModeCheckBox(const TavPostProcessingDockWidget &d)
    {
        return d.m_pPanoramaModeCheckBox;
    }
    static const auto &m_pPanoramaModeCheckBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pPanoramaModeCheckBox;
    }
    // A case can put its own object in place of this pointer. The accessor takes no ownership, so
    // the test has to keep that object alive for as long as the dock may use it, and has to know
    // from the dock class who deletes the one it replaced.
    static auto &m_pProjectStencilPainter(TavPostProcessingDockWidget &d) { return d.m_pProjectStencilPainter; }
    static auto &m_pProjectStencilPainter(TavPostProcessingDockWidget *d) { return d->m_pProjectStencilPainter; }
    static auto &m_pProjectStencilPainter(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pProjectStencilPainter;
    }
    static const auto &m_pProjectStencilPainter(const TavPostProcessingDockWidget &d)
    {
        return d.m_pProjectStencilPainter;
    }
    static const auto &m_pProjectStencilPainter(const TavPostProcessingDockWidget *d)
    {
        return d->m_pProjectStencilPainter;
    }
    static auto &m_pRadarCollapsible(TavPostProcessingDockWidget &d) { return d.m_pRadarCollapsible; }
    static auto &m_pRadarCollapsible(TavPostProcessingDockWidget *d) { return d->m_pRadarCollapsible; }
    static auto &m_pRadarCollapsible(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pRadarCollapsible;
    }
    static const auto &m_pRadarCollapsible(const TavPostProcessingDockWidget &d) { return d.m_pRadarCollapsible; }
    static const auto &m_pRadarCollapsible(const TavPostProcessingDockWidget *d) { return d->m_pRadarCollapsible; }
    // Mouse input for the radar can be tested by sending events to the control, which goes through
    // the dock's own handling, or by writing the position members directly, which goes around it.
    // The two test different things.
    static auto &m_pRadarLabel(TavPostProcessingDockWidget &d) { return d.m_pRadarLabel; }
    static auto &m_pRadarLabel(TavPostProcessingDockWidget *d) { return d->m_pRadarLabel; }
    static auto &m_pRadarLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_pRadarLabel; }
    static const auto &m_pRadarLabel(const TavPostProcessingDockWidget &d) { return d.m_pRadarLabel; }
    static const auto &m_pRadarLabel(const TavPostProcessingDockWidget *d) { return d->m_pRadarLabel; }
    static auto &m_pRadarWindowButton(TavPostProcessingDockWidget &d) { return d.m_pRadarWindowButton; }
    static auto &m_pRadarWindowButton(TavPostProcessingDockWidget *d) { return d->m_pRadarWindowButton; }
    static auto &m_pRadarWindowButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pRadarWindowButton;
    }
    static const auto &m_pRadarWindowButton(const TavPostProcessingDockWidget &d) { return d.m_pRadarWindowButton; }
    static const auto &m_pRadarWindowButton(const TavPostProcessingDockWidget *d) { return d->m_pRadarWindowButton; }
    static auto &m_pRadiusDisplayButton(TavPostProcessingDockWidget &d) { return d.m_pRadiusDisplayButton; }
    static auto &m_pRadiusDisplayButton(TavPostProcessingDockWidget *d) { return d->m_pRadiusDisplayButton; }
    static auto &m_pRadiusDisplayButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pRadiusDisplayButton;
    }
    static const auto &m_pRadiusDisplayButton(const TavPostProcessingDockWidget &d) { return d.m_pRadiusDisplayButton; }
    static const auto &m_pRadiusDisplayButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pRadiusDisplayButton;
    }
    // Active and Open are separate buttons in this group, as they are in the stencil group with
    // m_pStencilActiveButton and m_pStencilOpenButton. The words SelectivePainter and Stencil are
    // what tell the groups apart.
    static auto &m_pSelectivePainterActiveButton(TavPostProcessingDockWidget &d)
    {
        return d.m_pSelectivePainterActiveButton;
    }
    static auto &m_pSelectivePainterActiveButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pSelectivePainterActiveButton;
    }
    static auto &m_pSelectivePainterActiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSelectivePainterActiveButton;
    }
    static const auto &m_pSelectivePainterActiveButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSelectivePainterActiveButton;
    }
    static const auto &m_pSelectivePainterActiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSelectivePainterActiveButton;
    }
    static auto &m_pSelectivePainterGroupBox(TavPostProcessingDockWidget &d) { return d.m_pSelectivePainterGroupBox; }
    static auto &m_pSelectivePainterGroupBox(TavPostProcessingDockWidget *d) { return d->m_pSelectivePainterGroupBox; }
    static auto &m_pSelectivePainterGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSelectivePainterGroupBox;
    }
    static const auto &m_pSelectivePainterGroupBox(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSelectivePainterGroupBox;
    }
    static const auto &m_pSelectivePainterGroupBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSelectivePainterGroupBox;
    }
    static auto &m_pSelectivePainterOpenButton(TavPostProcessingDockWidget &d)
    {
        return d.m_pSelectivePainterOpenButton;
    }
    static auto &m_pSelectivePainterOpenButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pSelectivePainterOpenButton;
    }
    static auto &m_pSelectivePainterOpenButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSelectivePainterOpenButton;
    }
    static const auto &m_pSelectivePainterOpenButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSelectivePainterOpenButton;
    }
    static const auto &m_pSelectivePainterOpenButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSelectivePainterOpenButton;
    }
    // In the sharpening part, many settings appear as a pair: a Slider member and a Values member
    // with the same stem. Nothing here keeps the two in step. A write to Values leaves the slider
    // as it was, so a test should set the side that the tested code reads, or both.
    static auto &m_pSharpenCat1DeNoiseSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1DeNoiseSlider; }
    static auto &m_pSharpenCat1DeNoiseSlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1DeNoiseSlider; }
    static auto &m_pSharpenCat1DeNoiseSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1DeNoiseSlider;
    }
    static const auto &m_pSharpenCat1DeNoiseSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1DeNoiseSlider;
    }
    static const auto &m_pSharpenCat1DeNoiseSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1DeNoiseSlider;
    }
    // The plural name suggests several entries. Changing one of them leaves the rest, so a case
    // that switches between entries should give them different numbers: with 10 and 20 a wrong
    // index shows up, with 10 and 10 it does not.
    static auto &m_pSharpenCat1DeNoiseValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1DeNoiseValues; }
    static auto &m_pSharpenCat1DeNoiseValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1DeNoiseValues; }
    static auto &m_pSharpenCat1DeNoiseValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1DeNoiseValues;
    }
    static const auto &m_pSharpenCat1DeNoiseValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1DeNoiseValues;
    }
    static const auto &m_pSharpenCat1DeNoiseValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1DeNoiseValues;
    }
    static auto &m_pSharpenCat1IntensitySlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1IntensitySlider;
    }
    static auto &m_pSharpenCat1IntensitySlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1IntensitySlider;
    }
    static auto &m_pSharpenCat1IntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1IntensitySlider;
    }
    static const auto &m_pSharpenCat1IntensitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1IntensitySlider;
    }
    static const auto &m_pSharpenCat1IntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1IntensitySlider;
    }
    static auto &m_pSharpenCat1IntensityValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1IntensityValues;
    }
    static auto &m_pSharpenCat1IntensityValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1IntensityValues;
    }
    static auto &m_pSharpenCat1IntensityValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1IntensityValues;
    }
    static const auto &m_pSharpenCat1IntensityValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1IntensityValues;
    }
    static const auto &m_pSharpenCat1IntensityValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1IntensityValues;
    }
    // Text from a Qt label may depend on the language in use. Unless the test fixes the language,
    // check whether the text changed or whether the label is hidden, and not the exact words.
    static auto &m_pSharpenCat1Label(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1Label; }
    static auto &m_pSharpenCat1Label(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1Label; }
    static auto &m_pSharpenCat1Label(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1Label;
    }
    static const auto &m_pSharpenCat1Label(const TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1Label; }
    static const auto &m_pSharpenCat1Label(const TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1Label; }
    // Lum and RGB have a values member each in category 1, next to the two buttons
    // m_pSharpenCat1TypLumButton and m_pSharpenCat1TypRGBButton. Neither accessor looks at which
    // button is checked, so both can be read at any time.
    static auto &m_pSharpenCat1LumValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1LumValues; }
    static auto &m_pSharpenCat1LumValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1LumValues; }
    static auto &m_pSharpenCat1LumValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1LumValues;
    }
    static const auto &m_pSharpenCat1LumValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1LumValues;
    }
    static const auto &m_pSharpenCat1LumValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1LumValues;
    }
    // Quality has a slider and values in categories 1 and 2 only. A test that runs through all
    // three categories has to leave category 3 out here.
    static auto &m_pSharpenCat1QualitySlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1QualitySlider; }
    static auto &m_pSharpenCat1QualitySlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1QualitySlider; }
    static auto &m_pSharpenCat1QualitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1QualitySlider;
    }
    static const auto &m_pSharpenCat1QualitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1QualitySlider;
    }
    static const auto &m_pSharpenCat1QualitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1QualitySlider;
    }
    static auto &m_pSharpenCat1QualityValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1QualityValues; }
    static auto &m_pSharpenCat1QualityValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1QualityValues; }
    static auto &m_pSharpenCat1QualityValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1QualityValues;
    }
    static const auto &m_pSharpenCat1QualityValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1QualityValues;
    }
    static const auto &m_pSharpenCat1QualityValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1QualityValues;
    }
    static auto &m_pSharpenCat1ResetButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1ResetButton; }
    static auto &m_pSharpenCat1ResetButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1ResetButton; }
    static auto &m_pSharpenCat1ResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1ResetButton;
    }
    static const auto &m_pSharpenCat1ResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1ResetButton;
    }
    static const auto &m_pSharpenCat1ResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1ResetButton;
    }
    static auto &m_pSharpenCat1RGBValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1RGBValues; }
    static auto &m_pSharpenCat1RGBValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1RGBValues; }
    static auto &m_pSharpenCat1RGBValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1RGBValues;
    }
    static const auto &m_pSharpenCat1RGBValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1RGBValues;
    }
    static const auto &m_pSharpenCat1RGBValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1RGBValues;
    }
    // Checking this button says nothing certain about m_pSharpenCat1TypRGBButton. Whether the two
    // exclude each other is settled in the dock, so assert the state of both.
    static auto &m_pSharpenCat1TypLumButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1TypLumButton; }
    static auto &m_pSharpenCat1TypLumButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1TypLumButton; }
    static auto &m_pSharpenCat1TypLumButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1TypLumButton;
    }
    static const auto &m_pSharpenCat1TypLumButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1TypLumButton;
    }
    static const auto &m_pSharpenCat1TypLumButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1TypLumButton;
    }
    static auto &m_pSharpenCat1TypRGBButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat1TypRGBButton; }
    static auto &m_pSharpenCat1TypRGBButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat1TypRGBButton; }
    static auto &m_pSharpenCat1TypRGBButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat1TypRGBButton;
    }
    static const auto &m_pSharpenCat1TypRGBButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat1TypRGBButton;
    }
    static const auto &m_pSharpenCat1TypRGBButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat1TypRGBButton;
    }
    // From here on the names differ from those of category 1 in a single digit. Copied test code
    // with the digit left unchanged still compiles and then checks the wrong category.
    static auto &m_pSharpenCat2DeNoiseSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2DeNoiseSlider; }
    static auto &m_pSharpenCat2DeNoiseSlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2DeNoiseSlider; }
    static auto &m_pSharpenCat2DeNoiseSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2DeNoiseSlider;
    }
    static const auto &m_pSharpenCat2DeNoiseSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2DeNoiseSlider;
    }
    static const auto &m_pSharpenCat2DeNoiseSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2DeNoiseSlider;
    }
    static auto &m_pSharpenCat2DeNoiseValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2DeNoiseValues; }
    static auto &m_pSharpenCat2DeNoiseValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2DeNoiseValues; }
    static auto &m_pSharpenCat2DeNoiseValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2DeNoiseValues;
    }
    static const auto &m_pSharpenCat2DeNoiseValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2DeNoiseValues;
    }
    static const auto &m_pSharpenCat2DeNoiseValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2DeNoiseValues;
    }
    // Feinheit exists for categories 2 and 3 and has no accessor for category 1. The German word
    // is part of the member's name and stays as it is, since the accessor has to match it.
    static auto &m_pSharpenCat2FeinheitSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2FeinheitSlider; }
    static auto &m_pSharpenCat2FeinheitSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2FeinheitSlider;
    }
    static auto &m_pSharpenCat2FeinheitSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2FeinheitSlider;
    }
    static const auto &m_pSharpenCat2FeinheitSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2FeinheitSlider;
    }
    static const auto &m_pSharpenCat2FeinheitSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2FeinheitSlider;
    }
    static auto &m_pSharpenCat2FeinheitValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2FeinheitValues; }
    static auto &m_pSharpenCat2FeinheitValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2FeinheitValues;
    }
    static auto &m_pSharpenCat2FeinheitValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2FeinheitValues;
    }
    static const auto &m_pSharpenCat2FeinheitValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2FeinheitValues;
    }
    static const auto &m_pSharpenCat2FeinheitValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2FeinheitValues;
    }
    // Intensity is the setting that, with DeNoise, has both a slider and values in all three
    // categories, which makes these two the ones a shared helper can cover without special cases.
    static auto &m_pSharpenCat2IntensitySlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2IntensitySlider;
    }
    static auto &m_pSharpenCat2IntensitySlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2IntensitySlider;
    }
    static auto &m_pSharpenCat2IntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2IntensitySlider;
    }
    static const auto &m_pSharpenCat2IntensitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2IntensitySlider;
    }
    static const auto &m_pSharpenCat2IntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2IntensitySlider;
    }
    static auto &m_pSharpenCat2IntensityValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2IntensityValues;
    }
    static auto &m_pSharpenCat2IntensityValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2IntensityValues;
    }
    static auto &m_pSharpenCat2IntensityValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2IntensityValues;
    }
    static const auto &m_pSharpenCat2IntensityValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2IntensityValues;
    }
    static const auto &m_pSharpenCat2IntensityValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2IntensityValues;
    }
    static auto &m_pSharpenCat2Label(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2Label; }
    static auto &m_pSharpenCat2Label(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2Label; }
    static auto &m_pSharpenCat2Label(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2Label;
    }
    static const auto &m_pSharpenCat2Label(const TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2Label; }
    static const auto &m_pSharpenCat2Label(const TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2Label; }
    static auto &m_pSharpenCat2QualitySlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2QualitySlider; }
    static auto &m_pSharpenCat2QualitySlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2QualitySlider; }
    static auto &m_pSharpenCat2QualitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2QualitySlider;
    }
    static const auto &m_pSharpenCat2QualitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2QualitySlider;
    }
    static const auto &m_pSharpenCat2QualitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2QualitySlider;
    }
    static auto &m_pSharpenCat2QualityValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2QualityValues; }
    static auto &m_pSharpenCat2QualityValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2QualityValues; }
    static auto &m_pSharpenCat2QualityValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2QualityValues;
    }
    static const auto &m_pSharpenCat2QualityValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2QualityValues;
    }
    static const auto &m_pSharpenCat2QualityValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2QualityValues;
    }
    // The radius pair exists for category 2 alone in this struct, so a helper that takes a
    // category number can't offer it for the others.
    static auto &m_pSharpenCat2RadiusSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2RadiusSlider; }
    static auto &m_pSharpenCat2RadiusSlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2RadiusSlider; }
    static auto &m_pSharpenCat2RadiusSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2RadiusSlider;
    }
    static const auto &m_pSharpenCat2RadiusSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2RadiusSlider;
    }
    static const auto &m_pSharpenCat2RadiusSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2RadiusSlider;
    }
    static auto &m_pSharpenCat2RadiusValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2RadiusValues; }
    static auto &m_pSharpenCat2RadiusValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2RadiusValues; }
    static auto &m_pSharpenCat2RadiusValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2RadiusValues;
    }
    static const auto &m_pSharpenCat2RadiusValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2RadiusValues;
    }
    static const auto &m_pSharpenCat2RadiusValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2RadiusValues;
    }
    static auto &m_pSharpenCat2ResetButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2ResetButton; }
    static auto &m_pSharpenCat2ResetButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2ResetButton; }
    static auto &m_pSharpenCat2ResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2ResetButton;
    }
    static const auto &m_pSharpenCat2ResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2ResetButton;
    }
    static const auto &m_pSharpenCat2ResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2ResetButton;
    }
    // Category 2 has one button for its RGB mode, while category 1 has two type buttons. A test of
    // the mode therefore toggles a single state here and picks between two controls there.
    static auto &m_pSharpenCat2RGBModeButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat2RGBModeButton; }
    static auto &m_pSharpenCat2RGBModeButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat2RGBModeButton; }
    static auto &m_pSharpenCat2RGBModeButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat2RGBModeButton;
    }
    static const auto &m_pSharpenCat2RGBModeButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat2RGBModeButton;
    }
    static const auto &m_pSharpenCat2RGBModeButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat2RGBModeButton;
    }
    // Category 3 has the smallest set: DeNoise, Feinheit, Intensity, a label and a reset button.
    // It has no Quality or Radius accessor, and adding one here compiles only if the dock class
    // has the member.
    static auto &m_pSharpenCat3DeNoiseSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3DeNoiseSlider; }
    static auto &m_pSharpenCat3DeNoiseSlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat3DeNoiseSlider; }
    static auto &m_pSharpenCat3DeNoiseSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3DeNoiseSlider;
    }
    static const auto &m_pSharpenCat3DeNoiseSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3DeNoiseSlider;
    }
    static const auto &m_pSharpenCat3DeNoiseSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3DeNoiseSlider;
    }
    static auto &m_pSharpenCat3DeNoiseValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3DeNoiseValues; }
    static auto &m_pSharpenCat3DeNoiseValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat3DeNoiseValues; }
    static auto &m_pSharpenCat3DeNoiseValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3DeNoiseValues;
    }
    static const auto &m_pSharpenCat3DeNoiseValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3DeNoiseValues;
    }
    static const auto &m_pSharpenCat3DeNoiseValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3DeNoiseValues;
    }
    static auto &m_pSharpenCat3FeinheitSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3FeinheitSlider; }
    static auto &m_pSharpenCat3FeinheitSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3FeinheitSlider;
    }
    static auto &m_pSharpenCat3FeinheitSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3FeinheitSlider;
    }
    static const auto &m_pSharpenCat3FeinheitSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3FeinheitSlider;
    }
    static const auto &m_pSharpenCat3FeinheitSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3FeinheitSlider;
    }
    static auto &m_pSharpenCat3FeinheitValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3FeinheitValues; }
    static auto &m_pSharpenCat3FeinheitValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3FeinheitValues;
    }
    static auto &m_pSharpenCat3FeinheitValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3FeinheitValues;
    }
    static const auto &m_pSharpenCat3FeinheitValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3FeinheitValues;
    }
    static const auto &m_pSharpenCat3FeinheitValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3FeinheitValues;
    }
    static auto &m_pSharpenCat3IntensitySlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3IntensitySlider;
    }
    static auto &m_pSharpenCat3IntensitySlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3IntensitySlider;
    }
    static auto &m_pSharpenCat3IntensitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3IntensitySlider;
    }
    static const auto &m_pSharpenCat3IntensitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3IntensitySlider;
    }
    static const auto &m_pSharpenCat3IntensitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3IntensitySlider;
    }
    static auto &m_pSharpenCat3IntensityValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3IntensityValues;
    }
    static auto &m_pSharpenCat3IntensityValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3IntensityValues;
    }
    static auto &m_pSharpenCat3IntensityValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3IntensityValues;
    }
    static const auto &m_pSharpenCat3IntensityValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3IntensityValues;
    }
    static const auto &m_pSharpenCat3IntensityValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3IntensityValues;
    }
    static auto &m_pSharpenCat3Label(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3Label; }
    static auto &m_pSharpenCat3Label(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat3Label; }
    static auto &m_pSharpenCat3Label(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3Label;
    }
    static const auto &m_pSharpenCat3Label(const TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3Label; }
    static const auto &m_pSharpenCat3Label(const TavPostProcessingDockWidget *d) { return d->m_pSharpenCat3Label; }
    // One of several reset buttons for sharpening, beside those for categories 1 and 2, General
    // and Preset. To show that a reset stays within its part, give the other parts values that are
    // not their defaults beforehand.
    static auto &m_pSharpenCat3ResetButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenCat3ResetButton; }
    static auto &m_pSharpenCat3ResetButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenCat3ResetButton; }
    static auto &m_pSharpenCat3ResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCat3ResetButton;
    }
    static const auto &m_pSharpenCat3ResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCat3ResetButton;
    }
    static const auto &m_pSharpenCat3ResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCat3ResetButton;
    }
    // These members spell out Category where the sliders say Cat. There is one accessor per
    // category and no array, so a helper that receives a number from 1 to 3 needs a switch to get
    // from the number to the member.
    static auto &m_pSharpenCategory1ButtonValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory1ButtonValues;
    }
    static auto &m_pSharpenCategory1ButtonValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory1ButtonValues;
    }
    static auto &m_pSharpenCategory1ButtonValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCategory1ButtonValues;
    }
    static const auto &m_pSharpenCategory1ButtonValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory1ButtonValues;
    }
    static const auto &m_pSharpenCategory1ButtonValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory1ButtonValues;
    }
    static auto &m_pSharpenCategory2ButtonValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory2ButtonValues;
    }
    static auto &m_pSharpenCategory2ButtonValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory2ButtonValues;
    }
    static auto &m_pSharpenCategory2ButtonValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCategory2ButtonValues;
    }
    static const auto &m_pSharpenCategory2ButtonValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory2ButtonValues;
    }
    static const auto &m_pSharpenCategory2ButtonValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory2ButtonValues;
    }
    static auto &m_pSharpenCategory3ButtonValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory3ButtonValues;
    }
    static auto &m_pSharpenCategory3ButtonValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory3ButtonValues;
    }
    static auto &m_pSharpenCategory3ButtonValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenCategory3ButtonValues;
    }
    static const auto &m_pSharpenCategory3ButtonValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenCategory3ButtonValues;
    }
    static const auto &m_pSharpenCategory3ButtonValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenCategory3ButtonValues;
    }
    // Has no slider with the same stem, unlike Brightness, Brillance, Color, Detail and Fog in
    // this General group. Code that builds Slider and Values pairs has to leave it out.
    static auto &m_pSharpenGeneralActiveValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralActiveValues;
    }
    static auto &m_pSharpenGeneralActiveValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralActiveValues;
    }
    static auto &m_pSharpenGeneralActiveValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralActiveValues;
    }
    static const auto &m_pSharpenGeneralActiveValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralActiveValues;
    }
    static const auto &m_pSharpenGeneralActiveValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralActiveValues;
    }
    // Brightness and Brillance begin alike and have the same two members each. If the types match,
    // swapping them by mistake compiles, so use different numbers for the two in a test.
    static auto &m_pSharpenGeneralBrightnessSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrightnessSlider;
    }
    static auto &m_pSharpenGeneralBrightnessSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrightnessSlider;
    }
    static auto &m_pSharpenGeneralBrightnessSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralBrightnessSlider;
    }
    static const auto &m_pSharpenGeneralBrightnessSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrightnessSlider;
    }
    static const auto &m_pSharpenGeneralBrightnessSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrightnessSlider;
    }
    static auto &m_pSharpenGeneralBrightnessValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrightnessValues;
    }
    static auto &m_pSharpenGeneralBrightnessValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrightnessValues;
    }
    static auto &m_pSharpenGeneralBrightnessValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralBrightnessValues;
    }
    static const auto &m_pSharpenGeneralBrightnessValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrightnessValues;
    }
    static const auto &m_pSharpenGeneralBrightnessValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrightnessValues;
    }
    // Brillance is spelled as in the dock class. Correcting the word here alone would leave the
    // accessor body naming a member that doesn't exist.
    static auto &m_pSharpenGeneralBrillanceSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrillanceSlider;
    }
    static auto &m_pSharpenGeneralBrillanceSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrillanceSlider;
    }
    static auto &m_pSharpenGeneralBrillanceSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralBrillanceSlider;
    }
    static const auto &m_pSharpenGeneralBrillanceSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrillanceSlider;
    }
    static const auto &m_pSharpenGeneralBrillanceSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrillanceSlider;
    }
    static auto &m_pSharpenGeneralBrillanceValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrillanceValues;
    }
    static auto &m_pSharpenGeneralBrillanceValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrillanceValues;
    }
    static auto &m_pSharpenGeneralBrillanceValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralBrillanceValues;
    }
    static const auto &m_pSharpenGeneralBrillanceValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralBrillanceValues;
    }
    static const auto &m_pSharpenGeneralBrillanceValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralBrillanceValues;
    }
    // If an exact number matters, remember that a Qt slider holds whole numbers. A stored fraction
    // has to be scaled on the way: with a factor of 100, for example, 0.256 becomes 25 or 26
    // depending on rounding, and the way back gives 0.25 or 0.26.
    static auto &m_pSharpenGeneralColorSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralColorSlider; }
    static auto &m_pSharpenGeneralColorSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralColorSlider;
    }
    static auto &m_pSharpenGeneralColorSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralColorSlider;
    }
    static const auto &m_pSharpenGeneralColorSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralColorSlider;
    }
    static const auto &m_pSharpenGeneralColorSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralColorSlider;
    }
    static auto &m_pSharpenGeneralColorValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralColorValues; }
    static auto &m_pSharpenGeneralColorValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralColorValues;
    }
    static auto &m_pSharpenGeneralColorValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralColorValues;
    }
    static const auto &m_pSharpenGeneralColorValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralColorValues;
    }
    static const auto &m_pSharpenGeneralColorValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralColorValues;
    }
    static auto &m_pSharpenGeneralDetailSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralDetailSlider;
    }
    static auto &m_pSharpenGeneralDetailSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralDetailSlider;
    }
    static auto &m_pSharpenGeneralDetailSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralDetailSlider;
    }
    static const auto &m_pSharpenGeneralDetailSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralDetailSlider;
    }
    static const auto &m_pSharpenGeneralDetailSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralDetailSlider;
    }
    static auto &m_pSharpenGeneralDetailValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralDetailValues;
    }
    static auto &m_pSharpenGeneralDetailValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralDetailValues;
    }
    static auto &m_pSharpenGeneralDetailValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralDetailValues;
    }
    static const auto &m_pSharpenGeneralDetailValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralDetailValues;
    }
    static const auto &m_pSharpenGeneralDetailValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralDetailValues;
    }
    // The last of the five slider and values pairs in the General group. A test that covers the
    // group completely goes through all five and sees to the Active values separately.
    static auto &m_pSharpenGeneralFogSlider(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralFogSlider; }
    static auto &m_pSharpenGeneralFogSlider(TavPostProcessingDockWidget *d) { return d->m_pSharpenGeneralFogSlider; }
    static auto &m_pSharpenGeneralFogSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralFogSlider;
    }
    static const auto &m_pSharpenGeneralFogSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralFogSlider;
    }
    static const auto &m_pSharpenGeneralFogSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralFogSlider;
    }
    static auto &m_pSharpenGeneralFogValues(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralFogValues; }
    static auto &m_pSharpenGeneralFogValues(TavPostProcessingDockWidget *d) { return d->m_pSharpenGeneralFogValues; }
    static auto &m_pSharpenGeneralFogValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralFogValues;
    }
    static const auto &m_pSharpenGeneralFogValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralFogValues;
    }
    static const auto &m_pSharpenGeneralFogValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralFogValues;
    }
    static auto &m_pSharpenGeneralLabel(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralLabel; }
    static auto &m_pSharpenGeneralLabel(TavPostProcessingDockWidget *d) { return d->m_pSharpenGeneralLabel; }
    static auto &m_pSharpenGeneralLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralLabel;
    }
    static const auto &m_pSharpenGeneralLabel(const TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralLabel; }
    static const auto &m_pSharpenGeneralLabel(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralLabel;
    }
    static auto &m_pSharpenGeneralResetButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenGeneralResetButton; }
    static auto &m_pSharpenGeneralResetButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralResetButton;
    }
    static auto &m_pSharpenGeneralResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGeneralResetButton;
    }
    static const auto &m_pSharpenGeneralResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenGeneralResetButton;
    }
    static const auto &m_pSharpenGeneralResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenGeneralResetButton;
    }
    static auto &m_pSharpenGroupBox(TavPostProcessingDockWidget &d) { return d.m_pSharpenGroupBox; }
    static auto &m_pSharpenGroupBox(TavPostProcessingDockWidget *d) { return d->m_pSharpenGroupBox; }
    static auto &m_pSharpenGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenGroupBox;
    }
    static const auto &m_pSharpenGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pSharpenGroupBox; }
    static const auto &m_pSharpenGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pSharpenGroupBox; }
    static auto &m_pSharpenMethodLabel(TavPostProcessingDockWidget &d) { return d.m_pSharpenMethodLabel; }
    static auto &m_pSharpenMethodLabel(TavPostProcessingDockWidget *d) { return d->m_pSharpenMethodLabel; }
    static auto &m_pSharpenMethodLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenMethodLabel;
    }
    static const auto &m_pSharpenMethodLabel(const TavPostProcessingDockWidget &d) { return d.m_pSharpenMethodLabel; }
    static const auto &m_pSharpenMethodLabel(const TavPostProcessingDockWidget *d) { return d->m_pSharpenMethodLabel; }
    // The selected entry and the stored choices are separate members: this is the control,
    // m_pSharpenPresetComboBoxValues the values beside it. Writing the second does not move the
    // selection in the first.
    static auto &m_pSharpenPresetComboBox(TavPostProcessingDockWidget &d) { return d.m_pSharpenPresetComboBox; }
    static auto &m_pSharpenPresetComboBox(TavPostProcessingDockWidget *d) { return d->m_pSharpenPresetComboBox; }
    static auto &m_pSharpenPresetComboBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenPresetComboBox;
    }
    static const auto &m_pSharpenPresetComboBox(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenPresetComboBox;
    }
    static const auto &m_pSharpenPresetComboBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenPresetComboBox;
    }
    static auto &m_pSharpenPresetComboBoxValues(TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenPresetComboBoxValues;
    }
    static auto &m_pSharpenPresetComboBoxValues(TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenPresetComboBoxValues;
    }
    static auto &m_pSharpenPresetComboBoxValues(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenPresetComboBoxValues;
    }
    static const auto &m_pSharpenPresetComboBoxValues(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenPresetComboBoxValues;
    }
    static const auto &m_pSharpenPresetComboBoxValues(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenPresetComboBoxValues;
    }
    // Resets from different parts can write to the same members. Read the values again after the
    // click through a new call or a held reference, not from a copy made earlier.
    static auto &m_pSharpenPresetResetButton(TavPostProcessingDockWidget &d) { return d.m_pSharpenPresetResetButton; }
    static auto &m_pSharpenPresetResetButton(TavPostProcessingDockWidget *d) { return d->m_pSharpenPresetResetButton; }
    static auto &m_pSharpenPresetResetButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenPresetResetButton;
    }
    static const auto &m_pSharpenPresetResetButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pSharpenPresetResetButton;
    }
    static const auto &m_pSharpenPresetResetButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pSharpenPresetResetButton;
    }
    static auto &m_pSharpenRGBLabel(TavPostProcessingDockWidget &d) { return d.m_pSharpenRGBLabel; }
    static auto &m_pSharpenRGBLabel(TavPostProcessingDockWidget *d) { return d->m_pSharpenRGBLabel; }
    static auto &m_pSharpenRGBLabel(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenRGBLabel;
    }
    static const auto &m_pSharpenRGBLabel(const TavPostProcessingDockWidget &d) { return d.m_pSharpenRGBLabel; }
    static const auto &m_pSharpenRGBLabel(const TavPostProcessingDockWidget *d) { return d->m_pSharpenRGBLabel; }
    // For a Qt widget, isVisible returns false as long as its window has not been shown, even if
    // nobody hid it. In a test that never shows the dock, use isHidden to find out whether the
    // dock hid this line on purpose.
    static auto &m_pSharpenSeparator1(TavPostProcessingDockWidget &d) { return d.m_pSharpenSeparator1; }
    static auto &m_pSharpenSeparator1(TavPostProcessingDockWidget *d) { return d->m_pSharpenSeparator1; }
    static auto &m_pSharpenSeparator1(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenSeparator1;
    }
    static const auto &m_pSharpenSeparator1(const TavPostProcessingDockWidget &d) { return d.m_pSharpenSeparator1; }
    static const auto &m_pSharpenSeparator1(const TavPostProcessingDockWidget *d) { return d->m_pSharpenSeparator1; }
    static auto &m_pSharpenSeparator2(TavPostProcessingDockWidget &d) { return d.m_pSharpenSeparator2; }
    static auto &m_pSharpenSeparator2(TavPostProcessingDockWidget *d) { return d->m_pSharpenSeparator2; }
    static auto &m_pSharpenSeparator2(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pSharpenSeparator2;
    }
    static const auto &m_pSharpenSeparator2(const TavPostProcessingDockWidget &d) { return d.m_pSharpenSeparator2; }
    static const auto &m_pSharpenSeparator2(const TavPostProcessingDockWidget *d) { return d->m_pSharpenSeparator2; }
    // The stack buttons change several operators in one go. To see which ones were affected, copy
    // m_abOperatorActive before the click and compare entry by entry afterwards.
    static auto &m_pStackAllActiveButton(TavPostProcessingDockWidget &d) { return d.m_pStackAllActiveButton; }
    static auto &m_pStackAllActiveButton(TavPostProcessingDockWidget *d) { return d->m_pStackAllActiveButton; }
    static auto &m_pStackAllActiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStackAllActiveButton;
    }
    static const auto &m_pStackAllActiveButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pStackAllActiveButton;
    }
    static const auto &m_pStackAllActiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStackAllActiveButton;
    }
    static auto &m_pStackAllInactiveButton(TavPostProcessingDockWidget &d) { return d.m_pStackAllInactiveButton; }
    static auto &m_pStackAllInactiveButton(TavPostProcessingDockWidget *d) { return d->m_pStackAllInactiveButton; }
    static auto &m_pStackAllInactiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStackAllInactiveButton;
    }
    static const auto &m_pStackAllInactiveButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pStackAllInactiveButton;
    }
    static const auto &m_pStackAllInactiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStackAllInactiveButton;
    }
    // OnlyThis and UpToThis depend on the notion of a current operator, so a test should choose
    // the current row first. For the difference to show, pick a row in the middle: on the first
    // row the two names would describe the same selection.
    static auto &m_pStackOnlyThisButton(TavPostProcessingDockWidget &d) { return d.m_pStackOnlyThisButton; }
    static auto &m_pStackOnlyThisButton(TavPostProcessingDockWidget *d) { return d->m_pStackOnlyThisButton; }
    static auto &m_pStackOnlyThisButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStackOnlyThisButton;
    }
    static const auto &m_pStackOnlyThisButton(const TavPostProcessingDockWidget &d) { return d.m_pStackOnlyThisButton; }
    static const auto &m_pStackOnlyThisButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStackOnlyThisButton;
    }
    static auto &m_pStackUpToThisButton(TavPostProcessingDockWidget &d) { return d.m_pStackUpToThisButton; }
    static auto &m_pStackUpToThisButton(TavPostProcessingDockWidget *d) { return d->m_pStackUpToThisButton; }
    static auto &m_pStackUpToThisButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStackUpToThisButton;
    }
    static const auto &m_pStackUpToThisButton(const TavPostProcessingDockWidget &d) { return d.m_pStackUpToThisButton; }
    static const auto &m_pStackUpToThisButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStackUpToThisButton;
    }
    // Beside the button there is the pointer m_pProjectStencilPainter, which is set separately. A
    // case that clicks here has to prepare that member too if the connected code follows it.
    static auto &m_pStencilActiveButton(TavPostProcessingDockWidget &d) { return d.m_pStencilActiveButton; }
    static auto &m_pStencilActiveButton(TavPostProcessingDockWidget *d) { return d->m_pStencilActiveButton; }
    static auto &m_pStencilActiveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStencilActiveButton;
    }
    static const auto &m_pStencilActiveButton(const TavPostProcessingDockWidget &d) { return d.m_pStencilActiveButton; }
    static const auto &m_pStencilActiveButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStencilActiveButton;
    }
    static auto &m_pStencilGroupBox(TavPostProcessingDockWidget &d) { return d.m_pStencilGroupBox; }
    static auto &m_pStencilGroupBox(TavPostProcessingDockWidget *d) { return d->m_pStencilGroupBox; }
    static auto &m_pStencilGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStencilGroupBox;
    }
    static const auto &m_pStencilGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pStencilGroupBox; }
    static const auto &m_pStencilGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pStencilGroupBox; }
    static auto &m_pStencilOpenButton(TavPostProcessingDockWidget &d) { return d.m_pStencilOpenButton; }
    static auto &m_pStencilOpenButton(TavPostProcessingDockWidget *d) { return d->m_pStencilOpenButton; }
    static auto &m_pStencilOpenButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStencilOpenButton;
    }
    static const auto &m_pStencilOpenButton(const TavPostProcessingDockWidget &d) { return d.m_pStencilOpenButton; }
    static const auto &m_pStencilOpenButton(const TavPostProcessingDockWidget *d) { return d->m_pStencilOpenButton; }
    // Full and Zero are two buttons whose effect shows in other members. Start from values that
    // lie between the extremes, so that both clicks cause a visible change.
    static auto &m_pStructureFullButton(TavPostProcessingDockWidget &d) { return d.m_pStructureFullButton; }
    static auto &m_pStructureFullButton(TavPostProcessingDockWidget *d) { return d->m_pStructureFullButton; }
    static auto &m_pStructureFullButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureFullButton;
    }
    static const auto &m_pStructureFullButton(const TavPostProcessingDockWidget &d) { return d.m_pStructureFullButton; }
    static const auto &m_pStructureFullButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureFullButton;
    }
    static auto &m_pStructureGroupBox(TavPostProcessingDockWidget &d) { return d.m_pStructureGroupBox; }
    static auto &m_pStructureGroupBox(TavPostProcessingDockWidget *d) { return d->m_pStructureGroupBox; }
    static auto &m_pStructureGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureGroupBox;
    }
    static const auto &m_pStructureGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pStructureGroupBox; }
    static const auto &m_pStructureGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pStructureGroupBox; }
    // The two lines are numbered members and not an array, so each has its own accessor and a test
    // names both.
    static auto &m_pStructureLine1(TavPostProcessingDockWidget &d) { return d.m_pStructureLine1; }
    static auto &m_pStructureLine1(TavPostProcessingDockWidget *d) { return d->m_pStructureLine1; }
    static auto &m_pStructureLine1(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureLine1;
    }
    static const auto &m_pStructureLine1(const TavPostProcessingDockWidget &d) { return d.m_pStructureLine1; }
    static const auto &m_pStructureLine1(const TavPostProcessingDockWidget *d) { return d->m_pStructureLine1; }
    static auto &m_pStructureLine2(TavPostProcessingDockWidget &d) { return d.m_pStructureLine2; }
    static auto &m_pStructureLine2(TavPostProcessingDockWidget *d) { return d->m_pStructureLine2; }
    static auto &m_pStructureLine2(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureLine2;
    }
    static const auto &m_pStructureLine2(const TavPostProcessingDockWidget &d) { return d.m_pStructureLine2; }
    static const auto &m_pStructureLine2(const TavPostProcessingDockWidget *d) { return d->m_pStructureLine2; }
    static auto &m_pStructureShowButton(TavPostProcessingDockWidget &d) { return d.m_pStructureShowButton; }
    static auto &m_pStructureShowButton(TavPostProcessingDockWidget *d) { return d->m_pStructureShowButton; }
    static auto &m_pStructureShowButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureShowButton;
    }
    static const auto &m_pStructureShowButton(const TavPostProcessingDockWidget &d) { return d.m_pStructureShowButton; }
    static const auto &m_pStructureShowButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureShowButton;
    }
    static auto &m_pStructureSmoothSlider(TavPostProcessingDockWidget &d) { return d.m_pStructureSmoothSlider; }
    static auto &m_pStructureSmoothSlider(TavPostProcessingDockWidget *d) { return d->m_pStructureSmoothSlider; }
    static auto &m_pStructureSmoothSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureSmoothSlider;
    }
    static const auto &m_pStructureSmoothSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pStructureSmoothSlider;
    }
    static const auto &m_pStructureSmoothSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureSmoothSlider;
    }
    // The name has the prefix m_p and yet a plural, while other groups of buttons use m_ap. The
    // accessor works for an array, a pointer to a first element or a container alike; but with a
    // bare pointer the length is not part of the type, and std::size or a range-based for loop
    // does not compile.
    static auto &m_pStructureTypButtons(TavPostProcessingDockWidget &d) { return d.m_pStructureTypButtons; }
    static auto &m_pStructureTypButtons(TavPostProcessingDockWidget *d) { return d->m_pStructureTypButtons; }
    static auto &m_pStructureTypButtons(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureTypButtons;
    }
    static const auto &m_pStructureTypButtons(const TavPostProcessingDockWidget &d) { return d.m_pStructureTypButtons; }
    static const auto &m_pStructureTypButtons(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureTypButtons;
    }
    // As with the buttons above, the dock class decides how many sliders there are. When the
    // member is a pointer to a first element, an index past the end is not detected and has
    // undefined behaviour.
    static auto &m_pStructureValueSliders(TavPostProcessingDockWidget &d) { return d.m_pStructureValueSliders; }
    static auto &m_pStructureValueSliders(TavPostProcessingDockWidget *d) { return d->m_pStructureValueSliders; }
    static auto &m_pStructureValueSliders(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureValueSliders;
    }
    static const auto &m_pStructureValueSliders(const TavPostProcessingDockWidget &d)
    {
        return d.m_pStructureValueSliders;
    }
    static const auto &m_pStructureValueSliders(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureValueSliders;
    }
    static auto &m_pStructureZeroButton(TavPostProcessingDockWidget &d) { return d.m_pStructureZeroButton; }
    static auto &m_pStructureZeroButton(TavPostProcessingDockWidget *d) { return d->m_pStructureZeroButton; }
    static auto &m_pStructureZeroButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pStructureZeroButton;
    }
    static const auto &m_pStructureZeroButton(const TavPostProcessingDockWidget &d) { return d.m_pStructureZeroButton; }
    static const auto &m_pStructureZeroButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pStructureZeroButton;
    }
    static auto &m_pTonemappingCollapsible(TavPostProcessingDockWidget &d) { return d.m_pTonemappingCollapsible; }
    static auto &m_pTonemappingCollapsible(TavPostProcessingDockWidget *d) { return d->m_pTonemappingCollapsible; }
    static auto &m_pTonemappingCollapsible(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingCollapsible;
    }
    static const auto &m_pTonemappingCollapsible(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingCollapsible;
    }
    static const auto &m_pTonemappingCollapsible(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingCollapsible;
    }
    // If the slider's range is set by dock code, take the limits from its minimum() and maximum()
    // and not from fixed numbers in the test; the case then still reaches both ends after a change
    // of range.
    static auto &m_pTonemappingEdgeProtectSlider(TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingEdgeProtectSlider;
    }
    static auto &m_pTonemappingEdgeProtectSlider(TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingEdgeProtectSlider;
    }
    static auto &m_pTonemappingEdgeProtectSlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingEdgeProtectSlider;
    }
    static const auto &m_pTonemappingEdgeProtectSlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingEdgeProtectSlider;
    }
    static const auto &m_pTonemappingEdgeProtectSlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingEdgeProtectSlider;
    }
    static auto &m_pTonemappingList(TavPostProcessingDockWidget &d) { return d.m_pTonemappingList; }
    static auto &m_pTonemappingList(TavPostProcessingDockWidget *d) { return d->m_pTonemappingList; }
    static auto &m_pTonemappingList(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingList;
    }
    static const auto &m_pTonemappingList(const TavPostProcessingDockWidget &d) { return d.m_pTonemappingList; }
    static const auto &m_pTonemappingList(const TavPostProcessingDockWidget *d) { return d->m_pTonemappingList; }
    // Day, Dusk and Night are three separate members. To go through them in a loop, a test
    // collects the three pointers itself, and it should look at the other two after clicking one.
    static auto &m_pTonemappingMultipleDayButton(TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleDayButton;
    }
    static auto &m_pTonemappingMultipleDayButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleDayButton;
    }
    static auto &m_pTonemappingMultipleDayButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingMultipleDayButton;
    }
    static const auto &m_pTonemappingMultipleDayButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleDayButton;
    }
    static const auto &m_pTonemappingMultipleDayButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleDayButton;
    }
    static auto &m_pTonemappingMultipleDuskButton(TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleDuskButton;
    }
    static auto &m_pTonemappingMultipleDuskButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleDuskButton;
    }
    static auto &m_pTonemappingMultipleDuskButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingMultipleDuskButton;
    }
    static const auto &m_pTonemappingMultipleDuskButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleDuskButton;
    }
    static const auto &m_pTonemappingMultipleDuskButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleDuskButton;
    }
    // A checkable Qt group box that is unchecked disables its children, and click() on a disabled
    // button does nothing. Check the box first when a test is to click the three buttons by code.
    static auto &m_pTonemappingMultipleGroupBox(TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleGroupBox;
    }
    static auto &m_pTonemappingMultipleGroupBox(TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleGroupBox;
    }
    static auto &m_pTonemappingMultipleGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingMultipleGroupBox;
    }
    static const auto &m_pTonemappingMultipleGroupBox(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleGroupBox;
    }
    static const auto &m_pTonemappingMultipleGroupBox(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleGroupBox;
    }
    static auto &m_pTonemappingMultipleNightButton(TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleNightButton;
    }
    static auto &m_pTonemappingMultipleNightButton(TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleNightButton;
    }
    static auto &m_pTonemappingMultipleNightButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pTonemappingMultipleNightButton;
    }
    static const auto &m_pTonemappingMultipleNightButton(const TavPostProcessingDockWidget &d)
    {
        return d.m_pTonemappingMultipleNightButton;
    }
    static const auto &m_pTonemappingMultipleNightButton(const TavPostProcessingDockWidget *d)
    {
        return d->m_pTonemappingMultipleNightButton;
    }
    // Text put in here may contain characters outside ASCII, quotation marks or nothing at all.
    // Those are the useful cases for a field whose content is later written elsewhere; the
    // accessor passes on whatever the control holds.
    static auto &m_pWebAnimAutorLineEdit(TavPostProcessingDockWidget &d) { return d.m_pWebAnimAutorLineEdit; }
    static auto &m_pWebAnimAutorLineEdit(TavPostProcessingDockWidget *d) { return d->m_pWebAnimAutorLineEdit; }
    static auto &m_pWebAnimAutorLineEdit(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pWebAnimAutorLineEdit;
    }
    static const auto &m_pWebAnimAutorLineEdit(const TavPostProcessingDockWidget &d)
    {
        return d.m_pWebAnimAutorLineEdit;
    }
    static const auto &m_pWebAnimAutorLineEdit(const TavPostProcessingDockWidget *d)
    {
        return d->m_pWebAnimAutorLineEdit;
    }
    static auto &m_pWebAnimGroupBox(TavPostProcessingDockWidget &d) { return d.m_pWebAnimGroupBox; }
    static auto &m_pWebAnimGroupBox(TavPostProcessingDockWidget *d) { return d->m_pWebAnimGroupBox; }
    static auto &m_pWebAnimGroupBox(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pWebAnimGroupBox;
    }
    static const auto &m_pWebAnimGroupBox(const TavPostProcessingDockWidget &d) { return d.m_pWebAnimGroupBox; }
    static const auto &m_pWebAnimGroupBox(const TavPostProcessingDockWidget *d) { return d->m_pWebAnimGroupBox; }
    static auto &m_pWebAnimJpgQualitySlider(TavPostProcessingDockWidget &d) { return d.m_pWebAnimJpgQualitySlider; }
    static auto &m_pWebAnimJpgQualitySlider(TavPostProcessingDockWidget *d) { return d->m_pWebAnimJpgQualitySlider; }
    static auto &m_pWebAnimJpgQualitySlider(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pWebAnimJpgQualitySlider;
    }
    static const auto &m_pWebAnimJpgQualitySlider(const TavPostProcessingDockWidget &d)
    {
        return d.m_pWebAnimJpgQualitySlider;
    }
    static const auto &m_pWebAnimJpgQualitySlider(const TavPostProcessingDockWidget *d)
    {
        return d->m_pWebAnimJpgQualitySlider;
    }
    // Before clicking this from a test, find out in the dock class what the slot asks for and
    // where it writes, since a file dialog would halt the run until someone answers it.
    static auto &m_pWebAnimSaveButton(TavPostProcessingDockWidget &d) { return d.m_pWebAnimSaveButton; }
    static auto &m_pWebAnimSaveButton(TavPostProcessingDockWidget *d) { return d->m_pWebAnimSaveButton; }
    static auto &m_pWebAnimSaveButton(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pWebAnimSaveButton;
    }
    static const auto &m_pWebAnimSaveButton(const TavPostProcessingDockWidget &d) { return d.m_pWebAnimSaveButton; }
    static const auto &m_pWebAnimSaveButton(const TavPostProcessingDockWidget *d) { return d->m_pWebAnimSaveButton; }
    static auto &m_pWebAnimTitleLineEdit(TavPostProcessingDockWidget &d) { return d.m_pWebAnimTitleLineEdit; }
    static auto &m_pWebAnimTitleLineEdit(TavPostProcessingDockWidget *d) { return d->m_pWebAnimTitleLineEdit; }
    static auto &m_pWebAnimTitleLineEdit(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_pWebAnimTitleLineEdit;
    }
    static const auto &m_pWebAnimTitleLineEdit(const TavPostProcessingDockWidget &d)
    {
        return d.m_pWebAnimTitleLineEdit;
    }
    static const auto &m_pWebAnimTitleLineEdit(const TavPostProcessingDockWidget *d)
    {
        return d->m_pWebAnimTitleLineEdit;
    }
    // A live string, so a comparison over time needs a copy. With const auto before =
    // m_strInfoText(d) the old text is kept and can be compared after the dock call; with const
    // auto &before both sides are the same string and always equal.
    static auto &m_strInfoText(TavPostProcessingDockWidget &d) { return d.m_strInfoText; }
    static auto &m_strInfoText(TavPostProcessingDockWidget *d) { return d->m_strInfoText; }
    static auto &m_strInfoText(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_strInfoText; }
    static const auto &m_strInfoText(const TavPostProcessingDockWidget &d) { return d.m_strInfoText; }
    static const auto &m_strInfoText(const TavPostProcessingDockWidget *d) { return d->m_strInfoText; }
    // A path written here is stored without a check that it exists. Point it to a directory that
    // belongs to the test, so that dock code which reads or writes there does not touch the user's
    // own files.
    static auto &m_strInitialUserPath(TavPostProcessingDockWidget &d) { return d.m_strInitialUserPath; }
    static auto &m_strInitialUserPath(TavPostProcessingDockWidget *d) { return d->m_strInitialUserPath; }
    static auto &m_strInitialUserPath(const std::unique_ptr<TavPostProcessingDockWidget> &d)
    {
        return d->m_strInitialUserPath;
    }
    static const auto &m_strInitialUserPath(const TavPostProcessingDockWidget &d) { return d.m_strInitialUserPath; }
    static const auto &m_strInitialUserPath(const TavPostProcessingDockWidget *d) { return d->m_strInitialUserPath; }
    // Gives the container and not a copy of its entries. Adding or removing an entry can move the
    // others in memory, so take references to single entries again after a dock call that may
    // change the count.
    static auto &m_vecOperators(TavPostProcessingDockWidget &d) { return d.m_vecOperators; }
    static auto &m_vecOperators(TavPostProcessingDockWidget *d) { return d->m_vecOperators; }
    static auto &m_vecOperators(const std::unique_ptr<TavPostProcessingDockWidget> &d) { return d->m_vecOperators; }
    static const auto &m_vecOperators(const TavPostProcessingDockWidget &d) { return d.m_vecOperators; }
    static const auto &m_vecOperators(const TavPostProcessingDockWidget *d) { return d->m_vecOperators; }
    // Takes no dock, because the member is static and belongs to the class. Whatever it holds is
    // shared by all docks in the process, and the const return keeps one test from changing it for
    // the next. Don't read it while another source's global objects are being initialised: the
    // order between source files is not fixed, and a table that needs dynamic initialisation may
    // not be filled yet.
    static const auto &s_Addons() { return TavPostProcessingDockWidget::s_Addons; }
    // The reference remains valid without any dock, since a static member lives until the program
    // ends. A test may therefore keep it across cases.
    static const auto &s_PPOperatorColors() { return TavPostProcessingDockWidget::s_PPOperatorColors; }
    // The class name in front is required: SharpenPresetTable alone would mean this accessor
    // inside its own body. There are also no call brackets after the name, so the member itself is
    // returned and nothing is invoked.
    static const auto &SharpenPresetTable() { return TavPostProcessingDockWidget::SharpenPresetTable; }
    // Reads the same table the dock class uses, so a test can derive its expected numbers from it.
    // Such a test follows a change in the weights and does not notice a wrong entry; pinning the
    // entries down takes literal numbers in the test.
    static const auto &SharpenRGBWeights() { return TavPostProcessingDockWidget::SharpenRGBWeights; }
};

#endif
