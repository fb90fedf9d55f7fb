/*
 * Checks how the target sets of world actions choose units and hand them to their operators.
 * Record tests cover the archived text and the property queries; the others place units at known
 * positions, fill in an atomic and execute it inside a simulation. Most sets carry one damage
 * operator whose dealer is the set's secondary actor, and a travel time of one second keeps the
 * damage in each victim's queue, where its amount, time and dealer can be read. Sets without a
 * travel time are judged by hit points or deaths instead.
 */
#include "Core/Math/MathLib.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnActorPetsEntitiesAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnChainedEntitiesAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInCreepCampAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInRadiusAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInTargetedArcAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnLineToEntityAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnTeamAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionTargetList.h"
#include "Game/World/WorldPhysics.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Actor = WorldActionActor;
using WorldActionEntityTargetSetKind = WorldActionType;
using Value = WorldActionValueType;
using Strings = std::vector<std::string>;

// An unchecked cast of the action's atomic. CreateAtomic must have run, and the class named must
// be the one that belongs to the action's type.
template <typename Atomic>
Atomic& WorldActionEntityTargetSetAs(WorldAction& action)
{
    return static_cast<Atomic&>(*action.atomic);
}

// An entry that damages its primary by value, dealt by the secondary.
ApplyDamageOperatorAtomic& AddDamage(WorldActionEntityOperatorList& operators, Value value,
                                     WorldActionConstraintType constraint = WorldActionConstraintType::None)
{
    // The entry is appended empty and filled in place through the reference. Its operator needs a
    // kind before the atomic can be cast on the lines below.
    WorldActionConstrainedEntityOperator& entry = operators.entries.PushBack();
    entry.constraint.SetType(constraint);
    entry.entityOperator.SetType(WorldActionEntityOperatorType::ApplyDamage);
    auto& damage = static_cast<ApplyDamageOperatorAtomic&>(*entry.entityOperator.atomic);
    // The dealer is given by role, not as a unit, so it follows the secondary actor of whichever
    // target set holds the entry.
    damage.damageDealerActor = Actor::Secondary;
    damage.damageInfo.damageType = DamageType::Physical;
    damage.valueTypes.PushBack(value);
    return damage;
}

TEST(WorldActionEntityTargetSetRecordTest, TheSingleEntityReadsItsRangeOnlyForTheTarget)
{
    WorldAction action;
    action.constraint.SetType(WorldActionConstraintType::None);
    // The type is a plain field here, and assigning it creates nothing. CreateAtomic has to be
    // called afterwards to get the matching atomic.
    action.type = WorldActionEntityTargetSetKind::UseEntityOperatorsOnSingleEntity;
    action.CreateAtomic();
    ASSERT_NE(action.atomic, nullptr);
    auto& single = WorldActionEntityTargetSetAs<UseEntityOperatorsOnSingleEntityAtomic>(action);
    single.primaryActor = Actor::Target;
    single.secondaryActor = Actor::CurrentSpawner;
    single.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    single.travelTime.travelSpeedValue = Value::EventPhysicsSpeed0;
    single.range.hasRange = true;
    single.range.rangeValue = Value::Range0;
    AddDamage(single.operators, Value::Damage0);
    // The whole text is compared, which fixes key order and nesting: each level of action,
    // operator and damage information adds a tab. The travel source is followed by its speed key,
    // and with shouldLerpOverRange false the two lerp values are not written.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, action),
              RoundTrip::Lines({"constraintType \"None\"",
                                "actionType \"UseEntityOperatorsOnSingleEntity\"",
                                "\tprimaryActor \"Target\"",
                                "\tsecondaryActor \"CurrentSpawner\"",
                                "\ttravelTimeSource \"SpeedAndDistance\"",
                                "\ttravelSpeedValue \"EventPhysicsSpeed0\"",
                                "\thasRange true",
                                "\trangeValue \"Range0\"",
                                "\tshouldLerpOverRange false",
                                "\tentityOperatorCount 1",
                                "\tentityOperator",
                                "\t\tconstraintType \"None\"",
                                "\t\toperatorType \"ApplyDamage\"",
                                "\t\t\tdamageDealerActor \"Secondary\"",
                                "\t\t\tdamageInfo",
                                "\t\t\t\tattackType \"\"",
                                "\t\t\t\tdamageType \"Physical\"",
                                "\t\t\t\tdamageTimeType \"\"",
                                "\t\t\t\tdamageSourceType \"\"",
                                "\t\t\t\tisAreaOfEffect false",
                                "\t\t\t\ttriggersAttackDamageVamp false",
                                "\t\t\t\tabilityDamageVampLevel \"\"",
                                "\t\t\t\tdamageTraitCount 0",
                                "\t\t\t\tcanBeDodged false",
                                "\t\t\t\tcanBeCriticalDamage false",
                                "\t\t\t\ttriggersOnHitEffects false",
                                "\t\t\t\ttriggersSpellEffects false",
                                "\t\t\tvalueTypeCount 1",
                                "\t\t\tvalueType \"Damage0\"",
                                "\t\t\toverrideDamageForAi \"\""}));
    ExpectRoundTrip(action);
    // The primary actor decides the targeting type: a set aimed at the target needs an entity to
    // be chosen, while one aimed at the spawner, further down, is untargeted.
    EXPECT_EQ(action.TargetingType(), WorldActionTargetingType::EntityTarget);

    // Another primary actor has no range keys.
    single.primaryActor = Actor::CurrentSpawner;
    // The range is put back to its defaults, because its keys are not written for this actor and
    // set values could not survive a round trip.
    single.range = TargetRange();
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
    EXPECT_EQ(text.find("hasRange"), std::string::npos);
    ExpectRoundTrip(action);
    EXPECT_EQ(action.TargetingType(), WorldActionTargetingType::Untargeted);
}

