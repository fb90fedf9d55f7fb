/*
 * Runs each side's escorts from spawn to delivery. Start fills one state slot per escort
 * definition, and SpawnEscort gives the slot a destination, an escort unit and a beacon. Pick-up
 * and drop-off events move the beacon between its unit and item form, while Update steers the
 * escort unit after whoever carries it and has it use its ability at the destination. A trigger on
 * the escort unit leads to CompleteEscort, which either names the winner or refills the same slot.
 * The slots hold plain pointers, so the release events must clear them before the entities are
 * gone.
 */
#include "Game/Entity/Quest/HeavenEscortQuest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/String/StringLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/HeavenEscortQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/UserInterface/PipCountValues.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>

namespace
{
// The order's params of the unit's current order; null without one.
const OrderParams* EscortCurrentOrderParams(const Entity& unit)
{
    // The unit part is used unchecked, so only entities that are units may be passed; a missing
    // order, order part or order data each gives null.
    const Entity* order = unit.IUnit()->orders.CurrentOrder();
    return order != nullptr && order->IOrder() != nullptr && order->IOrder()->Order() != nullptr
               ? &order->IOrder()->Order()->OrderParams()
               : nullptr;
}

// Callers pass a carrier that is not null: with null, a move order without a target entity would
// count as following.
bool IsFollowing(const Entity& unit, const Entity* carrier)
{
    const OrderParams* params = EscortCurrentOrderParams(unit);
    return params != nullptr && params->orderType == OrderType::Move && params->targetEntity == carrier;
}

bool IsUsing(const Entity& unit, const Entity* ability)
{
    const OrderParams* params = EscortCurrentOrderParams(unit);
    // The null test keeps an order that carries no ability from matching a unit whose destination
    // ability was not found.
    return params != nullptr && params->orderType == OrderType::UseAbility && ability != nullptr &&
           params->ability == ability;
}
} // namespace

HeavenEscortQuest::HeavenEscortQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(HeavenEscortQuest)

template <typename Io>
void HeavenEscortQuest::Visit(Io& io)
{
    io.Array("teamStateCount", "teamState", teamState);
}

void HeavenEscortQuest::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(teamState));
}

// Slot i of a side must match its escort definition i, because SpawnEscort uses one index for
// both. This holds as long as the lists are empty here, which Cleanup sees to by clearing them.
void HeavenEscortQuest::Start()
{
    const HeavenEscortQuestDef& def = Def();
    for (int32_t t = 0; t < kTeamCount; ++t)
        for (int32_t i = 0; i < def.teamDef[t].escortDef.Count(); ++i)
        {
            // A side with more definitions than slots keeps the escorts that fit; the break leaves
            // only the inner loop, so the other side is still filled.
            if (!ASSERT(teamState[t].escortState.CanPushBack()))
                break;
            teamState[t].escortState.PushBack();
            SpawnEscort(t, i);
        }
}

