#include "Core/Math/MathLib.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <cmath>

// glibc's libm serves every client of a match; it is linked, never inlined
// from headers, so all results come from the same code on every machine.
double CMath::Sin(double x)
{
    return std::sin(x);
}
double CMath::Cos(double x)
{
    return std::cos(x);
}
double CMath::Tan(double x)
{
    return std::tan(x);
}
double CMath::ASin(double x)
{
    return std::asin(x);
}
double CMath::ACos(double x)
{
    return std::acos(x);
}
double CMath::ATan2(double y, double x)
{
    return std::atan2(y, x);
}
double CMath::Sqrt(double x)
{
    return std::sqrt(x);
}
double CMath::Pow(double x, double y)
{
    return std::pow(x, y);
}
double CMath::Log(double x)
{
    return std::log(x);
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

float Floor(float x)
{
    return static_cast<float>(CMath::Floor(x));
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

float Sqrt(float x)
{
    errno = 0;
    const double result = CMath::Sqrt(x);
    ASSERT(errno == 0);
    return static_cast<float>(result);
}

float Pow(float x, float y)
{
    errno = 0;
    const double result = CMath::Pow(x, y);
    ASSERT(errno == 0);
    return static_cast<float>(result);
}

float Log(float x)
{
    errno = 0;
    const double result = CMath::Log(x);
    ASSERT(errno == 0);
    return static_cast<float>(result);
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
    return static_cast<float>(CMath::Sin(x));
}

float Cos(float x)
{
    return static_cast<float>(CMath::Cos(x));
}

float Tan(float x)
{
    return static_cast<float>(CMath::Tan(x));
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
