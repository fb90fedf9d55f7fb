/*
 * Checks how a creep camp makes its creeps, takes in overflow creeps and delayed spawns, spreads a
 * fight and dies once it is empty. Camp and creep know each other: the camp lists its units, and
 * each creep holds its camp and its overflow index, so a death or a release has to be seen from
 * both sides. Most tests begin with a camp whose creeps are already spawned, act on it inside a
 * simulation scope and then read those links. Where time matters they update the camp at a chosen
 * second, and the last tests compare the checksums of two worlds.
 */
#include "Game/Entity/Unit/UnitCreepCamp.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The proxy serves two ends here: its definition is read through it, and it tells a delayed spawn
// which unit to create.
Entity* CreepCampProxyOf(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id.GetProxyUnit();
}

// The shipped camp of two wolves, with three overflow places, in the open middle of the shipped
// map.
class UnitCreepCampTest : public HighmoorMatch
{
protected:
    static constexpr float kX = 95.0f;
    static constexpr float kZ = 25.0f;

    static UnitCreepCamp& Of(Entity* camp) { return camp->IUnit()->creepCamp; }

    // Creating the camp unit doesn't bring its creeps; SpawnCreeps adds the two wolves, so callers
    // start with two units.
    static Entity* CampIn(World& target)
    {
        Entity* camp = CreateUnit(target, "CreepCamp_Bogwolf", -1, kX, kZ);
        RunAsSimulation(target, [&] { Of(camp).SpawnCreeps(); });
        return camp;
    }
    Entity* Camp() { return CampIn(world); }

    // Stands at the camp's position but belongs to no camp until AddCreep takes it in.
    Entity* Wolf() { return CreateUnit("Creep_Bogwolf", -1, kX, kZ); }

    void AddOverflow(Entity* camp, Entity* creep)
    {
        // The true asks for an overflow place, so the creep gets an index instead of the -1 of the
        // camp's own creeps.
        RunAsSimulation(world, [&] { Of(camp).AddCreep(creep, true); });
    }

    // A killed creep leaves the camp's list and frees its overflow place at once, without being
    // released.
    void Kill(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    }

    void UpdateAt(Entity* camp, float seconds)
    {
        // Rounding instead of cutting off keeps a product just short of a whole number from losing
        // a tick: 6.03 s is tick 603.
        world.SetTick(static_cast<int32_t>(std::lround(seconds * 100.0f)));
        RunAsSimulation(world, [&] { Of(camp).Update(); });
    }

    // Gives a copy that stays whole while the list changes, which loops that kill the listed
    // creeps depend on.
    static std::vector<Entity*> UnitsOf(const EntityList& list)
    {
        std::vector<Entity*> result;
        for (auto i = list.Begin(); i != list.End(); ++i)
            result.push_back(*i);
        return result;
    }
};
} // namespace

TEST_F(UnitCreepCampTest, TheDefinitionRoundTripsAndANonCampWritesOnlyItsFlag)
{
    const UnitCreepCampDef& shipped = CreepCampProxyOf("CreepCamp_Bogwolf")->IUnit()->Def()->creepCamp;
    ASSERT_TRUE(shipped.isCreepCamp);
    EXPECT_EQ(shipped.dayAggroCondition, UnitCreepCampAggroCondition::OnDamageTaken);
    EXPECT_EQ(shipped.nightAggroCondition, UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget);
    EXPECT_EQ(shipped.AggroCondition(WorldDayNightState::Night), UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget);
    ASSERT_EQ(shipped.unitDefs.Count(), 2);
    EXPECT_STREQ(shipped.unitDefs[1].id.GetName(), "Creep_Bogwolf");
    EXPECT_EQ(shipped.overflowUnitOffsets.Count(), 3);

    // The flag is left false while other fields are filled, so the single line written shows that
    // the flag alone decides whether the rest is written.
    UnitCreepCampDef none;
    none.dayAggroCondition = UnitCreepCampAggroCondition::OnDamageTaken;
    none.unitDefs.PushBack(shipped.unitDefs[0]);
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, none), RoundTrip::Lines({"isCreepCamp false"}));

    UnitCreepCampDef def = shipped;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = RoundTrip::Write(form, def);
        UnitCreepCampDef read;
        EXPECT_TRUE(RoundTrip::Read(form, data, read).IsClean());
        EXPECT_EQ(RoundTrip::Write(form, read), data);
    }
}