TEST(WorldActionEntityTargetSetRecordTest, MoreThanTenOperatorsAreRefusedAndNoneIsRead)
{
    // The atomic is read directly, without the action around it, so the text starts at its own
    // keys and these carry no indent.
    UseEntityOperatorsOnSingleEntityAtomic single;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"primaryActor \"Target\"", "secondaryActor \"\"", "travelTimeSource \"Instant\"",
                          "hasRange false", "entityOperatorCount 11", "entityOperator", "\tconstraintType \"None\"",
                          "\toperatorType \"MakeDead\"", "\t\toverridesCannotDie false"}),
        single);
    EXPECT_EQ(result.errors,
              Strings{"entityOperatorCount exceeds the maximum allowed. 11 requested but only 10 allowed."});
    // One well-formed operator follows the count, and it is not taken either: a refused count of
    // 11 leaves the list empty instead of filling it up to 10.
    EXPECT_EQ(single.operators.entries.Count(), 0);
}

TEST(WorldActionEntityTargetSetRecordTest, RangeAndTravelAnswerBeforeTheOperators)
{
    UseEntityOperatorsOnSingleEntityAtomic single;
    AddDamage(single.operators, Value::Damage2);
    WorldActionPropertyQuery range;
    single.QueryProperty(range, WorldActionProperty::Range, nullptr);
    // The set has a range value field, but without hasRange it does not answer for it.
    EXPECT_FALSE(range.found);
    single.range.hasRange = true;
    single.range.rangeValue = Value::Range1;
    single.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_TRUE(range.found);
    EXPECT_EQ(range.value, Value::Range1);

    WorldActionPropertyQuery source;
    single.QueryProperty(source, WorldActionProperty::TravelTimeSource, nullptr);
    // The travel source is reported as found even while it is still Invalid, so a caller has to
    // look at the value and not just at the flag.
    EXPECT_TRUE(source.found);
    EXPECT_EQ(source.travelTimeSource, WorldActionTravelTimeSource::Invalid);
    WorldActionPropertyQuery speed;
    single.QueryProperty(speed, WorldActionProperty::TravelSpeed, nullptr);
    // The speed is answered only for a source that uses it, and no source has been chosen here.
    EXPECT_FALSE(speed.found);
    WorldActionPropertyQuery damage;
    single.QueryProperty(damage, WorldActionProperty::Damage, nullptr);
    // Damage is not a property of the set itself, so the question is passed on to its operators,
    // and the entry's value comes back.
    EXPECT_TRUE(damage.found);
    EXPECT_EQ(damage.value, Value::Damage2);
}

// Places a hero at the origin on team 0 and lets the tests put units around it, by default on team
// 1 and so as enemies.
class WorldActionEntityTargetSetTest : public FenUnitWorld
{
protected:
    WorldActionEntityTargetSetTest()
        : caster(UnitAt("Hero_Marrowind", 0.0f, 0.0f, 0))
    {
        // A base of 100 makes scales easy to read: a queued 150 means a scale of 1.5.
        ability.def.SetFixed(Value::Damage0, 100.0f);
        // Every damage waits a second, so the queue shows what was dealt.
        ability.def.SetFixed(Value::Duration0, 1.0f);
        StartParams(params, world, caster);
    }

    // Fills the params for a given world and spawner, which must be a unit. Both are arguments so
    // that a test can use a second world or restart with another spawner.
    void StartParams(WorldActionParams& into, World& target, Entity* spawner)
    {
        into.world = &target;
        into.time = target.GetTimeSeconds();
        into.proxySourceAbility = &ability.proxy;
        into.currentSpawner = spawner;
        into.firstSpawner = spawner;
        into.ownershipUnit = spawner;
        into.ownershipUnitOwnership = spawner->IUnit()->ownership.GetOwnership();
    }

    static Entity* UnitAt(World& target, const char* name, float x, float z, int32_t team = 1)
    {
        CreateUnitParams unitParams(Proxy(name), Vector3(x, 0.0f, z), Matrix33());
        unitParams.teamIndex = team;
        // The scope has to stay alive through the creation on the next line, and it ends as the
        // function returns.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(unitParams);
    }
    Entity* UnitAt(const char* name, float x, float z, int32_t team = 1) { return UnitAt(world, name, x, z, team); }