int32_t HeavenEscortQuest::DrawDestination(int32_t pointCount)
{
    // No points give -1, the sign for no destination, and a single point gives 0; neither takes a
    // number from the world's random stream.
    if (pointCount <= 1)
        return pointCount - 1;
    World* world = GameWorld();
    if (!ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
        return -1;
    // The draw is an index into the group's names, so four points give a range of 0 to 3. The
    // world is not tested here because SpawnEscort returns early without one.
    return world->GetRandomStream().IntInRange(0, pointCount - 1);
}

// Fills a slot that must be empty, either new from Start or just emptied by CompleteEscort. The
// four pointer asserts matter because the fields are overwritten below, and an entity still held
// there would be lost to Cleanup.
void HeavenEscortQuest::SpawnEscort(int32_t teamIndex, int32_t escortIndex)
{
    World* world = GameWorld();
    const HeavenEscortQuestDef& def = Def();
    if (world == nullptr || !ASSERT(teamState.IsIndexValid(teamIndex)) ||
        !ASSERT(escortIndex >= 0 && escortIndex < teamState[teamIndex].escortState.Count()) ||
        !ASSERT(escortIndex < def.teamDef[teamIndex].escortDef.Count()))
        return;
    HeavenEscortState& escort = teamState[teamIndex].escortState[escortIndex];
    const HeavenEscortDef& escortDef = def.teamDef[teamIndex].escortDef[escortIndex];
    ASSERT_AS(escort.destinationBuffAgent == nullptr, "escortState->destinationBuffAgent == NULL");
    ASSERT_AS(escort.escortUnit == nullptr, "escortState->escortUnit == NULL");
    ASSERT_AS(escort.escortBeaconUnit == nullptr, "escortState->escortBeaconUnit == NULL");
    ASSERT_AS(escort.escortBeaconItem == nullptr, "escortState->escortBeaconItem == NULL");

    // Failing to find a destination does not stop the spawn: the escort unit and beacon are still
    // made, but destinationBuffAgent stays null and the minimap shows no marker for this escort.
    const WorldPointGroup* group = world->GetWorldPointGroups().FindGroup(escortDef.destinationPointGroup.GetBuffer());
    if (ASSERT_AS(group != nullptr, "destinationGroup != NULL"))
    {
        // An empty group leaves the escort without a destination: nothing to draw from.
        const int32_t chosen = DrawDestination(group->GetPointNameCount());
        if (chosen != -1 &&
            ASSERT_AS(FindGroundPoint(group->GetPointName(chosen), escort.destinationPosition) != nullptr,
                      "destinationPoint != NULL"))
        {
            escort.destinationBuffAgent = CreateBuffAgent(escort.destinationPosition, teamIndex);
            UseQuestAbility(def.destinationEffectAbilityDefId, teamIndex, escort.destinationBuffAgent);
        }
    }

    Matrix33 rotation;
    const WorldPoint* spawnPoint = FindGroundPoint(escortDef.spawnPoint.GetBuffer(), escort.spawnPosition);
    if (ASSERT_AS(spawnPoint != nullptr, "spawnPoint != NULL"))
        rotation = spawnPoint->rotation;
    Vector3 offset;
    // The definition's offset is flat, its y being the world's z: (2, -3) becomes (2, 0, -3)
    // before it is turned with the spawn point, so the escort unit stands on the same side of the
    // beacon whichever way the point faces.
    Matrix33::Transform(&offset, Vector3(def.escortUnitSpawnOffset.x, 0.0f, def.escortUnitSpawnOffset.y), rotation);
    // The offset moves x and z only, so the ground is looked up again at the new place; the
    // beacon's own height could be wrong there.
    const Vector3 escortPosition = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(
        escort.spawnPosition.x + offset.x, escort.spawnPosition.z + offset.z);
    escort.escortUnit = CreateUnitForTeam(def.escortUnitDefId, escortPosition, rotation, teamIndex, true);
    // The unit starts under this ability because nobody carries the beacon yet.
    // OnUnitPickUpFinished strips the quest buffs, and OnItemDroppedOff casts the ability again.
    UseQuestAbility(def.nonFollowDisableAbilityDefId, teamIndex, escort.escortUnit);

    escort.escortBeaconUnit =
        CreateUnitForTeam(def.escortBeaconUnitDefId, escort.spawnPosition, rotation, teamIndex, false);
    if (escort.escortBeaconUnit != nullptr)
    {
        UnitPickUp& pickUp = escort.escortBeaconUnit->IUnit()->pickUp;
        // Keeps the item the beacon unit already offers but sets it to the quest's level, with a
        // count of at least one: 0 becomes 1 and 3 stays 3.
        pickUp.SetPickUp(pickUp.GetItemToPickUp() != nullptr ? pickUp.GetItemToPickUp()->Def()->entityDefId
                                                             : EntityDefId(),
                         QuestLevel(), pickUp.PickUpCount() > 0 ? pickUp.PickUpCount() : 1);
    }
}

// Steers the escorts that have a carrier and finishes on the first update after CompleteEscort has
// set a winner. An escort whose beacon nobody carries gets no orders from here.
bool HeavenEscortQuest::Update(float)
{
    const IQuest* quest = Quest();
    if (quest == nullptr)
        return false;
    if (quest->winningTeamIndex != -1)
        return true;
    for (int32_t t = 0; t < kTeamCount; ++t)
        for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
        {
            HeavenEscortState& escort = teamState[t].escortState[i];
            Entity* carrier = escort.Carrier();
            if (carrier == nullptr)
                continue;
            if (!ASSERT_AS(escort.escortUnit != nullptr, "escortState->escortUnit != NULL"))
                continue;
            SteerEscort(escort, *carrier);
        }
    return false;
}

// Moves the unit between two orders: following the carrier, and using its ability at the
// destination once both are near it. Any other current order is left to run its course.
void HeavenEscortQuest::SteerEscort(HeavenEscortState& escort, Entity& carrier)
{
    Entity& escortUnit = *escort.escortUnit;
    // A unit that is no hero takes up added orders only on its slow orders pass; the order given
    // on an earlier tick still waits, and giving it again every tick until then would pile up
    // copies of it.
    if (!escortUnit.IUnit()->orders.AddedOrders().IsEmpty())
        return;
    // An idle unit is sent after the carrier first; the destination is looked at on a later
    // update, when the follow order is current.
    if (escortUnit.IUnit()->orders.CurrentOrder() == nullptr)
    {
        FollowCarrier(escortUnit, carrier);
        return;
    }
    const HeavenEscortQuestDef& def = Def();
    Entity* ability = DestinationAbility(escortUnit);
    if (!ASSERT_AS(ability != nullptr, "destinationAbility != NULL"))
        return;
    const float escortToDestination = WorldPhysics::DistanceFromPointToUnit(
        escort.destinationPosition, *escortUnit.IUnit(), true, UnitBoundingType::Collision);
    const float carrierToDestination = WorldPhysics::DistanceFromPointToUnit(
        escort.destinationPosition, *carrier.IUnit(), true, UnitBoundingType::Collision);
    const float apart =
        WorldPhysics::DistanceBetweenUnits(*escortUnit.IUnit(), *carrier.IUnit(), UnitBoundingType::Collision);
    const float maxApart = def.maxDistanceToBeaconCarrierWhileUsingDestinationAbility;
    if (IsFollowing(escortUnit, &carrier))
    {
        // Three limits must hold at once: unit and carrier near the destination, and near each
        // other. With a maxApart of 5, the ability may start at a distance of 5 and is broken off
        // only beyond it.
        if (escortToDestination <= def.escortDestinationDistanceTolerance &&
            carrierToDestination <= def.escortDestinationDistanceTolerance && apart <= maxApart)
        {
            OrderParams params;
            params.SetupUseAbilityAtPoint(OrderSourceType::Quest, escortUnit, ability, false,
                                          escort.destinationPosition);
            // Put in front, the ability order comes before the follow order instead of waiting
            // behind it, as a follow order need not end by itself.
            params.SetShouldAddInFront(true);
            escortUnit.IUnit()->orders.AddOrder(params);
        }
    }
    else if (IsUsing(escortUnit, ability) && apart > maxApart)
        FollowCarrier(escortUnit, carrier);
}

void HeavenEscortQuest::FollowCarrier(Entity& escortUnit, Entity& carrier)
{
    OrderParams params;
    params.SetupMoveToEntity(OrderSourceType::Quest, escortUnit, &carrier, OrderParams::kAttackMoveNone, Vector3());
    params.SetFollowTarget(escortUnit.IUnit()->Def()->ai.followTolerence);
    // The order has to go ahead of the ability order when SteerEscort calls the unit back; behind
    // it, the unit would finish the use first.
    params.SetShouldAddInFront(true);
    escortUnit.IUnit()->orders.AddOrder(params);
}

// Takes down every escort, won or not, and leaves the lists empty and the counts at 0, so that
// Start can fill them again.
void HeavenEscortQuest::Cleanup()
{
    World* world = GameWorld();
    for (int32_t t = 0; t < kTeamCount; ++t)
    {
        HeavenEscortTeamState& team = teamState[t];
        for (int32_t i = 0; i < team.escortState.Count(); ++i)
        {
            HeavenEscortState& escort = team.escortState[i];
            // The pointers are moved to locals and the fields nulled before anything is expired,
            // so a release event that arrives during the teardown finds no match in the slot.
            Entity* agent = escort.destinationBuffAgent;
            Entity* escortUnit = escort.escortUnit;
            Entity* beacon = escort.escortBeaconUnit;
            Entity* item = escort.escortBeaconItem;
            escort.destinationBuffAgent = nullptr;
            escort.escortUnit = nullptr;
            escort.escortBeaconUnit = nullptr;
            escort.escortBeaconItem = nullptr;
            Expire(agent);
            // The escort unit may be kept alive by its own buffs; only this death overrides them.
            if (escortUnit != nullptr)
                escortUnit->IUnit()->death.MakeDeadByType(DeathType::MadeDeadByBuffOverrideCannotDie);
            Expire(beacon);
            if (item != nullptr && world != nullptr)
                world->Entities().ReleaseItem(item, true);
        }
        team.escortState.Clear();
        team.completedEscortCount = 0;
    }
}

QuestInstructionStates HeavenEscortQuest::GetInstructionStates() const
{
    const HeavenEscortQuestDef& def = Def();
    const int32_t activeTeam = ActiveTeamIndex();
    const Entity* activeHero = ActiveHero();
    bool isWaiting = false;
    bool isCarrying = false;
    if (teamState.IsIndexValid(activeTeam))
        for (int32_t i = 0; i < teamState[activeTeam].escortState.Count(); ++i)
        {
            const HeavenEscortState& escort = teamState[activeTeam].escortState[i];
            isWaiting = isWaiting || escort.escortBeaconUnit != nullptr;
            isCarrying = isCarrying || (activeHero != nullptr && escort.Carrier() == activeHero);
        }
    // The hero's own carrying outweighs a beacon still waiting: with two escorts, one beacon
    // carried by the hero and one on the ground, pick-up is complete and drop-off active. The same
    // holds when allies carry all the side's beacons, as nothing is left to pick up.
    const bool waitsForPickUp = isWaiting && !isCarrying;
    QuestInstructionStates states;
    states.primary.PushBack(QuestInstructionState::Primary(def.pickUpEscortBeaconInstruction,
                                                           waitsForPickUp ? QuestInstructionStatusType::Active
                                                                          : QuestInstructionStatusType::Complete));
    states.primary.PushBack(QuestInstructionState::Primary(def.dropOffEscortUnitInstruction,
                                                           waitsForPickUp ? QuestInstructionStatusType::Inactive
                                                                          : QuestInstructionStatusType::Active));
    states.secondary.PushBack(QuestInstructionState::Secondary(def.contestEnemyDropOffPositionInstruction));
    return states;
}

// Counts only those who carry a beacon at this moment; earlier carriers are known through
// RecordParticipation instead.
bool HeavenEscortQuest::IsParticipant(int32_t playerIndex) const
{
    for (int32_t t = 0; t < kTeamCount; ++t)
        for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
        {
            const Entity* carrier = teamState[t].escortState[i].Carrier();
            if (carrier != nullptr && carrier->IUnit()->ownership.PlayerIndex() == playerIndex)
                return true;
        }
    return false;
}

QuestRewardItems HeavenEscortQuest::GetRewardItems() const
{
    QuestRewardItems rewards;
    rewards.description = Def().questFinishedRewardDesc.GetText();
    return rewards;
}

void HeavenEscortQuest::OnUnitReleased(Entity& unit)
{
    for (int32_t t = 0; t < kTeamCount; ++t)
        for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
        {
            HeavenEscortState& escort = teamState[t].escortState[i];
            // Goes over the addresses of the fields so that the match itself can be nulled.
            // Without this, Update, CompleteEscort or Cleanup would use a unit that is gone.
            for (Entity** held : {&escort.destinationBuffAgent, &escort.escortUnit, &escort.escortBeaconUnit})
                if (*held == &unit)
                {
                    *held = nullptr;
                    break;
                }
        }
}

// The item has its own release event, which also ends the carrying that the status panel counts as
// pending.
void HeavenEscortQuest::OnItemReleased(Entity& item)
{
    for (int32_t t = 0; t < kTeamCount; ++t)
        for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
            if (teamState[t].escortState[i].escortBeaconItem == &item)
                teamState[t].escortState[i].escortBeaconItem = nullptr;
}

void HeavenEscortQuest::OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity& item, bool)
{
    // Only slots of the hero's own side are searched, so picking up the other side's beacon
    // changes nothing here.
    const int32_t t = TeamOfUnit(&hero);
    if (pickedUnit == nullptr || !teamState.IsIndexValid(t))
        return;
    for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
    {
        HeavenEscortState& escort = teamState[t].escortState[i];
        if (escort.escortBeaconUnit != pickedUnit)
            continue;
        escort.escortBeaconItem = &item;
        // The picked-up unit lingers dead until it is released; the beacon is no longer waiting,
        // and a completion must not find it still held when it spawns the next escort.
        escort.escortBeaconUnit = nullptr;
        // Lifts the quest's buffs from the escort unit now that there is a carrier to follow;
        // Update gives the follow order once the unit has no other.
        if (escort.escortUnit != nullptr)
            IQuest::RemoveQuestBuffs(escort.escortUnit);
        const int32_t playerIndex = hero.IUnit()->ownership.PlayerIndex();
        if (Quest() != nullptr && playerIndex != -1)
            Quest()->RecordParticipation(playerIndex);
        PlayDialog(&hero, UnitDialogType::QuestUnderway_PickUpBeacon);
        World* world = GameWorld();
        // The alert at the destination is only for the client whose active player picked up the
        // beacon.
        if (world->GetWorldClient() != nullptr && playerIndex != -1 &&
            world->GetWorldClient()->GetActivePlayer().PlayerIndex() == playerIndex)
            world->GetWorldClient()->GetAlerts().AddPositionAlert(escort.destinationPosition);
        return;
    }
}

