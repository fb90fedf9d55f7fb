/*
 * Runs a quest in which heroes kill critters for food and hand it to their team's gryphon until a
 * team reaches the completion threshold. Start builds one spawn state per critter definition and
 * places the gryphons, and Update keeps critters coming. OnUnitKilled hands out food;
 * OnUnitCaptured turns a carried stack into team progress and sets winningTeamIndex, which Update
 * answers with true. OnFinished lands the winner's reward, and Cleanup has to empty the state
 * before the destructor checks it. The display methods read the same state without changing it.
 */
#include "Game/Entity/Quest/RaiseGryphonQuest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Matrix33.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>

namespace
{
// Finds the definition through the entity's quest part. The empty definition is static, so the
// returned reference stays valid when there is no entity or quest part.
const RaiseGryphonQuestDef& RaiseGryphonDefOf(const Entity* questEntity)
{
    static const RaiseGryphonQuestDef kEmpty;
    const IQuest* quest = questEntity != nullptr ? questEntity->IQuest() : nullptr;
    return quest != nullptr ? quest->Def().raiseGryphonQuestDef : kEmpty;
}

// The player's carried item of the definition; null without one.
Entity* CarriedItem(const Entity* player, const EntityDefId& itemDefId)
{
    if (player == nullptr || player->IPlayer() == nullptr)
        return nullptr;
    // Quest items are looked up in the first slot alone; an item of another definition there
    // counts as none.
    Entity* item = player->IPlayer()->items.questItems.ItemAt(0);
    return item != nullptr && item->IsOfDef(itemDefId) ? item : nullptr;
}

// Calls action(team index, hero) for every hero of the players seated in teams 0 and 1.
template <typename HeroAction>
void ForEachHero(const World& world, HeroAction action)
{
    // Teams, players and heroes that do not exist are skipped, so the action can rely on a real
    // hero.
    for (int32_t t = 0; t < RaiseGryphonQuestDef::kTeamCount; ++t)
    {
        const Entity* team = world.Teams().GetTeam(t);
        if (team == nullptr || team->ITeam() == nullptr)
            continue;
        for (int32_t i = 0; i < team->ITeam()->GetPlayerCount(); ++i)
        {
            const Entity* player = team->ITeam()->GetPlayer(i);
            Entity* hero =
                player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
            if (hero != nullptr)
                action(t, *hero);
        }
    }
}
} // namespace

// The watched food definitions are fixed here, from the same definition that Def() returns later.
RaiseGryphonQuest::RaiseGryphonQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
    , foodWatcher(RaiseGryphonDefOf(thisEntity).gryphonFoodItem, RaiseGryphonDefOf(thisEntity).gryphonFoodUnit)
{
}

RaiseGryphonQuest::~RaiseGryphonQuest()
{
    // Cleanup or the release events must have emptied all three holdings by now; what is still
    // held is reported, not released.
    for (int32_t i = 0; i < critterSpawnState.Count(); ++i)
        ASSERT_AS(critterSpawnState[i].aliveCritters.Count() == 0,
                  "critterSpawnStates.At(i).aliveCritters.Count() == 0");
    for (int32_t i = 0; i < kTeamCount; ++i)
        ASSERT_AS(teamState[i].dropOffGryphon == nullptr, "teamStates.At(i).dropOffGryphon == NULL");
    ASSERT_AS(foodWatcher.IsEmpty(), "foodWatcher.IsEmpty()");
}

DEFINE_READ_WRITE_THROUGH_VISIT(RaiseGryphonQuest)

template <typename Io>
void RaiseGryphonQuest::Visit(Io& io)
{
    // The number of critter states follows the definition, so they are a list; the team states are
    // a fixed array.
    io.List("critterSpawnStateCount", "critterSpawnState", critterSpawnState);
    io.Array("teamStateCount", "teamState", teamState);
    io.Object("foodWatcher", foodWatcher);
}

void RaiseGryphonQuest::GetChecksum(int32_t& checksum) const
{
    int32_t watcherChecksum = 0;
    foodWatcher.GetChecksum(watcherChecksum);
    // Added unsigned so that overflow wraps, then cast back.
    checksum = static_cast<int32_t>(ComputeContainerChecksum(critterSpawnState) + ComputeContainerChecksum(teamState) +
                                    static_cast<uint32_t>(watcherChecksum));
}

