// The geometry painter window: showing it on a picker, the list
// operations of its canvas, what its bars enable, and that the picker hears
// of every finished edit once and of nothing unfinished.
#include "tools/cgepabottomcontrols.h"
#include "open_window_document.h"
#include "tools/cgepatopcontrols.h"
#include "tools/cgeometry.h"
#include "tools/cgeometrylabel.h"
#include "tools/cgeometrypainter.h"
#include "gui_contextmenupushbutton.h"
#include "ikithost.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class GeometryPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A flat grey picture: differences between two canvas pixmaps of the same size can then
        // come only from what the geometries add.
        picture.assign(std::size_t(300) * 200 * 3, 30000);
        CGeometryLabel::s_ResultSource = [this](int *w, int *h) {
            *w = 300;
            *h = 200;
            return picture.data();
        };
        painter = new CGeometryPainter(nullptr, OpenWindowDocument());
        picker = new TavPositionPicker(TavPositionPicker::eMODE_GEOMETRY, "Geometrie", nullptr);
        // With zero as the default of every point, each slot has type 0 and the picker starts
        // without geometries.
        for (unsigned i = 0; i < TavPositionPicker::kPoints; ++i)
            picker->SetDefaultValue(0.0f, 0.0f, i);
        picker->ResetToDefaultValues(false);
        canvas = painter->Canvas();
        bottom = painter->BottomControls();
        top = painter->TopControls();
    }
    void TearDown() override
    {
        CGeometryPainter::s_RunHook = nullptr;
        CGeometryLabel::s_ResultSource = nullptr;
        // The painter goes before the picker, since it still holds the pointer it was shown with.
        delete painter;
        delete picker;
    }
    // Opens the painter on the picker and runs `body` while it is shown.
    bool Run(const std::function<void()> &body, int result = GUI::CDialog::eACCEPTED)
    {
        // The hook captures `body` by reference, so it is valid only for the Show call below; Run
        // sets it anew each time and TearDown clears it. The enter event is sent by hand so that
        // the shapes are shown wherever the real pointer is.
        CGeometryPainter::s_RunHook = [&, result](CGeometryPainter *w) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(w, &enter);
            body();
            w->hide();
            return result;
        };
        return painter->Show(picker, "Schärfen");
    }
    // Fills the given slots with the positive defaults and marks each through its sharpness, so
    // slot 3 carries 0.03. SlotMark reads the mark back and shows where a geometry went after the
    // list was changed.
    void UseSlots(std::initializer_list<unsigned> used)
    {
        for (unsigned s : used) {
            canvas->Geometry(s)->SetDefaults(true);
            SGeometryData d = canvas->Geometry(s)->GetData();
            d.Sharpness = 0.01f * float(s); // tells the slots apart
            canvas->Geometry(s)->SetData(d);
        }
    }
    float SlotMark(unsigned s) const { return canvas->Geometry(s)->GetData().Sharpness; }

    std::vector<unsigned short> picture;
    CGeometryPainter *painter = nullptr;
    TavPositionPicker *picker = nullptr;
    CGeometryLabel *canvas = nullptr;
    CGePaBottomControls *bottom = nullptr;
    CGePaTopControls *top = nullptr;
};

} // namespace

TEST_F(GeometryPainterTest, ShowNeedsAPickerAndReturnsFalseOnlyForAControlledClose)
{
    // No hook is set yet, so this false comes from the missing picker and not from a dialog
    // result.
    EXPECT_FALSE(painter->Show(nullptr, "x"));
    EXPECT_TRUE(Run([] {}, GUI::CDialog::eREJECTED)); // Esc or the close button
    EXPECT_TRUE(Run([] {}, GUI::CDialog::eACCEPTED));
    EXPECT_FALSE(Run([] {}, GUI::CDialog::eCONTROLLED_CLOSED));
    EXPECT_EQ(painter->Title()->text(), "Schärfen");
    EXPECT_EQ(painter->Picker(), picker);
    EXPECT_FALSE(painter->Refresh()); // hidden
}

