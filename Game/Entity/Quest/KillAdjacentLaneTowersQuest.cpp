/*
 * Holds the rules of a quest in which each team has one marked tower per lane, and the first side
 * to lose a marked tower loses. Start collects the labelled towers, marks a living one in each
 * lane and records each team's weakest mark, which OnTrigger later moves along with its buff.
 * OnUnitKilled writes the winner into the shared IQuest, where Update finds it. OnFinished must
 * run before Cleanup, since it reaches the buffed towers through marks that Cleanup drops. The
 * release handlers keep the stored pointers valid for the drawing methods, which only read them.
 */
#include "Game/Entity/Quest/KillAdjacentLaneTowersQuest.h"

#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMetaData.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldAbilityUser.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cstring>

namespace
{
// Larger than any share of hit points, so that the first marked tower is always taken.
constexpr float kNoFraction = 3.4028235e38f;

// Takes the entity as a parameter so that the constructor can use it in its initialiser list.
// Without a quest part it yields an empty record, so callers get a usable reference and need no
// null check.
const KillLaneTowersQuestDef& KillLaneTowersDefOf(const Entity* questEntity)
{
    // Static because the function returns a reference, which has to outlive the call.
    static const KillLaneTowersQuestDef kEmpty;
    const IQuest* quest = questEntity != nullptr ? questEntity->IQuest() : nullptr;
    return quest != nullptr ? quest->Def().killLaneTowersQuestDef : kEmpty;
}

// The match is exact and case-sensitive. An entity without a unit part, metadata or a label never
// matches, so callers may read the unit part and its metadata after a true result.
bool HasQuestLabel(const Entity& unit, const char* label)
{
    const UnitMetaData* metaData = unit.IUnit() != nullptr ? unit.IUnit()->MetaData() : nullptr;
    return metaData != nullptr && metaData->hasQuestLabel && std::strcmp(metaData->questLabel.GetBuffer(), label) == 0;
}

// An entity without a unit part counts as dead, which keeps StartLane from marking it.
bool IsDead(const Entity& unit)
{
    return unit.IUnit() == nullptr || unit.IUnit()->death.IsDead();
}

float HitPointFraction(const Entity& unit)
{
    return unit.IUnit() != nullptr ? unit.IUnit()->damage.GetHitPointFraction() : 0.0f;
}

using StateKey = FixedString<16>;

StateKey TeamStateKey(int32_t teamIndex)
{
    // Team 1 gives "team1State". These are archive keys, so changing the format would keep
    // existing archives from being read back.
    StateKey key;
    key.Format("team%dState", teamIndex);
    return key;
}
} // namespace

KillAdjacentLaneTowersQuest::KillAdjacentLaneTowersQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
    , advancedSiegeKitWatcher(KillLaneTowersDefOf(thisEntity).advancedSiegeKitItemDefId,
                              KillLaneTowersDefOf(thisEntity).advancedSiegeKitUnitDefId)
{
}

