// The magnifier "Lupe": its section and label, the position rules of a
// redraw, the compare toggle on any press, the lock shortcut, the compare
// window's record and the section's state in "collapsibles.ini".
#include "panel_fixture.h"

#include "MP_calc.h"
#include "postprocessing/panels/_qradarlabel.h"
#include "tavcollapsible.h"

#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using D = TavPostProcessingDockWidget;

// A dock whose magnifier draws from two small generated pictures.
struct RadarFixture : PanelFixture {
    // Width and height differ, so a mix-up of the two shows in the compare test.
    int w = 64, h = 48;
    std::vector<unsigned short> before, after;
    bool pictures = true;
    // The answer to the dock's question whether the mouse is over the preview; tests switch it to
    // check the lock shortcut.
    bool mouseOver = true;
    // Fills the pictures with opposite patterns and hooks them into the dock class, where the
    // magnifier fetches them on a redraw.
    RadarFixture()
    {
        // The cast makes the multiplication run in size_t: 64 * 48 * 3 = 9216 values.
        before.assign(size_t(w) * h * 3, 0);
        after.assign(size_t(w) * h * 3, 0);
        for (size_t i = 0; i < before.size(); ++i) {
            // The two pictures add up to 65535 at every index. Index 10, for example, holds 370
            // before and 65165 after. As 65535 is odd, the two values can never be equal, so the
            // pictures differ everywhere.
            before[i] = static_cast<unsigned short>((i * 37) & 0xffff);
            after[i] = static_cast<unsigned short>(0xffff - before[i]);
        }
        // When pictures is false the hook returns null and leaves both sizes unwritten, so the
        // caller has to test the pointer before using them.
        D::s_RadarPicture = [this](bool processed, int *pw, int *ph) -> unsigned short * {
            if (!pictures)
                return nullptr;
            *pw = w;
            *ph = h;
            return processed ? after.data() : before.data();
        };
        D::s_MouseOverPreview = [this] { return mouseOver; };
        // The size mode is global to the library. In mode 1 a requested position is taken as it
        // is, which the position tests rely on.
        MP_UI_SetImageSizeMode(1);
    }
    // The hooks capture this fixture, and the compare hook refers to a test's local variables, so
    // none of them may stay set after the test.
    ~RadarFixture()
    {
        D::s_RadarPicture = nullptr;
        D::s_MouseOverPreview = nullptr;
        D::s_ShowCompareWindow = nullptr;
        MP_UI_SetImageSizeMode(1);
    }
    // Returns the label's picture as an independent image, so a copy taken earlier can be compared
    // with a later redraw. Before the first redraw it is a null image.
    QImage Shown() const { return TavPostProcessingDockTestAccess::m_pRadarLabel(dock)->pixmap().toImage(); }
};

// Covers the section before anything is drawn, then after collapsing it and after changing the
// dock mode. The compare button must stay reachable in the collapsed section.
TEST(RadarPanel, BuiltAsAnOpenSectionWithButtonAndLabel)
{
    RadarFixture f;
    D &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pRadarCollapsible(d), nullptr);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->IsOpened());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->maximumWidth(), 285);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pRadarLabel(d)->size(), QSize(262, 196));
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pRadarWindowButton(d)->text(), " RadarWindow Button");
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pRadarWindowButton(d)->icon().isNull());
    // Building draws nothing; the label gets its first picture from a redraw.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pRadarLabel(d)->pixmap().isNull());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_iRadarMode(d), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.5f);
    // Closing hides the label but keeps the compare button.
    TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->Collapse(false);
    // The tests ask isHidden() and not isVisible(), because the dock itself is not shown and
    // isVisible() would be false for its children in any case.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pRadarLabel(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pRadarWindowButton(d)->isHidden());
    // Both dock modes keep it.
    TavPostProcessingDockTestAccess::m_pExpertModeButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->isHidden());
}

