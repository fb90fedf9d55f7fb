/*
 * Checks how a UnitAiDef goes to and from the text archive and how its kind decides its auto
 * attack types. Definitions are filled in code and written, or read from hand-built lines, and the
 * tests then look at the labels, fields, errors and asserts that result. The file helpers turn a
 * definition into text, so two definitions count as equal when their texts match. The tests share
 * only constant key lists, and each case starts from a fresh definition, so neither tests nor
 * cases depend on order.
 */
#include "Game/Entity/Unit/UnitAiDef.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Writes from a copy, so the caller's const definition is never handed to the archive itself.
std::string TextOf(const UnitAiDef& def)
{
    UnitAiDef copy = def;
    return RoundTrip::Write(RoundTrip::Form::Text, copy);
}

// Compares only what the kind archives. A Creep's questCreepRunTime, for example, is not written,
// so a difference there goes unseen, and a round trip is not expected to bring it back.
bool HaveSameText(const UnitAiDef& a, const UnitAiDef& b)
{
    return TextOf(a) == TextOf(b);
}

// The order counts as well as the names: the lists are compared as whole vectors, and these keys
// lead for every kind. The spellings are those of the archive, followTolerence included.
const Strings kCommonKeys = {"aiType",
                             "autoAttackTargetTypeOverride",
                             "autoAttackTargetterTypeOverride",
                             "canAutoAttackNonStructures",
                             "trackTarget",
                             "followTolerence"};

// Takes keys by value, so kCommonKeys stays as it is and calls can be nested: common keys first,
// then the creep's, then the quest creep's.
Strings With(Strings keys, const Strings& more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST(UnitAiDefTest, EachKindOfAiArchivesOnlyItsOwnKeys)
{
    struct Case
    {
        UnitAiType aiType;
        bool hasLeash;
        bool runsFromDamage;
        Strings keys;
    };
    // creepLeashRange is archived only when creepHasLeash is true, so the leashless row below
    // spells out the other three keys instead of using this list.
    const Strings creep = {"creepAutoAggroRange", "creepHasLeash", "creepLeashRange", "creepCanUsePassivRegen"};
    // Both flags are true even for kinds that archive neither, so a key leaking into the wrong
    // kind would show. The two rows with a false flag each lose one dependent key: creepLeashRange
    // without a leash, questCreepRunTime without running from damage.
    const Case cases[] = {
        {UnitAiType::Invalid, true, true, kCommonKeys},
        {UnitAiType::WaveMinion, true, true, kCommonKeys},
        {UnitAiType::Tower, true, true, kCommonKeys},
        {UnitAiType::Creep, true, true, With(kCommonKeys, creep)},
        {UnitAiType::Creep, false, true,
         With(kCommonKeys, {"creepAutoAggroRange", "creepHasLeash", "creepCanUsePassivRegen"})},
        {UnitAiType::QuestCreep, true, true,
         With(With(kCommonKeys, creep), {"questCreepWanderRange", "questCreepPreWaitTime", "questCreepWaitTime",
                                         "questCreepRunFromDamage", "questCreepRunTime"})},
        {UnitAiType::QuestCreep, true, false,
         With(With(kCommonKeys, creep),
              {"questCreepWanderRange", "questCreepPreWaitTime", "questCreepWaitTime", "questCreepRunFromDamage"})},
        {UnitAiType::Hero, true, true,
         With(kCommonKeys, {"heroAiRolesCount", "role", "heroAiPositionsCount", "position", "recommendedGlyphPairCount",
                            "glyphPair"})},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(ToString(each.aiType)) + (each.hasLeash ? "" : " without a leash") +
                     (each.runsFromDamage ? "" : " standing its ground"));
        // The fields of all kinds are filled whatever the case's kind is; the kind and the two
        // flags alone must decide which keys appear.
        UnitAiDef def;
        def.aiType = each.aiType;
        def.creepHasLeash = each.hasLeash;
        def.creepLeashRange = 12.0f;
        def.questCreepRunFromDamage = each.runsFromDamage;
        def.questCreepRunTime = 1.5f;
        def.questCreepPreWaitTime = 4.0f;
        def.questCreepWaitTime = 2.0f;
        // One role, one position and one pair, to match the single role, position and glyphPair
        // labels in the Hero row.
        def.heroAiRoles.PushBack(HeroAiRole::Support);
        def.heroAiPositions.PushBack(HeroAiPosition::Jungle);
        RecommendedGlyphPair& pair = def.recommendedGlyphPairs.PushBack();
        pair.firstGlyph.SetName("Item_GlyphOfMending");
        pair.secondGlyph.SetName("Item_GlyphOfDeepMending");
        // Only top-level labels are compared, so the two glyph names nested under glyphPair are
        // not among the expected keys.
        EXPECT_EQ(TopLevelLabels(TextOf(def)), each.keys);
        ExpectRoundTrip(def, HaveSameText);
    }
}