// Expects Cleanup to have run since the last Start, and reports each list that still holds
// something.
KillAdjacentLaneTowersQuest::~KillAdjacentLaneTowersQuest()
{
    ASSERT_AS(advancedSiegeUnits.Count() == 0, "advancedSiegeUnits.Count() == 0");
    ASSERT_AS(advancedSiegeKitWatcher.IsEmpty(), "advancedSiegeKitWatcher.IsEmpty()");
    ASSERT_AS(woodImpCreepCampSpawners.Count() == 0, "woodImpCreepCampSpawners.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KillAdjacentLaneTowersQuest)

template <typename Io>
void KillAdjacentLaneTowersQuest::Visit(Io& io)
{
    // The key is a temporary that lives until the end of the Object call, so its buffer must not
    // be kept beyond it.
    for (int32_t team = 0; team < kTeamCount; ++team)
        io.Object(TeamStateKey(team).GetBuffer(), teamStates[team]);
    io.Int("winningLaneIndex", winningLaneIndex);
    io.QuestReferenceList("advancedSiegeUnits", advancedSiegeUnits, EntityType::Unit);
    io.Object("advancedSiegeKitWatcher", advancedSiegeKitWatcher);
    io.QuestReferenceList("woodImpCreepCampSpawners", woodImpCreepCampSpawners, EntityType::Unit);
}

void KillAdjacentLaneTowersQuest::GetChecksum(int32_t& checksum) const
{
    int32_t watcherChecksum = 0;
    advancedSiegeKitWatcher.GetChecksum(watcherChecksum);
    // Adds in unsigned arithmetic, where overflow wraps instead of being undefined. A
    // winningLaneIndex of -1 becomes the largest uint32_t and so takes one off: 10 from the other
    // parts gives 9.
    const uint32_t sum = ComputeContainerChecksum(teamStates) + static_cast<uint32_t>(winningLaneIndex) +
                         advancedSiegeUnits.IdChecksum() + static_cast<uint32_t>(watcherChecksum) +
                         woodImpCreepCampSpawners.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

// Appends to lists that must be empty beforehand, as after construction or Cleanup. Without a
// world nothing is set up.
void KillAdjacentLaneTowersQuest::Start()
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    const KillLaneTowersQuestDef& def = Def();
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        const Entity* team = world->Teams().GetTeam(teamIndex);
        // A missing team is reported and skipped, while the other team is still set up.
        if (!ASSERT_AS(team != nullptr && team->ITeam() != nullptr, "team != NULL"))
            continue;
        for (int32_t laneIndex = 0; laneIndex < kLaneCount; ++laneIndex)
            StartLane(teamIndex, *team, laneIndex);
        // Must follow the lane loop, because the search reads the marks that StartLane sets. At
        // this point towers of equal health are common, and the lowest lane then wins.
        Entity* weakest = WeakestLossConditionTower(teamIndex);
        teamStates[teamIndex].lowestLossConditionTower = weakest;
        if (weakest != nullptr)
            UseTowerAbility(def.nearLowestTowerRewardAbilityDefId, *weakest, teamIndex);
    }
    const EntityList& units = world->Entities().Units();
    for (int32_t i = 0; i < def.woodImpCreepCampSpawnerLabels.Count(); ++i)
    {
        const char* label = def.woodImpCreepCampSpawnerLabels[i].GetBuffer();
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            if (HasQuestLabel(**unit, label))
            {
                woodImpCreepCampSpawners.PushBack(*unit);
                // One spawner per label: the first match in the world's unit order is taken and
                // later ones with the same label are ignored. StartLane differs, as it takes every
                // tower that matches.
                break;
            }
    }
}

// Fills ownedTowers in the order of the definition's labels, and that order decides which tower is
// marked. With labels A, B and C and tower A already dead, B becomes the mark.
void KillAdjacentLaneTowersQuest::StartLane(int32_t teamIndex, const Entity& team, int32_t laneIndex)
{
    const KillLaneTowersQuestDef& def = Def();
    const OrderedTowerLabels* labels = def.TowerLabels(teamIndex, laneIndex);
    KillLaneTowersLaneState& lane = teamStates[teamIndex].laneStates[laneIndex];
    const EntityList& units = team.ITeam()->Units();
    // Without labels for this team and lane the loop never runs, and the lane gets no towers.
    for (int32_t i = 0; labels != nullptr && i < labels->towerLabels.Count(); ++i)
    {
        const char* label = labels->towerLabels[i].GetBuffer();
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
        {
            if (!HasQuestLabel(**unit, label))
                continue;
            // A tower that stands in another lane than its label says is reported but still joins
            // this lane.
            ASSERT_AS((*unit)->IUnit()->MetaData()->laneIndex == laneIndex, "metaData->LaneIndex() == laneIndex");
            lane.ownedTowers.PushBack(*unit);
        }
    }
    ASSERT_AS(lane.lossConditionTower == nullptr,
              "teamStates.At(teamIndex).laneStates.At(laneIndex).lossConditionTower == NULL");
    // Clears a leftover mark even after the report above, so that a lane with no living tower
    // can't keep an old one.
    lane.lossConditionTower = nullptr;
    for (EntityList::ConstIterator tower = lane.ownedTowers.Begin(); tower != lane.ownedTowers.End(); ++tower)
        if (!IsDead(**tower))
        {
            lane.lossConditionTower = *tower;
            break;
        }
    // A lane without a living tower has no mark, gets no abilities or alert, and can't decide the
    // quest.
    if (lane.lossConditionTower == nullptr)
        return;
    UseTowerAbility(def.towerPassiveDefenseBonusAbilityDefId, *lane.lossConditionTower, teamIndex);
    UseTowerAbility(def.lowestTowerRewardTriggerAbilityDefId, *lane.lossConditionTower, teamIndex);
    WorldClientRoles* client = GameWorld()->GetWorldClient();
    // Only a client whose active player is not on the tower's team gets the alert, since for that
    // player the tower is a target.
    if (client != nullptr && client->GetActivePlayer().TeamIndex() != teamIndex)
        client->GetAlerts().AddUnitAlert(lane.lossConditionTower, WorldClientAlertType::QuestObjectiveUnit);
}

// An empty id means that the definition names no such ability, and nothing happens. An id that is
// set but not valid still goes on, with a null proxy. The tower must have a unit part, because its
// position is read unchecked.
void KillAdjacentLaneTowersQuest::UseTowerAbility(const EntityDefId& abilityDefId, Entity& tower,
                                                  int32_t teamIndex) const
{
    World* world = GameWorld();
    if (world == nullptr || abilityDefId.IsEmpty())
        return;
    Entity* proxy = abilityDefId.IsValid() ? abilityDefId.GetProxyAbility() : nullptr;
    WorldAbilityUser::UseAbility(*world, teamIndex, proxy, QuestLevel(), -1, &tower,
                                 tower.IUnit()->basis.Basis().position);
}

// Looks only at the winner that OnUnitKilled records, so the answer turns true on the first update
// after a marked tower falls. The elapsed time plays no part.
bool KillAdjacentLaneTowersQuest::Update(float)
{
    const IQuest* quest = Quest();
    return quest != nullptr && GameWorld() != nullptr && quest->winningTeamIndex != -1;
}

void KillAdjacentLaneTowersQuest::OnFinished()
{
    for (int32_t team = 0; team < kTeamCount; ++team)
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            // A reference to the stored pointer, so that the assignment below clears the mark
            // itself and not a copy.
            Entity*& tower = teamStates[team].laneStates[lane].lossConditionTower;
            if (tower == nullptr)
                continue;
            IQuest::RemoveQuestBuffs(tower);
            // Without marks MarkedLaneOf finds nothing, so a tower that falls after the finish
            // can't change the winner. The lowest tower stays recorded until Cleanup, which lets
            // the status panel go on showing it.
            tower = nullptr;
        }
    GiveRewardToWinningTeam(Def().rewardItemDefId);
}

