/*
 * Checks the record that describes an order before it exists: its defaults, the setup calls that
 * fill it, the rules they assert, its checksum and its archived form. The setup calls first derive
 * common flags from the source and the unit, then fill the fields of their own kind of order, so
 * the tests compare both layers. Entity references are written as ids of a world, so archive tests
 * wrap the record in ParamsInState, which reaches that world through a static pointer set by the
 * fixture. Broken rules are seen through the assert texts caught by OutputCapture.
 */
#include "Game/Entity/Order/OrderParams.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

TEST(OrderParamsTest, ANewRecordBlocksTheAiAndMayWalkIntoRangeAndNothingElse)
{
    const OrderParams params;
    EXPECT_EQ(params.orderType, OrderType::Invalid);
    EXPECT_EQ(params.sourceType, OrderSourceType::Invalid);
    EXPECT_EQ(params.moveType, UnitMovePhysicsMoveType::Invalid);
    EXPECT_EQ(params.smartCastTarget, AbilitySmartCastTarget::Invalid);
    // 0 is a valid group index, so -1 has to stand for no group.
    EXPECT_EQ(params.pointGroupIndex, -1);
    EXPECT_EQ(params.attackMoveType, OrderParams::kAttackMoveNone);
    EXPECT_TRUE(params.blocksAi);
    EXPECT_TRUE(params.canMoveToGetInCastingRange);
    // The flags are copied into a list and tested in one loop, so a failure does not name the
    // flag. A new flag that starts false belongs in this list.
    for (bool flag :
         {params.IsQueued(), params.ShouldAddInFront(), params.forceAttemptStopAllOrders, params.hasfollowTarget,
          params.avoidTowers, params.ignoreIfDuplicateLastOrder, params.ignoreOffsetInDuplicateOrderParams,
          params.canCastToBestPositionIfNotInCastingRange, params.reversePointGroupOrder,
          params.canUseAbilityFSMMoveToLastKnownTargetPosition, params.canUpdatePriorityAutoAttackTarget,
          params.canUpdateShouldUnitMoveToAttack, params.ignoreAutoAttackHeroes, params.canMoveToUndetectedTargets})
        EXPECT_FALSE(flag);
    EXPECT_EQ(params.targetEntity, nullptr);
    EXPECT_EQ(params.ability, nullptr);
}