    // Relies on the constructor having set Duration0 to 1. A test that changes that value changes
    // the wait as well.
    static void WaitASecond(WorldActionTravelTime& travelTime)
    {
        travelTime.travelTimeSource = WorldActionTravelTimeSource::ExplicitTime;
        travelTime.explicitTravelTimeValue = Value::Duration0;
    }

    WorldActionResult Execute(WorldActionAtomic& atomic)
    {
        WorldActionResult result;
        // Executing changes units and may draw random numbers, so it takes place inside the
        // simulation scope. The result is passed out by reference.
        RunAsSimulation(world, [&] { result = atomic.Execute(params); });
        return result;
    }

    // The base damages queued on the unit, in order.
    static std::vector<float> Queued(Entity* unit)
    {
        std::vector<float> amounts;
        const PendingDamageList& queue = unit->IUnit()->damage.PendingDamages();
        for (PendingDamageList::ConstIterator each = queue.Begin(); each != queue.End(); ++each)
            amounts.push_back(each->baseDamageDealt);
        return amounts;
    }

    // Uses the world action bounding type, so the result need not equal the gap between two
    // positions. Expected scales and arrival times are worked out from this and not from the
    // coordinates.
    static float Distance(Entity* a, Entity* b)
    {
        return WorldPhysics::DistanceBetweenUnits(*a->IUnit(), *b->IUnit(), UnitBoundingType::WorldAction);
    }

    WorldActionAbility ability{"Ability"};
    WorldActionParams params;
    Entity* caster;
};

TEST_F(WorldActionEntityTargetSetTest, TheSingleEntityScalesOverItsRangeAndAReachOfNothingGivesTheMin)
{
    Entity* target = UnitAt("Minion_Fenguard", 6.0f, 0.0f);
    params.target = target;
    UseEntityOperatorsOnSingleEntityAtomic single;
    single.primaryActor = Actor::Target;
    single.secondaryActor = Actor::CurrentSpawner;
    WaitASecond(single.travelTime);
    single.range.hasRange = true;
    single.range.rangeValue = Value::Range0;
    // The scale runs from the min value at no distance to the max value at the full range: 0.5
    // plus 1.0 times distance over range. A range of twice the distance gives 0.5 plus 0.5, so
    // 1.0; half the distance gives 0.5 plus 2.0, so 2.5.
    single.range.shouldLerpOverRange = true;
    single.range.minRangeLerpValue = Value::BuffModifier0;
    single.range.maxRangeLerpValue = Value::BuffModifier1;
    ability.def.SetFixed(Value::BuffModifier0, 0.5f);
    ability.def.SetFixed(Value::BuffModifier1, 1.5f);
    AddDamage(single.operators, Value::Damage0);
    const float distance = Distance(caster, target);
    // The ranges in the table are multiples of this distance. At 0 the first three cases would
    // turn into the case of no reach.
    ASSERT_GT(distance, 0.0f);

    struct Case
    {
        float range;
        float scale;
    };
    // At the full reach the scale is the max; beyond it, it extrapolates; a reach of 0 gives the min.
    const Case cases[] = {
        {distance, 1.5f}, {distance * 2.0f, 1.0f}, {distance * 0.5f, 2.5f}, {0.0f, 0.5f}, {-1.0f, 0.5f}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.range);
        ability.def.SetFixed(Value::Range0, each.range);
        // Damage from the previous case is still waiting in the queue, since the world does not
        // advance. Without clearing it the size check would fail from the second case on.
        RunAsSimulation(world, [&] { target->IUnit()->damage.ClearPendingDamage(); });
        Execute(single);
        ASSERT_EQ(Queued(target).size(), 1u);
        // The case with half the distance as its range is hit too, so here the range shapes the
        // scale and does not keep the target out.
        EXPECT_FLOAT_EQ(Queued(target)[0], 100.0f * each.scale);
        EXPECT_EQ(target->IUnit()->damage.PendingDamages().Begin()->damageDealer, caster);
    }

    // Without the lerp flag the scale is 1; an operator whose constraint fails is not applied.
    single.range.shouldLerpOverRange = false;
    // The second operator asks for a critical attack, which these params do not set. It would
    // queue another 100 if its constraint were ignored.
    AddDamage(single.operators, Value::Damage0, WorldActionConstraintType::IsSourceCriticalAttack);
    RunAsSimulation(world, [&] { target->IUnit()->damage.ClearPendingDamage(); });
    Execute(single);
    EXPECT_EQ(Queued(target), std::vector<float>{100.0f});
}

