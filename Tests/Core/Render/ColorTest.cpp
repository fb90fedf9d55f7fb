/*
 * Checks the conversions between float colours, AARRGGBB text and packed 32-bit values, then the
 * presets and Lerp. The two ways out treat fractions differently: ToArgb32 rounds to the nearest
 * byte and the hex text cuts the fraction off, so 0.5 becomes 80 in one and 7f in the other. Both
 * clamp to the range from 0 to 1 and take NaN as 0.
 */
#include "Core/Render/Color.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(ColorTest, FromHexStringReadsAarrggbb)
{
    struct Case
    {
        const char* text;
        bool isRead;
        Color expected;
    };
    const float half = 128.0f / 255.0f;
    // The text is read as one number: leading blanks and 0x are skipped and reading stops at the
    // first character that is no digit. Missing digits are therefore zeros at the top, so FF8000
    // means 00FF8000.
    const Case cases[] = {
        {"FF000000", true, Color(0.0f, 0.0f, 0.0f, 1.0f)},
        {"ff8000ff", true, Color(half, 0.0f, 1.0f, 1.0f)},
        {"0x80FFFFFF", true, Color(1.0f, 1.0f, 1.0f, half)},
        {"  ff0000ff tail", true, Color(0.0f, 0.0f, 1.0f, 1.0f)},
        {"FF8000", true, Color(1.0f, half, 0.0f, 0.0f)}, // six digits leave alpha 0
        {"xyz", false, Color()},
        {"", false, Color()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Color color;
        EXPECT_EQ(c.isRead, Color::FromHexString(c.text, color));
        // When nothing was read the colour is not looked at, so no promise is made about its
        // content.
        if (!c.isRead)
            continue;
        EXPECT_FLOAT_EQ(c.expected.r, color.r);
        EXPECT_FLOAT_EQ(c.expected.g, color.g);
        EXPECT_FLOAT_EQ(c.expected.b, color.b);
        EXPECT_FLOAT_EQ(c.expected.a, color.a);
    }
}

// Seventeen digits are more than 64 bits can hold, so a parser that stops at its largest value
// would give all ones. The low 32 bits, ff0000ff, are expected.
TEST(ColorTest, ManyDigitsKeepTheLastEight)
{
    Color color;
    ASSERT_TRUE(Color::FromHexString("123456789ff0000ff", color));
    EXPECT_EQ(0xFF0000FFu, Color::ToArgb32(color));
}

TEST(ColorTest, ToArgb32ClampsAndRounds)
{
    // 1.5 is clamped to FF and -0.2 to 00; 0.5 * 255 = 127.5 is rounded up to 128, which is 80.
    EXPECT_EQ(0xFFFF0080u, Color::ToArgb32(Color(1.5f, -0.2f, 0.5f, 1.0f)));
}

// NaN fails every comparison, so it can slip through a clamp, and converting it to an integer is
// undefined in C++. Hence it has to be caught by itself.
TEST(ColorTest, ToArgb32TakesANanComponentAsZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(0x00FF0000u, Color::ToArgb32(Color(1.0f, nan, -nan, nan)));
}

// The hex form cuts fractions off, so a byte whose n / 255 * 255 came out slightly below n would
// lose one. All 256 values are tried, with channels that mostly differ: 128 gives 807f8040.
TEST(ColorTest, HexTextRoundTripsEveryByte)
{
    for (uint32_t v = 0; v < 256; ++v)
    {
        char text[kColorHexStringCapacity];
        std::snprintf(text, sizeof(text), "%02x%02x%02x%02x", v, 255 - v, v, v / 2);
        Color color;
        ASSERT_TRUE(Color::FromHexString(text, color));
        char back[kColorHexStringCapacity];
        Color::ToHexString(color, back);
        EXPECT_STREQ(text, back);
        EXPECT_EQ((v << 24) | ((255 - v) << 16) | (v << 8) | (v / 2), Color::ToArgb32(color));
    }
}

TEST(ColorTest, ComponentsOutsideZeroToOneAreClampedInTheHexForm)
{
    char text[kColorHexStringCapacity];
    Color::ToHexString(Color(2.0f, 0.5f, -0.25f, 1.0f), text);
    // The text starts with alpha: ff, then red 2.0 clamped to ff, green 127.5 cut to 7f, and blue
    // below zero as 00.
    EXPECT_STREQ("ffff7f00", text);
    Color back;
    ASSERT_TRUE(Color::FromHexString(text, back));
    EXPECT_EQ(Color::ToArgb32(back), 0xFFFF7F00u);

    char component[kColorComponentHexCapacity];
    const struct
    {
        float value;
        const char* hex;
    } cases[] = {{0.0f, "00"}, {1.0f, "ff"}, {1.01f, "ff"}, {-1.5f, "00"}, {std::nanf(""), "00"}};
    for (const auto& entry : cases)
    {
        Color::ComponentToHex(entry.value, component);
        EXPECT_STREQ(entry.hex, component) << entry.value;
    }
}

TEST(ColorTest, PresetsAndLerp)
{
    struct Case
    {
        ColorId id;
        uint32_t argb;
    };
    // Through ToArgb32, so each fraction is checked to the byte the device gets.
    const Case presets[] = {
        {ColorId::Black, 0xFF000000u},       {ColorId::Charcoal, 0xFF404040u},  {ColorId::Gray, 0xFF808080u},
        {ColorId::LightGray, 0xFFBFBFBFu},   {ColorId::Cream, 0xFFE6E6B3u},     {ColorId::White, 0xFFFFFFFFu},
        {ColorId::SkyBlue, 0xFF0096FFu},     {ColorId::Blue, 0xFF0000FFu},      {ColorId::Green, 0xFF00FF00u},
        {ColorId::MediumGreen, 0xFF008000u}, {ColorId::DeepGreen, 0xFF004000u}, {ColorId::Purple, 0xFF800080u},
        {ColorId::Maroon, 0xFF800000u},      {ColorId::Red, 0xFFFF0000u},       {ColorId::LightRed, 0xFFFF4D4Du},
        {ColorId::Yellow, 0xFFFFFF00u},      {ColorId::Orange, 0xFFFFA600u},    {ColorId::Pink, 0xFFFF99FFu},
    };
    // Fails when a preset is added without a row in the table.
    EXPECT_EQ(kColorIdCount, static_cast<int32_t>(std::size(presets)));
    for (const Case& c : presets)
    {
        SCOPED_TRACE(ToString(c.id));
        // SkyBlue's green, for example, is 0.59 * 255 = 150.45, which rounds to 150 or 96 in hex.
        EXPECT_EQ(c.argb, Color::ToArgb32(Color::FromColorId(c.id)));
    }
    EXPECT_FLOAT_EQ(0.59f, Color::FromColorId(ColorId::SkyBlue).g);

    struct LerpCase
    {
        float t;
        Color expected;
    };
    // Green is the same at both ends, so it must stay 0.4 for any t. At t = 2, red is 0.2 + 0.4 *
    // 2 = 1.
    const Color from(0.2f, 0.4f, 1.0f, 0.0f);
    const Color to(0.6f, 0.4f, 0.0f, 1.0f);
    const LerpCase lerps[] = {
        {0.0f, from},
        {0.5f, Color(0.4f, 0.4f, 0.5f, 0.5f)},
        {1.0f, to},
        // Not clamped: beyond 1 it extrapolates.
        {2.0f, Color(1.0f, 0.4f, -1.0f, 2.0f)},
        {-1.0f, Color(-0.2f, 0.4f, 2.0f, -1.0f)},
    };
    for (const LerpCase& c : lerps)
    {
        SCOPED_TRACE(c.t);
        const Color color = Color::Lerp(from, to, c.t);
        EXPECT_FLOAT_EQ(c.expected.r, color.r);
        EXPECT_FLOAT_EQ(c.expected.g, color.g);
        EXPECT_FLOAT_EQ(c.expected.b, color.b);
        EXPECT_FLOAT_EQ(c.expected.a, color.a);
    }
}

TEST(ColorTest, UnknownPresetAsserts)
{
    OutputCapture capture;
    // The count itself is not the id of a preset; what matters is the assert, so the returned
    // colour is dropped.
    Color::FromColorId(static_cast<ColorId>(kColorIdCount));
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}