// Sets up critters, then gryphons, then the heroes' ability. Without a world nothing is set up.
void RaiseGryphonQuest::Start()
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    const RaiseGryphonQuestDef& def = Def();
    // One state is added per critter definition, in the same order: index i in critterSpawnState
    // belongs to index i in critterDef, which Update and OnUnitKilled rely on.
    for (int32_t i = 0; i < def.critterDef.Count(); ++i)
    {
        if (!ASSERT_AS(critterSpawnState.CanPushBack(), "CanPushBack()"))
            break;
        critterSpawnState.PushBack().timeOfNextSpawn = world->GetTimeSeconds();
    }
    for (int32_t i = 0; i < critterSpawnState.Count(); ++i)
    {
        RaiseGryphonCritterSpawnState& state = critterSpawnState[i];
        // Positions have to be filled before SpawnCritters, which places nothing while the list is
        // empty.
        FillSpawnPositions(state, def.critterDef[i]);
        state.nextSpawnPositionIndex = 0;
        state.timeOfNextSpawn = world->GetTimeSeconds();
        SpawnCritters(state, def.critterDef[i], true);
    }
    for (int32_t t = 0; t < kTeamCount; ++t)
    {
        Vector3 position;
        // The point supplies the rotation, while the position on the ground comes back through the
        // second argument.
        const WorldPoint* point = FindGroundPoint(def.dropOffPointName[t].GetBuffer(), position);
        if (!ASSERT_AS(point != nullptr, "worldPoint != NULL"))
            continue;
        teamState[t].dropOffGryphon =
            CreateGryphon(def.initialDropOffGryphonDefId, Basis(point->rotation, position), t);
        // A new gryphon starts at the smallest size, matching a food total of 0.
        if (teamState[t].dropOffGryphon != nullptr)
            SetGryphonSize(t, def.minGryphonSizeScalar);
    }
    ForEachHero(*world, [&](int32_t teamIndex, Entity& hero) {
        UseQuestAbility(def.damageCritterVisionAbilityDefId, teamIndex, &hero);
    });
}

// Collects the ground positions of the kind's point group and shuffles them. Needs a world, which
// Start has checked.
void RaiseGryphonQuest::FillSpawnPositions(RaiseGryphonCritterSpawnState& state,
                                           const RaiseGryphonCritterDef& critterDef)
{
    World& world = *GameWorld();
    const WorldPointGroup* group = world.GetWorldPointGroups().FindGroup(critterDef.spawnPointGroupName.GetBuffer());
    if (!ASSERT_AS(group != nullptr, "pointGroup != NULL"))
        return;
    for (int32_t i = 0; i < group->GetPointNameCount(); ++i)
    {
        Vector3 position;
        // A point that cannot be found is reported and skipped, while a full list ends the loop,
        // as no later point would fit either.
        if (!ASSERT_AS(FindGroundPoint(group->GetPointName(i), position) != nullptr, "worldPoint != NULL"))
            continue;
        if (!ASSERT_AS(state.spawnPosition.CanPushBack(), "CanPushBack()"))
            break;
        state.spawnPosition.PushBack(position);
    }
    // Reported once here; the kind then spawns nothing, as there is nowhere to place it.
    if (ASSERT_AS(state.spawnPosition.Count() > 0, "spawnPosition.Count() > 0"))
        state.spawnPosition = state.spawnPosition.Shuffled(world.GetRandomStream());
}