TEST_F(UnitCreepCampTest, AnUnknownCreepIsReportedAgainstTheCampDefinition)
{
    // A copy, so the unknown name stays out of the shared definition.
    UnitCreepCampDef def = CreepCampProxyOf("CreepCamp_Bogwolf")->IUnit()->Def()->creepCamp;
    def.unitDefs[1].id.Clear();
    def.unitDefs[1].id.SetName("Creep_Nowhere");
    OutputCapture capture;
    // The definition passed in is the one the error names after "Requested by", which leads a
    // reader to the faulty camp.
    def.ResolveUnitDefs(CreepCampProxyOf("CreepCamp_Bogwolf")->Def());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("EntityDefId not found: Creep_Nowhere\nRequested by: CreepCamp_Bogwolf"),
              std::string::npos)
        << capture.Errors()[0];
}

TEST_F(UnitCreepCampTest, TheCampCreatesItsCreepsAtTheirPlacesInItsFrameOnItsTeamAndLevel)
{
    // Turned a quarter about the vertical: the camp's first axis points along -z, its third along x.
    Basis turned(Vector3(kX, 0.0f, kZ), Vector3(kX + 1.0f, 0.0f, kZ), Vector3(0.0f, 1.0f, 0.0f));
    CreateUnitParams params(CreepCampProxyOf("CreepCamp_Bogwolf"), turned.position, turned.rotation);
    params.teamIndex = 1;
    params.level = 2;
    Entity* camp = nullptr;
    {
        // Creation draws from the world's random stream, so it runs in a scope that lets the
        // stream change. The scope ends before RunAsSimulation begins its own.
        World::RandModifiableScope simulating(world);
        camp = world.Entities().CreateUnit(params);
    }
    ASSERT_NE(camp, nullptr);
    OutputCapture capture;
    RunAsSimulation(world, [&] { Of(camp).SpawnCreeps(); });
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    const std::vector<Entity*> creeps = UnitsOf(Of(camp).Units());
    ASSERT_EQ(creeps.size(), 2u);
    // Row 0 is the camp's right axis and row 2 its forward axis; a creep's offset is measured
    // along these two.
    const Vector3 right = turned.rotation.GetRow(0);
    const Vector3 forward = turned.rotation.GetRow(2);
    const float offsets[2][2] = {{-1.5f, 1.0f}, {1.5f, 1.0f}};
    for (int32_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const IUnit& creep = *creeps[i]->IUnit();
        const Vector3& at = creep.basis.Basis().position;
        // With right along -z and forward along x, creep 0 at (-1.5, 1) stands at x = 95 + 1 = 96
        // and z = 25 + 1.5 = 26.5. A camp that ignored its turn would put it at (93.5, 26).
        EXPECT_NEAR(at.x, kX + offsets[i][0] * right.x + offsets[i][1] * forward.x, 1e-4f);
        EXPECT_NEAR(at.z, kZ + offsets[i][0] * right.z + offsets[i][1] * forward.z, 1e-4f);
        EXPECT_EQ(creep.ownership.TeamIndex(), 1);
        EXPECT_EQ(creep.experience.Level(), 2);
        EXPECT_EQ(creep.creep.CreepCamp(), camp);
        // -1 marks a creep without an overflow place.
        EXPECT_EQ(creep.creep.OverflowIndex(), -1);
        // The creep AI starts from where the creep was made.
        EXPECT_EQ(creep.creep.StartBasis().position.x, at.x);
    }
}

