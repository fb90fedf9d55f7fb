#include "Core/Render/Font/FontDropShadow.h"

#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct ThresholdCase
{
    float minDistance;
    float maxDistance;
    std::vector<std::string> asserts;
};

TEST(FontDropShadowTest, ThresholdsOutOfOrderOrOutsideZeroToOneAreReported)
{
    const ThresholdCase cases[] = {
        {0.25f, 0.75f, {}},
        {0.75f, 0.25f, {"minDistance < maxDistance"}},
        {-0.5f, 0.5f, {"minDistance >= 0.f"}},
        {0.5f, 1.5f, {"maxDistance <= 1.f"}},
    };
    for (const ThresholdCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.minDistance << " " << c.maxDistance);
        FontDropShadow shadow;
        shadow.offset = Vector2(1.5f, -2.0f);
        shadow.minDistance = c.minDistance;
        shadow.maxDistance = c.maxDistance;
        const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, shadow);
        FontDropShadow read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, read);
        EXPECT_EQ(result.asserts, c.asserts);
        EXPECT_EQ(read.offset.x, 1.5f);
        EXPECT_EQ(read.offset.y, -2.0f);
        EXPECT_EQ(read.maxDistance, c.maxDistance);
    }
}
} // namespace
