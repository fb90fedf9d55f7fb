/*
 * Checks how GameInputStrings turns mappings, inputs and groups into display text, and how its
 * definition file fills it. An enum value picks a string id from an array, the string system gives
 * the text for that id, and a mapping then has its text placed in the format of its modifiers. The
 * fixture tests set a few ids by hand on a small table. The file tests load the shipped
 * definition, once with an altered key count and once unchanged against every language.
 */
#include "Game/Input/GameInputStrings.h"

#include "Core/String/StringLanguage.h"
#include "Core/Window/WindowDefSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Just the device and the modifiers are set. The key, button or axis keeps its default until the
// caller fills in the one that belongs to the device.
InputMapping MappingOf(InputDeviceType device, InputModifiers::Value modifiers)
{
    InputMapping mapping;
    mapping.device = device;
    mapping.modifiers = InputModifiers(modifiers);
    return mapping;
}

InputMapping KeyMapping(KeyboardKey key, InputModifiers::Value modifiers)
{
    InputMapping mapping = MappingOf(InputDeviceType::Keyboard, modifiers);
    mapping.key = key;
    return mapping;
}

// One row of the mapping test: the mapping, the text it must give and the condition of the single
// assert it must raise.
struct MappingCase
{
    const char* what;
    InputMapping mapping;
    const char* text;
    const char* assertion; // "" for none
};

std::string ShippedDefinition()
{
    // The bytes come back with their "\r\n" line ends, which the searches in the altered file
    // depend on.
    return ReadWholeFile(std::string(TestPaths::DataDir()) + "/Window/GameInputStrings.window");
}

// Reads bytes as the "GameInputStrings" window definition file, as start-up does.
void LoadDefinition(const std::string& bytes, GameInputStrings& texts)
{
    ScopedDataFolder data;
    data.Write("Window/GameInputStrings.window", bytes);
    WindowDefSystem defs;
    defs.RegisterDef(&texts, GameInputStrings::kSetName);
    defs.LoadAllDefs();
    // The def is unregistered before the system is torn down, and system and folder both end with
    // this function. The caller goes on using texts, which must not depend on either.
    defs.UnregisterDef(&texts);
    defs.Teardown();
}

// A few texts of every kind, with a plain-key format that shows it is applied.
class GameInputStringsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Space gets an empty text here and W gets no id at all below. These are two different
        // ways for a key to have nothing to show.
        strings.LoadTable({{"None", "[{0}]"},
                           {"Ctrl", "Ctrl + {0}"},
                           {"Shift", "Shift + {0}"},
                           {"Q", "Q"},
                           {"Space", ""},
                           {"RightButton", "Right Mouse"},
                           {"Wheel", "Wheel"},
                           {"CameraName", "Camera"},
                           {"CameraDesc", "Moving the camera."},
                           {"StopName", "Stop"},
                           {"StopDesc", "Your hero stops."}});
        texts.inputModifierFormats[InputModifiers::None].SetId("None");
        texts.inputModifierFormats[InputModifiers::Ctrl].SetId("Ctrl");
        texts.inputModifierFormats[InputModifiers::Shift].SetId("Shift");
        texts.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::Q)].SetId("Q");
        texts.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::Space)].SetId("Space");
        texts.mouseButtonStrings[static_cast<int32_t>(MouseButton::Right)].SetId("RightButton");
        texts.mouseAxisStrings[static_cast<int32_t>(MouseAxis::ScrollWheel)].SetId("Wheel");
        texts.gameInputGroupStrings[static_cast<int32_t>(GameInputGroup::Camera)].name.SetId("CameraName");
        texts.gameInputGroupStrings[static_cast<int32_t>(GameInputGroup::Camera)].desc.SetId("CameraDesc");
        texts.gameInputObjectStrings[static_cast<int32_t>(GameInputId::HeroStop)].name.SetId("StopName");
        texts.gameInputObjectStrings[static_cast<int32_t>(GameInputId::HeroStop)].desc.SetId("StopDesc");
    }

    // Destroyed in reverse order: the texts first, then the string system, and the pools last.
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    GameInputStrings texts;
};
} // namespace

