// The values a setting takes from a file. A settings file is outside bytes: a number beyond what
// any setting of its kind can mean (1e30 as a scale, INT_MIN as a count, whose negation
// overflows) is refused where it is read, and the setting keeps its value. Int and float settings
// take a narrower range from their owners where the value's meaning bounds it (a count, an
// enumeration, a quality level); a size is never negative; a text or a switch takes any value it
// can read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"

#include <cstdint>

template <typename T>
struct SettingRange
{
    static bool Allows(const T&) { return true; }
    static void ReportRefused(Archive&, const char*, const T&) {}
};

template <>
struct SettingRange<int32_t>
{
    int32_t minimum = INT32_MIN + 1;
    int32_t maximum = INT32_MAX;

    bool Allows(int32_t value) const { return value >= minimum && value <= maximum; }
    void ReportRefused(Archive& archive, const char* label, int32_t value) const
    {
        archive.ReportRefusedValueFormat("%s is out of range. value = %d , allowed = [%d, %d]", label, value, minimum,
                                         maximum);
    }
};

template <>
struct SettingRange<float>
{
    // No float setting means anything near this: a larger one is damage that would overflow the
    // sums and products it enters.
    static constexpr float kLargestMagnitude = 1.0e9f;
    float minimum = -kLargestMagnitude;
    float maximum = kLargestMagnitude;

    // A NaN is outside every range.
    bool Allows(float value) const { return value >= minimum && value <= maximum; }
    void ReportRefused(Archive& archive, const char* label, float value) const
    {
        archive.ReportRefusedValueFormat("%s is out of range. value = %g , allowed = [%g, %g]", label,
                                         static_cast<double>(value), static_cast<double>(minimum),
                                         static_cast<double>(maximum));
    }
};

template <>
struct SettingRange<Point>
{
    static bool Allows(const Point& value) { return value.x != INT32_MIN && value.y != INT32_MIN; }
    static void ReportRefused(Archive& archive, const char* label, const Point& value)
    {
        archive.ReportRefusedValueFormat("%s is out of range. value = %d, %d", label, value.x, value.y);
    }
};

template <>
struct SettingRange<Size>
{
    static bool Allows(const Size& value) { return value.width >= 0 && value.height >= 0; }
    static void ReportRefused(Archive& archive, const char* label, const Size& value)
    {
        archive.ReportRefusedValueFormat("%s is out of range. value = %d, %d , a size is never negative", label,
                                         value.width, value.height);
    }
};