TEST(UnitAiDefTest, AHeroDefinitionReadsItsRolesPositionsAndGlyphPairs)
{
    UnitAiDef def;
    // Each count line comes before its items, and the tab-indented lines belong to the glyphPair
    // above them.
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"aiType \"Hero\"", "autoAttackTargetTypeOverride \"\"",
                          "autoAttackTargetterTypeOverride \"WaveMinionSiege\"", "canAutoAttackNonStructures false",
                          "trackTarget true", "followTolerence 2.5", "heroAiRolesCount 2", "role \"Support\"",
                          "role \"Carry\"", "heroAiPositionsCount 1", "position \"Mid\"", "recommendedGlyphPairCount 2",
                          "glyphPair", "\tfirstGlyph \"Glyph_A\"", "\tsecondGlyph \"Glyph_B\"", "glyphPair",
                          "\tfirstGlyph \"Glyph_C\"", "\tsecondGlyph \"\""}),
        def);
    EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
    EXPECT_TRUE(result.consumedAll);
    EXPECT_EQ(def.aiType, UnitAiType::Hero);
    // The targetter type comes from the override in the text, while the target type falls back to
    // the kind, Hero.
    EXPECT_EQ(def.TargetterType(), AutoAttackTargetterType::WaveMinionSiege);
    EXPECT_EQ(def.TargetType(), AutoAttackTargetType::Hero);
    EXPECT_FALSE(def.canAutoAttackNonStructures);
    EXPECT_TRUE(def.trackTarget);
    EXPECT_EQ(def.followTolerence, 2.5f);
    // The count is asserted before indexing, so a short list ends the test here instead of being
    // read past its end.
    ASSERT_EQ(def.heroAiRoles.Count(), 2);
    EXPECT_EQ(def.heroAiRoles[0], HeroAiRole::Support);
    EXPECT_EQ(def.heroAiRoles[1], HeroAiRole::Carry);
    ASSERT_EQ(def.heroAiPositions.Count(), 1);
    EXPECT_EQ(def.heroAiPositions[0], HeroAiPosition::Mid);
    ASSERT_EQ(def.recommendedGlyphPairs.Count(), 2);
    EXPECT_STREQ(def.recommendedGlyphPairs[0].secondGlyph.GetName(), "Glyph_B");
    EXPECT_STREQ(def.recommendedGlyphPairs[1].firstGlyph.GetName(), "Glyph_C");
    EXPECT_TRUE(def.recommendedGlyphPairs[1].secondGlyph.IsEmpty());
}

TEST(UnitAiDefTest, AThirdRoleOrPositionIsRefusedAndNoneIsRead)
{
    struct Case
    {
        const char* countKey;
        const char* itemKey;
        const char* item;
    };
    for (const Case& each :
         {Case{"heroAiRolesCount", "role", "\"Support\""}, Case{"heroAiPositionsCount", "position", "\"Jungle\""}})
    {
        SCOPED_TRACE(each.countKey);
        UnitAiDef def;
        // Each list starts with one entry that differs from the items in the text, so an item read
        // in spite of the refusal would change the count or the value.
        def.heroAiRoles.PushBack(HeroAiRole::Carry);
        def.heroAiPositions.PushBack(HeroAiPosition::Mid);
        Strings lines = {"aiType \"Hero\"",
                         "autoAttackTargetTypeOverride \"\"",
                         "autoAttackTargetterTypeOverride \"\"",
                         "canAutoAttackNonStructures true",
                         "trackTarget false",
                         "followTolerence 1.0"};
        // Roles are archived before positions, so the position case needs a valid roles block
        // first; without it the first error would not be about the positions.
        if (std::string(each.itemKey) == "position")
            lines.insert(lines.end(), {"heroAiRolesCount 1", "role \"Carry\""});
        lines.push_back(std::string(each.countKey) + " 3");
        // Three items follow the count of 3, so the text agrees with itself and only the limit of
        // 2 is broken.
        for (int i = 0; i < 3; ++i)
            lines.push_back(std::string(each.itemKey) + " " + each.item);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, def);
        // The archive is failed from there on: only the refusal matters.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(result.errors.front(),
                  std::string(each.countKey) + " exceeds the maximum allowed. 3 requested but only 2 allowed.");
        const bool isRoles = std::string(each.itemKey) == "role";
        // Still the one entry from before the read: a refused count neither clears the list nor
        // adds to it.
        ASSERT_EQ(isRoles ? def.heroAiRoles.Count() : def.heroAiPositions.Count(), 1);
        EXPECT_TRUE(isRoles ? def.heroAiRoles[0] == HeroAiRole::Carry : def.heroAiPositions[0] == HeroAiPosition::Mid);
    }
}

