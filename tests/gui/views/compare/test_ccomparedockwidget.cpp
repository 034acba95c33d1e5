// The compare dock: enable and reset rules, modes, icons, sizing, and one
// rendered view from small synthetic pictures.
#include "views/ccomparedockwidget.h"
#include "open_window_document.h"
#include "views/ccomparelabel.h"
#include "views/cluminancelabel.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"

#include <QAction>
#include <QCheckBox>

#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A view over two synthetic 16-bit RGB pictures.
class SyntheticCompareLabel : public CCompareLabel {
public:
    // The base gets no parent and an empty document, as the pictures come from the two overrides
    // below. The vectors start out all zero, so the loops write just one channel per pixel.
    // Widening to size_t before multiplying keeps the buffer size from being computed in int.
    SyntheticCompareLabel(int w, int h, int rw, int rh)
        : CCompareLabel(nullptr, OpenWindowDocument()), m_W(w), m_H(h), m_RW(rw), m_RH(rh),
          m_Left(std::size_t(w) * h * 3), m_Right(std::size_t(rw) * rh * 3)
    {
        for (std::size_t i = 0; i < m_Left.size(); i += 3)
            m_Left[i] = 60000; // red
        for (std::size_t i = 0; i < m_Right.size(); i += 3)
            m_Right[i + 2] = 60000; // blue
    }
    // The label keeps ownership of the buffer, and the pointer holds as long as the label lives
    // because the vectors are not resized after construction. The cast is needed since data() is
    // const inside a const method.
    unsigned short *GetLeftBuffer(int &width, int &height) const override
    {
        width = m_W;
        height = m_H;
        return const_cast<unsigned short *>(m_Left.data());
    }
    unsigned short *GetRightBuffer(int &width, int &height) const override
    {
        width = m_RW;
        height = m_RH;
        return const_cast<unsigned short *>(m_Right.data());
    }

private:
    int m_W, m_H, m_RW, m_RH;
    std::vector<unsigned short> m_Left, m_Right;
};

} // namespace

TEST(CompareView, RendersLeftPictureLeftOfAVerticalDividerAndSwapsWhenFlipped)
{
    SyntheticCompareLabel label(40, 40, 40, 40);
    label.resize(100, 100);
    label.SetOrientation(CCompareDivider::eVertical);
    label.Update(0, false, false, nullptr);
    ASSERT_TRUE(label.IsCompareAvailable());
    // Columns 25 and 75 lie well to either side of the divider, which SetOrientation has put in
    // the middle, near column 50.
    QImage view = label.pixmap().toImage();
    ASSERT_EQ(view.size(), QSize(100, 100));
    const QRgb left = view.pixel(25, 50), right = view.pixel(75, 50);
    // A sample of 60000 out of 65535 is about 233 on the 8-bit scale, which leaves some room above
    // the limit of 200.
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 50);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 50);

    // Only the flip argument changes and the divider stays where it is, so the same two pixels
    // must swap colours. The pixmap has to be fetched again because the earlier image does not
    // follow the redraw.
    label.Update(0, true, false, nullptr);
    view = label.pixmap().toImage();
    EXPECT_GT(qBlue(view.pixel(25, 50)), 200);
    EXPECT_GT(qRed(view.pixel(75, 50)), 200);
}

TEST(CompareView, PicturesOfDifferentSizesLeaveTheViewAsItWas)
{
    // One column of difference, 40 against 41, is enough for the view to refuse the comparison.
    SyntheticCompareLabel label(40, 40, 41, 40);
    label.resize(100, 100);
    label.SetOrientation(CCompareDivider::eVertical);
    label.Update(0, false, false, nullptr);
    // No earlier update has drawn anything, so leaving the view as it was means that there is
    // still no pixmap.
    EXPECT_TRUE(label.pixmap().isNull());
    EXPECT_FALSE(label.IsCompareAvailable());
}

