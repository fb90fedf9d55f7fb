/*
 * Checks that a FontStyle survives being archived and read back, that its enums are stored by name
 * in the text form, and that its reflection lists its values in a fixed order. The tests build a
 * style, pass it through the round-trip helpers or AddValues, and compare the outcome with literal
 * expectations.
 */
#include "Core/Render/Font/FontStyle.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Compares exactly, without a tolerance, so a round-trip test has to pick channel values that come
// back unchanged, such as 0.0 and 1.0.
bool AreColorsEqual(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool AreStylesEqual(const FontStyle& a, const FontStyle& b)
{
    return AreColorsEqual(a.textDefaultColor, b.textDefaultColor) &&
           AreColorsEqual(a.dropShadowDefaultColor, b.dropShadowDefaultColor) &&
           AreColorsEqual(a.outerGlowDefaultColor, b.outerGlowDefaultColor) && a.align == b.align &&
           a.multiLine == b.multiLine && a.isClipped == b.isClipped;
}

TEST(FontStyleTest, AStyleReadsBackAsWrittenInEveryForm)
{
    FontStyle style(FontAlignment::BottomRight);
    // Colours are kept as eight bits a channel in the text form: these survive it exactly.
    style.textDefaultColor = Color(1.0f, 0.0f, 1.0f, 1.0f);
    style.outerGlowDefaultColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    style.multiLine = FontMultiLineMode::EnabledWithWordWrap;
    style.isClipped = true;
    ExpectRoundTrip(style, AreStylesEqual);
}

TEST(FontStyleTest, TheAlignmentAndWrapAreArchivedByNameAndAnUnknownNameIsReported)
{
    FontStyle style(FontAlignment::TopCenter);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, style);
    EXPECT_NE(text.find("align \"TopCenter\""), std::string::npos) << text;
    EXPECT_NE(text.find("multiLine \"Disabled\""), std::string::npos) << text;
    EXPECT_LT(text.find("outerGlowDefaultColor"), text.find("align"));
    EXPECT_LT(text.find("multiLine"), text.find("isClipped"));

    std::string wrong = text;
    // The 9 is the length of "TopCenter", so the enum name is the one thing changed in the text.
    wrong.replace(wrong.find("TopCenter"), 9, "Middle");
    FontStyle read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, wrong, read);
    // Fatal on failure, because errors[0] below needs at least one entry.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("Invalid Enum String found: Middle"), std::string::npos) << result.errors[0];
}

TEST(FontStyleTest, TheReflectionOffersTheSixValuesUnderTheirLabels)
{
    FontStyle style;
    ReflectionValueList list;
    style.AddValues(list);
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i)
        names.push_back(list[i]->GetName());
    // Comparing whole vectors covers order and count too: adding, renaming or moving a value in
    // AddValues fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"textDefaultColor", "dropShadowDefaultColor", "outerGlowDefaultColor",
                                               "Align", "MultiLine", "Is Clipped"}));
}
} // namespace