// Places critters at the shuffled positions in turn: up to initialSpawnCount at the start, at most
// one per update later. Needs a world, which both callers check first.
void RaiseGryphonQuest::SpawnCritters(RaiseGryphonCritterSpawnState& state, const RaiseGryphonCritterDef& critterDef,
                                      bool isInitial)
{
    World& world = *GameWorld();
    const float now = world.GetTimeSeconds();
    const int32_t attempts = isInitial ? critterDef.initialSpawnCount : 1;
    for (int32_t attempt = 0; attempt < attempts && state.spawnPosition.Count() > 0; ++attempt)
    {
        // The limit holds at the start too: with initialSpawnCount 5 and maxAliveCount 3 and none
        // alive, the fourth attempt returns. The time is ignored at the start and must be strictly
        // past later on.
        if (state.aliveCritters.Count() >= critterDef.maxAliveCount || !(isInitial || now > state.timeOfNextSpawn))
            return;
        // Guards the access below against an index outside the list by starting over at 0.
        if (!state.spawnPosition.IsIndexValid(state.nextSpawnPositionIndex))
            state.nextSpawnPositionIndex = 0;
        // Copied, not referenced, because the shuffle below may put another position in this slot
        // before the critter is created.
        const Vector3 position = state.spawnPosition[state.nextSpawnPositionIndex];
        // After the last position the order is shuffled anew, so each position is used once per
        // round. With 3 positions, index 2 is used, becomes 3, and the next round starts at 0.
        if (++state.nextSpawnPositionIndex >= state.spawnPosition.Count())
        {
            state.spawnPosition = state.spawnPosition.Shuffled(world.GetRandomStream());
            state.nextSpawnPositionIndex = 0;
        }
        Entity* critter = CreateQuestUnit(critterDef.unitDefId, position, -1);
        // On failure the spawn time stays as it was, so a later update may try again at once, but
        // at the next position.
        if (critter == nullptr)
            return;
        state.aliveCritters.PushBack(critter);
        // Counted from this spawn: at time 100 with 5 seconds between spawns, the next one needs a
        // time above 105.
        state.timeOfNextSpawn = now + critterDef.timeBetweenSpawns;
    }
}

// Creates a team's drop-off gryphon at the quest's level and gives it the resize ability. Null
// without a valid definition, a proxy or a world, or when the unit cannot be created.
Entity* RaiseGryphonQuest::CreateGryphon(const EntityDefId& defId, const Basis& basis, int32_t teamIndex) const
{
    World* world = GameWorld();
    Entity* proxy = defId.IsValid() ? defId.GetProxyUnit() : nullptr;
    if (world == nullptr || proxy == nullptr)
        return nullptr;
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    params.teamIndex = teamIndex;
    params.level = QuestLevel();
    params.questFlag = true;
    Entity* gryphon = world->Entities().CreateUnit(params);
    if (gryphon == nullptr)
        return nullptr;
    UseQuestAbility(Def().dropOffGryphonResizeAbilityDefId, teamIndex, gryphon);
    // Brings the resize buff into effect now, since callers go on to SetGryphonSize, which
    // searches the active buffs.
    gryphon->IUnit()->buffs.UpdatePendingBuffs();
    return gryphon;
}

// The size is a value of the resize buff on the gryphon, not of the unit itself. A missing gryphon
// or buff is reported and leaves the size alone.
void RaiseGryphonQuest::SetGryphonSize(int32_t teamIndex, float size) const
{
    const RaiseGryphonQuestDef& def = Def();
    Entity* gryphon = teamState[teamIndex].dropOffGryphon;
    Entity* proxyBuff =
        def.dropOffGryphonResizeBuffDefId.IsValid() ? def.dropOffGryphonResizeBuffDefId.GetProxyEntity() : nullptr;
    Entity* buff = gryphon != nullptr ? gryphon->IUnit()->buffs.FindActiveBuff(proxyBuff) : nullptr;
    if (ASSERT_AS(buff != nullptr, "buffOnGryphon != NULL"))
        buff->IBuff()->SetBuffFloatValue(def.dropOffGryphonResizeBuffFloatValueIndex, size);
}

// Grows in a straight line from the smallest scale to 1 with the food delivered. With
// minGryphonSizeScalar 0.4, a threshold of 100 and 50 delivered, the size is 0.4 + 0.5 * 0.6 =
// 0.7. The threshold must not be 0, which the caller checks.
float RaiseGryphonQuest::GryphonSize(int32_t teamIndex) const
{
    const RaiseGryphonQuestDef& def = Def();
    const float share =
        static_cast<float>(teamState[teamIndex].totalFoodCollected) / static_cast<float>(def.completionThresholdFood);
    return def.minGryphonSizeScalar + share * (1.0f - def.minGryphonSizeScalar);
}

// Answers true once a winner is set, and spawns nothing more from then on. Without a quest or
// world it answers false.
bool RaiseGryphonQuest::Update(float)
{
    const IQuest* quest = Quest();
    if (quest == nullptr || GameWorld() == nullptr)
        return false;
    if (quest->winningTeamIndex != -1)
        return true;
    const RaiseGryphonQuestDef& def = Def();
    // Bounded by both lists, as the states can be fewer than the definitions when Start ran out of
    // room.
    for (int32_t i = 0; i < critterSpawnState.Count() && i < def.critterDef.Count(); ++i)
        SpawnCritters(critterSpawnState[i], def.critterDef[i], false);
    return false;
}