TEST_F(UnitCreepCampTest, OverflowCreepsTakeTheFirstFreePlaceAndOneTooManyIsReportedWithoutAPlace)
{
    Entity* camp = Camp();
    Entity* extra[] = {Wolf(), Wolf(), Wolf()};
    for (Entity* each : extra)
        AddOverflow(camp, each);
    EXPECT_EQ(extra[0]->IUnit()->creep.OverflowIndex(), 0);
    EXPECT_EQ(extra[1]->IUnit()->creep.OverflowIndex(), 1);
    EXPECT_EQ(extra[2]->IUnit()->creep.OverflowIndex(), 2);
    // The overflow creep stands at its place: offset (0, -2) of the unturned camp.
    const Vector3& start = extra[1]->IUnit()->creep.StartBasis().position;
    EXPECT_NEAR(start.x, kX, 0.5f);
    EXPECT_NEAR(start.z, kZ - 2.0f, 0.5f);

    // Places 0 and 2 are held: the next one takes 1.
    Kill(extra[1]);
    EXPECT_EQ(Of(camp).GetFreeOverflowIndex(), 1);
    Entity* late = Wolf();
    AddOverflow(camp, late);
    EXPECT_EQ(late->IUnit()->creep.OverflowIndex(), 1);
    // With places 0, 1 and 2 held, the answer is 3, the number of places, which stands for none
    // free.
    EXPECT_EQ(Of(camp).GetFreeOverflowIndex(), 3);

    Entity* fourth = Wolf();
    OutputCapture capture;
    AddOverflow(camp, fourth);
    // The creep too many is reported but still joins the camp; it only goes without a place.
    EXPECT_EQ(capture.Errors(), Strings{"UnitCreepCamp: Invalid overflowIndex when creating Creep_Bogwolf"});
    EXPECT_EQ(fourth->IUnit()->creep.OverflowIndex(), -1);
    EXPECT_EQ(fourth->IUnit()->creep.CreepCamp(), camp);
    // The camp's own two, the three in overflow places and the one without a place; the killed
    // wolf no longer counts.
    EXPECT_EQ(Of(camp).Units().Count(), 6);
}

TEST_F(UnitCreepCampTest, OnlyDueDelayedSpawnsAreCreatedAndAFourthRequestIsDropped)
{
    Entity* camp = Camp();
    Entity* wolf = CreepCampProxyOf("Creep_Bogwolf");
    // There are only three overflow places, so the fourth request is dropped although its 1 s is
    // the earliest time. Had it been kept, the update at 4 s would have made two creeps.
    for (float time : {5.0f, 3.0f, 9.0f, 1.0f})
        Of(camp).QueueDelayedSpawn(wolf, time, Vector3(kX, 0.0f, kZ - 2.0f));
    ASSERT_EQ(Of(camp).DelayedSpawns().Count(), 3);
    UpdateAt(camp, 4.0f);
    // Only the request for 3 s was due; the others stay in the order in which they were queued.
    ASSERT_EQ(Of(camp).DelayedSpawns().Count(), 2);
    EXPECT_EQ(Of(camp).DelayedSpawns()[0].spawnTime, 5.0f);
    EXPECT_EQ(Of(camp).DelayedSpawns()[1].spawnTime, 9.0f);
    const std::vector<Entity*> creeps = UnitsOf(Of(camp).Units());
    ASSERT_EQ(creeps.size(), 3u);
    // A delayed creep takes an overflow place like one added by hand, here the first.
    EXPECT_EQ(creeps[2]->IUnit()->creep.OverflowIndex(), 0);
    EXPECT_EQ(creeps[2]->IUnit()->creep.CreepCamp(), camp);
}

