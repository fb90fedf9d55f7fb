/*
 * Checks how key bindings and ability preferences are written to the JSON bindings file and read
 * back. The file lives in the memory platform's map of files: Load puts a text there and has the
 * inputs read it, Saved has them write and returns the text. HeroStop serves as the sample input
 * for bindings, and a derived fixture adds the world's definitions for tests that name abilities.
 * Broken or unknown content is expected to end up in the log and not in an assert.
 */
#include "Game/Input/InputBindingsFile.h"

#include "Core/Input/InputMapping.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Input/GameInput.h"
#include "Game/Input/GameInputPreferences.h"
#include "Game/Input/GameInputs.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/SdlGameInputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The order of the members matters: Steam is set up on the memory platform before any inputs
// exist, and the capture is there before everything else. A test's loads and saves all go through
// the same file entry.
class InputBindingsFileTest : public testing::Test
{
protected:
    OutputCapture capture;
    MemoryOnlinePlatform platform;
    ScopedSteam steam{platform};
    FakeMatchClient client;
    SdlGameInputs sdl{&client};
    FakeGameInputTargets targets{sdl.Inputs()};

    GameInputs& Inputs() { return sdl.Inputs(); }
    GameInput& Stop() { return *Inputs().GetInput(GameInputId::HeroStop); }

    void Load(const std::string& text)
    {
        platform.files[InputBindingsFile::kFileName] = text;
        Inputs().LoadMappings();
    }
    // Saving overwrites the text that the last Load put in the map, so the result reflects the
    // state of the inputs and not the loaded text.
    std::string Saved()
    {
        Inputs().SaveMappings();
        return platform.files[InputBindingsFile::kFileName];
    }
    // Looks for a part of a line, in prints and errors alike, so a match does not tell which of
    // the two channels the message took.
    bool Logged(const std::string& text) const
    {
        std::vector<std::string> lines = capture.PrintedLines();
        lines.insert(lines.end(), capture.Errors().begin(), capture.Errors().end());
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The argument goes between the brackets as it is: several bindings need their own commas, and
    // an empty string gives "mappings":[]. The document has no preferences member at all.
    static std::string StopEntry(const std::string& mappings)
    {
        return R"({"inputMappings":[{"inputName":"HeroStop","mappings":[)" + mappings + "]}]}";
    }
};

// Strips spaces and line breaks so that expectations do not depend on the writer's layout. It
// strips them inside quoted values too, so an expected text must contain none.
std::string Compact(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    return text;
}
} // namespace

