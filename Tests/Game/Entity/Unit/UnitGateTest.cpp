/*
 * Checks which units a gate lets in and that gate and unit agree about it, since the relation is
 * held on both sides: the gate lists its units and the unit lists its gates. Tests place units at
 * measured distances, run a gate pass through a whole world tick and compare the two lists by
 * entity id. Changes of position, traits or life show up only at the next scan, whereas releasing
 * an entity takes effect at once. The relation must also survive in the written world state and
 * keep two equally driven worlds at equal checksums. The last test uses a shipped map and updates
 * its gates directly.
 */
#include "Game/Entity/Unit/UnitGate.h"

#include "Core/String/StringLib.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gates of the shipped definition on the Tarn map, each 1.5 in radius: the scan reaches 1.65 beyond
// it, measured to the shapes of the units about it (0.75 for a minion, 1 for a hero).
class UnitGateTest : public TarnUnitWorld
{
protected:
    static UnitGate& GateOf(Entity* unit) { return unit->IUnit()->gate; }
    static std::string Ids(const EntityList& list) { return list.ToString().GetBuffer(); }
    // Formats one id the way a list with a single entity prints, for example [7], so it can be
    // compared with Ids().
    static std::string IdOf(const Entity* unit) { return "[" + std::to_string(unit->GetId()) + "]"; }

    // The simulation's gate pass at its next tick, through a whole tick of the world.
    void RunGatePass()
    {
        // Moves to the next multiple of 50 strictly after the current tick: 0 and 49 give 50,
        // while 50 gives 100. Repeated calls therefore each reach a new pass.
        world.SetTick((world.GetTick() / 50 + 1) * 50);
        RunTick(world);
    }
};

TEST_F(UnitGateTest, OnlyAlliesThatCanMoveOpenAGate)
{
    // With a reach of 1.5 + 1.65 = 3.15 plus a minion's 0.75, a minion counts up to 3.9 from the
    // gate's centre. The enemy and the dead ally are 2 away, so distance isn't what keeps them
    // out. The far one is about 6.3 from this gate and 5.7 from the other.
    Entity* gate = CreateUnit("Gate_Highmoor", 0, 10.0f, 10.0f);
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 12.0f, 10.0f);
    Entity* otherGate = CreateUnit("Gate_Highmoor", 0, 12.0f, 12.0f);
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 10.0f, 13.5f);
    Entity* dead = CreateUnit("Minion_Fenguard", 0, 8.0f, 10.0f);
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        dead->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    Entity* far = CreateUnit("Minion_Fenguard", 0, 16.0f, 8.0f);
    RunGatePass();
    EXPECT_FALSE(GateOf(gate).IsOpen());
    EXPECT_TRUE(GateOf(gate).UnitsInGate().IsEmpty());
    EXPECT_TRUE(GateOf(otherGate).Gates().IsEmpty()) << "a gate is never in a gate";
    EXPECT_TRUE(GateOf(enemy).Gates().IsEmpty());
    EXPECT_TRUE(GateOf(tower).Gates().IsEmpty());
    EXPECT_TRUE(GateOf(far).Gates().IsEmpty());

    // A stunned ally keeps the trait it has without suppression: it opens the gate, at the next scan.
    Entity* stunned = CreateUnit("Minion_Fenguard", 0, 10.0f, 8.0f);
    stunned->IUnit()->traits.AddDynamicTrait(UnitTrait::Stunned);
    EXPECT_FALSE(GateOf(gate).IsOpen());
    RunGatePass();
    EXPECT_TRUE(GateOf(gate).IsOpen());
    EXPECT_EQ(IdOf(stunned), Ids(GateOf(gate).UnitsInGate()));
    EXPECT_EQ(IdOf(gate), Ids(GateOf(stunned).Gates()));
}

TEST_F(UnitGateTest, TheRelationFollowsTheScansOnBothSides)
{
    Entity* first = CreateUnit("Gate_Highmoor", 0, 10.0f, 10.0f);
    Entity* second = CreateUnit("Gate_Highmoor", 0, 15.0f, 10.0f);
    // The minion is 2.5 from both gates. The hero is 2 from the first but about 5.4 from the
    // second, beyond its limit of 3.15 + 1 = 4.15.
    Entity* between = CreateUnit("Minion_Fenguard", 0, 12.5f, 10.0f);
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 10.0f, 12.0f);
    RunGatePass();
    EXPECT_EQ("[" + std::to_string(between->GetId()) + ", " + std::to_string(hero->GetId()) + "]",
              Ids(GateOf(first).UnitsInGate()));
    EXPECT_EQ("[" + std::to_string(first->GetId()) + ", " + std::to_string(second->GetId()) + "]",
              Ids(GateOf(between).Gates()))
        << "in the order the gates were scanned";

    // Walking away changes nothing until the next scan.
    between->IUnit()->basis.MoveToPosition(Vector3(20.0f, 0.0f, 20.0f));
    EXPECT_EQ(2, GateOf(first).UnitsInGate().Count());
    RunGatePass();
    EXPECT_EQ(IdOf(hero), Ids(GateOf(first).UnitsInGate()));
    EXPECT_TRUE(GateOf(between).Gates().IsEmpty());
    // The minion was the second gate's only unit, so a living gate closes once a scan finds it
    // empty.
    EXPECT_FALSE(GateOf(second).IsOpen());

    // A dying gate keeps its flag but lets go of its units at its next scan.
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        first->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    RunGatePass();
    // Unlike the emptied gate above, the dead one still reports open, so IsOpen() alone doesn't
    // tell whether a gate holds units.
    EXPECT_TRUE(GateOf(first).IsOpen());
    EXPECT_TRUE(GateOf(first).UnitsInGate().IsEmpty());
    EXPECT_TRUE(GateOf(hero).Gates().IsEmpty());
}