TEST(OrderParamsTest, AnOrderIsQueuedOrAddedInFrontNeverBoth)
{
    OrderParams params;
    params.SetIsQueued(true);
    OutputCapture capture;
    // The record is already queued, so this call breaks the rule and is reported.
    params.SetShouldAddInFront(true);
    EXPECT_EQ(capture.Asserts(), Strings{"!isQueued || !shouldAddInFront"});
    params.SetShouldAddInFront(false);
    params.SetIsQueued(true);
    // Clearing one flag and setting the other is allowed, so the count stays at the one report
    // from before.
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

class OrderParamsSetUpTest : public FenUnitWorld
{
};

TEST_F(OrderParamsSetUpTest, TheSourceAndTheUnitsMovementDecideTheCommonFlags)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 0);
    // The two units stand for a walker and a unit that cannot move; the table below rests on that
    // difference.
    ASSERT_TRUE(static_cast<bool>(hero->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)));
    ASSERT_FALSE(static_cast<bool>(tower->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)));
    struct Case
    {
        const char* name;
        Entity* unit;
        OrderSourceType source;
        bool blocksAi;
        bool canMove;
        bool chasesLostTarget;
        bool updatesAi;
    };
    // Read by column: blocksAi follows the source and is false only for the unit AI, canMove
    // follows the unit, chasesLostTarget needs both a command and a walker, and updatesAi needs a
    // command.
    const Case cases[] = {
        {"a command for a walker", hero, OrderSourceType::Command, true, true, true, true},
        {"a command for a tower", tower, OrderSourceType::Command, true, false, false, true},
        {"the unit AI", hero, OrderSourceType::UnitAi, false, true, false, false},
        {"a script", hero, OrderSourceType::Script, true, true, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OrderParams params;
        // Raised beforehand, so the cases that expect false show that InitCommon clears the flag
        // and does not just leave the default.
        params.canUpdateShouldUnitMoveToAttack = true;
        params.InitCommon(*each.unit, each.source);
        EXPECT_EQ(params.sourceType, each.source);
        EXPECT_EQ(params.blocksAi, each.blocksAi);
        EXPECT_EQ(params.canMoveToGetInCastingRange, each.canMove);
        EXPECT_EQ(params.canUseAbilityFSMMoveToLastKnownTargetPosition, each.chasesLostTarget);
        EXPECT_EQ(params.canUpdatePriorityAutoAttackTarget, each.updatesAi);
        EXPECT_EQ(params.canUpdateShouldUnitMoveToAttack, each.updatesAi);
    }

    OrderParams toTower;
    toTower.SetupMoveToEntity(OrderSourceType::UnitAi, *hero, tower, OrderParams::kAttackMoveAll, Vector3(1, 0, 2));
    EXPECT_EQ(toTower.orderType, OrderType::Move);
    EXPECT_EQ(toTower.targetEntity, tower);
    // The target's definition, not the mover's, decides whether the move goes to its boundary or
    // to its position.
    EXPECT_EQ(toTower.moveType, tower->IUnit()->Def()->movePhysics.useMoveToEntityBoundary
                                    ? UnitMovePhysicsMoveType::MoveToEntityBoundary
                                    : UnitMovePhysicsMoveType::MoveToEntityPosition);
    EXPECT_EQ(toTower.attackMoveType, OrderParams::kAttackMoveAll);
    EXPECT_EQ(toTower.pointOffset.z, 2.0f);
    EXPECT_FALSE(toTower.blocksAi);

    OutputCapture capture;
    // A missing target is reported by an assert, and the test goes on after it.
    OrderParams toNothing;
    toNothing.SetupMoveToEntity(OrderSourceType::Command, *hero, nullptr, OrderParams::kAttackMoveNone, Vector3());
    EXPECT_EQ(capture.Asserts(), Strings{"_targetEntity != NULL"});
}

TEST_F(OrderParamsSetUpTest, TheChecksumCountsEveryFieldOnce)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    // GetChecksum adds to the number it is given, so the start at 0 matters. Because the fields
    // are summed, the difference between two records that differ in one field is that field's
    // share alone.
    const auto checksumOf = [](const OrderParams& params) {
        int32_t checksum = 0;
        params.GetChecksum(checksum);
        return checksum;
    };
    const OrderParams empty;
    OrderParams target = empty;
    target.targetEntity = hero;
    // An entity counts by its id, not by its address, which would differ from run to run.
    EXPECT_EQ(checksumOf(target) - checksumOf(empty), hero->GetId());
    OrderParams queued = empty;
    queued.SetIsQueued(true);
    EXPECT_EQ(checksumOf(queued) - checksumOf(empty), 1);
    OrderParams ranged = empty;
    ranged.leashRange = 1.0f;
    // A float counts by its own Fletcher sum. The field starts at 0, so the sum of 0.0f is what
    // drops out of the total.
    EXPECT_EQ(checksumOf(ranged) - checksumOf(empty),
              static_cast<int32_t>(ComputeFletcher32(1.0f)) - static_cast<int32_t>(ComputeFletcher32(0.0f)));
    OrderParams typed = empty;
    typed.orderType = OrderType::PickUp;
    typed.smartCastTarget = AbilitySmartCastTarget::Self;
    // Both fields start at Invalid, and the two changes together move the total by 10.
    EXPECT_EQ(checksumOf(typed) - checksumOf(empty), 7 + 3);
}

// The record inside the brackets of a world state, so that its entity references travel as ids
// of that world.
struct ParamsInState : public Archivable
{
    // Static because records are also made by default construction, with no place to pass a world
    // in. It must be set before Write or Read, which both use it without a check.
    static World* world;
    OrderParams params;