TEST_F(WorldActionEntityTargetSetTest, TheSingleEntityNeedsAUnitAndAPositiveSpeed)
{
    UseEntityOperatorsOnSingleEntityAtomic single;
    single.primaryActor = Actor::Target;
    single.secondaryActor = Actor::CurrentSpawner;
    single.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    single.travelTime.travelSpeedValue = Value::EventPhysicsSpeed0;
    AddDamage(single.operators, Value::Damage0);
    OutputCapture capture;
    // No target has been set, so the set finds no unit and has to end quietly. The speed is not
    // examined in that case, or the assert seen below would appear here.
    Execute(single);
    EXPECT_TRUE(capture.Asserts().empty());

    // A speed of 0 is reported and the damage lands at once.
    Entity* target = UnitAt("Minion_Fenguard", 4.0f, 0.0f);
    params.target = target;
    // Read before the action, because damage without a wait changes the hit points during Execute
    // and leaves nothing in the queue.
    const float full = target->IUnit()->damage.CurrentHitPoints();
    Execute(single);
    EXPECT_EQ(capture.Asserts(), Strings{"travelSpeed > 0.f"});
    EXPECT_TRUE(Queued(target).empty());
    EXPECT_LT(target->IUnit()->damage.CurrentHitPoints(), full);

    // With a speed the damage waits the distance over it.
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 2.0f);
    // The same capture is still open, but its asserts were compared before this call. The point
    // now is the arrival time: a distance of 4, for instance, would take 2 seconds at a speed of
    // 2.
    Execute(single);
    ASSERT_EQ(Queued(target).size(), 1u);
    EXPECT_FLOAT_EQ(target->IUnit()->damage.PendingDamages().Begin()->timeOfDamageStart,
                    world.GetTimeSeconds() + Distance(caster, target) / 2.0f);
}

// The units a target set touched: those with a queued damage.
std::vector<Entity*> Hit(std::initializer_list<Entity*> units)
{
    // The result keeps the order in which the units were passed in, so it shows who was hit but
    // not in which order. It sees waiting damage only, so the set must have a travel time.
    std::vector<Entity*> hit;
    for (Entity* unit : units)
    {
        if (unit->IUnit()->damage.PendingDamages().Count() > 0)
            hit.push_back(unit);
    }
    return hit;
}

TEST_F(WorldActionEntityTargetSetTest, TheRadiusTakesAllWithoutALimitAndTheNearestCountingOnlyTheAffected)
{
    Entity* near = UnitAt("Minion_Fenguard", 2.0f, 0.0f);
    Entity* middle = UnitAt("Minion_Fenguard", 4.0f, 0.0f);
    Entity* far = UnitAt("Minion_Fenguard", 6.0f, 0.0f);
    Entity* outside = UnitAt("Minion_Fenguard", 30.0f, 0.0f);
    UseEntityOperatorsOnEntitiesInRadiusAtomic radius;
    radius.radiusOriginActor = Actor::CurrentSpawner;
    radius.secondaryActor = Actor::CurrentSpawner;
    radius.radiusValue = Value::Radius0;
    WaitASecond(radius.travelTime);
    radius.count.maxTargetCountValue = Value::ExecutionCount0;
    radius.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::ClosestToActor;
    radius.count.targetSortAlgorithm.contextActor = Actor::CurrentSpawner;
    AddDamage(radius.operators, Value::Damage0);
    // A radius of 8 takes in the units at 2, 4 and 6 and leaves out the one at 30.
    ability.def.SetFixed(Value::Radius0, 8.0f);
    // Empties the queues of every unit in this test, so that the next Hit reports the latest
    // execution alone.
    const auto clear = [&] {
        RunAsSimulation(world, [&] {
            for (Entity* unit : {caster, near, middle, far, outside})
                unit->IUnit()->damage.ClearPendingDamage();
        });
    };

    // No limit: every unit in range but the origin.
    ability.def.SetFixed(Value::ExecutionCount0, 0.0f);
    Execute(radius);
    EXPECT_EQ(Hit({caster, near, middle, far, outside}), (std::vector<Entity*>{near, middle, far}));

    // Two, nearest first; the skipped target is searched but not counted.
    clear();
    ability.def.SetFixed(Value::ExecutionCount0, 2.0f);
    // The nearest minion becomes the params' target and is then passed over. Had it used up one of
    // the two places, only the middle one would have been hit.
    params.target = near;
    Execute(radius);
    EXPECT_EQ(Hit({caster, near, middle, far, outside}), (std::vector<Entity*>{middle, far}));

    // The origin may be affected when asked, and the lerp over a radius scales by distance.
    clear();
    radius.attemptAffectRadiusOrigin = true;
    radius.lerp.shouldLerpOverRadius = true;
    radius.lerp.minRadiusLerpValue = Value::BuffModifier0;
    radius.lerp.maxRadiusLerpValue = Value::BuffModifier1;
    ability.def.SetFixed(Value::BuffModifier0, 1.0f);
    ability.def.SetFixed(Value::BuffModifier1, 2.0f);
    // With room for just one, the origin itself is the nearest and takes the place. Its scale is
    // the lerp's min of 1, hence the 100.
    ability.def.SetFixed(Value::ExecutionCount0, 1.0f);
    Execute(radius);
    ASSERT_EQ(Hit({caster, near, middle, far}), std::vector<Entity*>{caster});
    EXPECT_FLOAT_EQ(Queued(caster)[0], 100.0f);
    clear();
    // With the target cleared, the nearest minion can be taken again, and with the origin excluded
    // it is first in line.
    params.target = nullptr;
    radius.attemptAffectRadiusOrigin = false;
    Execute(radius);
    // The scale is 1 plus distance over the radius of 8, so a distance of 2 would give 125. The
    // distance is held at 0 or above before it enters the formula.
    EXPECT_FLOAT_EQ(Queued(near)[0], 100.0f * (1.0f + Max(Distance(caster, near), 0.0f) / 8.0f));
}

