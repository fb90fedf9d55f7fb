/*
 * Checks the arithmetic of painting terrain splat weights: which texels a brush covers, how
 * strongly it acts on each, and how that amount changes the texel's weights. The three steps are
 * static functions tested apart from each other. Places and radii that are not finite, empty maps
 * and unknown channels have defined results, and the tests also pin which of these are reported.
 */
#include "Core/Render/Terrain/TerrainSplatBrush.h"

#include "Core/Render/Color.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
void ExpectWeights(const Color& weights, const Color& expected)
{
    EXPECT_FLOAT_EQ(weights.r, expected.r);
    EXPECT_FLOAT_EQ(weights.g, expected.g);
    EXPECT_FLOAT_EQ(weights.b, expected.b);
    EXPECT_FLOAT_EQ(weights.a, expected.a);
}

// On a 1024-tile map a texel's world point is (x, 1024 - z): distances are easy to place.
const Size kTexelPerTile(1024, 1024);
}

TEST(TerrainSplatBrushTest, TheRangeCoversTheBrushInTexelsCentredOnItsTexel)
{
    // The anchor is half the size before the brush's texel: 511 - 32 / 2 = 495.
    PointRange range;
    ASSERT_TRUE(TerrainSplatBrush::GetTexelRange(Vector3(128.0f, 7.0f, 128.0f), 3.0f, Size(256, 256), range));
    EXPECT_EQ(range.anchor, Point(495, 495));
    EXPECT_EQ(range.size, Size(32, 32));

    // Texel rows run against z; a tiny brush still covers one texel.
    ASSERT_TRUE(TerrainSplatBrush::GetTexelRange(Vector3(0.0f, 0.0f, 0.0f), -1.0f, Size(256, 128), range));
    EXPECT_EQ(range.anchor, Point(0, 1023));
    EXPECT_EQ(range.size, Size(1, 1));
}

TEST(TerrainSplatBrushTest, NoRangeWithoutAMapOrForAPlaceOrRadiusThatIsNotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Filled with known values, to show below that the refused calls leave the anchor alone.
    PointRange range(Point(3, 4), Size(5, 6));
    EXPECT_FALSE(TerrainSplatBrush::GetTexelRange(Vector3(1.0f, 0.0f, 1.0f), 3.0f, Size(0, 256), range));
    EXPECT_FALSE(TerrainSplatBrush::GetTexelRange(Vector3(nan, 0.0f, 1.0f), 3.0f, Size(256, 256), range));
    EXPECT_FALSE(TerrainSplatBrush::GetTexelRange(Vector3(1.0f, 0.0f, infinity), 3.0f, Size(256, 256), range));
    EXPECT_FALSE(TerrainSplatBrush::GetTexelRange(Vector3(1.0f, 0.0f, 1.0f), infinity, Size(256, 256), range));
    EXPECT_EQ(range.anchor, Point(3, 4));
    // Far off the map the range stays an integer range, wholly outside the texture.
    ASSERT_TRUE(TerrainSplatBrush::GetTexelRange(Vector3(1e30f, 0.0f, -1e30f), 1e30f, Size(256, 256), range));
    EXPECT_GT(range.size.width, 1024);
}