// Takes the quest's buffs from the heroes whatever the outcome; the reward needs a winning team,
// so a quest that ends with none lands nothing.
void RaiseGryphonQuest::OnFinished()
{
    World* world = GameWorld();
    const IQuest* quest = Quest();
    if (world == nullptr || quest == nullptr)
        return;
    ForEachHero(*world, [](int32_t, Entity& hero) { IQuest::RemoveQuestBuffs(&hero); });
    if (quest->winningTeamIndex == 0 || quest->winningTeamIndex == 1)
        LandRewardGryphon(quest->winningTeamIndex);
}

// Places the reward at the team's landing point. If that point is missing, the team's drop-off
// gryphon lends its place, and with neither there is no reward.
void RaiseGryphonQuest::LandRewardGryphon(int32_t teamIndex)
{
    World& world = *GameWorld();
    Vector3 position;
    const WorldPoint* landingPoint = FindGroundPoint(Def().landingPointName[teamIndex].GetBuffer(), position);
    Basis basis;
    if (ASSERT_AS(landingPoint != nullptr, "landingPoint != NULL"))
    {
        basis.position = position;
        // A rotation that is not finite is reported and the basis keeps its default one, so the
        // reward still lands.
        if (ASSERT_AS(landingPoint->rotation.IsFinite(), "rotation.IsFinite()"))
            basis.rotation = landingPoint->rotation;
    }
    else if (const Entity* gryphon = teamState[teamIndex].dropOffGryphon)
        basis = gryphon->IUnit()->basis.Basis();
    else
        return;
    Entity* proxy = Def().rewardGryphonEntityDefId.IsValid() ? Def().rewardGryphonEntityDefId.GetProxyUnit() : nullptr;
    if (proxy == nullptr)
        return;
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    params.teamIndex = teamIndex;
    params.level = QuestLevel();
    // The wave spawner is the one of the team's lane that passes nearest the landing place.
    CreatedEntities::JoinClosestWave(world.Entities().CreateUnit(params));
}

// Ends what the quest placed in the world and resets its progress, leaving the state the
// destructor expects.
void RaiseGryphonQuest::Cleanup()
{
    // The critters must die before the states are cleared, as the states hold the lists that name
    // them.
    for (int32_t i = 0; i < critterSpawnState.Count(); ++i)
        ExpireQuestUnits(critterSpawnState[i].aliveCritters);
    critterSpawnState.Clear();
    for (int32_t t = 0; t < kTeamCount; ++t)
    {
        Entity* gryphon = teamState[t].dropOffGryphon;
        // Cleared before the unit dies, so that events set off by the death no longer find it as
        // the team's gryphon.
        teamState[t].dropOffGryphon = nullptr;
        teamState[t].totalFoodCollected = 0;
        ExpireQuestUnit(gryphon);
    }
    foodWatcher.Clear();
}

// The food carried by the player at this client; 0 when there is no client or its player index is
// out of range.
int32_t RaiseGryphonQuest::ActivePlayerFood() const
{
    const World* world = GameWorld();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    const int32_t playerIndex = client != nullptr ? client->GetActivePlayer().PlayerIndex() : -1;
    if (playerIndex < 0 || playerIndex >= IQuest::kPlayerCount)
        return 0;
    return QuestItemCount(world->Players().GetPlayer(playerIndex), Def().gryphonFoodItem);
}

// The limit comes from the food item's definition, reached through its proxy; -1 stands for no
// known limit.
int32_t RaiseGryphonQuest::MaxFoodCount() const
{
    const EntityDefId& food = Def().gryphonFoodItem;
    const Entity* proxy = food.IsValid() ? food.GetProxyItem() : nullptr;
    const IItemDef* itemDef = proxy != nullptr && proxy->IItem() != nullptr ? proxy->IItem()->Def() : nullptr;
    return itemDef != nullptr ? itemDef->dropOff.maxDropOffCount : -1;
}

