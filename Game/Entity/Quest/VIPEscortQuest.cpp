/*
 * Runs a race in which each side picks up an item that makes its carrier the VIP, then captures
 * its own row of checkpoints in order. Start places the pick-up and one buff agent per checkpoint;
 * the creation of the item then puts a capturable unit at the first agent. Each capture drops the
 * front agent and moves the unit to the next, until the last one sets winningTeamIndex on the
 * quest. Update reports that, OnFinished hands out rewards and alerts, and Cleanup expires what is
 * left. All of this hangs on teamState, where the front of checkpointBuffAgents is the current
 * checkpoint.
 */
#include "Game/Entity/Quest/VIPEscortQuest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/VIPEscortQuestDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/UserInterface/PipCountValues.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

VIPEscortQuest::VIPEscortQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(VIPEscortQuest)

template <typename Io>
void VIPEscortQuest::Visit(Io& io)
{
    // The whole saved state is this array, so anything a restored quest needs must live in the
    // team state.
    io.Array("teamStateCount", "teamState", teamState);
}

void VIPEscortQuest::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(teamState));
}

void VIPEscortQuest::Start()
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    // Both sides are placed before the alert below, which reads the pickupPosition that PlaceTeam
    // fills in.
    for (int32_t t = 0; t < kTeamCount; ++t)
        PlaceTeam(t);
    const int32_t activeTeam = ActiveTeamIndex();
    if (world->GetWorldClient() != nullptr && teamState.IsIndexValid(activeTeam))
        world->GetWorldClient()->GetAlerts().AddPositionAlert(teamState[activeTeam].pickupPosition);
}

void VIPEscortQuest::PlaceTeam(int32_t teamIndex)
{
    const VIPEscortQuestDef& def = Def();
    VIPEscortTeamState& state = teamState[teamIndex];
    // A missing pick-up point skips only the pick-up; the checkpoints below are still laid out.
    if (ASSERT_AS(FindGroundPoint(def.vipPickupPointName[teamIndex].GetBuffer(), state.pickupPosition) != nullptr,
                  "pickupPoint != NULL"))
    {
        state.vipPickupUnit = CreateUnitForTeam(def.vipPickupUnit, state.pickupPosition, Matrix33(), teamIndex, false);
        if (state.vipPickupUnit != nullptr)
        {
            UnitPickUp& pickUp = state.vipPickupUnit->IUnit()->pickUp;
            // A count already on the unit is kept and anything below one becomes one, so 3 stays 3
            // and 0 becomes 1.
            pickUp.SetPickUp(def.vipPickupItem, QuestLevel(), pickUp.PickUpCount() > 0 ? pickUp.PickUpCount() : 1);
        }
        state.vipPickUpBuffAgent = CreateBuffAgent(state.pickupPosition, teamIndex);
        UseQuestAbility(def.pickUpPointAbility, teamIndex, state.vipPickUpBuffAgent);
    }
    const WorldPointGroup* group =
        GameWorld()->GetWorldPointGroups().FindGroup(def.checkpointGroupName[teamIndex].GetBuffer());
    if (!ASSERT_AS(group != nullptr, "pointGroup != NULL"))
        return;
    // Fixed here for the whole quest while the agent list shrinks with each capture;
    // GetCheckpointPips takes the difference as the progress.
    state.totalCheckpointCount = group->GetPointNameCount();
    for (int32_t i = 0; i < group->GetPointNameCount(); ++i)
    {
        Vector3 position;
        if (!ASSERT_AS(FindGroundPoint(group->GetPointName(i), position) != nullptr, "worldPoint != NULL"))
            continue;
        Entity* agent = CreateBuffAgent(position, teamIndex);
        if (agent == nullptr)
            continue;
        // Agents are appended in the order of the group's point names, and that order is the route
        // the VIP must follow.
        state.checkpointBuffAgents.PushBack(agent);
        // The first checkpoint starts with the active buff and the others wait with the inactive
        // one until CompleteCheckpoint reaches them.
        const EntityDefId& ability = i == 0 ? def.activeCheckpointAbility : def.inactiveCheckpointAbility;
        if (ASSERT_AS(ability.IsValid(), "buffAbility != NULL"))
            UseQuestAbility(ability, teamIndex, agent);
    }
}