TEST_F(UnitCreepCampTest, ACampLivesWhileASpawnIsPendingAndDiesEmptyAfterwards)
{
    Entity* camp = Camp();
    Of(camp).QueueDelayedSpawn(CreepCampProxyOf("Creep_Bogwolf"), 6.0f, Vector3(kX, 0.0f, kZ - 2.0f));
    for (Entity* creep : UnitsOf(Of(camp).Units()))
        Kill(creep);
    EXPECT_TRUE(Of(camp).Units().IsEmpty());
    // The camp is empty at 3 s, but the spawn pending for 6 s keeps it alive.
    UpdateAt(camp, 3.0f);
    EXPECT_FALSE(camp->IUnit()->death.IsDead());
    // The update that uses up the last pending spawn also makes its creep, so the camp isn't taken
    // for empty in between.
    UpdateAt(camp, 6.0f);
    EXPECT_FALSE(camp->IUnit()->death.IsDead());
    ASSERT_EQ(Of(camp).Units().Count(), 1);
    Kill(Of(camp).Units().First());
    // Nothing is pending now and the last creep is dead, so the next update ends the camp with a
    // death type of its own.
    UpdateAt(camp, 6.03f);
    EXPECT_TRUE(camp->IUnit()->death.IsDead());
    EXPECT_EQ(camp->IUnit()->death.GetDeathType(), DeathType::CreepCampEmpty);
}

TEST_F(UnitCreepCampTest, AReleasedCreepLeavesItsCamp)
{
    Entity* camp = Camp();
    Entity* first = Of(camp).Units().First();
    Entity* second = Of(camp).Units().GetAt(1);
    world.Entities().PrepareUnitRelease(first);
    world.Entities().ReleaseEntity(first);
    EXPECT_EQ(UnitsOf(Of(camp).Units()), std::vector<Entity*>{second});
    // A released camp leaves no link behind in its creeps.
    world.Entities().PrepareUnitRelease(camp);
    world.Entities().ReleaseEntity(camp);
    EXPECT_EQ(second->IUnit()->creep.CreepCamp(), nullptr);
}

TEST_F(UnitCreepCampTest, ALateOverflowCreepJoinsTheFightOfItsCamp)
{
    Entity* camp = Camp();
    Of(camp).AggroAllCreeps(1);
    // The second call names the same team again, which must not add it twice.
    Of(camp).AggroAllCreeps(1);
    for (Entity* creep : UnitsOf(Of(camp).Units()))
        EXPECT_EQ(creep->IUnit()->creep.AggroTeams().Count(), 1);
    Entity* late = Wolf();
    AddOverflow(camp, late);
    // The wolf joined after the calls and was never provoked itself; it takes over the camp's
    // hostile team on joining, and no other team.
    EXPECT_TRUE(late->IUnit()->creep.HasAggroTeam(1));
    EXPECT_FALSE(late->IUnit()->creep.HasAggroTeam(0));
}

TEST_F(UnitCreepCampTest, PlacementDataDrawsOncePerCreepEvenWithAPercentageOfZero)
{
    // Starts the second world alike, so that its random stream can be compared with that of the
    // first.
    StartMatch(other);
    Entity* plain = CreateUnit(world, "CreepCamp_Bogwolf", -1, kX, kZ);
    Entity* placed = CreateUnit(other, "CreepCamp_Bogwolf", -1, kX, kZ);
    // The placement data has to be there before SpawnCreeps, which reads it for each creep.
    UnitMetaData& data = placed->IUnit()->CreateMetaData();
    data.skinGroupName = "Winter";
    // At 0 the draw can never choose the skin, yet it is still made: leaving it out would shift
    // every later random number.
    data.unitSpawnerSkinGroupNameUsePercentage = 0.0f;
    RunAsSimulation(world, [&] { Of(plain).SpawnCreeps(); });
    RunAsSimulation(other, [&] { Of(placed).SpawnCreeps(); });
    // The plain camp's world draws what the creation draws; the placed camp's two more.
    RandomStream plainAfter = world.GetRandomStreamState();
    RandomStream placedAfter = other.GetRandomStreamState();
    // Two draws for two creeps bring the plain stream level with the placed one; the next number
    // then has to be the same in both.
    plainAfter.NextFloat();
    plainAfter.NextFloat();
    EXPECT_EQ(plainAfter.NextFloat(), placedAfter.NextFloat());
}

