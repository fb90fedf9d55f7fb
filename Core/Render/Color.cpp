#include "Core/Render/Color.h"

#include "Core/String/HexDigit.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr double kByteToUnit = 0.003921568859368563;

struct ColorPreset
{
    float r;
    float g;
    float b;
};

// In ColorId order.
constexpr ColorPreset kColorPresets[kColorIdCount] = {
    {0.0f, 0.0f, 0.0f},  {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}, {0.75f, 0.75f, 0.75f}, {0.9f, 0.9f, 0.7f},
    {1.0f, 1.0f, 1.0f},  {0.0f, 0.59f, 1.0f},   {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f},    {0.0f, 0.5f, 0.0f},
    {0.0f, 0.25f, 0.0f}, {0.5f, 0.0f, 0.5f},    {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},    {1.0f, 0.3f, 0.3f},
    {1.0f, 1.0f, 0.0f},  {1.0f, 0.65f, 0.0f},   {1.0f, 0.6f, 1.0f},
};

uint32_t ComponentToByte(float component)
{
    // Not a number (a colour read from a file may hold one) clamps to 0, like a negative component:
    // converting it to an integer would be undefined.
    const float clamped = component > 0.0f ? (component > 1.0f ? 1.0f : component) : 0.0f;
    return static_cast<uint32_t>(clamped * 255.0f + 0.5f);
}

}

Color Color::FromColorId(ColorId id)
{
    const int32_t index = static_cast<int32_t>(id);
    if (!ASSERT_AS(index >= 0 && index < kColorIdCount, "false"))
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    const ColorPreset& preset = kColorPresets[index];
    return Color(preset.r, preset.g, preset.b, 1.0f);
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                 from.a + (to.a - from.a) * t);
}

uint32_t Color::ToArgb32(const Color& color)
{
    return (ComponentToByte(color.a) << 24) | (ComponentToByte(color.r) << 16) | (ComponentToByte(color.g) << 8) |
           ComponentToByte(color.b);
}

bool Color::FromHexString(const char* text, Color& color)
{
    // The C library's "%x" conversion, without its undefined result on overflow: digits beyond the
    // eighth shift the earlier ones out.
    if (text == nullptr)
        return false;
    const char* c = text;
    while (IsAsciiSpace(*c))
        ++c;
    bool isNegative = false;
    if (*c == '+' || *c == '-')
    {
        isNegative = *c == '-';
        ++c;
    }
    if (c[0] == '0' && (c[1] == 'x' || c[1] == 'X') && HexDigitValue(c[2]) >= 0)
        c += 2;
    if (HexDigitValue(*c) < 0)
        return false;
    uint32_t value = 0;
    for (; HexDigitValue(*c) >= 0; ++c)
        value = (value << 4) | static_cast<uint32_t>(HexDigitValue(*c));
    if (isNegative)
        value = 0u - value;
    color.a = static_cast<float>(static_cast<double>((value >> 24) & 0xFFu) * kByteToUnit);
    color.r = static_cast<float>(static_cast<double>((value >> 16) & 0xFFu) * kByteToUnit);
    color.g = static_cast<float>(static_cast<double>((value >> 8) & 0xFFu) * kByteToUnit);
    color.b = static_cast<float>(static_cast<double>(value & 0xFFu) * kByteToUnit);
    return true;
}

void Color::ComponentToHex(float component, char* out)
{
    // A component outside 0..1 (or not a number) is clamped first: every colour has a hex form that
    // reads back as the nearest colour it can hold.
    const float clamped = component > 0.0f ? (component > 1.0f ? 1.0f : component) : 0.0f;
    const int value = static_cast<int>(clamped * 255.0f);
    std::snprintf(out, kColorComponentHexCapacity, "%02x", value);
}

void Color::ToHexString(const Color& color, char* out)
{
    char component[kColorComponentHexCapacity];
    out[0] = '\0';
    const float components[4] = {color.a, color.r, color.g, color.b};
    for (float value : components)
    {
        ComponentToHex(value, component);
        std::strncat(out, component, kColorHexStringCapacity - 1 - std::strlen(out));
    }
}
