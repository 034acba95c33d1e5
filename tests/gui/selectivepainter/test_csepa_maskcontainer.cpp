// The mask container: creating the masks, the selected mask with its undo,
// clipboard and display picture, the overlay, and the geometry tasks.
#include "selectivepainter/csepa_exceptions.h"
#include "open_window_document.h"
#include "selectivepainter/csepa_maskcontainer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using M = CSePa_MaskContainer;
using D = CSePa_MaskDescription;

// Ends its capture on destruction; GoogleTest permits only one at a time, so it must be out of
// scope before a test captures output itself.
struct SQuiet {
    SQuiet() { testing::internal::CaptureStdout(); }
    ~SQuiet() { testing::internal::GetCapturedStdout(); }
};

const D kStd3(D::eTypeStandard, 3u);
const D kStd8(D::eTypeStandard, 8u);
const D kCom1(D::eTypeComposite, 1u);

// Gives neighbouring pixels different values, so a moved pixel is noticed: seed 5 puts 5 + 7 * 97
// = 684 at index 7. The cast wraps past 65535, which 24 pixels do not reach. Only pixel data is
// written; bOccupied stays as it was.
void Paint(CSePa_MaskBuffer &m, unsigned short seed)
{
    for (uint64_t i = 0; i < m.PixelValues(); ++i)
        m.GetData()[i] = static_cast<unsigned short>(seed + i * 97);
}

bool Same(const CSePa_MaskBuffer &a, const CSePa_MaskBuffer &b)
{
    // The count is compared first, so std::equal cannot run past the end of b. Width and height
    // are not compared: 6 x 4 and 4 x 6 buffers with the same values count as the same.
    return a.PixelValues() == b.PixelValues() && std::equal(a.GetData(), a.GetData() + a.PixelValues(), b.GetData());
}

bool Filled(const CSePa_MaskBuffer &m, unsigned short v)
{
    return std::all_of(m.GetData(), m.GetData() + m.PixelValues(), [v](unsigned short p) { return p == v; });
}

// A container with masks of 6 x 4, opened for painting.
struct SOpen {
    M masks{nullptr, OpenWindowDocument()};
    SOpen()
    {
        // Lives only until the constructor ends, so tests using SOpen are free to capture output.
        // The masks have to be created before tInit, which throws without them.
        SQuiet quiet;
        masks.tCreateMasks(Helper::CSize(6, 4));
        masks.tInit();
    }
};

} // namespace

