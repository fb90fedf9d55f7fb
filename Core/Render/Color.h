// The colour value of the whole program: four floats red, green, blue and
// alpha, each meant to lie between 0 and 1. Data files store colours as
// hexadecimal AARRGGBB text; the device takes them packed into 32 bits.
#pragma once

#include "Core/Render/ColorId.h"

#include <cstdint>

constexpr int kColorHexStringCapacity = 9;
constexpr int kColorComponentHexCapacity = 3;

struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color() = default;
    Color(float r_, float g_, float b_, float a_)
        : r(r_)
        , g(g_)
        , b(b_)
        , a(a_)
    {
    }

    // The preset's colour; any other value asserts "false" and gives opaque black.
    static Color FromColorId(ColorId id);
    // Each component from + (to - from) x t; t is not clamped, so values beyond 0..1 extrapolate.
    static Color Lerp(const Color& from, const Color& to, float t);
    // A << 24 | R << 16 | G << 8 | B, each channel the truncation of clamp(component, 0, 1) x 255 + 0.5.
    static uint32_t ToArgb32(const Color& color);
    // Reads one hexadecimal number as AARRGGBB (leading white space and "0x" allowed); false when the
    // text begins with none.
    static bool FromHexString(const char* text, Color& color);
    // Two lower-case digits of the truncation of component x 255; empty when that is not 0 to 255.
    static void ComponentToHex(float component, char* out);
    // The four components in the order alpha, red, green, blue; out holds kColorHexStringCapacity.
    static void ToHexString(const Color& color, char* out);
};