bool VIPEscortQuest::Update(float)
{
    const IQuest* quest = Quest();
    // -1 means no winner yet; CompleteCheckpoint writes the index when a side's last checkpoint
    // falls.
    return quest != nullptr && quest->winningTeamIndex != -1;
}

void VIPEscortQuest::OnFinished()
{
    const IQuest* quest = Quest();
    World* world = GameWorld();
    // The index check also covers -1, so a quest that ends without a winner gives no rewards and
    // raises no alert.
    if (quest == nullptr || world == nullptr || !teamState.IsIndexValid(quest->winningTeamIndex))
        return;
    const VIPEscortQuestDef& def = Def();
    Entity* vip = teamState[quest->winningTeamIndex].VIPHero();
    const Entity* team = world->Teams().GetTeam(quest->winningTeamIndex);
    if (team != nullptr && team->ITeam() != nullptr)
    {
        const ITeam& players = *team->ITeam();
        for (int32_t i = 0; i < players.GetPlayerCount(); ++i)
        {
            Entity* player = players.GetPlayer(i);
            // The VIP is recognised by comparing heroes, not players. With no VIP at this moment
            // the test fails for everybody and the whole team gets the other reward.
            const bool isVIP = vip != nullptr && player != nullptr && player->IPlayer() != nullptr &&
                               player->IPlayer()->avatar.Hero() == vip;
            quest->GiveRewardItemToPlayer(player, isVIP ? def.rewardItemForVIP : def.rewardItemForNonVIP);
        }
    }
    // The null check matters: without it, a missing VIP and a missing active hero would compare
    // equal and raise the VIP's own alert.
    if (vip != nullptr && vip == ActiveHero())
        RaiseMajorAlert(def.activePlayerQuestCompleteAlert, nullptr);
    else
        RaiseMajorAlert(def.otherPlayerQuestCompleteAlert, vip);
}

void VIPEscortQuest::Cleanup()
{
    for (int32_t t = 0; t < kTeamCount; ++t)
    {
        VIPEscortTeamState& state = teamState[t];
        // The pointers are copied out and the fields cleared before anything expires, so a release
        // callback that arrives meanwhile finds no trace of these units in the state.
        Entity* dying[] = {state.vipPickupUnit, state.vipPickUpBuffAgent, state.checkpointUnit};
        state.vipPickupUnit = nullptr;
        state.vipPickUpBuffAgent = nullptr;
        state.checkpointUnit = nullptr;
        for (Entity* unit : dying)
            Expire(unit);
        // Taking the front afresh each round, and removing it before it expires, avoids holding an
        // iterator into a list that changes during the loop.
        while (!state.checkpointBuffAgents.IsEmpty())
        {
            Entity* agent = *state.checkpointBuffAgents.Begin();
            state.checkpointBuffAgents.Remove(agent);
            Expire(agent);
        }
        if (state.vipPickupItem != nullptr)
        {
            Entity* item = state.vipPickupItem;
            // Cleared first, so that OnItemReleased has nothing left to match if the release calls
            // back.
            state.vipPickupItem = nullptr;
            GameWorld()->Entities().ReleaseItem(item, true);
        }
        // With a total of zero, GetCheckpointPips shows no progress after the cleanup.
        state.totalCheckpointCount = 0;
    }
}

const VIPEscortTeamState* VIPEscortQuest::ActiveTeamState() const
{
    const int32_t activeTeam = ActiveTeamIndex();
    return teamState.IsIndexValid(activeTeam) ? &teamState[activeTeam] : nullptr;
}