    void Write(Archive& archive) override
    {
        // Begin and end have to enclose the record in this order; Read mirrors the same three
        // steps.
        world->Entities().BeginWriteContent(archive);
        params.Write(archive);
        world->Entities().EndWriteContent(archive);
    }
    void Read(Archive& archive) override
    {
        world->Entities().BeginReadContent(archive);
        params.Read(archive);
        world->Entities().EndReadContent(archive);
    }
};
World* ParamsInState::world = nullptr;

// Every field, compared through its written form.
bool SameFields(const ParamsInState& a, const ParamsInState& b)
{
    // Write is not const, so the const arguments are copied first. As the comparison sees only
    // what is written, a field that OrderParams::Write leaves out would count as equal here.
    ParamsInState left = a;
    ParamsInState right = b;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
           RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
}

class OrderParamsWorldTest : public FenUnitWorld
{
protected:
    // Creates a hero, a tower and six abilities owned by the hero, then sorts the abilities by how
    // they are targeted, so that tests ask for a kind of targeting and not for a name.
    OrderParamsWorldTest()
    {
        hero = CreateUnit("Hero_Marrowind", -1, 0);
        tower = CreateUnit("Tower_Highmoor", -1, 1);
        for (const char* name :
             {"Ability_Marrowind_BoneLance", "Ability_Marrowind_Gravequake", "Ability_Marrowind_Marrowmend",
              "Ability_Sedgeborn_ThornDart", "Ability_Sedgeborn_ReedStorm", "Ability_Sedgeborn_MossCloak"})
        {
            EntityDefId id;
            id.SetName(name);
            // Open for one pass of the loop, so that the ability is created while the world's
            // random state may be changed.
            World::RandModifiableScope simulating(world);
            Entity* ability = world.Entities().CreateAbility(id.EntityDef(), nullptr, hero);
            const WorldActionTargetingType targeting = ability->IAbility()->ActiveTargettingType();
            // Negative targeting values have no slot and are skipped. The first ability of a kind
            // keeps the slot, so the order of the names decides which one the tests get.
            if (static_cast<int32_t>(targeting) >= 0 && byTargeting[static_cast<int32_t>(targeting)] == nullptr)
                byTargeting[static_cast<int32_t>(targeting)] = ability;
        }
        ParamsInState::world = &world;
    }
    // The static pointer outlives the fixture, so it is cleared before the world it points to goes
    // away.
    ~OrderParamsWorldTest() override { ParamsInState::world = nullptr; }

    Entity* AbilityTargeting(WorldActionTargetingType targeting)
    {
        // Gives null when none of the six abilities has this targeting, so tests assert on the
        // result before using it. The value must not be negative.
        return byTargeting[static_cast<int32_t>(targeting)];
    }

    Entity* hero = nullptr;
    Entity* tower = nullptr;
    // Indexed by the targeting value, which therefore has to stay below 4.
    Entity* byTargeting[4] = {};
};

