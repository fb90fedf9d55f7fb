/*
 * Checks the world actions that create units: scattered units, buff agents, and skillshot
 * projectiles fired singly or in an arc. Record tests cover their archive form and the limit on
 * counts. The first fixture builds an action, sets the numbers behind its value types and executes
 * it in a world whose random stream may be used. The tests then read back the units' positions,
 * owners, links and buffs, and in some cases count the random draws. The second fixture links
 * units to wave spawners on a full map. Each fixture ends with two worlds that do the same work
 * and have to keep equal checksums.
 */
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/CreateBuffAgentOffsetFromActorAtomic.h"
#include "Game/World/Action/CreateEntitiesOffsetFromActorAtomic.h"
#include "Game/World/Action/CreateSkillshotProjectileAtomic.h"
#include "Game/World/Action/CreateSkillshotProjectilesInTargetedArcAtomic.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/CreatedUnitWorld.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using CreatedUnitActionsKind = WorldActionType;
using WorldActionOfKind::As;
using WorldActionOfKind::MakeAction;
using Value = WorldActionValueType;
using Vector = WorldActionVector3ValueType;
using Targeting = WorldActionTargetingType;
using Bounds = WorldActionCreatedEntityBoundsType;
using Link = WorldActionCreatedEntityLinkType;
using Actor = WorldActionActor;
using Strings = std::vector<std::string>;