// Brings the object back to the state that Start and the destructor expect. The tower lists have
// to be emptied because StartLane only appends; towers from an earlier run would otherwise come
// first and could be marked again.
void KillAdjacentLaneTowersQuest::Cleanup()
{
    for (int32_t team = 0; team < kTeamCount; ++team)
    {
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            teamStates[team].laneStates[lane].ownedTowers.Clear();
            teamStates[team].laneStates[lane].lossConditionTower = nullptr;
        }
        teamStates[team].lowestLossConditionTower = nullptr;
    }
    winningLaneIndex = -1;
    // The siege units came into the world during the quest and are expired with it, while towers
    // and spawners are merely forgotten.
    ExpireQuestUnits(advancedSiegeUnits);
    advancedSiegeKitWatcher.Clear();
    woodImpCreepCampSpawners.Clear();
}

// The instructions depend on the definition alone: they are the same for both teams and at every
// stage of the quest.
QuestInstructionStates KillAdjacentLaneTowersQuest::GetInstructionStates() const
{
    const KillLaneTowersQuestDef& def = Def();
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(def.attackDefendTowersInstruction, QuestInstructionStatusType::Active));
    states.secondary.PushBack(QuestInstructionState::Secondary(def.woodImpsSiegeKitInstruction));
    return states;
}

void KillAdjacentLaneTowersQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    text.Clear();
    const KillLaneTowersTeamState* state = TeamState(teamIndex);
    // The text has been cleared already, so a team without a recorded tower shows nothing instead
    // of an old value.
    if (state == nullptr || state->lowestLossConditionTower == nullptr)
        return;
    ValueText health;
    // Rounds to whole percent: a fraction of 0.756 gives "76%", and 0.004 gives "0%" although the
    // tower still stands.
    health.Format("%.0f%%", static_cast<double>(HitPointFraction(*state->lowestLossConditionTower) * 100.0f));
    FormatTeamSummary(text, Def().teamSummaryValueFormat, health.GetBuffer());
}

