/*
 * Runs the world simulation tick by tick against a recorder and checks which steps run, on which
 * ticks, in which order and for which unit. The fixture hands its recorder to the simulation;
 * UpdateAt then sets the tick, empties the record and runs one update, so a test reads the steps
 * of its latest update alone. New units reach the passes when the next update starts, which is why
 * many tests run tick 0 before they look at the lists. Later tests write the world state, read it
 * into a second world and compare lists, refusals and checksums. The last test takes the recorder
 * away and runs two worlds side by side.
 */
#include "Game/World/Simulation/WorldSimulation.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingSimulationSteps.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldSimulationTest : public FenUnitWorld
{
protected:
    // The simulation keeps working with the fixture's own recorder, so a test can set hooks and
    // answers on steps at any point before the update that needs them.
    WorldSimulationTest() { world.Simulation().SetSteps(&steps); }

    // Runs the simulation alone at tick.
    void UpdateAt(int32_t tick)
    {
        // The tick has to be set before Update, because the passes that run are chosen from its
        // number.
        world.SetTick(tick);
        // Just the record is emptied. Hooks and answers such as onOrders or readyForRelease stay
        // in force from one update to the next.
        steps.steps.clear();
        world.Simulation().Update();
    }

    // Builds a record entry as name, colon and id: the step "UpdateOrders" of a unit with id 4
    // reads "UpdateOrders:4".
    static std::string Step(const char* name, const Entity* member)
    {
        return std::string(name) + ":" + std::to_string(member->GetId());
    }

    WorldSimulation& simulation() { return world.Simulation(); }

    // Lists are compared by their text, so a list of one world can be held against that of
    // another, whose entities are different objects. The string is built before the temporary that
    // owns the buffer goes away.
    static std::string Ids(const EntityList& list) { return list.ToString().GetBuffer(); }
    static std::string Ids(Entity* unit) { return Ids(EntityList(unit)); }

    RecordingSimulationSteps steps;
};

// The steps of one computer-owned unit with its attack ability, one player and the new game's two
// teams, pass by pass.
const Strings kEveryPassOfAUnitAndAPlayer = {
    "UpdateAbilityFast",
    "UpdateAbilitySlow",
    "AllowStandardDetection",
    "UpdateDetection",
    "UpdateDetectedState",
    "UpdateRegeneration",
    "UpdateDeadStructures",
    "UpdateDeadStructures",
    "UpdateOrders",
    "UpdateUnitAi",
    "UpdateNearbyUnits",
    "UpdateGate",
    "UpdateCreepCamp",
    "UpdateCreepCampSpawner",
    "UpdateWave",
    "UpdateWaveSpawner",
    "ProcessPendingDamage",
    "UpdatePendingBuffs",
    "UpdateActiveAndDeadBuffs",
    "UpdatePostDeath",
    "UpdateUserInterface",
    "UpdateCaptureTarget",
    "UpdatePlayerItems",
    "UpdateShopRange",
    "UpdateShopLeftRange",
    "UpdateDeadHeroes",
    "AddPassiveIncome",
    "UpdatePlayerAi",
    "UpdateTeamAi",
    "UpdateTeamAi",
};
} // namespace

