#include "Core/Input/InputMapping.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const RecordingArchive& archive)
{
    Entries entries;
    for (const RecordingArchive::Entry& entry : archive.Entries())
        entries.emplace_back(entry.label, entry.value);
    return entries;
}

InputMapping MouseButtonMapping(MouseButton button, InputModifiers modifiers = InputModifiers::None)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseButton;
    mapping.mouseButton = button;
    mapping.modifiers = modifiers;
    return mapping;
}

InputMapping MouseAxisMapping(MouseAxis axis)
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseAxis;
    mapping.mouseAxis = axis;
    return mapping;
}

TEST(InputMappingTest, DefaultIsUnboundAndKeyMappingsSetOnlyTheKey)
{
    const InputMapping unbound;
    EXPECT_EQ(InputModifiers::None, unbound.modifiers.GetValue());
    EXPECT_EQ(InputDeviceType::Invalid, unbound.device);
    EXPECT_EQ(KeyboardKey::Invalid, unbound.key);
    EXPECT_EQ(MouseButton::Invalid, unbound.mouseButton);
    EXPECT_EQ(MouseAxis::Invalid, unbound.mouseAxis);

    const InputMapping keyMapping(KeyboardKey::Q, InputModifiers::Alt);
    EXPECT_EQ(InputDeviceType::Keyboard, keyMapping.device);
    EXPECT_EQ(KeyboardKey::Q, keyMapping.key);
    EXPECT_EQ(InputModifiers::Alt, keyMapping.Modifiers().GetValue());
    EXPECT_EQ(MouseButton::Invalid, keyMapping.mouseButton);
    EXPECT_EQ(MouseAxis::Invalid, keyMapping.mouseAxis);
}

TEST(InputMappingTest, PrintScreenCannotBeBound)
{
    OutputCapture capture;
    const InputMapping mapping(KeyboardKey::PrintScreen, InputModifiers::None);
    EXPECT_EQ((std::vector<std::string>{"_key != KeyboardKey::PrintScreen"}), capture.Asserts());
}

TEST(InputMappingTest, EqualOnlyWhenAllFiveValuesAre)
{
    const InputMapping a(KeyboardKey::A, InputModifiers::Ctrl);
    EXPECT_EQ(a, InputMapping(KeyboardKey::A, InputModifiers::Ctrl));
    EXPECT_NE(a, InputMapping(KeyboardKey::A, InputModifiers::None));
    EXPECT_NE(a, InputMapping(KeyboardKey::B, InputModifiers::Ctrl));
    InputMapping withStaleButton = a;
    withStaleButton.mouseButton = MouseButton::Left;
    EXPECT_NE(a, withStaleButton);
}

TEST(InputMappingTest, TextShowsModifiersThenTheBoundName)
{
    OutputCapture capture;
    FixedString<256> text;
    EXPECT_STREQ("Ctrl + F1", InputMapping(KeyboardKey::F1, InputModifiers::Ctrl).ToString(text));
    EXPECT_STREQ("F1", InputMapping(KeyboardKey::F1, InputModifiers::None).ToString(text));
    EXPECT_STREQ("CtrlShift + A", InputMapping(KeyboardKey::A, InputModifiers::CtrlShift).ToString(text));
    EXPECT_STREQ("Right", MouseButtonMapping(MouseButton::Right).ToString(text));
    EXPECT_STREQ("ScrollWheel", MouseAxisMapping(MouseAxis::ScrollWheel).ToString(text));
    EXPECT_TRUE(capture.IsClean());

    InputMapping unbound;
    unbound.modifiers = InputModifiers::Shift;
    EXPECT_STREQ("Shift + ", unbound.ToString(text));
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}

TEST(InputMappingTest, DeviceDecidesTheInputTypeItSuits)
{
    struct Case
    {
        InputMapping mapping;
        InputType suits;
    };
    const Case cases[] = {
        {InputMapping(KeyboardKey::Space, InputModifiers::None), InputType::Button},
        {MouseButtonMapping(MouseButton::Right), InputType::Button},
        {MouseAxisMapping(MouseAxis::X), InputType::Absolute},
        {MouseAxisMapping(MouseAxis::Y), InputType::Absolute},
        {MouseAxisMapping(MouseAxis::ScrollWheel), InputType::Delta},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        for (const InputType type : {InputType::Button, InputType::Delta, InputType::Absolute, InputType::Invalid})
            EXPECT_EQ(type == c.suits, c.mapping.DoesMatchInputType(type)) << static_cast<int32_t>(type);
    }
    EXPECT_TRUE(capture.IsClean());

    // Neither an unbound mapping nor an axis without a value suits any real type.
    EXPECT_FALSE(InputMapping().DoesMatchInputType(InputType::Button));
    EXPECT_TRUE(InputMapping().DoesMatchInputType(InputType::Invalid));
    EXPECT_FALSE(MouseAxisMapping(MouseAxis::Invalid).DoesMatchInputType(InputType::Absolute));
    EXPECT_EQ((std::vector<std::string>{"false", "false", "false"}), capture.Asserts());
}