TEST_F(UnitCreepCampTest, AWorldWithACampReadsBackWithEqualChecksums)
{
    Entity* camp = Camp();
    // Together with the next two calls this fills the state with a hostile team, a pending spawn
    // and an overflow creep, so the reading has something of each to restore.
    Of(camp).AggroAllCreeps(0);
    Of(camp).QueueDelayedSpawn(CreepCampProxyOf("Creep_Bogwolf"), 9.0f, Vector3(kX, 0.0f, kZ - 2.0f));
    AddOverflow(camp, Wolf());
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string data = WriteWorldState(world, form);
        {
            OutputCapture capture;
            ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
        }
        EXPECT_TRUE(ReadWorldState(other, form, data, world));
        Entity* copy = other.Entities().FindEntity(camp->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Of(copy).Units().IdChecksum(), Of(camp).Units().IdChecksum());
        ASSERT_EQ(Of(copy).DelayedSpawns().Count(), 1);
        EXPECT_EQ(Of(copy).DelayedSpawns()[0].proxySpawnUnit, CreepCampProxyOf("Creep_Bogwolf"));
        // The camp's own creeps are units 0 and 1, so the overflow creep comes third.
        const Entity* overflow = Of(copy).Units().GetAt(2);
        EXPECT_EQ(overflow->IUnit()->creep.OverflowIndex(), 0);
        EXPECT_TRUE(overflow->IUnit()->creep.HasAggroTeam(0));
        // The link has to point at the camp of the world read into, not at the one in the first
        // world.
        EXPECT_EQ(overflow->IUnit()->creep.CreepCamp(), copy);
        EXPECT_TRUE(HaveEqualChecksums(world, other));
        OutputCapture capture;
        // The other world is emptied at the end of each pass, because the next form loads the map
        // into it again.
        other.TeardownState();
        other.Teardown();
    }
}

TEST_F(UnitCreepCampTest, TwoWorldsRunningTheirCampsKeepEqualChecksums)
{
    StartMatch(other);
    Entity* camps[] = {CampIn(world), CampIn(other)};
    // The id is kept because the camps are gone by the end, when their pointers can no longer be
    // used; equal ids let one number find either camp.
    const int32_t campId = camps[0]->GetId();
    ASSERT_EQ(camps[1]->GetId(), campId);
    // Due at 2 s, between the two killings, so the camps outlive the first one.
    for (Entity* camp : camps)
        Of(camp).QueueDelayedSpawn(CreepCampProxyOf("Creep_Bogwolf"), 2.0f, Vector3(kX, 0.0f, kZ - 2.0f));
    int32_t createdLate = 0;
    for (int32_t tick = 0; tick < 400; ++tick)
    {
        if (tick == 250)
            createdLate = Of(camps[0]).Units().Count();
        // Every creep the camps hold dies at 1 s and at 2.5 s.
        if (tick == 100 || tick == 250)
        {
            for (int32_t i = 0; i < 2; ++i)
            {
                World& target = i == 0 ? world : other;
                RunAsSimulation(target, [&] {
                    // Walks a copy, since each death takes a creep out of the camp's list.
                    for (Entity* creep : UnitsOf(Of(camps[i]).Units()))
                        creep->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
                });
            }
        }
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    // The world's camp pass created the pending creep at 2 s; once it was dead too the camps died
    // and were released.
    EXPECT_EQ(createdLate, 1);
    for (World* each : {&world, &other})
        EXPECT_EQ(each->Entities().FindEntity(campId, EntityType::Unit), nullptr);
}
