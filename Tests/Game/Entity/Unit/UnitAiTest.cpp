/*
 * Checks the part of a unit that chooses its own targets, moves and waits, held as ai inside
 * IUnit. The fixture cuts shipped definition texts apart, renames and edits them, and hands the
 * results to its base class, so units with unusual set-ups can be created by name like any other.
 * A test then creates units in the server world, reaches ai through AiOf and judges it by its
 * fields, by the orders and stops a recorder collects, by captured asserts and errors, or by its
 * checksum. The later tests write the whole world out and read it into a second one, and run two
 * worlds side by side to show that they stay equal.
 */
#include "Game/Entity/Unit/UnitAi.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldConst.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/TestPaths.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

using UnitAiRecordingOrders = RecordingUnitOrders;

// Beside the shipped units: Test_Thrall, a hero minion and pet; Test_Drifter, a walker without AI;
// Test_Wisp and Test_Still, quest creeps that wait and that never do; Test_Fighter with an attack
// of 1.6, Test_Lance at its top level, an area ability and one without an action.
class UnitAiTest : public AbilityUnitWorld
{
protected:
    // The shipped Minion_Fenguard under another name with another "ai" record.
    static std::string UnitWithAi(const char* name, const std::string& aiLines, bool isPet = false)
    {
        // Both markers carry their tabs and CRLF, so they match whole lines only. The cut runs
        // from the ai line up to, but not including, the autoCastAi line, which stays in place
        // behind the new record. If the ai line is not found, begin is npos and replace throws
        // std::out_of_range, so a changed layout stops the set-up.
        std::string text = UnitText(name, PlainAbilities());
        const size_t begin = text.find("\tai\r\n");
        const size_t end = text.find("\tautoCastAi\r\n");
        text.replace(begin, end - begin, aiLines);
        if (isPet)
            text.replace(text.find("\t\tisPet false"), std::string("\t\tisPet false").size(), "\t\tisPet true");
        return text;
    }

    // Builds a whole ai record from the lines that all the edited units share. The followTolerence
    // of 1.5 is the value the follower test expects back as the arrival distance of its move.
    static std::string AiLines(const char* aiType, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> lines = {"\tai",
                                          std::string("\t\taiType \"") + aiType + "\"",
                                          "\t\tautoAttackTargetTypeOverride \"\"",
                                          "\t\tautoAttackTargetterTypeOverride \"\"",
                                          "\t\tcanAutoAttackNonStructures true",
                                          "\t\ttrackTarget false",
                                          "\t\tfollowTolerence 1.5"};
        // Lines that belong to one AI type go behind the common ones, so a caller adds keys but
        // cannot replace a common one.
        lines.insert(lines.end(), more.begin(), more.end());
        return Lines(lines);
    }

    // The two waits are what separates the creeps: 4 and 2 give one that waits, -1 and -1 one
    // whose nextWaitChangeTime stays at -1.
    static std::string QuestCreepLines(float preWaitTime, float waitTime)
    {
        return AiLines("QuestCreep",
                       {"\t\tcreepAutoAggroRange 6.0", "\t\tcreepHasLeash false", "\t\tcreepCanUsePassivRegen true",
                        "\t\tquestCreepWanderRange 5.0", "\t\tquestCreepPreWaitTime " + std::to_string(preWaitTime),
                        "\t\tquestCreepWaitTime " + std::to_string(waitTime), "\t\tquestCreepRunFromDamage false"});
    }