// Both primary lines follow the active player's food. With a maximum of 10, carrying 0 gives
// Active and Inactive, 4 gives Active twice, and 10 gives Complete and Active.
QuestInstructionStates RaiseGryphonQuest::GetInstructionStates() const
{
    const RaiseGryphonQuestDef& def = Def();
    const int32_t carried = ActivePlayerFood();
    const int32_t most = MaxFoodCount();
    // An item without a maximum never fills up.
    const bool isFull = most >= 0 && carried >= most;
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(def.killCrittersInstruction, isFull ? QuestInstructionStatusType::Complete
                                                                           : QuestInstructionStatusType::Active));
    states.primary.PushBack(
        QuestInstructionState::Primary(def.returnFoodInstruction, carried < 1 ? QuestInstructionStatusType::Inactive
                                                                              : QuestInstructionStatusType::Active));
    states.secondary.PushBack(QuestInstructionState::Secondary(def.killEnemyHeroesInstruction));
    return states;
}

void RaiseGryphonQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    // An index outside the teams is reported and leaves an empty text, never a stale one.
    if (!ASSERT(teamState.IsIndexValid(teamIndex)))
    {
        text.Clear();
        return;
    }
    // Both counts are turned into text first, because the format takes strings: delivered food,
    // then food still carried by the team.
    ValueText delivered;
    delivered.Format("%d", teamState[teamIndex].totalFoodCollected);
    ValueText carried;
    carried.Format("%d", TeamFoodCount(teamIndex));
    DynamicString formatted;
    Def().teamSummaryValueFormat.Format(formatted, delivered.GetBuffer(), carried.GetBuffer());
    text = static_cast<const char*>(formatted);
}

int32_t RaiseGryphonQuest::PerPlayerValue(int32_t playerIndex) const
{
    const World* world = GameWorld();
    // A bad index is reported, a missing world is not; both give 0.
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < IQuest::kPlayerCount, "players.IsIndexValid(i)") ||
        world == nullptr)
        return 0;
    return QuestItemCount(world->Players().GetPlayer(playerIndex), Def().gryphonFoodItem);
}

const BrushId* RaiseGryphonQuest::PerPlayerValueIcon() const
{
    return &Def().perPlayerValueIcon;
}

// Judged by the food carried now, so a player can stop being a participant after delivering it.
bool RaiseGryphonQuest::IsParticipant(int32_t playerIndex) const
{
    return PerPlayerValue(playerIndex) >= Def().participantThresholdFood;
}

QuestRewardItems RaiseGryphonQuest::GetRewardItems() const
{
    QuestRewardItems rewards;
    // The reward is a unit and not an item, so just the description is filled and both item lists
    // stay empty.
    rewards.description = Def().questFinishedRewardDesc.GetText();
    return rewards;
}

int32_t RaiseGryphonQuest::TeamFoodCount(int32_t teamIndex) const
{
    return TeamQuestItemCount(teamIndex, Def().gryphonFoodItem);
}

void RaiseGryphonQuest::OnUnitCreated(Entity& unit)
{
    foodWatcher.OnUnitCreated(unit);
}

// Rewards the kill of a listed critter and drops the dead unit from the quest's records. Without a
// credited player the critter is still unlisted, but no food is given.
void RaiseGryphonQuest::OnUnitKilled(Entity& killed, Entity* killer, Entity*, Entity* creditedPlayer)
{
    const RaiseGryphonQuestDef& def = Def();
    for (int32_t i = 0; i < critterSpawnState.Count(); ++i)
    {
        // Removal doubles as the test for the kind: the list that held the unit tells which
        // definition sets the food value.
        if (!critterSpawnState[i].aliveCritters.TryRemove(&killed))
            continue;
        if (creditedPlayer != nullptr && i < def.critterDef.Count())
        {
            Entity* proxyFood = def.gryphonFoodItem.IsValid() ? def.gryphonFoodItem.GetProxyItem() : nullptr;
            UnitPickUp::GiveItemToPlayerHero(creditedPlayer, proxyFood, QuestLevel(), def.critterDef[i].foodValue);
            PlayDialog(killer, UnitDialogType::QuestUnderway_AttackGryphonCritter);
        }
        // A critter is listed under one kind, so the search ends at the first match.
        break;
    }
    // Outside the loop, because the dead unit may also be a drop-off gryphon or a piece of dropped
    // food.
    ForgetUnit(killed);
}