int32_t KillAdjacentLaneTowersQuest::PerPlayerValue(int32_t playerIndex) const
{
    const World* world = GameWorld();
    // The index is checked before the world, so a bad index is reported even when there is no
    // world. Both cases give 0, which IQuest leaves out of its sorted player list.
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < IQuest::kPlayerCount, "players.IsIndexValid(i)") ||
        world == nullptr)
        return 0;
    return QuestItemCount(world->Players().GetPlayer(playerIndex), Def().advancedSiegeKitItemDefId);
}

const BrushId* KillAdjacentLaneTowersQuest::PerPlayerValueIcon() const
{
    return &Def().perPlayerValueIcon;
}

QuestRewardItems KillAdjacentLaneTowersQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItemDefId);
}

bool KillAdjacentLaneTowersQuest::ShowsPortraitUnit(const Entity& unit) const
{
    // The spawner flag is tested first, so the list is searched only for spawners. The result is
    // false for this quest's own spawners alone; any other unit or spawner keeps its portrait.
    const bool isSpawner = unit.IUnit() != nullptr && unit.IUnit()->Def()->creepCampSpawner.isCreepCampSpawner;
    return !isSpawner || !woodImpCreepCampSpawners.Contains(const_cast<Entity*>(&unit));
}

void KillAdjacentLaneTowersQuest::OnUnitCreated(Entity& unit)
{
    // Remembered so that Cleanup can expire the unit when the quest ends.
    if (unit.IsOfDef(Def().advancedSiegeUnitDefId))
        advancedSiegeUnits.PushBack(&unit);
    advancedSiegeKitWatcher.OnUnitCreated(unit);
}

// Handles two separate matters: the kit a player earns for certain kills, and the fall of a marked
// tower. The second ignores who dealt the blow, so a tower killed without any player involved
// decides the quest as well.
void KillAdjacentLaneTowersQuest::OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity*)
{
    const KillLaneTowersQuestDef& def = Def();
    if (killingPlayer != nullptr)
    {
        for (int32_t i = 0; i < def.woodImpDropOffDefs.Count(); ++i)
        {
            if (!killed.IsOfDef(def.woodImpDropOffDefs[i].unitDefId))
                continue;
            Entity* proxyKit =
                def.advancedSiegeKitItemDefId.IsValid() ? def.advancedSiegeKitItemDefId.GetProxyItem() : nullptr;
            UnitPickUp::GiveItemToPlayerHero(killingPlayer, proxyKit, QuestLevel(),
                                             def.woodImpDropOffDefs[i].dropOffValue);
            if (killer != nullptr)
                PlayDialog(killer, UnitDialogType::QuestUnderway_Generic);
            // Stops at the first matching entry, so one kill pays once even when the definition
            // lists the unit twice.
            break;
        }
    }
    int32_t team = -1;
    const int32_t lane = MarkedLaneOf(killed, team);
    IQuest* quest = Quest();
    // Both calls are needed before this test: MarkedLaneOf also fills in team, from which the
    // winner is the opposite side. A marked tower of team 0 makes team 1 the winner.
    if (lane != -1 && quest != nullptr)
    {
        // A second marked tower falling before the quest's update decides in place of the first.
        quest->winningTeamIndex = team == 0 ? 1 : 0;
        winningLaneIndex = lane;
    }
    // Only the watcher forgets the unit at its death. The other lists and the marks keep it until
    // OnUnitReleased.
    advancedSiegeKitWatcher.units.TryRemove(&killed);
}

// Also hands back the unit's team, even when the result is -1: an unmarked tower of team 0 gives
// team 0 and lane -1.
int32_t KillAdjacentLaneTowersQuest::MarkedLaneOf(const Entity& unit, int32_t& team) const
{
    team = unit.IUnit() != nullptr ? unit.IUnit()->ownership.TeamIndex() : -1;
    // Keeps units of neither side from indexing teamStates, which holds entries for the two teams
    // only.
    if (team != 0 && team != 1)
        return -1;
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
        if (teamStates[team].laneStates[lane].lossConditionTower == &unit)
            return lane;
    return -1;
}

// The quest stores plain pointers, so each place that may hold the unit is cleared before the
// entity goes away; a missed one would dangle in the drawing code. A released mark is not replaced
// by the lane's next tower. Both teams are searched whatever the unit's current owner.
void KillAdjacentLaneTowersQuest::OnUnitReleased(Entity& unit)
{
    for (int32_t team = 0; team < kTeamCount; ++team)
    {
        KillLaneTowersTeamState& state = teamStates[team];
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            state.laneStates[lane].ownedTowers.TryRemove(&unit);
            if (state.laneStates[lane].lossConditionTower == &unit)
                state.laneStates[lane].lossConditionTower = nullptr;
        }
        if (state.lowestLossConditionTower == &unit)
            state.lowestLossConditionTower = nullptr;
    }
    advancedSiegeUnits.TryRemove(&unit);
    advancedSiegeKitWatcher.units.TryRemove(&unit);
    woodImpCreepCampSpawners.TryRemove(&unit);
}