TEST(SePaMaskContainer, CreatesTheEnabledMasksOnly)
{
    M masks(nullptr, OpenWindowDocument());
    testing::internal::CaptureStdout();
    EXPECT_FALSE(masks.tCreateMasks(Helper::CSize(6, 4)));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSePa_BufferContainer::SetCreated() -> 18 Buffer created (6/4 = "), std::string::npos);
    testing::internal::CaptureStdout();
    EXPECT_EQ(masks.AccessMaskBuffer(kStd8)->GetWidth(), 6);
    EXPECT_EQ(masks.AccessMaskBuffer(D(D::eTypeStandard, 5u))->GetData(), nullptr); // hidden: the fallback
    EXPECT_EQ(masks.AccessOverlayMaskBuffer()->GetHeight(), 4);
    testing::internal::GetCapturedStdout();
}

TEST(SePaMaskContainer, KeepsMasksOfTheSameSizeAndReplacesOthers)
{
    SQuiet quiet;
    M masks(nullptr, OpenWindowDocument());
    masks.tCreateMasks(Helper::CSize(6, 4));
    CSePa_MaskBuffer &m = *masks.AccessMaskBuffer(kStd3);
    Paint(m, 5);
    m.Param().bOccupied = m.Param().bActive = true;
    masks.GetParam(kCom1).iCOM_OriginalWidth = 3000;
    EXPECT_FALSE(masks.tCreateMasks(Helper::CSize(6, 4)));
    EXPECT_EQ(m.GetData()[7], static_cast<unsigned short>(5 + 7 * 97));
    EXPECT_TRUE(m.Param().bActive);
    // Another size: everything blank and reset, and the caller is told that
    // painting was lost.
    EXPECT_TRUE(masks.tCreateMasks(Helper::CSize(4, 6)));
    EXPECT_TRUE(Filled(m, 0));
    EXPECT_FALSE(m.Param().bOccupied || m.Param().bActive);
    EXPECT_EQ(masks.GetParam(kCom1).iCOM_OriginalWidth, 0);
    // The previous call cleared the flags, so this change of size has no painting left to lose.
    EXPECT_FALSE(masks.tCreateMasks(Helper::CSize(5, 5)));
    // A width of 0 throws before any buffer is made.
    EXPECT_THROW(masks.tCreateMasks(Helper::CSize(0, 5)), Helper::CExceptionInvalidParameter);
    // The 5 x 5 set is given up even though the call throws, so masks must be created again before
    // tInit can succeed.
    EXPECT_FALSE(masks.IsCreated());
    EXPECT_EQ(masks.AccessOverlayMaskBuffer()->GetData(), nullptr);
    EXPECT_THROW(masks.tInit(), CSePa_ExceptionMasksNotAvailable);
}

TEST(SePaMaskContainer, SelectionAndFallbacks)
{
    SOpen o;
    QSignalSpy spy(&o.masks, &M::SigUpdate);
    o.masks.OnSelectMask(kStd3);
    EXPECT_TRUE(o.masks.IsMaskSelected());
    EXPECT_EQ(o.masks.GetSelectedMaskImage().size(), QSize(6, 4));
    // A description that names no mask: nothing selected, still an update.
    o.masks.OnSelectMask(D(D::eTypeTexture, 0u));
    EXPECT_FALSE(o.masks.IsMaskSelected());
    EXPECT_TRUE(o.masks.GetSelectedMaskImage().isNull());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toUInt(), 17u);
    // The fallback parameter record is reset on every lookup.
    o.masks.GetSelectedMaskParam().fCOM_ZoomRel = 0.9f;
    // 0.9 was written through the reference from the previous lookup; this one returns 0.5 again,
    // so nothing is kept by accident while no mask is selected.
    EXPECT_FLOAT_EQ(o.masks.GetSelectedMaskParam().fCOM_ZoomRel, 0.5f);
    // The buffer pointer is usable without a selection, but its data is null, so a caller has to
    // check the data before touching pixels.
    CSePa_MaskBuffer *fallback = o.masks.AccessSelectedMaskBuffer();
    EXPECT_EQ(fallback->GetData(), nullptr);
    EXPECT_FALSE(o.masks.ClearSelectedMask());
    // SetParam copies the values into the slot's own record.
    SSePa_MaskParam p(SSePa_ParamBase::eParamTypeTexture, 9);
    p.fCOM_ScrollHRel = 0.125f;
    p.strCOM_ImagePath = "/a.png";
    o.masks.SetParam(kCom1, p);
    const SSePa_MaskParam &stored = o.masks.GetParam(kCom1);
    EXPECT_FLOAT_EQ(stored.fCOM_ScrollHRel, 0.125f);
    EXPECT_EQ(stored.strCOM_ImagePath, QString("/a.png"));
    // Type and index say which slot a record belongs to. p was built as Texture 9, and taking
    // those over would make the record of Composite 1 name another mask.
    EXPECT_EQ(stored.m_eParamType, SSePa_ParamBase::eParamTypeComposite);
    EXPECT_EQ(stored.m_uIndex, 1u);
}

