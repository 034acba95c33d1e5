// The mask list names each Standard mask by what the library does with its
// slot: the entry called "Exposure +" brightens, "Exposure -" darkens.
#include "selectivepainter/csepa_maskcontrols.h"

#include "MP_calc.h"

#include "gui_combobox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The mean of a flat grey picture after the slot's effect at full strength.
double MeanAfterSlot(int slot)
{
    const int W = 8, H = 6;
    std::vector<unsigned short> picture(std::size_t(W) * H * 3, 24000), hdr = picture, dest = picture;
    std::vector<unsigned short> mask(std::size_t(W) * H, 65535);
    SSePa_Data d;
    d.iImageWidth = d.iMaskWidth = W;
    d.iImageHeight = d.iMaskHeight = H;
    d.pHDRImage = hdr.data();
    d.pSourceImage = picture.data();
    d.pDestImage = dest.data();
    d.pStandardMask[slot] = mask.data();
    d.bStandardActive[slot] = 1;
    d.fStandardIntensity[slot] = 1.0f;
    EXPECT_EQ(MP_UI_CalcSPEffects(&d), 0);
    double sum = 0;
    for (unsigned short v : dest)
        sum += v;
    return sum / double(dest.size());
}

int SlotNamed(const QComboBox *list, const QString &name)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == name)
            return list->itemData(i).toInt();
    return -1;
}

} // namespace

TEST(CSePa_MaskNames, ExposurePlusBrightensAndMinusDarkens)
{
    ASSERT_EQ(MP_UI_Init("", 2), 0);
    CSePa_MaskControls controls(nullptr);
    controls.OnTypeSelected(0);
    // Without a translator the list shows the translation keys.
    const int plus = SlotNamed(controls.Selector(), "mask_standard_expose_pos");
    const int minus = SlotNamed(controls.Selector(), "mask_standard_expose_neg");
    ASSERT_GE(plus, 0);
    ASSERT_GE(minus, 0);
    EXPECT_GT(MeanAfterSlot(plus), 24000.0 + 100.0);
    EXPECT_LT(MeanAfterSlot(minus), 24000.0 - 100.0);
}
