// The program's own transcendental functions against the C library's long
// double ones: rounded to float, the results must be the float nearest the true
// value for all but a tiny share of inputs and never further off than the next
// float; the special values follow IEEE 754; and the double results are the same
// bits in every build, whatever the compiler or its optimisation.
#include "Core/Math/MathLib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Inputs per function; a float nearly halfway between two others is met about
// once in ten million inputs, so a share above this bound is a fault of the
// functions, not of chance.
constexpr int32_t kSamples = 1 << 20;
constexpr double kAllowedMismatchShare = 1e-5;

// A small generator of its own, so that the inputs never change with the
// program's random streams.
class SampleStream
{
public:
    uint64_t Next()
    {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high].
    float Uniform(float low, float high)
    {
        const double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
        return static_cast<float>(low + (static_cast<double>(high) - low) * unit);
    }
    // A magnitude of uniformly chosen exponent in [2^lowExponent, 2^highExponent), any sign.
    float SignedLogUniform(int32_t lowExponent, int32_t highExponent)
    {
        const uint64_t bits = Next();
        const int32_t exponent = lowExponent + static_cast<int32_t>((bits >> 32) % (highExponent - lowExponent));
        const uint32_t pattern =
            (static_cast<uint32_t>(exponent + 127) << 23) | static_cast<uint32_t>(bits & 0x7FFFFFu);
        const float magnitude = std::bit_cast<float>(pattern);
        return (bits & (1ull << 31)) != 0 ? -magnitude : magnitude;
    }

private:
    uint64_t state = 0x5EED5EEDull;
};

struct Outcome
{
    int32_t mismatches = 0;
    int32_t farOff = 0;
    uint64_t digest = 0xCBF29CE484222325ull;
};

// Distance in floats between two finite floats or equal specials.
int64_t FloatDistance(float a, float b)
{
    const auto ordered = [](float f) {
        const int32_t bits = std::bit_cast<int32_t>(f);
        return bits < 0 ? static_cast<int64_t>(std::numeric_limits<int32_t>::min()) - bits : bits;
    };
    return ordered(a) - ordered(b);
}

void Tally(Outcome& outcome, double ours, long double reference)
{
    const float got = static_cast<float>(ours);
    const float want = static_cast<float>(reference);
    uint64_t bits = std::bit_cast<uint64_t>(ours);
    for (int32_t i = 0; i < 8; ++i)
    {
        outcome.digest = (outcome.digest ^ (bits & 0xFFu)) * 0x100000001B3ull;
        bits >>= 8;
    }
    if (std::isnan(got) && std::isnan(want))
        return;
    if (std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(want))
        return;
    ++outcome.mismatches;
    const int64_t distance = FloatDistance(got, want);
    if (std::isnan(got) || std::isnan(want) || distance > 1 || distance < -1)
    {
        if (outcome.farOff == 0)
            ADD_FAILURE() << "input gives " << got << " for " << want;
        ++outcome.farOff;
    }
}

struct FunctionCase
{
    const char* name;
    // Fills one sample; returns ours and the reference of the inputs it drew.
    void (*sample)(SampleStream& stream, double& ours, long double& reference);
    // Digest of the double results of the first kDigestSamples inputs: the same in every build
    // and with every compiler. It changes only with the functions, and with it every
    // checksum of a kept match.
    uint64_t digest;
};

constexpr int32_t kDigestSamples = 1 << 16;

// The game's angles lie within a few turns; the rest of each range tests the
// reduction of large arguments and the tiny ones.
float Angle(SampleStream& stream)
{
    const uint64_t choice = stream.Next() % 4;
    if (choice < 2)
        return stream.Uniform(-4.0f * kTwoPi, 4.0f * kTwoPi);
    if (choice == 2)
        return stream.SignedLogUniform(-30, 24);
    return stream.SignedLogUniform(-126, 128);
}

float UnitInterval(SampleStream& stream)
{
    if (stream.Next() % 2 == 0)
        return stream.Uniform(-1.0f, 1.0f);
    // Near the ends and near zero, where the slope or the cancellation is steep.
    const float small = stream.SignedLogUniform(-40, 0);
    return small < 0.0f ? small : (stream.Next() % 2 == 0 ? 1.0f - small : small - 1.0f);
}

