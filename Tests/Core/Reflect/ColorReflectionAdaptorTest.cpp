/*
 * Checks that a colour in a reflection list is shown and parsed as hex text and can be edited
 * channel by channel. AddColor gives the value an adaptor, whose AddValues appends the channels to
 * the list; edits through either path land in the test's own Color.
 */
#include "Core/Reflect/ColorReflectionAdaptor.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Render/Color.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(ColorReflectionAdaptorTest, ShowsHexTextInItsOwnColourAndParsesIt)
{
    OutputCapture capture;
    ReflectionValueList list;
    Color color(1.0f, 0.0f, 0.0f, 1.0f);
    ReflectionValue* value = list.AddColor("tint", "Hud", &color);
    EXPECT_EQ(ReflectionValueAttribute::ColorObject, value->Attribute());
    char text[ReflectionValue::kTextCapacity];
    // The digit pairs run alpha, red, green, blue: opaque red is ff, ff, 00, 00, and "ff0000ff"
    // below is opaque blue.
    EXPECT_STREQ("ffff0000", value->ToString(text));
    Color shown;
    value->Adaptor()->GetDisplayColor(shown);
    EXPECT_EQ(1.0f, shown.r);
    EXPECT_EQ(0.0f, shown.g);

    value->SetFromString("ff0000ff");
    EXPECT_EQ(0.0f, color.r);
    EXPECT_EQ(1.0f, color.b);
    value->SetFromString("zz");
    EXPECT_EQ(1.0f, color.b) << "a text without a number keeps the colour";
    EXPECT_TRUE(capture.IsClean());
}

TEST(ColorReflectionAdaptorTest, ChannelEditsAreKeptWithinZeroAndOne)
{
    OutputCapture capture;
    ReflectionValueList list;
    Color color(0.5f, 0.5f, 0.5f, 0.5f);
    ReflectionValue* value = list.AddColor("tint", "Hud", &color);
    value->Adaptor()->AddValues(list);
    ASSERT_EQ(5, list.Count());
    // Index 0 is the colour itself, so the four channels take 1 to 4.
    ReflectionValue* red = list[1];
    ReflectionValue* alpha = list[4];
    EXPECT_STREQ("R", red->GetName());
    EXPECT_STREQ("Color", red->GetGroupName());
    EXPECT_EQ(ReflectionValueAttribute::ColorComponent, red->Attribute());
    EXPECT_STREQ("A", alpha->GetName());

    red->SetFromString("1.5");
    EXPECT_EQ(1.0f, color.r);
    red->SetFromString("-0.2");
    EXPECT_EQ(0.0f, color.r);
    alpha->SetFromString("0.25");
    EXPECT_EQ(0.25f, color.a);
    EXPECT_TRUE(capture.IsClean());

    // Told of a value that is not a channel.
    int32_t notAChannel = 0;
    ReflectionValue* other = list.AddInt("other", "Hud", &notAChannel);
    // An int value yields no float pointer, and the adaptor reports that with an assert.
    static_cast<ColorReflectionAdaptor*>(value->Adaptor())->OnValueChanged(*other);
    EXPECT_EQ((std::vector<std::string>{"floatPtr != NULL"}), capture.Asserts());
}
