/*
 * Takes a creep camp spawner through its life: the first camp, respawns, baited camps, whatever
 * holds it back, and the writing and reading of its state. Most tests set the world's tick by hand
 * and run single updates inside a simulation scope, so that a spawn shows as a change of the spawn
 * count. Definitions speak in seconds and ticks are hundredths of a second, so 30 s is tick 3000.
 * The definition belongs to the proxy unit and is shared by the tests, which is why the fixtures
 * that change it keep a copy and put it back.
 */
#include "Game/Entity/Unit/UnitCreepCampSpawner.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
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

Entity* ProxyOf(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id.GetProxyUnit();
}

// Hands out the definition itself, not a copy, so a test's write reaches the spawners it works
// with and lasts until something puts the old values back.
UnitCreepCampSpawnerDef& ShippedDef()
{
    return ProxyOf("CreepCampSpawner_Bogwolf")->IUnit()->Def()->creepCampSpawner;
}

UnitCreepCampSpawner& Of(Entity* spawner)
{
    return spawner->IUnit()->creepCampSpawner;
}

// The shipped spawner of the wolves' camp: first at 30 s, again 60 s after each camp's end, the
// pack when baited. A test may change its definition; it is put back.
class UnitCreepCampSpawnerTest : public HighmoorMatch
{
protected:
    UnitCreepCampSpawnerTest()
        : kept(ShippedDef())
    {
    }
    ~UnitCreepCampSpawnerTest() override
    {
        // The definition outlives the fixture, so a value left changed here would reach the next
        // test in the same process.
        ShippedDef() = kept;
        TeardownWorlds();
    }

    // Team -1 is neither of the teams 0 and 1 whose minimap icons the tests ask about.
    Entity* Spawner(World& target) { return CreateUnit(target, "CreepCampSpawner_Bogwolf", -1, 95.0f, 25.0f); }

    // One spawner update at the tick, inside the tick's simulation.
    static void UpdateAt(World& target, Entity* spawner, int32_t tick)
    {
        // Update takes no time of its own, so the tick has to be set before it runs.
        target.SetTick(tick);
        RunAsSimulation(target, [&] { Of(spawner).Update(); });
    }

    // The spawner's updates every 50 ticks from fromTick to toTick; the ticks at which camps came.
    static std::vector<int32_t> RunUntil(World& target, Entity* spawner, int32_t toTick, int32_t fromTick = 0)
    {
        std::vector<int32_t> spawnTicks;
        // Both ends are visited: 0 to 6000 makes 121 updates, and equal ends make exactly one.
        for (int32_t tick = fromTick; tick <= toTick; tick += 50)
        {
            // Comparing the count instead of the camp pointer finds a second camp as well as the
            // first.
            const int32_t before = Of(spawner).SpawnCount();
            UpdateAt(target, spawner, tick);
            if (Of(spawner).SpawnCount() != before)
                spawnTicks.push_back(tick);
        }
        return spawnTicks;
    }

    // The camp leaves the world at the tick, as the world releases a dead unit.
    static void ReleaseCamp(World& target, Entity* spawner, int32_t tick)
    {
        // The next respawn counts from the moment of release, so the tick must stand before the
        // camp goes.
        target.SetTick(tick);
        // Fetched first, because the spawner answers null once its camp is released.
        Entity* camp = Of(spawner).CreepCamp();
        target.Entities().PrepareUnitRelease(camp);
        target.Entities().ReleaseEntity(camp);
    }

    UnitCreepCampSpawnerDef kept;
};
} // namespace

TEST_F(UnitCreepCampSpawnerTest, TheFirstCampComesAtTheFirstVisitAtThirtySeconds)
{
    Entity* spawner = Spawner(world);
    EXPECT_EQ(Of(spawner).NextRespawnTime(), 30.0f);
    // The run goes on to 60 s while the camp lives, so the single entry also shows that a living
    // camp holds back the next one.
    EXPECT_EQ(RunUntil(world, spawner, 6000), std::vector<int32_t>{3000});
    Entity* camp = Of(spawner).CreepCamp();
    ASSERT_NE(camp, nullptr);
    EXPECT_STREQ(camp->Def()->entityDefId.GetName(), "CreepCamp_Bogwolf");
    EXPECT_EQ(camp->IUnit()->creepCamp.CreepCampSpawner(), spawner);
    // The creeps are there after the same update that made the camp; nothing here asks the camp
    // for them.
    EXPECT_EQ(camp->IUnit()->creepCamp.Units().Count(), 2);
    EXPECT_EQ(camp->IUnit()->experience.Level(), 0);
    EXPECT_TRUE(Of(spawner).IsMinimapIconVisibleToTeam(0));
    EXPECT_TRUE(Of(spawner).IsMinimapIconVisibleToTeam(1));
}