// The simulation picks its passes from the tick number itself, not from the time since a pass last
// ran. Jumping from tick 3 straight to 20 therefore does not bring the passes of tick 3 back,
// though 17 ticks went by.
TEST_F(WorldSimulationTest, EachPassRunsOnTheTicksOfItsPeriod)
{
    CreateUnit("Minion_Fenguard");
    AddPlayer(0, 0);
    // Zero is a multiple of any period, so this one update shows the passes in their full order.
    UpdateAt(0);
    EXPECT_EQ(steps.StepNames(), kEveryPassOfAUnitAndAPlayer);

    struct Case
    {
        int32_t tick;
        Strings names;
    };
    // Tick 1 shows the steps that run on each of these ticks. Tick 3 adds the fast passes, while
    // 20 and 50 each add a slower group. Tick 100 is a multiple of both 20 and 50, so it has both
    // groups, and UpdateShopRange on top; it is no multiple of 3, so the fast passes are missing.
    const Case cases[] = {
        {1, {"UpdateUserInterface", "UpdateCaptureTarget", "UpdateShopLeftRange"}},
        {3,
         {"UpdateAbilityFast", "UpdateDetectedState", "UpdateCreepCamp", "UpdatePendingBuffs",
          "UpdateActiveAndDeadBuffs", "UpdateUserInterface", "UpdateCaptureTarget", "UpdatePlayerItems",
          "UpdateShopLeftRange"}},
        {20,
         {"UpdateAbilitySlow", "UpdateOrders", "UpdateUnitAi", "ProcessPendingDamage", "UpdateUserInterface",
          "UpdateCaptureTarget", "UpdateShopLeftRange", "UpdatePlayerAi"}},
        {50,
         {"AllowStandardDetection", "UpdateDetection", "UpdateRegeneration", "UpdateDeadStructures",
          "UpdateDeadStructures", "UpdateNearbyUnits", "UpdateGate", "UpdateCreepCampSpawner", "UpdateWave",
          "UpdateWaveSpawner", "UpdatePostDeath", "UpdateUserInterface", "UpdateCaptureTarget", "UpdateShopLeftRange",
          "UpdateDeadHeroes", "AddPassiveIncome", "UpdateTeamAi", "UpdateTeamAi"}},
        {100, {"UpdateAbilitySlow",   "AllowStandardDetection", "UpdateDetection",
               "UpdateRegeneration",  "UpdateDeadStructures",   "UpdateDeadStructures",
               "UpdateOrders",        "UpdateUnitAi",           "UpdateNearbyUnits",
               "UpdateGate",          "UpdateCreepCampSpawner", "UpdateWave",
               "UpdateWaveSpawner",   "ProcessPendingDamage",   "UpdatePostDeath",
               "UpdateUserInterface", "UpdateCaptureTarget",    "UpdateShopRange",
               "UpdateShopLeftRange", "UpdateDeadHeroes",       "AddPassiveIncome",
               "UpdatePlayerAi",      "UpdateTeamAi",           "UpdateTeamAi"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tick);
        UpdateAt(c.tick);
        EXPECT_EQ(steps.StepNames(), c.names);
    }
}

// 150 is a multiple of 3 and of 50, so the detection passes and the detected-state pass meet in
// one update and their order can be seen.
TEST_F(WorldSimulationTest, AtTick150ComputerUnitsDetectBeforeThePlayersUnits)
{
    // The player has to exist before its hero: a unit created for a seat without a player belongs
    // to nobody.
    AddPlayer(2, 1);
    // The hero is created ahead of the creep, so the creep's lead below comes from the order of
    // the lists and not from that of creation.
    Entity* hero = CreateUnit("Hero_Marrowind", 2);
    Entity* creep = CreateUnit("Minion_Fenguard");
    // 149 is a multiple of neither 3 nor 50: both units join here without a detection pass.
    UpdateAt(149);
    UpdateAt(150);
    // The ability steps come first; detection follows them.
    const auto firstDetection =
        std::find(steps.steps.begin(), steps.steps.end(), Step("AllowStandardDetection", creep));
    // Guards the range below: with fewer than five entries left, or none found, it would run past
    // the end of the record.
    ASSERT_GE(steps.steps.end() - firstDetection, 5);
    const Strings detection(firstDetection, firstDetection + 5);
    // A pass goes through both lists before the next one starts: creep and hero detect, and only
    // then are their detected states updated. AllowStandardDetection is recorded for the creep
    // alone.
    EXPECT_EQ(detection, (Strings{Step("AllowStandardDetection", creep), Step("UpdateDetection", creep),
                                  Step("UpdateDetection", hero), Step("UpdateDetectedState", creep),
                                  Step("UpdateDetectedState", hero)}));
    EXPECT_EQ(simulation().UpdatableUnitsPlayerOwned().First(), hero);
    EXPECT_EQ(simulation().UpdatableUnitsNotPlayerOwned().First(), creep);
}

TEST_F(WorldSimulationTest, UnitsJoinAtTheStartOfTheTickAfterTheirCreation)
{
    Entity* spawner = CreateUnit("Tower_Highmoor");
    Entity* agent = CreateUnit("Agent_WorldAbility");
    // Creation only queues a unit. Even the agent, which will never be updatable, waits in this
    // list until an update sorts it out.
    EXPECT_EQ(simulation().CreatedUnits().Count(), 2);
    EXPECT_EQ(simulation().UpdatableUnits().Count(), 0);

    // A unit a spawner creates in its pass waits for the next tick.
    Entity* spawned = nullptr;
    // The null check keeps this to a single unit, however often the step runs for the spawner.
    steps.onWaveSpawner = [&](Entity& unit) {
        if (&unit == spawner && spawned == nullptr)
            spawned = CreateUnit("Minion_Fenguard", 7, -1);
    };
    // Tick 0 runs the wave-spawner pass, which fires the hook after the waiting units have joined.
    UpdateAt(0);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(Ids(simulation().UpdatableUnits()), Ids(spawner));
    // The queue was emptied before the passes ran, so it now holds just the unit made during them.
    // The agent has left it too, without joining the updatable units.
    EXPECT_EQ(Ids(simulation().CreatedUnits()), Ids(spawned));
    // The seat 7 has no player: the unit belongs to nobody.
    EXPECT_EQ(spawned->IUnit()->ownership.PlayerIndex(), -1);

    // Tick 1 runs no wave-spawner pass; the spawned unit joins behind the spawner and the queue is
    // empty again.
    UpdateAt(1);
    EntityList both(spawner);
    both.PushBack(spawned);
    EXPECT_EQ(Ids(simulation().UpdatableUnits()), Ids(both));
    EXPECT_EQ(Ids(simulation().UpdatableUnitsNotPlayerOwned()), Ids(both));
    EXPECT_TRUE(simulation().CreatedUnits().IsEmpty());
    // A unit outside the grids never takes part in the unit passes.
    EXPECT_FALSE(simulation().UpdatableUnits().Contains(agent));
}

// Tick 1 is no tick of the regular order pass, so the UpdateOrders steps seen here come from the
// list of heroes with changed orders alone.
TEST_F(WorldSimulationTest, AHeroWithChangedOrdersIsUpdatedEvenOutsideTheGrids)
{
    Entity* agent = CreateUnit("Agent_WorldAbility");
    Entity* hero = CreateUnit("Hero_Sedgeborn");
    UpdateAt(0);
    simulation().AddHeroWithChangedOrders(agent);
    simulation().AddHeroWithChangedOrders(hero);
    // A second entry for the same unit has no effect: the agent is updated once, in its first
    // place.
    simulation().AddHeroWithChangedOrders(agent);
    // An order update that changes the hero's orders again keeps it for the next tick.
    steps.onOrders = [&](Entity& unit) {
        if (&unit == hero)
            simulation().AddHeroWithChangedOrders(hero);
    };
    // The list is taken over before its members are updated. If it were cleared afterwards, the
    // hero that the hook adds during its own update would be lost.
    UpdateAt(1);
    // The agent gets its order update from the list but none of the steps that follow, since it is
    // not among the updatable units.
    EXPECT_EQ(steps.steps, (Strings{Step("UpdateOrders", agent), Step("UpdateOrders", hero),
                                    Step("UpdateUserInterface", hero), Step("UpdateCaptureTarget", hero)}));
    // The agent, whose update added nothing, has left the list; the hero stands in it for the next
    // tick.
    EXPECT_EQ(Ids(simulation().HeroesWithAddedOrStoppedOrders()), Ids(hero));
}

// Tick 20 separates the two difficulties: the hard bot runs on it, the easy one not before a tick
// such as 100.
TEST_F(WorldSimulationTest, ThePlayerAiPeriodFollowsTheDifficulty)
{
    Entity* player = AddPlayer(0, 0);
    struct Case
    {
        PlayerAiDifficulty difficulty;
        int32_t tick;
        bool updates;
        Strings asserts;
    };
    // The pairs probe both sides of a period: 30 is off the hard bot's beat, while 40 is a
    // multiple of 20 and still runs nothing when the difficulty is Invalid. None of the cases may
    // raise an assert.
    const Case cases[] = {
        {PlayerAiDifficulty::Easy, 20, false, {}},
        {PlayerAiDifficulty::Easy, 100, true, {}},
        {PlayerAiDifficulty::Hard, 20, true, {}},
        {PlayerAiDifficulty::Hard, 30, false, {}},
        // A player without a bot's difficulty (made without a seat) has no bot to run.
        {PlayerAiDifficulty::Invalid, 40, false, {}},
        {PlayerAiDifficulty::Invalid, 41, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.difficulty)) + " " + std::to_string(c.tick));
        // The recorder answers the simulation's question for the difficulty with this value, so no
        // real bot is needed.
        steps.aiDifficulty = c.difficulty;
        OutputCapture capture;
        UpdateAt(c.tick);
        // The record also holds the steps of other passes that fall on this tick, so the player's
        // step is searched for and not compared with the whole.
        const bool updated =
            std::find(steps.steps.begin(), steps.steps.end(), Step("UpdatePlayerAi", player)) != steps.steps.end();
        EXPECT_EQ(updated, c.updates);
        EXPECT_EQ(capture.Asserts(), c.asserts);
    }
}

