/*
 * Checks how effect aliases are read from text, merged, looked up by level and resolved for a
 * skin. The first tests write alias tables in the archive's text form, read them back through
 * RoundTrip and compare what Build makes of a default and an override table. The world tests write
 * a unit with two skins as text, let the base world load it, and resolve UnitEffectAliasId objects
 * against the built tables of those skins. OutputCapture gathers errors, asserts and prints, so a
 * test creates it before the calls it watches.
 */
#include "Game/Entity/Unit/UnitEffectAlias.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"
#include "Game/Entity/Unit/UnitEffectAliasTable.h"
#include "Game/Entity/Unit/UnitGroundTypeEffectAliasTable.h"
#include "Game/Entity/Unit/UnitSkinsDef.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/SkinEntityText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// An alias as it stands in an "aliasTable", at the given indentation: its effects by (name, minLevel).
Strings AliasLines(const std::string& indent, const char* name, const std::vector<std::pair<const char*, int>>& effects)
{
    // The count has to agree with the number of effectLevel blocks that follow, so both come from
    // the same vector. An empty vector gives "effectLevelCount 0" and no block at all.
    Strings lines = {indent + "alias", indent + "\tname \"" + name + "\"", indent + "\tcanPlayIfNotDetected false",
                     indent + "\teffectLevelCount " + std::to_string(effects.size())};
    for (const auto& [effect, minLevel] : effects)
    {
        // A level is a block of its own, with its fields one tab deeper than the block's name:
        // {"cast2", 2} becomes effectLevel, then effectId "cast2" and minLevel 2.
        lines.push_back(indent + "\teffectLevel");
        lines.push_back(indent + "\t\teffectId \"" + effect + "\"");
        lines.push_back(indent + "\t\tminLevel " + std::to_string(minLevel));
    }
    // No alias written here has a sound, which is why the world test can expect a null sound from
    // an alias that does have effects.
    lines.push_back(indent + "\tsoundLevelCount 0");
    return lines;
}

// The indent goes on the count line only. The alias lines are copied as they are, so the caller
// must build them with AliasLines at the same indentation or the nesting breaks.
std::string TableText(const std::vector<Strings>& aliases, const std::string& indent = "")
{
    std::string text = indent + "aliasCount " + std::to_string(aliases.size()) + "\r\n";
    for (const Strings& alias : aliases)
        for (const std::string& line : alias)
            text += line + "\r\n";
    return text;
}

// Reads the aliases through the text archive rather than filling the table by hand. A read that
// reports anything fails the test and prints the text that caused it, but the table is still
// returned, because gtest's ASSERT macros cannot be used in a function that returns a value.
UnitEffectAliasTable ReadTable(const std::vector<Strings>& aliases)
{
    UnitEffectAliasTable table;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, TableText(aliases), table);
    EXPECT_TRUE(result.errors.empty() && result.asserts.empty()) << TableText(aliases);
    return table;
}

// The effect names of the table's aliases at level 0, in order.
Strings FirstEffects(const UnitEffectAliasTable& table)
{
    Strings names;
    for (const UnitEffectAlias& alias : table.aliases)
    {
        // An alias without levels has no effect to name, so the null is shown as "-" instead of
        // being dereferenced.
        const EffectId* effect = alias.GetEffectForLevel(0);
        names.push_back(std::string(alias.name) + "=" + (effect != nullptr ? effect->GetName() : "-"));
    }
    return names;
}

// Builds an alias in memory whose effect and sound names carry their own minLevel: {0, 2} gives
// fx0 and snd0, then fx2 and snd2. A lookup's result therefore tells which step was taken. Both
// lists get the same steps, in the order given.
UnitEffectAlias AliasWithSteps(const std::vector<int>& minLevels)
{
    UnitEffectAlias alias;
    for (int minLevel : minLevels)
    {
        UnitEffectLevel& effect = alias.effectLevels.PushBack();
        effect.effectId.SetName(("fx" + std::to_string(minLevel)).c_str());
        effect.minLevel = minLevel;
        UnitSoundLevel& sound = alias.soundLevels.PushBack();
        sound.soundId.SetName(("snd" + std::to_string(minLevel)).c_str());
        sound.minLevel = minLevel;
    }
    return alias;
}
} // namespace