void KillAdjacentLaneTowersQuest::OnItemCreated(Entity& item)
{
    advancedSiegeKitWatcher.OnItemCreated(item);
    // A kit without an owning player reaches the watcher but credits nobody.
    const Entity* owner = item.IItem() != nullptr ? item.IItem()->Player() : nullptr;
    IQuest* quest = Quest();
    // Receiving a siege kit is what counts a player as a participant here. RecordParticipation
    // copes with repeats, so further kits do no harm.
    if (item.IsOfDef(Def().advancedSiegeKitItemDefId) && owner != nullptr && owner->IPlayer() != nullptr &&
        quest != nullptr)
        quest->RecordParticipation(owner->IPlayer()->playerIndex);
}

void KillAdjacentLaneTowersQuest::OnItemReleased(Entity& item)
{
    advancedSiegeKitWatcher.items.TryRemove(&item);
}

// Moves the team's lowest-tower buff to the target once that has become its weakest mark. With the
// recorded tower at 0.6 of its health, a target falling from 0.7 to 0.5 takes over. The trigger's
// name isn't examined, so any trigger with a marked tower as target leads to this check.
void KillAdjacentLaneTowersQuest::OnTrigger(const char*, Entity* target, const WorldActionParams&, float)
{
    if (target == nullptr)
        return;
    int32_t team = -1;
    // The order matters: MarkedLaneOf fills in team, and the second test runs only when a lane was
    // found, so team is 0 or 1 by then.
    if (MarkedLaneOf(*target, team) == -1 || WeakestLossConditionTower(team) != target)
        return;
    KillLaneTowersTeamState& state = teamStates[team];
    Entity* recorded = state.lowestLossConditionTower;
    // When the target already holds the record it has the buff, and using the ability again would
    // be pointless.
    if (recorded == nullptr || recorded == target)
        return;
    const KillLaneTowersQuestDef& def = Def();
    const Entity* proxy = def.nearLowestTowerRewardAbilityDefId.IsValid()
                              ? def.nearLowestTowerRewardAbilityDefId.GetProxyAbility()
                              : nullptr;
    const IAbilityDef* abilityDef =
        proxy != nullptr && proxy->IAbility() != nullptr ? proxy->IAbility()->Def() : nullptr;
    // The buff's kind isn't stored by the quest, so it is looked up in the action of the ability
    // that applies it. The old tower then loses buffs of exactly that kind and keeps its others.
    WorldActionPropertyQuery query;
    if (abilityDef != nullptr)
        abilityDef->activeAction.QueryProperty(query, WorldActionProperty::AppliedBuff, nullptr);
    if (ASSERT_AS(query.found, "query.wasPropertyFound") && recorded->IUnit() != nullptr)
        recorded->IUnit()->buffs.MakeDeadBuffsOfKind(query.entity);
    UseTowerAbility(def.nearLowestTowerRewardAbilityDefId, *target, team);
    // Recorded last, because the steps above still need the old tower.
    state.lowestLossConditionTower = target;
}

// Covers every unit with tower AI, whether or not it is marked or belongs to a quest lane.
void KillAdjacentLaneTowersQuest::OnUnitDamaged(Entity* attacker, Entity& damaged)
{
    if (attacker != nullptr && damaged.IUnit() != nullptr && damaged.IUnit()->ai.AiType() == UnitAiType::Tower)
        PlayDialog(attacker, UnitDialogType::QuestUnderway_AttackTower);
}

KillLaneTowersTeamState* KillAdjacentLaneTowersQuest::TeamState(int32_t teamIndex)
{
    return ASSERT_AS(teamStates.IsIndexValid(teamIndex), "teamStates.IsIndexValid(teamIndex)") ? &teamStates[teamIndex]
                                                                                               : nullptr;
}

const KillLaneTowersTeamState* KillAdjacentLaneTowersQuest::TeamState(int32_t teamIndex) const
{
    return ASSERT_AS(teamStates.IsIndexValid(teamIndex), "teamStates.IsIndexValid(teamIndex)") ? &teamStates[teamIndex]
                                                                                               : nullptr;
}