// Covers units that leave the world without a kill; for one already forgotten the removals find
// nothing.
void RaiseGryphonQuest::OnUnitReleased(Entity& unit)
{
    for (int32_t i = 0; i < critterSpawnState.Count(); ++i)
        critterSpawnState[i].aliveCritters.TryRemove(&unit);
    ForgetUnit(unit);
}

// Clears references to a unit that is going away, so that no team state or food list keeps a
// dangling pointer.
void RaiseGryphonQuest::ForgetUnit(const Entity& unit)
{
    for (int32_t t = 0; t < kTeamCount; ++t)
        if (teamState[t].dropOffGryphon == &unit)
            teamState[t].dropOffGryphon = nullptr;
    // The list holds non-const pointers; the cast serves the lookup and the unit is not changed.
    foodWatcher.units.TryRemove(const_cast<Entity*>(&unit));
}

// Food that a player owns on creation also records that player's participation, apart from the
// carried amount IsParticipant looks at.
void RaiseGryphonQuest::OnItemCreated(Entity& item)
{
    foodWatcher.OnItemCreated(item);
    const Entity* owner = item.IItem() != nullptr ? item.IItem()->Player() : nullptr;
    IQuest* quest = Quest();
    if (item.IsOfDef(Def().gryphonFoodItem) && owner != nullptr && owner->IPlayer() != nullptr && quest != nullptr)
        quest->RecordParticipation(owner->IPlayer()->playerIndex);
}

void RaiseGryphonQuest::OnItemReleased(Entity& item)
{
    foodWatcher.items.TryRemove(&item);
}

// Handles a delivery: capturing a team's gryphon consumes the capturer's carried food, adds it to
// the team's total and pays the capturer. It then ends in a win, a change to the final gryphon
// with a new size, or just a new size.
void RaiseGryphonQuest::OnUnitCaptured(Entity& captured, Entity& capturer, int32_t)
{
    World* world = GameWorld();
    IQuest* quest = Quest();
    const int32_t teamIndex = TeamOfUnit(&captured);
    // Another quest's or the map's capturable units, and a side's gryphon taken by the other
    // side, deliver nothing.
    if (world == nullptr || quest == nullptr || !teamState.IsIndexValid(teamIndex) ||
        teamState[teamIndex].dropOffGryphon != &captured)
        return;
    const RaiseGryphonQuestDef& def = Def();
    Entity* owner = capturer.IUnit() != nullptr ? capturer.IUnit()->ownership.GetPlayer() : nullptr;
    if (!ASSERT_AS(owner != nullptr && owner->IPlayer() != nullptr, "captureSourceOwner != NULL"))
        return;
    Entity* foodItem = CarriedItem(owner, def.gryphonFoodItem);
    if (!ASSERT_AS(foodItem != nullptr, "foodItem != NULL"))
        return;
    // Read before the item is released below; the rewards and the team's total both depend on it.
    const int32_t delivered = QuestItemCount(owner, def.gryphonFoodItem);
    RaiseGryphonTeamState& state = teamState[teamIndex];
    const int32_t before = state.totalFoodCollected;
    // Capped at the threshold: 95 delivered plus a stack of 10 with a threshold of 100 gives 100,
    // while the payment below still counts 10.
    state.totalFoodCollected = std::min(before + delivered, def.completionThresholdFood);

    // The whole carried stack pays, even the part past the completion threshold.
    if (world->GetScript() != nullptr)
        world->GetScript()->AwardAssets(*owner, Assets(def.goldPerFoodDropOff * static_cast<float>(delivered)),
                                        EconomyReason::ObjectiveIncome, &capturer, false);
    // No null check is needed: the owner was found through this same unit part, and a missing
    // owner has returned already.
    UnitExperience& experience = capturer.IUnit()->experience;
    if (experience.CanAddExperiencePoints())
        experience.AddExperiencePoints(def.experiencePerFoodDropOff * static_cast<float>(delivered), true, true);
    // The stack is used up as a whole, including any part beyond the cap.
    world->Entities().ReleaseItem(foodItem, true);

    if (state.totalFoodCollected >= def.completionThresholdFood)
    {
        // Update reads this on its next call and ends the quest. Returning here skips the change
        // and resizing of a gryphon that is no longer needed.
        quest->winningTeamIndex = teamIndex;
        return;
    }
    // True just for the delivery that crosses the threshold. With a threshold of 50, going from 45
    // to 55 changes the gryphon, and going from 55 to 65 does not.
    if (before < def.transitionThresholdFood && state.totalFoodCollected >= def.transitionThresholdFood)
    {
        Entity* young = state.dropOffGryphon;
        // Copied before the young gryphon dies, so the final one takes its exact place and
        // rotation.
        const Basis basis = young->IUnit()->basis.Basis();
        ExpireQuestUnit(young);
        // Set after the death, since that may reach ForgetUnit, which would clear the team's
        // gryphon.
        state.dropOffGryphon = CreateGryphon(def.finalDropOffGryphonDefId, basis, teamIndex);
    }
    // Keeps GryphonSize from dividing by zero. The size is set after a change as well, because the
    // final gryphon comes with a fresh resize buff.
    if (def.completionThresholdFood >= 1)
        SetGryphonSize(teamIndex, GryphonSize(teamIndex));
}