TEST_F(UnitCreepCampSpawnerTest, AReleasedCampComesBackARespawnTimeLaterOneLevelHigher)
{
    Entity* spawner = Spawner(world);
    RunUntil(world, spawner, 3000);
    // Tick 10000 is 100 s, and with the respawn time of 60 s the next camp is due at 160 s, tick
    // 16000.
    ReleaseCamp(world, spawner, 10000);
    EXPECT_EQ(Of(spawner).CreepCamp(), nullptr);
    EXPECT_FLOAT_EQ(Of(spawner).NextRespawnTime(), 160.0f);
    // Starts one visit after the release; steps of 50 from 10050 meet tick 16000 exactly.
    EXPECT_EQ(RunUntil(world, spawner, 20000, 10050), std::vector<int32_t>{16000});
    ASSERT_NE(Of(spawner).CreepCamp(), nullptr);
    EXPECT_EQ(Of(spawner).CreepCamp()->IUnit()->experience.Level(), 1);
    EXPECT_EQ(Of(spawner).SpawnCount(), 2);
}

TEST_F(UnitCreepCampSpawnerTest, ASpawnerThatDoesNotRespawnMakesOneCampOnly)
{
    ShippedDef().doesInfinitelyRespawn = false;
    Entity* spawner = Spawner(world);
    RunUntil(world, spawner, 3000);
    OutputCapture capture;
    ReleaseCamp(world, spawner, 10000);
    // A spawner without a respawn time schedules nothing and asserts nothing.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // Goes on to 400 s, far past the 160 s at which a respawning spawner would have made its
    // second camp.
    EXPECT_TRUE(RunUntil(world, spawner, 40000, 10050).empty());
    EXPECT_EQ(Of(spawner).SpawnCount(), 1);
}

TEST_F(UnitCreepCampSpawnerTest, TheDebugSwitchesSpawnAtOnceOrNotAtAll)
{
    Entity* spawner = Spawner(world);
    world.GetDebugWorldState().disableCreepSpawning = true;
    // The run passes tick 3000, when the first camp is due, so only the switch can have kept it
    // away.
    EXPECT_TRUE(RunUntil(world, spawner, 6000).empty());
    world.GetDebugWorldState().disableCreepSpawning = false;
    world.GetDebugWorldState().instantRespawnTimes = true;
    // One update at tick 0, long before the 30 s still set as the spawn time: the camp comes from
    // the instant switch alone.
    EXPECT_EQ(RunUntil(world, spawner, 0), std::vector<int32_t>{0});
    ReleaseCamp(world, spawner, 50);
    // Released at tick 50 and back at the next visit, tick 100, instead of 60 s later.
    EXPECT_EQ(RunUntil(world, spawner, 100, 100), std::vector<int32_t>{100});
}

TEST_F(UnitCreepCampSpawnerTest, ALaterRespawnTimeWinsUnlessForced)
{
    Entity* spawner = Spawner(world);
    world.SetTick(1000);
    // The time given is a delay from now, which is 10 s. 10 + 5 = 15 is earlier than the 30
    // already set, so 30 stays.
    Of(spawner).SetNextRespawnTime(5.0f, false);
    EXPECT_EQ(Of(spawner).NextRespawnTime(), 30.0f);
    // 10 + 25 = 35 is later than 30 and replaces it.
    Of(spawner).SetNextRespawnTime(25.0f, false);
    EXPECT_EQ(Of(spawner).NextRespawnTime(), 35.0f);
    // Forced, the earlier 10 + 5 = 15 replaces even the later 35.
    Of(spawner).SetNextRespawnTime(5.0f, true);
    EXPECT_EQ(Of(spawner).NextRespawnTime(), 15.0f);
}