TEST_F(OrderParamsWorldTest, EachSetUpFillsItsFieldsAfterTheCommonOnes)
{
    Entity* untargeted = AbilityTargeting(WorldActionTargetingType::Untargeted);
    Entity* onEntity = AbilityTargeting(WorldActionTargetingType::EntityTarget);
    ASSERT_NE(untargeted, nullptr);
    ASSERT_NE(onEntity, nullptr);
    const Vector3 point(3.0f, 0.0f, 4.0f);
    const Vector3 forward(0.0f, 0.0f, -1.0f);
    const Vector3 offset(1.0f, 0.0f, 0.0f);
    struct Case
    {
        const char* name;
        OrderParams params;
        OrderType type;
        OrderSourceType source;
        UnitMovePhysicsMoveType moveType;
        Entity* ability;
        Entity* target;
    };
    std::vector<Case> cases;
    // Takes the record by value, so p can be reset and filled again for the next case.
    const auto add = [&cases](const char* name, OrderParams params, OrderType type, OrderSourceType source,
                              UnitMovePhysicsMoveType moveType, Entity* ability, Entity* target) {
        cases.push_back({name, params, type, source, moveType, ability, target});
    };
    OrderParams p;
    p.SetupMoveToPosition(OrderSourceType::Quest, *hero, point, OrderParams::kAttackMoveAll, offset);
    add("move to a point", p, OrderType::Move, OrderSourceType::Quest, UnitMovePhysicsMoveType::MoveToPosition, nullptr,
        nullptr);
    // A fresh record for each setup, so that no field from the one before can make a check pass.
    p = OrderParams();
    p.SetupMoveInDirection(OrderSourceType::Physics, *hero, forward);
    add("move in a direction", p, OrderType::Move, OrderSourceType::Physics, UnitMovePhysicsMoveType::MoveInDirection,
        nullptr, nullptr);
    p = OrderParams();
    // Takes no source, since a return move belongs to the unit AI, which is why it is the case
    // here with the point as a destination that leaves the AI unblocked.
    p.SetupReturnMove(*hero, point);
    add("return", p, OrderType::Move, OrderSourceType::UnitAi, UnitMovePhysicsMoveType::TurnToDirection, nullptr,
        nullptr);
    p = OrderParams();
    p.SetupMoveOnPointGroup(*hero, 2, true, forward, offset, OrderParams::kAttackMoveAll);
    add("point group", p, OrderType::MoveOnPointGroup, OrderSourceType::Script, UnitMovePhysicsMoveType::Invalid,
        nullptr, nullptr);
    p = OrderParams();
    p.SetupUseAbility(OrderSourceType::WorldAction, *hero, untargeted);
    add("untargeted use", p, OrderType::UseAbility, OrderSourceType::WorldAction, UnitMovePhysicsMoveType::Invalid,
        untargeted, nullptr);
    p = OrderParams();
    p.SetupUseAbilityOnEntity(OrderSourceType::UnitAi, *hero, onEntity, tower);
    add("use on a unit", p, OrderType::UseAbility, OrderSourceType::UnitAi, UnitMovePhysicsMoveType::Invalid, onEntity,
        tower);
    p = OrderParams();
    // The tower passed in is kept as lastKnownAttackTarget and not as targetEntity, so this case
    // expects a null target.
    p.SetupSmartCast(*hero, onEntity, false, AbilitySmartCastTarget::NearbyValidTarget, tower);
    add("smart cast", p, OrderType::UseAbility, OrderSourceType::Command, UnitMovePhysicsMoveType::Invalid, onEntity,
        nullptr);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.params.orderType, each.type);
        EXPECT_EQ(each.params.sourceType, each.source);
        EXPECT_EQ(each.params.moveType, each.moveType);
        EXPECT_EQ(each.params.ability, each.ability);
        EXPECT_EQ(each.params.targetEntity, each.target);
        // Both flags are worked out from the source: any source but the unit AI blocks the AI, and
        // only a command may update shouldUnitMoveToAttack.
        EXPECT_EQ(each.params.blocksAi, each.source != OrderSourceType::UnitAi);
        EXPECT_EQ(each.params.canUpdateShouldUnitMoveToAttack, each.source == OrderSourceType::Command);
    }
    // The indices follow the order of the add calls: 0 is the move to a point, 1 the move in a
    // direction, 3 the point group and 6 the smart cast. A case put in between shifts them.
    EXPECT_TRUE(cases[0].params.targetPosition.IsEqual(point));
    EXPECT_EQ(cases[0].params.attackMoveType, OrderParams::kAttackMoveAll);
    // A move in a direction keeps the direction in targetPosition, the field that holds the
    // destination for a move to a point.
    EXPECT_TRUE(cases[1].params.targetPosition.IsEqual(forward));
    EXPECT_EQ(cases[1].params.attackMoveType, OrderParams::kAttackMoveNone);
    EXPECT_EQ(cases[3].params.pointGroupIndex, 2);
    EXPECT_TRUE(cases[3].params.reversePointGroupOrder);
    EXPECT_TRUE(cases[3].params.pointForward.IsEqual(forward));
    EXPECT_TRUE(cases[3].params.pointOffset.IsEqual(offset));
    EXPECT_FALSE(cases[6].params.canCastToBestPositionIfNotInCastingRange);
    EXPECT_EQ(cases[6].params.smartCastTarget, AbilitySmartCastTarget::NearbyValidTarget);
    EXPECT_EQ(cases[6].params.lastKnownAttackTarget, tower);
}

