#include "Core/Input/InputModifiers.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct HeldCase
{
    bool alt;
    bool ctrl;
    bool shift;
    InputModifiers::Value value;
    const char* name;
};

// Each combination of held keys, its value and its name: the values are distinct, not flags.
const HeldCase kCombinations[] = {
    {false, false, false, InputModifiers::None, "None"},
    {true, false, false, InputModifiers::Alt, "Alt"},
    {false, true, false, InputModifiers::Ctrl, "Ctrl"},
    {false, false, true, InputModifiers::Shift, "Shift"},
    {true, false, true, InputModifiers::ShiftAlt, "ShiftAlt"},
    {true, true, false, InputModifiers::CtrlAlt, "CtrlAlt"},
    {false, true, true, InputModifiers::CtrlShift, "CtrlShift"},
    {true, true, true, InputModifiers::CtrlShiftAlt, "CtrlShiftAlt"},
};

TEST(InputModifiersTest, HeldKeysGiveTheirCombinationAndName)
{
    OutputCapture capture;
    int32_t expectedValue = 0;
    for (const HeldCase& combination : kCombinations)
    {
        const InputModifiers modifiers(combination.alt, combination.ctrl, combination.shift);
        EXPECT_EQ(combination.value, modifiers.GetValue()) << combination.name;
        EXPECT_EQ(expectedValue, static_cast<int32_t>(modifiers.GetValue())) << combination.name;
        EXPECT_STREQ(combination.name, ToString(modifiers.GetValue()));
        EXPECT_EQ(combination.value, FromString<InputModifiers::Value>(combination.name));
        EXPECT_EQ(combination.alt, modifiers.HasAlt());
        EXPECT_EQ(combination.ctrl, modifiers.HasCtrl());
        EXPECT_EQ(combination.shift, modifiers.HasShift());
        ++expectedValue;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(InputModifiersTest, IsHeldInNeedsEveryKeyOfTheCombination)
{
    struct Case
    {
        InputModifiers::Value combination;
        InputModifiers::Value held;
        bool expected;
    };
    const Case cases[] = {
        {InputModifiers::Shift, InputModifiers::ShiftAlt, true},
        {InputModifiers::ShiftAlt, InputModifiers::Shift, false},
        {InputModifiers::None, InputModifiers::CtrlShiftAlt, false},
        {InputModifiers::None, InputModifiers::None, false},
        {InputModifiers::CtrlAlt, InputModifiers::CtrlShiftAlt, true},
        {InputModifiers::Ctrl, InputModifiers::CtrlShift, true},
        {InputModifiers::Ctrl, InputModifiers::Ctrl, true},
        {InputModifiers::Alt, InputModifiers::CtrlShift, false},
        {InputModifiers::CtrlShift, InputModifiers::CtrlAlt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, InputModifiers(c.combination).IsHeldIn(c.held)) << c.combination << " in " << c.held;
}

TEST(InputModifiersTest, ArchivedByNameUnderTheOwnersLabel)
{
    OutputCapture capture;
    RecordingArchive archive;
    InputModifiers written(InputModifiers::CtrlShift);
    archive.WriteField("modifiers", written);
    ASSERT_EQ(1u, archive.Entries().size());
    EXPECT_EQ("modifiers", archive.Entries()[0].label);
    EXPECT_EQ("CtrlShift", archive.Entries()[0].value);

    archive.AddEntry("modifiers", "ctrl");
    InputModifiers read;
    archive.ReadField("modifiers", read);
    EXPECT_EQ(InputModifiers::CtrlShift, read.GetValue());
    archive.ReadField("modifiers", read);
    EXPECT_EQ(InputModifiers::Invalid, read.GetValue());
    EXPECT_EQ((std::vector<std::string>{"Invalid Enum String found: ctrl"}), archive.Errors());
}

TEST(InputModifiersTest, ChecksumIsTheValue)
{
    int32_t checksum = -1;
    InputModifiers(InputModifiers::CtrlShiftAlt).GetChecksum(checksum);
    EXPECT_EQ(7, checksum);
    InputModifiers().GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
}
}

// Written under its owner's label as it has always been, in both forms.
TEST(InputModifiersWrittenFormsTest, TheValueIsWrittenUnderTheLabel)
{
    InputModifiers modifiers(InputModifiers::CtrlShift);
    LabelledFieldRecord record(modifiers);
    ExpectWrittenForms({{"modifiers", record, {"value \"CtrlShift\""}, "090000004374726c5368696674"}});
}