// The program's steps take the difficulty the player's hero bot keeps from its seat: the world's
// seats, which this world has none of, are not asked.
TEST_F(WorldSimulationTest, ThePlayersDifficultyIsTheOneItsHeroBotKeeps)
{
    Entity* player = AddPlayer(3, 0);
    // With at most three slots the last index is 2, so seat 3 has none and an answer taken from
    // the slots could not match.
    ASSERT_LE(world.GetPlayerSlots().Count(), 3);
    // Used directly in place of the recorder, whose answer is whatever a test has set.
    WorldSimulationSteps program;
    // Two values in turn show that the answer follows the bot, where a constant would pass for one
    // of them.
    for (PlayerAiDifficulty difficulty : {PlayerAiDifficulty::Easy, PlayerAiDifficulty::Hard})
    {
        player->IPlayer()->ai.HeroAi().SetDifficulty(difficulty);
        EXPECT_EQ(program.AiDifficultyOf(*player), difficulty) << ToString(difficulty);
    }
}

TEST_F(WorldSimulationTest, TheDeadUnitPassDrainsDeathsCausedByDeaths)
{
    Entity* first = CreateUnit("Minion_Fenguard");
    Entity* second = CreateUnit("Minion_Fenguard");
    Entity* tower = CreateUnit("Tower_Highmoor");
    // The second death is recorded while the first is being processed, so the pass has to go on
    // until the list is empty and not stop at the count it started with.
    steps.onDeadUnit = [&](const DeadUnit& record) {
        if (record.deadUnit == first)
            simulation().AddDeadUnit(second, DeathType::NoHitPoints, tower, -1, DamageInfo(), nullptr, nullptr);
    };
    simulation().AddDeadUnit(first, DeathType::NoHitPoints, tower, 3, DamageInfo(), nullptr, nullptr);
    // A dead unit stays in the list until an update processes it.
    EXPECT_TRUE(simulation().IsUnitInDeadList(first));
    UpdateAt(1);
    // Deaths are handled behind the unit passes of the tick, so both records are the last two
    // steps, in the order in which they were added.
    const Strings deaths(steps.steps.end() - 2, steps.steps.end());
    EXPECT_EQ(deaths, (Strings{Step("ProcessDeadUnit", first), Step("ProcessDeadUnit", second)}));
    EXPECT_TRUE(simulation().DeadUnits().IsEmpty());

    OutputCapture capture;
    // The drained record no longer stands in the way, so the same unit can be added again. The
    // next call finds this new record and asserts.
    simulation().AddDeadUnit(first, DeathType::LifetimeExpired, nullptr, -1, DamageInfo(), nullptr, nullptr);
    simulation().AddDeadUnit(first, DeathType::LifetimeExpired, nullptr, -1, DamageInfo(), nullptr, nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"!IsUnitInDeadList(unit)"});
}