// A redraw keeps two positions: the actual one that is drawn and the last one requested. The table
// covers when a request becomes the actual position; the request is stored as given in all six
// cases.
TEST(RadarPanel, RedrawMovesUnlessLockedAndAlwaysRemembersTheRequest)
{
    // An expected pair of 0.5, 0.5 means the request was ignored and the start position kept. This
    // holds for (-1, -1), for a y of 0 and for the locked case, while an x of 0 is accepted. In
    // size mode 2 the request (0.25, 0.75) ends at (0.5, 1.0).
    const struct {
        int sizeMode;
        bool locked;
        float x, y;
        float expectX, expectY;
    } cases[] = {
        {1, false, 0.25f, 0.75f, 0.25f, 0.75f}, {2, false, 0.25f, 0.75f, 0.5f, 1.0f},
        {1, false, -1.0f, -1.0f, 0.5f, 0.5f},   {1, false, 0.3f, 0.0f, 0.5f, 0.5f},
        {1, false, 0.0f, 0.2f, 0.0f, 0.2f},     {1, true, 0.1f, 0.1f, 0.5f, 0.5f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sizeMode << c.locked << c.x << "/" << c.y);
        // A new dock per case, so an ignored request leaves the centre and not the result of the
        // case before.
        RadarFixture f;
        D &d = *f.dock;
        // Has to follow the fixture, whose constructor sets the mode to 1.
        MP_UI_SetImageSizeMode(c.sizeMode);
        TavPostProcessingDockTestAccess::m_bRadarLocked(d) = c.locked;
        TavPostProcessingDockTestAccess::UpdateRadarLabel(d, c.x, c.y);
        EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), c.expectX);
        EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualY(d), c.expectY);
        // The raw request is kept even if it was ignored or converted for the actual position.
        EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastX(d), c.x);
        EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastY(d), c.y);
        // The label is drawn in full size in these cases too, including the locked one and the one
        // with negative coordinates.
        EXPECT_EQ(f.Shown().size(), QSize(262, 196));
    }
}

// When the hook delivers no picture, the redraw has to leave the label alone but still take over
// the new position.
TEST(RadarPanel, WithoutPicturesTheLabelKeepsItsPicture)
{
    RadarFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.5f, 0.5f);
    const QImage first = f.Shown();
    // Without this check two null images would compare equal below and the test would prove
    // nothing.
    ASSERT_FALSE(first.isNull());
    f.pictures = false;
    // Mode 1 draws differently, so an unchanged label shows that nothing was drawn.
    TavPostProcessingDockTestAccess::m_iRadarMode(d) = 1;
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.2f, 0.2f);
    EXPECT_EQ(f.Shown(), first);
    // The position moved although nothing could be drawn, so the next successful redraw starts
    // from 0.2.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.2f);
}

// The toggle hangs on the press and not on a particular button. Three single clicks and one double
// click are sent, and the mode is followed through them.
TEST(RadarPanel, AnyPressTogglesTheCompareDisplayAndADoubleClickTogglesTwice)
{
    RadarFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.5f, 0.5f);
    // Kept from before the first toggle for the comparison after the loop.
    const QImage mode0 = f.Shown();
    int expected = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(TavPostProcessingDockTestAccess::m_pRadarLabel(d), b, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(TavPostProcessingDockTestAccess::m_pRadarLabel(d), b, Qt::NoModifier, QPoint(10, 10));
        // Three toggles go 1, 0, 1, so the loop ends in mode 1 and the picture can be compared
        // with the one from mode 0.
        expected = 1 - expected;
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_iRadarMode(d), expected) << b;
    }
    EXPECT_NE(f.Shown(), mode0); // mode 1 is drawn differently
    // A double click arrives as a press, a release, a double-click press
    // and a release: two toggles, so it ends as before.
    QSignalSpy clicks(TavPostProcessingDockTestAccess::m_pRadarLabel(d), &_QRadarLabel::clicked);
    const QPointF p(10, 10);
    // The events are built by hand to fix their order. For a release the set of held buttons is
    // empty, as Qt reports the state after the event.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, TavPostProcessingDockTestAccess::m_pRadarLabel(d)->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(TavPostProcessingDockTestAccess::m_pRadarLabel(d), &e);
    }
    // The press and the double-click press emit the signal once each; the two releases emit
    // nothing.
    EXPECT_EQ(clicks.count(), 2);
    // From mode 1 the two toggles go to 0 and back to 1.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_iRadarMode(d), 1);
    // The click redraws in place.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastX(d), -1.0f);
    // A click redraws with the request (-1, -1), which the position rules ignore, so the magnifier
    // stays where it was.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.5f);
}

