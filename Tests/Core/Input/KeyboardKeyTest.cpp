// The key names are the text of every stored binding: the whole table, its
// lookups and its archived form.
#include "Core/Input/KeyboardKey.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The position in this table is the numeric value of the key, so the order matters as much as the
// spelling. Counting from CharCode at 0, ScrollLock is 32 and A is 33. A name put in the middle
// would shift every later key by one.
const std::vector<std::string> kKeyNames = {"CharCode",   "Backspace", "Delete",      "Home",
                                            "End",        "PageDown",  "PageUp",      "Enter",
                                            "Escape",     "Tab",       "Ctrl",        "Shift",
                                            "Space",      "Left",      "Right",       "Down",
                                            "Up",         "Pause",     "Insert",      "Help",
                                            "SemiColon",  "Comma",     "Period",      "ForwardSlash",
                                            "BackSlash",  "Tilde",     "OpenBracket", "CloseBracket",
                                            "Plus",       "Minus",     "Quote",       "PrintScreen",
                                            "ScrollLock", "A",         "B",           "C",
                                            "D",          "E",         "F",           "G",
                                            "H",          "I",         "J",           "K",
                                            "L",          "M",         "N",           "O",
                                            "P",          "Q",         "R",           "S",
                                            "T",          "U",         "V",           "W",
                                            "X",          "Y",         "Z",           "N0",
                                            "N1",         "N2",        "N3",          "N4",
                                            "N5",         "N6",        "N7",          "N8",
                                            "N9",         "Num0",      "Num1",        "Num2",
                                            "Num3",       "Num4",      "Num5",        "Num6",
                                            "Num7",       "Num8",      "Num9",        "F1",
                                            "F2",         "F3",        "F4",          "F5",
                                            "F6",         "F7",        "F8",          "F9",
                                            "F10",        "F11",       "F12"};

// Walks all values from 0 up to the count and checks both directions, value to name and name to
// value, so two keys can't share a name unnoticed: the lookup of the second would give the first
// or the other way round.
TEST(KeyboardKeyTest, EveryValueHasItsNameBothWays)
{
    OutputCapture capture;
    // The sizes must agree before the loop, because it indexes the table by key value and would
    // otherwise read past its end.
    ASSERT_EQ(kKeyNames.size(), static_cast<size_t>(kKeyboardKeyCount));
    for (int32_t value = 0; value < kKeyboardKeyCount; ++value)
    {
        const KeyboardKey key = static_cast<KeyboardKey>(value);
        // A null name has to stop the test here, since the next line compares it with a
        // std::string, which must not be built from or compared with null.
        ASSERT_NE(ToString(key), nullptr) << value;
        EXPECT_EQ(kKeyNames[value], ToString(key)) << value;
        EXPECT_EQ(key, FromString<KeyboardKey>(kKeyNames[value].c_str())) << kKeyNames[value];
    }
    EXPECT_TRUE(capture.IsClean());
}

// Pins the numbers at the borders of the key groups, so that a reordering is noticed even if the
// name table above is changed along with it. The letters are contiguous, 33 + 25 = 58 for Z, and
// the digits follow at 59. Ten digits later Num0 is 69, ten more give F1 at 79, and F12 is 79 + 11
// = 90.
TEST(KeyboardKeyTest, NumbersThatDataFilesRelyOn)
{
    EXPECT_EQ(33, static_cast<int32_t>(KeyboardKey::A));
    EXPECT_EQ(58, static_cast<int32_t>(KeyboardKey::Z));
    EXPECT_EQ(59, static_cast<int32_t>(KeyboardKey::N0));
    EXPECT_EQ(69, static_cast<int32_t>(KeyboardKey::Num0));
    EXPECT_EQ(79, static_cast<int32_t>(KeyboardKey::F1));
    EXPECT_EQ(90, static_cast<int32_t>(KeyboardKey::F12));
    EXPECT_EQ(83, static_cast<int32_t>(KeyboardKey::F5));
}

// A name must match in case and in full. An unknown name gives Invalid without any assert, so a
// lookup may be used to probe a text.
TEST(KeyboardKeyTest, LookupIsExactAndNoKeyHasNoName)
{
    OutputCapture capture;
    EXPECT_EQ(KeyboardKey::Invalid, FromString<KeyboardKey>("a"));
    EXPECT_EQ(KeyboardKey::Invalid, FromString<KeyboardKey>("f1"));
    // Unlike the mouse enums, the text "Invalid" is not a name in the key table; it gives Invalid
    // just as any unknown text does.
    EXPECT_EQ(KeyboardKey::Invalid, FromString<KeyboardKey>("Invalid"));
    EXPECT_EQ(KeyboardKey::Invalid, FromString<KeyboardKey>("Alt"));
    EXPECT_TRUE(capture.IsClean());

    // The other direction is strict: a value outside the table, be it Invalid or the count itself,
    // one past the last key, yields null and one assert for each call. Callers must check before
    // they use the pointer as text.
    EXPECT_EQ(nullptr, ToString(KeyboardKey::Invalid));
    EXPECT_EQ(nullptr, ToString(static_cast<KeyboardKey>(kKeyboardKeyCount)));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(KeyboardKeyTest, ArchivedByName)
{
    OutputCapture capture;
    RecordingArchive archive;
    // Keys are stored as text and not as numbers. Invalid has no name, so it is written as an
    // empty text.
    WriteEnum(archive, "key", KeyboardKey::OpenBracket);
    WriteEnum(archive, "key", KeyboardKey::Invalid);
    ASSERT_EQ(2u, archive.Entries().size());
    EXPECT_EQ("OpenBracket", archive.Entries()[0].value);
    EXPECT_EQ("", archive.Entries()[1].value);

    // Both start from a real key, so the result Invalid for the second shows that the read stored
    // it and did not just leave the variable alone. An empty text is accepted as Invalid without
    // an archive error.
    KeyboardKey first = KeyboardKey::A;
    KeyboardKey second = KeyboardKey::A;
    ReadEnum(archive, "key", first);
    ReadEnum(archive, "key", second);
    EXPECT_EQ(KeyboardKey::OpenBracket, first);
    EXPECT_EQ(KeyboardKey::Invalid, second);
    EXPECT_TRUE(archive.Errors().empty());
    EXPECT_TRUE(capture.IsClean());
}
}
