/*
 * Steers one member of a wave along its spawner's lane. Update gathers the nearby friendly minions
 * and chooses, by the definition's behaviour, between walking on, walking back and closing up to
 * minions in combat. The spawner is looked up through the wave each time, so a unit without either
 * gets no lane order. No mode is stored: the next Update learns what the unit is doing from the
 * parameters of its current order.
 */
#include "Game/Entity/Unit/UnitWaveMember.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/UnitOrdersToGroup.h"
#include "Game/World/World.h"
#include "Game/World/WorldPointGroups.h"

namespace
{
constexpr float kCollisionAvoidanceGraceSeconds = 5.0f;
constexpr float kStayArrivalDistance = 1.0f;

// Gives null when any link to the order's parameters is absent, which Update takes as an idle
// unit. The pointer reaches into the order itself, so Update returns after issuing a new order
// instead of reading it again.
const OrderParams* CurrentParams(const IUnit& unit)
{
    const Entity* order = unit.orders.CurrentOrder();
    if (order == nullptr || order->IOrder() == nullptr || order->IOrder()->Order() == nullptr)
        return nullptr;
    return &order->IOrder()->Order()->OrderParams();
}

// True when a living tower of the other team has this very unit as its attack target; standing
// near one is not enough. The towers of all lanes are searched, not just those of the unit's own
// lane.
bool IsAttackedByEnemyLaneTower(const Entity& unit)
{
    const World* world = unit.World();
    const int32_t teamIndex = unit.IUnit()->ownership.TeamIndex();
    if (world == nullptr || teamIndex == -1)
        return false;
    const Entity* enemies = world->Teams().GetOtherTeam(teamIndex);
    if (enemies == nullptr || enemies->ITeam() == nullptr)
        return false;
    for (int32_t lane = 0; lane < ITeam::kLaneCount; ++lane)
    {
        const EntityList& towers = enemies->ITeam()->GetLaneTowers(lane);
        for (auto i = towers.Begin(); i != towers.End(); ++i)
        {
            const IUnit* tower = (*i)->IUnit();
            if (tower != nullptr && !tower->death.IsDead() && tower->orders.CurrentAttackTarget() == &unit)
                return true;
        }
    }
    return false;
}
} // namespace

UnitWaveMember::UnitWaveMember(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitWaveMember)

template <typename Io>
void UnitWaveMember::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReferenceOrClear(*entities, "wave", &wave, EntityType::Unit);
    io.Int("waveMemberDefIndex", waveMemberDefIndex);
    placeSum.MarkChanged();
}

void UnitWaveMember::SetWave(Entity* newWave)
{
    ASSERT_AS(newWave == nullptr || wave == nullptr, "wave == NULL || _wave == NULL");
    wave = newWave;
    placeSum.MarkChanged();
}

void UnitWaveMember::SetWaveMemberDefIndex(int32_t index)
{
    // Going straight from place 3 to place 4 asserts; the index must return to -1 in between, as
    // UnitWave::RemoveUnit sees to.
    ASSERT_AS(index == -1 || waveMemberDefIndex == -1, "waveMemberDefIndex == -1 || _waveMemberDefIndex == -1");
    waveMemberDefIndex = index;
    placeSum.MarkChanged();
}

void UnitWaveMember::ClearReferencesTo(const Entity* unit)
{
    if (unit == nullptr || unit != wave)
        return;
    wave = nullptr;
    waveMemberDefIndex = -1;
    placeSum.MarkChanged();
}

void UnitWaveMember::ForgetUnits()
{
    wave = nullptr;
    waveMemberDefIndex = -1;
    placeSum.MarkChanged();
}

Entity* UnitWaveMember::WaveSpawner() const
{
    return wave != nullptr && wave->IUnit() != nullptr ? wave->IUnit()->wave.WaveSpawner() : nullptr;
}