TEST(TerrainSplatBrushTest, WeighsTexelsByTheFeatheredDistanceWithinTheRadius)
{
    // Texel (100, 100), since 1024 - 924 = 100.
    const Vector3 centre(100.0f, 0.0f, 924.0f);
    struct Case
    {
        Point texel;
        float feather;
        float expected;
    };
    // With strength 0.8 and radius 3, the weight is full up to the share 1 - feather of the radius
    // and then falls evenly to 0 at its end. Texel (102, 100) is 2/3 of the way out: with feather
    // 0.5 that leaves (1 - 2/3) / 0.5 = 2/3 of the strength. With feather 0 the edge is hard and
    // the radius itself still counts as inside.
    const Case cases[] = {
        {Point(100, 100), 0.5f, 0.8f},
        // Exactly at the radius: feather(f, 1) is 0 for any feather above 0.
        {Point(103, 100), 0.5f, 0.0f},
        {Point(100, 97), 1.0f, 0.0f},
        {Point(103, 100), 0.0f, 0.8f},
        {Point(104, 100), 0.0f, 0.0f},
        // Half way out with a full feather, and beyond the end of a half feather.
        {Point(101, 100), 1.0f, 0.8f * (2.0f / 3.0f)},
        {Point(100, 101), 0.5f, 0.8f},
        {Point(102, 100), 0.5f, 0.8f * (2.0f / 3.0f)},
        // A feather beyond 0..1 counts as the nearer end, without a report.
        {Point(102, 100), 7.0f, 0.8f / 3.0f},
        {Point(102, 100), -1.0f, 0.8f},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.texel.x << ", " << c.texel.y << " feather " << c.feather);
        EXPECT_NEAR(TerrainSplatBrush::GetTexelWeight(c.texel, centre, 3.0f, c.feather, 0.8f, kTexelPerTile),
                    c.expected, 1e-5f);
    }
    EXPECT_TRUE(capture.IsClean());
    // A radius of 0 still paints the texel at the very centre in full; a radius that is not a
    // number paints nothing.
    EXPECT_EQ(TerrainSplatBrush::GetTexelWeight(Point(100, 100), centre, 0.0f, 0.5f, 0.8f, kTexelPerTile), 0.8f);
    EXPECT_EQ(TerrainSplatBrush::GetTexelWeight(Point(100, 100), centre, std::numeric_limits<float>::quiet_NaN(), 0.5f,
                                                0.8f, kTexelPerTile),
              0.0f);
}

TEST(TerrainSplatBrushTest, TheWeightRuleErasesInOrderAndAddsWithinOne)
{
    struct Case
    {
        Color before;
        // 0 erases; 1, 2 and 4 in the cases below change r, g and a.
        int32_t channel;
        float amount;
        Color after;
    };
    // Erasing takes from r first, then from the next: 0.625 uses up r's 0.5 and takes 0.125 from
    // g. Adding keeps the sum within 1 by taking the excess from the other channels in the same
    // order: 0.75 + 0.5 is 0.25 too much, which costs r its 0.25. An amount of 2 stops at 1.
    const Case cases[] = {
        // Erasing by 0 or less changes nothing.
        {Color(0.5f, 0.25f, 0.0f, 1.0f), 0, 0.0f, Color(0.5f, 0.25f, 0.0f, 1.0f)},
        {Color(0.5f, 0.25f, 0.0f, 1.0f), 0, -0.5f, Color(0.5f, 0.25f, 0.0f, 1.0f)},
        {Color(0.5f, 0.25f, 0.0f, 1.0f), 0, 0.625f, Color(0.0f, 0.125f, 0.0f, 1.0f)},
        {Color(0.5f, 0.25f, 0.0f, 0.5f), 0, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.0f)},
        {Color(0.5f, 0.5f, 0.0f, 0.0f), 2, 0.5f, Color(0.0f, 1.0f, 0.0f, 0.0f)},
        {Color(0.25f, 0.25f, 0.25f, 0.0f), 4, 0.5f, Color(0.0f, 0.25f, 0.25f, 0.5f)},
        {Color(0.0f, 0.0f, 0.0f, 0.0f), 1, 2.0f, Color(1.0f, 0.0f, 0.0f, 0.0f)},
        // A negative amount takes the channel down, never below 0.
        {Color(0.25f, 0.5f, 0.0f, 0.0f), 2, -0.75f, Color(0.25f, 0.0f, 0.0f, 0.0f)},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " amount " << c.amount);
        Color weights = c.before;
        EXPECT_TRUE(TerrainSplatBrush::ApplyWeightRule(weights, c.channel, c.amount));
        ExpectWeights(weights, c.after);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(TerrainSplatBrushTest, AChannelBeyondTheFiveReportsAndChangesNothing)
{
    // The nearest numbers on either side of the valid 0 to 4.
    for (const int32_t channel : {5, -1})
    {
        OutputCapture capture;
        Color weights(0.5f, 0.5f, 0.0f, 0.0f);
        EXPECT_FALSE(TerrainSplatBrush::ApplyWeightRule(weights, channel, 0.5f));
        ExpectWeights(weights, Color(0.5f, 0.5f, 0.0f, 0.0f));
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    }
}
