/*
 * Checks how HudChatCombatLogHelper turns one combat log event into a chat line and a message
 * kind, with hero as the active player's unit. The fixture loads short templates whose
 * placeholders make the arguments visible, names some of the test units, abilities and buffs, and
 * points the def's string ids at the templates. A test fills a WorldCombatLogEvent and passes it
 * to Built, which hands back text and kind together. The buff def is shared by the rows of a
 * table, so a row must set what it depends on.
 */
#include "Game/Window/Hud/Chat/HudChatCombatLogHelper.h"

#include "Game/Entity/Buff/BuffUiEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Window/Hud/Chat/HudChatCombatLogDef.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Texts that show each parameter, and names for the units, abilities and buffs of the test data.
class HudChatCombatLogHelperTest : public BuffUnitWorld
{
protected:
    // The members are already built when this body runs, so the string system, the def and the
    // proxies can be used here. Test_Blast and Test_BuffB get no ui.name, which the tests for
    // missing names rely on.
    HudChatCombatLogHelperTest()
    {
        strings.LoadTable({
            {"T_DamagedSelf", "{0} hit you for {1} ({2})"},
            {"T_DamagedOther", "{0} hit {2} for {1}"},
            {"T_HealedSelf", "{0} healed you for {1}"},
            {"T_HealedOther", "{0} healed {2} for {1}"},
            {"T_DeadSelf", "You died"},
            {"T_DeadOther", "{0} died"},
            {"T_PositiveSelf", "You gained {0}"},
            {"T_PositiveOther", "{1} gained {0}"},
            {"T_NegativeSelf", "You suffer {0}"},
            {"T_NegativeOther", "{1} suffers {0}"},
            {"T_Points", "+{0} for {1}"},
            {"T_MultiKill", "Multi kill +{0}"},
            {"T_Chain", "Chain +{0}"},
            {"T_FirstBlood", "First blood +{0}"},
            {"T_UnderTower", "Tower dive +{0}"},
            {"N_Hero", "Hero"},
            {"N_Plain", "Plain"},
            {"N_Strike", "Strike"},
            {"N_Ward", "Ward"},
        });
        // The two arrays run in parallel: texts[i] receives ids[i], so the first field gets
        // T_DamagedSelf and the last T_UnderTower. A new text needs an entry at the same position
        // in both, a row in the table above and a higher loop bound.
        StringId* texts[] = {&def.unitDamagedActivePlayer,
                             &def.unitDamagedOtherPlayer,
                             &def.unitHealedActivePlayer,
                             &def.unitHealedOtherPlayer,
                             &def.unitMadeDeadActivePlayer,
                             &def.unitMadeDeadOtherPlayer,
                             &def.positiveBuffAppliedToActivePlayer,
                             &def.positiveBuffAppliedToOtherPlayer,
                             &def.negativeBuffAppliedToActivePlayer,
                             &def.negativeBuffAppliedToOtherPlayer,
                             &def.challengePointsEarned,
                             &def.challengeMultiKillEarned,
                             &def.challengeAttackChainEarned,
                             &def.challengeFirstBloodEarned,
                             &def.challengeKillUnderTowerEarned};
        const char* ids[] = {"T_DamagedSelf", "T_DamagedOther", "T_HealedSelf",    "T_HealedOther",  "T_DeadSelf",
                             "T_DeadOther",   "T_PositiveSelf", "T_PositiveOther", "T_NegativeSelf", "T_NegativeOther",
                             "T_Points",      "T_MultiKill",    "T_Chain",         "T_FirstBlood",   "T_UnderTower"};
        for (int i = 0; i < 15; ++i)
            texts[i]->SetId(ids[i]);
        // The display names differ from the object names, so an expected text such as "Strike hit
        // you for 41 (Plain)" shows that ui.name was used. The warnings print the object names
        // instead.
        hero->IUnit()->Def()->ui.name.SetId("N_Hero");
        plain->IUnit()->Def()->ui.name.SetId("N_Plain");
        AbilityDef("Test_Strike").ui.name.SetId("N_Strike");
        BuffDef("Test_BuffA").ui.name.SetId("N_Ward");
    }

    // Returns the text and writes the kind through the reference, so one call gives both halves of
    // a message. The text is copied into a std::string because message ends with this call.
    std::string Built(const WorldCombatLogEvent& event, HudChatMessageType& kind)
    {
        const HudChatCombatLogHelper::Message message = HudChatCombatLogHelper::BuildMessage(def, event, hero);
        kind = message.kind;
        return message.text.GetBuffer();
    }