TEST_F(GameInputStringsTest, AMappingShowsItsDeviceTextInsideItsModifierFormat)
{
    InputMapping rightWithShift = MappingOf(InputDeviceType::MouseButton, InputModifiers::Shift);
    rightWithShift.mouseButton = MouseButton::Right;
    InputMapping wheel = MappingOf(InputDeviceType::MouseAxis, InputModifiers::Invalid);
    wheel.mouseAxis = MouseAxis::ScrollWheel;
    // No button is chosen, so the mapping keeps its default, which is no valid index into the
    // button texts.
    InputMapping noButton = MappingOf(InputDeviceType::MouseButton, InputModifiers::None);
    InputMapping axisOutside = MappingOf(InputDeviceType::MouseAxis, InputModifiers::None);
    // The count is the first index past the last axis.
    axisOutside.mouseAxis = static_cast<MouseAxis>(kMouseAxisCount);
    // Invalid modifiers are accepted and skip the format, so Q stays "Q", while None applies its
    // format and gives "[Q]". A modifier value past the formats is an error instead, and then the
    // key text is dropped too. A key without text gives an empty result and not a bare "Ctrl + ".
    const MappingCase cases[] = {
        {"Ctrl with Q", KeyMapping(KeyboardKey::Q, InputModifiers::Ctrl), "Ctrl + Q", ""},
        {"a plain key takes the None format", KeyMapping(KeyboardKey::Q, InputModifiers::None), "[Q]", ""},
        {"modifiers -1 give the text alone", KeyMapping(KeyboardKey::Q, InputModifiers::Invalid), "Q", ""},
        {"a mouse button", rightWithShift, "Shift + Right Mouse", ""},
        {"a mouse axis", wheel, "Wheel", ""},
        {"a key whose text is empty", KeyMapping(KeyboardKey::Space, InputModifiers::Ctrl), "", ""},
        {"a key without a text id", KeyMapping(KeyboardKey::W, InputModifiers::Ctrl), "", ""},
        {"an Invalid device", MappingOf(InputDeviceType::Invalid, InputModifiers::Ctrl), "", "false"},
        {"a key outside the array", KeyMapping(static_cast<KeyboardKey>(kKeyboardKeyCount), InputModifiers::Ctrl), "",
         "IsIndexValid(i)"},
        {"an Invalid mouse button", noButton, "", "IsIndexValid(i)"},
        {"an axis outside the array", axisOutside, "", "IsIndexValid(i)"},
        {"modifiers outside the formats",
         KeyMapping(KeyboardKey::Q, static_cast<InputModifiers::Value>(InputModifiers::kCount)), "", "IsIndexValid(i)"},
    };
    for (const MappingCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // A capture for each case, so the asserts of one row do not count towards the next.
        OutputCapture capture;
        DynamicString out;
        // The buffer starts filled to show that GetMappingText replaces its content, including
        // when the result is empty.
        out.Append("left over");
        EXPECT_STREQ(test.text, texts.GetMappingText(test.mapping, out));
        EXPECT_STREQ(test.text, out.GetBuffer());
        EXPECT_TRUE(capture.Errors().empty());
        if (test.assertion[0] == '\0')
        {
            EXPECT_TRUE(capture.Asserts().empty());
        }
        else
        {
            // Exactly one assert is expected, so a failed lookup must not go on and trip a second
            // one.
            EXPECT_EQ(std::vector<std::string>{test.assertion}, capture.Asserts());
        }
    }
}

TEST_F(GameInputStringsTest, GroupsAndInputsGiveTheirTextsAndNothingOutsideTheirArrays)
{
    OutputCapture capture;
    EXPECT_STREQ("Camera", texts.GetGroupName(GameInputGroup::Camera));
    EXPECT_STREQ("Moving the camera.", texts.GetGroupDescription(GameInputGroup::Camera));
    EXPECT_STREQ("Stop", texts.GetInputName(GameInputId::HeroStop));
    EXPECT_STREQ("Your hero stops.", texts.GetInputDescription(GameInputId::HeroStop));
    // Checked before the bad values are tried, so the four asserts below cannot come from a valid
    // lookup.
    EXPECT_TRUE(capture.IsClean());

    // The name and description lookups refuse Invalid by a check of their own, while the count
    // value passes that check and is stopped by the array bounds. That is why two kinds of
    // condition appear in the list.
    EXPECT_STREQ("", texts.GetGroupName(GameInputGroup::Invalid));
    EXPECT_STREQ("", texts.GetGroupDescription(static_cast<GameInputGroup>(kGameInputGroupCount)));
    EXPECT_STREQ("", texts.GetInputName(GameInputId::Invalid));
    EXPECT_STREQ("", texts.GetInputDescription(static_cast<GameInputId>(kGameInputIdCount)));
    EXPECT_EQ((std::vector<std::string>{"inputGroup != GameInputGroup::Invalid", "IsIndexValid(i)",
                                        "id != GameInputId::Invalid", "IsIndexValid(i)"}),
              capture.Asserts());
}