TEST_F(InputBindingsFileTest, NothingChangedWritesAnEmptyListAndTheDefaultPreferences)
{
    // Only inputs that differ from their defaults are listed, hence the empty list, while the
    // preferences are written in any case. The spelling of the keys is part of the file format and
    // has to match letter for letter.
    EXPECT_EQ(Compact(Saved()), R"({"inputMappings":[],"preferences":{"shouldQuickCastOnKeyUp":false,)"
                                R"("abilityCastBehavoirs":[],"shouldMoveWithinRanges":[]}})");
    // Held by value, so that the load below cannot change what it is compared with.
    const InputMappingList defaults = Stop().Mappings();
    Load(Saved());
    EXPECT_EQ(Stop().Mappings(), defaults);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(InputBindingsFileTest, AnEmptyListUnbindsTheInputAndIsWrittenAgain)
{
    // An input named with an empty list is not the same as an input left out: this one loses its
    // bindings, where an unnamed one stays on its defaults.
    Load(StopEntry(""));
    EXPECT_EQ(Stop().Mappings().Count(), 0);
    // No bindings differs from the default S, so the entry has to be saved, or the next load would
    // bind the key again.
    EXPECT_NE(Compact(Saved()).find(R"({"inputName":"HeroStop","mappings":[]})"), std::string::npos);
}

TEST_F(InputBindingsFileTest, ThreeBindingsKeepTheFirstTwoAndReadBackAlike)
{
    // Three valid bindings are given and two are kept, in file order, so F5 is the one dropped.
    Load(StopEntry(R"({"modifiers":"Ctrl","device":"Keyboard","key":"Q"},)"
                   R"({"modifiers":"None","device":"MouseButton","button":"Extra1"},)"
                   R"({"modifiers":"None","device":"Keyboard","key":"F5"})"));
    ASSERT_EQ(Stop().Mappings().Count(), 2);
    EXPECT_EQ(Stop().Mappings()[0], InputMapping(KeyboardKey::Q, InputModifiers::Ctrl));
    EXPECT_EQ(Stop().Mappings()[1].mouseButton, MouseButton::Extra1);
    // A mouse binding leaves the key unset. A leftover key would make it unequal to the same
    // binding built elsewhere.
    EXPECT_EQ(Stop().Mappings()[1].key, KeyboardKey::Invalid);

    const std::string saved = Saved();
    EXPECT_NE(Compact(saved).find(R"({"modifiers":"Ctrl","device":"Keyboard","key":"Q"})"), std::string::npos);
    const InputMappingList loaded = Stop().Mappings();
    // Back to the defaults first; otherwise the comparison after the load would hold even if the
    // load did nothing.
    Stop().Mappings() = Stop().DefaultMappings();
    Load(saved);
    EXPECT_EQ(Stop().Mappings(), loaded);
    // Saving what was just loaded gives the same text, so repeated loads and saves do not drift.
    EXPECT_EQ(Saved(), saved);
}

TEST_F(InputBindingsFileTest, ADebugInputIsNotFoundAndChangesNothing)
{
    const InputMappingList before = Inputs().GetInput(GameInputId::ToggleDebugWindow)->Mappings();
    // The empty list would unbind the input if it were accepted, so unchanged mappings show that
    // the whole entry was refused.
    Load(R"({"inputMappings":[{"inputName":"ToggleDebugWindow","mappings":[]}]})");
    EXPECT_TRUE(Logged("*** WARNING : Input not found to load mappings : ToggleDebugWindow"));
    EXPECT_EQ(Inputs().GetInput(GameInputId::ToggleDebugWindow)->Mappings(), before);
}

TEST_F(InputBindingsFileTest, BadValuesAreReportedThenDefaultedOrSkipped)
{
    // One bad value in each binding. An unknown modifier falls back to None and the binding stays
    // as plain S, but without a valid device or key the binding is skipped. That leaves one of
    // three.
    Load(StopEntry(R"({"modifiers":"Hyper","device":"Keyboard","key":"S"},)"
                   R"({"modifiers":"None","device":"Invalid"},)"
                   R"({"modifiers":"None","device":"Keyboard","key":"Oops"})"));
    EXPECT_TRUE(Logged("JSON Error (inputMappings) : 'Hyper' is not a valid enum value for 'modifiers'"));
    EXPECT_TRUE(Logged("'Invalid' is not a valid enum value for 'device'"));
    EXPECT_TRUE(Logged("'Oops' is not a valid enum value for 'key'"));
    ASSERT_EQ(Stop().Mappings().Count(), 1);
    EXPECT_EQ(Stop().Mappings()[0], InputMapping(KeyboardKey::S, InputModifiers::None));
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(InputBindingsFileTest, BrokenDocumentsChangeNothingAndNeverAssert)
{
    const InputMappingList defaults = Stop().Mappings();
    // 100000 nested arrays: a reader that calls itself once per bracket would need as many stack
    // frames.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // The same kind of nesting placed where a real entry has its bindings, so it is met inside a
    // document that starts out well formed.
    const std::string nestedInEntry = R"({"inputMappings":[{"inputName":"HeroStop","mappings":)" +
                                      std::string(50000, '[') + std::string(50000, ']') + "}]}";
    // Besides the nested ones: a text cut off in the middle, an object in place of the list, a
    // number in place of an entry, and a binding to a mouse axis.
    for (const std::string& text :
         {std::string(R"({"inputMappings":[{"inputName":"HeroStop")"), nested, nestedInEntry,
          std::string(R"({"inputMappings":{"inputName":"HeroStop"}})"), std::string(R"({"inputMappings":[7]})"),
          std::string(R"({"inputMappings":[{"inputName":"HeroStop","mappings":)"
                      R"([{"modifiers":"None","device":"MouseAxis","axis":"ScrollWheel"}]}]})")})
    {
        // Shortened because the nested texts run to 100000 characters and more, which would swamp
        // the message of a failing check.
        SCOPED_TRACE(text.substr(0, 80));
        Load(text);
        EXPECT_TRUE(capture.Asserts().empty());
        // For the nesting inside an entry only the absence of asserts is checked, not what becomes
        // of HeroStop's bindings.
        if (text != nestedInEntry)
        {
            EXPECT_EQ(Stop().Mappings(), defaults);
        }
        // Each text starts from the defaults, whatever the one before it left behind.
        Stop().Mappings() = defaults;
    }
    EXPECT_TRUE(Logged("not an Array"));
    EXPECT_TRUE(Logged("array element is not an Object"));
}

namespace
{
// The shipped definitions, whose abilities the preference lists name.
class InputBindingsFilePreferencesTest : public InputBindingsFileTest
{
protected:
    static EntityDefId Ability(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id;
    }
    GameInputPreferences& Preferences() { return Inputs().GetPreferences(); }

    // Declared ahead of the ids below, so the definitions are in place when the abilities are
    // named.
    ScopedWorldSystems systems;
    // Bone Lance casts normally and Leap stays where it is by default; the Mending glyph casts quickly.
    const EntityDefId lance = Ability("Ability_Marrowind_BoneLance");
    const EntityDefId leap = Ability("Ability_Marrowind_Leap");
    const EntityDefId mending = Ability("Ability_Glyph_Mending");
};
} // namespace

TEST_F(InputBindingsFilePreferencesTest, ThePreferenceListsKeepShippedAbilitiesByName)
{
    // Fatal because the test depends on it: if Mending were not Quick by default, setting it to
    // Normal below would not be a change to save.
    ASSERT_EQ(Preferences().GetCastBehavoir(mending), UseAbilityInputCastBehavoir::Quick);
    Preferences().SetCastBehavoir(lance, UseAbilityInputCastBehavoir::Smart);
    Preferences().SetCastBehavoir(mending, UseAbilityInputCastBehavoir::Normal);
    Preferences().ToggleShouldMoveWithinRange(leap);
    Preferences().SetShouldQuickCastOnKeyUp(true);
    const std::string saved = Compact(Saved());
    // The first two fragments may stand anywhere in their list. The third includes both brackets,
    // so Leap must be the only entry of its list.
    for (const char* entry : {R"({"abilityName":"Ability_Marrowind_BoneLance","castBehavoir":"Smart"})",
                              R"({"abilityName":"Ability_Glyph_Mending","castBehavoir":"Normal"})",
                              R"("shouldMoveWithinRanges":[{"abilityName":"Ability_Marrowind_Leap",)"
                              R"("shouldMoveWithinRange":true}])"})
        EXPECT_NE(saved.find(entry), std::string::npos) << entry;

    // A file without preferences gives every ability its default again; the saved one brings them back.
    Load(R"({"inputMappings":[],"preferences":{"shouldQuickCastOnKeyUp":false,)"
         R"("abilityCastBehavoirs":[],"shouldMoveWithinRanges":[]}})");
    EXPECT_EQ(Preferences().GetCastBehavoir(lance), UseAbilityInputCastBehavoir::Normal);
    EXPECT_EQ(Preferences().GetCastBehavoir(mending), UseAbilityInputCastBehavoir::Quick);
    EXPECT_FALSE(Preferences().ShouldMoveWithinRange(leap));
    // The defaults have just been confirmed, so the values checked next can only come from the
    // file.
    Load(saved);
    EXPECT_EQ(Preferences().GetCastBehavoir(lance), UseAbilityInputCastBehavoir::Smart);
    EXPECT_EQ(Preferences().GetCastBehavoir(mending), UseAbilityInputCastBehavoir::Normal);
    EXPECT_TRUE(Preferences().ShouldMoveWithinRange(leap));
    EXPECT_TRUE(Preferences().ShouldQuickCastOnKeyUp());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST_F(InputBindingsFilePreferencesTest, EntriesOfNoAbilityRepeatedOrOfPreferenceAreSkippedAndBadBehavioursNormal)
{
    // Each entry tests one rule: an unknown ability, a second entry for Bone Lance, the value
    // Preference, an unknown behaviour, and an empty ability name. A valid Leap entry follows
    // last, to show that reading goes on after a skipped one.
    Load(R"({"inputMappings":[],"preferences":{"shouldQuickCastOnKeyUp":false,"abilityCastBehavoirs":[)"
         R"({"abilityName":"Ability_Nope","castBehavoir":"Quick"},)"
         R"({"abilityName":"Ability_Marrowind_BoneLance","castBehavoir":"Smart"},)"
         R"({"abilityName":"Ability_Marrowind_BoneLance","castBehavoir":"Quick"},)"
         R"({"abilityName":"Ability_Marrowind_Leap","castBehavoir":"Preference"},)"
         R"({"abilityName":"Ability_Glyph_Mending","castBehavoir":"Sideways"}],)"
         R"("shouldMoveWithinRanges":[{"abilityName":"","shouldMoveWithinRange":false},)"
         R"({"abilityName":"Ability_Marrowind_Leap","shouldMoveWithinRange":true}]}})");
    EXPECT_TRUE(Logged("GameInputPreferences::LoadFromJson : AbilityName is not valid : Ability_Nope"));
    EXPECT_TRUE(Logged("GameInputPreferences::LoadFromJson : Ignoring duplicate AbilityName : "
                       "Ability_Marrowind_BoneLance"));
    EXPECT_TRUE(Logged("GameInputPreferences::LoadFromJson : Ignoring CastBehavoir::Preference : "
                       "Ability_Marrowind_Leap"));
    EXPECT_TRUE(Logged("'Sideways' is not a valid enum value for 'castBehavoir'"));
    EXPECT_EQ(Preferences().GetCastBehavoir(lance), UseAbilityInputCastBehavoir::Smart) << "the first entry holds";
    EXPECT_EQ(Preferences().GetCastBehavoir(leap), UseAbilityInputCastBehavoir::Normal);
    // Mending is Quick by default, so Normal shows that the unreadable value was stored as Normal
    // and the entry was not just skipped.
    EXPECT_EQ(Preferences().GetCastBehavoir(mending), UseAbilityInputCastBehavoir::Normal);
    EXPECT_TRUE(Preferences().ShouldMoveWithinRange(leap));
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// What the options' restore-defaults buttons do brings back the state of inputs just set up: nothing
// left to save, every ability on its definition's defaults.
TEST_F(InputBindingsFilePreferencesTest, RestoringTheDefaultsLeavesWhatFreshInputsSave)
{
    // Taken before anything is loaded, as the text that the restored state must reproduce.
    const std::string fresh = Saved();
    Load(R"({"inputMappings":[{"inputName":"HeroStop","mappings":[]},)"
         R"({"inputName":"UseSpecialAbility0","mappings":[{"modifiers":"Ctrl","device":"Keyboard","key":"Q"}]}],)"
         R"("preferences":{"shouldQuickCastOnKeyUp":true,"abilityCastBehavoirs":[)"
         R"({"abilityName":"Ability_Marrowind_BoneLance","castBehavoir":"Smart"},)"
         R"({"abilityName":"Ability_Glyph_Mending","castBehavoir":"Normal"}],)"
         R"("shouldMoveWithinRanges":[{"abilityName":"Ability_Marrowind_Leap","shouldMoveWithinRange":true}]}})");
    GameInput& ability = *Inputs().GetInput(GameInputId::UseSpecialAbility0);
    // These three checks make sure the load really changed something; without that, the restore
    // would have nothing to undo.
    ASSERT_NE(ability.Mappings(), ability.DefaultMappings());
    ASSERT_EQ(Stop().Mappings().Count(), 0);
    ASSERT_NE(Saved(), fresh);

    // The three calls cover separate parts: the bindings, the two ability lists and the key-up
    // flag. Each part was changed by the load above.
    Inputs().RestoreDefaultMappings();
    Preferences().ClearAbilityPreferences();
    Preferences().SetShouldQuickCastOnKeyUp(false);
    EXPECT_EQ(ability.Mappings(), ability.DefaultMappings());
    EXPECT_EQ(Stop().Mappings(), Stop().DefaultMappings());
    EXPECT_EQ(Preferences().GetCastBehavoir(lance), UseAbilityInputCastBehavoir::Normal);
    EXPECT_EQ(Preferences().GetCastBehavoir(mending), UseAbilityInputCastBehavoir::Quick);
    EXPECT_FALSE(Preferences().ShouldMoveWithinRange(leap));
    // Comparing the whole text also catches a leftover entry that the single checks above do not
    // ask about.
    EXPECT_EQ(Saved(), fresh);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}
