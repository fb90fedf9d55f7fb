#include "Core/Input/InputMappingList.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
InputMapping Key(KeyboardKey key, InputModifiers modifiers = InputModifiers::None)
{
    return InputMapping(key, modifiers);
}

InputMapping Wheel()
{
    InputMapping mapping;
    mapping.device = InputDeviceType::MouseAxis;
    mapping.mouseAxis = MouseAxis::ScrollWheel;
    return mapping;
}

InputMappingList MappingListOf(std::initializer_list<InputMapping> mappings)
{
    InputMappingList list;
    int32_t index = 0;
    for (const InputMapping& mapping : mappings)
        list.SetMapping(index++, mapping);
    return list;
}

TEST(InputMappingListTest, SetMappingReplacesOrAppendsWhileThereIsRoom)
{
    OutputCapture capture;
    InputMappingList list;
    list.SetMapping(1, Key(KeyboardKey::A));
    ASSERT_EQ(1, list.Count());
    EXPECT_EQ(Key(KeyboardKey::A), list[0]);

    list.SetMapping(0, Key(KeyboardKey::B, InputModifiers::Shift));
    ASSERT_EQ(1, list.Count());
    EXPECT_EQ(Key(KeyboardKey::B, InputModifiers::Shift), list[0]);

    list.SetMapping(-1, Key(KeyboardKey::C));
    ASSERT_EQ(2, list.Count());
    EXPECT_EQ(Key(KeyboardKey::C), list[1]);

    list.SetMapping(5, Key(KeyboardKey::D));
    EXPECT_EQ(MappingListOf({Key(KeyboardKey::B, InputModifiers::Shift), Key(KeyboardKey::C)}), list);
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingListTest, RemoveMappingMovesTheLaterOneDown)
{
    OutputCapture capture;
    InputMappingList list = MappingListOf({Key(KeyboardKey::A), Key(KeyboardKey::B)});
    list.RemoveMapping(2);
    list.RemoveMapping(-1);
    EXPECT_EQ(2, list.Count());
    list.RemoveMapping(0);
    EXPECT_EQ(MappingListOf({Key(KeyboardKey::B)}), list);
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingListTest, QueriesByBindingWithAndWithoutModifiers)
{
    OutputCapture capture;
    const InputMappingList list = MappingListOf({Key(KeyboardKey::Q, InputModifiers::Shift), Key(KeyboardKey::W)});
    EXPECT_EQ(0, list.IndexOf(Key(KeyboardKey::Q, InputModifiers::Shift)));
    EXPECT_EQ(-1, list.IndexOf(Key(KeyboardKey::Q)));
    EXPECT_TRUE(list.Contains(Key(KeyboardKey::W)));
    EXPECT_FALSE(list.Contains(Key(KeyboardKey::W, InputModifiers::Alt)));

    const InputMapping* found = list.FindIgnoringModifiers(Key(KeyboardKey::Q));
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(InputModifiers::Shift, found->modifiers.GetValue());
    EXPECT_EQ(nullptr, list.FindIgnoringModifiers(Key(KeyboardKey::E)));

    EXPECT_TRUE(list.ContainsWithModifiers(Key(KeyboardKey::Q), InputModifiers::Shift));
    EXPECT_FALSE(list.ContainsWithModifiers(Key(KeyboardKey::Q), InputModifiers::None));
    EXPECT_TRUE(list.ContainsWithModifiers(Key(KeyboardKey::W), InputModifiers::None));
    EXPECT_TRUE(capture.IsClean());

    // An event carries no modifiers of its own.
    list.FindIgnoringModifiers(Key(KeyboardKey::Q, InputModifiers::Ctrl));
    list.ContainsWithModifiers(Key(KeyboardKey::Q, InputModifiers::Ctrl), InputModifiers::Ctrl);
    EXPECT_EQ((std::vector<std::string>{"mapping.Modifiers() == InputModifiers::None",
                                        "mapping.Modifiers() == InputModifiers::None"}),
              capture.Asserts());
}

TEST(InputMappingListTest, MatchesATypeWhenEveryBindingDoes)
{
    EXPECT_TRUE(InputMappingList().DoesMatchInputType(InputType::Button));
    EXPECT_TRUE(InputMappingList().DoesMatchInputType(InputType::Delta));
    EXPECT_TRUE(MappingListOf({Key(KeyboardKey::A), Key(KeyboardKey::B)}).DoesMatchInputType(InputType::Button));
    EXPECT_FALSE(MappingListOf({Key(KeyboardKey::A), Wheel()}).DoesMatchInputType(InputType::Button));
    EXPECT_TRUE(MappingListOf({Wheel()}).DoesMatchInputType(InputType::Delta));
}

TEST(InputMappingListTest, EqualWhenTheSameBindingsStandInTheSameOrder)
{
    EXPECT_EQ(InputMappingList(), InputMappingList());
    EXPECT_EQ(MappingListOf({Key(KeyboardKey::A)}), MappingListOf({Key(KeyboardKey::A)}));
    EXPECT_NE(MappingListOf({Key(KeyboardKey::A)}), MappingListOf({Key(KeyboardKey::A), Key(KeyboardKey::B)}));
    EXPECT_NE(MappingListOf({Key(KeyboardKey::A), Key(KeyboardKey::B)}),
              MappingListOf({Key(KeyboardKey::B), Key(KeyboardKey::A)}));
}

TEST(InputMappingListTest, ArchivedAsABoundedCountAndItsMappings)
{
    OutputCapture capture;
    RecordingArchive archive;
    InputMappingList written = MappingListOf({Key(KeyboardKey::Tilde, InputModifiers::Ctrl), Wheel()});
    written.Write(archive);
    const std::vector<std::string> expectedLabels = {"mappingCount", "mapping",   "device",  "modifiers",
                                                     "key",          "mapping",   "mapping", "device",
                                                     "modifiers",    "mouseAxis", "mapping"};
    EXPECT_EQ(expectedLabels, archive.Labels());
    EXPECT_EQ("2", archive.Entries()[0].value);
    EXPECT_EQ(IntFormatType::Range, archive.Entries()[0].format.type);
    EXPECT_EQ(0, archive.Entries()[0].format.minValue);
    EXPECT_EQ(2, archive.Entries()[0].format.maxValue);

    InputMappingList read;
    read.Read(archive);
    EXPECT_EQ(written, read);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputMappingListTest, TooManyMappingsLeaveTheListAsItWas)
{
    OutputCapture capture;
    RecordingArchive archive;
    archive.AddEntry("mappingCount", "3");
    InputMappingList list = MappingListOf({Key(KeyboardKey::A)});
    list.Read(archive);
    EXPECT_EQ(MappingListOf({Key(KeyboardKey::A)}), list);
    EXPECT_EQ((std::vector<std::string>{"mappingCount exceeds the maximum allowed. 3 requested but only 2 allowed."}),
              archive.Errors());
}
}
