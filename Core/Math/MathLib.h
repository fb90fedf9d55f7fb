// Scalar helpers of the vector algebra, and the one place where the program
// computes transcendental functions.
//
// Lock-step clients must compute bit-identical results, so every formula of
// the math types evaluates its sums and products in double precision and
// rounds to float exactly where a value is stored. Every transcendental
// result (sin, cos, acos, sqrt, pow, ...) comes from the double functions of
// CMath below, which the program computes itself from additions,
// multiplications, divisions and square roots: the C library of a machine
// never decides a bit of the world.
#pragma once

#include <cmath>
#include <cstdint>

// Default tolerance of IsEqual and of the unit-length and parallel tests.
constexpr float ZeroWithErrorTolerance = 0.0001f;
// The float nearest to pi, and that float doubled.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kHalfPi = 1.57079632679489661923f;

// The double functions of the program's computations. Sin, Cos, Tan, ASin,
// ACos, ATan2, Pow and Log are the program's own, with the special values of
// IEEE 754 (NaN, infinities, signed zeros, poles, branch cuts); rounded to
// float they give the float nearest the true value for all but a tiny share
// of inputs. Sqrt, Floor, Ceil and FMod are exact in IEEE arithmetic and come
// from the C library.
namespace CMath
{
double Sin(double x);
double Cos(double x);
double Tan(double x);
double ASin(double x);
double ACos(double x);
double ATan2(double y, double x);
double Sqrt(double x);
double Pow(double x, double y);
double Log(double x);
double Floor(double x);
double Ceil(double x);
double FMod(double x, double y);
}

float Abs(float x);
// +1 or -1 by the sign bit, so -0 gives -1.
float Sign(float x);
// True when d = float(a - b) lies strictly between -tolerance and tolerance.
bool IsEqual(float a, float b, float tolerance = ZeroWithErrorTolerance);
bool IsEqualToZero(float x);
bool IsWithinInclusive(float low, float high, float x);
// Clamps to two bounds given in either order.
float Clamp(float value, float bound0, float bound1);
float Min(float a, float b);
float Max(float a, float b);

// Inline, as Sqrt below: the world's tick asks for them on every unit's move.
inline float Floor(float x)
{
    return static_cast<float>(std::floor(static_cast<double>(x)));
}
float Ceil(float x);
// Halves round upward, also for negative values: -2.5 gives -2.
float Round(float x);
float RoundToDecimalPlaces(float x, int32_t places);
// A double-precision intermediate rounded to float where the result must match float arithmetic
// step by step.
inline float Rounded(double value)
{
    return static_cast<float>(value);
}

// A negative Sqrt argument reports and yields NaN; FMod clears errno, calls the library and
// asserts that errno stayed 0. Pow asserts on a domain error, pole or overflow of finite
// operands, Log on an argument that is not positive.
float SqrtOfNegative(float x);
// Inline, since the tick takes thousands of lengths and distances: the square root of any other
// argument than a negative one (NaN and -0 included) is the instruction's exact result and leaves
// errno alone, so only a negative argument takes the reporting call.
inline float Sqrt(float x)
{
    if (x < 0.0f)
        return SqrtOfNegative(x);
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Pow(float x, float y);
float Log(float x);
float FMod(float x, float y);

// Asserts that x lies in [-1, 1] but does not clamp it.
float ACos(float x);
// Sine, cosine, tangent, arc sine and arc tangent of floats widened to double,
// rounded to float.
float Sin(float x);
float Cos(float x);
float Tan(float x);
float ASin(float x);
float ATan2(float y, float x);

// A bonus of x (0.5 = +50%, -0.5 = a malus) as a factor: 1 + x, or 1 / (1 - x) below 0.
float BonusToMultiplier(float x);
// Weight of a feathered edge at a distance in [0, 1]: 1 inside the unfeathered
// part, falling linearly to 0 across the feather.
float Feather(float feather, float distance);