TEST(SePaMaskContainer, InvertAndClear)
{
    SOpen o;
    o.masks.OnSelectMask(kStd3);
    CSePa_MaskBuffer &m = *o.masks.AccessSelectedMaskBuffer();
    m.Param().bActive = true;
    // A new mask holds zeros, so inverting fills it with 65535 and it counts as painted. Clearing
    // takes that back but leaves bActive, because taking part is separate from holding painting.
    ASSERT_TRUE(o.masks.InvertSelectedMask());
    EXPECT_TRUE(Filled(m, 65535));
    EXPECT_TRUE(m.Param().bOccupied);
    ASSERT_TRUE(o.masks.ClearSelectedMask());
    EXPECT_TRUE(Filled(m, 0));
    EXPECT_FALSE(m.Param().bOccupied);
    EXPECT_TRUE(m.Param().bActive);
    // 3 is no operation the container knows, and it must answer false.
    EXPECT_FALSE(o.masks.PerformOnSelectedMask(static_cast<M::EMaskOperations>(3), false));
}

TEST(SePaMaskContainer, UndoIsOneStepOfTheSelectedMask)
{
    SOpen o;
    o.masks.OnSelectMask(kStd3);
    CSePa_MaskBuffer &m = *o.masks.AccessSelectedMaskBuffer();
    Paint(m, 11);
    ASSERT_TRUE(o.masks.CopySelectedMaskToUndo());
    EXPECT_TRUE(o.masks.IsUndoAvailable());
    o.masks.InvertSelectedMask();
    o.masks.OnSelectMask(kStd8);
    // The stored step belongs to Standard 3. Selecting another mask hides it without discarding
    // it, so it cannot be restored into the wrong mask.
    EXPECT_FALSE(o.masks.IsUndoAvailable());
    EXPECT_FALSE(o.masks.CopyUndoToSelectedMask());
    o.masks.OnSelectMask(kStd3);
    EXPECT_TRUE(o.masks.IsUndoAvailable());
    ASSERT_TRUE(o.masks.CopyUndoToSelectedMask());
    EXPECT_EQ(m.GetData()[3], static_cast<unsigned short>(11 + 3 * 97));
    EXPECT_FALSE(o.masks.IsUndoAvailable());
}

TEST(SePaMaskContainer, ClipboardPastesIntoAnyMask)
{
    SOpen o;
    o.masks.OnSelectMask(kStd3);
    CSePa_MaskBuffer &source = *o.masks.AccessSelectedMaskBuffer();
    Paint(source, 3);
    ASSERT_TRUE(o.masks.CopySelectedMaskToClipboard());
    // Pasting twice shows that the clipboard survives both a change of selection and a paste. Both
    // flags are expected on the target though the test set neither on the source.
    for (const D &target : {kCom1, kStd8}) {
        o.masks.OnSelectMask(target);
        EXPECT_TRUE(o.masks.IsClipboardAvailable());
        ASSERT_TRUE(o.masks.CopyClipboardToSelectedMask());
        const CSePa_MaskBuffer &t = *o.masks.AccessSelectedMaskBuffer();
        EXPECT_TRUE(Same(t, source));
        EXPECT_TRUE(t.Param().bActive && t.Param().bOccupied);
    }
    o.masks.Reset();
    EXPECT_FALSE(o.masks.IsClipboardAvailable());
}

TEST(SePaMaskContainer, OverlayRules)
{
    SOpen o;
    testing::internal::CaptureStdout();
    o.masks.ClearOverlayMask(); // unoccupied: nothing happens, nothing is written
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
    EXPECT_TRUE(o.masks.GetOverlayMaskImage().isNull());
    CSePa_MaskBuffer &overlay = *o.masks.AccessOverlayMaskBuffer();
    Paint(overlay, 1);
    // Paint changed only the values; this call marks the overlay occupied and makes its display
    // picture available, which was null before.
    o.masks.UtilizeOverlayMask();
    EXPECT_TRUE(overlay.Param().bOccupied);
    EXPECT_EQ(o.masks.GetOverlayMaskImage().size(), QSize(6, 4));
    testing::internal::CaptureStdout();
    o.masks.ClearOverlayMask();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CSePa_MaskContainer::ClearOverlayMask() -> Done."),
              std::string::npos);
    EXPECT_TRUE(Filled(overlay, 0));
    EXPECT_FALSE(overlay.Param().bOccupied);
}

