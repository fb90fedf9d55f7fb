// The names of mouse buttons, mouse axes and binding devices, which stored
// bindings carry, with "Invalid" named for -1.
#include "Core/Input/MouseButton.h"

#include "Core/Input/InputDeviceType.h"
#include "Core/Input/MouseAxis.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Checks one enum against its names in both directions, for values 0 to count - 1. The names must
// be passed in value order, since the index is cast to the enum.
template <typename E>
void ExpectNames(const std::vector<std::string>& names, int32_t count)
{
    // A fatal check here leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the names.
    ASSERT_EQ(names.size(), static_cast<size_t>(count));
    for (int32_t value = 0; value < count; ++value)
    {
        const E e = static_cast<E>(value);
        EXPECT_EQ(names[value], ToString(e));
        EXPECT_EQ(e, FromString<E>(names[value].c_str()));
    }
    // Invalid lies outside the counted range, so it needs its own check; here it has a real name
    // that reads back.
    EXPECT_STREQ("Invalid", ToString(E::Invalid));
    EXPECT_EQ(E::Invalid, FromString<E>("Invalid"));
}

TEST(MouseButtonTest, NamesOfButtonsAxesAndDevices)
{
    OutputCapture capture;
    ExpectNames<MouseButton>({"Left", "Right", "Middle", "Extra0", "Extra1"}, kMouseButtonCount);
    ExpectNames<MouseAxis>({"X", "Y", "ScrollWheel"}, kMouseAxisCount);
    ExpectNames<InputDeviceType>({"MouseButton", "MouseAxis", "Keyboard"}, kInputDeviceTypeCount);
    // The lookup is exact: neither a different case nor a part of "ScrollWheel" is accepted, and a
    // failed lookup raises no assert.
    EXPECT_EQ(MouseButton::Invalid, FromString<MouseButton>("left"));
    EXPECT_EQ(MouseAxis::Invalid, FromString<MouseAxis>("Wheel"));
    EXPECT_TRUE(capture.IsClean());
}

TEST(MouseButtonTest, UnknownNameReadsAsInvalidWithItsReport)
{
    OutputCapture capture;
    RecordingArchive archive;
    // Three texts end as Invalid, but only the unknown "Extra2" is an error; "Invalid" and the
    // empty text are legitimate.
    archive.AddEntry("mouseButton", "Extra2");
    archive.AddEntry("mouseButton", "Invalid");
    archive.AddEntry("mouseButton", "");
    MouseButton button = MouseButton::Left;
    ReadEnum(archive, "mouseButton", button);
    EXPECT_EQ(MouseButton::Invalid, button);
    // Set back to a valid button before each read, so a read that stored nothing would be noticed.
    button = MouseButton::Left;
    ReadEnum(archive, "mouseButton", button);
    EXPECT_EQ(MouseButton::Invalid, button);
    button = MouseButton::Left;
    ReadEnum(archive, "mouseButton", button);
    EXPECT_EQ(MouseButton::Invalid, button);
    EXPECT_EQ((std::vector<std::string>{"Invalid Enum String found: Extra2"}), archive.Errors());
}
}
