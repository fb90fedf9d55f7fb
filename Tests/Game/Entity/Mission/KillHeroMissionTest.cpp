/*
 * Checks which bot heroes a hunt for an enemy hero recruits, what priority it reports and when it
 * ends. A typical test places the enemy hero and the bots, fills the lists of units in sight, runs
 * one update and compares recruit list 0 with the expected heroes. Positions, lists, traits and
 * recruits carry over from one case to the next inside a test, so the order of the helpers and of
 * the cases matters. Later tests cover taking a hero from another hunt, the enemy hero's death and
 * release, the checksum, and two worlds run side by side.
 */
#include "Game/Entity/Mission/KillHeroMission.h"

#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Player/Ai/NearbyUnits.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Support/EntityLists.h"
#include "Support/OutputCapture.h"
#include "Support/SkirmishMissionMatch.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

struct KillHeroMissionSpot
{
    float x, z;
};

// Team 0 hunts the hero of team 1's seat 5. Its side sees it, and its bot's lists hold it as its
// own group, unless a test says otherwise.
class KillHeroMissionTest : public SkirmishMissionMatch
{
protected:
    // The base class is constructed before the members, so the match and its seats can already be
    // asked for the enemy hero here, without a SetUp step.
    KillHeroMissionTest()
        : mission(CreateHunt(EnemyHero(0)))
    {
    }

    // A null target is allowed and gives a hunt without an enemy hero. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value; a failed creation
    // therefore comes back as null, and callers assert on the result before they use it.
    Entity* CreateHunt(Entity* target)
    {
        Entity* created = CreateMission("Mission-KillHero");
        EXPECT_NE(created, nullptr);
        if (created != nullptr)
            created->IMission()->GetMission<KillHeroMission>()->SetEnemyHero(target);
        return created;
    }
    // The entity must be a mission whose behaviour is a KillHeroMission, as the result is
    // dereferenced without a check.
    KillHeroMission& Hunt(Entity* which) const { return *which->IMission()->GetMission<KillHeroMission>(); }
    KillHeroMission& Hunt() const { return Hunt(mission); }

    // The enemy hero at spot, seen by team 0 unless told otherwise, alone in its group.
    void PlaceEnemy(const KillHeroMissionSpot& at, bool seen = true)
    {
        Entity* target = EnemyHero(0);
        MoveTo(target, at.x, at.z);
        RunAsSimulation(world, [&] { target->IUnit()->detect.SetDetected(0, seen); });
        // The list is replaced, not added to, so calling this again in a loop of cases still
        // leaves exactly one hero in the enemy's group.
        NearbyOf(Enemy(0)).friendlyHeroes = ListOf({target});
    }
    // The bots at the spots, in order, with nothing in their unit AI's lists; the others at home,
    // far from the enemy hero.
    void PlaceBots(const std::vector<KillHeroMissionSpot>& spots)
    {
        for (int32_t i = 0; i < kBotCount; ++i)
        {
            // Bots without a spot are lined up near the corner: with one spot given, bot 1 goes to
            // (13, 15) and bot 2 to (14, 15).
            const KillHeroMissionSpot at =
                i < static_cast<int32_t>(spots.size()) ? spots[i] : KillHeroMissionSpot{12.0f + i, 15.0f};
            MoveTo(BotHero(i), at.x, at.z);
            // Clearing drops the sightings of the previous case. ListEnemyFor must therefore be
            // called after PlaceBots, or its entries are lost.
            BotHero(i)->IUnit()->ai.nearbyEnemyUnits.Clear();
        }
    }
    // The bots of the indices, as units.
    Units BotHeroes(const std::vector<int32_t>& indices) const
    {
        // The result is compared as a vector, so the indices must be given in the order in which
        // the mission lists its recruits.
        Units units;
        for (int32_t i : indices)
            units.push_back(BotHero(i));
        return units;
    }
    // The bots' unit AIs have the enemy hero in sight.
    void ListEnemyFor(const std::vector<int32_t>& indices)
    {
        for (int32_t i : indices)
            BotHero(i)->IUnit()->ai.nearbyEnemyUnits.PushBack(EnemyHero(0));
    }
    // An update that must report nothing; the recruits after it.
    Units UpdateForRecruits()
    {
        // The capture has to exist before the update runs, or asserts reported during it would be
        // missed.
        OutputCapture capture;
        // False means that the hunt goes on, even when nobody was recruited; true is the answer of
        // a finished hunt.
        EXPECT_FALSE(Update(mission));
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        return UnitsOf(Hunt().Recruits(0));
    }