    ScopedStringSystem strings;
    HudChatCombatLogDef def;
    Entity* hero = Proxy("Test_TwoSets");
    Entity* plain = Proxy("Test_Plain");
    Entity* strike = Proxy("Test_Strike");
    Entity* blast = Proxy("Test_Blast");
    Entity* ward = Proxy("Test_BuffA");
};
} // namespace

TEST_F(HudChatCombatLogHelperTest, EventsBecomeLinesByKindAndByWhetherTheyConcernTheActiveHero)
{
    // One row gives an event and the line it must make. The loop copies amount into the damage,
    // heal and value fields alike, and puts visibility and negative on the buff def, where they
    // matter to the buff rows.
    struct Case
    {
        const char* what;
        CombatLogEventKind kind;
        bool onHero;
        float amount;
        BuffWindowVisibility visibility;
        bool negative;
        HudChatMessageType line;
        const char* text;
    };
    using Kind = CombatLogEventKind;
    using Line = HudChatMessageType;
    const BuffWindowVisibility always = BuffWindowVisibility::Always;
    // Damage and heal amounts lose their fraction: 41.9 gives 41, 7.99 gives 7 and 10.5 gives 10.
    // Challenge points are rounded instead, so 12.6 gives 13. In the first row {2} is the source,
    // since the target is the hero and the text says Plain. A hidden buff, a gained level and a
    // purchase make no line, which means both an Invalid kind and an empty text.
    const Case cases[] = {
        {"damage to the hero", Kind::Damage, true, 41.9f, always, false, Line::CombatLogUnitDamagedActivePlayer,
         "Strike hit you for 41 (Plain)"},
        {"damage to another", Kind::Damage, false, 7.99f, always, false, Line::CombatLogUnitDamagedOtherPlayer,
         "Strike hit Plain for 7"},
        {"heal of the hero", Kind::Heal, true, 10.5f, always, false, Line::CombatLogUnitHealedActivePlayer,
         "Strike healed you for 10"},
        {"heal of another", Kind::Heal, false, 3.0f, always, false, Line::CombatLogUnitHealedOtherPlayer,
         "Strike healed Plain for 3"},
        {"death of the hero", Kind::Death, true, 0.0f, always, false, Line::CombatLogUnitMadeDeadActivePlayer,
         "You died"},
        {"death of another", Kind::Death, false, 0.0f, always, false, Line::CombatLogUnitMadeDeadOtherPlayer,
         "Plain died"},
        {"hidden buff", Kind::BuffActivated, true, 0.0f, BuffWindowVisibility::Never, false, Line::Invalid, ""},
        {"positive buff on the hero", Kind::BuffActivated, true, 0.0f, always, false,
         Line::CombatLogPositiveBuffAppliedToActivePlayer, "You gained Ward"},
        {"negative buff on the hero", Kind::BuffValuesChanged, true, 0.0f, always, true,
         Line::CombatLogNegativeBuffAppliedToActivePlayer, "You suffer Ward"},
        {"positive buff on another", Kind::BuffActivated, false, 0.0f, always, false,
         Line::CombatLogPositiveBuffAppliedToOtherPlayer, "Plain gained Ward"},
        {"negative buff on another", Kind::BuffActivated, false, 0.0f, always, true,
         Line::CombatLogNegativeBuffAppliedToOtherPlayer, "Plain suffers Ward"},
        {"level", Kind::LevelGained, true, 0.0f, always, false, Line::Invalid, ""},
        {"purchase", Kind::ItemPurchased, true, 0.0f, always, false, Line::Invalid, ""},
        {"points", Kind::ChallengePointsEarned, false, 12.6f, always, false, Line::CombatLogChallengePointsEarned,
         "+13 for Plain"},
        {"multi kill", Kind::MultiKillBonusEarned, true, 2.0f, always, false, Line::CombatLogChallengeMultiKillEarned,
         "Multi kill +2"},
        {"chain", Kind::AttackChainBonusEarned, true, 3.0f, always, false, Line::CombatLogChallengeAttackChainEarned,
         "Chain +3"},
        {"first blood", Kind::FirstBloodBonusEarned, true, 4.0f, always, false,
         Line::CombatLogChallengeFirstBloodEarned, "First blood +4"},
        {"under a tower", Kind::KillUnderTowerBonusEarned, true, 5.0f, always, false,
         Line::CombatLogChallengeKillUnderTowerEarned, "Tower dive +5"},
    };
    // A reference, so that the changes made in the loop reach BuildMessage through the event's
    // buff.
    IBuffDef& wardDef = BuffDef("Test_BuffA");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WorldCombatLogEvent event(c.kind, c.onHero ? hero : plain);
        event._source = plain;
        event._proxyRootTriggerEventAbility = strike;
        event._damageDealt = c.amount;
        event._healAmount = c.amount;
        event._value = c.amount;
        event._buff = ward;
        wardDef.ui.buffWindowVisibility = c.visibility;
        // The def outlives the row, so traits from the row before would carry over. Without this,
        // the positive buff on another, which follows a negative one, would read as suffered.
        wardDef.buffTraits.Clear();
        if (c.negative)
            wardDef.buffTraits.PushBack(BuffTrait::Negative);
        // Error is a kind no row expects, so a match below proves that the call replaced it.
        HudChatMessageType kind = HudChatMessageType::Error;
        EXPECT_EQ(Built(event, kind), c.text);
        EXPECT_EQ(kind, c.line);
    }
}