// The shortcut takes effect when the dock is shown and the mouse is over the preview. The steps
// fail each condition once, then lock, unlock and lock again while following the position.
TEST(RadarPanel, LockShortcutOnlyWhileShownAndOverThePreview)
{
    RadarFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.3f, 0.4f);
    // The mouse hook already answers true here, so the hidden dock is what blocks the lock.
    TavPostProcessingDockTestAccess::OnRadarLock(d); // hidden dock
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    d.show();
    // Now the dock is shown, and the mouse position alone has to block it.
    f.mouseOver = false;
    TavPostProcessingDockTestAccess::OnRadarLock(d);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    f.mouseOver = true;
    TavPostProcessingDockTestAccess::OnRadarLock(d);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    // Locked: the mouse no longer moves it, but the request is remembered.
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.9f, 0.9f);
    // The request for 0.9 is stored as the last one while the drawn position stays at 0.3. The
    // difference is what the unlock uses next.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.3f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastX(d), 0.9f);
    // Unlocking redraws at the last request, which then moves it.
    TavPostProcessingDockTestAccess::OnRadarLock(d);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    // Unlocking redraws at the remembered 0.9, so the magnifier jumps from 0.3 to where the mouse
    // last asked for it.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.9f);
    // After a click the last request is (-1, -1): the lock keeps the place.
    TavPostProcessingDockTestAccess::RadarLabelClicked(d);
    TavPostProcessingDockTestAccess::OnRadarLock(d);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    // The redraw that comes with locking uses (-1, -1), which is ignored, so 0.9 survives.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.9f);
    d.hide();
}

// Reset returns the position, request, mode and lock to their start values and draws; clearing
// replaces what is drawn.
TEST(RadarPanel, ResetAndClear)
{
    RadarFixture f;
    D &d = *f.dock;
    // Position, mode and lock are first moved off their defaults, since a reset that did nothing
    // would otherwise pass.
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.1f, 0.2f);
    TavPostProcessingDockTestAccess::m_iRadarMode(d) = 1;
    TavPostProcessingDockTestAccess::m_bRadarLocked(d) = true;
    TavPostProcessingDockTestAccess::ResetRadarLabel(d);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualY(d), 0.5f);
    // The remembered request is centred too. If it kept 0.1, the next unlock would move the
    // magnifier back there.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarLastX(d), 0.5f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_iRadarMode(d), 0);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_bRadarLocked(d));
    const QImage drawn = f.Shown();
    // A cleared label still holds a picture of full size, just with other contents; it does not go
    // back to the null pixmap it had after the build.
    TavPostProcessingDockTestAccess::ClearRadarLabel(d);
    EXPECT_EQ(f.Shown().size(), QSize(262, 196));
    EXPECT_NE(f.Shown(), drawn);
}

// The key text is filled into the tooltip's placeholder, and the tooltip is written anew on each
// call, so an old key cannot linger.
TEST(RadarPanel, TooltipNamesTheLockKey)
{
    RadarFixture f;
    D &d = *f.dock;
    // Looks through the labels inside the section, since the tooltip is set on one of them. It
    // returns the last non-empty text found, or an empty string.
    auto titleTip = [&] {
        QString tip;
        for (QLabel *l : TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->findChildren<QLabel *>())
            if (!l->toolTip().isEmpty())
                tip = l->toolTip();
        return tip;
    };
    TavPostProcessingDockTestAccess::UpdateRadarTooltip(d, "Ctrl+L");
    // The section itself must have no tooltip, because Qt would then show it over child widgets
    // that have none of their own.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pRadarCollapsible(d)->toolTip().isEmpty());
    EXPECT_TRUE(titleTip().startsWith("<H3><p>"));
    EXPECT_TRUE(titleTip().contains("Ctrl+L"));
    // The placeholder has to be gone, which shows that the key text took its place.
    EXPECT_FALSE(titleTip().contains("%1"));
    // An empty key text adds nothing.
    TavPostProcessingDockTestAccess::UpdateRadarTooltip(d, QString());
    // With an empty key the placeholder, the old key and the sentence about locking must all
    // disappear; a leftover sentence would name no key.
    EXPECT_FALSE(titleTip().contains("%1"));
    EXPECT_FALSE(titleTip().contains("Ctrl+L"));
    EXPECT_FALSE(titleTip().contains("Lupe fixieren"));
}