QuestInstructionStates VIPEscortQuest::GetInstructionStates() const
{
    const VIPEscortQuestDef& def = Def();
    const VIPEscortTeamState* state = ActiveTeamState();
    // The two primary instructions hang on this one test: before the pick-up they are active and
    // inactive, after it complete and active. If the side loses its VIP they fall back to the
    // first pair.
    const bool isTaken = state != nullptr && state->VIPHero() != nullptr;
    QuestInstructionStates states;
    states.primary.PushBack(QuestInstructionState::Primary(
        def.becomeVIPInstruction, isTaken ? QuestInstructionStatusType::Complete : QuestInstructionStatusType::Active));
    states.primary.PushBack(QuestInstructionState::Primary(
        def.escortVIPInstruction, isTaken ? QuestInstructionStatusType::Active : QuestInstructionStatusType::Inactive));
    states.secondary.PushBack(QuestInstructionState::Secondary(def.killEnemyVIPInstruction));
    return states;
}

const BrushId* VIPEscortQuest::ObjectiveSummaryIcon() const
{
    const VIPEscortTeamState* state = ActiveTeamState();
    return state != nullptr && state->VIPHero() != nullptr ? &Def().vipObjectiveSummaryIcon
                                                           : &Def().pickupObjectiveSummaryIcon;
}

bool VIPEscortQuest::IsParticipant(int32_t playerIndex) const
{
    for (int32_t t = 0; t < kTeamCount; ++t)
    {
        const Entity* vip = teamState[t].VIPHero();
        // Only the current VIPs count, so a player stops being a participant here once their hero
        // is no longer VIP.
        if (vip != nullptr && vip->IUnit()->ownership.PlayerIndex() == playerIndex)
            return true;
    }
    return false;
}

QuestRewardItems VIPEscortQuest::GetRewardItems() const
{
    QuestRewardItems rewards;
    // The proxy is asked for only when the id is valid. Only the VIP's reward is listed; the item
    // for the rest of the team is not.
    Entity* proxy = Def().rewardItemForVIP.IsValid() ? Def().rewardItemForVIP.GetProxyItem() : nullptr;
    if (proxy != nullptr)
        rewards.items.PushBack(proxy);
    return rewards;
}

void VIPEscortQuest::OnUnitKilled(Entity& killed, Entity*, Entity*, Entity*)
{
    // A death is handled as a release, so the state lets go of the unit at once. The same unit may
    // be released later, so Forget has to cope with a second call.
    OnUnitReleased(killed);
}

void VIPEscortQuest::OnUnitReleased(Entity& unit)
{
    for (int32_t t = 0; t < kTeamCount; ++t)
        teamState[t].Forget(unit);
}

void VIPEscortQuest::OnUnitPickUpFinished(Entity& hero, Entity* pickedUnit, Entity&, bool)
{
    const int32_t t = TeamOfUnit(pickedUnit);
    // The index is checked before it is used on the array, and the comparison then filters out
    // pick-ups that have nothing to do with this quest.
    if (!teamState.IsIndexValid(t) || pickedUnit != teamState[t].vipPickupUnit)
        return;
    Entity* agent = teamState[t].vipPickUpBuffAgent;
    // The buff marks the waiting pick-up, so its agent goes as soon as somebody has taken it.
    teamState[t].vipPickUpBuffAgent = nullptr;
    Expire(agent);
    const VIPEscortQuestDef& def = Def();
    Entity* activeHero = ActiveHero();
    // The hero who took it and that hero's teammates get different alerts; the opposing side gets
    // none from here.
    if (activeHero != nullptr && activeHero == &hero)
        RaiseMajorAlert(def.activePlayerPickUpFinishedAlert, nullptr);
    else if (ActiveTeamIndex() == t)
        RaiseMajorAlert(def.friendlyPlayerPickUpFinishedAlert, &hero);
}

void VIPEscortQuest::OnItemCreated(Entity& item)
{
    if (!item.IsOfDef(Def().vipPickupItem))
        return;
    Entity* owner = item.IItem()->Player();
    // An item without a player gets -1, which fails the index check below and leaves both sides
    // untouched.
    const int32_t t = owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->teamIndex : -1;
    if (teamState.IsIndexValid(t))
    {
        ASSERT_AS(teamState[t].vipPickupItem == nullptr, "vipPickupItem == NULL");
        teamState[t].vipPickupItem = &item;
        // The item's creation, not the end of the pick-up, is what opens the first checkpoint for
        // capture.
        CreateCheckpointUnit(t);
    }
    if (owner == nullptr || owner->IPlayer() == nullptr)
        return;
    if (Quest() != nullptr)
        Quest()->RecordParticipation(owner->IPlayer()->playerIndex);
    PlayDialog(owner->IPlayer()->avatar.Hero(), UnitDialogType::QuestUnderway_Generic);
}