TEST(UnitAiDefTest, AQuestCreepEitherWaitsWithBothTimesOrNever)
{
    struct Case
    {
        float preWaitTime;
        float waitTime;
        bool isReported;
    };
    // Both times at -1 means no waiting, and 3 with 2 is a full pair. One without the other is
    // reported, and so is 0 with 2: a zero wait before does not pair with a real one.
    const Case cases[] = {
        {-1.0f, -1.0f, false}, {3.0f, 2.0f, false}, {3.0f, -1.0f, true}, {-1.0f, 2.0f, true}, {0.0f, 2.0f, true}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.preWaitTime << " then " << each.waitTime);
        UnitAiDef written;
        // Of the kinds, the quest creep is the one whose archive holds the wait times; with
        // another kind they would not reach the text.
        written.aiType = UnitAiType::QuestCreep;
        written.questCreepPreWaitTime = each.preWaitTime;
        written.questCreepWaitTime = each.waitTime;
        const std::string text = TextOf(written);
        UnitAiDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
        // A mismatched pair raises one assert for the pair, not one for each field.
        EXPECT_EQ(result.asserts.size(), each.isReported ? 1u : 0u);
        // Reported, and kept as read all the same.
        EXPECT_EQ(read.questCreepPreWaitTime, each.preWaitTime);
        EXPECT_EQ(read.questCreepWaitTime, each.waitTime);
    }
}

// The row is the unit's type as the attacker and the column its type as the target; both follow
// from aiType until an override is set.
TEST(UnitAiDefTest, EachKindHasItsOwnRowAndColumnUnlessOverridden)
{
    struct Case
    {
        UnitAiType aiType;
        AutoAttackTargetterType row;
        AutoAttackTargetType column;
    };
    // HeroFamiliar has no type of its own and gives Invalid for both, just as the Invalid kind
    // does.
    const Case cases[] = {
        {UnitAiType::Invalid, AutoAttackTargetterType::Invalid, AutoAttackTargetType::Invalid},
        {UnitAiType::WaveMinion, AutoAttackTargetterType::WaveMinion, AutoAttackTargetType::WaveMinion},
        {UnitAiType::HeroMinion, AutoAttackTargetterType::HeroMinion, AutoAttackTargetType::HeroMinion},
        {UnitAiType::HeroFamiliar, AutoAttackTargetterType::Invalid, AutoAttackTargetType::Invalid},
        {UnitAiType::Tower, AutoAttackTargetterType::Tower, AutoAttackTargetType::Tower},
        {UnitAiType::Creep, AutoAttackTargetterType::Creep, AutoAttackTargetType::Creep},
        {UnitAiType::Hero, AutoAttackTargetterType::Hero, AutoAttackTargetType::Hero},
        {UnitAiType::QuestCreep, AutoAttackTargetterType::QuestCreep, AutoAttackTargetType::QuestCreep},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.aiType));
        UnitAiDef def;
        def.aiType = each.aiType;
        // Checked before the overrides are set below, so these values come from the kind alone.
        EXPECT_EQ(def.TargetterType(), each.row);
        EXPECT_EQ(def.TargetType(), each.column);
        // A structure keeps the behaviour of its kind and is chosen as a structure.
        def.autoAttackTargetTypeOverride = AutoAttackTargetType::NonTowerStructure;
        def.autoAttackTargetterTypeOverride = AutoAttackTargetterType::WaveMinionSiege;
        // The same two values are expected for every kind in the table, Invalid included, since an
        // override replaces the kind's own type entirely.
        EXPECT_EQ(def.TargetType(), AutoAttackTargetType::NonTowerStructure);
        EXPECT_EQ(def.TargetterType(), AutoAttackTargetterType::WaveMinionSiege);
    }
}
} // namespace