// A brush at the picture's corner redraws only the part of its square that
// lies on the mask; the rest of the display picture stays as it was.
TEST(SePaMaskContainer, BrushUpdatesOnlyItsSquare)
{
    SQuiet quiet;
    M masks(nullptr, OpenWindowDocument());
    masks.tCreateMasks(Helper::CSize(40, 30));
    masks.tInit();
    masks.SetMaskColor(Qt::white);
    masks.OnSelectMask(kStd3);
    CSePa_MaskBuffer &m = *masks.AccessSelectedMaskBuffer();
    // Fills the whole mask without telling the container, so the display picture still shows the
    // blank mask from the selection. A pixel that stays 0 there was not redrawn.
    std::fill(m.GetData(), m.GetData() + m.PixelValues(), 65535);
    SSePa_Brush brush;
    brush.Set({0, 0}, {0, 0}, 4, 4.0f / 1024.0f, QImage(2, 2, QImage::Format_ARGB32));
    ASSERT_TRUE(masks.UtilizeSelectedMask(brush));
    const QImage &image = masks.GetSelectedMaskImage();
    // Square from -4 to 3 in both directions: pixels 0..3 on the mask.
    EXPECT_NE(image.pixel(0, 0), 0u);
    EXPECT_NE(image.pixel(3, 3), 0u);
    EXPECT_EQ(image.pixel(4, 0), 0u);
    EXPECT_EQ(image.pixel(39, 29), 0u);
    // A reset brush redraws the whole picture.
    masks.RefreshSelectedMaskImage();
    EXPECT_NE(masks.GetSelectedMaskImage().pixel(39, 29), 0u);
}

TEST(SePaMaskContainer, GeometryForgetsUndoAndClipboard)
{
    SOpen o;
    o.masks.OnSelectMask(kStd3);
    CSePa_MaskBuffer &m = *o.masks.AccessSelectedMaskBuffer();
    Paint(m, 2);
    // Without the flag the rotation would blank this mask at the new size instead of moving its
    // pixels.
    m.Param().bOccupied = true;
    // Read before the rotation rewrites the buffer. At the new width of 4, the right end of the
    // first row is index 3.
    const unsigned short topLeft = m.GetData()[0];
    o.masks.CopySelectedMaskToUndo();
    o.masks.CopySelectedMaskToClipboard();
    SSePa_MaskParam &com = o.masks.GetParam(kCom1);
    // Composite 1 is unpainted here, yet its stored picture size turns with the rotation: 3000 x
    // 2000 becomes 2000 x 3000.
    com.iCOM_OriginalWidth = 3000;
    com.iCOM_OriginalHeight = 2000;
    o.masks.tTransform(M::eTaskRotateRight, M::SSePa_BufferDesc());
    EXPECT_EQ(o.masks.GetResolution(), Helper::CSize(4, 6));
    EXPECT_FALSE(o.masks.IsUndoAvailable());
    EXPECT_FALSE(o.masks.IsClipboardAvailable());
    EXPECT_EQ(m.GetWidth(), 4);
    EXPECT_EQ(m.GetData()[3], topLeft); // top-left went top-right
    const CSePa_MaskBuffer &overlay = *o.masks.AccessOverlayMaskBuffer();
    EXPECT_EQ(overlay.GetSize(), Helper::CSize(4, 6));
    EXPECT_TRUE(Filled(overlay, 0));
    EXPECT_EQ(com.iCOM_OriginalWidth, 2000);
    EXPECT_EQ(com.iCOM_OriginalHeight, 3000);
    // An unoccupied mask becomes blank at the new size.
    EXPECT_TRUE(Filled(*o.masks.AccessMaskBuffer(kStd8), 0));
}