    // The shipped Ability_Marrowind_BoneLance under another name, reaching 4, 5, 7 and 6.5 by level.
    static std::string LanceText()
    {
        const std::string abilities = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Entity/Abilities.entity");
        const size_t begin = abilities.find("entityName \"Ability_Marrowind_BoneLance\"");
        // The search starts one character further on, or it would find the same entityName again
        // and give an empty text. For the last entity in the file end is npos, and substr then
        // takes everything up to the end.
        const size_t end = abilities.find("entityName \"", begin + 1);
        std::string text = abilities.substr(begin, end - begin);
        // The cut text begins with the entityName itself, so the new name replaces it from
        // position 0.
        text.replace(0, std::string("entityName \"Ability_Marrowind_BoneLance\"").size(), "entityName \"Test_Lance\"");
        // The match takes in the action value, its transform and all four level values, so a
        // shipped lance with other ranges makes replace throw instead of leaving the expected
        // numbers in doubt.
        const std::string ranges = "\tactionValueType \"Range0\"\r\n\t\ttransformType \"Fixed\"\r\n\t\tvalues 6\r\n"
                                   "\t\tvalues 6\r\n\t\tvalues 6\r\n\t\tvalues 6\r\n";
        // The peak is put at the third level and not the last, so that the largest range of all
        // levels (7) differs from the range at the top level (6.5).
        text.replace(text.find(ranges), ranges.size(),
                     "\tactionValueType \"Range0\"\r\n\t\ttransformType \"Fixed\"\r\n\t\tvalues 4\r\n"
                     "\t\tvalues 5\r\n\t\tvalues 7\r\n\t\tvalues 6.5\r\n");
        return text;
    }

    // attackIndex and the special lines are positions in the ability list above them: 0 is the
    // melee attack, 1 the lance, 2 the quake and 3 the strike. The counts are written out by hand,
    // so an added ability needs abilityCount, specialCount and its index changed together.
    static std::string FighterAbilities()
    {
        return Lines({"\tabilities",
                      "\t\tabilityCount 4",
                      "\t\tability \"Ability_Attack_Melee\"",
                      "\t\tability \"Test_Lance\"",
                      "\t\tability \"Ability_Marrowind_Gravequake\"",
                      "\t\tability \"Test_Strike\"",
                      "\t\tabilitySetCount 1",
                      "\t\tabilitySet",
                      "\t\t\tattackIndex 0",
                      "\t\t\tspecialCount 3",
                      "\t\t\tspecial 1",
                      "\t\t\tspecial 2",
                      "\t\t\tspecial 3",
                      "\t\t\temoteCount 0",
                      "\t\tcaptureIndexCount 0",
                      "\t\tspawnIndex -1",
                      "\t\tbuffRewardIndex -1",
                      "\t\thasRecall false",
                      "\t\tbaseSpecialPower 0.0",
                      "\t\tperLevelSpecialPower 0.0",
                      "\t\tresourceCount 0"});
    }

    UnitAiTest()
        : AbilityUnitWorld({UnitWithAi("Test_Thrall", AiLines("HeroMinion"), true),
                            UnitWithAi("Test_Drifter", AiLines("")),
                            UnitWithAi("Test_Wisp", QuestCreepLines(4.0f, 2.0f)),
                            UnitWithAi("Test_Still", QuestCreepLines(-1.0f, -1.0f)), LanceText(),
                            UnitText("Test_Fighter", FighterAbilities())})
    {
    }

    // Gives the unit's own component and not a copy, so a write through the reference changes the
    // state of the world, and the reference lasts no longer than the unit.
    static UnitAi& AiOf(Entity* unit) { return unit->IUnit()->ai; }
    static int32_t ChecksumOf(const UnitAi& ai)
    {
        // GetChecksum takes the running sum by reference. Starting from zero each time makes two
        // results comparable with each other.
        int32_t checksum = 0;
        ai.GetChecksum(checksum);
        return checksum;
    }

    Entity* PlayerWithHero()
    {
        Entity* player = server.Entities().FindPlayerAtIndex(0);
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        // The scope lasts until the function returns, so it covers the spawning of the hero and
        // nothing the caller does later.
        World::RandModifiableScope simulating(server);
        player->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
        return player;
    }

    static WorldChecksumParams FullParams() { return WorldChecksumParams::Whole(); }
};