TEST_F(OrderParamsWorldTest, AUseOfAnAbilityOfAnotherTargetingIsReported)
{
    Entity* untargeted = AbilityTargeting(WorldActionTargetingType::Untargeted);
    Entity* onEntity = AbilityTargeting(WorldActionTargetingType::EntityTarget);
    ASSERT_NE(untargeted, nullptr);
    ASSERT_NE(onEntity, nullptr);
    OutputCapture capture;
    OrderParams p;
    // Four calls give three reports. The first two pass an ability of the wrong targeting, and the
    // third asks for the best position, which needs a point target.
    p.SetupUseAbility(OrderSourceType::Command, *hero, onEntity);
    p = OrderParams();
    p.SetupUseAbilityOnEntity(OrderSourceType::Command, *hero, untargeted, tower);
    p = OrderParams();
    p.SetupSmartCast(*hero, untargeted, true, AbilitySmartCastTarget::Self, nullptr);
    p = OrderParams();
    // The same smart cast without the best position is accepted, so it adds nothing to the list.
    p.SetupSmartCast(*hero, untargeted, false, AbilitySmartCastTarget::Self, nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(capture.Asserts(),
              (Strings{"ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::Untargeted",
                       "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::EntityTarget",
                       "!canCastToBestPositionIfNotInCastingRange || ability->IAbility()->ActiveTargettingType() == "
                       "WorldActionTargetingType::PointTarget"}));
}

TEST_F(OrderParamsWorldTest, AFollowMoveMustBeAMoveWithATarget)
{
    OrderParams follow;
    follow.SetupMoveToEntity(OrderSourceType::Command, *hero, tower, OrderParams::kAttackMoveNone, Vector3());
    follow.SetFollowTarget(2.5f);
    EXPECT_TRUE(follow.hasfollowTarget);
    EXPECT_EQ(follow.arrivalDistance, 2.5f);
    // Following changes the arrival distance but leaves the move type that SetupMoveToEntity took
    // from the target's definition.
    EXPECT_EQ(follow.moveType, tower->IUnit()->Def()->movePhysics.useMoveToEntityBoundary
                                   ? UnitMovePhysicsMoveType::MoveToEntityBoundary
                                   : UnitMovePhysicsMoveType::MoveToEntityPosition);

    OutputCapture capture;
    // Has the right type but no target, so only the target check fails, and the record keeps its
    // move type and stays without a follow target.
    OrderParams point;
    point.SetupMoveToPosition(OrderSourceType::Command, *hero, Vector3(), OrderParams::kAttackMoveNone, Vector3());
    point.SetFollowTarget(1.0f);
    EXPECT_FALSE(point.hasfollowTarget);
    EXPECT_EQ(point.moveType, UnitMovePhysicsMoveType::MoveToPosition);
    // The reverse case: a target is there but the type is wrong, so only the type check fails.
    OrderParams wander;
    wander.orderType = OrderType::MoveInRandomDirections;
    wander.targetEntity = tower;
    wander.SetFollowTarget(1.0f);
    EXPECT_FALSE(wander.hasfollowTarget);
    EXPECT_EQ(capture.Asserts(), (Strings{"targetEntity != NULL", "orderType == OrderType::Move"}));
}

TEST_F(OrderParamsWorldTest, EveryFieldReadsBackWithTheSameChecksum)
{
    ParamsInState full;
    OrderParams& p = full.params;
    // The setup comes first because it fills the common fields as well; the lines after it give
    // other fields values unlike their defaults, so that a field lost on the way shows up.
    p.SetupSmartCast(*hero, AbilityTargeting(WorldActionTargetingType::EntityTarget), false,
                     AbilitySmartCastTarget::SpawnPoint, tower);
    // Set directly, because passing true to SetupSmartCast would be reported for an ability that
    // targets an entity.
    p.canCastToBestPositionIfNotInCastingRange = true;
    // Queued excludes being added in front, so that second flag has to stay false even in a full
    // record.
    p.SetIsQueued(true);
    p.forceAttemptStopAllOrders = true;
    p.targetEntity = tower;
    p.targetPosition = Vector3(1.25f, 2.0f, -3.5f);
    p.duplicateTargetPositionTolerence = 0.25f;
    p.moveType = UnitMovePhysicsMoveType::TurnToDirection;
    p.attackMoveType = OrderParams::kAttackMoveNearDestination;
    p.hasfollowTarget = true;
    p.arrivalDistance = 1.5f;
    p.avoidTowers = true;
    p.ignoreIfDuplicateLastOrder = true;
    p.ignoreOffsetInDuplicateOrderParams = true;
    p.player = AddPlayer(3, 1);
    p.structureDefId.SetName("Tower_Highmoor");
    p.leashRange = 6.0f;
    p.directionChangeMaxInterval = 2.0f;
    p.pointGroupIndex = 4;
    p.reversePointGroupOrder = true;
    p.pointForward = Vector3(0.0f, 0.0f, 1.0f);
    p.pointOffset = Vector3(-1.0f, 0.0f, 0.5f);
    p.ignoreAutoAttackHeroes = true;
    p.canMoveToUndetectedTargets = true;
    // Without this check a failed AddPlayer would leave the field at null and the player reference
    // untested.
    ASSERT_NE(p.player, nullptr);
    ExpectRoundTrip(full, SameFields);
    // The default record travels too, which covers null references and Invalid values.
    ExpectRoundTrip(ParamsInState(), SameFields);

    ParamsInState copy;
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, full);
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, data, copy).IsClean());
    int32_t written = 0;
    int32_t read = 0;
    full.params.GetChecksum(written);
    copy.params.GetChecksum(read);
    // A checksum that differs after reading would show a field that counts in the sum but is not
    // restored.
    EXPECT_EQ(written, read);
    // The ids in the data lead back to the same entities, because the copy is read in the world
    // that wrote it.
    EXPECT_EQ(copy.params.targetEntity, tower);
    EXPECT_EQ(copy.params.lastKnownAttackTarget, tower);
}