TEST(UnitEffectAliasTest, TheMergeKeepsTheDefaultOrderTakesOverridesInPlaceAndReportsUnknownOverrides)
{
    // "Cast" and "cast" differ only in case and must stay two aliases. The second has no effect
    // levels, so an override that hit the wrong one would show in the result.
    const UnitEffectAliasTable defaults = ReadTable(
        {AliasLines("", "Cast", {{"cast", 0}}), AliasLines("", "Hit", {{"hit", 0}}), AliasLines("", "cast", {})});
    // The unknown "Extra" comes first, so the test also shows that the merge carries on after
    // reporting it and still applies "Cast".
    const UnitEffectAliasTable overrides =
        ReadTable({AliasLines("", "Extra", {{"extra", 0}}), AliasLines("", "Cast", {{"frostCast", 0}})});

    UnitEffectAliasTable merged;
    // Created after the two reads, so that it holds only what Build reports.
    OutputCapture capture;
    merged.Build(defaults, overrides);
    // "Cast" keeps its first place but takes the override's effect, "Hit" has no override and
    // stays, and "Extra" is not added.
    EXPECT_EQ(FirstEffects(merged), (Strings{"Cast=frostCast", "Hit=hit", "cast=-"}));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Found effect alias that doesn't exist in default table: Extra"),
              std::string::npos);
    EXPECT_EQ(merged.Version(), 1);
    // Find hands out the address of the element inside the table, not a copy, so the pointer is
    // good only as long as the aliases stay where they are.
    EXPECT_EQ(merged.Find("Hit"), &merged.aliases[1]);
    EXPECT_EQ(merged.Find("HIT"), nullptr);

    // A table is built once.
    merged.Build(defaults, overrides);
    // The second call trips the check for an empty table, and the count stays at 3 instead of
    // growing to 6.
    EXPECT_EQ(capture.Asserts(), Strings{"aliases.Count() == 0"});
    EXPECT_EQ(merged.aliases.Count(), 3);
}

TEST(UnitEffectAliasTest, TheGroundTypeMergeTakesOverridesAndReadsOneSoundPerMaterialName)
{
    // The %s is filled in by a plain text replace further down, not by a printf call. The material
    // names are the field names under soundIdsPerGroundMaterial, and three of them get a sound
    // name of their own.
    const std::string alias = "alias\r\n\tname \"Step\"\r\n\tdefaultSoundId \"%s\"\r\n\tsoundIdsPerGroundMaterial\r\n"
                              "\t\tDirt \"dirt\"\r\n\t\tForest \"\"\r\n\t\tGrass \"grass\"\r\n\t\tMoss \"\"\r\n"
                              "\t\tMud \"\"\r\n\t\tNightGrass \"\"\r\n\t\tPath \"\"\r\n\t\tShallowWater \"\"\r\n"
                              "\t\tShortGrass \"\"\r\n\t\tStone \"\"\r\n\t\tWater \"\"\r\n\t\tWood \"wood\"\r\n";
    // The two tables differ only in the default sound, so the merged alias's default sound alone
    // tells which table won.
    const auto table = [&](const char* defaultSound) {
        UnitGroundTypeEffectAliasTable read;
        std::string text = alias;
        text.replace(text.find("%s"), 2, defaultSound);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, "aliasCount 1\r\n" + text, read);
        // consumedAll catches text left over after the last field, which a missing or misspelled
        // material line could leave without any other sign.
        EXPECT_TRUE(result.errors.empty() && result.asserts.empty() && result.consumedAll);
        return read;
    };
    UnitGroundTypeEffectAliasTable merged;
    merged.Build(table("plain"), table("frost"));
    ASSERT_EQ(merged.aliases.Count(), 1);
    const UnitGroundTypeEffectAlias* step = merged.Find("Step");
    ASSERT_NE(step, nullptr);
    EXPECT_STREQ(step->defaultSoundId.GetName(), "frost");
    // The slots are indexed by WorldGroundMaterialType. Looking up Grass and Wood by enum value
    // shows that each name in the text landed in the slot of the same material.
    EXPECT_STREQ(step->soundIdsPerGroundMaterial[static_cast<int>(WorldGroundMaterialType::Grass)].GetName(), "grass");
    EXPECT_STREQ(step->soundIdsPerGroundMaterial[static_cast<int>(WorldGroundMaterialType::Wood)].GetName(), "wood");
    ExpectRoundTrip(*step, [](const UnitGroundTypeEffectAlias& a, const UnitGroundTypeEffectAlias& b) {
        return std::string(a.soundIdsPerGroundMaterial[0].GetName()) == b.soundIdsPerGroundMaterial[0].GetName() &&
               std::string(a.defaultSoundId.GetName()) == b.defaultSoundId.GetName();
    });
}