void VIPEscortQuest::OnItemReleased(Entity& item)
{
    // Matched by address rather than by the owner's team, so it doesn't depend on who holds the
    // item when it is released.
    for (int32_t t = 0; t < kTeamCount; ++t)
        if (teamState[t].vipPickupItem == &item)
            teamState[t].vipPickupItem = nullptr;
}

void VIPEscortQuest::CreateCheckpointUnit(int32_t teamIndex)
{
    VIPEscortTeamState& state = teamState[teamIndex];
    ASSERT_AS(state.checkpointUnit == nullptr, "checkpointUnit == NULL");
    // A side whose checkpoint group is missing or empty has no checkpoint to place.
    if (!ASSERT_AS(!state.checkpointBuffAgents.IsEmpty(), "checkpointBuffAgents.Count() > 0"))
        return;
    // The unit takes the place, rotation and team of the front agent, so callers must have removed
    // a completed agent before they get here.
    const Entity* agent = *state.checkpointBuffAgents.Begin();
    const Basis& basis = agent->IUnit()->basis.Basis();
    state.checkpointUnit =
        CreateUnitForTeam(Def().checkpointUnitDefId, basis.position, basis.rotation, TeamOfUnit(agent), true);
    ASSERT_AS(state.checkpointUnit != nullptr, "checkpointUnit != NULL");
}

void VIPEscortQuest::OnUnitCaptured(Entity& captured, Entity& capturer, int32_t)
{
    // The side is found from the captured unit, not from the capturer, who is passed on only for
    // the dialog.
    for (int32_t t = 0; t < kTeamCount; ++t)
        if (teamState[t].checkpointUnit == &captured)
            CompleteCheckpoint(t, capturer);
}

void VIPEscortQuest::CompleteCheckpoint(int32_t teamIndex, Entity& capturer)
{
    VIPEscortTeamState& state = teamState[teamIndex];
    Entity* checkpoint = state.checkpointUnit;
    // Must be null before CreateCheckpointUnit runs again, since that asserts an empty slot.
    state.checkpointUnit = nullptr;
    Expire(checkpoint);
    // One agent left means the checkpoint just captured was the last. With three checkpoints the
    // captures find 3, 2 and 1 agents, and the third wins. The last agent stays in the list for
    // Cleanup, and the reward ability, alert and dialog below are skipped in favour of OnFinished.
    if (state.checkpointBuffAgents.Count() <= 1)
    {
        if (Quest() != nullptr)
            Quest()->winningTeamIndex = teamIndex;
        return;
    }
    const VIPEscortQuestDef& def = Def();
    UseQuestAbility(def.checkpointCompletedRewardAbility, teamIndex, state.VIPHero());
    Entity* completed = *state.checkpointBuffAgents.Begin();
    IQuest::RemoveQuestBuffs(completed);
    state.checkpointBuffAgents.Remove(completed);
    // Buff agents outlive their buffs: the completed checkpoint's would stand to the match's end.
    Expire(completed);
    // Safe to dereference because the early return above guarantees at least two agents before the
    // removal.
    Entity* next = *state.checkpointBuffAgents.Begin();
    // The next agent still carries the inactive buff from Start, which has to go before the active
    // one is applied.
    IQuest::RemoveQuestBuffs(next);
    // Counted after the removal: with three checkpoints, the first capture leaves 2 and gives the
    // ordinary buff, the second leaves 1 and gives the final one.
    const EntityDefId& ability =
        state.checkpointBuffAgents.Count() == 1 ? def.activeFinalCheckpointAbility : def.activeCheckpointAbility;
    if (ASSERT_AS(ability.IsValid(), "checkpointAbility != NULL"))
        UseQuestAbility(ability, teamIndex, next);
    CreateCheckpointUnit(teamIndex);
    Entity* activeHero = ActiveHero();
    // The VIP's player and the opposing side are alerted. Teammates of the VIP match neither
    // branch.
    if (activeHero != nullptr && activeHero == state.VIPHero())
        RaiseMajorAlert(def.activePlayerCheckpointCompleteAlert, nullptr);
    else if (ActiveTeamIndex() != -1 && ActiveTeamIndex() != teamIndex)
        RaiseMajorAlert(def.enemyPlayerCheckpointCompleteAlert, nullptr);
    PlayDialog(&capturer, UnitDialogType::QuestUnderway_CaptureCheckpoint);
}

