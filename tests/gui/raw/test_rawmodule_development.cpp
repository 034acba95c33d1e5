// The record the RAW adjustment window hands over is the block the series
// develops with: the panel's default record develops nothing, and a value
// set through the record reaches its own kernel.
#include "raw/crawmodulevaluecontainer.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using D = SRawModuleData;

// Records the name of every kernel the executor is asked to run; runs none.
struct SKernelNames : IKernelRunner {
    std::vector<std::string> names;
    IKernelRunner *previous = nullptr;
    SKernelNames() { previous = OpenCLManager::getInstance()->setKernelRunner(this); }
    ~SKernelNames() override { OpenCLManager::getInstance()->setKernelRunner(previous); }
    int run(Where, const KernelCall &call) override
    {
        names.push_back(call.name);
        return 0;
    }
};

std::vector<std::string> Develop(const D &record)
{
    static std::once_flag once;
    std::call_once(once, [] { MP_UI_Init("", 4); });
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.m_uiWidth = 40;
    series.m_uiHeight = 30;
    std::vector<unsigned short> picture(std::size_t(40) * 30 * 3, 20000);
    SKernelNames runner;
    EXPECT_EQ(
        series.CalcRAWAdjustOnBuffer(record.GetBlock(), 40, 30, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f),
        0);
    return runner.names;
}

} // namespace

TEST(RawModuleDevelopment, DefaultRecordDevelopsNothing)
{
    const CRawModuleValueContainer values;
    const std::vector<std::string> names = Develop(values.GetDefaultData());
    std::string all;
    for (const std::string &n : names)
        all += n + " ";
    EXPECT_TRUE(names.empty()) << all;
}

TEST(RawModuleDevelopment, AValueReachesItsOwnStep)
{
    const CRawModuleValueContainer values;
    D record = values.GetDefaultData();
    record.SetValue(D::eFX_SEPIA, 0.6f);
    const std::vector<std::string> sepia = Develop(record);
    ASSERT_EQ(sepia.size(), 1u);
    EXPECT_NE(sepia[0].find("Sepia"), std::string::npos) << sepia[0];

    // The grain value sits in the next enumerator but the slot after the
    // sepia's: it must reach a different step.
    record = values.GetDefaultData();
    record.SetValue(D::eFX_GRAIN, 0.6f);
    const std::vector<std::string> grain = Develop(record);
    ASSERT_EQ(grain.size(), 1u);
    EXPECT_NE(grain[0], sepia[0]);
}