    Entity* mission;
};

// Off every lane, far from any structure.
constexpr KillHeroMissionSpot kField = {60.0f, 40.0f};
// On the middle lane between the outer towers.
constexpr KillHeroMissionSpot kMidLane = {64.0f, 64.0f};
} // namespace

// Every bot within reach stands 10 units from the enemy hero at (60, 40), and the one beyond reach
// at (60, 75) stands 35 away. In the third case this leaves a single hero in reach, which only
// ties, so the near one is not recruited either. In the fourth, bots 0 and 2 make up a winning
// pair around the distant bot 1.
TEST_F(KillHeroMissionTest, OffTheLaneHeroesWithinReachJoinOnlyWhenTogetherTheyOutlastTheEnemyGroup)
{
    struct Case
    {
        const char* what;
        std::vector<KillHeroMissionSpot> bots;
        std::vector<int32_t> recruits;
    };
    // Equal heroes: one alone only ties the fight and is refused; two win it.
    const Case cases[] = {
        {"one hero within reach", {{60.0f, 50.0f}}, {}},
        {"two heroes within reach", {{60.0f, 50.0f}, {50.0f, 40.0f}}, {0, 1}},
        {"two heroes, one beyond reach", {{60.0f, 50.0f}, {60.0f, 75.0f}}, {}},
        {"three heroes, one beyond reach", {{60.0f, 50.0f}, {60.0f, 75.0f}, {70.0f, 40.0f}}, {0, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Nothing is disbanded between cases. Bots 0 and 1 are still recruits when the third case
        // starts, so its empty result also shows that an update lets go of recruits who no longer
        // win the fight.
        PlaceEnemy(kField);
        PlaceBots(c.bots);
        EXPECT_EQ(UpdateForRecruits(), BotHeroes(c.recruits));
        for (int32_t i = 0; i < kBotCount; ++i)
        {
            // Being listed and having the mission must agree in both directions: a bot in list 0
            // has this mission, and any other bot has none, including one dropped since the last
            // case.
            const bool recruited = Hunt().GetRecruitListIndexOfUnit(BotHero(i)) == 0;
            EXPECT_EQ(MissionOfPlayer(Bot(i)), recruited ? mission : nullptr) << i;
        }
    }
}

TEST_F(KillHeroMissionTest, ARecruitIsToldToAttackTheEnemyHerosGroupWithoutAStanceOfItsOwn)
{
    PlaceEnemy(kField);
    PlaceBots({{60.0f, 50.0f}, {50.0f, 40.0f}});
    // The objectives below are read from recruited bots, so the test stops here if the recruiting
    // went differently.
    ASSERT_EQ(UpdateForRecruits(), BotHeroes({0, 1}));
    for (int32_t i : {0, 1})
    {
        SCOPED_TRACE(i);
        const MissionObjective& objective = ObjectiveOf(Bot(i));
        EXPECT_EQ(objective.missionObjectiveType, static_cast<int32_t>(MissionObjectiveType::AttackUnit));
        // PlaceEnemy made the enemy hero the only member of its group, so the list of targets
        // holds just that one unit.
        EXPECT_EQ(UnitsOf(objective.targetUnits), Units{EnemyHero(0)});
        EXPECT_EQ(objective.defaultMissionAutoCastStance, static_cast<int32_t>(AutoCastStance::None));
    }
}

TEST_F(KillHeroMissionTest, OnTheLaneOnlyHeroesEngagedNearOurTowerOrAlreadyHuntingJoin)
{
    // The enemy hero on the lane, within our outer tower's reach.
    const KillHeroMissionSpot underOurTower = {51.0f, 47.0f};
    // Both spots are well within the distance that sufficed off the lane: 10 and about 9 units
    // from the middle of the lane. From the spot under our tower they are about 11 and 14 units
    // away.
    const std::vector<KillHeroMissionSpot> near = {{58.0f, 56.0f}, {56.0f, 60.0f}};
    struct Case
    {
        const char* what;
        KillHeroMissionSpot enemy;
        std::vector<int32_t> listing;
        bool keepRecruits;
        std::vector<int32_t> recruits;
    };
    // keepRecruits: the previous case's recruits stay for the update to find.
    const Case cases[] = {
        {"within reach but not engaged", kMidLane, {}, false, {}},
        {"one sees it, one does not: alone it only ties", kMidLane, {0}, false, {}},
        {"both see the enemy hero", kMidLane, {0, 1}, false, {0, 1}},
        {"last update's recruits within reach", kMidLane, {}, true, {0, 1}},
        {"the enemy hero under our tower", underOurTower, {}, false, {0, 1}},
    };
    // The order of the cases matters. The fourth needs the recruits of the third, which it keeps
    // by skipping the disbanding. PlaceBots has cleared their sightings by then, so the bots are
    // taken because they are already hunting, not because they see the enemy hero.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (!c.keepRecruits)
            RunAsSimulation(world, [&] { Hunt().DisbandAllUnits(); });
        PlaceEnemy(c.enemy);
        PlaceBots(near);
        ListEnemyFor(c.listing);
        EXPECT_EQ(UpdateForRecruits(), BotHeroes(c.recruits));
    }
}

TEST_F(KillHeroMissionTest, NoHeroAttacksFromWhereTheEnemyTowerReaches)
{
    Entity* tower = TowerAt(Team(1), 1, 79.0f, 83.0f);
    ASSERT_NE(tower, nullptr);
    // The positions are derived from the tower's own range, so the test keeps its meaning if that
    // value changes. With a range of 10, the enemy hero would stand at z 74, one unit inside the
    // circle, and the bots at z 67, six units outside it.
    const float range = AttackRange(tower);
    // In front of its tower: the bots coming from the south would have to stand in its reach.
    PlaceEnemy({79.0f, 83.0f - range + 1.0f});
    // The bots are about 7 units from the enemy hero and both have it in sight, which is enough on
    // the lane elsewhere. The second half keeps those conditions and takes the tower away, which
    // ties the refusal to the tower.
    PlaceBots({{79.0f, 83.0f - range - 6.0f}, {77.0f, 83.0f - range - 6.0f}});
    ListEnemyFor({0, 1});
    EXPECT_EQ(UpdateForRecruits(), Units());

    // The same heroes, the enemy hero away from its tower.
    PlaceEnemy(kMidLane);
    PlaceBots({{60.0f, 60.0f}, {62.0f, 58.0f}});
    ListEnemyFor({0, 1});
    EXPECT_EQ(UpdateForRecruits(), BotHeroes({0, 1}));
}

TEST_F(KillHeroMissionTest, AnEnemyHeroOutOfSightIsHuntedOnlyWhenSeenLatelyAndNotStealthed)
{
    struct Case
    {
        const char* what;
        bool stealthed;
        bool sighted;
        bool detected;
        bool hunted;
    };
    // In order: a sighting stays with the unit.
    const Case cases[] = {
        {"never seen", false, false, false, false},
        {"stealthed but detected", true, true, true, true},
        {"stealthed, seen lately", true, true, false, false},
        {"seen lately", false, true, false, true},
    };
    Entity* target = EnemyHero(0);
    // The first case must run before any sighting exists, since the later ones leave one behind.
    // The last case differs from the third only in the missing stealth, and that alone turns a
    // refusal into a hunt.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Passing false clears the detection that the previous case may have left; the case then
        // sets its own below.
        PlaceEnemy(kField, false);
        PlaceBots({{60.0f, 50.0f}, {50.0f, 40.0f}});
        RunAsSimulation(world, [&] {
            // The trait is removed as well as added because it outlasts a case: without the else
            // branch, the last case would still find the hero stealthed.
            if (c.stealthed)
                target->IUnit()->traits.AddDynamicTrait(UnitTrait::Stealthed);
            else
                target->IUnit()->traits.RemoveDynamicTrait(UnitTrait::Stealthed);
            // Detecting the hero first and then setting the final state leaves a fresh sighting
            // even when the hero ends up undetected. For "seen lately" the sequence is true, then
            // false.
            if (c.sighted)
                target->IUnit()->detect.SetDetected(0, true);
            target->IUnit()->detect.SetDetected(0, c.detected);
        });
        EXPECT_EQ(UpdateForRecruits(), c.hunted ? BotHeroes({0, 1}) : Units());
    }
}