TEST_F(OrderParamsWorldTest, AnEnumerationOutsideItsRangeIsReportedAndReadAsNone)
{
    ParamsInState record;
    record.params.orderType = OrderType::Move;
    record.params.attackMoveType = OrderParams::kAttackMoveAll;
    // The text form is used because its values can be edited in place by searching for a key.
    std::string data = RoundTrip::Write(RoundTrip::Form::Text, record);
    for (const char* key : {"orderType 0", "attackMoveType 1"})
    {
        const size_t at = data.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Swaps the last digit for 9, so "orderType 0" becomes "orderType 9". The length stays the
        // same and the rest of the text does not move.
        data.replace(at, std::string(key).size(), std::string(key).substr(0, std::string(key).size() - 1) + "9");
    }
    ParamsInState read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, read);
    // Reading goes on after the first bad value, so both are reported, in the order in which they
    // are written.
    EXPECT_EQ(result.errors, (Strings{"orderType 9 lies outside -1 to 6.", "attackMoveType 9 lies outside -1 to 2."}));
    EXPECT_EQ(read.params.orderType, OrderType::Invalid);
    // A refused attack move type is read as -1, the lower end of its range.
    EXPECT_EQ(read.params.attackMoveType, -1);
}

TEST_F(OrderParamsWorldTest, TheStructureDefinitionCountsByItsIndex)
{
    const auto checksumOf = [](const OrderParams& params) {
        int32_t checksum = 0;
        params.GetChecksum(checksum);
        return checksum;
    };
    OrderParams structure;
    const int32_t none = checksumOf(structure);
    structure.structureDefId.SetName("Tower_Highmoor");
    // The added 1 shows that a record without a definition counts as index -1: a definition at
    // index 5 would raise the sum by 6.
    EXPECT_EQ(checksumOf(structure) - none, structure.structureDefId.Index() + 1);
}
} // namespace