TEST_F(WorldActionEntityTargetSetTest, TheArcTakesTheSectorAndSortsForACountOfNothingTheRadiusDoesNot)
{
    // Seen from the caster this unit is about 9.5 degrees off the forward axis, well inside the
    // angle of 60. The other two stand at 180 and 90 degrees but within the radius, so the angle
    // alone keeps them out.
    Entity* ahead = UnitAt("Minion_Fenguard", 3.0f, 0.5f);
    Entity* behind = UnitAt("Minion_Fenguard", -3.0f, 0.0f);
    Entity* aside = UnitAt("Minion_Fenguard", 0.0f, 4.0f);
    WorldActionVector3& forward = ability.def.Vector(WorldActionVector3ValueType::CustomDirection0);
    forward.sourceType = WorldActionVector3SourceType::WorldSpaceDirection;
    forward.direction = Vector3(1.0f, 0.0f, 0.0f);
    ability.def.SetFixed(Value::AngleOfEffect0, 60.0f);
    ability.def.SetFixed(Value::Radius0, 6.0f);
    ability.def.SetFixed(Value::ExecutionCount0, 0.0f);
    UseEntityOperatorsOnEntitiesInTargetedArcAtomic arc;
    arc.arcTargetDirectionValue = WorldActionVector3ValueType::CustomDirection0;
    arc.secondaryActor = Actor::CurrentSpawner;
    arc.angleOfEffectValue = Value::AngleOfEffect0;
    arc.radiusValue = Value::Radius0;
    WaitASecond(arc.travelTime);
    arc.count.maxTargetCountValue = Value::ExecutionCount0;
    // A random sort draws from the world's random stream, which makes it possible to tell from
    // outside whether sorting took place.
    arc.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::Random;
    AddDamage(arc.operators, Value::Damage0);

    // Compares the checksum of the random stream before and after the execution. A difference
    // means that numbers were drawn, so the targets were sorted.
    const auto draws = [&](WorldActionAtomic& atomic) {
        int32_t before = 0;
        world.GetRandomStreamState().GetChecksum(before);
        Execute(atomic);
        int32_t after = 0;
        world.GetRandomStreamState().GetChecksum(after);
        return before != after;
    };
    EXPECT_TRUE(draws(arc));
    // The caster's own circle covers the apex: only the operators' constraints keep it out.
    EXPECT_EQ(Hit({ahead, behind, aside}), std::vector<Entity*>{ahead});

    UseEntityOperatorsOnEntitiesInRadiusAtomic radius;
    radius.radiusOriginActor = Actor::CurrentSpawner;
    radius.radiusValue = Value::Radius0;
    // The radius gets the same count settings, including the random sort, so a difference in draws
    // comes from the kind of set and not from its settings.
    radius.count = arc.count;
    EXPECT_FALSE(draws(radius));
    // -1 turns the arc's sort off too.
    ability.def.SetFixed(Value::ExecutionCount0, -1.0f);
    // The sort costs random draws, so whether it runs is part of the simulation's result: skipping
    // or adding one would shift the numbers that later code receives.
    EXPECT_FALSE(draws(arc));
}