TEST(UnitEffectAliasTest, ALevelTakesTheLastStepNotAboveItAndTheFirstBelowEveryStep)
{
    // One lookup: the steps of the alias, the level asked for, and the effect expected. The
    // expected sound is derived from the effect's name.
    struct Case
    {
        std::vector<int> minLevels;
        int level;
        const char* effect;
    };
    // With steps 0, 2 and 4, level 3 falls back to step 2 and level 9 stays on step 4. With steps
    // 1 and 3, level 0 lies below both and still gets fx1 rather than nothing.
    const Case cases[] = {{{0, 2, 4}, 0, "fx0"}, {{0, 2, 4}, 1, "fx0"}, {{0, 2, 4}, 2, "fx2"},
                          {{0, 2, 4}, 3, "fx2"}, {{0, 2, 4}, 4, "fx4"}, {{0, 2, 4}, 9, "fx4"},
                          {{1, 3}, 0, "fx1"},    {{1, 3}, 2, "fx1"},    {{1, 3}, 3, "fx3"}};
    for (const Case& c : cases)
    {
        const UnitEffectAlias alias = AliasWithSteps(c.minLevels);
        ASSERT_NE(alias.GetEffectForLevel(c.level), nullptr);
        EXPECT_STREQ(alias.GetEffectForLevel(c.level)->GetName(), c.effect) << "level " << c.level;
        // Adding 2 to the pointer skips the "fx" prefix, so "fx2" becomes "2" and the expected
        // sound "snd2".
        EXPECT_STREQ(alias.GetSoundForLevel(c.level)->GetName(), ("snd" + std::string(c.effect + 2)).c_str());
    }
    // Only an alias without steps answers null, and it does so for effects and sounds alike.
    const UnitEffectAlias none;
    EXPECT_EQ(none.GetEffectForLevel(0), nullptr);
    EXPECT_EQ(none.GetSoundForLevel(3), nullptr);
}

TEST(UnitEffectAliasTest, FiveLevelsAreRefusedAndAnAliasWritesTheTextItWasRead)
{
    UnitEffectAliasTable table;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        TableText({AliasLines("", "Five", {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}})}), table);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0], "effectLevelCount exceeds the maximum allowed. 5 requested but only 4 allowed.");
    // Whether the refused alias stays in the table is left open. If it does, it must hold none of
    // the five levels, not the first four.
    for (const UnitEffectAlias& read : table.aliases)
        EXPECT_EQ(read.effectLevels.Count(), 0);

    // Two steps are needed, because the comparison below reads index 1 of both lists.
    UnitEffectAlias source = AliasWithSteps({0, 2});
    source.name.Append("Cast");
    // Set to true so that the round trip covers the value that AliasLines does not write.
    source.canPlayIfNotDetected = true;
    ExpectRoundTrip(source, [](const UnitEffectAlias& a, const UnitEffectAlias& b) {
        return std::string(a.name) == b.name.GetBuffer() && a.canPlayIfNotDetected == b.canPlayIfNotDetected &&
               a.effectLevels.Count() == b.effectLevels.Count() && a.soundLevels.Count() == b.soundLevels.Count() &&
               std::string(a.effectLevels[1].effectId.GetName()) == b.effectLevels[1].effectId.GetName() &&
               a.soundLevels[1].minLevel == b.soundLevels[1].minLevel;
    });
}

