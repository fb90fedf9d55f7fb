// The outline's width swings between its ends with the sine of the time, thinner for a unit drawn
// larger; a scale of 0 or below draws as scale 1.
#include "Game/World/Const/MeshOutline.h"

#include "Core/Math/MathLib.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MeshOutlineTest, TheWidthPulsesBetweenItsEndsDividedByTheScale)
{
    MeshOutline outline;
    outline.minWidth = 2.0f;
    outline.maxWidth = 6.0f;
    outline.speed = 2.0f;
    const float quarter = kPi / 4.0f;
    struct Case
    {
        float time;
        float scale;
        float width;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 4.0f},           {quarter, 1.0f, 6.0f},
        {3.0f * quarter, 1.0f, 2.0f}, {quarter, 2.0f, 3.0f},
        {3.0f * quarter, 0.5f, 4.0f}, {quarter, 0.0f, 6.0f},
        {quarter, -3.0f, 6.0f},       {quarter, std::numeric_limits<float>::quiet_NaN(), 6.0f},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(outline.GetWidth(each.time, each.scale), each.width, 1e-5f) << each.time << " " << each.scale;
}