TEST_F(WorldActionEntityTargetSetTest, TheTeamKindLimitsEachTeamAndMayTakeOnlyHeroes)
{
    Entity* enemyHero = UnitAt("Hero_Sedgeborn", 9.0f, 0.0f);
    Entity* nearMinion = UnitAt("Minion_Fenguard", 3.0f, 0.0f);
    // The nearest unit of all, but on the caster's own team. It would be taken first if the team
    // were not checked.
    Entity* friendMinion = UnitAt("Minion_Fenguard", 1.0f, 0.0f, 0);
    UseEntityOperatorsOnEntitiesOnTeamAtomic team;
    team.teamContextActor = Actor::CurrentSpawner;
    team.teamType = WorldTeamType::Enemy;
    team.secondaryActor = Actor::CurrentSpawner;
    WaitASecond(team.travelTime);
    team.count.maxTargetCountValue = Value::ExecutionCount0;
    // No context actor is given for the sort. The outcome shows distance being measured from the
    // caster, which is the team context here.
    team.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::ClosestToExplicitUnit;
    AddDamage(team.operators, Value::Damage0);
    ability.def.SetFixed(Value::ExecutionCount0, 1.0f);
    Execute(team);
    EXPECT_EQ(Hit({enemyHero, nearMinion, friendMinion}), std::vector<Entity*>{nearMinion});

    // The limit is still 1, but the nearer minion no longer competes for the place, so the hero at
    // 9 gets it.
    team.onlyAffectHeroes = true;
    Execute(team);
    // The minion is left out of this list on purpose: its damage from the first execution is still
    // queued and would show up as a hit.
    EXPECT_EQ(Hit({enemyHero, friendMinion}), std::vector<Entity*>{enemyHero});
    // Whole teams: the trigger event does not matter.
    OutputCapture capture;
    team.ValidateForTriggerEvent(3, ability.def);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(WorldActionEntityTargetSetTest, TheChainJumpsWithinRangeAndDelaysEachLink)
{
    Entity* first = UnitAt("Minion_Fenguard", 2.0f, 0.0f);
    // Stands 2.5 beyond the first minion, within the chain range of 3, so it is reached from
    // there. The last minion is 15.5 further on and out of reach.
    Entity* second = UnitAt("Minion_Fenguard", 4.5f, 0.0f);
    Entity* beyond = UnitAt("Minion_Fenguard", 20.0f, 0.0f);
    params.target = first;
    ability.def.SetFixed(Value::Range0, 3.0f);
    // Three links are allowed and two are made, so it is the range that ends the chain and not the
    // count.
    ability.def.SetFixed(Value::ExecutionCount0, 3.0f);
    UseEntityOperatorsOnChainedEntitiesAtomic chain;
    chain.firstSourceActor = Actor::CurrentSpawner;
    chain.firstDestinationActor = Actor::Target;
    chain.chainTargetFilterValue = TargetFilterType::EnemyHeroesMinions;
    WaitASecond(chain.travelTime);
    // Unlike the range and the count this is a plain number on the set, not a value looked up in
    // the ability.
    chain.chainDelay = 0.5f;
    chain.chainRangeValue = Value::Range0;
    chain.count.maxTargetCountValue = Value::ExecutionCount0;
    chain.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::ClosestToExplicitUnit;
    AddDamage(chain.operators, Value::Damage0);
    Execute(chain);
    EXPECT_EQ(Hit({caster, first, second, beyond}), (std::vector<Entity*>{first, second}));
    // The first hit lands after its travel of 1 second. The second starts at 1 plus 0.5 and
    // travels for another second, so it lands at 2.5.
    const float now = world.GetTimeSeconds();
    EXPECT_FLOAT_EQ(first->IUnit()->damage.PendingDamages().Begin()->timeOfDamageStart, now + 1.0f);
    // The second link starts after the first one's travel and the chain's delay.
    EXPECT_FLOAT_EQ(second->IUnit()->damage.PendingDamages().Begin()->timeOfDamageStart, now + 1.5f + 1.0f);
    // Each link is dealt by the unit before it.
    EXPECT_EQ(second->IUnit()->damage.PendingDamages().Begin()->damageDealer, first);

    WorldActionPropertyQuery filter;
    chain.QueryProperty(filter, WorldActionProperty::TargetFilter, nullptr);
    // The filter comes back in secondaryValue, not in the field the other properties use.
    EXPECT_EQ(filter.secondaryValue, TargetFilterType::EnemyHeroesMinions);
    // A negative delay would start a link before the previous one has arrived. Validate reports it
    // as an assert.
    chain.chainDelay = -1.0f;
    OutputCapture capture;
    chain.Validate(ability.def);
    EXPECT_EQ(capture.Asserts(), Strings{"chainDelay >= 0.f"});
}

TEST_F(WorldActionEntityTargetSetTest, LinesTakeTheUnitsAlongThemWithinTheirHalfWidth)
{
    Entity* end = UnitAt("Minion_Fenguard", 10.0f, 0.0f);
    Entity* onLine = UnitAt("Minion_Fenguard", 5.0f, 0.0f);
    // Level with the unit on the line but 5 to the side, far outside the half width of 1.
    Entity* offLine = UnitAt("Minion_Fenguard", 5.0f, 5.0f);
    // Lies on the same straight line, but on the other side of the caster. It shows that the line
    // starts at the caster and is not extended backwards.
    Entity* behindStart = UnitAt("Minion_Fenguard", -3.0f, 0.0f);
    params.target = end;
    ability.def.SetFixed(Value::LineHalfWidth, 1.0f);
    UseEntityOperatorsOnEntitiesOnLineToEntityAtomic line;
    line.endLineActor = Actor::Target;
    line.secondaryActor = Actor::CurrentSpawner;
    WaitASecond(line.travelTime);
    line.lineHalfWidthValue = Value::LineHalfWidth;
    AddDamage(line.operators, Value::Damage0, WorldActionConstraintType::None);
    Execute(line);
    EXPECT_EQ(Hit({onLine, offLine, behindStart, end}), (std::vector<Entity*>{onLine, end}));

    // Across the target point, square to the way from the actor.
    RunAsSimulation(world, [&] {
        // The first set's damage is still waiting. It is cleared so that the second half starts
        // with empty queues.
        for (Entity* unit : {caster, end, onLine, offLine, behindStart})
            unit->IUnit()->damage.ClearPendingDamage();
    });
    // The perpendicular line runs through x 10 and reaches 4 to each side. This unit at 3 is
    // within it, the next one at 6 lies past its end, and the unit at x 5 is well outside its
    // width.
    Entity* across = UnitAt("Minion_Fenguard", 10.0f, 3.0f);
    Entity* pastTheEnd = UnitAt("Minion_Fenguard", 10.0f, -6.0f);
    params.targetPoint = Vector3(10.0f, 0.0f, 0.0f);
    ability.def.SetFixed(Value::LineHalfLength, 4.0f);
    UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic perpendicular;
    perpendicular.lineOrientationActor = Actor::CurrentSpawner;
    perpendicular.lineHalfLengthValue = Value::LineHalfLength;
    perpendicular.lineHalfWidthValue = Value::LineHalfWidth;
    perpendicular.operators = line.operators;
    // Immediate: the damage lands at once on the units it takes.
    const float acrossFull = across->IUnit()->damage.CurrentHitPoints();
    const float pastFull = pastTheEnd->IUnit()->damage.CurrentHitPoints();
    const float onLineFull = onLine->IUnit()->damage.CurrentHitPoints();
    Execute(perpendicular);
    EXPECT_LT(across->IUnit()->damage.CurrentHitPoints(), acrossFull);
    EXPECT_EQ(pastTheEnd->IUnit()->damage.CurrentHitPoints(), pastFull);
    EXPECT_EQ(onLine->IUnit()->damage.CurrentHitPoints(), onLineFull);
    WorldActionPropertyQuery width;
    perpendicular.QueryProperty(width, WorldActionProperty::Width, nullptr);
    // The width property answers with the half width value, so whoever uses it has to account for
    // the factor of two.
    EXPECT_EQ(width.value, Value::LineHalfWidth);
}

TEST_F(WorldActionEntityTargetSetTest, TwoWorldsStayEqualAndTheTargetListsGiveBackTheirNodes)
{
    // The second world starts from the same seed. The units below are then made in the same order
    // in both, so the two can be expected to stay equal.
    StartMatch(other, kSeed);
    WorldActionParams otherParams;
    Entity* otherCaster = UnitAt(other, "Hero_Marrowind", 0.0f, 0.0f, 0);
    StartParams(otherParams, other, otherCaster);
    for (World* each : {&world, &other})
    {
        UnitAt(*each, "Minion_Fenguard", 2.0f, 0.0f);
        UnitAt(*each, "Minion_Fenguard", 3.0f, 1.0f);
    }
    // One atomic and one ability serve both worlds. Whatever belongs to a particular world reaches
    // Execute through the params.
    UseEntityOperatorsOnEntitiesInRadiusAtomic radius;
    radius.radiusOriginActor = Actor::CurrentSpawner;
    radius.secondaryActor = Actor::CurrentSpawner;
    radius.radiusValue = Value::Radius0;
    WaitASecond(radius.travelTime);
    radius.count.maxTargetCountValue = Value::ExecutionCount0;
    // One of two minions is picked at random, so the worlds stay equal only if both draw the same
    // numbers and list the candidates in the same order.
    radius.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::Random;
    AddDamage(radius.operators, Value::Damage0);
    ability.def.SetFixed(Value::Radius0, 6.0f);
    ability.def.SetFixed(Value::ExecutionCount0, 1.0f);
    for (int32_t tick = 0; tick < 150; ++tick)
    {
        // Runs at ticks 0, 25, 50, 75, 100 and 125, so six times in each world, with ticks in
        // between for the queued damage to land.
        if (tick % 25 == 0)
        {
            // The worlds move on between executions, so the time in both params must be renewed or
            // it would stay at the start of the match.
            params.time = world.GetTimeSeconds();
            otherParams.time = other.GetTimeSeconds();
            RunAsSimulation(world, [&] { radius.Execute(params); });
            RunAsSimulation(other, [&] { radius.Execute(otherParams); });
        }
        // Stops at the first tick that fails, since later ones would only repeat the difference.
        ASSERT_TRUE(RunTickInBothWorlds(tick));
    }
    // The node factory is shared by both worlds. After twelve executions no node may be left over,
    // which would mean that a target list had not returned it.
    EXPECT_EQ(g_worldActionTargetListNodeFactory->ObjectCount(), 0u);
    EXPECT_LE(g_worldActionTargetListNodeFactory->PeakObjectCount(), WorldActionTargetList::kNodeFactoryCapacity);
}

TEST_F(WorldActionEntityTargetSetTest, ThePetsOfTheActorsPlayerAreTakenNearestFirstUpToTheCount)
{
    IUnitDef& petDef = *Proxy("Minion_Fenguard")->IUnit()->Def();
    // Changes the definition behind the prototype, so it applies to units made from it and not to
    // a single one. It is set before the pets are created and taken back at the end.
    petDef.pet.isPet = true;
    Entity* owner = AddPlayer(2, 0);
    Entity* stranger = AddPlayer(3, 0);
    const auto ownedAt = [&](const char* name, int32_t playerIndex, float x) {
        CreateUnitParams unitParams(Proxy(name), Vector3(x, 0.0f, 0.0f), Matrix33());
        unitParams.playerIndex = playerIndex;
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(unitParams);
    };
    Entity* master = ownedAt("Hero_Marrowind", 2, 0.0f);
    Entity* farPet = ownedAt("Minion_Fenguard", 2, 6.0f);
    Entity* nearPet = ownedAt("Minion_Fenguard", 2, 2.0f);
    // Closer to the master than either of its pets, so it would win the place for the nearest if
    // the owner were not checked. The unit after it belongs to the right player but is not
    // attached as a pet.
    Entity* strangersPet = ownedAt("Minion_Fenguard", 3, 1.0f);
    Entity* notAPet = ownedAt("Minion_Reedslinger", 2, 1.0f);
    // The far pet is attached first, so the pets' own order differs from the order by distance. A
    // limited count therefore has to sort to find the near one.
    owner->IPlayer()->pets.AttachUnit(owner, farPet);
    owner->IPlayer()->pets.AttachUnit(owner, nearPet);
    stranger->IPlayer()->pets.AttachUnit(stranger, strangersPet);
    ASSERT_EQ(owner->IPlayer()->pets.Units().Count(), 2);
    StartParams(params, world, master);

    UseEntityOperatorsOnActorPetsEntitiesAtomic pets;
    pets.petsOwnerActor = Actor::CurrentSpawner;
    pets.secondaryActor = Actor::CurrentSpawner;
    pets.count.maxTargetCountValue = Value::ExecutionCount0;
    pets.count.targetSortAlgorithm.sortType = WorldActionTargetSortType::ClosestToActor;
    pets.count.targetSortAlgorithm.contextActor = Actor::CurrentSpawner;
    AddDamage(pets.operators, Value::Damage0);
    // The order of this list decides the order of the results below, so the comparisons show which
    // units were hit and not when.
    const std::vector<Entity*> all = {master, farPet, nearPet, strangersPet, notAPet};
    // The damage lands at once: the touched units are those below their full hit points.
    const auto damaged = [&] {
        std::vector<Entity*> hit;
        for (Entity* unit : all)
        {
            if (unit->IUnit()->damage.CurrentHitPoints() < unit->IUnit()->damage.MaxHitPoints())
                hit.push_back(unit);
        }
        return hit;
    };
    // Damage lands at once here, so hit points take the place of the queue and are filled up
    // before the next execution.
    const auto heal = [&] {
        RunAsSimulation(world, [&] {
            for (Entity* unit : all)
                unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints(), false);
        });
    };

    // No limit: both of the player's pets, in the pets' order; nobody else.
    ability.def.SetFixed(Value::ExecutionCount0, 0.0f);
    Execute(pets);
    EXPECT_EQ(damaged(), (std::vector<Entity*>{farPet, nearPet}));

    // One: the nearest to the spawner.
    heal();
    ability.def.SetFixed(Value::ExecutionCount0, 1.0f);
    Execute(pets);
    EXPECT_EQ(damaged(), std::vector<Entity*>{nearPet});

    // An owner without a player has no pets to take.
    heal();
    // The fixture's caster was created without a player index. As the owner actor it leads to no
    // player, and the set has to end without touching anyone.
    StartParams(params, world, caster);
    Execute(pets);
    EXPECT_TRUE(damaged().empty());
    // Puts the shared definition back as it was before the test.
    petDef.pet.isPet = false;
}
}

