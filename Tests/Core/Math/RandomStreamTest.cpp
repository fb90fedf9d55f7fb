/*
 * The tests pin down a pseudo-random stream whose state is a seed, the last drawn integer iy and a
 * table of 32 entries. Many of them copy a stream and make a known number of plain NextFloat draws
 * on the copy, then compare the states or recompute the result from those draws. Others load a
 * chosen state through an archive so that the next draw is known exactly. Both the values and the
 * number and order of draws are fixed, because one extra draw shifts everything a stream yields
 * afterwards.
 */
#include "Core/Math/RandomStream.h"

#include "Core/Math/MathLib.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Two float steps below 1, and the largest value NextFloat may return.
constexpr float kCeiling = 0x1.fffffcp-1f; // 1 - 2^-23
// This is 2^31 - 2, the highest value that a seeded state may hold.
constexpr int32_t kMaxState = 2147483646;

int32_t IntValue(const RecordingArchive& archive, size_t index)
{
    return std::stoi(archive.Entries()[index].value);
}

// A stream whose state holds value throughout, so the next draw returns value * 2^-31.
RandomStream StreamOfConstantTable(int32_t value)
{
    // The entries follow the order that Write uses: seed, iy, then one iv for each table slot. As
    // all slots hold the same number, the result of the next draw does not depend on which slot it
    // picks.
    RecordingArchive archive;
    archive.WriteInt("seed", value);
    archive.WriteInt("iy", value);
    for (int i = 0; i < RandomStream::kTableSize; ++i)
        archive.WriteInt("iv", value);
    RandomStream stream;
    stream.Read(archive);
    // Read refuses a state that is out of range, and this makes the calling test fail instead of
    // going on with a default stream.
    EXPECT_TRUE(archive.Errors().empty());
    return stream;
}

bool HasSameState(const RandomStream& a, const RandomStream& b)
{
    // These are the same fields the archive stores, so two equal streams go on to give equal
    // draws.
    if (a.GetSeed() != b.GetSeed() || a.GetIy() != b.GetIy())
        return false;
    for (int i = 0; i < RandomStream::kTableSize; ++i)
        if (a.GetTableEntry(i) != b.GetTableEntry(i))
            return false;
    return true;
}

uint32_t Bits(float value)
{
    // Copying the bytes is the defined way to look at a float's bits; reading it through an
    // integer pointer would break the aliasing rules.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
}

TEST(RandomStreamTest, SeedOneGivesThePublishedSequence)
{
    OutputCapture capture;
    RandomStream stream;
    stream.SetSeed(1);
    const float first = stream.NextFloat();
    // The hexadecimal literal states the float exactly and the decimal one names the same value.
    // The comparisons allow no tolerance, because the sequence has to repeat bit for bit.
    EXPECT_EQ(0x1.a9fbbcp-2f, first);
    EXPECT_EQ(0.41599935f, first);
    EXPECT_EQ(0.091964893f, stream.NextFloat());
    EXPECT_EQ(0.75641048f, stream.NextFloat());
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, NewStreamIsSeededWithFive)
{
    OutputCapture capture;
    RandomStream stream;
    // Right after seeding, the seed field and iy hold the same number.
    EXPECT_EQ(stream.GetSeed(), stream.GetIy());
    const float expected[] = {0.17286055f, 0.68040943f, 0.91707826f, 0.91751039f, 0.76677918f};
    for (float value : expected)
        EXPECT_EQ(value, stream.NextFloat());

    // Seeding with 3 in between shows that SetSeed rebuilds the whole state and keeps nothing of
    // the earlier one.
    RandomStream reseeded;
    reseeded.SetSeed(3);
    reseeded.SetSeed(5);
    EXPECT_TRUE(HasSameState(RandomStream(), reseeded));
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, SeededStateLiesInTheGeneratorRange)
{
    // The list includes both ends of the valid range, 1 and 2^31 - 2.
    for (int32_t seed : {1, 5, 127773, 16807, 2147483646})
    {
        RandomStream stream;
        stream.SetSeed(seed);
        EXPECT_GE(stream.GetSeed(), 1);
        EXPECT_LE(stream.GetSeed(), kMaxState);
        // Seeding leaves iy equal to the first table entry, so the first draw already has a value
        // to choose its slot from.
        EXPECT_EQ(stream.GetTableEntry(0), stream.GetIy());
        for (int i = 0; i < RandomStream::kTableSize; ++i)
        {
            EXPECT_GE(stream.GetTableEntry(i), 1);
            EXPECT_LE(stream.GetTableEntry(i), kMaxState);
        }
    }
}