// Any positive float, subnormals included, by its bit pattern.
float AnyPositive(SampleStream& stream)
{
    return std::bit_cast<float>(static_cast<uint32_t>(stream.Next() % 0x7F800000u) + 1u);
}

template <float (*Input)(SampleStream&), double (*Ours)(double), long double (*Reference)(long double)>
void UnarySample(SampleStream& stream, double& ours, long double& reference)
{
    const float x = Input(stream);
    ours = Ours(x);
    reference = Reference(x);
}

const FunctionCase kFunctions[] = {
    {"Sin", UnarySample<Angle, CMath::Sin, sinl>, 0xF74AB464D10CA078ull},
    {"Cos", UnarySample<Angle, CMath::Cos, cosl>, 0x866BC9DAFF7EDFC0ull},
    {"Tan", UnarySample<Angle, CMath::Tan, tanl>, 0xC9BC751F7B617422ull},
    {"ASin", UnarySample<UnitInterval, CMath::ASin, asinl>, 0x37EFFA7EA0EF848Full},
    {"ACos", UnarySample<UnitInterval, CMath::ACos, acosl>, 0x1D2B30DA90176342ull},
    {"Log", UnarySample<AnyPositive, CMath::Log, logl>, 0x701D26220E57AE7Cull},
    {"ATan2",
     [](SampleStream& s, double& ours, long double& reference) {
         const bool game = s.Next() % 2 == 0;
         const float y = game ? s.Uniform(-500.0f, 500.0f) : s.SignedLogUniform(-126, 128);
         const float x = game ? s.Uniform(-500.0f, 500.0f) : s.SignedLogUniform(-126, 128);
         ours = CMath::ATan2(y, x);
         reference = atan2l(y, x);
     },
     0x492BFE82796413CBull},
    {"Pow",
     [](SampleStream& s, double& ours, long double& reference) {
         // Bonus scalars raised to streak counts and powers of ten, then any
         // base and exponent whose power stays within the floats.
         const uint64_t choice = s.Next() % 3;
         float x = 0.0f;
         float y = 0.0f;
         if (choice == 0)
         {
             x = s.Uniform(0.0f, 4.0f);
             y = static_cast<float>(static_cast<int32_t>(s.Next() % 41) - 20);
         }
         else if (choice == 1)
         {
             x = s.Uniform(-16.0f, 16.0f);
             y = static_cast<float>(static_cast<int32_t>(s.Next() % 201) - 100);
         }
         else
         {
             x = std::fabs(s.SignedLogUniform(-20, 20));
             y = s.Uniform(-6.0f, 6.0f);
         }
         ours = CMath::Pow(x, y);
         reference = powl(x, y);
     },
     0x9FE8771C0747172Cull},
};