TEST(UnitEffectAliasTest, TheHashIsTheStringHashOfTheNameWithSignExtendedCharacters)
{
    EXPECT_EQ(UnitEffectAliasId("").GetHash(), 0x811C9DC5u);
    EXPECT_EQ(UnitEffectAliasId("Cast").GetHash(), 0xA69885E0u);
    // The byte 0xE9 is above 0x7F: sign extension makes it 0xFFFFFFE9, zero extension 0x000000E9.
    // A pure ASCII name such as "Cast" cannot tell the two apart. The hex escape ends before the
    // t, which is not a hex digit.
    EXPECT_EQ(UnitEffectAliasId("\xE9t\xE9").GetHash(), 0xF924876Bu);
}

namespace
{
// The aliases sit three tabs deep here, so callers must pass AliasLines the same three tabs.
std::string EffectsLines(const std::vector<Strings>& aliases)
{
    return "\teffects\r\n\t\teffectRenderScale 1\r\n\t\tdefenseType \"\"\r\n\t\tflairEffectDefCount 0\r\n"
           "\t\taliasTable\r\n" +
           TableText(aliases, "\t\t\t") + "\t\tgroundTypeAliasTable\r\n\t\t\taliasCount 0\r\n";
}

// Test_Aliased wears a default skin with two aliases and a frost skin overriding one of them.
class UnitEffectAliasWorldTest : public AbilityUnitWorld
{
protected:
    UnitEffectAliasWorldTest()
        : AbilityUnitWorld(Entities())
    {
    }

    // Static because the result is an argument of the base class constructor, which runs before
    // any member of this fixture exists.
    static std::vector<std::string> Entities()
    {
        std::string unit = UnitText("Test_Aliased", TwoSetsAbilities());
        // The search text starts with the line break before "skins", which pins the match to the
        // start of a line. Adding 2 steps over that \r\n, so the break stays in the unit's text
        // and only the block itself is replaced, up to the captureSource line.
        const size_t begin = unit.find("\r\n\tskins\r\n") + 2;
        const size_t end = unit.find("\tcaptureSource\r\n");
        std::string skins = "\tskins\r\n\t\tskinGroupCount 2\r\n";
        for (const char* group : {"Default", "Frost"})
        {
            skins +=
                std::string("\t\tskinGroup\r\n\t\t\tgroupName \"") + group + "\"\r\n\t\t\tui\r\n\t\t\t\tname \"\"\r\n";
            for (const char* brush :
                 {"storeIcon", "smallWideIcon", "largeWideIcon", "overviewIcon", "selectionIcon", "overviewPainting"})
                skins += std::string("\t\t\t\t") + brush + " \"\"\r\n";
            // Each group holds one skin, whose id ends in the group's name: Skin-A-Default and
            // Skin-A-Frost.
            skins += std::string("\t\t\tskins\r\n\t\t\t\tidCount 1\r\n\t\t\t\tid \"Skin-A-") + group + "\"\r\n";
        }
        unit.replace(begin, end - begin, skins);
        // The default skin gives "Cast" steps at 0 and 2 and also has "Hit". The frost skin has
        // only a "Cast" with one step, so its "Hit" can come from nowhere but the merge.
        return {SkinText("Skin-A-Default", {}, false, EmptyAnimatorLines(),
                         EffectsLines({AliasLines("\t\t\t", "Cast", {{"cast0", 0}, {"cast2", 2}}),
                                       AliasLines("\t\t\t", "Hit", {{"hit", 0}})})),
                SkinText("Skin-A-Frost", {}, false, EmptyAnimatorLines(),
                         EffectsLines({AliasLines("\t\t\t", "Cast", {{"frostCast", 0}})})),
                unit};
    }

    static int32_t SkinIndex(const char* name) { return g_entityDefSystem->FindDefIndex(name); }
    // Returns the skin's def by reference, so a change made through it is seen by later lookups
    // for that skin.
    static ISkinDef& SkinDef(const char* name) { return *Proxy(name)->ISkin()->Def(); }
};
} // namespace