TEST_F(GeometryPainterTest, AddingWritesTheDefaultSetIntoThePickerOnce)
{
    // The spy is in place before the painter opens, so a signal sent by merely showing it would
    // break the count of one.
    QSignalSpy spy(picker, &TavPositionPicker::valueUpdated);
    Run([&] { QTest::mouseClick(bottom->Button(CGePaBottomControls::eADD_POS), Qt::LeftButton); });
    EXPECT_EQ(spy.count(), 1);
    float v[256];
    picker->GetValues(v);
    const float want[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(v[k], want[k]);
    // The other 31 slots must still be empty. ASSERT stops at the first wrong value instead of
    // reporting up to 248 of them.
    for (int k = 8; k < 256; ++k)
        ASSERT_EQ(v[k], 0.0f) << k;
}

TEST_F(GeometryPainterTest, ListOperations)
{
    // Delete packs the slots behind and selects the highest used one.
    UseSlots({0, 1, 2, 3, 4});
    canvas->SelectGeometry(2);
    // Slots 3 and 4 move down by one, so slot 2 now carries mark 0.03, slot 3 carries 0.04 and
    // slot 4 is free. The selection goes to slot 3, the last one in use.
    canvas->DeleteSelectedGeometry();
    EXPECT_EQ(canvas->GetNumGeometries(), 4u);
    EXPECT_FLOAT_EQ(SlotMark(2), 0.03f);
    EXPECT_FLOAT_EQ(SlotMark(3), 0.04f);
    EXPECT_FALSE(canvas->Geometry(4)->IsInUse());
    EXPECT_EQ(canvas->GetSelectedGeometry(), 3u);

    // Duplicate copies into the lowest free slot at the picture's centre.
    SGeometryData moved = canvas->Geometry(3)->GetData();
    // The original is moved off the middle, so that a duplicate at 0.5 cannot be mistaken for a
    // plain copy of its position.
    moved.CenterX = 0.1f;
    canvas->Geometry(3)->SetData(moved);
    canvas->DuplicateSelectedGeometry();
    EXPECT_EQ(canvas->GetSelectedGeometry(), 4u);
    EXPECT_FLOAT_EQ(SlotMark(4), 0.04f);
    EXPECT_FLOAT_EQ(canvas->Geometry(4)->GetData().CenterX, 0.5f);

    // Next wraps from the highest used slot to 0; previous from 0 to the highest.
    canvas->SelectOther(true);
    EXPECT_EQ(canvas->GetSelectedGeometry(), 0u);
    canvas->SelectOther(false);
    EXPECT_EQ(canvas->GetSelectedGeometry(), 4u);
    // With nothing selected, stepping back starts at the highest used slot.
    canvas->DeselectGeometries();
    canvas->SelectOther(false);
    EXPECT_EQ(canvas->GetSelectedGeometry(), 4u);

    // A gap left by the picker's data is not skipped: the selection stays.
    canvas->Geometry(1)->Reset();
    canvas->SelectGeometry(0);
    // Slot 1 is empty while 2 to 4 are in use. Stepping looks only at the direct neighbour and
    // gives up there.
    canvas->SelectOther(true);
    EXPECT_EQ(canvas->GetSelectedGeometry(), 0u);

    // Invert swaps positive and negative; all 32 in use leave no room to add.
    canvas->InvertSelectedGeometry();
    EXPECT_EQ(canvas->Geometry(0)->GetData().Type, 2);
    // Slot 0 goes back from 2 to 1, while the empty slot 1 must keep type 0 and not come into use.
    canvas->InvertAll();
    EXPECT_EQ(canvas->Geometry(0)->GetData().Type, 1);
    EXPECT_FALSE(canvas->Geometry(1)->IsInUse());
    for (unsigned i = 0; i < CGeometryLabel::kGeometries; ++i)
        if (!canvas->Geometry(i)->IsInUse())
            canvas->Geometry(i)->SetDefaults(false);
    const unsigned before = canvas->GetNumGeometries();
    canvas->AddGeometry(true);
    canvas->DuplicateSelectedGeometry();
    EXPECT_EQ(before, 32u);
    EXPECT_EQ(canvas->GetNumGeometries(), 32u);
    // The edits above went straight to the canvas, so the window is updated before its buttons are
    // checked.
    painter->Update();
    EXPECT_FALSE(bottom->Button(CGePaBottomControls::eADD_POS)->isEnabled());
    EXPECT_FALSE(bottom->Button(CGePaBottomControls::eDUPLICATE)->isEnabled());
}

TEST_F(GeometryPainterTest, BarsFollowTheSelection)
{
    Run([&] {
        EXPECT_FALSE(top->Slider(0)->isEnabled());
        EXPECT_FALSE(bottom->Button(CGePaBottomControls::eRESET)->isEnabled());
        // Adding also selects the new geometry, which is why the sliders become usable without a
        // further click.
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eADD_NEG), Qt::LeftButton);
        // The new geometry's values reach the sliders; one in use: no stepping.
        EXPECT_TRUE(top->Slider(0)->isEnabled());
        EXPECT_FLOAT_EQ(top->Slider(0)->GetValueF(), 0.5f);
        EXPECT_FLOAT_EQ(top->Slider(2)->GetValueF(), 1.0f);
        EXPECT_FALSE(bottom->Button(CGePaBottomControls::eNEXT)->isEnabled());
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eADD_POS), Qt::LeftButton);
        EXPECT_TRUE(bottom->Button(CGePaBottomControls::eNEXT)->isEnabled());
        EXPECT_TRUE(bottom->Button(CGePaBottomControls::eDELETE)->isEnabled());
    });
}