TEST(CompareDock, WithoutAPictureTheSplitControlsAreDisabled)
{
    CCompareDockWidget dock(nullptr, OpenWindowDocument());
    dock.Update();
    for (QPushButton *b : dock.m_apOrientationButtons)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(dock.m_pFlipButton->isEnabled());
    // The luminance toggle does not depend on a picture. The mode button and the luminance label
    // depend on the toggle, which starts switched off.
    EXPECT_TRUE(dock.m_pLuminanceToggle->isEnabled());
    EXPECT_FALSE(dock.m_pLuminanceModeButton->isEnabled());
    EXPECT_FALSE(dock.m_pLuminanceLabel->isEnabled());
    EXPECT_TRUE(dock.m_pCompareLabel->pixmap().isNull());
    EXPECT_EQ(dock.windowTitle(), "Compare Window");
}

TEST(CompareDock, LuminanceModeCyclesAndEnablesItsControls)
{
    CCompareDockWidget dock(nullptr, OpenWindowDocument());
    EXPECT_EQ(dock.RenderMode(), 0u);
    dock.m_pLuminanceToggle->click();
    EXPECT_TRUE(dock.m_bLuminanceEnabled);
    // Qt ignores click() on a disabled button, so the toggle has to come first or the loop below
    // would change nothing.
    EXPECT_TRUE(dock.m_pLuminanceModeButton->isEnabled());
    EXPECT_TRUE(dock.m_pLuminanceLabel->isEnabled());
    const char *icons[] = {"CompareLuminanceSelect2", "CompareLuminanceSelect3", "CompareLuminanceSelect1"};
    const unsigned int modes[] = {2, 3, 1};
    // The first click moves the stored mode from 0 to 1, which shows icon 2 and render mode 2. The
    // third click wraps round to icon 1 and render mode 1.
    for (int i = 0; i < 3; ++i) {
        dock.m_pLuminanceModeButton->click();
        EXPECT_EQ(dock.m_strLuminanceModeIcon, icons[i]);
        EXPECT_EQ(dock.RenderMode(), modes[i]);
    }
    // The stored mode counts from 0, while RenderMode is one higher when luminance is on and 0
    // when it is off. A stored 0 can therefore mean render mode 1 or 0.
    EXPECT_EQ(dock.m_uiLuminanceMode, 0u);
}

TEST(CompareDock, FlipSwitchesTheOrientationIcons)
{
    CCompareDockWidget dock(nullptr, OpenWindowDocument());
    EXPECT_EQ(dock.m_strOrientationIcons[0], "CompareVertikal");
    dock.OnFlipSide(true);
    EXPECT_TRUE(dock.m_bFlipSide);
    EXPECT_EQ(dock.m_strOrientationIcons[0], "CompareVertikalFlipped");
    // The icons are in the order of the orientation ids, so index 0 is the vertical divider and
    // index 3 the second diagonal.
    EXPECT_EQ(dock.m_strOrientationIcons[3], "CompareDiagonal2Flipped");
}