TEST(GameInputStringsFileTest, AnArrayOfAnotherCountIsReportedAndLeftUnread)
{
    PoolRegistryScope pools;
    std::string bytes = ShippedDefinition();
    // The file stays consistent in itself: the count goes from 91 to 90 and one key line is taken
    // out as well. What remains wrong is that the code requires 91.
    const std::string count = "keyboardKeyStrings 91\r\n";
    const size_t at = bytes.find(count);
    // Stops the test if the shipped file no longer contains this text, because replace throws when
    // the position is npos.
    ASSERT_NE(std::string::npos, at);
    bytes.replace(at, count.size(), "keyboardKeyStrings 90\r\n");
    const std::string lastKey = "keyboardKeyString \"Input_Key_F12\"\r\n";
    ASSERT_NE(std::string::npos, bytes.find(lastKey));
    bytes.erase(bytes.find(lastKey), lastKey.size());

    OutputCapture capture;
    GameInputStrings texts;
    LoadDefinition(bytes, texts);
    // The count is refused, the keys it counted are stepped over, and reading goes on after them.
    ASSERT_EQ(91u, capture.Errors().size());
    EXPECT_NE(std::string::npos,
              capture.Errors()[0].find("keyboardKeyStrings does not have correct count. 90 specified but 91 required."))
        << capture.Errors()[0];
    // After the first error come 90 more, one for each remaining key line, which adds up to the 91
    // asserted above.
    for (size_t i = 1; i < capture.Errors().size(); ++i)
        EXPECT_NE(std::string::npos, capture.Errors()[i].find("Unknown label skipped: keyboardKeyString"))
            << capture.Errors()[i];
    // Q has its line in the file but stays without an id, so a refused array is not filled in
    // part. The next two checks read other arrays, which were filled as usual.
    EXPECT_STREQ("", texts.keyboardKeyStrings[static_cast<int32_t>(KeyboardKey::Q)].GetId());
    EXPECT_STREQ("Input_Name_HeroStop",
                 texts.gameInputObjectStrings[static_cast<int32_t>(GameInputId::HeroStop)].name.GetId());
    EXPECT_STREQ("Input_MouseAxis_ScrollWheel",
                 texts.mouseAxisStrings[static_cast<int32_t>(MouseAxis::ScrollWheel)].GetId());
}

TEST(GameInputStringsFileTest, TheShippedDefinitionNamesEveryInputKeyButtonAndAxisInEveryLanguage)
{
    PoolRegistryScope pools;
    OutputCapture capture;
    GameInputStrings texts;
    LoadDefinition(ShippedDefinition(), texts);
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);

    ScopedStringSystem strings;
    ScopedDataFolder data;
    // The provider of the scoped folder is replaced by the shipped data folder, so that
    // LoadLanguage below reads the real string tables.
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    // Holds pointers to the ids inside texts, so texts must stay in place while the list is used.
    // The loops below add the ids of every array.
    std::vector<const StringId*> all = {&texts.noMappingText};
    for (int32_t i = 0; i < kGameInputIdCount; ++i)
        all.insert(all.end(), {&texts.gameInputObjectStrings[i].name, &texts.gameInputObjectStrings[i].desc});
    for (int32_t i = 0; i < kGameInputGroupCount; ++i)
        all.insert(all.end(), {&texts.gameInputGroupStrings[i].name, &texts.gameInputGroupStrings[i].desc});
    for (int32_t i = 0; i < InputModifiers::kCount; ++i)
        all.push_back(&texts.inputModifierFormats[i]);
    for (int32_t i = 0; i < kKeyboardKeyCount; ++i)
        all.push_back(&texts.keyboardKeyStrings[i]);
    for (int32_t i = 0; i < kMouseButtonCount; ++i)
        all.push_back(&texts.mouseButtonStrings[i]);
    for (int32_t i = 0; i < kMouseAxisCount; ++i)
        all.push_back(&texts.mouseAxisStrings[i]);
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        SCOPED_TRACE(ToString(language));
        // The ids stay the same from one language to the next. GetText is called after each load,
        // so it gives the text of the table just read.
        strings.System().LoadLanguage(language);
        for (const StringId* text : all)
        {
            EXPECT_STRNE("", text->GetText()) << text->GetId();
            // The word "null" counts as missing too, since it would pass the check for an empty
            // text.
            EXPECT_STRNE("null", text->GetText()) << text->GetId();
        }
        DynamicString out;
        // Copied into a string because out is used again for the next mapping.
        const std::string q = texts.GetMappingText(KeyMapping(KeyboardKey::Q, InputModifiers::Ctrl), out);
        // The word for Ctrl depends on the language, German has "Strg", so the test looks for the
        // part they share. The shipped None format adds nothing, which leaves a bare "Q".
        EXPECT_NE(std::string::npos, q.find(" + Q")) << q;
        EXPECT_STREQ("Q", texts.GetMappingText(KeyMapping(KeyboardKey::Q, InputModifiers::None), out));
    }
    // The loop ends on whichever language comes last, so English is loaded again before its texts
    // are compared.
    strings.System().LoadLanguage(StringLanguage::English);
    DynamicString out;
    EXPECT_STREQ("Ctrl + Shift + F1",
                 texts.GetMappingText(KeyMapping(KeyboardKey::F1, InputModifiers::CtrlShift), out));
    EXPECT_STREQ("\\", texts.GetMappingText(KeyMapping(KeyboardKey::BackSlash, InputModifiers::None), out));
    EXPECT_STREQ("Stop", texts.GetInputName(GameInputId::HeroStop));
    // The ids count from 0 and the texts from 1, so level 1 reads "Ability 2".
    EXPECT_STREQ("Level up: Ability 2", texts.GetInputName(GameInputId::IncreaseSpecialAbilityLevel1));
    EXPECT_STREQ("Not bound", texts.GetNoMappingText());
    strings.System().LoadLanguage(StringLanguage::German);
    EXPECT_STREQ("Strg + Umschalt + Alt + Num 5",
                 texts.GetMappingText(KeyMapping(KeyboardKey::Num5, InputModifiers::CtrlShiftAlt), out));
    // The capture has been open since before the definition was loaded, so this covers every
    // language load and lookup as well.
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}