// Checks the team before the lane, so a bad team index is reported once and the lane index is not
// looked at.
KillLaneTowersLaneState* KillAdjacentLaneTowersQuest::LaneState(int32_t teamIndex, int32_t laneIndex)
{
    KillLaneTowersTeamState* state = TeamState(teamIndex);
    if (state == nullptr || !ASSERT_AS(state->laneStates.IsIndexValid(laneIndex), "laneStates.IsIndexValid(laneIndex)"))
        return nullptr;
    return &state->laneStates[laneIndex];
}

// Compares the share of hit points, not the amount, so a large tower at 0.4 is weaker than a small
// one at 0.5. Null when the team has no marks.
Entity* KillAdjacentLaneTowersQuest::WeakestLossConditionTower(int32_t teamIndex) const
{
    const KillLaneTowersTeamState* state = TeamState(teamIndex);
    if (state == nullptr)
        return nullptr;
    Entity* weakest = nullptr;
    float weakestFraction = kNoFraction;
    for (int32_t lane = 0; lane < kLaneCount; ++lane)
    {
        Entity* tower = state->laneStates[lane].lossConditionTower;
        if (tower == nullptr)
            continue;
        const float fraction = HitPointFraction(*tower);
        // The strict comparison leaves a tie with the lower lane: two marks at 0.5 in lanes 0 and
        // 1 give lane 0. A tower that merely draws level in a higher lane therefore doesn't move
        // the buff.
        if (fraction < weakestFraction)
        {
            weakest = tower;
            weakestFraction = fraction;
        }
    }
    return weakest;
}

const KillLaneTowersQuestDef& KillAdjacentLaneTowersQuest::Def() const
{
    return KillLaneTowersDefOf(thisEntity);
}

void KillAdjacentLaneTowersQuest::RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area,
                                                        float layoutScale, float textScale) const
{
    const KillLaneTowersQuestDef& def = Def();
    RenderCountOverlay(context.GetPainter(), hero, area, layoutScale, textScale, def.activeHeroMainViewOverlay,
                       def.otherHeroMainViewOverlay, ItemStackLimit(def.advancedSiegeKitItemDefId));
}

void KillAdjacentLaneTowersQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    const KillLaneTowersQuestDef& def = Def();
    const int32_t activeTeam = ActiveTeamIndex();
    // Taken once, so that the marks of both teams are drawn at the same moment of their animation.
    const float now = RealTime::GetSeconds();
    for (int32_t team = 0; team < kTeamCount; ++team)
    {
        const KillLaneTowersTeamState& state = teamStates[team];
        if (state.lowestLossConditionTower == nullptr)
            continue;
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
        {
            Entity* tower = state.laneStates[lane].lossConditionTower;
            // The recorded tower must also still be a lane's mark. After OnFinished has cleared
            // the marks nothing is drawn, although the record remains until Cleanup.
            if (tower == nullptr || tower != state.lowestLossConditionTower || tower->IUnit() == nullptr)
                continue;
            const BrushAnimationId& mark =
                team == activeTeam ? def.friendlyLowestHealthMiniMapOverlay : def.enemyLowestHealthMiniMapOverlay;
            markers.RenderMinimapOverlay(tower->IUnit()->basis.Basis().position, mark.GetFrameBrush(now),
                                         def.miniMapOverlaySize);
        }
    }
    for (const Entity* spawner : woodImpCreepCampSpawners)
        if (spawner->IUnit() != nullptr && spawner->IUnit()->creepCampSpawner.CreepCamp() != nullptr)
            markers.RenderQuestMinimapMarker(spawner->IUnit()->basis.Basis().position, QuestObjectiveType::Neutral,
                                             false, false);
}

void KillAdjacentLaneTowersQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t active = ActiveTeamIndex();
    const int32_t enemy = EnemyTeamIndex();
    // The indices are checked because the viewer may belong to neither team; that side then gets a
    // null tower instead of an access outside teamStates.
    RenderUnitBars(panel, painter,
                   teamStates.IsIndexValid(active) ? teamStates[active].lowestLossConditionTower : nullptr,
                   teamStates.IsIndexValid(enemy) ? teamStates[enemy].lowestLossConditionTower : nullptr,
                   Def().showObjectiveSummaryHealthAsPercentage);
}