// The killer is placed in several lists and in two dead-unit records, once as the dead unit and
// once as the damage dealer, so that its release has to clean up each kind of reference.
TEST_F(WorldSimulationTest, AReleasedUnitLeavesEveryListAndEveryDeadUnitRecord)
{
    // Has to come before the heroes are created: they enter the list at creation, as the check
    // ahead of the first update shows.
    steps.killWhenNoBuffs.insert("Hero_Marrowind");
    Entity* victim = CreateUnit("Minion_Fenguard");
    Entity* killer = CreateUnit("Hero_Marrowind");
    Entity* survivor = CreateUnit("Hero_Marrowind");
    EntityList heroes(killer);
    heroes.PushBack(survivor);
    EXPECT_EQ(Ids(simulation().UnitsToKillWhenNoBuffsOwned()), Ids(heroes));
    UpdateAt(1);
    // Checked every tick whether they still own buffs.
    EXPECT_EQ(std::count(steps.steps.begin(), steps.steps.end(), Step("KillIfNoBuffsOwned", killer)), 1);
    // Added after the update, since an update would have taken the hero out of this list and
    // drained both records below.
    simulation().AddHeroWithChangedOrders(killer);
    simulation().AddDeadUnit(victim, DeathType::NoHitPoints, killer, 0, DamageInfo(), nullptr, nullptr);
    simulation().AddDeadUnit(killer, DeathType::NoHitPoints, victim, -1, DamageInfo(), nullptr, nullptr);

    OutputCapture capture;
    // A unit is released in two calls, and the preparation comes before the entity itself goes.
    world.Entities().PrepareUnitRelease(killer);
    world.Entities().ReleaseEntity(killer);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    for (const EntityList* list :
         {&simulation().UnitsToKillWhenNoBuffsOwned(), &simulation().CreatedUnits(), &simulation().UpdatableUnits(),
          &simulation().UpdatableUnitsNotPlayerOwned(), &simulation().HeroesWithAddedOrStoppedOrders()})
        EXPECT_FALSE(list->Contains(killer));
    EXPECT_EQ(Ids(simulation().UnitsToKillWhenNoBuffsOwned()), Ids(survivor));
    // The killer's own record went with it. The victim's record stays, with its dealer set to
    // null, but the owner index 0 remains and still tells whose kill it was.
    ASSERT_EQ(simulation().DeadUnits().Count(), 1);
    EXPECT_EQ(simulation().DeadUnits().Begin()->deadUnit, victim);
    EXPECT_EQ(simulation().DeadUnits().Begin()->damageDealer, nullptr);
    EXPECT_EQ(simulation().DeadUnits().Begin()->damageDealerOwnerIndex, 0);
}