TEST(CompareDock, ResetRestoresTheDefaults)
{
    CCompareDockWidget dock(nullptr, OpenWindowDocument());
    dock.m_pLuminanceToggle->click();
    dock.m_pLuminanceModeButton->click();
    dock.m_pFlipButton->click();
    dock.m_apOrientationButtons[2]->click();
    // Handle 0 is moved to the middle so that the check for 1/22 below holds only if Reset really
    // puts it back.
    dock.m_pLuminanceLabel->SetHandlePos(0, 0.5f);
    dock.Reset();
    EXPECT_FALSE(dock.m_pLuminanceToggle->isChecked());
    EXPECT_FALSE(dock.m_pFlipButton->isChecked());
    EXPECT_TRUE(dock.m_apOrientationButtons[0]->isChecked());
    EXPECT_FALSE(dock.m_bLuminanceEnabled);
    EXPECT_FALSE(dock.m_bFlipSide);
    EXPECT_EQ(dock.m_uiLuminanceMode, 0u);
    EXPECT_EQ(dock.m_strLuminanceModeIcon, "CompareLuminanceSelect1");
    EXPECT_EQ(dock.m_strOrientationIcons[0], "CompareVertikal");
    EXPECT_EQ(dock.m_pCompareLabel->GetDivider()->GetOrientation(), CCompareDivider::eVertical);
    // CCompareDivider::Reset alone would leave eNone and position 0. After the dock's reset the
    // divider is vertical and centred, ready for use.
    EXPECT_FLOAT_EQ(dock.m_pCompareLabel->GetDivider()->GetPos(), 0.5f);
    // The default handles mirror each other around the middle, at about 0.045 and 0.955.
    EXPECT_FLOAT_EQ(dock.m_pLuminanceLabel->GetPosRel(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(dock.m_pLuminanceLabel->GetPosRel(1), 21.0f / 22.0f);
}

TEST(CompareDock, OrientationButtonsSetTheDivider)
{
    CCompareDockWidget dock(nullptr, OpenWindowDocument());
    const CCompareDivider::EOrientation expected[] = {CCompareDivider::eVertical, CCompareDivider::eHorizontal,
                                                      CCompareDivider::eDiagonal1, CCompareDivider::eDiagonal2};
    // Counting down makes every call a real change of orientation and ends on the vertical
    // divider.
    for (int id = 3; id >= 0; --id) {
        dock.OnOrientationChanged(id);
        EXPECT_EQ(dock.m_pCompareLabel->GetDivider()->GetOrientation(), expected[id]);
    }
    // An id outside 0 to 3 matches none of the four orientations, and the divider is still
    // vertical afterwards.
    dock.OnOrientationChanged(9);
    EXPECT_EQ(dock.m_pCompareLabel->GetDivider()->GetOrientation(), CCompareDivider::eVertical);
}

TEST(CompareDock, HiddenDockDoesNotRefreshAndClosingSignals)
{
    QMainWindow window;
    // The window is the parent and deletes the dock when it goes out of scope, so the test does
    // not delete it.
    auto *dock = new CCompareDockWidget(&window, OpenWindowDocument());
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    EXPECT_FALSE(dock->Refresh());
    window.show();
    dock->show();
    // Showing a window takes effect through the event loop, so the test waits until it is on
    // screen before it expects a refresh.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The document holds no picture, so true means that the visible dock was refreshed and not
    // that there was something to compare.
    EXPECT_TRUE(dock->Refresh());
    // The spy starts after the hiding and showing above, so it counts only what close() sends.
    QSignalSpy closed(dock, &CCompareDockWidget::SigClosed);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST(CompareDock, DockedFixedFloatingGrows)
{
    QMainWindow window;
    auto *dock = new CCompareDockWidget(&window, OpenWindowDocument());
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    // Equal minimum and maximum sizes fix the docked widget at 312 x 312. When it floats, the
    // minimum stays and only the maximum is lifted.
    dock->SetDefaultSizing(false);
    EXPECT_EQ(dock->minimumSize(), QSize(312, 312));
    EXPECT_EQ(dock->maximumSize(), QSize(312, 312));
    dock->setFloating(true);
    dock->SetDefaultSizing(true);
    EXPECT_EQ(dock->minimumSize(), QSize(312, 312));
    // Qt may cap the largest size of a floating window below 16777215.
    EXPECT_GT(dock->maximumWidth(), 100000);
    EXPECT_GT(dock->maximumHeight(), 100000);
}

// The compare view shows the display gamma as the options window's "HDR-Gamma
// in der Bildanzeige" says; the processed side never while post-processing.
TEST(CompareView, GammaFlagsFollowTheOptionsWindow)
{
    TavMainWindow window(-1, QString(), "Linux");
    // The label is declared after the window and so destroyed before it, which keeps the document
    // pointer it was given valid for its whole life.
    CCompareLabel label(nullptr, &window.Document(), TavMainWindowAccess::Of(&window));
    QCheckBox *box = TavOptionsWindowTestAccess::m_pGammaViewCheckBox(window.Parts().pOptionsWindow);
    ASSERT_NE(box, nullptr);
    // Post-processing has to be off first, since it would hold the right side at false whatever
    // the box says.
    window.Parts().pPostProcessingAction->setChecked(false);
    for (bool on : {true, false}) {
        box->setChecked(on);
        EXPECT_EQ(label.GetLeftShowGamma(), on);
        EXPECT_EQ(label.GetRightShowGamma(), on);
    }
    // The loop ended with the box off. It must be on again, or the false for the right side would
    // prove nothing about post-processing.
    box->setChecked(true);
    window.Parts().pPostProcessingAction->setChecked(true);
    EXPECT_TRUE(label.GetLeftShowGamma());
    EXPECT_FALSE(label.GetRightShowGamma());
}