TEST_F(UnitEffectAliasWorldTest, EachSkinResolvesInItsMergedTableAndResolvesAgainAfterARebuild)
{
    UnitEffectAliasId cast("Cast");
    UnitEffectAliasId hit("Hit");
    OutputCapture capture;
    EXPECT_STREQ(cast.GetEffectId(SkinIndex("Skin-A-Default"), 3)->GetName(), "cast2");
    // An override replaces the whole alias, not single levels: at level 3 the frost skin gives its
    // only step, frostCast, and not the default's cast2.
    EXPECT_STREQ(cast.GetEffectId(SkinIndex("Skin-A-Frost"), 3)->GetName(), "frostCast");
    EXPECT_STREQ(hit.GetEffectId(SkinIndex("Skin-A-Frost"), 0)->GetName(), "hit");
    EXPECT_EQ(cast.GetSoundId(SkinIndex("Skin-A-Frost"), 0), nullptr);

    UnitEffectsDef& effects = SkinDef("Skin-A-Frost").effects;
    // The table has to be emptied first, since Build asserts on one that already has aliases.
    effects.builtAliasTable.aliases.Clear();
    effects.builtAliasTable.Build(SkinDef("Skin-A-Default").effects.builtAliasTable, UnitEffectAliasTable{});
    // The same cast object answered frostCast for this skin above. After the rebuild without
    // overrides it must look again instead of keeping an answer from the cleared table.
    EXPECT_STREQ(cast.GetEffectId(SkinIndex("Skin-A-Frost"), 0)->GetName(), "cast0");
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(UnitEffectAliasWorldTest, AMissIsQuietUnlessReportedAndANonSkinIndexIsAsserted)
{
    OutputCapture capture;
    UnitEffectAliasId missing("Missing");
    EXPECT_EQ(missing.Resolve(SkinIndex("Skin-A-Default"), false), nullptr);
    EXPECT_TRUE(capture.Errors().empty());
    // The quiet answer is kept for the skin; another skin reports.
    EXPECT_EQ(missing.GetEffectId(SkinIndex("Skin-A-Default"), 0), nullptr);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ(missing.GetEffectId(SkinIndex("Skin-A-Frost"), 0), nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("Failed to find UnitEffectAlias from table: Missing\n\nError Context:\n"),
              std::string::npos);

    // The unit's index is a valid def index but belongs to no skin, so the type check fires. The
    // -1 below already fails the range check, and both calls return null.
    EXPECT_EQ(UnitEffectAliasId("Cast").Resolve(SkinIndex("Test_Aliased"), true), nullptr);
    EXPECT_EQ(UnitEffectAliasId("Cast").Resolve(-1, true), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"entityDef != NULL && entityDef->entityType == EntityType::Skin",
                                          "skinDefIndex != -1 && skinDefIndex < g_entityDefSystem->DefCount()"}));
}

TEST_F(UnitEffectAliasWorldTest, ASkinBuiltOnceWarnsWhenItsUnitLoadsAgain)
{
    OutputCapture capture;
    // The fixture has already loaded the unit once, so this second load meets skin tables that are
    // built.
    Proxy("Test_Aliased")->IUnit()->Def()->skins.OnLoaded();
    const std::string tail = " has already been built. This should only occur if the skin is shared between "
                             "multiple units for placeholder purposes : Skin-A-Default\n";
    const Strings prints = capture.Prints();
    // Further prints may follow. Only the first two are pinned, both about the default skin.
    ASSERT_GE(prints.size(), 2u);
    EXPECT_EQ(prints[0], "*** Warning: Skin EffectAliasTable" + tail);
    EXPECT_EQ(prints[1], "*** Warning: Skin GroundTypeEffectAliasTable" + tail);
    // The version is still 1: the repeated load did not build the frost skin's table again.
    EXPECT_EQ(SkinDef("Skin-A-Frost").effects.builtAliasTable.Version(), 1);
}