TEST_F(WorldSimulationTest, DeadUnitsWhoseTimeRanOutAreReleasedEveryFiftiethTick)
{
    Entity* corpse = CreateUnit("Minion_Fenguard");
    Entity* alive = CreateUnit("Minion_Fenguard");
    UpdateAt(0);
    steps.readyForRelease.insert(corpse);
    // The corpse is ready, yet 49 is no tick of the post-death pass, so both units are still
    // there.
    UpdateAt(49);
    EXPECT_EQ(world.Entities().Units().Count(), 2);
    UpdateAt(50);
    EXPECT_EQ(Ids(world.Entities().Units()), Ids(alive));
    // The release also takes the corpse out of the simulation's own list, which would otherwise
    // point to an entity that is gone.
    EXPECT_EQ(Ids(simulation().UpdatableUnits()), Ids(alive));
}

// Agents stay out of the grids and of every unit pass, yet their lifetime runs out and their
// bodies go like those of the units that take part, after them: else they would stay for good.
TEST_F(WorldSimulationTest, AUnitOutsideTheGridsDiesAndIsReleasedAfterThoseInThem)
{
    Entity* corpse = CreateUnit("Minion_Fenguard");
    Entity* agent = CreateUnit("Agent_WorldAbility");
    Entity* alive = CreateUnit("Minion_Fenguard");
    UpdateAt(0);
    EXPECT_FALSE(simulation().UpdatableUnits().Contains(agent));
    steps.readyForRelease.insert(corpse);
    steps.readyForRelease.insert(agent);
    // The ids are read before the update because it releases the corpse and the agent. The agent
    // was created second but is expected last.
    const Strings expected = {Step("UpdatePostDeath", corpse), Step("UpdatePostDeath", alive),
                              Step("UpdatePostDeath", agent)};
    UpdateAt(50);
    Strings postDeath;
    for (const std::string& step : steps.steps)
    {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The colon keeps out longer step names that begin alike.
        if (step.rfind("UpdatePostDeath:", 0) == 0)
            postDeath.push_back(step);
    }
    EXPECT_EQ(postDeath, expected);
    EXPECT_EQ(Ids(world.Entities().Units()), Ids(alive));
}

