/*
 * Checks how an ability judges what it is aimed at: range, distance, target filters, detection,
 * nearby units, and which orders a use leaves standing. The fixture places an owner at the middle
 * of the nav mesh and keeps its slot 1 ability as strike. Tests rewrite the Test_Strike
 * definition, which strike consults again at each query, so a change takes effect on the next
 * call. GiveActiveAction has to come before the queries that depend on a targeting type. Results
 * are read from returned query objects, and OutputCapture gathers the prints and asserts made
 * while it is in scope.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/PointTargetQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The attack target the orders name, for the stop filters that ask for it.
class FixedAttackTarget : public UnitCommandOrders
{
public:
    // Gives the same answer for whichever unit asks, so a test sets target once for the case at
    // hand. Null stands for attacking nothing.
    Entity* CurrentAttackTarget(const Entity&) const override { return target; }
    Entity* target = nullptr;
};

// Shared setup: a team 0 unit as the owner, its Test_Strike ability, and helpers that work in
// distances from the owner's edge. Range is counted from the edge of the owner's WorldAction
// radius and not from its position, so the tests state their distances the same way.
class AbilityTargetingTest : public AbilityUnitWorld
{
protected:
    AbilityTargetingTest()
    {
        const NavMesh& mesh = server.GetNavMesh();
        // The midpoint of the two corners leaves room on all sides for what the tests place later.
        // Vector2 holds ground coordinates, so its y becomes the world z in the next line.
        center = (mesh.GetNearCornerInsideSkirt() + mesh.GetFarCornerInsideSkirt()) * 0.5f;
        owner = Place(Vector3(center.x, 0.0f, center.y), 0);
        strike = owner->IUnit()->abilities.AbilityAt(1)->IAbility();
    }
    // The stop filter test installs a local object as the orders, so the pointer is taken back
    // here before a later test can ask through it.
    ~AbilityTargetingTest() override { SetUnitCommandOrders(nullptr); }

    Entity* Place(const Vector3& position, int32_t teamIndex)
    {
        // The team index makes a unit friendly (0, the owner's side) or enemy (1). Units placed
        // here are all of one kind, so the radius of one holds for the others.
        CreateUnitParams params(Proxy("Test_TwoSets"), position, Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(server);
        return server.Entities().CreateUnit(params);
    }

    // Test_Strike's active action takes targets of this type and, with range, reaches "Range0" (5.5).
    TestWorldActionAtomic* GiveActiveAction(WorldActionTargetingType targeting, bool hasRange = true)
    {
        // The action goes into the definition, not into one ability, so it also governs
        // Test_Strike on other units. A later call in the same test replaces the targeting of the
        // earlier one.
        IAbilityDef& def = AbilityDef("Test_Strike");
        TestWorldActionAtomic* atomic = MakeTestAction(
            def.activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity, WorldActionConstraintType::None);
        atomic->targetingType = targeting;
        // Without these two fields the action answers no range property, and the casting range is
        // then unlimited as far as the tests probe it, up to 16.5.
        if (hasRange)
        {
            atomic->answeredProperty = WorldActionProperty::Range;
            atomic->answerValue = WorldActionValueType::Range0;
        }
        return atomic;
    }

    IAbilityDef& StrikeDef() { return AbilityDef("Test_Strike"); }
    Vector3 OwnerPosition() const { return owner->IUnit()->basis.Basis().position; }
    // The radius that range is counted from. DerivedRadius below is another measure, which bounds
    // the slack allowed beyond the range.
    float OwnerRadius() const { return owner->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction); }
    float DerivedRadius() const { return owner->IUnit()->movePhysics.GetDerivedRadius(); }
    // A point whose ground distance to the owner's edge is distance, along +x.
    Vector3 PointAtEdgeDistance(float distance) const
    {
        // With radius r, distance 3 gives a point r + 3 from the owner's position, and 0 a point
        // right on its edge. When a unit is placed there, the distance runs to that unit's centre,
        // not to its edge.
        return OwnerPosition() + Vector3(OwnerRadius() + distance, 0.0f, 0.0f);
    }

    static constexpr float kRange = 5.5f;
    Vector2 center;
    Entity* owner = nullptr;
    IAbility* strike = nullptr;
};
} // namespace

// The point itself must be valid, while range, detection and nearby unit count only when their own
// flag asks for them. Range has two ways to pass, being within it or being able to walk there, so
// checkRange with canMoveLinear and without isInRange is still valid.
TEST(PointTargetQueryTest, IsValidWhenEveryRequirementThatIsSetIsMet)
{
    struct Case
    {
        // Filled by position in the table, so the rows depend on the order in which
        // PointTargetQuery declares its eight flags.
        PointTargetQuery query;
        bool isValid;
    };
    // checkRange, canMoveLinear, isInRange, isPointValid, requiresDetection, isDetected,
    // requiresValidNearbyUnit, hasValidNearbyUnit.
    const std::vector<Case> cases = {
        {{false, false, false, true, false, false, false, false}, true},
        {{false, false, false, false, false, false, false, false}, false},
        {{true, false, false, true, false, false, false, false}, false},
        {{true, true, false, true, false, false, false, false}, true},
        {{true, false, true, true, false, false, false, false}, true},
        {{false, false, false, true, true, false, false, false}, false},
        {{false, false, false, true, true, true, false, false}, true},
        {{false, false, false, true, false, false, true, false}, false},
        {{false, false, false, true, false, false, true, true}, true},
        {{true, true, true, true, true, true, true, true}, true},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].query.IsValid(), cases[i].isValid);
    }
}

// Walks four targeting types with the same range-bearing action in place. Entity and point
// targeting report the 5.5; a direction is picked with the cursor and yet has range 0 and distance
// 0, as an untargeted action has.
TEST_F(AbilityTargetingTest, EachTargetingTypeHasItsCursorRangeAndDistance)
{
    struct Case
    {
        WorldActionTargetingType targeting;
        bool isCursorTargetted;
        float range;
    };
    const std::vector<Case> cases = {
        {WorldActionTargetingType::Untargeted, false, 0.0f},
        {WorldActionTargetingType::EntityTarget, true, kRange},
        {WorldActionTargetingType::PointTarget, true, kRange},
        {WorldActionTargetingType::DirectionTarget, true, 0.0f},
    };
    // Unit and point lie at different distances, 20 and 3, so mistaking one for the other in
    // DistanceToTarget shows up.
    Entity* other = Place(PointAtEdgeDistance(20.0f), 1);
    const Vector3 point = PointAtEdgeDistance(3.0f);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.targeting));
        GiveActiveAction(each.targeting);
        EXPECT_EQ(strike->ActiveTargettingType(), each.targeting);
        EXPECT_EQ(strike->IsActiveActionCursorTargetted(), each.isCursorTargetted);
        EXPECT_EQ(strike->ActiveRangeForTargeting(), each.range);
        // The entity case uses the unit to unit measure and not 20, because 20 runs to the other
        // unit's centre. The point case ignores the unit, and the remaining types give 0.
        const float expected =
            each.targeting == WorldActionTargetingType::EntityTarget
                ? WorldPhysics::DistanceBetweenUnits(*owner->IUnit(), *other->IUnit(), UnitBoundingType::WorldAction)
            : each.targeting == WorldActionTargetingType::PointTarget ? 3.0f
                                                                      : 0.0f;
        EXPECT_NEAR(strike->DistanceToTarget(other, point), expected, 1e-4f);
    }
    // The loop ends on DirectionTarget, so entity targeting has to be set again. A null target
    // gives FLT_MAX, which compares as out of reach and not as distance 0.
    GiveActiveAction(WorldActionTargetingType::EntityTarget);
    EXPECT_EQ(strike->DistanceToTarget(nullptr, point), FLT_MAX) << "nothing to measure to";
}

// Pins the slack from both sides: a point at 5.5 plus half the derived radius is accepted, one at
// 5.5 plus the whole of it and 0.001 is refused. The exact slack between those two is left open.
TEST_F(AbilityTargetingTest, TheCastingRangeForgivesLessThanTheDerivedRadius)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    const float derived = DerivedRadius();
    // With a derived radius near 0 the third and fourth rows would ask for opposite answers at
    // almost the same distance, so the test stops here.
    ASSERT_GT(derived, 0.1f);
    struct Case
    {
        const char* name;
        float distance;
        bool inRange;
    };
    const std::vector<Case> cases = {
        {"well inside", 1.0f, true},
        {"at the range", kRange, true},
        {"half the derived radius beyond", kRange + derived * 0.5f, true},
        {"just past the derived radius beyond", kRange + derived + 0.001f, false},
        {"far beyond", kRange * 3.0f, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(strike->IsInCastingRange(PointAtEdgeDistance(each.distance), nullptr), each.inRange);
    }
    // The distance of 16.5 that the last row saw refused is accepted once the action answers no
    // range.
    GiveActiveAction(WorldActionTargetingType::PointTarget, false);
    EXPECT_TRUE(strike->IsInCastingRange(PointAtEdgeDistance(kRange * 3.0f), nullptr)) << "an action without range";

    GiveActiveAction(WorldActionTargetingType::EntityTarget);
    // The centre of near is on the owner's edge, so the two units overlap and it is well within
    // range.
    Entity* near = Place(PointAtEdgeDistance(0.0f), 1);
    const float nearDistance = strike->DistanceToTarget(near, Vector3());
    // Placed along -z, 22 further than the distance measured to near, which clears 5.5 and the
    // slack by a wide margin. The point passed below is the origin and plays no part in entity
    // targeting.
    Entity* far = Place(OwnerPosition() + Vector3(0.0f, 0.0f, -(nearDistance + kRange * 4.0f)), 1);
    EXPECT_TRUE(strike->IsInCastingRange(Vector3(), near));
    EXPECT_FALSE(strike->IsInCastingRange(Vector3(), far));
}

TEST_F(AbilityTargetingTest, PositionAtRangeAndMovingWhileUsing)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    // A direction of length 1 along +z yields the owner's position plus its radius plus 5.5 on
    // that axis. The x is compared exactly, since nothing is added to it.
    const Vector3 reached = strike->PositionAtRange(Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(reached.z - OwnerPosition().z, OwnerRadius() + kRange, 1e-4f);
    EXPECT_EQ(reached.x, OwnerPosition().x);

    GiveActiveAction(WorldActionTargetingType::EntityTarget);
    // An edge distance of 22 keeps other outside the range, which is why IfTargetIsInCastingRange
    // refuses it below. The owner is in range of itself.
    Entity* other = Place(PointAtEdgeDistance(kRange * 4.0f), 1);
    struct Case
    {
        AbilityCanUseWhileMoving rule;
        Entity* target;
        bool canMove;
    };
    // The self rows for Never and Invalid show that these refuse even the nearest possible target,
    // and the Always row shows that a target out of range does not matter.
    const std::vector<Case> cases = {
        {AbilityCanUseWhileMoving::Always, other, true},
        {AbilityCanUseWhileMoving::Never, owner, false},
        {AbilityCanUseWhileMoving::Invalid, owner, false},
        {AbilityCanUseWhileMoving::IfTargetIsSelf, owner, true},
        {AbilityCanUseWhileMoving::IfTargetIsSelf, other, false},
        {AbilityCanUseWhileMoving::IfTargetIsInCastingRange, owner, true},
        {AbilityCanUseWhileMoving::IfTargetIsInCastingRange, other, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(ToString(each.rule)) + (each.target == owner ? " self" : " other"));
        StrikeDef().canUseWhileMoving = each.rule;
        EXPECT_EQ(strike->CanUseWhileMoving(each.target, Vector3()), each.canMove);
    }
}

// The listed filters are tried in order and the result is that of one of them: the first that is
// satisfied, or else the one with the lowest failure rank. The returned targetFilter tells which
// one decided.
TEST_F(AbilityTargetingTest, AnEntityTargetIsJudgedByTheBestOfTheFilters)
{
    GiveActiveAction(WorldActionTargetingType::EntityTarget);
    Entity* enemy = Place(PointAtEdgeDistance(2.0f), 1);
    Entity* friendly = Place(PointAtEdgeDistance(4.0f), 0);

    // Asked before the filters are added: the target passes, and targetFilter stays null because
    // no filter took part.
    const TargetConstraintSatisfiedQuery unfiltered = strike->IsEntityTargetValid(friendly);
    EXPECT_TRUE(unfiltered.IsSatisfied()) << "no filter accepts every target";
    EXPECT_EQ(unfiltered.targetter, owner);
    EXPECT_EQ(unfiltered.target, friendly);
    EXPECT_EQ(unfiltered.targetFilter, nullptr);

    // The order matters to the result. EnemyHeroes comes first and refuses a minion, EnemyMinions
    // accepts it, and EnemyHeroesMinions comes too late to replace that answer.
    StrikeDef().activeActionTargetFilters.PushBack(TargetFilterType::EnemyHeroes);
    StrikeDef().activeActionTargetFilters.PushBack(TargetFilterType::EnemyMinions);
    StrikeDef().activeActionTargetFilters.PushBack(TargetFilterType::EnemyHeroesMinions);
    const TargetConstraintSatisfiedQuery second = strike->IsEntityTargetValid(enemy);
    EXPECT_TRUE(second.IsSatisfied());
    EXPECT_EQ(second.targetFilter, StrikeDef().GetTargetFilter(TargetFilterType::EnemyMinions));

    // A minion misses the hero filter's object (rank 6) and is on the wrong side of the other two
    // (rank 5 each).
    const TargetConstraintSatisfiedQuery refused = strike->IsEntityTargetValid(friendly);
    EXPECT_FALSE(refused.IsSatisfied());
    EXPECT_EQ(refused.FailureRank(), 5);
    EXPECT_EQ(refused.targetFilter, StrikeDef().GetTargetFilter(TargetFilterType::EnemyMinions))
        << "equal ranks keep the first filter";

    // The one acceptable candidate sits in the middle, so simply taking the first or the last
    // entry would fail.
    EntityList candidates;
    candidates.PushBack(friendly);
    candidates.PushBack(enemy);
    candidates.PushBack(owner);
    const TargetConstraintSatisfiedQuery best = strike->BestEntityTarget(candidates);
    EXPECT_EQ(best.target, enemy);
    EXPECT_TRUE(best.IsSatisfied());
}

// Off the grid the tile index is -1. The query then prints a message and reports the point as
// undetected, so validity depends on whether the definition requires detection.
TEST_F(AbilityTargetingTest, APointOutsideEveryDetectionTileIsNotDetected)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    StrikeDef().pointTargetValidity = AbilityPointTargetValidity::Always;
    const Vector3 outside(-1000.0f, 0.0f, -1000.0f);
    OutputCapture capture;
    PointTargetQuery query = strike->IsPointTargetValid(outside);
    EXPECT_EQ(capture.Prints(),
              std::vector<std::string>{"IAbility::IsPointTargetValid targetTileIndex == -1 { Ability:Test_Strike , "
                                       "TargetPoint:-1000.0, 0.0, -1000.0 }\n"});
    EXPECT_FALSE(query.isDetected);
    // The range check comes back switched off, so a point far beyond 5.5 can still be valid. Code
    // that wants range judged sets the flag itself, as the point range test below does.
    EXPECT_FALSE(query.checkRange);
    EXPECT_TRUE(query.IsValid()) << "detection is not required";

    StrikeDef().pointTargetRequiresDetection = true;
    query = strike->IsPointTargetValid(outside);
    EXPECT_TRUE(query.requiresDetection);
    EXPECT_FALSE(query.IsValid());
}

// A cursor resting off the grid asks about its point every frame: each ability reports a point
// once, again only when the point changes or after a point on the grid.
TEST_F(AbilityTargetingTest, APointOffTheGridIsReportedOncePerChangeOfThePointOrOfTheAbility)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    StrikeDef().pointTargetValidity = AbilityPointTargetValidity::Always;
    // The same definition on a second unit, to show that the last reported point is remembered per
    // ability and not in the shared definition.
    IAbility* otherStrike =
        Place(Vector3(center.x + 2.0f, 0.0f, center.y), 0)->IUnit()->abilities.AbilityAt(1)->IAbility();
    const Vector3 outside(-1000.0f, 0.0f, -1000.0f);
    const Vector3 further(-1000.0f, 0.0f, -1001.0f);
    const Vector3 inside(center.x, 0.0f, center.y);
    struct Step
    {
        const char* name;
        IAbility* ability;
        Vector3 point;
        bool isReported;
    };
    // The steps share the abilities' memory, so their order is part of the test. In the last one,
    // further was already reported two steps before; it is reported again because the point on the
    // grid between them cleared the memory.
    const Step steps[] = {
        {"the first point off the grid", strike, outside, true},
        {"the same point at the next frame", strike, outside, false},
        {"the same point for another ability", otherStrike, outside, true},
        {"a point further off", strike, further, true},
        {"a point on the grid", strike, inside, false},
        {"the same point off the grid after it", strike, further, true},
    };
    for (const Step& step : steps)
    {
        // A new capture for each step, so the count holds the prints of that one call.
        OutputCapture capture;
        step.ability->IsPointTargetValid(step.point);
        EXPECT_EQ(capture.Prints().size(), step.isReported ? 1u : 0u) << step.name;
    }
}

// The rule wants a unit of the owner's team that fits one of the listed filters, with its edge
// within validNearbyUnitRange of the point. Units are added one at a time until the last one meets
// it.
TEST_F(AbilityTargetingTest, APointMayNeedAFittingUnitOfTheTeamNearby)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    IAbilityDef& def = StrikeDef();
    def.pointTargetValidity = AbilityPointTargetValidity::Always;
    def.pointTargetRequiresValidNearbyUnit = true;
    def.validNearbyUnitRange = 2.0f;
    // A friendly minion fails this first filter and passes the second, so a search that gave up at
    // the first refusal would lose it.
    def.validNearbyUnitTargetFilters.PushBack(TargetFilterType::EnemyHeroes);
    def.validNearbyUnitTargetFilters.PushBack(TargetFilterType::FriendlyMinions);

    // Well away from the owner, which is itself a friendly minion and would otherwise satisfy the
    // rule.
    const Vector3 spot = OwnerPosition() + Vector3(0.0f, 0.0f, 30.0f);
    EXPECT_FALSE(strike->IsPointTargetValid(spot).IsValid()) << "nobody there";
    Entity* enemy = Place(spot, 1);
    EXPECT_FALSE(strike->IsPointTargetValid(spot).hasValidNearbyUnit) << "only the owner's team counts";
    // The enemy's radius also serves for the friendly units, being of the same kind. Adding it
    // turns 3 and 1.5 into edge distances, to be held against the range of 2.
    const float radius = enemy->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    Place(spot + Vector3(radius + 3.0f, 0.0f, 0.0f), 0);
    EXPECT_FALSE(strike->IsPointTargetValid(spot).hasValidNearbyUnit) << "3 from its edge is too far";
    Place(spot + Vector3(radius + 1.5f, 0.0f, 0.0f), 0);
    const PointTargetQuery query = strike->IsPointTargetValid(spot);
    EXPECT_TRUE(query.requiresValidNearbyUnit);
    EXPECT_TRUE(query.hasValidNearbyUnit) << "the second filter fits a friendly minion";
}

// The team's locations come back in list order, and each appears once for every listed filter that
// takes it; repeats are not removed.
TEST_F(AbilityTargetingTest, TheSideListsItsAbilityTargetLocationsThatPassTheListedFilters)
{
    const ITeam& team = *server.Teams().GetTeam(0)->ITeam();
    {
        OutputCapture capture;
        // Asking on behalf of an ability that needs no nearby unit gives an empty list and an
        // assert. The block keeps that capture apart from the queries below.
        EXPECT_TRUE(team.GetValidAbilityTargetLocations(*strike->ThisEntity()).IsEmpty());
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"def->pointTargetRequiresValidNearbyUnit"});
    }
    IAbilityDef& def = StrikeDef();
    def.pointTargetRequiresValidNearbyUnit = true;
    // A filter that takes friendly agents, listed twice, and one that takes no agent.
    TargetFilter& agents = def.targetFilters[static_cast<int32_t>(TargetFilterType::CustomTargetFilter1)];
    // A fresh filter clears whatever the custom slot held, so the fields set below describe it
    // completely.
    agents = TargetFilter();
    agents.objects.PushBack(UnitTrait::BuffAgent);
    agents.isValid = true;
    agents.ownership.PushBack(TargetFilterOwnership::Friendly);
    def.validNearbyUnitTargetFilters.PushBack(TargetFilterType::CustomTargetFilter1);
    def.validNearbyUnitTargetFilters.PushBack(TargetFilterType::EnemyHeroes);
    def.validNearbyUnitTargetFilters.PushBack(TargetFilterType::CustomTargetFilter1);

    const auto placeAgent = [this](float x, int32_t teamIndex) {
        CreateUnitParams params(Proxy("Agent_WorldAbility"), OwnerPosition() + Vector3(x, 0.0f, 0.0f), Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(server);
        return server.Entities().CreateUnit(params);
    };
    Entity* first = placeAgent(10.0f, 0);
    Entity* second = placeAgent(20.0f, 0);
    // Stands between the other two but belongs to team 1, so it enters neither the count of 2 nor
    // the nearest search, where it would be the closest at a distance of 2.
    placeAgent(15.0f, 1);
    ASSERT_EQ(team.AbilityTargetLocations().Count(), 2);
    const EntityList valid = team.GetValidAbilityTargetLocations(*strike->ThisEntity());
    std::vector<Entity*> listed;
    for (EntityList::ConstIterator i = valid.Begin(); i != valid.End(); ++i)
        listed.push_back(*i);
    // Two per location: the custom filter takes it, EnemyHeroes refuses, the custom filter takes
    // it again. The pairs stay together because the filters are run through for one location
    // before the next.
    EXPECT_EQ(listed, (std::vector<Entity*>{first, first, second, second}));

    // The nearest location ignores the filters and takes only what lies strictly within range.
    def.validNearbyUnitRange = 4.0f;
    // This point is 3 from second and 7 from first. A range of 4 therefore finds second, and a
    // range of exactly 3 finds nothing.
    const Vector3 nearSecond = OwnerPosition() + Vector3(17.0f, 0.0f, 0.0f);
    EXPECT_EQ(team.FindNearestAbilityTargetLocation(nearSecond.x, nearSecond.z, *strike->ThisEntity()), second);
    def.validNearbyUnitRange = 3.0f;
    EXPECT_EQ(team.FindNearestAbilityTargetLocation(nearSecond.x, nearSecond.z, *strike->ThisEntity()), nullptr);
}

// Applies the reach-or-walk rule of IsValid to real queries. Points at 4.5 and 22 differ in
// isInRange, and rooting the owner takes away the other way to pass.
TEST_F(AbilityTargetingTest, ThePointRangeCountsOnlyWhenTheUnitCannotWalkThere)
{
    GiveActiveAction(WorldActionTargetingType::PointTarget);
    StrikeDef().pointTargetValidity = AbilityPointTargetValidity::Always;
    PointTargetQuery near = strike->IsPointTargetValid(PointAtEdgeDistance(kRange - 1.0f));
    PointTargetQuery far = strike->IsPointTargetValid(PointAtEdgeDistance(kRange * 4.0f));
    EXPECT_TRUE(near.isInRange);
    EXPECT_FALSE(far.isInRange);
    EXPECT_TRUE(far.canMoveLinear);
    // Set by hand, because IsPointTargetValid leaves it off here and IsValid would then ignore the
    // range.
    far.checkRange = true;
    EXPECT_TRUE(far.IsValid()) << "the unit walks into range";

    owner->IUnit()->traits.AddDynamicTrait(UnitTrait::Rooted);
    // A query is a snapshot: the root shows up in a new one, and checkRange has to be set on it
    // again.
    far = strike->IsPointTargetValid(PointAtEdgeDistance(kRange * 4.0f));
    EXPECT_FALSE(far.canMoveLinear);
    far.checkRange = true;
    EXPECT_FALSE(far.IsValid());
    owner->IUnit()->traits.RemoveDynamicTrait(UnitTrait::Rooted);
}

// DecideOrderStopFilter picks one filter out of the definition's behavior by what the use aims at.
// Each row fills just the field that should be picked, so a wrong branch returns a default filter
// and fails.
TEST_F(AbilityTargetingTest, TheStopFilterFollowsTheShapeOfTheUse)
{
    FixedAttackTarget orders;
    SetUnitCommandOrders(&orders);
    // A reference into the world constants: the definition names a behavior type, and the ability
    // looks up this entry, which the rows below rewrite.
    UseAbilityOrdersBehavior& behavior =
        g_worldConst->useAbilityOrdersBehavior.behaviors[static_cast<int32_t>(UseAbilityOrdersBehaviorType::Default)];
    StrikeDef().useAbilityOrdersBehaviorType = UseAbilityOrdersBehaviorType::Default;
    // The table works because this differs from a default OrderStopFilter, the value of the fields
    // a row leaves alone.
    const OrderStopFilter kept(true, true);
    const Vector3 inRange = PointAtEdgeDistance(1.0f);
    const Vector3 outOfRange = PointAtEdgeDistance(kRange * 4.0f);
    // The two units differ in both side and range: 0.5 lies inside 5.5, while 40 from the owner's
    // centre lies far outside.
    Entity* enemyNear = Place(PointAtEdgeDistance(0.5f), 1);
    Entity* friendlyFar = Place(OwnerPosition() + Vector3(0.0f, 0.0f, 40.0f), 0);

    struct Case
    {
        const char* name;
        WorldActionTargetingType targeting;
        // Opens the shape and keeps both kinds of order in the one filter the use should pick.
        void (*shape)(UseAbilityOrdersBehavior&, const OrderStopFilter&);
        Entity* target;
        Vector3 point;
        // Becomes orders.target. It equals the use's target in one row and differs in the next,
        // which separates the two attack target branches.
        Entity* attackTarget;
    };
    const std::vector<Case> cases = {
        {"no conditions", WorldActionTargetingType::Untargeted,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) { b.noConditions = f; }, nullptr, Vector3(),
         nullptr},
        {"enemy in range", WorldActionTargetingType::EntityTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             // The chained assignment turns on conditions in general, entity target conditions,
             // and the split by side, which together lead to enemyTargetInRange.
             b.hasConditions = b.hasEntityTargetConditions = b.hasEnemyFriendlyTargetConditions = true;
             b.enemyTargetInRange = f;
         },
         enemyNear, Vector3(), nullptr},
        {"friendly out of range", WorldActionTargetingType::EntityTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasEntityTargetConditions = b.hasEnemyFriendlyTargetConditions = true;
             b.friendlyTargetNotInRange = f;
         },
         friendlyFar, Vector3(), nullptr},
        {"the attack target in range", WorldActionTargetingType::EntityTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasEntityTargetConditions = b.hasAttackTargetConditions = true;
             b.attackTargetInRange = f;
         },
         enemyNear, Vector3(), enemyNear},
        {"another target out of range", WorldActionTargetingType::EntityTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasEntityTargetConditions = b.hasAttackTargetConditions = true;
             b.notAttackTargetNotInRange = f;
         },
         friendlyFar, Vector3(), enemyNear},
        {"point in range", WorldActionTargetingType::PointTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasPointTargetConditions = true;
             b.pointTargetInRange = f;
         },
         nullptr, inRange, nullptr},
        {"point out of range", WorldActionTargetingType::PointTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasPointTargetConditions = true;
             b.pointTargetNotInRange = f;
         },
         nullptr, outOfRange, nullptr},
        {"dash ahead", WorldActionTargetingType::DirectionTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             // The two dash fields differ by direction and not by range. The point is 5 along +z
             // and 1 aside, so the match need not be exact; the next row mirrors it to -5.
             b.hasConditions = b.hasDashConditions = true;
             b.dashInMoveDirection = f;
         },
         nullptr, OwnerPosition() + Vector3(1.0f, 0.0f, 5.0f), nullptr},
        {"dash behind", WorldActionTargetingType::DirectionTarget,
         [](UseAbilityOrdersBehavior& b, const OrderStopFilter& f) {
             b.hasConditions = b.hasDashConditions = true;
             b.dashNotInMoveDirection = f;
         },
         nullptr, OwnerPosition() + Vector3(1.0f, 0.0f, -5.0f), nullptr},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        GiveActiveAction(each.targeting);
        orders.target = each.attackTarget;
        // The reset comes before shape, otherwise switches and filters of earlier rows would still
        // be set and could lead to another branch.
        behavior = UseAbilityOrdersBehavior();
        each.shape(behavior, kept);
        OutputCapture capture;
        EXPECT_EQ(strike->DecideOrderStopFilter(each.target, each.point), kept);
        EXPECT_TRUE(capture.Asserts().empty());
    }

    OutputCapture capture;
    behavior = UseAbilityOrdersBehavior();
    // The dash action of the last row is still active, so it is these switches that send the call
    // to the entity branch. There a null target trips the assert and yields a default filter,
    // although enemyTargetInRange is filled.
    behavior.hasConditions = behavior.hasEntityTargetConditions = behavior.hasEnemyFriendlyTargetConditions = true;
    behavior.enemyTargetInRange = kept;
    EXPECT_EQ(strike->DecideOrderStopFilter(nullptr, Vector3()), OrderStopFilter());
    // Now the target is given and the behavior type is not, which ends in the same fallback. The
    // captured asserts are compared in call order.
    StrikeDef().useAbilityOrdersBehaviorType = UseAbilityOrdersBehaviorType::Invalid;
    EXPECT_EQ(strike->DecideOrderStopFilter(enemyNear, Vector3()), OrderStopFilter());
    EXPECT_EQ(capture.Asserts(),
              (std::vector<std::string>{"targetEntity != NULL",
                                        "def->useAbilityOrdersBehaviorType != UseAbilityOrdersBehaviorType::Invalid"}));
}
