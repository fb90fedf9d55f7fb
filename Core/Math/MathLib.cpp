#include "Core/Math/MathLib.h"

#include "Core/Utility/Output.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>

// The transcendental functions are the program's own: every client of a match
// computes them with the same additions, multiplications, divisions and square
// roots, in the same order, so no C library of any machine can move the last
// bit of a result. The polynomials are Taylor series of the textbooks, taken far
// enough that their truncation lies below a double's rounding; the results
// serve callers that round them to float, which they then equal the float
// nearest the true value for all but a few inputs lying almost halfway between
// two floats.
// Named, so that no helper here meets one of another file in a unity batch.
namespace MathKernels
{
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kQuietNan = std::numeric_limits<double>::quiet_NaN();
// pi, pi/2 and pi/4 rounded to double; pi/2 also as a sum of two doubles that
// carries 107 bits of it.
constexpr double kPiDouble = 0x1.921fb54442d18p+1;
constexpr double kHalfPiDouble = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLow = 0x1.1a62633145c07p-54;
constexpr double kQuarterPiDouble = 0x1.921fb54442d18p-1;
// ln 2 split so that k * kLn2High is exact for every exponent k of a double.
constexpr double kLn2High = 0x1.62e42p-1;
constexpr double kLn2Low = 0x1.fdf473de6af28p-22;
constexpr double kLog2E = 0x1.71547652b82fep+0;
constexpr double kSqrtTwo = 0x1.6a09e667f3bcdp+0;
// Beyond these the exponential overflows to infinity or underflows to zero.
constexpr double kExpOverflow = 709.782712893384;
constexpr double kExpUnderflow = -745.1332191019412;

// The binary digits of 2/pi after the point, 32 to a word: enough for the
// reduction of the largest double.
constexpr uint32_t kTwoOverPiBits[] = {
    0xA2F9836Eu, 0x4E441529u, 0xFC2757D1u, 0xF534DDC0u, 0xDB629599u, 0x3C439041u, 0xFE5163ABu, 0xDEBBC561u, 0xB7246E3Au,
    0x424DD2E0u, 0x06492EEAu, 0x09D1921Cu, 0xFE1DEB1Cu, 0xB129A73Eu, 0xE88235F5u, 0x2EBB4484u, 0xE99C7026u, 0xB45F7E41u,
    0x3991D639u, 0x835339F4u, 0x9C845F8Bu, 0xBDF9283Bu, 0x1FF897FFu, 0xDE05980Fu, 0xEF2F118Bu, 0x5A0A6D1Fu, 0x6D367ECFu,
    0x27CB09B7u, 0x4F463F66u, 0x9E5FEA2Du, 0x7527BAC7u, 0xEBE5F17Bu, 0x3D0739F7u, 0x8A5292EAu, 0x6BFB5FB1u, 0x1F8D5D08u,
    0x56033046u, 0xFC7B6BABu, 0xF0CFBC20u, 0x9AF4361Du, 0xA9E39161u, 0x5EE61B08u, 0x6599855Fu};
// Words of 2/pi multiplied with a mantissa at a time: the product keeps more
// than 150 bits below the point, enough for the closest approach of a double to
// a multiple of pi/2.
constexpr int32_t kReductionWords = 6;
constexpr int32_t kProductWords = kReductionWords + 2;

// 1/n! for the series, rounded once each when the program is compiled.
constexpr int32_t kFactorials = 21;
struct InverseFactorials
{
    double value[kFactorials];
};
constexpr InverseFactorials MakeInverseFactorials()
{
    InverseFactorials table{};
    double factorial = 1.0;
    for (int32_t n = 0; n < kFactorials; ++n)
    {
        factorial *= n > 1 ? n : 1;
        table.value[n] = 1.0 / factorial;
    }
    return table;
}
constexpr InverseFactorials kInverseFactorial = MakeInverseFactorials();

// The arctangent series' coefficients (-1)^k / (2k + 1) for odd n = 2k + 1 up to
// 25, indexed by n / 2: each is the one division, rounded once, that working it
// out at every call made.
constexpr int32_t kATanTerms = 13;
struct ATanCoefficients
{
    double value[kATanTerms];
};
constexpr ATanCoefficients MakeATanCoefficients()
{
    ATanCoefficients table{};
    for (int32_t k = 0; k < kATanTerms; ++k)
    {
        const int32_t n = 2 * k + 1;
        table.value[k] = (n % 4 == 3 ? -1.0 : 1.0) / n;
    }
    return table;
}
constexpr ATanCoefficients kATanCoefficient = MakeATanCoefficients();

bool IsNan(double x)
{
    return x != x;
}

bool IsInfinite(double x)
{
    return x == kInfinity || x == -kInfinity;
}

bool IsFinite(double x)
{
    return x - x == 0.0;
}

bool IsNegative(double x)
{
    return (std::bit_cast<uint64_t>(x) >> 63) != 0;
}

// 2^exponent for an exponent of a normal double.
double PowerOfTwo(int32_t exponent)
{
    return std::bit_cast<double>(static_cast<uint64_t>(exponent + 1023) << 52);
}

// x * 2^exponent, in steps that each stay within the normal exponents.
double ScaleByPowerOfTwo(double x, int32_t exponent)
{
    while (exponent > 1000)
    {
        x *= PowerOfTwo(1000);
        exponent -= 1000;
    }
    while (exponent < -1000)
    {
        x *= PowerOfTwo(-1000);
        exponent += 1000;
    }
    return x * PowerOfTwo(exponent);
}

// The exact product a * b as high + low, by Dekker's splitting (no fused
// multiply-add); a and b well inside the double range.
struct ExactProduct
{
    double high;
    double low;
};

void Split(double a, double& high, double& low)
{
    const double c = 134217729.0 * a; // 2^27 + 1
    high = c - (c - a);
    low = a - high;
}

ExactProduct MultiplyExactly(double a, double b)
{
    double aHigh = 0.0;
    double aLow = 0.0;
    double bHigh = 0.0;
    double bLow = 0.0;
    Split(a, aHigh, aLow);
    Split(b, bHigh, bLow);
    const double high = a * b;
    const double low = ((aHigh * bHigh - high) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {high, low};
}

// 64 bits of a little-endian multi-word integer from bit position lowest
// upward; positions outside the integer read as zero.
uint64_t ReadBits(const uint32_t (&words)[kProductWords], int32_t lowest)
{
    uint64_t out = 0;
    for (int32_t word = 0; word < kProductWords; ++word)
    {
        const int32_t offset = word * 32 - lowest;
        if (offset <= -32 || offset >= 64)
            continue;
        const uint64_t value = words[word];
        out |= offset >= 0 ? value << offset : value >> -offset;
    }
    return out;
}

// Reduces a finite x to r + q * pi/2 with |r| <= pi/4 (a hair more where
// rounding decides), returning q modulo 4. The reduction is exact for every
// double (Payne and Hanek's method): the mantissa is multiplied as an integer
// with the bits of 2/pi that matter, so no digit is lost however large x is.
int32_t ReduceByHalfPi(double x, double& r)
{
    const double magnitude = IsNegative(x) ? -x : x;
    if (magnitude <= kQuarterPiDouble)
    {
        r = x;
        return 0;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    // magnitude = mantissa * 2^exponent; never subnormal here.
    const int32_t exponent = static_cast<int32_t>(bits >> 52) - 1075;
    // A word of 2/pi whose product with the mantissa is a multiple of 4 changes
    // neither the quadrant nor the remainder: skip those.
    const int32_t first = exponent - 2 >= 0 ? (exponent - 2) / 32 : 0;
    const uint32_t mantissaWords[2] = {static_cast<uint32_t>(mantissa), static_cast<uint32_t>(mantissa >> 32)};
    uint32_t product[kProductWords] = {};
    for (int32_t j = 0; j < kReductionWords; ++j)
    {
        const uint64_t word = kTwoOverPiBits[first + kReductionWords - 1 - j];
        uint64_t carry = 0;
        for (int32_t i = 0; i < 2; ++i)
        {
            const uint64_t t = mantissaWords[i] * word + product[i + j] + carry;
            product[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        product[j + 2] = static_cast<uint32_t>(carry);
    }
    // product * 2^-fractionBits = magnitude * 2/pi modulo a multiple of 4.
    const int32_t fractionBits = 32 * (first + kReductionWords) - exponent;
    int32_t quadrant = static_cast<int32_t>(ReadBits(product, fractionBits) & 3u);
    bool negate = false;
    // A fraction of a half or more belongs to the next quadrant, from below.
    if (((ReadBits(product, fractionBits - 1)) & 1u) != 0)
    {
        ++quadrant;
        negate = true;
        uint64_t borrow = 0;
        for (int32_t word = 0; word < kProductWords; ++word)
        {
            const uint64_t t = uint64_t{0} - product[word] - borrow;
            product[word] = static_cast<uint32_t>(t);
            borrow = (t >> 32) != 0 ? 1 : 0;
        }
    }
    // Clear the integer part, then find the leading bit of the fraction.
    for (int32_t word = 0; word < kProductWords; ++word)
    {
        const int32_t low = word * 32;
        if (low >= fractionBits)
            product[word] = 0;
        else if (low + 32 > fractionBits)
            product[word] &= (uint32_t{1} << (fractionBits - low)) - 1;
    }
    int32_t top = -1;
    for (int32_t word = kProductWords - 1; word >= 0 && top < 0; --word)
        if (product[word] != 0)
            top = word * 32 + 31 - std::countl_zero(product[word]);
    double fraction = 0.0;
    double fractionLow = 0.0;
    if (top >= 0)
    {
        const uint64_t mask = (uint64_t{1} << 53) - 1;
        fraction = ScaleByPowerOfTwo(static_cast<double>(ReadBits(product, top - 52) & mask), top - 52 - fractionBits);
        fractionLow =
            ScaleByPowerOfTwo(static_cast<double>(ReadBits(product, top - 105) & mask), top - 105 - fractionBits);
    }
    const ExactProduct p = MultiplyExactly(fraction, kHalfPiDouble);
    double reduced = p.high + (p.low + (fraction * kHalfPiLow + fractionLow * kHalfPiDouble));
    if (negate)
        reduced = -reduced;
    if (IsNegative(x))
    {
        reduced = -reduced;
        quadrant = -quadrant;
    }
    r = reduced;
    return quadrant & 3;
}

// pi/2 in four parts: the first three of 28 bits, so that q times each is exact
// for every q below 2^25, and the rest rounded.
constexpr double kHalfPiPart1 = 0x1.921fb54000000p+0;
constexpr double kHalfPiPart2 = 0x1.10b4610000000p-30;
constexpr double kHalfPiPart3 = 0x1.a626330000000p-58;
constexpr double kHalfPiPart4 = 0x1.45c06e0e68948p-86;
constexpr double kTwoOverPiDouble = 0x1.45f306dc9c883p-1;
// Below this magnitude a float argument takes the short reduction.
constexpr double kShortReductionLimit = 131072.0;

// The reduction of ReduceByHalfPi for the arguments of the float functions, in
// a few operations up to kShortReductionLimit (Cody and Waite's method, pi/2
// taken in parts): the remainder it gives may differ from the exact one in its
// last bit, but rounded to float the sine, cosine and tangent of every float
// below the limit are the same as with the exact reduction — checked over every
// one of them — so the float functions give the same bits as before and the
// simulation's results do not move. Larger arguments take the exact reduction.
int32_t ReduceFloatByHalfPi(double x, double& r)
{
    const double magnitude = IsNegative(x) ? -x : x;
    if (magnitude <= kQuarterPiDouble || magnitude >= kShortReductionLimit)
        return ReduceByHalfPi(x, r);
    // x * 2/pi stays far below 2^52, where adding and taking away 1.5 * 2^52
    // rounds it to the nearest integer.
    const double q = (x * kTwoOverPiDouble + 0x1.8p52) - 0x1.8p52;
    const double t = (x - q * kHalfPiPart1) - q * kHalfPiPart2;
    // t - q * (part 3 + part 4) with the rounding errors of the last steps kept.
    const ExactProduct p3 = MultiplyExactly(q, kHalfPiPart3);
    const double s = t - p3.high;
    const double back = s - t;
    const double error = (t - (s - back)) + (-p3.high - back);
    r = s + ((error - p3.low) - q * kHalfPiPart4);
    return static_cast<int32_t>(static_cast<int64_t>(q) & 3);
}

// sin r and cos r for |r| <= pi/4 by their Taylor series.
double SinKernel(double r)
{
    // The sum below would turn -0 into +0.
    if (r == 0.0)
        return r;
    const double z = r * r;
    double p = -kInverseFactorial.value[19];
    for (int32_t n = 17; n >= 3; n -= 2)
        p = (n % 4 == 3 ? -1.0 : 1.0) * kInverseFactorial.value[n] + z * p;
    return r + r * z * p;
}

double CosKernel(double r)
{
    const double z = r * r;
    double p = kInverseFactorial.value[20];
    for (int32_t n = 18; n >= 2; n -= 2)
        p = (n % 4 == 2 ? -1.0 : 1.0) * kInverseFactorial.value[n] + z * p;
    return 1.0 + z * p;
}

// atan t for 0 <= t <= 1: two halvings of the angle, atan t = 2 atan(t / (1 +
// sqrt(1 + t^2))), bring t below tan(pi/16), where the series converges fast.
double ATanUnit(double t)
{
    // The halvings and the series give a zero back as it came: the angle between
    // two equal directions asks for one at every turn of a unit's movement.
    if (t == 0.0)
        return t;
    for (int32_t i = 0; i < 2; ++i)
        t = t / (1.0 + CMath::Sqrt(1.0 + t * t));
    const double z = t * t;
    double p = kATanCoefficient.value[kATanTerms - 1];
    for (int32_t k = kATanTerms - 2; k >= 1; --k)
        p = kATanCoefficient.value[k] + z * p;
    return 4.0 * (t + t * z * p);
}

// e^t by Cody and Waite's reduction t = k ln 2 + r, |r| <= ln 2 / 2.
double Exp(double t)
{
    if (IsNan(t))
        return t;
    if (t > kExpOverflow)
        return kInfinity;
    if (t < kExpUnderflow)
        return 0.0;
    const double k = CMath::Floor(t * kLog2E + 0.5);
    const double r = (t - k * kLn2High) - k * kLn2Low;
    double p = kInverseFactorial.value[18];
    for (int32_t n = 17; n >= 1; --n)
        p = kInverseFactorial.value[n] + r * p;
    return ScaleByPowerOfTwo(1.0 + r * p, static_cast<int32_t>(k));
}

// Whether a finite y is an integer, and an odd one.
bool IsInteger(double y)
{
    return CMath::Floor(y) == y;
}

bool IsOddInteger(double y)
{
    // Every double from 2^53 up is even.
    if (!IsInteger(y) || y >= 9007199254740992.0 || y <= -9007199254740992.0)
        return false;
    const double half = y * 0.5;
    return CMath::Floor(half) != half;
}
} // namespace MathKernels

namespace MathKernels
{
// The sine, cosine and tangent of r + quadrant * pi/2.
double SinOfReduced(int32_t quadrant, double r)
{
    switch (quadrant)
    {
    case 0:
        return SinKernel(r);
    case 1:
        return CosKernel(r);
    case 2:
        return -SinKernel(r);
    default:
        return -CosKernel(r);
    }
}

double CosOfReduced(int32_t quadrant, double r)
{
    return SinOfReduced((quadrant + 1) & 3, r);
}

double TanOfReduced(int32_t quadrant, double r)
{
    if ((quadrant & 1) == 0)
        return SinKernel(r) / CosKernel(r);
    return -CosKernel(r) / SinKernel(r);
}

using Reduction = int32_t (*)(double, double&);
using OfReduced = double (*)(int32_t, double);

double Trigonometric(double x, Reduction reduce, OfReduced ofReduced)
{
    if (IsNan(x) || IsInfinite(x))
        return x - x;
    double r = 0.0;
    const int32_t quadrant = reduce(x, r);
    return ofReduced(quadrant, r);
}
} // namespace MathKernels

double CMath::Sin(double x)
{
    return MathKernels::Trigonometric(x, MathKernels::ReduceByHalfPi, MathKernels::SinOfReduced);
}

double CMath::Cos(double x)
{
    return MathKernels::Trigonometric(x, MathKernels::ReduceByHalfPi, MathKernels::CosOfReduced);
}

double CMath::Tan(double x)
{
    return MathKernels::Trigonometric(x, MathKernels::ReduceByHalfPi, MathKernels::TanOfReduced);
}

double CMath::ASin(double x)
{
    if (MathKernels::IsNan(x))
        return x;
    if (x > 1.0 || x < -1.0)
        return MathKernels::kQuietNan;
    return ATan2(x, Sqrt((1.0 - x) * (1.0 + x)));
}

double CMath::ACos(double x)
{
    if (MathKernels::IsNan(x))
        return x;
    if (x > 1.0 || x < -1.0)
        return MathKernels::kQuietNan;
    return ATan2(Sqrt((1.0 - x) * (1.0 + x)), x);
}

double CMath::ATan2(double y, double x)
{
    if (MathKernels::IsNan(x) || MathKernels::IsNan(y))
        return x + y;
    const bool negativeY = MathKernels::IsNegative(y);
    const bool negativeX = MathKernels::IsNegative(x);
    const double ay = negativeY ? -y : y;
    const double ax = negativeX ? -x : x;
    double angle = 0.0;
    if (MathKernels::IsInfinite(ay) && MathKernels::IsInfinite(ax))
        angle = negativeX ? MathKernels::kPiDouble - MathKernels::kQuarterPiDouble : MathKernels::kQuarterPiDouble;
    else if (MathKernels::IsInfinite(ay) || ax == 0.0)
        // Also the zero over zero of the branch cut: y = 0 keeps angle 0 or pi.
        angle = ay == 0.0 ? (negativeX ? MathKernels::kPiDouble : 0.0) : MathKernels::kHalfPiDouble;
    else if (MathKernels::IsInfinite(ax))
        angle = negativeX ? MathKernels::kPiDouble : 0.0;
    else
    {
        angle = ay <= ax ? MathKernels::ATanUnit(ay / ax) : MathKernels::kHalfPiDouble - MathKernels::ATanUnit(ax / ay);
        if (negativeX)
            angle = MathKernels::kPiDouble - angle;
    }
    return negativeY ? -angle : angle;
}

double CMath::Sqrt(double x)
{
    return std::sqrt(x);
}

double CMath::Pow(double x, double y)
{
    if (y == 0.0 || x == 1.0)
        return 1.0;
    if (MathKernels::IsNan(x) || MathKernels::IsNan(y))
        return x + y;
    const bool oddPower = MathKernels::IsOddInteger(y);
    const bool negativeX = MathKernels::IsNegative(x);
    const double ax = negativeX ? -x : x;
    if (MathKernels::IsInfinite(y))
    {
        if (ax == 1.0)
            return 1.0;
        return (ax > 1.0) == (y > 0.0) ? MathKernels::kInfinity : 0.0;
    }
    // The sign of a zero or infinite x survives an odd power only.
    const double sign = negativeX && oddPower ? -1.0 : 1.0;
    if (ax == 0.0)
        return sign * (y > 0.0 ? 0.0 : MathKernels::kInfinity);
    if (MathKernels::IsInfinite(ax))
        return sign * (y > 0.0 ? MathKernels::kInfinity : 0.0);
    if (negativeX && !MathKernels::IsInteger(y))
        return MathKernels::kQuietNan;
    // Small integer powers by repeated squaring: exact wherever the power is
    // representable, as callers expect of 10^2 or 2^-3.
    const double integerPowerLimit = 64.0;
    if (MathKernels::IsInteger(y) && y <= integerPowerLimit && y >= -integerPowerLimit)
    {
        int32_t n = static_cast<int32_t>(y < 0.0 ? -y : y);
        double base = ax;
        double power = 1.0;
        while (n != 0)
        {
            if ((n & 1) != 0)
                power *= base;
            base *= base;
            n >>= 1;
        }
        return sign * (y < 0.0 ? 1.0 / power : power);
    }
    return sign * MathKernels::Exp(y * Log(ax));
}

double CMath::Log(double x)
{
    if (MathKernels::IsNan(x) || x == MathKernels::kInfinity)
        return x;
    if (x == 0.0)
        return -MathKernels::kInfinity;
    if (x < 0.0)
        return MathKernels::kQuietNan;
    int32_t exponent = 0;
    // A subnormal is first made normal.
    if (x < 0x1p-1022)
    {
        x *= 0x1p54;
        exponent -= 54;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    exponent += static_cast<int32_t>(bits >> 52) - 1023;
    // x = m 2^exponent with m in [sqrt(1/2), sqrt(2)).
    double m = std::bit_cast<double>((bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1023} << 52));
    if (m >= MathKernels::kSqrtTwo)
    {
        m *= 0.5;
        ++exponent;
    }
    // ln m = 2 atanh s with s = (m - 1) / (m + 1), |s| < 0.172.
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    double p = 1.0 / 23.0;
    for (int32_t n = 21; n >= 3; n -= 2)
        p = 1.0 / n + z * p;
    const double logM = 2.0 * (s + s * z * p);
    const double k = exponent;
    return k * MathKernels::kLn2High + (k * MathKernels::kLn2Low + logM);
}

double CMath::Floor(double x)
{
    return std::floor(x);
}
double CMath::Ceil(double x)
{
    return std::ceil(x);
}
double CMath::FMod(double x, double y)
{
    return std::fmod(x, y);
}

float Abs(float x)
{
    return std::fabs(x);
}

float Sign(float x)
{
    return std::signbit(x) ? -1.0f : 1.0f;
}

bool IsEqual(float a, float b, float tolerance)
{
    const float d = static_cast<float>(static_cast<double>(a) - b);
    return -tolerance < d && d < tolerance;
}

bool IsEqualToZero(float x)
{
    return IsEqual(x, 0.0f, ZeroWithErrorTolerance);
}

bool IsWithinInclusive(float low, float high, float x)
{
    return low <= x && x <= high;
}

float Clamp(float value, float bound0, float bound1)
{
    const float low = Min(bound0, bound1);
    const float high = Max(bound0, bound1);
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

float Min(float a, float b)
{
    return a < b ? a : b;
}

float Max(float a, float b)
{
    return a > b ? a : b;
}

float Ceil(float x)
{
    return static_cast<float>(CMath::Ceil(x));
}

float Round(float x)
{
    const float f = Floor(x);
    if (static_cast<float>(static_cast<double>(x) - f) >= 0.5f)
        return static_cast<float>(static_cast<double>(f) + 1.0);
    return f;
}

float RoundToDecimalPlaces(float x, int32_t places)
{
    const float k = Pow(10.0f, static_cast<float>(places));
    const float c = static_cast<float>(static_cast<double>(k) * x);
    const double f = CMath::Floor(c);
    const double r = static_cast<float>(c - f) < 0.5f ? f : f + 1.0;
    return static_cast<float>(r / k);
}

float SqrtOfNegative(float x)
{
    errno = 0;
    const double result = CMath::Sqrt(x);
    ASSERT(errno == 0);
    return static_cast<float>(result);
}

float Pow(float x, float y)
{
    const double result = CMath::Pow(x, y);
    // A negative base under a fraction, a zero under a negative power or an
    // overflow: finite operands must give a finite power.
    ASSERT_AS(!MathKernels::IsFinite(x) || !MathKernels::IsFinite(y) || MathKernels::IsFinite(result), "errno == 0");
    return static_cast<float>(result);
}

float Log(float x)
{
    // The logarithm of zero is a pole, of a negative number undefined.
    ASSERT_AS(!(x <= 0.0f), "errno == 0");
    return static_cast<float>(CMath::Log(x));
}

float FMod(float x, float y)
{
    errno = 0;
    const double result = CMath::FMod(x, y);
    ASSERT(errno == 0);
    return static_cast<float>(result);
}

float ACos(float x)
{
    ASSERT(IsWithinInclusive(-1.0f, 1.0f, x));
    return static_cast<float>(CMath::ACos(x));
}

float Sin(float x)
{
    return static_cast<float>(
        MathKernels::Trigonometric(x, MathKernels::ReduceFloatByHalfPi, MathKernels::SinOfReduced));
}

float Cos(float x)
{
    return static_cast<float>(
        MathKernels::Trigonometric(x, MathKernels::ReduceFloatByHalfPi, MathKernels::CosOfReduced));
}

float Tan(float x)
{
    return static_cast<float>(
        MathKernels::Trigonometric(x, MathKernels::ReduceFloatByHalfPi, MathKernels::TanOfReduced));
}

float ASin(float x)
{
    return static_cast<float>(CMath::ASin(x));
}

float ATan2(float y, float x)
{
    return static_cast<float>(CMath::ATan2(y, x));
}

float BonusToMultiplier(float x)
{
    if (x >= 0.0f)
        return static_cast<float>(static_cast<double>(x) + 1.0);
    return static_cast<float>(1.0 / (1.0 - x));
}

float Feather(float feather, float distance)
{
    ASSERT(feather >= 0.f && feather <= 1.f);
    ASSERT(distance >= 0.f && distance <= 1.f);
    if (feather <= 0.0f)
        return 1.0f;
    if (feather >= 1.0f)
        return static_cast<float>(1.0 - distance);
    const float inner = static_cast<float>(1.0 - feather);
    if (distance < inner)
        return 1.0f;
    return static_cast<float>(1.0 - (static_cast<double>(distance) - inner) / feather);
}