TEST(DeterministicMathTest, RoundedToFloatTheResultsAreTheNearestFloat)
{
    for (const FunctionCase& function : kFunctions)
    {
        SampleStream stream;
        Outcome outcome;
        uint64_t digest = 0;
        for (int32_t i = 0; i < kSamples; ++i)
        {
            double ours = 0.0;
            long double reference = 0.0L;
            function.sample(stream, ours, reference);
            Tally(outcome, ours, reference);
            if (i + 1 == kDigestSamples)
                digest = outcome.digest;
        }
        const double share = static_cast<double>(outcome.mismatches) / kSamples;
        std::cout << function.name << ": " << outcome.mismatches << " of " << kSamples
                  << " inputs one float from the nearest (share " << share << "), digest 0x" << std::hex << digest
                  << std::dec << "\n";
        EXPECT_EQ(0, outcome.farOff) << function.name;
        EXPECT_LE(share, kAllowedMismatchShare) << function.name;
        EXPECT_EQ(function.digest, digest) << function.name;
    }
}
// Equal bits, so that the sign of a zero counts; any NaN equals any NaN.
bool IsSameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(DeterministicMathTest, SpecialValuesFollowIeee754)
{
    const double pi = static_cast<double>(kPi);
    const double halfPi = static_cast<double>(kHalfPi);
    struct Case
    {
        const char* name;
        double result;
        double expected;
    };
    const Case cases[] = {
        // Signed zeros pass through the odd functions; infinities and NaN have no angle.
        {"Sin(-0)", CMath::Sin(-0.0), -0.0},
        {"Sin(inf)", CMath::Sin(kInf), kNan},
        {"Sin(NaN)", CMath::Sin(kNan), kNan},
        {"Cos(-0)", CMath::Cos(-0.0), 1.0},
        {"Cos(-inf)", CMath::Cos(-kInf), kNan},
        {"Tan(-0)", CMath::Tan(-0.0), -0.0},
        {"Tan(inf)", CMath::Tan(kInf), kNan},
        {"ASin(-0)", CMath::ASin(-0.0), -0.0},
        {"ASin(1)", static_cast<double>(static_cast<float>(CMath::ASin(1.0))), halfPi},
        {"ASin(-1)", static_cast<double>(static_cast<float>(CMath::ASin(-1.0))), -halfPi},
        {"ASin(1.5)", CMath::ASin(1.5), kNan},
        {"ACos(1)", CMath::ACos(1.0), 0.0},
        {"ACos(-1)", static_cast<double>(static_cast<float>(CMath::ACos(-1.0))), pi},
        {"ACos(-1.5)", CMath::ACos(-1.5), kNan},
        // The branch cut of the arc tangent along the negative x axis, and its signed zeros.
        {"ATan2(+0, +0)", CMath::ATan2(0.0, 0.0), 0.0},
        {"ATan2(-0, +0)", CMath::ATan2(-0.0, 0.0), -0.0},
        {"ATan2(+0, -0)", static_cast<double>(static_cast<float>(CMath::ATan2(0.0, -0.0))), pi},
        {"ATan2(-0, -0)", static_cast<double>(static_cast<float>(CMath::ATan2(-0.0, -0.0))), -pi},
        {"ATan2(+0, -1)", static_cast<double>(static_cast<float>(CMath::ATan2(0.0, -1.0))), pi},
        {"ATan2(-0, -1)", static_cast<double>(static_cast<float>(CMath::ATan2(-0.0, -1.0))), -pi},
        {"ATan2(-0, 1)", CMath::ATan2(-0.0, 1.0), -0.0},
        {"ATan2(1, 0)", static_cast<double>(static_cast<float>(CMath::ATan2(1.0, 0.0))), halfPi},
        {"ATan2(-1, -0)", static_cast<double>(static_cast<float>(CMath::ATan2(-1.0, -0.0))), -halfPi},
        {"ATan2(inf, inf)", static_cast<double>(static_cast<float>(CMath::ATan2(kInf, kInf))),
         static_cast<double>(static_cast<float>(0.785398163397448309616L))},
        {"ATan2(-inf, -inf)", static_cast<double>(static_cast<float>(CMath::ATan2(-kInf, -kInf))),
         static_cast<double>(static_cast<float>(-2.35619449019234492885L))},
        {"ATan2(1, inf)", CMath::ATan2(1.0, kInf), 0.0},
        {"ATan2(-1, -inf)", static_cast<double>(static_cast<float>(CMath::ATan2(-1.0, -kInf))), -pi},
        {"ATan2(NaN, 1)", CMath::ATan2(kNan, 1.0), kNan},
        // The logarithm's pole and domain.
        {"Log(1)", CMath::Log(1.0), 0.0},
        {"Log(+0)", CMath::Log(0.0), -kInf},
        {"Log(-0)", CMath::Log(-0.0), -kInf},
        {"Log(-1)", CMath::Log(-1.0), kNan},
        {"Log(inf)", CMath::Log(kInf), kInf},
        {"Log(smallest subnormal)", static_cast<double>(static_cast<float>(CMath::Log(0x1p-1074))),
         static_cast<double>(static_cast<float>(-744.440071921381262315L))},
        // Powers: the cases every C library agrees on, exact powers, and the signs of odd powers.
        {"Pow(NaN, 0)", CMath::Pow(kNan, 0.0), 1.0},
        {"Pow(1, NaN)", CMath::Pow(1.0, kNan), 1.0},
        {"Pow(2, NaN)", CMath::Pow(2.0, kNan), kNan},
        {"Pow(-1, inf)", CMath::Pow(-1.0, kInf), 1.0},
        {"Pow(0.5, inf)", CMath::Pow(0.5, kInf), 0.0},
        {"Pow(0.5, -inf)", CMath::Pow(0.5, -kInf), kInf},
        {"Pow(2, inf)", CMath::Pow(2.0, kInf), kInf},
        {"Pow(2, -inf)", CMath::Pow(2.0, -kInf), 0.0},
        {"Pow(-0, 3)", CMath::Pow(-0.0, 3.0), -0.0},
        {"Pow(-0, 2)", CMath::Pow(-0.0, 2.0), 0.0},
        {"Pow(-0, -3)", CMath::Pow(-0.0, -3.0), -kInf},
        {"Pow(-0, -2)", CMath::Pow(-0.0, -2.0), kInf},
        {"Pow(+0, -0.5)", CMath::Pow(0.0, -0.5), kInf},
        {"Pow(-inf, 3)", CMath::Pow(-kInf, 3.0), -kInf},
        {"Pow(-inf, -3)", CMath::Pow(-kInf, -3.0), -0.0},
        {"Pow(-inf, 2)", CMath::Pow(-kInf, 2.0), kInf},
        {"Pow(inf, -1)", CMath::Pow(kInf, -1.0), 0.0},
        {"Pow(-8, 1/3)", CMath::Pow(-8.0, 1.0 / 3.0), kNan},
        {"Pow(-2, 3)", CMath::Pow(-2.0, 3.0), -8.0},
        {"Pow(10, 2)", CMath::Pow(10.0, 2.0), 100.0},
        {"Pow(2, -3)", CMath::Pow(2.0, -3.0), 0.125},
        {"Pow(-2, 2^60)", CMath::Pow(-2.0, 0x1p60), kInf},
        {"Pow(10, 400)", CMath::Pow(10.0, 400.0), kInf},
        {"Pow(10, -400)", CMath::Pow(10.0, -400.0), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsSameValue(c.result, c.expected)) << c.name << " gives " << c.result << ", not " << c.expected;
}

// The reduction of large angles is exact: the sine of a float far out equals the correctly
// rounded one, where a reduction by a rounded pi is off in every digit.
TEST(DeterministicMathTest, LargeAnglesAreReducedExactly)
{
    for (const float x : {1e10f, 3.0e38f, -7.5e22f, 16777216.0f, 1.5707964f, 3.1415927f, 6.2831855f})
    {
        EXPECT_EQ(static_cast<float>(CMath::Sin(x)), static_cast<float>(sinl(x))) << x;
        EXPECT_EQ(static_cast<float>(CMath::Cos(x)), static_cast<float>(cosl(x))) << x;
        EXPECT_EQ(static_cast<float>(CMath::Tan(x)), static_cast<float>(tanl(x))) << x;
    }
}
} // namespace