TEST_F(UnitCreepCampSpawnerTest, ATeamLearnsThatTheCampIsGoneOnlyBySeeingTheSpawner)
{
    Entity* spawner = Spawner(world);
    RunUntil(world, spawner, 3000);
    // While the camp lives, a team that doesn't see the spawner keeps its icon.
    Of(spawner).UpdateMinimapIcon(0, false);
    EXPECT_TRUE(Of(spawner).IsMinimapIconVisibleToTeam(0));
    ReleaseCamp(world, spawner, 4000);
    // After the release the two teams differ only in sight: team 0 doesn't see the spawner and
    // keeps the stale icon, team 1 sees it and loses the icon.
    Of(spawner).UpdateMinimapIcon(0, false);
    Of(spawner).UpdateMinimapIcon(1, true);
    EXPECT_TRUE(Of(spawner).IsMinimapIconVisibleToTeam(0));
    EXPECT_FALSE(Of(spawner).IsMinimapIconVisibleToTeam(1));
}

TEST_F(UnitCreepCampSpawnerTest, CampsThatAreNoCampsAreReported)
{
    const EntityDef* owner = ProxyOf("CreepCampSpawner_Bogwolf")->Def();
    {
        // The unchanged definition reports nothing, so both errors further down come from the two
        // names put in below.
        OutputCapture capture;
        ShippedDef().Validate(owner);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors());
    }
    // A copy, so the wrong names never enter the shared definition.
    UnitCreepCampSpawnerDef def = ShippedDef();
    def.creepCampDef.Clear();
    def.creepCampDef.SetName("Wave_Dynamic");
    def.baitedCreepCampDefs.ids[0].Clear();
    def.baitedCreepCampDefs.ids[0].SetName("Creep_Bogwolf");
    OutputCapture capture;
    def.Validate(owner);
    // One error for each wrong name, the ordinary camp before the baited one; the texts below are
    // matched in that order.
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_NE(capture.Errors()[0].find("specifies Wave_Dynamic but it is not a creep camp."), std::string::npos)
        << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[1].find("specifies Creep_Bogwolf as a baited camp but it is not a creep camp."),
              std::string::npos)
        << capture.Errors()[1];
}

TEST_F(UnitCreepCampSpawnerTest, TheDefinitionAndTheStateRoundTrip)
{
    UnitCreepCampSpawnerDef def = ShippedDef();
    // Puts at least one entry in the quest list, so that each form has to carry it.
    def.cannotSpawnWhenTheseQuestsActive.PushBack(QuestType::KillDragon);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, def);
        UnitCreepCampSpawnerDef read;
        EXPECT_TRUE(RoundTrip::Read(form, data, read).IsClean());
        // Equality is judged by writing the read definition again and comparing the data, which
        // needs no comparison of single fields.
        EXPECT_EQ(RoundTrip::Write(form, read), data);
    }
    // Without respawning the respawn time is not written.
    def.doesInfinitelyRespawn = false;
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def).find("respawnTime"), std::string::npos);

    Entity* spawner = Spawner(world);
    // The state is written with a living camp, so the link between spawner and camp has to survive
    // the reading too.
    RunUntil(world, spawner, 3000);
    const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    }
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary, data, world));
    // Reading keeps entity ids, so the spawner's id from the first world finds its counterpart in
    // the other.
    Entity* copy = other.Entities().FindEntity(spawner->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Of(copy).SpawnCount(), 1);
    ASSERT_NE(Of(copy).CreepCamp(), nullptr);
    // The link has to lead to the spawner of the world read into, not back to the one it was
    // written from.
    EXPECT_EQ(Of(copy).CreepCamp()->IUnit()->creepCamp.CreepCampSpawner(), copy);
    EXPECT_TRUE(HaveEqualChecksums(world, other));

    // The visibility list needs one entry for each of the two teams, so a count of 3 is refused.
    // The message is searched for among the errors, whatever else the short text brings up.
    const RoundTrip::ReadResult refused = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"nextRespawnTime 1.0", "spawnCount 0", "isMinimapIconVisibleToTeamCount 3"}), Of(spawner));
    EXPECT_NE(std::find_if(refused.errors.begin(), refused.errors.end(),
                           [](const std::string& error) {
                               return error.find("isMinimapIconVisibleToTeamCount does not have correct count. 3 "
                                                 "specified but 2 required.") != std::string::npos;
                           }),
              refused.errors.end())
        << testing::PrintToString(refused.errors);
}

