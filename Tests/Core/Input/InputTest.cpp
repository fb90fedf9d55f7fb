/*
 * Checks the device-independent rules of an input: its starting state, which queries fit its type,
 * which bindings it takes and when a pressed callback fires. An OutputCapture set up at the start
 * of each test gathers asserts and logged errors, so a refused call is judged both by its neutral
 * result and by the exact text it reports.
 */
#include "Core/Input/Input.h"

#include "Core/Input/InputPressedCallback.h"
#include "Support/NamedInput.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds a scroll wheel binding field by field; it suits a Delta input, while a key with modifiers
// does not.
InputMapping InputWheel()
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseAxis;
    mapping.mouseAxis = MouseAxis::ScrollWheel;
    return mapping;
}

TEST(InputTest, StartsUpUnboundAndWithoutAMask)
{
    OutputCapture capture;
    Input input(InputType::Button, nullptr);
    EXPECT_STREQ("", input.GetName());
    EXPECT_FALSE(input.IsDown());
    EXPECT_EQ(0.0f, input.GetDelta());
    EXPECT_EQ(0.0f, input.GetAbsolute());
    EXPECT_EQ(InputModifiers::None, input.GetModifierMask().GetValue());
    EXPECT_EQ(0, input.Mappings().Count());
    EXPECT_EQ(0, input.DefaultMappings().Count());
    EXPECT_EQ(0, input.userValue0);
    EXPECT_EQ(0, input.userValue1);
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputTest, OnlyButtonsAreUpOrDown)
{
    // Asking a Delta input whether it is down gives false and one assert, so the caller still gets
    // a usable answer.
    OutputCapture capture;
    Input wheel(InputType::Delta, nullptr);
    EXPECT_FALSE(wheel.IsDown());
    EXPECT_EQ((std::vector<std::string>{"inputType == InputType::Button"}), capture.Asserts());
}

TEST(InputTest, SetMappingAcceptsOnlyBindingsOfItsType)
{
    OutputCapture capture;
    NamedInput zoom("CameraZoom", InputType::Delta);
    zoom.SetMapping(0, InputWheel());
    EXPECT_EQ(1, zoom.Mappings().Count());
    EXPECT_TRUE(capture.IsClean());

    // A key chord cannot drive a Delta input. The call is refused as a whole: index 1 is not
    // created, the count stays 1, and the report names the input, the index and the rejected
    // binding.
    zoom.SetMapping(1, InputMapping(KeyboardKey::Z, InputModifiers::Ctrl));
    EXPECT_EQ(1, zoom.Mappings().Count());
    EXPECT_EQ((std::vector<std::string>{"Input::SetMapping new mapping does not match inputType.\nid: CameraZoom\n"
                                        "mappingIndex: 1\ninputType: 2\nnewMapping: Ctrl + Z"}),
              capture.Errors());
}

class CountingPressedCallback : public InputPressedCallback
{
public:
    void OnPressed() override { ++pressCount; }
    int pressCount = 0;
};

TEST(InputTest, PressedCallbackIgnoresReleasesAndOtherTypes)
{
    OutputCapture capture;
    CountingPressedCallback callback;
    Input button(InputType::Button, &callback);
    // The button is up, so OnInput passes without a call to OnPressed and without a report.
    callback.OnInput(button);
    EXPECT_EQ(0, callback.pressCount);
    EXPECT_TRUE(capture.IsClean());

    Input wheel(InputType::Delta, &callback);
    callback.OnInput(wheel);
    EXPECT_EQ(0, callback.pressCount);
    EXPECT_EQ((std::vector<std::string>{"inputType == InputType::Button"}), capture.Asserts());
}
}