// At the time of writing each kind of list has a member: hero and creep are updatable, the tower
// is still waiting, the hero has changed orders and the creep has a dead-unit record.
TEST_F(WorldSimulationTest, ListsAndDeadUnitsGoWithTheWorldState)
{
    AddPlayer(1, 1);
    Entity* hero = CreateUnit("Hero_Marrowind", 1);
    Entity* creep = CreateUnit("Minion_Fenguard");
    UpdateAt(0);
    // Created after the update, so it stays among the waiting units, on team 0 and without a
    // player.
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 0);
    const std::string towerAttack = std::to_string(tower->IUnit()->abilities.AttackAbility()->GetId());
    const std::string creepId = std::to_string(creep->GetId());
    simulation().AddHeroWithChangedOrders(hero);
    DamageInfo blow;
    // Given a type and a trait so that the copy can show that the damage details travel with the
    // record.
    blow.damageType = DamageType::Magic;
    blow.damageTraits.PushBack(DamageTrait::TowerVsHero);
    simulation().AddDeadUnit(creep, DeathType::NoHitPoints, hero, 1, blow, nullptr, nullptr);

    OutputCapture capture;
    ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    const std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    // The tower created after the tick waits with its attack ability among the created.
    EXPECT_NE(data.find(RoundTrip::Lines({"\tupdatableUnitsNotPlayerOwned 1", "\tid " + creepId, "\tcreatedAbilities 1",
                                          "\tid " + towerAttack})),
              std::string::npos);
    EXPECT_NE(data.find(RoundTrip::Lines({"\tisZero false", "\tdeadUnitCount 1", "\tdeadUnit",
                                          "\t\tdeadUnit " + creepId, "\t\tdeathType \"NoHitPoints\"",
                                          "\t\tdamageDealer " + std::to_string(hero->GetId()),
                                          "\t\tdamageDealerOwnerIndex 1"})),
              std::string::npos);
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits, data, world));
    const WorldSimulation& copy = other.Simulation();
    EXPECT_EQ(Ids(copy.UpdatableUnits()), Ids(simulation().UpdatableUnits()));
    EXPECT_EQ(Ids(copy.CreatedUnits()), Ids(simulation().CreatedUnits()));
    EXPECT_EQ(Ids(copy.UpdatableUnitsPlayerOwned()), Ids(hero));
    EXPECT_EQ(Ids(copy.HeroesWithAddedOrStoppedOrders()), Ids(hero));
    ASSERT_EQ(copy.DeadUnits().Count(), 1);
    const DeadUnit& record = *copy.DeadUnits().Begin();
    // The copy holds entities of its own, so units are matched by id and not by pointer.
    EXPECT_EQ(record.deadUnit->GetId(), creep->GetId());
    EXPECT_EQ(record.damageDealer->GetId(), hero->GetId());
    EXPECT_EQ(record.damageInfo.damageTraits.Count(), 1);

    // The released dead unit takes its record along; an empty list is its zero flag alone.
    world.Entities().PrepareUnitRelease(creep);
    world.Entities().ReleaseEntity(creep);
    const std::string empty = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    // The line "gameOver" follows the flag at once, which shows that no count is written for an
    // empty list.
    EXPECT_NE(empty.find(RoundTrip::Lines({"\tisZero true", "gameOver"})), std::string::npos);
}