TEST_F(UnitCreepCampSpawnerTest, TwoWorldsRunningTheirSpawnersKeepEqualChecksums)
{
    // Short times bring the first camp at about tick 100 and leave room for a respawn after the
    // deaths at tick 200, all within 600 ticks.
    ShippedDef().initialSpawnTime = 1.0f;
    ShippedDef().respawnTime = 1.0f;
    StartMatch(other);
    Entity* spawners[] = {Spawner(world), Spawner(other)};
    for (int32_t tick = 0; tick < 600; ++tick)
    {
        // The camps' creeps all die at 2 s: the empty camps die, go and come back.
        if (tick == 200)
        {
            for (int32_t i = 0; i < 2; ++i)
            {
                World& target = i == 0 ? world : other;
                Entity* camp = Of(spawners[i]).CreepCamp();
                ASSERT_NE(camp, nullptr);
                // Dying creeps leave the camp's list, so they are gathered first and killed from
                // the copy.
                std::vector<Entity*> creeps;
                for (auto c = camp->IUnit()->creepCamp.Units().Begin(); c != camp->IUnit()->creepCamp.Units().End();
                     ++c)
                    creeps.push_back(*c);
                RunAsSimulation(target, [&] {
                    for (Entity* creep : creeps)
                        creep->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
                });
            }
        }
        // The worlds advance in step, and the first tick that fails ends the test, which keeps the
        // report at the place where they part.
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    for (Entity* spawner : spawners)
    {
        // Two camps each: the one whose creeps were killed and the one that came after it.
        EXPECT_EQ(Of(spawner).SpawnCount(), 2);
        EXPECT_NE(Of(spawner).CreepCamp(), nullptr);
    }
}

namespace
{
// The shipped spawner in the worlds of the buff tests, whose Test_BuffA may hear its events or
// keep it from spawning. The package has no walkable ground, so each creep's place is reported.
class CreepCampSpawnerBuffTest : public BuffUnitWorld
{
protected:
    // Two shared values are kept here, the spawner's definition and the world constant that names
    // the disabling buff, since the tests write to both.
    CreepCampSpawnerBuffTest()
        : kept(ShippedDef())
        , keptDisablingBuff(g_worldConst->buff.creepCampSpawnDisablingBuff)
    {
        spawner = CreateUnit("CreepCampSpawner_Bogwolf", -1, 0);
    }
    ~CreepCampSpawnerBuffTest() override
    {
        ShippedDef() = kept;
        g_worldConst->buff.creepCampSpawnDisablingBuff = keptDisablingBuff;
    }

    // The start delay decides the state a test gets: with 0 the buff starts at the next
    // UpdatePendingBuffs, with a long delay it stays pending.
    Entity* AddBuff(float startDelay = 0.0f)
    {
        BuffSetup setup;
        setup.firstSpawner = spawner;
        setup.ownershipUnit = spawner;
        setup.proxySourceAbility = Proxy("Test_Strike");
        setup.level = 0;
        setup.startDelay = startDelay;
        return spawner->IUnit()->buffs.AddBuff(Proxy("Test_BuffA"), setup, false);
    }

    Entity* SpawnCamp(int32_t baitIndex)
    {
        Entity* camp = nullptr;
        // Takes in the reports about the creeps' places. It takes in asserts as well, so a test
        // that wants to see one must call the spawner directly.
        OutputCapture capture;
        RunAsSimulation(server, [&] { camp = Of(spawner).SpawnCamp(baitIndex); });
        return camp;
    }

    void UpdateAt(int32_t tick)
    {
        server.SetTick(tick);
        OutputCapture capture;
        RunAsSimulation(server, [&] { Of(spawner).Update(); });
    }

    UnitCreepCampSpawnerDef kept;
    EntityDefId keptDisablingBuff;
    Entity* spawner = nullptr;
};
} // namespace

TEST_F(CreepCampSpawnerBuffTest, ABaitedRespawnMakesTheBaitedCampAndTellsTheSpawnersBuffs)
{
    int32_t heard = 0;
    AddAction(EventGroup("Test_BuffA", BuffActionTriggerEvent::OnCreepCampRespawnedWithBait),
              [&heard](const WorldActionParams&) { ++heard; });
    AddBuff();
    spawner->IUnit()->buffs.UpdatePendingBuffs();
    // Bait index 0 picks the first baited camp, the pack, and raises the event once.
    Entity* camp = SpawnCamp(0);
    ASSERT_NE(camp, nullptr);
    EXPECT_STREQ(camp->Def()->entityDefId.GetName(), "CreepCamp_BogwolfPack");
    EXPECT_EQ(heard, 1);

    // The spawner refuses a new camp while the old one lives, so the pack has to go before the
    // next call.
    server.Entities().PrepareUnitRelease(camp);
    server.Entities().ReleaseEntity(camp);
    ShippedDef().baitedCreepCampDefs.ids.PushBack(ShippedDef().baitedCreepCampDefs.ids[0]);
    // An index without a baited camp behind it falls back to the ordinary camp and raises no bait
    // event, so the count stays at 1.
    camp = SpawnCamp(5);
    ASSERT_NE(camp, nullptr);
    EXPECT_STREQ(camp->Def()->entityDefId.GetName(), "CreepCamp_Bogwolf");
    EXPECT_EQ(heard, 1);
    // A camp that lives is not made again.
    OutputCapture capture;
    EXPECT_EQ(Of(spawner).SpawnCamp(-1), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"creepCamp == NULL"});
}

