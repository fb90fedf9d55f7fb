#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionParams.h"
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
using Kind = WorldActionType;
using Value = WorldActionValueType;
using Strings = std::vector<std::string>;

template <typename Atomic>
Atomic& As(WorldAction& action)
{
    return static_cast<Atomic&>(*action.atomic);
}

// An entry that damages its primary by value, dealt by the secondary.
ApplyDamageOperatorAtomic& AddDamage(WorldActionEntityOperatorList& operators, Value value,
                                     WorldActionConstraintType constraint = WorldActionConstraintType::None)
{
    WorldActionConstrainedEntityOperator& entry = operators.entries.PushBack();
    entry.constraint.SetType(constraint);
    entry.entityOperator.SetType(WorldActionEntityOperatorType::ApplyDamage);
    auto& damage = static_cast<ApplyDamageOperatorAtomic&>(*entry.entityOperator.atomic);
    damage.damageDealerActor = Actor::Secondary;
    damage.damageInfo.damageType = DamageType::Physical;
    damage.valueTypes.PushBack(value);
    return damage;
}

TEST(WorldActionEntityTargetSetRecordTest, TheSingleEntityReadsItsRangeOnlyForTheTarget)
{
    WorldAction action;
    action.constraint.SetType(WorldActionConstraintType::None);
    action.type = Kind::UseEntityOperatorsOnSingleEntity;
    action.CreateAtomic();
    ASSERT_NE(action.atomic, nullptr);
    auto& single = As<UseEntityOperatorsOnSingleEntityAtomic>(action);
    single.primaryActor = Actor::Target;
    single.secondaryActor = Actor::CurrentSpawner;
    single.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    single.travelTime.travelSpeedValue = Value::EventPhysicsSpeed0;
    single.range.hasRange = true;
    single.range.rangeValue = Value::Range0;
    AddDamage(single.operators, Value::Damage0);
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
    EXPECT_EQ(action.TargetingType(), WorldActionTargetingType::EntityTarget);

    // Another primary actor has no range keys.
    single.primaryActor = Actor::CurrentSpawner;
    single.range = TargetRange();
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
    EXPECT_EQ(text.find("hasRange"), std::string::npos);
    ExpectRoundTrip(action);
    EXPECT_EQ(action.TargetingType(), WorldActionTargetingType::Untargeted);
}

TEST(WorldActionEntityTargetSetRecordTest, MoreThanTenOperatorsAreRefusedAndNoneIsRead)
{
    UseEntityOperatorsOnSingleEntityAtomic single;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"primaryActor \"Target\"", "secondaryActor \"\"", "travelTimeSource \"Instant\"",
                          "hasRange false", "entityOperatorCount 11", "entityOperator", "\tconstraintType \"None\"",
                          "\toperatorType \"MakeDead\"", "\t\toverridesCannotDie false"}),
        single);
    EXPECT_EQ(result.errors,
              Strings{"entityOperatorCount exceeds the maximum allowed. 11 requested but only 10 allowed."});
    EXPECT_EQ(single.operators.entries.Count(), 0);
}

TEST(WorldActionEntityTargetSetRecordTest, RangeAndTravelAnswerBeforeTheOperators)
{
    UseEntityOperatorsOnSingleEntityAtomic single;
    AddDamage(single.operators, Value::Damage2);
    WorldActionPropertyQuery range;
    single.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_FALSE(range.found);
    single.range.hasRange = true;
    single.range.rangeValue = Value::Range1;
    single.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_TRUE(range.found);
    EXPECT_EQ(range.value, Value::Range1);

    WorldActionPropertyQuery source;
    single.QueryProperty(source, WorldActionProperty::TravelTimeSource, nullptr);
    EXPECT_TRUE(source.found);
    EXPECT_EQ(source.travelTimeSource, WorldActionTravelTimeSource::Invalid);
    WorldActionPropertyQuery speed;
    single.QueryProperty(speed, WorldActionProperty::TravelSpeed, nullptr);
    EXPECT_FALSE(speed.found);
    WorldActionPropertyQuery damage;
    single.QueryProperty(damage, WorldActionProperty::Damage, nullptr);
    EXPECT_TRUE(damage.found);
    EXPECT_EQ(damage.value, Value::Damage2);
}

class WorldActionEntityTargetSetTest : public FenUnitWorld
{
protected:
    WorldActionEntityTargetSetTest()
        : caster(UnitAt("Hero_Marrowind", 0.0f, 0.0f, 0))
    {
        ability.def.SetFixed(Value::Damage0, 100.0f);
        // Every damage waits a second, so the queue shows what was dealt.
        ability.def.SetFixed(Value::Duration0, 1.0f);
        StartParams(params, world, caster);
    }

    void StartParams(WorldActionParams& into, World& target, Entity* spawner)
    {
        into.world = &target;
        into.time = target.GetTimeSeconds();
        into.proxySourceAbility = &ability.proxy;
        into.currentSpawner = spawner;
        into.firstSpawner = spawner;
        into.ownershipUnit = spawner;
    }

    static Entity* UnitAt(World& target, const char* name, float x, float z, int32_t team = 1)
    {
        CreateUnitParams unitParams(Proxy(name), Vector3(x, 0.0f, z), Matrix33());
        unitParams.teamIndex = team;
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(unitParams);
    }
    Entity* UnitAt(const char* name, float x, float z, int32_t team = 1) { return UnitAt(world, name, x, z, team); }

    static void WaitASecond(WorldActionTravelTime& travelTime)
    {
        travelTime.travelTimeSource = WorldActionTravelTimeSource::ExplicitTime;
        travelTime.explicitTravelTimeValue = Value::Duration0;
    }

    WorldActionResult Execute(WorldActionAtomic& atomic)
    {
        WorldActionResult result;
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
    single.range.shouldLerpOverRange = true;
    single.range.minRangeLerpValue = Value::BuffModifier0;
    single.range.maxRangeLerpValue = Value::BuffModifier1;
    ability.def.SetFixed(Value::BuffModifier0, 0.5f);
    ability.def.SetFixed(Value::BuffModifier1, 1.5f);
    AddDamage(single.operators, Value::Damage0);
    const float distance = Distance(caster, target);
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
        RunAsSimulation(world, [&] { target->IUnit()->damage.ClearPendingDamage(); });
        Execute(single);
        ASSERT_EQ(Queued(target).size(), 1u);
        EXPECT_FLOAT_EQ(Queued(target)[0], 100.0f * each.scale);
        EXPECT_EQ(target->IUnit()->damage.PendingDamages().Begin()->damageDealer, caster);
    }

    // Without the lerp flag the scale is 1; an operator whose constraint fails is not applied.
    single.range.shouldLerpOverRange = false;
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
    Execute(single);
    EXPECT_TRUE(capture.Asserts().empty());

    // A speed of 0 is reported and the damage lands at once.
    Entity* target = UnitAt("Minion_Fenguard", 4.0f, 0.0f);
    params.target = target;
    const float full = target->IUnit()->damage.CurrentHitPoints();
    Execute(single);
    EXPECT_EQ(capture.Asserts(), Strings{"travelSpeed > 0.f"});
    EXPECT_TRUE(Queued(target).empty());
    EXPECT_LT(target->IUnit()->damage.CurrentHitPoints(), full);

    // With a speed the damage waits the distance over it.
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 2.0f);
    Execute(single);
    ASSERT_EQ(Queued(target).size(), 1u);
    EXPECT_FLOAT_EQ(target->IUnit()->damage.PendingDamages().Begin()->timeOfDamageStart,
                    world.GetTimeSeconds() + Distance(caster, target) / 2.0f);
}
}