TEST_F(WorldSimulationTest, AStateWhoseListsNameOtherThanUnitsIsRefused)
{
    const std::string player = std::to_string(AddPlayer(0, 0)->GetId());
    Entity* creep = CreateUnit("Minion_Fenguard");
    const std::string unit = std::to_string(creep->GetId());
    // Moves the creep into updatableUnits, the entry that the first case alters.
    UpdateAt(0);
    simulation().AddDeadUnit(creep, DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
    OutputCapture capture;
    ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    WorldStateRecord written(world);
    const std::string data = RoundTrip::Write(RoundTrip::Form::Text, written);
    struct Case
    {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    };
    // Each case changes one spot of a good state. The first three name an existing entity of the
    // wrong kind, while -1 names none at all and gets an error of its own. In the second case the
    // count goes from 0 to 1 along with the new id line, so the text keeps its form.
    const Case cases[] = {
        {"a player among the units", "\tupdatableUnits 1\r\n\tid " + unit, "\tupdatableUnits 1\r\n\tid " + player,
         "An entity reference names an entity of another kind. { Id:" + player + " }"},
        {"a unit among the abilities", "\tcreatedAbilities 0\r\n", "\tcreatedAbilities 1\r\n\tid " + unit + "\r\n",
         "An entity reference names an entity of another kind. { Id:" + unit + " }"},
        {"a player as the dead unit", "\t\tdeadUnit " + unit, "\t\tdeadUnit " + player,
         "An entity reference names an entity of another kind. { Id:" + player + " }"},
        {"a dead-unit record without its unit", "\t\tdeadUnit " + unit, "\t\tdeadUnit -1",
         "An entity reference names no entity a state can hold. { Id:-1 }"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts again from the undamaged text, so the changes do not pile up.
        std::string damaged = data;
        const size_t at = damaged.find(c.from);
        // Stops here if the text to damage is not found; the replace below would throw on that
        // position.
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, c.from.size(), c.to);
        WorldStateRecord read(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, damaged, read);
        EXPECT_FALSE(read.isRead);
        // The first error is read next, so there has to be one.
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(result.errors[0], c.error);
        // The next case reads into the same world, so the state is torn down first.
        other.TeardownState();
    }
}

TEST_F(WorldSimulationTest, TheChecksumSumsTheListsAndTheDeadUnits)
{
    Entity* a = CreateUnit("Minion_Fenguard");
    Entity* b = CreateUnit("Minion_Fenguard");
    int32_t checksum = 0;
    simulation().GetChecksum(checksum);
    // The teams have ids 0 and 1; each minion's attack ability takes the id after it. createdUnits
    // [2, 4]: 0 + 1 x 2, then 1 + 2 x 4; createdAbilities [3, 5]: 0 + 1 x 3, then 1 + 2 x 5.
    EXPECT_EQ(checksum, 11 + 14);
    UpdateAt(0);
    // The variable still holds 25 from the first call, yet 36 is expected and not 61: the call
    // replaces the value and does not add to it.
    simulation().GetChecksum(checksum);
    // updatableUnits and updatableUnitsNotPlayerOwned alike, and the abilities become updatable.
    EXPECT_EQ(checksum, 11 + 11 + 14);
    simulation().AddDeadUnit(b, DeathType::LifetimeExpired, a, -1, DamageInfo(), nullptr, nullptr);
    simulation().GetChecksum(checksum);
    // The record: ids 4 + 2, LifetimeExpired 3, owner -1, five unset enumerations -5, at 0 + 1 x.
    EXPECT_EQ(checksum, 36 + (4 + 2 + 3 - 1 - 5));
}

TEST_F(WorldSimulationTest, TwoWorldsThatCreateTheSameUnitsKeepEqualChecksums)
{
    // The second world never had the recorder, so it is taken from this one to let both run alike.
    world.Simulation().SetSteps(nullptr);
    StartMatch(other, kSeed);
    // Both worlds get the same calls in the same order. Ids follow the order of creation and enter
    // the checksum, so a swap in one world alone would set the sums apart.
    for (World* each : {&world, &other})
    {
        AddPlayer(*each, 0, 0);
        AddPlayer(*each, 1, 1);
        CreateUnit(*each, "Hero_Marrowind", 0);
        CreateUnit(*each, "Hero_Sedgeborn", 1);
        CreateUnit(*each, "Keep_Highmoor", -1, 0);
        CreateUnit(*each, "Agent_WorldAbility");
    }
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        // True at ticks 7, 47, 87 and so on to 287, eight times in all. The remainder by 80 is 7
        // at every other one, so the minions alternate between team 0 and team 1.
        if (tick % 40 == 7)
        {
            for (World* each : {&world, &other})
                CreateUnit(*each, "Minion_Fenguard", -1, tick % 80 == 7 ? 0 : 1);
        }
        // Ends the test at the first tick that fails, since later ones would only repeat the
        // difference.
        ASSERT_TRUE(RunTickInBothWorlds(tick));
    }
    // Two heroes, the keep and eight minions make 11; the agent stays outside the list.
    EXPECT_EQ(world.Simulation().UpdatableUnits().Count(), 11);
}