TEST(InputMappingTest, WritesDeviceModifiersAndTheDevicesOwnField)
{
    OutputCapture capture;
    RecordingArchive archive;
    InputMapping(KeyboardKey::F5, InputModifiers::CtrlShift).Write(archive);
    MouseButtonMapping(MouseButton::Extra0).Write(archive);
    MouseAxisMapping(MouseAxis::ScrollWheel).Write(archive);
    EXPECT_EQ((Entries{{"device", "Keyboard"},
                       {"modifiers", "CtrlShift"},
                       {"key", "F5"},
                       {"device", "MouseButton"},
                       {"modifiers", "None"},
                       {"mouseButton", "Extra0"},
                       {"device", "MouseAxis"},
                       {"modifiers", "None"},
                       {"mouseAxis", "ScrollWheel"}}),
              EntriesOf(archive));
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingTest, WritingAnUnboundMappingStopsAfterTheModifiers)
{
    OutputCapture capture;
    RecordingArchive archive;
    InputMapping().Write(archive);
    EXPECT_EQ((Entries{{"device", ""}, {"modifiers", "None"}}), EntriesOf(archive));
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}

TEST(InputMappingTest, ReadingKeepsTheFieldsOfOtherDevices)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("device", "Keyboard");
    archive.AddEntry("modifiers", "CtrlShift");
    archive.AddEntry("key", "F5");
    InputMapping mapping = MouseButtonMapping(MouseButton::Middle);
    mapping.mouseAxis = MouseAxis::Y;
    mapping.Read(archive);
    EXPECT_EQ(2, static_cast<int32_t>(mapping.device));
    EXPECT_EQ(6, static_cast<int32_t>(mapping.modifiers.GetValue()));
    EXPECT_EQ(83, static_cast<int32_t>(mapping.key));
    EXPECT_EQ(MouseButton::Middle, mapping.mouseButton);
    EXPECT_EQ(MouseAxis::Y, mapping.mouseAxis);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingTest, ReadsWhatItWrote)
{
    OutputCapture capture;
    const InputMapping written[] = {InputMapping(KeyboardKey::N7, InputModifiers::ShiftAlt),
                                    MouseButtonMapping(MouseButton::Left, InputModifiers::Ctrl),
                                    MouseAxisMapping(MouseAxis::X)};
    for (const InputMapping& original : written)
    {
        RecordingArchive archive;
        InputMapping copy = original;
        copy.Write(archive);
        InputMapping read;
        read.Read(archive);
        EXPECT_EQ(original, read);
        EXPECT_TRUE(archive.IsAtEnd());
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingTest, AnUnknownDeviceReadsNothingAfterTheModifiers)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("device", "Joystick");
    archive.AddEntry("modifiers", "Alt");
    archive.AddEntry("key", "A");
    InputMapping mapping(KeyboardKey::B, InputModifiers::None);
    mapping.Read(archive);
    EXPECT_EQ(InputDeviceType::Invalid, mapping.device);
    EXPECT_EQ(InputModifiers::Alt, mapping.modifiers.GetValue());
    EXPECT_EQ(KeyboardKey::B, mapping.key);
    EXPECT_EQ(2u, archive.ReadPosition());
    EXPECT_EQ((std::vector<std::string>{"Invalid Enum String found: Joystick"}), archive.Errors());
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());

    RecordingArchive emptyDevice;
    emptyDevice.AddEntry("device", "");
    emptyDevice.AddEntry("modifiers", "None");
    emptyDevice.AddEntry("key", "A");
    capture.Clear();
    mapping.Read(emptyDevice);
    EXPECT_EQ(InputDeviceType::Invalid, mapping.device);
    EXPECT_EQ(2u, emptyDevice.ReadPosition());
    EXPECT_TRUE(emptyDevice.Errors().empty());
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}
}