TEST_F(UnitGateTest, AReleaseLeavesNoTraceInAnyGate)
{
    Entity* gate = CreateUnit("Gate_Highmoor", 0, 10.0f, 10.0f);
    Entity* leaving = CreateUnit("Minion_Fenguard", 0, 11.0f, 10.0f);
    Entity* staying = CreateUnit("Minion_Fenguard", 0, 9.0f, 10.0f);
    Entity* otherGate = CreateUnit("Gate_Highmoor", 0, 9.0f, 13.0f);
    RunGatePass();
    ASSERT_EQ(2, GateOf(gate).UnitsInGate().Count());
    // The staying minion is 1 from the first gate and 3 from the other, so both hold it. That
    // leaves one gate to be found after the first is released.
    ASSERT_EQ(2, GateOf(staying).Gates().Count());
    // No gate pass follows either release, so the entries must be removed by the release itself
    // and not by a later scan.
    Release(world, leaving);
    EXPECT_EQ(IdOf(staying), Ids(GateOf(gate).UnitsInGate()));
    Release(world, gate);
    EXPECT_EQ(IdOf(otherGate), Ids(GateOf(staying).Gates()));
}

TEST_F(UnitGateTest, TheRelationTravelsInTheStateAndKeepsTwoWorldsEqual)
{
    Start(other);
    for (World* each : {&world, &other})
    {
        // Both worlds create the same units in the same order and places, as the checksum
        // comparison requires.
        CreateUnit(*each, "Gate_Highmoor", 0, 10.0f, 10.0f);
        CreateUnit(*each, "Hero_Marrowind", 0, 11.0f, 10.0f);
        CreateUnit(*each, "Minion_Fenguard", 0, 9.0f, 10.0f);
    }
    // Any 101 consecutive ticks include at least two multiples of 50, so the comparison covers
    // gate passes as well as the ticks between them.
    for (int32_t tick = 0; tick < 101; ++tick)
    {
        RunTick(world);
        RunTick(other);
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << tick;
    }
    OutputCapture capture;
    const std::string text = WriteWorldState(world, RoundTrip::Form::Text);
    EXPECT_NE(std::string::npos, text.find("\tgate\r\n\t\t\tisOpen true\r\n\t\t\tunitsInGate 2\r\n"));
    const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
    // The binary state is read into a third world, which has to load the same map first.
    World copy("Copy");
    ASSERT_TRUE(copy.LoadWorld("Tarn_Open"));
    EXPECT_TRUE(ReadWorldState(copy, RoundTrip::Form::Binary, data, world));
    copy.TeardownState();
    copy.Teardown();
}

TEST(ShippedGateTest, EachBaseGateOpensForItsOwnSideOnly)
{
    // Declared before the world, so it is destroyed after it.
    ScopedWorldSystems systems;
    World world{"Server"};
    OutputCapture capture;
    ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
    PlayerSlots seats;
    seats.Setup(g_worldPackageSystem->GetPlayerSlotConfiguration("Highmoor_Open"), PlayerAiDifficulty::Easy);
    ASSERT_TRUE(world.StartNewGame(4711, seats, DebugWorldState(), "Highmoor_Open"));
    std::vector<Entity*> gates;
    for (EntityList::ConstIterator i = world.Entities().Units().Begin(); i != world.Entities().Units().End(); ++i)
    {
        if (StringCompare((*i)->Def()->entityDefId.GetName(), "Gate_Highmoor") == 0)
            gates.push_back(*i);
    }
    ASSERT_EQ(2u, gates.size());
    for (Entity* gate : gates)
    {
        SCOPED_TRACE(gate->IUnit()->ownership.TeamIndex());
        // A unit of each side stands at the gate.
        const Vector3 at = gate->IUnit()->basis.Basis().position;
        // Friend and foe stand 1 to either side of the gate, both well within reach, so only the
        // team can decide. The other team is 1 - team, which turns 0 into 1 and 1 into 0.
        Entity* friendly = TarnUnitWorld::CreateUnit(world, "Minion_Fenguard", gate->IUnit()->ownership.TeamIndex(),
                                                     at.x + 1.0f, at.z);
        TarnUnitWorld::CreateUnit(world, "Minion_Fenguard", 1 - gate->IUnit()->ownership.TeamIndex(), at.x - 1.0f,
                                  at.z);
        // Updating the gate directly at a multiple of 50 avoids a whole world tick, in which the
        // units could move or fight.
        world.SetTick(50);
        gate->IUnit()->gate.Update();
        EXPECT_TRUE(gate->IUnit()->gate.IsOpen());
        EXPECT_EQ("[" + std::to_string(friendly->GetId()) + "]",
                  std::string(gate->IUnit()->gate.UnitsInGate().ToString().GetBuffer()));
    }
    world.TeardownState();
    world.Teardown();
}
} // namespace
