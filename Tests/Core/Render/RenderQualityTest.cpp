#include "Core/Render/RenderQuality.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(RenderQualityTest, ShadowLevelsAndWaterShadersFollowTheQuality)
{
    struct Case
    {
        int32_t quality;
        bool atLeastLow;
        bool atLeastMedium;
        bool atLeastHigh;
        ShaderId waterShader;
    };
    const Case cases[] = {
        {0, false, false, false, ShaderId::Invalid},   {1, true, false, false, ShaderId::WaterLow},
        {2, true, true, false, ShaderId::WaterMedium}, {3, true, true, true, ShaderId::WaterHigh},
        {4, true, true, true, ShaderId::WaterUltra},
    };
    OutputCapture output;
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.quality);
        const auto shadows = static_cast<ShadowQuality>(testCase.quality);
        EXPECT_EQ(AtLeastLow(shadows), testCase.atLeastLow);
        EXPECT_EQ(AtLeastMedium(shadows), testCase.atLeastMedium);
        EXPECT_EQ(AtLeastHigh(shadows), testCase.atLeastHigh);
        EXPECT_EQ(ShaderIdFor(static_cast<WaterQuality>(testCase.quality)), testCase.waterShader);
    }
    EXPECT_TRUE(output.IsClean());
}

// A quality read from a settings file the user edited may be any number.
TEST(RenderQualityTest, AValueWithoutANameIsReportedAndGivesNothing)
{
    for (int32_t value : {-1, 5, 1000})
    {
        SCOPED_TRACE(value);
        OutputCapture output;
        const auto shadows = static_cast<ShadowQuality>(value);
        EXPECT_FALSE(AtLeastLow(shadows));
        EXPECT_FALSE(AtLeastMedium(shadows));
        EXPECT_FALSE(AtLeastHigh(shadows));
        EXPECT_EQ(ShaderIdFor(static_cast<WaterQuality>(value)), ShaderId::Invalid);
        EXPECT_EQ(output.Asserts(), std::vector<std::string>(4, "false"));
    }
}
}