void HeavenEscortQuest::OnItemDroppedOff(Entity& item, Entity& unit)
{
    // The side comes from the player who owns the item, not from the unit that now lies on the
    // ground.
    const Entity* owner = item.IItem()->Player();
    const int32_t t = owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->teamIndex : -1;
    if (!teamState.IsIndexValid(t))
        return;
    const HeavenEscortQuestDef& def = Def();
    for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
    {
        HeavenEscortState& escort = teamState[t].escortState[i];
        if (escort.escortBeaconItem != &item)
            continue;
        // Read before the slot changes, since it is needed below to tell whether the unit was
        // following this carrier.
        Entity* carrier = escort.Carrier();
        // The dropped unit becomes the waiting beacon, which the pick-up event matches against.
        // The item pointer is left as it is; OnItemReleased clears it.
        escort.escortBeaconUnit = &unit;
        if (escort.escortUnit == nullptr)
            return;
        Entity* ability = DestinationAbility(*escort.escortUnit);
        // Only the orders this quest gives, following and using the destination ability, are
        // reason to stop the unit; with any other current order its queue is left alone.
        if ((carrier != nullptr && IsFollowing(*escort.escortUnit, carrier)) || IsUsing(*escort.escortUnit, ability))
            escort.escortUnit->IUnit()->orders.StopAllOrders();
        UseQuestAbility(def.nonFollowDisableAbilityDefId, t, escort.escortUnit);
        return;
    }
}

