/*
 * Writes drop shadows to an archive, reads them back in binary and in text, and checks that
 * thresholds are kept only when 0 <= minDistance < maxDistance <= 1. Anything else is reported
 * once while reading and replaced.
 */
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
    bool isKept;
};

// Thresholds the shader cannot fade between are said once where they are read, and the shadow
// takes the whole range: nothing is left to report at each draw.
TEST(FontDropShadowTest, ThresholdsOutOfOrderOrOutsideZeroToOneAreReportedAndRepaired)
{
    // The limits 0 and 1 themselves are accepted, but an equal pair is refused, as it leaves no
    // distance to fade over.
    const ThresholdCase cases[] = {{0.25f, 0.75f, true},  {0.0f, 1.0f, true},   {0.75f, 0.25f, false},
                                   {0.5f, 0.5f, false},   {-0.5f, 0.5f, false}, {0.5f, 1.5f, false},
                                   {-1e30f, 1e30f, false}};
    for (const ThresholdCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.minDistance << " " << c.maxDistance);
        FontDropShadow shadow;
        shadow.offset = Vector2(1.5f, -2.0f);
        shadow.minDistance = c.minDistance;
        shadow.maxDistance = c.maxDistance;
        // Both forms must return the floats bit for bit, since they are compared exactly below.
        for (RoundTrip::Form form : {RoundTrip::Form::Binary, RoundTrip::Form::TextFloatBits})
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            const std::string data = RoundTrip::Write(form, shadow);
            FontDropShadow read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
            EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
            // A refusal concerns the thresholds; the offset is read as written.
            EXPECT_EQ(read.offset.x, 1.5f);
            EXPECT_EQ(read.offset.y, -2.0f);
            // Both thresholds are replaced together: 0.5 and 1.5 become 0 and 1, not 0.5 and 1.
            EXPECT_EQ(read.minDistance, c.isKept ? c.minDistance : 0.0f);
            EXPECT_EQ(read.maxDistance, c.isKept ? c.maxDistance : 1.0f);
            if (c.isKept)
            {
                EXPECT_TRUE(result.errors.empty()) << testing::PrintToString(result.errors);
                continue;
            }
            ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
            EXPECT_NE(result.errors[0].find("dropShadow thresholds are refused"), std::string::npos)
                << result.errors[0];
        }
    }
}
} // namespace