TEST(RandomStreamTest, DiceOnANewStream)
{
    RandomStream stream;
    // A roll is 1 + floor(draw * 6). The first draws of a new stream, 0.1729 and 0.6804, give 1 +
    // floor(1.04) = 2 and 1 + floor(4.08) = 5.
    const int32_t expected[] = {2, 5, 6, 6, 5, 4, 3, 4, 4, 1};
    for (int32_t value : expected)
        EXPECT_EQ(value, stream.IntInRange(1, 6));
}

TEST(RandomStreamTest, DrawsOfEveryOperation)
{
    // The draws field is the number of NextFloat calls that the operation must be worth.
    struct Case
    {
        const char* name;
        std::function<void(RandomStream&)> operation;
        int draws;
    };
    const Vector3 up(0.0f, 1.0f, 0.0f);
    // Equal bounds and a zero angle still use up their draws, so how far the stream advances does
    // not depend on the arguments. A shortcut for these cases would change all later results of a
    // shared stream.
    const std::vector<Case> cases = {
        {"NextFloat", [](RandomStream& s) { s.NextFloat(); }, 1},
        {"NextBool", [](RandomStream& s) { s.NextBool(); }, 1},
        {"FloatInRange", [](RandomStream& s) { s.FloatInRange(-3.0f, 8.0f); }, 1},
        {"FloatInRange equal bounds", [](RandomStream& s) { EXPECT_EQ(2.0f, s.FloatInRange(2.0f, 2.0f)); }, 1},
        {"IntInRange", [](RandomStream& s) { s.IntInRange(-10, 10); }, 1},
        {"IntInRange equal bounds", [](RandomStream& s) { EXPECT_EQ(3, s.IntInRange(3, 3)); }, 1},
        {"UnitVector2", [](RandomStream& s) { s.UnitVector2(); }, 1},
        {"UnitVector", [](RandomStream& s) { s.UnitVector(); }, 2},
        {"RotateUnitVector2", [](RandomStream& s) { s.RotateUnitVector2(Vector2(0.0f, 1.0f), 1.0f); }, 1},
        {"DirectionAboutAxis", [&](RandomStream& s) { s.DirectionAboutAxis(up, 0.5f); }, 2},
        {"DirectionAboutAxis zero angle", [&](RandomStream& s) { s.DirectionAboutAxis(up, 0.0f); }, 2},
        {"JitterRotation", [](RandomStream& s) { s.JitterRotation(Matrix33(), 0.5f); }, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        RandomStream stream;
        stream.SetSeed(1234);
        // The copy has a state of its own, so drawing from one stream does not move the other.
        RandomStream reference = stream;
        c.operation(stream);
        for (int i = 0; i < c.draws; ++i)
            reference.NextFloat();
        // Comparing the full state catches a draw too many or too few, which the returned value
        // alone would not show.
        EXPECT_TRUE(HasSameState(reference, stream));
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(RandomStreamTest, DrawsStayWithinTheirBounds)
{
    RandomStream stream;
    for (int i = 0; i < 10000; ++i)
    {
        const float r = stream.NextFloat();
        ASSERT_GT(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Both bounds can be returned, so this call has eight possible results.
        const int32_t n = stream.IntInRange(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, 4);
        const float f = stream.FloatInRange(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
    }
}

TEST(RandomStreamTest, LargestAndSmallestDraws)
{
    // iy just above 2^31 - 192 rounds to 1 - 2^-24 and is cut to the ceiling; at
    // 2^31 - 192 it rounds to the ceiling itself.
    for (int32_t value : {kMaxState, 2147483457, 2147483456})
    {
        // Between 2^30 and 2^31 floats are 128 apart. 2^31 - 192 lies halfway between 2^31 - 256
        // and 2^31 - 128 and goes to the even one, 2^31 - 256, which scales to 1 - 2^-23. 2^31 - 2
        // rounds up to 2^31, which would scale to exactly 1 if it were not cut.
        RandomStream stream = StreamOfConstantTable(value);
        EXPECT_EQ(Bits(kCeiling), Bits(stream.NextFloat())) << value;
    }
    // State 1 is the lowest that seeding can produce, so a seeded stream's draws stay above 0.
    RandomStream smallest = StreamOfConstantTable(1);
    EXPECT_EQ(0x1p-31f, smallest.NextFloat());
}

TEST(RandomStreamTest, NextBoolIsFalseForExactlyOneHalf)
{
    // 2^30 * 2^-31 is exactly 0.5, and the comparison is strict, so one half counts as false.
    RandomStream half = StreamOfConstantTable(1 << 30);
    EXPECT_FALSE(half.NextBool());
    // Floats just above 2^30 are 128 apart, so this is the very next draw above one half.
    RandomStream aboveHalf = StreamOfConstantTable((1 << 30) + 128); // 0.5 + 2^-24
    EXPECT_TRUE(aboveHalf.NextBool());
}

TEST(RandomStreamTest, IntInRangeWithExtremeBoundsDoesNotOverflow)
{
    OutputCapture capture;
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

    // The whole int32 range holds 2^32 values: the smallest draw 2^-31 lands 2 above the minimum.
    RandomStream smallest = StreamOfConstantTable(1);
    // 2^-31 * 2^32 = 2. The number of values, 2^32, does not fit in 32 bits and has to be computed
    // in a wider type.
    EXPECT_EQ(kMin + 2, smallest.IntInRange(kMin, kMax));
    RandomStream largest = StreamOfConstantTable(kMaxState);
    // The largest draw is 1 - 2^-23, and times 2^32 that is 2^32 - 512. Added to the minimum it
    // gives 2^31 - 512, which is kMax - 511, so the top 511 values cannot come up.
    EXPECT_EQ(kMax - 511, largest.IntInRange(kMin, kMax));
    RandomStream upperHalf = StreamOfConstantTable(kMaxState);
    // With 2^31 values the product is 2^31 - 256, which is kMax - 255.
    EXPECT_EQ(kMax - 255, upperHalf.IntInRange(0, kMax));

    // About half of the full range is negative. An overflow in the arithmetic would push the
    // results to one side, and since the default seed is fixed the count is the same on every run.
    RandomStream stream;
    int32_t negatives = 0;
    for (int i = 0; i < 1000; ++i)
        negatives += stream.IntInRange(kMin, kMax) < 0 ? 1 : 0;
    EXPECT_GT(negatives, 400);
    EXPECT_LT(negatives, 600);

    EXPECT_EQ(kMin, stream.IntInRange(kMin, kMin));
    EXPECT_EQ(kMax, stream.IntInRange(kMax, kMax));
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, ReversedBoundsAreReportedAndStillDraw)
{
    OutputCapture capture;
    RandomStream stream;
    RandomStream reference;
    // With reversed bounds both integer calls report the condition and give back their second
    // argument, here 1 and then the int32 minimum.
    EXPECT_EQ(1, stream.IntInRange(6, 1));
    EXPECT_EQ(std::numeric_limits<int32_t>::min(),
              stream.IntInRange(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()));
    const float f = stream.FloatInRange(2.0f, 1.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    // Each of the three calls above used one draw in spite of the bad bounds.
    for (int i = 0; i < 3; ++i)
        reference.NextFloat();
    EXPECT_TRUE(HasSameState(reference, stream));
    EXPECT_EQ((std::vector<std::string>{"maxV >= minV", "maxV >= minV", "maxV >= minV"}), capture.Asserts());
}

TEST(RandomStreamTest, EverySeedGivesALiveStream)
{
    OutputCapture capture;
    RandomStream one;
    one.SetSeed(1);
    // Each seed must act like the one in sameAs. Zero would keep a multiplicative generator at
    // zero for good, so it becomes 1. 2^31 - 1 is also replaced by 1 but is positive, so it goes
    // unreported. A negative seed is negated, except for the int32 minimum, which has no positive
    // counterpart and becomes 1.
    const struct
    {
        int32_t seed;
        int32_t sameAs;
        bool isReported;
    } cases[] = {
        {0, 1, true},
        {2147483647, 1, false},
        {-7, 7, true},
        {-2147483647 - 1, 1, true},
        {2147483646, 2147483646, false},
    };
    for (const auto& entry : cases)
    {
        // The capture is shared by all cases, so reports from the previous one have to be dropped
        // first.
        capture.Clear();
        RandomStream stream;
        stream.SetSeed(entry.seed);
        EXPECT_EQ(capture.Asserts(),
                  entry.isReported ? std::vector<std::string>{"_seed > 0"} : std::vector<std::string>{})
            << entry.seed;
        RandomStream expected;
        expected.SetSeed(entry.sameAs);
        EXPECT_TRUE(HasSameState(expected, stream)) << entry.seed;
        // A stream stuck at zero would fail on the first of these draws.
        for (int i = 0; i < 100; ++i)
        {
            const float r = stream.NextFloat();
            ASSERT_GT(r, 0.0f) << entry.seed;
            ASSERT_LT(r, 1.0f) << entry.seed;
        }
    }
}

TEST(RandomStreamTest, ArchiveRoundTripContinuesTheSequence)
{
    OutputCapture capture;
    RandomStream stream;
    stream.SetSeed(77);
    // Drawing first moves the stream away from its freshly seeded state, so the archive has to
    // carry more than the original seed.
    for (int i = 0; i < 10; ++i)
        stream.NextFloat();

    RecordingArchive archive;
    stream.Write(archive);
    std::vector<std::string> expectedLabels = {"seed", "iy"};
    expectedLabels.insert(expectedLabels.end(), RandomStream::kTableSize, "iv");
    EXPECT_EQ(expectedLabels, archive.Labels());
    EXPECT_EQ(stream.GetSeed(), IntValue(archive, 0));
    EXPECT_EQ(stream.GetIy(), IntValue(archive, 1));
    EXPECT_EQ(stream.GetTableEntry(0), IntValue(archive, 2));
    // Table entry i is stored at index 2 + i, after seed and iy, so entry 31 is the last at 33.
    EXPECT_EQ(stream.GetTableEntry(31), IntValue(archive, 33));

    std::vector<float> expected;
    // These values are drawn after the write, so the restored stream has to continue from the
    // moment of saving and not from the start.
    for (int i = 0; i < 20; ++i)
        expected.push_back(stream.NextFloat());

    RandomStream restored;
    restored.Read(archive);
    // Read has to consume all 34 entries and find each label it asks for.
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(archive.MissedLabels().empty());
    EXPECT_TRUE(archive.Errors().empty());
    for (float value : expected)
        EXPECT_EQ(value, restored.NextFloat());
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, WritesTheSeedTheLastDrawAndTheTable)
{
    // Every table entry 258 (0x102): the form repeats one line and one word.
    RandomStream stream = StreamOfConstantTable(258);
    std::string text = RoundTrip::Lines({"seed 258", "iy 258"});
    // Each integer takes four bytes, lowest first, so 0x102 becomes 02 01 00 00. The two words
    // here are seed and iy, and the binary form carries no labels.
    std::string hex = "0201000002010000";
    for (int i = 0; i < RandomStream::kTableSize; ++i)
    {
        text += RoundTrip::Lines({"iv 258"});
        hex += "02010000";
    }
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, stream), text);
    EXPECT_EQ(BinaryHexOf(stream), hex);
}

TEST(RandomStreamTest, ReadingAnOutOfRangeStateKeepsThePreviousState)
{
    struct Case
    {
        const char* name;
        size_t fieldIndex; // 0 seed, 1 iy, 2 + i table entry i
        int32_t value;
    };
    // The cases hit the seed, iy and both the middle and the end of the table, so a check that
    // stops early would be noticed. The last value is one above the highest allowed state.
    const Case cases[] = {
        {"negative iy", 1, -5},
        {"most negative iy", 1, std::numeric_limits<int32_t>::min()},
        {"negative table entry", 2 + 17, -1},
        {"last table entry", 2 + 31, -100000},
        {"negative seed", 0, -3},
        {"iy above the generator range", 1, 2147483647},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        RandomStream source;
        source.SetSeed(99);
        RecordingArchive written;
        source.Write(written);
        // The archive is rebuilt entry by entry with a single value swapped, so that value alone
        // can be the cause of the rejection.
        RecordingArchive archive;
        for (size_t i = 0; i < written.Entries().size(); ++i)
        {
            const auto& entry = written.Entries()[i];
            archive.AddEntry(entry.label, i == c.fieldIndex ? std::to_string(c.value) : entry.value);
        }

        RandomStream stream;
        // The target is seeded differently from the source, so fields taken over before the bad
        // one was found would show as a changed state.
        stream.SetSeed(12);
        stream.NextFloat();
        const RandomStream before = stream;
        stream.Read(archive);
        // One bad field gives exactly one error, and the size must be checked before the entry is
        // read below.
        ASSERT_EQ(1u, archive.Errors().size());
        EXPECT_NE(std::string::npos, archive.Errors()[0].find("RandomStream state out of range"));
        // Reading is all or nothing: the valid fields of a rejected archive must not be kept
        // either.
        EXPECT_TRUE(HasSameState(before, stream));
        RandomStream untouched = before;
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(untouched.NextFloat(), stream.NextFloat());
    }
}

TEST(RandomStreamTest, ReadingMissingFieldsKeepsThemAndAZeroStateIsAccepted)
{
    OutputCapture capture;
    RandomStream stream;
    const RandomStream before = stream;
    RecordingArchive empty;
    stream.Read(empty);
    // A missing label leaves its field as it was and is not an error, unlike a value that is out
    // of range.
    EXPECT_TRUE(HasSameState(before, stream));
    EXPECT_TRUE(empty.Errors().empty());

    // A zero state is a legal one and round-trips.
    RandomStream zero = StreamOfConstantTable(0);
    RecordingArchive archive;
    zero.Write(archive);
    // SetSeed turns a seed of 0 into 1, yet Read takes a state of zeros as it stands, so the
    // accepted range starts at 0 and not at 1.
    stream.Read(archive);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(HasSameState(zero, stream));
}

TEST(RandomStreamTest, ChecksumSumsTheStateWithWrapAround)
{
    // 34 values of 2^31 - 2 sum to 17 * 2^32 - 68.
    const RandomStream full = StreamOfConstantTable(kMaxState);
    // The old content must not enter the sum. The same variable is passed again below while it
    // still holds -68.
    int32_t checksum = 12345;
    full.GetChecksum(checksum);
    // Dropping the multiples of 2^32 leaves -68. The sum must be formed in unsigned or wider
    // arithmetic, because signed overflow is undefined.
    EXPECT_EQ(-68, checksum);

    const RandomStream small = StreamOfConstantTable(3);
    small.GetChecksum(checksum);
    EXPECT_EQ(34 * 3, checksum);

    RandomStream stream;
    int32_t previous = 0;
    stream.GetChecksum(previous);
    // Each single draw has to change the checksum, so that two streams one step apart can be told
    // apart.
    for (int i = 0; i < 100; ++i)
    {
        stream.NextFloat();
        int32_t current = 0;
        stream.GetChecksum(current);
        ASSERT_NE(previous, current);
        previous = current;
    }
}

TEST(RandomStreamTest, UnitVectorTakesZFromTheFirstDraw)
{
    OutputCapture capture;
    RandomStream stream;
    stream.SetSeed(31);
    // The copy gives the two draws in advance, so the expected vector can be computed from them.
    RandomStream draws = stream;
    const double r1 = draws.NextFloat();
    const double r2 = draws.NextFloat();

    const Vector3 v = stream.UnitVector();
    // With z spread evenly over -1 to 1, the directions are spread evenly over the sphere. The
    // steps are computed in double and cut to float at the same points as the expected results,
    // because the components are compared without tolerance; changing a cast can change the last
    // bit.
    const float z = static_cast<float>(1.0 - 2.0 * r1);
    const float theta = static_cast<float>(std::acos(static_cast<double>(z)));
    // The variable is a double, but the value has already been rounded to float.
    const double s = static_cast<float>(std::sin(static_cast<double>(theta)));
    const float phi = static_cast<float>(r2 * static_cast<double>(kTwoPi));
    EXPECT_EQ(z, v.z);
    EXPECT_EQ(static_cast<float>(static_cast<float>(std::cos(static_cast<double>(phi))) * s), v.x);
    EXPECT_EQ(static_cast<float>(static_cast<float>(std::sin(static_cast<double>(phi))) * s), v.y);
    EXPECT_TRUE(capture.IsClean());

    for (int i = 0; i < 1000; ++i)
        ASSERT_NEAR(1.0f, stream.UnitVector().LengthSquared(), 0.0001f);
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, UnitVector2IsTheAngleOfOneDraw)
{
    OutputCapture capture;
    RandomStream stream;
    RandomStream draws = stream;
    // One draw becomes an angle from 0 to a full turn, rounded to float before the cosine and sine
    // are taken.
    const float phi = static_cast<float>(static_cast<double>(draws.NextFloat()) * kTwoPi);
    const Vector2 v = stream.UnitVector2();
    EXPECT_EQ(static_cast<float>(std::cos(static_cast<double>(phi))), v.x);
    EXPECT_EQ(static_cast<float>(std::sin(static_cast<double>(phi))), v.y);
    EXPECT_TRUE(capture.IsClean());
}

TEST(RandomStreamTest, RotateUnitVector2TurnsCounterClockwiseWithinTheAngle)
{
    OutputCapture capture;
    RandomStream stream;
    const Vector2 axis(1.0f, 0.0f);
    for (int i = 0; i < 200; ++i)
    {
        const Vector2 v = stream.RotateUnitVector2(axis, 0.5f);
        // The turn is between 0 and 0.5 and starts on the x axis, so y cannot be negative and x
        // cannot fall below cos(0.5), apart from rounding.
        ASSERT_GE(v.y, 0.0f);
        ASSERT_GE(v.x, std::cos(0.5f) - 1e-6f);
    }
    EXPECT_TRUE(capture.IsClean());

    // A negative angle is reported once and turns clockwise.
    const Vector2 clockwise = stream.RotateUnitVector2(axis, -0.5f);
    // The angle is drawn between 0 and the argument, so -0.5 reverses the bounds. That is what
    // gets reported, and the draw still lands between them.
    EXPECT_LE(clockwise.y, 0.0f);
    EXPECT_EQ(std::vector<std::string>{"maxV >= minV"}, capture.Asserts());

    capture.Clear();
    // The squared length is 4 and not 1. Only the first report is compared, so further ones may
    // follow it.
    stream.RotateUnitVector2(Vector2(2.0f, 0.0f), 0.5f);
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ("IsEqual(axis.LengthSquared(), 1.f, ZeroWithErrorTolerance)", capture.Asserts()[0]);
}

TEST(RandomStreamTest, DirectionAboutAxis)
{
    OutputCapture capture;
    RandomStream stream;
    const Vector3 axis(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(stream.DirectionAboutAxis(axis, 0.0f).IsEqual(axis));

    // The length is 3, so the vector has to be normalised before it can serve as an axis.
    Vector3 tilted = Vector3(1.0f, 2.0f, -2.0f);
    tilted.Normalize();
    for (int i = 0; i < 200; ++i)
    {
        const Vector3 v = stream.DirectionAboutAxis(tilted, 0.2f);
        ASSERT_NEAR(1.0f, v.Length(), 1e-5f);
        // Two tilts of at most 0.2 about perpendicular axes stay within their combined angle.
        ASSERT_LE(Vector3::AngleBetween(v, tilted), 0.2f * std::sqrt(2.0f) + 1e-4f);
    }
    EXPECT_TRUE(capture.IsClean());

    stream.DirectionAboutAxis(axis, -0.1f);
    // The direction is made of two tilts, and each of them draws with the reversed bounds, so the
    // condition appears twice.
    EXPECT_EQ((std::vector<std::string>{"maxV >= minV", "maxV >= minV"}), capture.Asserts());
    capture.Clear();
    stream.DirectionAboutAxis(Vector3(0.0f, 0.0f, 3.0f), 0.1f);
    EXPECT_EQ(std::vector<std::string>{"axis.IsNormalized()"}, capture.Asserts());
}

TEST(RandomStreamTest, JitterRotationTurnsAboutUpThenRight)
{
    OutputCapture capture;
    RandomStream stream;
    Matrix33 rotation;
    rotation.SetRotationY(0.7f);
    // Even a zero angle uses two draws, so the copy that predicts the next call has to be taken
    // after this line.
    EXPECT_TRUE(stream.JitterRotation(rotation, 0.0f).IsEqual(rotation));

    RandomStream draws = stream;
    // The order of the two draws matters: the first is the turn about up, row 1, and the second
    // the turn about right, row 0. Swapping them would give another rotation.
    const float a1 = draws.FloatInRange(-0.3f, 0.3f);
    const float a2 = draws.FloatInRange(-0.3f, 0.3f);
    Matrix33 aboutUp;
    aboutUp.SetAxisAngle(rotation.GetRow(1), a1);
    Matrix33 aboutRight;
    // The right axis comes from the original rotation and not from the one already turned about
    // up.
    aboutRight.SetAxisAngle(rotation.GetRow(0), a2);
    // With row vectors the leftmost matrix acts first: the rotation itself, then the turn about
    // up, then the turn about right.
    const Matrix33 expected = rotation * aboutUp * aboutRight;
    const Matrix33 jittered = stream.JitterRotation(rotation, 0.3f);
    EXPECT_TRUE(expected.IsEqual(jittered));
    EXPECT_TRUE(jittered.IsFiniteAndNormalized());
    EXPECT_TRUE(capture.IsClean());

    // The bounds become 0.3 to -0.3, and each of the two draws reports them.
    stream.JitterRotation(rotation, -0.3f);
    EXPECT_EQ((std::vector<std::string>{"maxV >= minV", "maxV >= minV"}), capture.Asserts());
}