TEST_F(UnitAiTest, ShippedUnitsTakeTheirRowColumnAndWalkingFromTheirDefinitions)
{
    struct Case
    {
        const char* name;
        // The row is the unit's place in the priority table when it attacks, the column its place
        // when it is attacked. The two are independent: a keep has a column but no row, so it can
        // be a target without choosing any itself.
        AutoAttackTargetterType row;
        AutoAttackTargetType column;
        bool movesToAttack;
    };
    const Case cases[] = {
        {"Hero_Marrowind", AutoAttackTargetterType::Hero, AutoAttackTargetType::Hero, true},
        {"Minion_Reedslinger", AutoAttackTargetterType::WaveMinion, AutoAttackTargetType::WaveMinion, true},
        {"Tower_Highmoor", AutoAttackTargetterType::Tower, AutoAttackTargetType::Tower, false},
        {"Keep_Highmoor", AutoAttackTargetterType::Invalid, AutoAttackTargetType::NonTowerStructure, false},
        {"ShopKeeper_Highmoor", AutoAttackTargetterType::Invalid, AutoAttackTargetType::Invalid, false},
        // Without an AI the set-up stops after the row and column, whatever the unit could do.
        {"Test_Drifter", AutoAttackTargetterType::Invalid, AutoAttackTargetType::Invalid, false},
    };
    // Opened before the first unit is created, so that asserts raised during set-up are collected
    // too.
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const UnitAi& ai = AiOf(CreateUnit(each.name));
        EXPECT_EQ(ai.autoAttackTargetterType, each.row);
        EXPECT_EQ(ai.autoAttackTargetType, each.column);
        EXPECT_EQ(ai.shouldUnitMoveToAttack, each.movesToAttack);
        EXPECT_EQ(ai.State(), UnitAiState::SelfOrder);
        EXPECT_EQ(ai.nextWaitChangeTime, -1.0f);
    }
    // The streamed element is evaluated only when the expectation fails, which means the list has
    // an entry, so indexing it is valid.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(UnitAiTest, TheShippedHeroesNameTheirRolesPositionsAndGlyphPairs)
{
    for (const char* name : {"Hero_Marrowind", "Hero_Sedgeborn"})
    {
        SCOPED_TRACE(name);
        const UnitAiDef& def = Proxy(name)->IUnit()->Def()->ai;
        EXPECT_EQ(def.aiType, UnitAiType::Hero);
        EXPECT_GE(def.heroAiRoles.Count(), 1);
        EXPECT_GE(def.heroAiPositions.Count(), 1);
        // This has to be an ASSERT, since the loop below indexes the first pair and must not be
        // reached without one.
        ASSERT_EQ(def.recommendedGlyphPairs.Count(), 1);
        OutputCapture capture;
        for (const EntityDefId* glyph :
             {&def.recommendedGlyphPairs[0].firstGlyph, &def.recommendedGlyphPairs[0].secondGlyph})
        {
            // Looking up the proxy item proves that the glyph's name belongs to a definition; a
            // name that is merely spelled out in the hero's text would not pass.
            const Entity* item = glyph->GetProxyItem();
            ASSERT_NE(item, nullptr) << glyph->GetName();
        }
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(UnitAiTest, TheCachedRangeIsTheLargestTopLevelRangeOfTheAbilitiesThatDeclareOne)
{
    OutputCapture capture;
    // The lance reaches 7 at its third level but 6.5 at its top; the area and empty abilities
    // declare no range.
    EXPECT_EQ(AiOf(CreateUnit("Test_Fighter")).cachedMaxAbilityRange, 6.5f);
    // Zero is the result of a finished search that met no declared range. It differs from the -1
    // of the proxy below, for which no search was made.
    EXPECT_EQ(AiOf(CreateUnit("Test_TwoSets")).cachedMaxAbilityRange, 0.0f);
    EXPECT_EQ(AiOf(CreateUnit("Test_Plain")).cachedMaxAbilityRange, 0.0f);
    // A proxy never creates abilities.
    EXPECT_EQ(Proxy("Test_Fighter")->IUnit()->ai.cachedMaxAbilityRange, -1.0f);
}

TEST_F(UnitAiTest, SettingTheSameStateAgainIsReportedAndChangesNothing)
{
    Entity* minion = CreateUnit("Minion_Fenguard");
    UnitAi& ai = AiOf(minion);
    UnitAiRecordingOrders orders;
    {
        // Only the first change, the one that is really carried out, runs inside the scope. The
        // repeated calls below need none, because they are refused.
        World::RandModifiableScope simulating(server);
        ai.SetState(UnitAiState::Wait);
    }
    const int32_t before = ChecksumOf(ai);
    // A fresh capture for each of the two attempts shows that the report comes every time, not
    // just once.
    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        OutputCapture capture;
        ai.SetState(UnitAiState::Wait);
        EXPECT_EQ(capture.Asserts(), Strings{"newState != state"});
        EXPECT_EQ(capture.Errors(),
                  Strings{"UnitAi trying to set the same state it was already in. Unit: Minion_Fenguard State: Wait"});
    }
    EXPECT_EQ(ai.State(), UnitAiState::Wait);
    EXPECT_EQ(ChecksumOf(ai), before);
    // The recorder was already there for the first change, so this also shows that a wave minion
    // going from SelfOrder to Wait issues no order and no stop.
    EXPECT_TRUE(orders.orders.empty());
    EXPECT_TRUE(orders.stops.empty());
}

TEST_F(UnitAiTest, HeroFollowersKeepTheirMovesOnlyBetweenTheTwoFollowingStates)
{
    Entity* owner = PlayerWithHero();
    Entity* hero = owner->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    Entity* thrall = CreateUnit("Test_Thrall", 0);
    // Attaching the follower as a pet is what ties it to the player, and through the player to the
    // hero that the move orders below must name.
    owner->IPlayer()->pets.AttachUnit(owner, thrall);
    ASSERT_EQ(thrall->IUnit()->pet.Player(), owner);
    UnitAi& ai = AiOf(thrall);
    const UnitTraits& traits = thrall->IUnit()->traits;
    // Reads the trait anew at each call, so the same lambda can show it appearing and disappearing
    // as the state changes.
    const auto inGrass = [&] {
        return static_cast<bool>(traits.HasTrait(UnitTrait::CanOnlyCollideWithSkillShotsDynamic));
    };
    // Created after the hero and the follower, so that the counts below start at zero and hold
    // nothing from their creation.
    UnitAiRecordingOrders orders;
    OutputCapture capture;

    ai.SetState(UnitAiState::HeroMinionFollowingHero);
    ASSERT_EQ(orders.orders.size(), 1u);
    // This refers into the recorder's own list, so the checks on it are finished before the next
    // SetState adds another order.
    const OrderParams& follow = orders.orders[0];
    EXPECT_EQ(follow.orderType, OrderType::Move);
    EXPECT_EQ(follow.sourceType, OrderSourceType::UnitAi);
    EXPECT_FALSE(follow.blocksAi);
    EXPECT_EQ(follow.targetEntity, hero);
    EXPECT_TRUE(follow.hasfollowTarget);
    EXPECT_EQ(follow.arrivalDistance, 1.5f);
    EXPECT_EQ(follow.moveType, UnitMovePhysicsMoveType::MoveToEntityBoundary);

    ai.SetState(UnitAiState::HeroMinionFollowingHeroInGrass);
    ASSERT_EQ(orders.orders.size(), 2u);
    EXPECT_EQ(orders.orders[1].targetEntity, hero);
    EXPECT_TRUE(orders.orders[1].hasfollowTarget);
    // In grass the follower ignores its 1.5 tolerance and goes to the hero's very position, where
    // the ordinary follow stops at the hero's boundary.
    EXPECT_EQ(orders.orders[1].arrivalDistance, 0.0f);
    EXPECT_EQ(orders.orders[1].moveType, UnitMovePhysicsMoveType::MoveToEntityPosition);
    EXPECT_TRUE(inGrass());

    ai.SetState(UnitAiState::HeroMinionFollowingHero);
    EXPECT_FALSE(inGrass());
    EXPECT_EQ(orders.orders.size(), 3u);
    // Three changes and three moves, yet no stop: the new move simply follows the old one.
    EXPECT_TRUE(orders.stops.empty());

    // Any other state stops every order, from either following state.
    ai.SetState(UnitAiState::Wait);
    EXPECT_EQ(orders.stops, Strings{"all"});
    ai.SetState(UnitAiState::HeroMinionFollowingHeroInGrass);
    ai.SetState(UnitAiState::HeroMinionAttackingTarget);
    EXPECT_EQ(orders.stops, (Strings{"all", "all"}));
    EXPECT_FALSE(inGrass());
    // The fourth order comes from entering the grass state again after Wait. Going on to attack
    // stops everything and takes the trait away, but adds no move.
    EXPECT_EQ(orders.orders.size(), 4u);

    // Leaving an aggro target stops the attack and forgets the target.
    ai.priorityAutoAttackTarget = hero;
    ai.SetState(UnitAiState::AttackingAggroTarget);
    ai.SetState(UnitAiState::SelfOrder);
    // Only "attack" is new here, so entering AttackingAggroTarget stopped nothing, and leaving it
    // stopped the attack alone and not every order.
    EXPECT_EQ(orders.stops, (Strings{"all", "all", "attack"}));
    EXPECT_EQ(ai.priorityAutoAttackTarget, nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // A follower whose player has no hero is reported, gets no move and is in the state all the same.
    UnitAi& stray = AiOf(CreateUnit("Test_Thrall"));
    OutputCapture strayCapture;
    stray.SetState(UnitAiState::HeroMinionFollowingHeroInGrass);
    EXPECT_EQ(strayCapture.Asserts(), Strings{"hero != NULL"});
    EXPECT_EQ(orders.orders.size(), 4u);
    EXPECT_EQ(stray.State(), UnitAiState::HeroMinionFollowingHeroInGrass);
}

TEST_F(UnitAiTest, AWaitingQuestCreepDrawsItsFirstWaitFromTheWorldsStream)
{
    // Tick 300 stands for time 3.0, the start to which the drawn wait is added below.
    server.SetTick(300);
    // A separate stream set to the world's present state: drawing from it foretells the numbers
    // without using up the world's own. It must be taken before the unit is created and drawn from
    // in the same order as the creation does.
    RandomStream expected = server.GetRandomStreamState();
    // The unit's add-on seed is drawn first, as it is created.
    expected.NextFloat();
    // The upper bound is the creep's questCreepPreWaitTime of 4, not its questCreepWaitTime of 2,
    // so the first wait ends somewhere from 3.0 to 7.0.
    const float firstWait = expected.FloatInRange(0.0f, 4.0f);
    const UnitAi& wisp = AiOf(CreateUnit("Test_Wisp"));
    EXPECT_EQ(wisp.nextWaitChangeTime, 3.0f + firstWait);
    // Created after the wisp, so that nothing it draws can shift the wait foretold above.
    EXPECT_EQ(AiOf(CreateUnit("Test_Still")).nextWaitChangeTime, -1.0f);
    EXPECT_EQ(wisp.autoAttackTargetType, AutoAttackTargetType::QuestCreep);
}

TEST_F(UnitAiTest, AutoAttackPrioritiesComeFromTheWorldConstantsRows)
{
    Entity* hero = CreateUnit("Hero_Marrowind");
    Entity* tower = CreateUnit("Tower_Highmoor");
    Entity* keep = CreateUnit("Keep_Highmoor");
    // A reference into the global constants, which outlive this test. The row is therefore copied
    // before the edit and put back at the end.
    AutoAttackPriorities& heroRow =
        g_worldConst->unit.autoAttackPriorities[static_cast<int32_t>(AutoAttackTargetterType::Hero)];
    const AutoAttackPriorities shipped = heroRow;
    heroRow[static_cast<int32_t>(AutoAttackTargetType::Tower)] = 3.5f;
    heroRow[static_cast<int32_t>(AutoAttackTargetType::NonTowerStructure)] = -2.0f;
    OutputCapture capture;
    EXPECT_EQ(UnitAi::AutoAttackPriority(*hero->IUnit(), *tower->IUnit()), 3.5f);
    // A negative priority comes back as it stands, neither clamped nor taken for a missing entry.
    EXPECT_EQ(UnitAi::AutoAttackPriority(*hero->IUnit(), *keep->IUnit()), -2.0f);
    // Has to come before the keep's turn as the one that attacks, because the same capture then
    // receives its assert.
    EXPECT_TRUE(capture.Asserts().empty());
    // The keep attacks nobody: it has no row.
    EXPECT_EQ(UnitAi::AutoAttackPriority(*keep->IUnit(), *hero->IUnit()), FLT_MAX);
    EXPECT_EQ(capture.Asserts(), Strings{"autoAttackTargetterType != AutoAttackTargetterType::Invalid"});
    // The checks above are all EXPECT, which go on after a failure, so this line is still reached.
    // An ASSERT would return early and leave 3.5 and -2 to later tests.
    heroRow = shipped;
}

TEST_F(UnitAiTest, AReleasedUnitLeavesTheTargetAndEveryList)
{
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* other = CreateUnit("Minion_Reedslinger", -1, 1);
    Entity* staying = CreateUnit("Hero_Marrowind", -1, 1);
    UnitAi& ai = AiOf(minion);
    ai.priorityAutoAttackTarget = other;
    for (EntityList* list : {&ai.nearbyUnits, &ai.nearbyEnemyUnits, &ai.nearbyFriendlyUnits, &ai.nearbyEnemySkillShots})
    {
        // Each list gets two units, so that the removal must pick out the released one and cannot
        // pass by emptying the list.
        list->PushBack(other);
        list->PushBack(staying);
    }
    {
        World::RandModifiableScope simulating(server);
        // Preparation comes first, while the unit still exists, and the release follows. From here
        // on the test does not use the pointer again.
        server.Entities().PrepareUnitRelease(other);
        server.Entities().ReleaseEntity(other);
    }
    EXPECT_EQ(ai.priorityAutoAttackTarget, nullptr);
    for (const EntityList* list :
         {&ai.nearbyUnits, &ai.nearbyEnemyUnits, &ai.nearbyFriendlyUnits, &ai.nearbyEnemySkillShots})
    {
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(list->First(), staying);
    }
}

// The decisions are compared as one block with the state: a change of any one of them, after a
// checksum kept the block, is summed again.
TEST_F(UnitAiTest, AChangeOfEachDecisionMovesTheKeptChecksum)
{
    // The change is a std::function because the last case captures the fixture to open a scope on
    // its world, which a plain function pointer could not hold.
    struct Case
    {
        const char* name;
        std::function<void(UnitAi&)> change;
    };
    const Case cases[] = {
        {"targetter", [](UnitAi& ai) { ai.autoAttackTargetterType = AutoAttackTargetterType::QuestCreep; }},
        {"target type", [](UnitAi& ai) { ai.autoAttackTargetType = AutoAttackTargetType::QuestCreep; }},
        {"aggro time", [](UnitAi& ai) { ai.lastAggroTimeDueToAttackDamage = 1.0f; }},
        {"wait change", [](UnitAi& ai) { ai.nextWaitChangeTime = 2.0f; }},
        {"stop running", [](UnitAi& ai) { ai.nextStopRunningTime = 3.0f; }},
        {"auto acquired", [](UnitAi& ai) { ai.lastAutoAcquiredTargetTime = 4.0f; }},
        {"engage time", [](UnitAi& ai) { ai.maxTimeToEngageAutoAcquiredTarget = 5.0f; }},
        {"ability range", [](UnitAi& ai) { ai.cachedMaxAbilityRange = 6.0f; }},
        {"stopped", [](UnitAi& ai) { ai.disabledByStopCommand = !ai.disabledByStopCommand; }},
        {"move to attack", [](UnitAi& ai) { ai.shouldUnitMoveToAttack = !ai.shouldUnitMoveToAttack; }},
        {"state",
         [this](UnitAi& ai) {
             World::RandModifiableScope simulating(server);
             ai.SetState(UnitAiState::RunningFromDamage);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new unit for each case keeps the changes apart, so one that has no effect cannot hide
        // behind an earlier one.
        UnitAi& ai = AiOf(CreateUnit("Minion_Fenguard"));
        // This first sum is needed for more than the comparison: it is what lets the block be
        // kept, so the second sum has to notice the change and not hand back the kept value.
        const int32_t before = ChecksumOf(ai);
        c.change(ai);
        EXPECT_NE(ChecksumOf(ai), before);
    }
}

TEST_F(UnitAiTest, TheStateTravelsWithTheWorldAndCountsInItsChecksumButForTheTarget)
{
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 1);
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 1);
    UnitAi& ai = AiOf(minion);
    {
        World::RandModifiableScope simulating(server);
        // The state is changed before the fields are written, so whatever the change itself sets
        // in them is overwritten by the values the test expects.
        ai.SetState(UnitAiState::RunningFromDamage);
    }
    ai.disabledByStopCommand = true;
    ai.priorityAutoAttackTarget = hero;
    ai.lastAggroTimeDueToAttackDamage = 1.25f;
    ai.nextWaitChangeTime = 2.5f;
    ai.nextStopRunningTime = 3.75f;
    ai.lastAutoAcquiredTargetTime = 0.5f;
    ai.maxTimeToEngageAutoAcquiredTarget = 4.0f;
    ai.nearbyUnits.PushBack(hero);
    ai.nearbyUnits.PushBack(tower);
    ai.nearbyEnemyUnits.PushBack(tower);
    ai.nearbyFriendlyUnits.PushBack(minion);
    ai.cachedMaxAbilityRange = 5.5f;

    // Every field but the target counts: the two lists' terms are i + (i + 1) x id.
    const int32_t checksum = ChecksumOf(ai);
    // Applies one change and compares with the sum taken above. It does not undo the change, so
    // each use is followed by a line that restores the field, or the next result would mean
    // nothing.
    const auto changes = [&](auto change) {
        change();
        const bool changed = ChecksumOf(ai) != checksum;
        return changed;
    };
    Entity* target = ai.priorityAutoAttackTarget;
    EXPECT_FALSE(changes([&] { ai.priorityAutoAttackTarget = tower; }));
    ai.priorityAutoAttackTarget = target;
    EXPECT_TRUE(changes([&] { ai.nextStopRunningTime = 3.5f; }));
    ai.nextStopRunningTime = 3.75f;
    EXPECT_TRUE(changes([&] { ai.nearbyEnemySkillShots.PushBack(hero); }));
    ai.nearbyEnemySkillShots.Clear();
    // Shows that everything was restored. The same sum is compared with the restored copies
    // further down.
    EXPECT_EQ(ChecksumOf(ai), checksum);

    OutputCapture capture;
    const std::string text = WriteWorldState(server, RoundTrip::Form::Text);
    // Pins the order and form of the first fields: the state is written as its number, 10 for
    // RunningFromDamage, and the target as the id of the entity.
    const std::string expectedStart = "\tai\r\n\t\t\tdisabledByStopCommand true\r\n\t\t\tstate 10\r\n"
                                      "\t\t\tshouldUnitMoveToAttack true\r\n\t\t\tpriorityAutoAttackTarget " +
                                      std::to_string(hero->GetId()) + "\r\n\t\t\tautoAttackTargetterType 0\r\n";
    EXPECT_NE(text.find(expectedStart), std::string::npos);
    // Plain text is checked above for its layout only; these two forms are the ones read back.
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = WriteWorldState(server, form);
        World copy("Copy");
        ASSERT_TRUE(copy.LoadWorld("Fen_Open"));
        EXPECT_TRUE(ReadWorldState(copy, form, data, server));
        const UnitAi& restored = AiOf(copy.Entities().FindEntity(minion->GetId(), EntityType::Unit));
        EXPECT_EQ(restored.State(), UnitAiState::RunningFromDamage);
        EXPECT_TRUE(restored.disabledByStopCommand);
        ASSERT_NE(restored.priorityAutoAttackTarget, nullptr);
        // The target is compared by id because the copy holds entities of its own, so the pointers
        // differ. It also needs this check of its own, as the checksum leaves it out.
        EXPECT_EQ(restored.priorityAutoAttackTarget->GetId(), hero->GetId());
        EXPECT_STREQ(restored.nearbyUnits.ToString().GetBuffer(), ai.nearbyUnits.ToString().GetBuffer());
        EXPECT_STREQ(restored.nearbyFriendlyUnits.ToString().GetBuffer(),
                     ai.nearbyFriendlyUnits.ToString().GetBuffer());
        EXPECT_EQ(restored.maxTimeToEngageAutoAcquiredTarget, 4.0f);
        EXPECT_EQ(ChecksumOf(restored), checksum);
        copy.TeardownState();
        copy.Teardown();
    }
}

TEST_F(UnitAiTest, AStateNamingAnotherKindOrNoStateFailsItsRead)
{
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* player = server.Entities().FindPlayerAtIndex(0);
    // The unit lists itself, which gives the written text one reference to a unit that the first
    // case can turn into a player's.
    AiOf(minion).nearbyUnits.PushBack(minion);
    OutputCapture capture;
    WorldStateRecord written(server);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    const std::string listed = "\t\t\tnearbyUnits 1\r\n\t\t\tid " + std::to_string(minion->GetId()) + "\r\n";
    // The cases replace this very text, and replace would throw on a position of npos, so its
    // presence is settled first.
    ASSERT_NE(text.find(listed), std::string::npos);
    struct Case
    {
        std::string from;
        std::string to;
        std::string error;
    };
    // The first case names an entity that exists in the written world but is a player, so its kind
    // is what fails. The second takes -1, the number just below the lowest allowed state.
    const Case cases[] = {
        {listed, "\t\t\tnearbyUnits 1\r\n\t\t\tid " + std::to_string(player->GetId()) + "\r\n",
         "An entity reference names an entity of another kind. { Id:" + std::to_string(player->GetId()) + " }"},
        {"\tai\r\n\t\t\tdisabledByStopCommand false\r\n\t\t\tstate 0\r\n",
         "\tai\r\n\t\t\tdisabledByStopCommand false\r\n\t\t\tstate -1\r\n",
         "state out of range. -1 read but only 0 to 10 allowed."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.error);
        // Each case starts again from the untouched text, so only one thing is wrong in each read.
        std::string hostile = text;
        hostile.replace(hostile.find(each.from), each.from.size(), each.to);
        World copy("Copy");
        ASSERT_TRUE(copy.LoadWorld("Fen_Open"));
        WorldStateRecord read(copy);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, hostile, read);
        // The message is searched for among all the errors, so others that the same failed read
        // may report do not matter.
        EXPECT_NE(std::find(result.errors.begin(), result.errors.end(), each.error), result.errors.end())
            << testing::PrintToString(result.errors);
        // A failed read can leave the copy without a valid state, so the state is torn down only
        // if there is one; the world itself is torn down either way.
        if (copy.IsStateValid())
            copy.TeardownState();
        copy.Teardown();
    }
}

TEST_F(UnitAiTest, TwoWorldsGivenTheSameUnitsStayEqualTickByTick)
{
    // Both worlds create the same units in the same order, which matters because creation draws
    // from each world's random stream: another order would give the units other numbers.
    for (World* each : {&server, &client})
    {
        for (const char* name : {"Test_Wisp", "Hero_Marrowind", "Minion_Fenguard", "Tower_Highmoor", "Test_Fighter"})
            CreateUnit(*each, name);
    }
    for (int32_t tick = 0; tick < 60; ++tick)
    {
        RunTick(server);
        RunTick(client);
        // Compared after both worlds have run the tick. The ASSERT ends the test at the first
        // difference and prints its tick, since later ticks would only carry the same difference
        // on.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << tick;
    }
}
} // namespace