TEST_F(CreepCampSpawnerBuffTest, TheDisablingBuffKeepsTheSpawnerWaitingActiveOrPending)
{
    // The constant names the buff that blocks spawning; here the test buff takes that part.
    g_worldConst->buff.creepCampSpawnDisablingBuff.SetName("Test_BuffA");
    // With a delay of 100 s the buff is still pending at 30 s, when the camp is due, and blocks it
    // all the same.
    AddBuff(100.0f);
    UpdateAt(3000);
    EXPECT_EQ(Of(spawner).SpawnCount(), 0);
    spawner->IUnit()->buffs.ReleaseAllBuffs(true);
    EXPECT_FALSE(spawner->IUnit()->buffs.HasPendingBuff(Proxy("Test_BuffA")));
    AddBuff();
    // Starts the second buff, so the visit at tick 3050 meets an active one.
    spawner->IUnit()->buffs.UpdatePendingBuffs();
    UpdateAt(3050);
    EXPECT_EQ(Of(spawner).SpawnCount(), 0);
    spawner->IUnit()->buffs.ReleaseAllBuffs(true);
    // The missed time isn't lost: the camp has been due since 30 s and comes at the first visit
    // without the buff.
    UpdateAt(3100);
    EXPECT_EQ(Of(spawner).SpawnCount(), 1);
}

namespace
{
// The skirmish on the shipped map, whose wolves' camp stands in the open middle away from the lane.
class ShippedCreepCampTest : public HighmoorMatch
{
protected:
    ShippedCreepCampTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
    }
};
} // namespace

TEST_F(ShippedCreepCampTest, EachPlacedSpawnerMakesItsCampOnTheShippedMap)
{
    std::vector<Entity*> spawners;
    const EntityList& units = world.Entities().Units();
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if (std::string((*i)->Def()->entityDefId.GetName()) == "CreepCampSpawner_Bogwolf")
            spawners.push_back(*i);
    }
    // One in each half of the jungle.
    ASSERT_EQ(spawners.size(), 2u);
    for (Entity* spawner : spawners)
        EXPECT_EQ(Of(spawner).NextRespawnTime(), 30.0f);
    // Without this the camps would wait for 30 s, far beyond the few ticks run below.
    world.GetDebugWorldState().instantRespawnTimes = true;
    OutputCapture capture;
    // 51 ticks cover a whole interval of 50 with both ends, so a spawner visited every 50 ticks
    // gets its turn.
    for (int32_t tick = 0; tick < 51; ++tick)
    {
        world.ExecuteTick();
        // The tick number is moved on by hand after each executed tick.
        world.SetTick(world.GetTick() + 1);
    }
    // The streamed message is evaluated only when the check fails, so element 0 is read only from
    // a list that has one.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    for (Entity* spawner : spawners)
    {
        const Entity* camp = Of(spawner).CreepCamp();
        ASSERT_NE(camp, nullptr);
        EXPECT_EQ(camp->IUnit()->creepCamp.Units().Count(), 2);
        // Even with instant respawns a spawner stays at one camp while that camp lives.
        EXPECT_EQ(Of(spawner).SpawnCount(), 1);
    }
}