TEST_F(HudChatCombatLogHelperTest, TheSourceNameFallsBackToTheAbilityUsedAndAHealWithoutOneMakesNoLine)
{
    // The same event is reused through the whole test and gains its abilities step by step, so the
    // order of the steps matters.
    WorldCombatLogEvent event(CombatLogEventKind::Heal, plain);
    event._healAmount = 5.0f;
    // No source at all: nothing to log, and no line.
    {
        // Limited to this block, so it has ended before the capture further down starts.
        OutputCapture output;
        HudChatMessageType kind = HudChatMessageType::Error;
        EXPECT_EQ(Built(event, kind), "");
        EXPECT_EQ(kind, HudChatMessageType::Invalid);
        EXPECT_TRUE(output.PrintedLines().empty());
    }
    // A root ability without a name gives way to the named ability used.
    event._proxyRootTriggerEventAbility = blast;
    // The root ability is asked first, but blast has no ui.name, so SourceName goes on to this one
    // and returns Strike.
    event._proxyAbilityUsed = strike;
    EXPECT_EQ(std::string(HudChatCombatLogHelper::SourceName(event).GetBuffer()), "Strike");
    // Neither named: one warning naming both, and no line.
    event._proxyAbilityUsed = nullptr;
    // Starts after the SourceName call, so the exact list below holds what this one Built prints.
    // The warning gives the root by its object name and writes null for the ability that is not
    // set.
    OutputCapture output;
    HudChatMessageType kind = HudChatMessageType::Error;
    EXPECT_EQ(Built(event, kind), "");
    EXPECT_EQ(kind, HudChatMessageType::Invalid);
    EXPECT_EQ(output.PrintedLines(),
              std::vector<std::string>{"No ui.name set for either RootSource:Test_Blast or Source:null"});
}

TEST_F(HudChatCombatLogHelperTest, AnUnnamedBuffIsLoggedAndUsedAndAKindPastTheListAsserts)
{
    // No source or ability is set, and a line is still made: a buff line takes its words from the
    // buff and the target.
    WorldCombatLogEvent event(CombatLogEventKind::BuffActivated, hero);
    event._buff = Proxy("Test_BuffB");
    // A buff with Never makes no line, so the visibility is set here instead of relying on the
    // def's default.
    BuffDef("Test_BuffB").ui.buffWindowVisibility = BuffWindowVisibility::Always;
    OutputCapture output;
    HudChatMessageType kind = HudChatMessageType::Error;
    // The empty name fills {0}, which leaves the space at the end of "You gained ". A missing name
    // costs a warning, not the line.
    EXPECT_EQ(Built(event, kind), "You gained ");
    EXPECT_EQ(output.PrintedLines(), std::vector<std::string>{"Buff has empty name : Test_BuffB"});

    // The value 12 takes BuildMessage to its assert, which the capture records by its text,
    // "false", while the test goes on. kind still holds the value from the call before, so the
    // check for Invalid shows that it was overwritten.
    WorldCombatLogEvent past(static_cast<CombatLogEventKind>(12), hero);
    EXPECT_EQ(Built(past, kind), "");
    EXPECT_EQ(kind, HudChatMessageType::Invalid);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"false"});
}