namespace
{
// The float functions reduce their arguments by a shorter route below 131072 than the double ones:
// their results must be the double functions' rounded to float, bit for bit, so that the
// simulation gives the results it gave with the exact reduction. Every float of that range was
// checked once; the test walks a stride of them (both signs) and the edges of the short route.
TEST(DeterministicMathTest, TheFloatFunctionsGiveTheDoubleOnesRoundedBitForBit)
{
    const auto check = [](float x) {
        const double wide = x;
        EXPECT_EQ(std::bit_cast<uint32_t>(Sin(x)), std::bit_cast<uint32_t>(static_cast<float>(CMath::Sin(wide)))) << x;
        EXPECT_EQ(std::bit_cast<uint32_t>(Cos(x)), std::bit_cast<uint32_t>(static_cast<float>(CMath::Cos(wide)))) << x;
        EXPECT_EQ(std::bit_cast<uint32_t>(Tan(x)), std::bit_cast<uint32_t>(static_cast<float>(CMath::Tan(wide)))) << x;
    };
    const uint32_t first = std::bit_cast<uint32_t>(0.5f);
    const uint32_t last = std::bit_cast<uint32_t>(140000.0f);
    for (uint32_t bits = first; bits <= last; bits += 61)
    {
        check(std::bit_cast<float>(bits));
        check(-std::bit_cast<float>(bits));
    }
    for (const float edge : {0.78539813f, 0.78539819f, 131071.99f, 131072.0f, 131072.02f, 0.0f, -0.0f, 1e-30f})
    {
        check(edge);
        check(-edge);
    }
    EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(Cos(std::numeric_limits<float>::quiet_NaN())));
}
} // namespace