void HeavenEscortQuest::OnTrigger(const char* label, Entity* target, const WorldActionParams&, float)
{
    const HeavenEscortQuestDef& def = Def();
    if (label == nullptr || target == nullptr)
        return;
    if (AreStringsEqual(label, def.escortCompletedTriggerLabel.GetBuffer()))
    {
        const int32_t t = TeamOfUnit(target);
        if (!teamState.IsIndexValid(t))
            return;
        // A completion may refill slot i at once, but with a new unit, so the old target does not
        // match again as the loop goes on.
        for (int32_t i = 0; i < teamState[t].escortState.Count(); ++i)
            if (teamState[t].escortState[i].escortUnit == target)
                CompleteEscort(t, i);
    }
    else if (AreStringsEqual(label, def.escortDisabledByDamageTriggerLabel.GetBuffer()))
    {
        // Here the target is the unit whose player earns participation, not the escort unit; one
        // without a player is ignored.
        const int32_t playerIndex = target->IUnit() != nullptr ? target->IUnit()->ownership.PlayerIndex() : -1;
        if (playerIndex != -1 && Quest() != nullptr)
            Quest()->RecordParticipation(playerIndex);
    }
}

// Pays the carrier, empties the slot and then either ends the quest or spawns the next escort in
// it. The slot has to be empty before SpawnEscort runs, as that asserts null pointers and
// overwrites them.
void HeavenEscortQuest::CompleteEscort(int32_t teamIndex, int32_t escortIndex)
{
    const HeavenEscortQuestDef& def = Def();
    HeavenEscortTeamState& team = teamState[teamIndex];
    HeavenEscortState& escort = team.escortState[escortIndex];
    // Taken before the beacon item is released below, because the dialog and the reward ability
    // both need the carrier.
    Entity* carrier = escort.Carrier();
    PlayDialog(carrier, UnitDialogType::QuestUnderway_Generic);
    UseQuestAbility(def.completedEscortRewardAbilityDefId, teamIndex, carrier);
    // The arrived unit is only let go of, not expired, so Cleanup no longer reaches it.
    escort.escortUnit = nullptr;
    // The beacon is an item while carried and a unit while it lies on the ground, so just one of
    // the two is removed. Each field is nulled before its entity goes, as in Cleanup.
    if (escort.escortBeaconItem != nullptr)
    {
        Entity* item = escort.escortBeaconItem;
        escort.escortBeaconItem = nullptr;
        GameWorld()->Entities().ReleaseItem(item, true);
    }
    else
    {
        Entity* beacon = escort.escortBeaconUnit;
        escort.escortBeaconUnit = nullptr;
        Expire(beacon);
    }
    Entity* agent = escort.destinationBuffAgent;
    escort.destinationBuffAgent = nullptr;
    if (ASSERT_AS(agent != nullptr, "escortState->destinationBuffAgent != NULL"))
        Expire(agent);
    ++team.completedEscortCount;
    // With three needed, the first and second completions refill the slot and the third names the
    // winner. The side's other escorts then stay as they are until Cleanup.
    if (team.completedEscortCount >= def.completedEscortsNeeded)
    {
        if (Quest() != nullptr)
            Quest()->winningTeamIndex = teamIndex;
    }
    else
        SpawnEscort(teamIndex, escortIndex);
}