void VIPEscortQuest::GetCheckpointPips(int32_t teamIndex, int32_t& completed, int32_t& pending, int32_t& total) const
{
    completed = 0;
    pending = 0;
    total = 0;
    if (!ASSERT(teamState.IsIndexValid(teamIndex)))
        return;
    const VIPEscortTeamState& state = teamState[teamIndex];
    total = state.totalCheckpointCount;
    // With 4 checkpoints and 3 agents left, 1 is completed. The pending pip is the checkpoint
    // being escorted to, so it shows only while there is a VIP.
    completed = total > 0 ? total - state.checkpointBuffAgents.Count() : 0;
    pending = state.VIPHero() != nullptr && completed < total ? 1 : 0;
}

const VIPEscortQuestDef& VIPEscortQuest::Def() const
{
    // Lets callers use the reference without a null check when there is no quest; being static, it
    // outlives every caller.
    static const VIPEscortQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().vipEscortQuestDef : kEmpty;
}

void VIPEscortQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    const int32_t teamIndex = TeamOfUnit(&unit);
    // The team index may be out of range for a unit of neither side, so it is checked before the
    // lookup.
    if (teamState.IsIndexValid(teamIndex) && teamState[teamIndex].checkpointUnit == &unit)
        context.RenderUnitCaptureOverlay(unit, scale);
}

void VIPEscortQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    const int32_t activeTeam = ActiveTeamIndex();
    for (int32_t team = 0; team < kTeamCount; ++team)
    {
        const VIPEscortTeamState& state = teamState[team];
        // Without an active team both sides are drawn as enemies, since no index matches.
        const QuestObjectiveType owner = team == activeTeam ? QuestObjectiveType::Friendly : QuestObjectiveType::Enemy;
        const Entity* checkpoint = state.checkpointUnit;
        // Capture progress lives on the checkpoint unit, while the markers are placed by the
        // agents. The two meet at index 0, where the unit stands.
        const bool isBeingCaptured = checkpoint != nullptr && checkpoint->IUnit() != nullptr &&
                                     checkpoint->IUnit()->captureTarget.IsCurrentlyBeingCaptured();
        int32_t index = 0;
        for (const Entity* agent : state.checkpointBuffAgents)
        {
            // Only the current checkpoint and the one after it are marked; later ones stay off the
            // map.
            if (index == 2)
                break;
            if (ASSERT_AS(agent != nullptr && agent->IUnit() != nullptr, "checkpoint != NULL"))
                markers.RenderQuestMinimapMarker(agent->IUnit()->basis.Basis().position, owner, index == 0,
                                                 index == 0 && isBeingCaptured);
            ++index;
        }
    }
}

void VIPEscortQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    PipCountValues rows[2];
    // The active side is always the first row and its opponent the second. A row whose team index
    // is invalid keeps its default values but is still passed on.
    const int32_t teams[2] = {ActiveTeamIndex(), EnemyTeamIndex()};
    for (int32_t row = 0; row < 2; ++row)
        if (teamState.IsIndexValid(teams[row]))
            GetCheckpointPips(teams[row], rows[row].completed, rows[row].inProgress, rows[row].total);
    RenderPips(panel, painter, Def().questSummaryData.Get(), rows[0], rows[1]);
}