// Lets EXPECT_EQ compare the three numbers exactly and print them on failure. It serves positions
// that have to match to the bit; ExpectNear is for those that come out of angles or scaling.
std::vector<float> CreatedUnitActionsXyz(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

// Checks each axis by itself, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CreatedUnitActionsRecordTest, EveryKindWritesItsFieldsAndOnlyTheBoundsItUses)
{
    struct Case
    {
        const char* name;
        CreatedUnitActionsKind kind;
        std::function<void(WorldAction&)> fill;
        Strings present;
        // Fields that must not appear. A bounds type writes its own values alone, so a box shows
        // no radius and a projectile with the definition's bounds shows neither.
        Strings absent;
    };
    const Case cases[] = {
        {"agent",
         CreatedUnitActionsKind::CreateBuffAgentOffsetFromActor,
         nullptr,
         {"actor \"\"\r\n\tbuffAgentOverrideRadiusValue \"\"\r\n\tbuff \"\"\r\n\tcopyParentBuffValues false\r\n"
          "\toffsetInEntitySpace"},
         {}},
        {"scatter",
         CreatedUnitActionsKind::CreateEntitiesOffsetFromActor,
         nullptr,
         {"minInterEntitySpacing", "unitTypeToCreate \"\"\r\n\tunitOwnerActor \"\"",
          "createdUnitLinkType \"\"\r\n\tskinGroupInheritanceActor \"\"\r\n\tcreationCallbackActor \"\""},
         {}},
        {"defined bounds",
         CreatedUnitActionsKind::CreateSkillshotProjectile,
         [](WorldAction& a) { As<CreateSkillshotProjectileAtomic>(a).projectile.boundsType = Bounds::EntityDefined; },
         {"boundsType \"EntityDefined\"\r\n\tbuffOnProjectile \"\"", "hasRange false\r\n\toverheadOverrideOffset"},
         {"projectileBoundingRadiusValue", "halfBoundingBox", "rangeValue"}},
        {"box with range",
         CreatedUnitActionsKind::CreateSkillshotProjectile,
         [](WorldAction& a) {
             auto& atomic = As<CreateSkillshotProjectileAtomic>(a);
             atomic.projectile.boundsType = Bounds::BoundingBox;
             // The range value is written only when this flag is set; the row with the
             // definition's bounds lists rangeValue among the absent fields.
             atomic.hasRange = true;
         },
         {"boundsType \"BoundingBox\"\r\n\thalfBoundingBoxWidthValue \"\"\r\n\thalfBoundingBoxLengthValue \"\"",
          "hasRange true\r\n\trangeValue \"\""},
         {"projectileBoundingRadiusValue"}},
        {"arc with radius",
         CreatedUnitActionsKind::CreateSkillshotProjectilesInTargetedArc,
         [](WorldAction& a) {
             // The arc embeds the same projectile record as the single shot, so the choice of
             // bounds fields has to hold there as well.
             As<CreateSkillshotProjectilesInTargetedArcAtomic>(a).projectile.boundsType = Bounds::BoundingRadius;
         },
         {"projectileSpawnRadiusValue \"\"\r\n\tprojectile \"\"",
          "boundsType \"BoundingRadius\"\r\n\tprojectileBoundingRadiusValue \"\""},
         {"halfBoundingBox"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldAction action = MakeAction(each.kind);
        ASSERT_NE(action.atomic, nullptr);
        if (each.fill != nullptr)
            each.fill(action);
        // Written once and searched for all pieces of the row; the full text is printed with a
        // piece that fails.
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
        for (const std::string& piece : each.present)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        for (const std::string& piece : each.absent)
            EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\n" << text;
        ExpectRoundTrip(action);
    }
}

// A bounds type left unset matches none of the known ones, so the writer runs into an assert whose
// whole condition is "false". The written text itself is not looked at.
TEST(CreatedUnitActionsRecordTest, AProjectileWithoutBoundsTypeReportsWhenWritten)
{
    WorldAction action = MakeAction(CreatedUnitActionsKind::CreateSkillshotProjectile);
    OutputCapture capture;
    RoundTrip::Write(RoundTrip::Form::Text, action);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST(CreatedUnitActionsRecordTest, ACountBeyondTheCapacityIsReportedAndCut)
{
    struct Case
    {
        float value;
        int32_t expected;
        Strings asserts;
    };
    // Fractions are cut, so 2.9 gives 2, and 1000.5 becomes 1000 without a report. Negative
    // numbers and NaN count as 0 in silence. From 1001 on the result is held at 1000 and reported.
    // 3.0e9 lies beyond the int32_t maximum of 2147483647, so a plain conversion could not be
    // relied on for it.
    const Case cases[] = {
        {2.9f, 2, {}},
        {0.5f, 0, {}},
        {-3.0f, 0, {}},
        {1000.0f, 1000, {}},
        {1000.5f, 1000, {}},
        {std::nanf(""), 0, {}},
        {1001.0f, 1000, {"count <= CreatedEntities::kMaxCount"}},
        {3.0e9f, 1000, {"count <= CreatedEntities::kMaxCount"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.value);
        OutputCapture capture;
        EXPECT_EQ(CreatedEntities::Count(each.value), each.expected);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

// Helpers that build an action with the fields most tests share, and run it. Tests change further
// fields through As before running. Counts and radii are given as value types, so SetValue has to
// supply a number the test depends on.
class CreatedUnitActionsTest : public CreatedUnitWorld
{
protected:
    // Scatters count units of kind around the current spawner with min and max offset.
    static WorldAction ScatterAction(const char* kind, Value count, const Vector2& minOffset, const Vector2& maxOffset,
                                     float spacing)
    {
        WorldAction action = MakeAction(CreatedUnitActionsKind::CreateEntitiesOffsetFromActor);
        auto& atomic = As<CreateEntitiesOffsetFromActorAtomic>(action);
        atomic.actor = Actor::CurrentSpawner;
        // In the actor's space x points to its right and y forward. Equal minimum and maximum
        // leave a single point to stand on.
        atomic.minOffsetInEntitySpace = minOffset;
        atomic.maxOffsetInEntitySpace = maxOffset;
        atomic.minInterEntitySpacing = spacing;
        atomic.unit.unitTypeToCreate.SetName(kind);
        atomic.unit.unitCountValue = count;
        return action;
    }

    // Fills the values for each bounds type, whichever is chosen: Radius0 for a round projectile,
    // Radius1 and Radius2 for the half width and half length of a box. Those the chosen type does
    // not use have no effect.
    static WorldAction ProjectileAction(Bounds bounds)
    {
        WorldAction action = MakeAction(CreatedUnitActionsKind::CreateSkillshotProjectile);
        auto& atomic = As<CreateSkillshotProjectileAtomic>(action);
        atomic.targetingType = Targeting::DirectionTarget;
        atomic.projectile.projectile.SetName("Test_Bolt");
        atomic.projectile.boundsType = bounds;
        atomic.projectile.projectileBoundingRadiusValue = Value::Radius0;
        atomic.projectile.halfBoundingBoxWidthValue = Value::Radius1;
        atomic.projectile.halfBoundingBoxLengthValue = Value::Radius2;
        atomic.projectile.buffOnProjectile.SetName("Test_BuffB");
        return action;
    }

    WorldActionResult Run(const WorldAction& action, const WorldActionParams& params)
    {
        // Creating units draws from the world's random stream, which this scope opens for changes.
        // The world comes from the params, so the same helper serves server and client.
        World::RandModifiableScope simulating(*params.world);
        return action.Execute(params);
    }
    WorldActionResult Run(const WorldAction& action) { return Run(action, Params()); }
};

TEST_F(CreatedUnitActionsTest, UnitsThatCannotKeepTheirSpacingTryTenTimesAndStandOnTheLastPoint)
{
    SetValue(Value::SpawnCount0, 3.0f);
    // Minimum and maximum are the same point, so each new attempt lands on it again and a spacing
    // of 1 can never be met after the first unit.
    const WorldAction action =
        ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(2.0f, 3.0f), Vector2(2.0f, 3.0f), 1.0f);
    // Creating a unit makes random draws of its own. They are measured here so that the count
    // below separates them from the draws for positions.
    const int32_t creation = CreationDraws("Test_Plain");
    // A copy of the stream from before the action, against which the draws are counted.
    const RandomStream before = server.GetRandomStreamState();
    Run(action);
    // One attempt for the first unit, ten for each of the others, two draws each.
    EXPECT_EQ(DrawsSince(before, server), 2 * (1 + 10 + 10) + 3 * creation);
    std::vector<Entity*> created = UnitsOf(server, "Test_Plain");
    // The first unit of this kind was there before the action ran, left by the measurement of the
    // creation draws. Tests that skip the measurement have no such unit to drop.
    created.erase(created.begin());
    ASSERT_EQ(created.size(), 3u);
    // The owner stands unturned at the origin, so the offset (2, 3) is also the place in the
    // world; the height comes from the terrain.
    const Vector3 ground = server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(2.0f, 3.0f);
    for (const Entity* unit : created)
    {
        EXPECT_EQ(CreatedUnitActionsXyz(PositionOf(unit)), CreatedUnitActionsXyz(ground));
        // The new units belong to the player of the unit that created them.
        EXPECT_EQ(unit->IUnit()->ownership.PlayerIndex(), 0);
    }
}

TEST_F(CreatedUnitActionsTest, SpacedUnitsTakeOneAttemptEachInTheActorsSpace)
{
    // The owner faces +x: its right axis is -z.
    Basis basis = owner->IUnit()->basis.Basis();
    basis.rotation.SetFromForwardAndUp(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    owner->IUnit()->basis.SetBasis(basis, true);
    SetValue(Value::SpawnCount0, 4.0f);
    // With the owner facing +x, an offset of (2, 5) lands at x = 5, z = -2. A spacing of 0 is met
    // at the first try, so four units need 2 * 4 = 8 draws for their places.
    const WorldAction action =
        ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(-6.0f, 1.0f), Vector2(6.0f, 8.0f), 0.0f);
    const int32_t creation = CreationDraws("Test_Plain");
    const RandomStream before = server.GetRandomStreamState();
    Run(action);
    EXPECT_EQ(DrawsSince(before, server), 2 * 4 + 4 * creation);
    std::vector<Entity*> created = UnitsOf(server, "Test_Plain");
    created.erase(created.begin());
    ASSERT_EQ(created.size(), 4u);
    for (const Entity* unit : created)
    {
        // Forward is +x, right is -z: the box turns with the owner.
        EXPECT_GE(PositionOf(unit).x, 1.0f - 1e-4f);
        EXPECT_LE(PositionOf(unit).x, 8.0f + 1e-4f);
        EXPECT_GE(PositionOf(unit).z, -6.0f - 1e-4f);
        EXPECT_LE(PositionOf(unit).z, 6.0f + 1e-4f);
    }
}

TEST_F(CreatedUnitActionsTest, CreatedUnitsCarryTheirBuffLevelAndLifetimeAndTheFirstBuffIsTheResult)
{
    SetValue(Value::SpawnCount0, 2.0f);
    SetValue(Value::UnitLifetime0, 12.0f);
    WorldAction action = ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
    auto& atomic = As<CreateEntitiesOffsetFromActorAtomic>(action);
    atomic.unit.unitLifetimeValue = Value::UnitLifetime0;
    atomic.unit.buffOnCreatedUnit.SetName("Test_BuffC");
    // The action can name the buff it would apply before it has been executed.
    EXPECT_EQ(action.AppliedBuff(), Proxy("Test_BuffC"));
    WorldActionParams params = Params();
    // A point unrelated to where the units stand, so its return through the buff's params below
    // shows that it was handed on.
    params.targetPoint = Vector3(4.0f, 0.0f, 4.0f);
    const WorldActionResult result = Run(action, params);
    const std::vector<Entity*> created = UnitsOf(server, "Test_Plain");
    ASSERT_EQ(created.size(), 2u);
    ASSERT_NE(result.createdBuff, nullptr);
    // Each unit gets a buff but a result has room for one: it is that of the unit created first.
    EXPECT_EQ(result.createdBuff->IBuff()->Owner(), created[0]);
    for (Entity* unit : created)
    {
        // No update pass has run since the creation, so the buff is still waiting. A projectile's
        // buff, by contrast, is active when the action returns.
        ASSERT_EQ(unit->IUnit()->buffs.PendingBuffs().Count(), 1);
        WorldActionParams buffParams;
        // Reads back what the buff would hand to its own actions: the target point of the creating
        // action, and the creating unit as previous spawner.
        unit->IUnit()->buffs.PendingBuffs().First()->IBuff()->CreateWorldActionParams(buffParams);
        EXPECT_EQ(CreatedUnitActionsXyz(buffParams.targetPoint), CreatedUnitActionsXyz(params.targetPoint));
        EXPECT_EQ(buffParams.previousSpawner, owner);
    }
}

TEST_F(CreatedUnitActionsTest, ACreatedUnitWearsTheSkinGroupOfTheInheritanceActorsUnit)
{
    Entity* frostHero = CreateUnit("Hero_Marrowind", -1, 0);
    // Moves the hero out of the default group, so that inheriting it can be told from doing
    // nothing.
    ASSERT_TRUE(frostHero->IUnit()->skins.SetSkinGroupIndex(1));
    struct Case
    {
        Actor inheritanceActor;
        int32_t skinGroupIndex;
    };
    // Without an actor, or with one in the default group, the unit wears the default group.
    const Case cases[] = {{Actor::Target, 1}, {Actor::Invalid, 0}, {Actor::CurrentSpawner, 0}};
    SetValue(Value::SpawnCount0, 1.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int32_t>(c.inheritanceActor));
        WorldAction action = ScatterAction("Hero_Sedgeborn", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
        As<CreateEntitiesOffsetFromActorAtomic>(action).unit.skinGroupInheritanceActor = c.inheritanceActor;
        WorldActionParams params = Params();
        params.target = frostHero;
        OutputCapture capture;
        Run(action, params);
        const std::vector<Entity*> created = UnitsOf(server, "Hero_Sedgeborn");
        ASSERT_FALSE(created.empty());
        // Units from earlier rows are still in the world, and the newest is the last in the list.
        EXPECT_EQ(created.back()->IUnit()->skins.SkinGroupIndex(), c.skinGroupIndex);
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST_F(CreatedUnitActionsTest, APetJoinsItsOwnersPlayerOnlyWhenItBelongsToThatPlayer)
{
    struct Case
    {
        const char* name;
        int32_t ownerPlayer;
        Link link;
        size_t pets;
        size_t familiars;
    };
    // A unit joins the list when the link type, its kind and its owner's player all fit. Each of
    // the later rows breaks one of these, and the pup is then created without joining and without
    // a report.
    const Case cases[] = {
        {"pet of a player's unit", 0, Link::OwnerPets, 1, 0},
        {"a pet kind is no familiar", 0, Link::OwnerFamiliars, 0, 0},
        {"owner without a player", -1, Link::OwnerPets, 0, 0},
        {"no link", 0, Link::Invalid, 0, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A fresh owner for each row. It acts as the current spawner, which unitOwnerActor refers
        // to below.
        Entity* petOwner = CreateUnit("Test_TwoSets", each.ownerPlayer, 0);
        SetValue(Value::SpawnCount0, 1.0f);
        WorldAction action = ScatterAction("Test_Pup", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
        auto& atomic = As<CreateEntitiesOffsetFromActorAtomic>(action);
        atomic.unit.unitOwnerActor = Actor::CurrentSpawner;
        atomic.unit.createdUnitLinkType = each.link;
        IPlayer& player = *server.Players().GetPlayer(0)->IPlayer();
        // The player is the same in each row and keeps the pets of earlier rows, so the growth is
        // compared and not the total. No row adds a familiar, so that total can be checked as it
        // is.
        const int32_t petsBefore = player.pets.Units().Count();
        OutputCapture capture;
        Run(action, Params(server, petOwner));
        EXPECT_TRUE(capture.Asserts().empty());
        const Entity* pup = UnitsOf(server, "Test_Pup").back();
        // Ownership does not depend on the link: the unlinked pup belongs to player 0 too, and the
        // pup of an owner without a player has none.
        EXPECT_EQ(pup->IUnit()->ownership.PlayerIndex(), each.ownerPlayer);
        EXPECT_EQ(static_cast<size_t>(player.pets.Units().Count() - petsBefore), each.pets);
        EXPECT_EQ(static_cast<size_t>(player.familiars.Units().Count()), each.familiars);
    }
}

TEST_F(CreatedUnitActionsTest, AUnitCreatedByACreepJoinsItsCampAsAnOverflowCreep)
{
    Entity* camp = CreateUnit("CreepCamp_Bogwolf", -1, 0);
    {
        // The package has no walkable ground: each creep's place is reported.
        OutputCapture capture;
        World::RandModifiableScope simulating(server);
        camp->IUnit()->creepCamp.SpawnCreeps();
    }
    Entity* creep = camp->IUnit()->creepCamp.Units().First();
    SetValue(Value::SpawnCount0, 1.0f);
    WorldAction action = ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
    As<CreateEntitiesOffsetFromActorAtomic>(action).unit.unitOwnerActor = Actor::CurrentSpawner;
    As<CreateEntitiesOffsetFromActorAtomic>(action).unit.createdUnitLinkType = Link::OwnerCreepCamp;
    // A unit without a camp links nothing.
    Run(action);
    ASSERT_EQ(UnitsOf(server, "Test_Plain").size(), 1u);
    // The owner is no creep, so there is no camp to join; the unit is created all the same.
    EXPECT_EQ(UnitsOf(server, "Test_Plain")[0]->IUnit()->creep.CreepCamp(), nullptr);
    OutputCapture capture;
    // The same action again, now with a creep as current spawner and so as owner of the new unit.
    Run(action, Params(server, creep));
    // The message is evaluated only when the check fails, and then the list has a first entry to
    // print.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    const Entity* joined = UnitsOf(server, "Test_Plain").back();
    EXPECT_EQ(joined->IUnit()->creep.CreepCamp(), camp);
    // Creeps beyond those the camp spawned itself are numbered from 0. The camp's own two and this
    // one make the three counted below.
    EXPECT_EQ(joined->IUnit()->creep.OverflowIndex(), 0);
    EXPECT_EQ(camp->IUnit()->creepCamp.Units().Count(), 3);
}

TEST_F(CreatedUnitActionsTest, AWaveWithoutASpawnerIsReportedAndTheUnitStandsAlone)
{
    // The test world's sides have no wave spawner.
    SetValue(Value::SpawnCount0, 1.0f);
    WorldAction action = ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
    As<CreateEntitiesOffsetFromActorAtomic>(action).unit.createdUnitLinkType = Link::ClosestWaveSpawner;
    OutputCapture capture;
    Run(action);
    // The missing spawner is reported once and ends the linking, not the creation: the unit exists
    // and has no wave.
    EXPECT_EQ(capture.Asserts(), Strings{"closestWaveSpawner != NULL"});
    ASSERT_EQ(UnitsOf(server, "Test_Plain").size(), 1u);
    EXPECT_EQ(UnitsOf(server, "Test_Plain").back()->IUnit()->waveMember.Wave(), nullptr);
}

TEST_F(CreatedUnitActionsTest, TheCallbackActorsBuffsHearOfEachCreatedUnit)
{
    std::vector<Entity*> heard;
    // The event's params carry the new unit as target. The list is a local captured by reference,
    // so it has to outlive the run.
    AddAction(EventGroup("Test_BuffA", BuffActionTriggerEvent::OnUnitCreated),
              [&heard](const WorldActionParams& params) { heard.push_back(params.target); });
    // The buff has to be active before the units are created, or it would miss the event.
    ASSERT_TRUE(ActiveBuff(owner, "Test_BuffA")->IBuff()->IsActive());
    SetValue(Value::SpawnCount0, 2.0f);
    WorldAction action = ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
    As<CreateEntitiesOffsetFromActorAtomic>(action).unit.creationCallbackActor = Actor::CurrentSpawner;
    Run(action);
    // Compares the pointers in order, so each unit is announced once and in the order of creation.
    EXPECT_EQ(heard, UnitsOf(server, "Test_Plain"));
}

TEST_F(CreatedUnitActionsTest, AMissingActorCreatesNothingWithoutAReport)
{
    SetValue(Value::SpawnCount0, 2.0f);
    WorldAction action = ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
    // The params name no target, so the actor cannot be found when the action runs.
    As<CreateEntitiesOffsetFromActorAtomic>(action).actor = Actor::Target;
    // The targeting type follows from the chosen actor: working from the target needs one. The
    // buff agent test shows Untargeted for the current spawner.
    EXPECT_EQ(action.TargetingType(), Targeting::EntityTarget);
    const RandomStream expected = AfterDraws(server, 0);
    OutputCapture capture;
    Run(action);
    EXPECT_TRUE(capture.Asserts().empty());
    EXPECT_TRUE(UnitsOf(server, "Test_Plain").empty());
    // The stream stands where it was, so the missing actor is noticed before anything is drawn. A
    // draw made here would shift later random results even though nothing was created.
    EXPECT_TRUE(SameStream(server.GetRandomStreamState(), expected));
}

TEST_F(CreatedUnitActionsTest, ABuffAgentStandsBesideTheActorAndCarriesTheBuff)
{
    WorldAction action = MakeAction(CreatedUnitActionsKind::CreateBuffAgentOffsetFromActor);
    auto& atomic = As<CreateBuffAgentOffsetFromActorAtomic>(action);
    atomic.actor = Actor::CurrentSpawner;
    atomic.buff.SetName("Test_BuffA");
    atomic.buffAgentOverrideRadiusValue = Value::Radius0;
    atomic.offsetInEntitySpace = Vector2(1.0f, 4.0f);
    EXPECT_EQ(action.TargetingType(), Targeting::Untargeted);
    EXPECT_EQ(action.AppliedBuff(), Proxy("Test_BuffA"));
    OutputCapture capture;
    const WorldActionResult result = Run(action);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    ASSERT_NE(result.createdBuff, nullptr);
    // The result holds the buff and not the agent, so the agent is reached as the buff's owner.
    Entity* agent = result.createdBuff->IBuff()->Owner();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->Def(), g_worldConst->unit.buffAgent.EntityDef());
    // The offset is one to the right and four ahead of an unturned owner at the origin, so it can
    // be used as a world position. No random draw is involved and the match is exact.
    EXPECT_EQ(CreatedUnitActionsXyz(PositionOf(agent)),
              CreatedUnitActionsXyz(server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(1.0f, 4.0f)));
    EXPECT_EQ(agent->IUnit()->ownership.PlayerIndex(), 0);
}

TEST_F(CreatedUnitActionsTest, AProjectileAimsAtTheRangeAlongItsDirectionAndItsBuffIsActiveAtOnce)
{
    int32_t started = 0;
    // Counts the buff's starts across both rows; each row compares with the count from just before
    // its own run.
    AddAction(EventGroup("Test_BuffB", BuffActionTriggerEvent::OnBuffStarted),
              [&started](const WorldActionParams&) { ++started; });
    struct Case
    {
        const char* name;
        Vector3 target;
        Vector3 expected;
    };
    // Range0 is 5.5; the owner stands at the origin.
    const Case cases[] = {
        {"twice the range", Vector3(0.0f, 2.0f, 11.0f), Vector3(0.0f, 1.0f, 5.5f)},
        {"inside the range", Vector3(3.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldAction action = ProjectileAction(Bounds::EntityDefined);
        auto& atomic = As<CreateSkillshotProjectileAtomic>(action);
        atomic.hasRange = true;
        atomic.rangeValue = Value::Range0;
        WorldActionParams params = Params();
        params.targetPoint = each.target;
        const int32_t startedBefore = started;
        OutputCapture capture;
        const WorldActionResult result = Run(action, params);
        EXPECT_TRUE(capture.Asserts().empty());
        ASSERT_NE(result.createdBuff, nullptr);
        // Active without an update pass in the test: the action itself sees to the start of a
        // projectile's buff.
        EXPECT_TRUE(result.createdBuff->IBuff()->IsActive());
        EXPECT_EQ(started, startedBefore + 1);
        Entity* bolt = result.createdBuff->IBuff()->Owner();
        EXPECT_EQ(bolt->Def(), Def("Test_Bolt"));
        // The projectile begins at the spawner; the range moves its target point and not its
        // place.
        EXPECT_EQ(CreatedUnitActionsXyz(PositionOf(bolt)), CreatedUnitActionsXyz(PositionOf(owner)));
        // The definition's own bounds.
        EXPECT_FALSE(bolt->IUnit()->movePhysics.HasBoundingBox());
        WorldActionParams buffParams;
        result.createdBuff->IBuff()->CreateWorldActionParams(buffParams);
        ExpectNear(buffParams.targetPoint, each.expected);
    }
}

TEST_F(CreatedUnitActionsTest, AProjectileTakesItsBoundsFromTheValues)
{
    SetValue(Value::Radius1, 0.5f);
    SetValue(Value::Radius2, 3.0f);
    Entity* round = Run(ProjectileAction(Bounds::BoundingRadius)).createdBuff->IBuff()->Owner();
    // Radius0 keeps the test world's own number, 2.5, as this test has set just the two box values
    // so far.
    EXPECT_EQ(round->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision), 2.5f);
    EXPECT_FALSE(round->IUnit()->movePhysics.HasBoundingBox());
    Entity* box = Run(ProjectileAction(Bounds::BoundingBox)).createdBuff->IBuff()->Owner();
    ASSERT_TRUE(box->IUnit()->movePhysics.HasBoundingBox());
    // A radius has to be above zero; the same action as before now raises the assert.
    SetValue(Value::Radius0, 0.0f);
    OutputCapture capture;
    Run(ProjectileAction(Bounds::BoundingRadius));
    EXPECT_EQ(capture.Asserts(), Strings{"boundingRadius > 0.f"});
}

TEST_F(CreatedUnitActionsTest, AnArcOfThreeSpreadsOverItsAngleAroundTheDirection)
{
    SetValue(Value::SpawnCount0, 3.0f);
    SetValue(Value::Radius1, 2.0f);
    // Stands in for the angle here, in degrees; the arc's spawn distance of 2 comes from Radius1.
    SetValue(Value::Radius2, 90.0f);
    WorldAction action = MakeAction(CreatedUnitActionsKind::CreateSkillshotProjectilesInTargetedArc);
    auto& atomic = As<CreateSkillshotProjectilesInTargetedArcAtomic>(action);
    atomic.targetingType = Targeting::DirectionTarget;
    atomic.arcTargetDirectionValue = Vector::ActorForwardCurrentSpawner;
    atomic.angleOfEffectValue = Value::Radius2;
    atomic.projectileCountValue = Value::SpawnCount0;
    atomic.projectileSpawnRadiusValue = Value::Radius1;
    atomic.radiusValue = Value::Radius0;
    atomic.projectile.projectile.SetName("Test_Bolt");
    atomic.projectile.boundsType = Bounds::EntityDefined;
    atomic.projectile.buffOnProjectile.SetName("Test_BuffB");
    WorldActionPropertyQuery radius;
    action.QueryProperty(radius, WorldActionProperty::Radius, nullptr);
    // The query answers with the value type and not its number. It is radiusValue that is
    // returned, not the spawn radius.
    EXPECT_EQ(radius.value, Value::Radius0);

    // Each bolt gets a buff, as checked below, but the arc returns none of them, unlike a single
    // projectile.
    EXPECT_EQ(Run(action).createdBuff, nullptr);
    const std::vector<Entity*> bolts = UnitsOf(server, "Test_Bolt");
    ASSERT_EQ(bolts.size(), 3u);
    // Three bolts over 90 degrees stand at -45, 0 and 45 around the forward direction +z. At
    // distance 2 the outer ones are 2 * sin(45°), about 1.414, off on both axes. They are created
    // from -x to +x.
    const float side = 2.0f * std::sqrt(0.5f);
    const Vector3 expected[] = {Vector3(-side, 0.0f, side), Vector3(0.0f, 0.0f, 2.0f), Vector3(side, 0.0f, side)};
    for (size_t i = 0; i < bolts.size(); ++i)
    {
        SCOPED_TRACE(i);
        ExpectNear(PositionOf(bolts[i]), PositionOf(owner) + expected[i]);
        EXPECT_EQ(bolts[i]->IUnit()->buffs.ActiveBuffs().Count(), 1);
    }

    // 1.9 is cut to 1, and an arc needs at least two. The action reports this and creates nothing,
    // so the three bolts from before are still the total.
    SetValue(Value::SpawnCount0, 1.9f);
    OutputCapture capture;
    Run(action);
    EXPECT_EQ(capture.Asserts(), Strings{"projectileCount > 1"});
    EXPECT_EQ(UnitsOf(server, "Test_Bolt").size(), 3u);
}

TEST_F(CreatedUnitActionsTest, ValidationNamesTheDefinition)
{
    // The definition that holds the action. Its name has to open each message, since that is how a
    // reader finds the faulty data.
    const EntityDef& def = *Def("Test_Strike");
    struct Case
    {
        const char* name;
        // Each row builds its action when its turn comes, before the capture starts, so reports
        // from building do not mix with those from validation.
        std::function<WorldAction()> make;
        std::string error;
    };
    const Case cases[] = {
        {"projectile without the trait",
         [] {
             WorldAction action = ProjectileAction(Bounds::EntityDefined);
             // Test_Plain exists but lacks the projectile trait, so the error is about its kind
             // and not about a missing name.
             As<CreateSkillshotProjectileAtomic>(action).projectile.projectile.SetName("Test_Plain");
             return action;
         },
         "Test_Strike - CreateSkillshotProjectile action's projectile entity does not have "
         "UnitTrait::SkillShotProjectile"},
        {"arc without bounds",
         [] {
             // The projectile is named and the bounds type left unset, so the bounds are the
             // single mistake in this row.
             WorldAction action = MakeAction(CreatedUnitActionsKind::CreateSkillshotProjectilesInTargetedArc);
             As<CreateSkillshotProjectilesInTargetedArcAtomic>(action).projectile.projectile.SetName("Test_Bolt");
             return action;
         },
         "Test_Strike CreateSkillshotProjectilesInTargetedArc action does not have a valid BoundsType"},
        {"pets without an owner",
         [] {
             WorldAction action = ScatterAction("Test_Pup", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
             As<CreateEntitiesOffsetFromActorAtomic>(action).unit.createdUnitLinkType = Link::OwnerPets;
             return action;
         },
         "Test_Strike CreateEntitiesOffsetFromActor WorldAction's createdUnitLinkType is set to 'OwnerPets' but "
         "doesn't define a valid unitOwnerActor."},
        {"familiars without an owner",
         [] {
             WorldAction action = ScatterAction("Test_Pup", Value::SpawnCount0, Vector2(), Vector2(), 0.0f);
             As<CreateEntitiesOffsetFromActorAtomic>(action).unit.createdUnitLinkType = Link::OwnerFamiliars;
             return action;
         },
         "Test_Strike CreateEntitiesOffsetFromActor WorldAction's createdUnitLinkType is set to 'OwnerFamiliars' "
         "but doesn't define a valid unitOwnerActor."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const WorldAction action = each.make();
        OutputCapture capture;
        action.atomic->Validate(def);
        // Exactly one error for each row, compared in full with its punctuation.
        EXPECT_EQ(capture.Errors(), Strings{each.error});
    }
}

TEST_F(CreatedUnitActionsTest, TwoWorldsCreatingTheSameUnitsAfterACopiedStateStayEqual)
{
    SetValue(Value::SpawnCount0, 3.0f);
    SetValue(Value::UnitLifetime0, 0.3f);
    // The spacing can force further attempts, and their number depends on the draws. Worlds that
    // differed in stream or positions would soon drift apart.
    WorldAction scatter =
        ScatterAction("Test_Plain", Value::SpawnCount0, Vector2(-3.0f, 1.0f), Vector2(3.0f, 5.0f), 1.5f);
    As<CreateEntitiesOffsetFromActorAtomic>(scatter).unit.unitLifetimeValue = Value::UnitLifetime0;
    As<CreateEntitiesOffsetFromActorAtomic>(scatter).unit.buffOnCreatedUnit.SetName("Test_BuffC");
    WorldAction bolt = ProjectileAction(Bounds::BoundingRadius);
    ASSERT_TRUE(CopyStateToClient());
    // Each world needs its own copy of the owner; they share the id, not the pointer.
    Entity* owners[2] = {owner, client.Entities().FindEntity(owner->GetId(), EntityType::Unit)};
    ASSERT_NE(owners[1], nullptr);
    World* worlds[2] = {&server, &client};
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    // The grids are not in the state: the copy stands its units in them again, or new minions
    // would not find the owner beside them.
    for (World* world : worlds)
    {
        EntityList near;
        world->UnitPatchGridForAi().GetUnitsWithinRange(near, UnitBoundingType::WorldAction, 1.0f, PositionOf(owner));
        EXPECT_EQ(near.Count(), 1) << world->GetName();
    }
    for (int32_t tick = 0; tick < 40; ++tick)
    {
        for (int32_t i = 0; i < 2; ++i)
        {
            // New units appear at ticks 0, 10, 20 and 30; the ticks between let them move and act.
            if (tick % 10 != 0)
                continue;
            // World and spawner are taken from the same index, so neither world is given the
            // other's entities.
            WorldActionParams params = Params(*worlds[i], owners[i]);
            params.targetPoint = Vector3(8.0f, 0.0f, 3.0f);
            Run(scatter, params);
            Run(bolt, params);
        }
        // Compared before the worlds tick as well, so a difference made by creating units is told
        // apart from one that arises in the simulation.
        if (tick % 10 == 0)
        {
            const WorldChecksum a = server.CalculateChecksum(FullParams());
            const WorldChecksum b = client.CalculateChecksum(FullParams());
            ASSERT_TRUE(WorldChecksum::IsEqual(a, b))
                << "created at " << tick << ": " << a.ToString().GetBuffer() << " vs " << b.ToString().GetBuffer();
        }
        for (World* world : worlds)
            RunTick(*world);
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "tick " << tick;
    }
    // Guards against a run in which both worlds stayed equal because no unit was there.
    EXPECT_GT(UnitsOf(client, "Test_Plain").size(), 0u);
}

// The skirmish on the shipped map: each side's barracks feed the three lanes; the middle one, lane 1,
// runs from (28, 28) to (100, 100).
class CreatedUnitWaveLinkTest : public HighmoorMatch
{
protected:
    CreatedUnitWaveLinkTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
    }

    // The index 1 picks the spawner of the middle lane, so the tests place their minions near that
    // lane.
    static Entity* Barracks(World& target, int32_t teamIndex)
    {
        return target.Teams().GetTeam(teamIndex)->ITeam()->GetWaveSpawner(1);
    }

    // A minion of the side at (x, z) linked as a created unit would be.
    static Entity* Linked(World& target, int32_t teamIndex, float x, float z)
    {
        Entity* unit = CreateUnit(target, "Minion_Fenguard", teamIndex, x, z);
        World::RandModifiableScope simulating(target);
        // Called directly on a finished unit, without an action. The owner may be null, as this
        // link goes by the unit's side and place.
        CreatedEntities::Link(Link::ClosestWaveSpawner, nullptr, unit);
        return unit;
    }
};

TEST_F(CreatedUnitWaveLinkTest, EachUnitWalksWithAWaveOfItsOwnFromItsSidesBarracks)
{
    OutputCapture capture;
    // Two for side 0, two apart from each other, and one for side 1. The neighbours show that
    // being close does not lead to a shared wave.
    Entity* units[] = {Linked(world, 0, 40.0f, 40.0f), Linked(world, 0, 42.0f, 40.0f), Linked(world, 1, 90.0f, 90.0f)};
    const int32_t teams[] = {0, 0, 1};
    EXPECT_TRUE(capture.Asserts().empty());
    const Entity* waves[3] = {};
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const Entity* wave = units[i]->IUnit()->waveMember.Wave();
        ASSERT_NE(wave, nullptr);
        waves[i] = wave;
        EXPECT_EQ(wave->Def(), g_worldConst->unit.dynamicWave.GetProxyUnit()->Def());
        EXPECT_EQ(wave->IUnit()->ownership.TeamIndex(), teams[i]);
        EXPECT_EQ(wave->IUnit()->wave.WaveSpawner(), Barracks(world, teams[i]));
        // Contains takes a non-const pointer; the cast serves the lookup and nothing is written
        // through it.
        EXPECT_TRUE(Barracks(world, teams[i])->IUnit()->waveSpawner.Waves().Contains(const_cast<Entity*>(wave)));
        ASSERT_EQ(wave->IUnit()->wave.Units().Count(), 1);
        EXPECT_EQ(*wave->IUnit()->wave.Units().Begin(), units[i]);
        // No entry in a wave's definition stands behind this unit, so its index is -1.
        EXPECT_EQ(units[i]->IUnit()->waveMember.WaveMemberDefIndex(), -1);
    }
    EXPECT_NE(waves[0], waves[1]);
}

TEST_F(CreatedUnitWaveLinkTest, TwoWorldsLinkingTheSameUnitsStayEqual)
{
    // The second world starts the same match, so no state is copied between the two.
    StartMatch(other, "Highmoor_Skirmish");
    for (int32_t tick = 0; tick < 120; ++tick)
    {
        for (World* each : {&world, &other})
        {
            // Holds at ticks 0, 40 and 80. Side 0's minions start at x = 36, 40 and 44, while
            // those of side 1 use the same place each time.
            if (tick % 40 == 0)
            {
                Linked(*each, 0, 36.0f + static_cast<float>(tick) * 0.1f, 40.0f);
                Linked(*each, 1, 92.0f, 88.0f);
            }
            RunWorldTick(*each);
        }
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << "tick " << tick;
    }
    // One wave for each of the three links on side 0. Read from the second world, this also shows
    // that the equal checksums cover real waves.
    EXPECT_EQ(Barracks(other, 0)->IUnit()->waveSpawner.Waves().Count(), 3);
}

} // namespace