// The hook stands in for the compare window and keeps the record it was given, so the test can
// check which pictures, sizes and centre the button passes on.
TEST(RadarPanel, CompareButtonOpensTheCompareWindowOnBothPictures)
{
    RadarFixture f;
    D &d = *f.dock;
    int calls = 0;
    // Zeroed at the start, so a field the dock left out would be seen as 0 or null.
    MP_SRCOMPARE_DATA seen{};
    std::wstring title;
    // The hook refers to local variables and is removed by the fixture's destructor. The title is
    // copied during the call, so the check below does not depend on how long the pointer stays
    // valid; a null title becomes an empty one.
    D::s_ShowCompareWindow = [&](const MP_SRCOMPARE_DATA &data) {
        ++calls;
        seen = data;
        title = data.title ? data.title : L"";
    };
    TavPostProcessingDockTestAccess::m_pRadarWindowButton(d)->click();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(title, L"Vergleichsansicht");
    // Picture A is the unprocessed and B the processed one; swapped sides would fail these address
    // checks.
    EXPECT_EQ(seen.pictureA, f.before.data());
    EXPECT_EQ(seen.pictureB, f.after.data());
    // Width and height are 64 and 48, so a swap of the two cannot go unnoticed.
    EXPECT_EQ(seen.widthA, 64);
    EXPECT_EQ(seen.heightB, 48);
    EXPECT_EQ(seen.split, 0);
    // Nothing was drawn before, so the centre is the magnifier's start position.
    EXPECT_FLOAT_EQ(seen.centreX, 0.5f);
    EXPECT_FLOAT_EQ(seen.centreY, 0.5f);
}

// One dock writes the state and a second one reads it, as two program runs would.
TEST(RadarPanel, CollapsiblesFileCarriesTheRealSectionAcrossRuns)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("collapsibles.ini");
    // Closed comes first because a new section is open, so that round needs the file to be read.
    // The open round then has to overwrite the closed state left in the same folder.
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        {
            PanelFixture f;
            // The folder has to be set before the state is read or written, as the file is placed
            // in it.
            f.dock->SetInitialUserPath(dir.path() + "/");
            // In the second round this loads the closed state from the first, so the section is
            // then really opened and not just left open.
            f.dock->CollapsiblesFromSettings();
            TavPostProcessingDockTestAccess::m_pRadarCollapsible(f.dock)->Collapse(open);
            f.dock->CollapsiblesToSettings();
        }
        ASSERT_TRUE(QFile::exists(file));
        PanelFixture g;
        g.dock->SetInitialUserPath(dir.path() + "/");
        g.dock->CollapsiblesFromSettings();
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pRadarCollapsible(g.dock)->IsOpened(), open);
    }
}

// The magnifier's state goes into the project file, but loading the file must leave the current
// state alone, as with the optimizer.
TEST(RadarPanel, ProjectWritesTheMagnifierStateButLoadingKeepsIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    RadarFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::UpdateRadarLabel(d, 0.25f, 0.75f);
    // The click switches to mode 1 and leaves -1 as the last request, so both keys hold something
    // other than their start values.
    TavPostProcessingDockTestAccess::RadarLabelClicked(d);
    {
        // The block ends before the file is read, which makes QSettings write its values.
        QSettings s(file, QSettings::IniFormat);
        d.SaveProject(s, dir.path());
    }
    QSettings s(file, QSettings::IniFormat);
    EXPECT_FLOAT_EQ(s.value("PostProcessingDock/RadarActualX").toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(s.value("PostProcessingDock/RadarActualY").toFloat(), 0.75f);
    EXPECT_EQ(s.value("PostProcessingDock/RadarMode").toInt(), 1);
    EXPECT_FLOAT_EQ(s.value("PostProcessingDock/RadarLastX").toFloat(), -1.0f);
    EXPECT_FALSE(s.value("PostProcessingDock/RadarLocked").toBool());
    // After the reset the dock differs from the file, with mode 0 against 1 and x 0.5 against
    // 0.25. Values taken over by the load would show.
    TavPostProcessingDockTestAccess::ResetRadarLabel(d);
    d.LoadProject(s, dir.path());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_iRadarMode(d), 0);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fRadarActualX(d), 0.5f);
}

} // namespace