float UnitWaveMember::Now() const
{
    const World* world = thisEntity->World();
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

void UnitWaveMember::IssueLaneOrder(int32_t attackMoveType, bool reverse)
{
    const Entity* spawner = WaveSpawner();
    const World* world = thisEntity->World();
    if (spawner == nullptr || world == nullptr || spawner->IUnit()->MetaData() == nullptr)
        return;
    // The path is found by the name in the spawner's metadata, which is why a spawner without
    // metadata ends the method above.
    const int32_t pointGroupIndex =
        world->GetWorldPointGroups().FindGroupIndex(spawner->IUnit()->MetaData()->pointGroupName);
    if (!ASSERT_AS(pointGroupIndex != -1, "pointGroupIndex != -1"))
        return;
    Vector3 offset;
    // Units taken in through UnitWave::AddUnit have index -1 and skip the lookup.
    if (waveMemberDefIndex != -1)
    {
        const UnitWaveDef& waveDef = wave->IUnit()->Def()->wave;
        if (ASSERT(waveMemberDefIndex < waveDef.unitDefs.Count()))
        {
            const Vector2& memberOffset = waveDef.unitDefs[waveMemberDefIndex].offset;
            // The definition gives x and z only; the height is taken from the wave unit.
            offset = Vector3(memberOffset.x, wave->IUnit()->basis.Basis().position.y, memberOffset.y);
        }
    }
    OrderParams params;
    // The direction is the spawner's, not this unit's, so the members of a wave hand over the same
    // one however each is turned.
    params.SetupMoveOnPointGroup(*thisEntity, pointGroupIndex, reverse,
                                 spawner->IUnit()->basis.Basis().rotation.GetRow(2), offset, attackMoveType);
    thisEntity->IUnit()->orders.AddOrder(params);
}

bool UnitWaveMember::IsAhead(const EntityList& minions) const
{
    const Entity* spawner = WaveSpawner();
    const World* world = thisEntity->World();
    // Without minions the answer is false, which keeps an idle RetreatWithoutMinions unit where it
    // is.
    if (minions.Count() == 0 || spawner == nullptr || world == nullptr || spawner->IUnit()->MetaData() == nullptr)
        return false;
    const WorldPointGroup* group = world->GetWorldPointGroups().FindGroup(spawner->IUnit()->MetaData()->pointGroupName);
    const Vector3& position = thisEntity->IUnit()->basis.Basis().position;
    Vector3 laneDirection;
    if (group == nullptr || !AiHelper::GetPointGroupDirection(*world, position, *group, laneDirection))
        return false;
    // With a lane direction of (1, 0, 0), a unit at x 10 and minions centred at x 14, the product
    // is 4 and they are ahead. Centred at x 6 it is -4; exactly level gives 0, which is not ahead.
    return Vector3::Dot(AiHelper::GetCenterOfUnits(minions) - position, laneDirection) > 0.0f;
}

void UnitWaveMember::StayWithMinions(const EntityList& fighting)
{
    IUnit& unit = *thisEntity->IUnit();
    // While collision avoidance is paused the unit drops its orders and gets no new move.
    if (unit.movePhysics.IsAvoidingCollisionPaused())
    {
        unit.orders.StopAllOrders();
        return;
    }
    const Vector3 centre = AiHelper::GetCenterOfUnits(fighting);
    // The arrival test is left out during a lane walk. Otherwise a unit passing close to the
    // centre would return early and walk on past the fight.
    if (unit.orders.CurrentOrderType() != OrderType::MoveOnPointGroup)
    {
        // Measured from the edge of the unit: a centre 3.5 away and a radius of 2.5 leave 1.0,
        // which still counts as arrived.
        const float distance = Vector3::DistanceXZ(centre, unit.basis.Basis().position) -
                               unit.movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        if (distance <= kStayArrivalDistance)
            return;
    }
    EntityList group;
    group.PushBack(thisEntity);
    thisEntity->World()->OrdersToGroup().MoveGroup(group, centre, 0.0f);
}

void UnitWaveMember::Update()
{
    IUnit& unit = *thisEntity->IUnit();
    const UnitWaveMemberBehavior behavior = unit.Def()->waveMember.waveMemberBehavior;
    const EntityList minions = AiHelper::GetNearbyFriendlyMinions(*thisEntity);
    // True when the minions are ahead of the unit, not the other way round.
    const bool ahead = IsAhead(minions);
    const OrderParams* current = CurrentParams(unit);
    if (current == nullptr)
    {
        if (behavior == UnitWaveMemberBehavior::RetreatWithoutMinions)
        {
            // An idle unit level with its minions or in front of them gets no order and waits for
            // them to pass.
            if (ahead)
                IssueLaneOrder(OrderParams::kAttackMoveAll, false);
            return;
        }
        if (behavior == UnitWaveMemberBehavior::StayWithWaveMinionsInCombat)
        {
            const EntityList fighting = AiHelper::GetUnitsInCombat(minions);
            if (fighting.Count() > 0)
                StayWithMinions(fighting);
            else
                IssueLaneOrder(OrderParams::kAttackMoveAll, false);
            return;
        }
        IssueLaneOrder(OrderParams::kAttackMoveAll, false);
        return;
    }
    if (behavior == UnitWaveMemberBehavior::StayWithWaveMinionsInCombat)
    {
        const EntityList fighting = AiHelper::GetUnitsInCombat(minions);
        if (fighting.Count() > 0)
            StayWithMinions(fighting);
        // With no fight near, the order under way is left to finish; the idle branch above then
        // sends the unit on along the lane.
        return;
    }
    // Any other behaviour receives a lane order only when idle.
    if (behavior != UnitWaveMemberBehavior::RetreatWithoutMinions)
        return;
    const UnitMovePhysicsState& move = unit.movePhysics.State();
    // A start time of 100 keeps this branch in force up to 105; after that the minions decide
    // again.
    if (unit.movePhysics.IsAvoidingCollisionPaused() ||
        Now() - move.avoidCollisionStartTime <= kCollisionAvoidanceGraceSeconds)
    {
        // The order issued below attacks on its way, so this test also keeps it from being issued
        // again at each update.
        if (current->attackMoveType != OrderParams::kAttackMoveNone || current->targetEntity != nullptr)
            return;
        IssueLaneOrder(OrderParams::kAttackMoveAll, true);
        return;
    }
    const bool isLaneWalk = current->orderType == OrderType::MoveOnPointGroup;
    const bool movingOn = isLaneWalk && !current->reversePointGroupOrder;
    const bool retreating = isLaneWalk && current->reversePointGroupOrder;
    // This outranks position: with two minions the unit turns back even if both are ahead, and
    // from three on the comparison below decides. The retreat does not attack on its way.
    if (minions.Count() <= 2 || IsAttackedByEnemyLaneTower(*thisEntity))
    {
        if (!retreating)
            IssueLaneOrder(OrderParams::kAttackMoveNone, true);
        return;
    }
    // Only a change of side turns the walk round. Orders other than lane walks match neither case
    // and run on.
    if (!ahead && movingOn)
        IssueLaneOrder(OrderParams::kAttackMoveNone, true);
    else if (retreating && ahead)
        IssueLaneOrder(OrderParams::kAttackMoveAll, false);
}