TEST_F(KillHeroMissionTest, ABotThatMayNotFightAHumanIsLeftOut)
{
    PlaceEnemy(kField);
    // Three bots are needed here. With bot 0 left out, two remain and still win; with only two
    // placed, the last one would merely tie, and an empty result would not show which rule had
    // refused.
    PlaceBots({{60.0f, 50.0f}, {50.0f, 40.0f}, {70.0f, 40.0f}});
    // An easy bot fights a human's hero only once it is attacked.
    Bot(0)->IPlayer()->ai.HeroAi().SetDifficulty(PlayerAiDifficulty::Easy);
    EXPECT_EQ(UpdateForRecruits(), BotHeroes({1, 2}));
}

TEST_F(KillHeroMissionTest, ThePriorityIsTenWhileTheEnemyHeroIsInOurBase)
{
    struct Case
    {
        const char* what;
        KillHeroMissionSpot enemy;
        float priority;
    };
    const Case cases[] = {
        {"in the base", {20.0f, 20.0f}, 10.0f},
        {"in the field", kField, 8.0f},
        {"in its own base", {108.0f, 108.0f}, 8.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PlaceEnemy(c.enemy);
        // No update runs before this, so the priority follows the enemy hero's present position.
        // The mission entity must pass on the same value as the behaviour behind it.
        EXPECT_EQ(Hunt().GetPriority(), c.priority);
        EXPECT_EQ(mission->IMission()->GetPriority(), c.priority);
    }
    // With no enemy hero there is no position to look at, and the priority is the ordinary 8.
    Hunt().SetEnemyHero(nullptr);
    EXPECT_EQ(mission->IMission()->GetPriority(), 8.0f);
}

TEST_F(KillHeroMissionTest, AHuntTakesAHeroFromAnotherOnlyWhenItReachesAndKillsItsHeroSooner)
{
    Entity* second = CreateHunt(EnemyHero(1));
    ASSERT_NE(second, nullptr);
    Entity* hunter = BotHero(0);
    // The distances in the cases are measured from here: 22 against 12 units in the first, 10
    // against 10 in the second, 12 against 22 in the third. A tie leaves the hero with the hunt
    // that has it.
    MoveTo(hunter, 60.0f, 30.0f);
    struct Case
    {
        const char* what;
        KillHeroMissionSpot first;
        KillHeroMissionSpot second;
        bool taken;
    };
    const Case cases[] = {
        {"the second's hero nearer", {60.0f, 52.0f}, {60.0f, 42.0f}, true},
        {"both as near", {50.0f, 30.0f}, {70.0f, 30.0f}, false},
        {"the first's hero nearer", {60.0f, 42.0f}, {60.0f, 52.0f}, false},
    };
    OutputCapture capture;
    // The hunter is put into the first hunt directly, without an update, so the cases only ask
    // about a takeover and never carry one out.
    RunAsSimulation(world, [&] { Hunt().RecruitUnit(*hunter, 0); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MoveTo(EnemyHero(0), c.first.x, c.first.z);
        MoveTo(EnemyHero(1), c.second.x, c.second.z);
        // Equal priorities are a precondition: with different ones, the answer could come from the
        // priority instead of from the distances.
        ASSERT_EQ(mission->IMission()->GetPriority(), second->IMission()->GetPriority());
        EXPECT_EQ(Hunt(second).CanRecruitUnit(*hunter), c.taken);
        EXPECT_EQ(second->IMission()->CanTakeOverUnit(*hunter), c.taken);
        EXPECT_FALSE(Hunt().CanRecruitUnit(*hunter)) << "not from itself";
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // A hunt without its hero takes nobody; one whose hero has gone gives way.
    Entity* empty = CreateHunt(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(Hunt(empty).CanRecruitUnit(*hunter));
    Hunt().OnUnitReleased(*EnemyHero(0));
    // The heroes still stand as in the last case, where the second hunt was refused. What changed
    // is that the first hunt no longer has an enemy hero.
    EXPECT_TRUE(Hunt(second).CanRecruitUnit(*hunter));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // Asked about itself, the rule reports the mix-up and keeps the hero where it is.
    EXPECT_FALSE(Hunt().CanTakeOverUnitFrom(*hunter, Hunt()));
    // The capture has been running since before the cases and was empty just above, so the single
    // entry comes from this last question.
    EXPECT_EQ(capture.Asserts(), Strings{"killHeroMission != this"});
}

TEST_F(KillHeroMissionTest, TheEnemyHerosDeathFreesTheRecruitsAndItsReleaseEndsTheHunt)
{
    PlaceEnemy(kField);
    PlaceBots({{60.0f, 50.0f}, {50.0f, 40.0f}});
    ASSERT_EQ(UpdateForRecruits(), BotHeroes({0, 1}));

    // Another unit's death changes nothing. A death is passed on in the tick that follows it.
    Kill(CreateUnit("Minion_Fenguard", 1, 60.0f, 45.0f));
    RunWorldTick(world);
    EXPECT_EQ(UnitsOf(Hunt().Recruits(0)), BotHeroes({0, 1}));

    OutputCapture capture;
    Kill(EnemyHero(0));
    RunWorldTick(world);
    // No update has run since the kill, so it is the death notice in the world tick that empties
    // the list and frees both bots.
    EXPECT_TRUE(Hunt().Recruits(0).IsEmpty());
    EXPECT_EQ(MissionOfPlayer(Bot(0)), nullptr);
    EXPECT_EQ(MissionOfPlayer(Bot(1)), nullptr);
    EXPECT_FALSE(Update(mission)) << "a dead hero is waited for";
    EXPECT_TRUE(Hunt().Recruits(0).IsEmpty());

    // The team's AI passes the release on: the next update reports the hunt done.
    Hunt().OnUnitReleased(*BotHero(0));
    // The release of a unit other than the enemy hero, even of a former recruit, must leave the
    // target in place.
    EXPECT_EQ(Hunt().GetEnemyHero(), EnemyHero(0));
    // Only the notification is sent here; the entity itself stays in the world, so EnemyHero(0)
    // can still be used.
    Hunt().OnUnitReleased(*EnemyHero(0));
    EXPECT_EQ(Hunt().GetEnemyHero(), nullptr);
    EXPECT_TRUE(Update(mission));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Prints());
}

TEST_F(KillHeroMissionTest, TheEnemyHeroIsSummedAndReadBack)
{
    PlaceEnemy(kField);
    PlaceBots({{60.0f, 50.0f}, {50.0f, 40.0f}});
    ASSERT_EQ(UpdateForRecruits(), BotHeroes({0, 1}));
    int32_t with = 0;
    Hunt().GetChecksum(with);
    Hunt().SetEnemyHero(nullptr);
    int32_t without = 0;
    Hunt().GetChecksum(without);
    // The enemy hero enters the sum by its id and a missing one adds nothing, so the two sums
    // differ by exactly that id. The subtraction is done unsigned because it may wrap, which is
    // undefined for signed integers.
    EXPECT_EQ(static_cast<uint32_t>(with) - static_cast<uint32_t>(without),
              static_cast<uint32_t>(EnemyHero(0)->GetId()));
    // The hero is put back before the copy, or there would be none to read on the other side.
    Hunt().SetEnemyHero(EnemyHero(0));

    ASSERT_TRUE(CopyWorldState(world, other, "Highmoor_Skirmish"));
    Entity* copy = other.Entities().FindEntity(mission->GetId(), EntityType::Mission);
    ASSERT_NE(copy, nullptr);
    KillHeroMission* read = copy->IMission()->GetMission<KillHeroMission>();
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetEnemyHero(), nullptr);
    // The copy has its own entities, so the heroes are compared by id; their pointers differ
    // between the worlds.
    EXPECT_EQ(read->GetEnemyHero()->GetId(), EnemyHero(0)->GetId());
    EXPECT_EQ(read->Recruits(0).Count(), 2);
}

// The helpers that place units work on the fixture's own world, so this test sets up both worlds
// through calls that take the world or its seats. Each step is done in both, which is what makes
// equal sums a fair demand.
TEST_F(KillHeroMissionTest, TwoWorldsHuntingAlikeKeepEqualChecksums)
{
    Seated twin;
    StartMatch(other, "Highmoor_Skirmish");
    Seat(other, twin);
    Entity* twinMission = CreateMission(other, "Mission-KillHero");
    ASSERT_NE(twinMission, nullptr);
    Hunt(twinMission).SetEnemyHero(HeroOf(twin.enemies[0]));
    for (World* each : {&world, &other})
    {
        const Seated& seats = each == &world ? seated : twin;
        Entity* target = HeroOf(seats.enemies[0]);
        TeleportUnit(*each, target, kField.x, kField.z);
        RunAsSimulation(*each, [&] { target->IUnit()->detect.SetDetected(0, true); });
        NearbyOf(seats.enemies[0]).friendlyHeroes = ListOf({target});
        TeleportUnit(*each, HeroOf(seats.bots[0]), 60.0f, 50.0f);
        TeleportUnit(*each, HeroOf(seats.bots[1]), 50.0f, 40.0f);
    }
    // The worlds must agree before the first update, so that a later difference can be put down to
    // the hunt or the ticks.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    for (int32_t tick = 0; tick < 20; ++tick)
    {
        Update(world, mission);
        Update(other, twinMission);
        // Without this check the sums could stay equal simply because neither hunt ever recruited
        // anyone.
        if (tick == 0)
        {
            EXPECT_EQ(UnitsOf(Hunt().Recruits(0)), BotHeroes({0, 1}));
        }
        // Asserting inside the loop stops at the first tick that differs, before later ticks bury
        // the cause.
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
}