TEST_F(WorldActionEntityTargetSetTest, TheCampKindReachesEachLivingCreepOfTheSpawnersCamp)
{
    Entity* spawner = UnitAt("CreepCampSpawner_Bogwolf", 4.0f, 0.0f, -1);
    UseEntityOperatorsOnEntitiesInCreepCampAtomic camp;
    camp.creepCampSpawnerActor = Actor::Target;
    camp.secondaryActor = Actor::CurrentSpawner;
    // The operator kills instead of dealing damage, so being reached shows at once as a death,
    // without a queue or hit points.
    WorldActionConstrainedEntityOperator& kill = camp.operators.entries.PushBack();
    kill.constraint.SetType(WorldActionConstraintType::None);
    kill.entityOperator.SetType(WorldActionEntityOperatorType::MakeDead);
    params.target = spawner;
    // A spawner without a camp reaches no one.
    Execute(camp);
    EXPECT_FALSE(spawner->IUnit()->death.IsDead());
    Entity* made = nullptr;
    {
        // The package has no walkable ground: each creep's place is reported.
        OutputCapture capture;
        RunAsSimulation(world, [&] { made = spawner->IUnit()->creepCampSpawner.SpawnCamp(-1); });
    }
    ASSERT_NE(made, nullptr);
    // The pointers are copied out beforehand, because the camp's own list is empty after the
    // action and could no longer say which creeps to check.
    std::vector<Entity*> creeps;
    for (auto i = made->IUnit()->creepCamp.Units().Begin(); i != made->IUnit()->creepCamp.Units().End(); ++i)
        creeps.push_back(*i);
    ASSERT_EQ(creeps.size(), 2u);
    // The first death already takes a creep out of the list that names the targets, and the second
    // creep must still be reached.
    Execute(camp);
    for (Entity* creep : creeps)
        EXPECT_TRUE(creep->IUnit()->death.IsDead());
    // Each left its camp as it died; the camp itself and its spawner were not reached.
    EXPECT_TRUE(made->IUnit()->creepCamp.Units().IsEmpty());
    // The camp and the spawner are units as well and could be killed, so they are checked
    // separately: the spawner only leads the way to the creeps.
    EXPECT_FALSE(made->IUnit()->death.IsDead());
    EXPECT_FALSE(spawner->IUnit()->death.IsDead());
}