TEST_F(GeometryPainterTest, ThePickerHearsOfFinishedEditsOnly)
{
    QSignalSpy spy(picker, &TavPositionPicker::valueUpdated);
    Run([&] {
        // Added directly on the canvas, not through the button, so the picker hears nothing; the
        // count of 0 during the drag below covers this too.
        canvas->AddGeometry(true);
        painter->Update();
        CGeometry *g = canvas->Geometry(0);
        const QPoint c = g->GetCenter();
        auto mouse = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), b, bs, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &e);
        };
        // A move on the canvas: once, at the release.
        mouse(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, c + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, c + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(spy.count(), 0);
        mouse(QEvent::MouseButtonRelease, c + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(spy.count(), 1);

        // A slider: every step re-renders, the picker hears of the release.
        emit top->Slider(1)->controlUpdated();
        // The slider's signals are emitted by hand: controlUpdated stands for a step while
        // dragging, controlFinished for the release. Only the second may raise the count.
        emit top->Slider(1)->controlUpdated();
        EXPECT_EQ(spy.count(), 1);
        emit top->Slider(1)->controlFinished();
        EXPECT_EQ(spy.count(), 2);

        // Selecting another geometry and changing the display only re-render.
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eADD_POS), Qt::LeftButton);
        EXPECT_EQ(spy.count(), 3);
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eNEXT), Qt::LeftButton);
        QTest::mouseClick(bottom->DisplayButton(2), Qt::LeftButton);
        EXPECT_EQ(bottom->GetDisplayGeometries(), 2);
        QTest::mouseClick(bottom->DisplayButton(2), Qt::LeftButton); // the checked one again keeps the choice
        EXPECT_EQ(bottom->GetDisplayGeometries(), 2);
        EXPECT_EQ(spy.count(), 3);
    });
    float v[256];
    picker->GetValues(v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    // Value 6 is the centre's x. It started at 0.5 and was dragged 20 pixels to the right; value 8
    // is the type of the second geometry.
    EXPECT_GT(v[6], 0.5f); // moved to the right
    EXPECT_FLOAT_EQ(v[8], 1.0f);
}

TEST_F(GeometryPainterTest, ThePreviewRowFollowsTheDisplayChoice)
{
    Run([&] {
        canvas->AddGeometry(true);
        canvas->AddGeometry(false);
        canvas->DeselectGeometries();
        canvas->SelectGeometry(1);
        struct SCase {
            int button;
            float set0, set1; // type written for slots 0 and 1
        };
        // The row holds eight values per slot, the type first, so slot 1 begins at index 8. Choice
        // 2 writes both geometries, types 1 and 2. Choice 1 writes only the selected slot 1 and
        // leaves slot 0 with type 0.
        const SCase cases[] = {{2, 1.0f, 2.0f}, {1, 0.0f, 2.0f}};
        for (const SCase &c : cases) {
            QTest::mouseClick(bottom->DisplayButton(c.button), Qt::LeftButton);
            EXPECT_FLOAT_EQ(canvas->GeometryRow()[0], c.set0) << c.button;
            EXPECT_FLOAT_EQ(canvas->GeometryRow()[8], c.set1) << c.button;
        }
        // The pointer outside the window: the bare picture, whatever the choice.
        const QImage shaped = canvas->pixmap().toImage();
        QTest::mouseClick(bottom->DisplayButton(0), Qt::LeftButton);
        EXPECT_NE(canvas->pixmap().toImage(), shaped);
    });
}

namespace {

// Answers the reset question and records it.
class CAnswerHost : public IKitHost {
public:
    QString ExpandStyleCodes(const QString &text) override { return text; }
    void SetPreviewRadiusText(const QString &) override {}
    bool AlwaysAskSafetyQuestions() const override { return true; }
    // Each call is recorded by its title, so the test can prove that the question was asked,
    // whatever the answer was.
    bool AskYesNo(QWidget *, const QString &title, const QString &, const QString &, const QString &) override
    {
        titles << title;
        return answer;
    }
    bool answer = false;
    QStringList titles;
};

} // namespace

TEST_F(GeometryPainterTest, ResetAsksAndClearsToThePickersDefaults)
{
    CAnswerHost host;
    // The host lives on the stack and has to be uninstalled before this test returns.
    IKitHost::Install(&host);
    UseSlots({0, 1});
    // The picker is filled before the spy exists, so this write is not counted. The body then
    // loads the two geometries from the picker into the canvas.
    canvas->GetGeometries(picker);
    QSignalSpy spy(picker, &TavPositionPicker::valueUpdated);
    Run([&] {
        canvas->SetGeometries(picker);
        EXPECT_EQ(canvas->GetNumGeometries(), 2u);
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eRESET), Qt::LeftButton); // "no"
        EXPECT_EQ(canvas->GetNumGeometries(), 2u);
        host.answer = true;
        QTest::mouseClick(bottom->Button(CGePaBottomControls::eRESET), Qt::LeftButton);
        EXPECT_EQ(canvas->GetNumGeometries(), 0u);
    });
    IKitHost::Uninstall(&host);
    EXPECT_EQ(host.titles, QStringList({"Alle Geometrien löschen", "Alle Geometrien löschen"}));
    // Both clicks asked, but only the confirmed reset reached the picker.
    EXPECT_EQ(spy.count(), 1);
    float v[256];
    picker->GetValues(v);
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[8], 0.0f);
}