// Pending pips are the beacons now held as items, cut to the pips still open: with 3 needed, 2
// completed and 2 carried, only 1 is pending, so the row never grows past its total.
void HeavenEscortQuest::GetEscortPips(int32_t teamIndex, int32_t& completed, int32_t& pending, int32_t& total) const
{
    completed = 0;
    pending = 0;
    total = Def().completedEscortsNeeded;
    if (!ASSERT(teamState.IsIndexValid(teamIndex)))
        return;
    const HeavenEscortTeamState& team = teamState[teamIndex];
    completed = team.completedEscortCount;
    int32_t carried = 0;
    for (int32_t i = 0; i < team.escortState.Count(); ++i)
        if (team.escortState[i].escortBeaconItem != nullptr)
            ++carried;
    pending = total - completed < carried ? total - completed : carried;
}

// The definition names the ability by id, but orders need the unit's own instance, so it is looked
// up through the proxy; an unset id, a missing proxy or a unit without the ability gives null.
Entity* HeavenEscortQuest::DestinationAbility(const Entity& escortUnit) const
{
    const EntityDefId& id = Def().escortUnitDestinationReachedAbilityDefId;
    Entity* proxy = id.IsValid() ? id.GetProxyAbility() : nullptr;
    return proxy != nullptr ? escortUnit.IUnit()->abilities.FindAbilityByProxy(proxy) : nullptr;
}