const RaiseGryphonQuestDef& RaiseGryphonQuest::Def() const
{
    return RaiseGryphonDefOf(thisEntity);
}

// The item's maximum goes along for the count drawn over the hero; -1 when the food has none.
void RaiseGryphonQuest::RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area,
                                              float layoutScale, float textScale) const
{
    const RaiseGryphonQuestDef& def = Def();
    RenderCountOverlay(context.GetPainter(), hero, area, layoutScale, textScale, def.activeHeroMainViewOverlay,
                       def.otherHeroMainViewOverlay, MaxFoodCount());
}

void RaiseGryphonQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    // Draws nothing for units other than the teams' current gryphons.
    for (int32_t team = 0; team < kTeamCount; ++team)
        if (teamState[team].dropOffGryphon == &unit)
            context.RenderUnitCaptureOverlay(unit, scale);
}

void RaiseGryphonQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    // Marks the places where critters can appear, whether or not one is alive there.
    for (const RaiseGryphonCritterSpawnState& state : critterSpawnState)
        for (const Vector3& position : state.spawnPosition)
            markers.RenderQuestMinimapMarker(position, QuestObjectiveType::Neutral, false, false);
    const int32_t activeTeam = ActiveTeamIndex();
    const int32_t activePlayer = ActivePlayerIndex();
    for (int32_t team = 0; team < kTeamCount; ++team)
    {
        const Entity* gryphon = teamState[team].dropOffGryphon;
        // A team without a gryphon is reported and gets no marker, while the other team is still
        // drawn.
        if (!ASSERT_AS(gryphon != nullptr && gryphon->IUnit() != nullptr, "teamStates.At(i).dropOffGryphon != NULL"))
            continue;
        const Vector3& position = gryphon->IUnit()->basis.Basis().position;
        if (team == activeTeam)
        {
            // The own gryphon's marker turns primary and active once the active player carries
            // enough food to count as a participant.
            const bool isParticipant = activePlayer != -1 && IsParticipant(activePlayer);
            markers.RenderQuestMinimapMarker(position, QuestObjectiveType::Friendly, isParticipant, isParticipant);
        }
        else
            markers.RenderQuestMinimapMarker(position, QuestObjectiveType::Enemy, false,
                                             teamState[team].totalFoodCollected < TeamFoodCount(team));
    }
}

void RaiseGryphonQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t most = Def().completionThresholdFood;
    float values[2] = {};
    float pending[2] = {};
    // The active player's team fills the first row and its enemy the second. An index outside the
    // teams leaves that row at 0.
    const int32_t teams[2] = {ActiveTeamIndex(), EnemyTeamIndex()};
    for (int32_t row = 0; row < 2; ++row)
        if (teamState.IsIndexValid(teams[row]))
        {
            const int32_t delivered = teamState[teams[row]].totalFoodCollected;
            values[row] = static_cast<float>(delivered);
            // Carried food is shown as pending, up to what is still missing: with a threshold of
            // 100, 90 delivered and 25 carried, it is 10, so the bar cannot overrun.
            pending[row] = static_cast<float>(std::min(most - delivered, TeamFoodCount(teams[row])));
        }
    RenderTeamBars(panel, painter, values[0], values[1], static_cast<float>(most), pending[0], pending[1]);
}