const HeavenEscortQuestDef& HeavenEscortQuest::Def() const
{
    // Serves while there is no quest, so the drawing and query methods can read a record without
    // testing for null.
    static const HeavenEscortQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().heavenEscortQuestDef : kEmpty;
}

// Draws one of two bars over an escort unit of either side: the time left on the disabling buff,
// or else the progress of the destination ability.
void HeavenEscortQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    const HeavenEscortQuestDef& def = Def();
    IUnit* part = unit.IUnit();
    if (part == nullptr || !def.escortUnitDefId.IsValid() || unit.Def()->entityDefId != def.escortUnitDefId)
        return;
    const Point anchor = part->render.GetScreenPosition();
    Entity* proxyBuff = def.disabledBuffDefId.IsValid() ? def.disabledBuffDefId.GetProxyEntity() : nullptr;
    Entity* disabled = proxyBuff != nullptr ? part->buffs.FindActiveBuff(proxyBuff) : nullptr;
    if (disabled != nullptr && disabled->IBuff() != nullptr)
    {
        Painter& painter = context.GetPainter();
        const Rect area = def.disabledBarOverlayLayout.CalculateAreaAtPoint(anchor, scale);
        const int32_t state = static_cast<int32_t>(BrushState::Normal);
        const int32_t mode = static_cast<int32_t>(BrushRenderMode::Stretched);
        painter.PaintBrush(PaintBrush(area, Color::FromColorId(ColorId::Black),
                                      def.disabledProgressUnderlayBrush.GetBrush(), state, scale, mode));
        // Clamped so that the bar cannot run outside its underlay. For an area from 100 to 180 and
        // a fraction of 0.25, the right edge is 100 + 20 = 120.
        const float left = std::clamp(disabled->IBuff()->DurationBarFraction(), 0.0f, 1.0f);
        Rect bar = area;
        bar.right = area.left + static_cast<int32_t>(static_cast<float>(area.right - area.left) * left);
        const bool isFriendly = part->ownership.TeamIndex() == ActiveTeamIndex();
        const Color tint = g_worldConst == nullptr ? Color::FromColorId(ColorId::White)
                           : isFriendly            ? g_worldConst->userInterface.friendlyHealthColor
                                                   : g_worldConst->userInterface.enemyHealthColor;
        painter.PaintBrush(PaintBrush(bar, tint, def.disabledProgressBarBrush.GetBrush(), state, scale, mode));
        // A disabled unit shows no progress bar, even if its ability still reports progress.
        return;
    }
    const Entity* ability = DestinationAbility(unit);
    float progress = 0.0f;
    if (ability != nullptr && ability->IAbility() != nullptr && ability->IAbility()->UseProgressQuery(progress))
        context.RenderUnitProgressBar(def.destinationProgressOverlayLayout.CalculateAreaAtPoint(anchor, scale),
                                      progress);
}

void HeavenEscortQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    const int32_t activeTeam = ActiveTeamIndex();
    const Entity* activeHero = ActiveHero();
    for (int32_t team = 0; team < kTeamCount; ++team)
        for (const HeavenEscortState& escort : teamState[team].escortState)
        {
            // The agent marks an open destination: it is null when no point was found and after a
            // completion that won, when destinationPosition no longer means anything.
            if (escort.destinationBuffAgent == nullptr)
                continue;
            if (team == activeTeam)
            {
                const bool isCarrying = activeHero != nullptr && escort.Carrier() == activeHero;
                markers.RenderQuestMinimapMarker(escort.destinationPosition, QuestObjectiveType::Friendly, isCarrying,
                                                 isCarrying);
            }
            else
                markers.RenderQuestMinimapMarker(escort.destinationPosition, QuestObjectiveType::Enemy, true, false);
        }
}

void HeavenEscortQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    PipCountValues rows[2];
    const int32_t teams[2] = {ActiveTeamIndex(), EnemyTeamIndex()};
    // The viewer's side always fills the first row. A side index outside the array, as for a
    // viewer without a side, leaves its row at the default values.
    for (int32_t row = 0; row < 2; ++row)
        if (teamState.IsIndexValid(teams[row]))
            GetEscortPips(teams[row], rows[row].completed, rows[row].inProgress, rows[row].total);
    RenderPips(panel, painter, Def().questSummaryData.Get(), rows[0], rows[1]);
}
