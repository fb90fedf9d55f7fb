/*
 * Turns dying lane minions into ghosts and counts the ghosts' deaths until a side wins.
 * OnUnitKilled hands a fallen wave minion to SpawnGhost, which creates the unit but does not list
 * it; OnUnitCreated files it under its lane, and OnUnitReleased takes it out again. A killed ghost
 * goes to CountKill, which writes the winner into the quest, where Update finds it. The lane lists
 * and spawn times hold back further ghosts, and Cleanup expires the ghosts and zeroes the times
 * and kill counts.
 */
#include "Game/Entity/Quest/HauntedMinionsQuest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/RandomStream.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

HauntedMinionsQuest::HauntedMinionsQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

HauntedMinionsQuest::~HauntedMinionsQuest()
{
    for (int32_t i = 0; i < kLaneCount; ++i)
        ASSERT_AS(laneStates[i].spawnedObjectiveUnits.Count() == 0,
                  "laneStates.At(i).spawnedObjectiveUnits.Count() == 0");
}

DEFINE_READ_WRITE_THROUGH_VISIT(HauntedMinionsQuest)

template <typename Io>
void HauntedMinionsQuest::Visit(Io& io)
{
    io.Array("teamStateCount", "teamState", teamStates);
    io.Array("laneStateCount", "laneState", laneStates);
}

void HauntedMinionsQuest::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeContainerChecksum(teamStates) + ComputeContainerChecksum(laneStates));
}

// Nothing is decided here: CountKill sets the winner, and this only reports the quest as finished
// once the index is no longer -1. Without a quest it stays unfinished.
bool HauntedMinionsQuest::Update(float)
{
    const IQuest* quest = Quest();
    return quest != nullptr && quest->winningTeamIndex != -1;
}

void HauntedMinionsQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItemDefId);
}

void HauntedMinionsQuest::Cleanup()
{
    for (int32_t i = 0; i < kTeamCount; ++i)
        teamStates[i].killCount = 0;
    for (int32_t i = 0; i < kLaneCount; ++i)
    {
        ExpireQuestUnits(laneStates[i].spawnedObjectiveUnits);
        laneStates[i].lastSpawnTime = 0.0f;
    }
}

QuestInstructionStates HauntedMinionsQuest::GetInstructionStates() const
{
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(Def().killGhostInstruction, QuestInstructionStatusType::Active));
    return states;
}

void HauntedMinionsQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    if (!ASSERT(teamStates.IsIndexValid(teamIndex)))
    {
        text.Clear();
        return;
    }
    text.Format("%d", teamStates[teamIndex].killCount);
}

QuestRewardItems HauntedMinionsQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItemDefId);
}

int32_t HauntedMinionsQuest::GetLaneIndexOfUnit(const Entity& unit) const
{
    const World* world = GameWorld();
    if (world == nullptr || world->GetScript() == nullptr || unit.IUnit() == nullptr)
        return -1;
    const Entity* team = world->Teams().GetTeam(0);
    if (team == nullptr || team->ITeam() == nullptr)
        return -1;
    int32_t laneCount = world->GetScript()->GetLaneCount();
    // laneStates has three entries, so on a map with five lanes only lanes 0 to 2 are tested and
    // the result can always index the array.
    if (laneCount > kLaneCount)
        laneCount = kLaneCount;
    const Vector3 position = unit.IUnit()->basis.Basis().position;
    // The first lane in reach wins, not the nearest: with a tolerance of 10, a unit 8 from lane 0
    // and 2 from lane 1 belongs to lane 0.
    for (int32_t lane = 0; lane < laneCount; ++lane)
    {
        const WorldPointGroup* path = AiHelper::GetLanePointGroup(*team->ITeam(), lane);
        if (AiHelper::DistanceToPointGroup(*world, position, path) <= Def().unitInLaneTolerance)
            return lane;
    }
    return -1;
}

void HauntedMinionsQuest::OnUnitCreated(Entity& unit)
{
    const HauntedMinionsQuestDef& def = Def();
    if (!def.objectiveUnitDefId.IsValid() || unit.IUnit() == nullptr ||
        unit.Def()->entityDefId != def.objectiveUnitDefId)
        return;
    // A ghost created away from the three lanes gets -1 here, trips the assert and is not listed.
    // A valid lane also proves that the world exists, which is why it is used unchecked below.
    const int32_t lane = GetLaneIndexOfUnit(unit);
    if (!ASSERT(laneStates.IsIndexValid(lane)))
        return;
    laneStates[lane].spawnedObjectiveUnits.PushBack(&unit);
    World* world = GameWorld();
    if (world->GetWorldClient() != nullptr)
        world->GetWorldClient()->GetAlerts().AddPositionAlert(unit.IUnit()->basis.Basis().position);
}

void HauntedMinionsQuest::OnUnitKilled(Entity& killed, Entity*, Entity* killingPlayer, Entity*)
{
    if (killed.IUnit() == nullptr)
        return;
    const UnitTraits& traits = killed.IUnit()->traits;
    if (traits.HasTrait(UnitTrait::WaveMinionMelee) || traits.HasTrait(UnitTrait::WaveMinionRanged))
        SpawnGhost(killed);
    const HauntedMinionsQuestDef& def = Def();
    if (def.objectiveUnitDefId.IsValid() && killed.Def()->entityDefId == def.objectiveUnitDefId)
        CountKill(killingPlayer);
}

// The tests run from lane to interval, count and chance, and any of them ends the attempt without
// touching lastSpawnTime, so the lane's next dying minion may try again at once.
void HauntedMinionsQuest::SpawnGhost(const Entity& minion)
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    const int32_t lane = GetLaneIndexOfUnit(minion);
    if (lane == -1)
        return;
    const HauntedMinionsQuestDef& def = Def();
    HauntedMinionsLaneState& state = laneStates[lane];
    const float now = world->GetTimeSeconds();
    if (now - state.lastSpawnTime < def.minObjectiveUnitSpawnIntervalPerLane)
        return;
    // A killed ghost stays listed until OnUnitReleased, so it still takes up one of the lane's
    // places while its body remains.
    if (state.spawnedObjectiveUnits.Count() >= def.maxObjectiveUnitCountPerLane)
        return;
    if (!ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
        return;
    // With a chance of 0.25 a roll of 0.2 leaves a ghost and 0.3 does not. The roll comes after
    // the lane's limits, so a barred lane takes no number from the world's random stream; moving
    // it would change what later draws get.
    if (world->GetRandomStream().FloatInRange(0.0f, 1.0f) > def.objectiveUnitSpawnChance)
        return;
    Entity* proxy = def.objectiveUnitDefId.IsValid() ? def.objectiveUnitDefId.GetProxyUnit() : nullptr;
    if (proxy == nullptr)
        return;
    const Basis& basis = minion.IUnit()->basis.Basis();
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    // The ghost belongs to no side but has the dead minion's level, so it grows with the waves.
    params.teamIndex = -1;
    params.level = minion.IUnit()->experience.Level();
    world->Entities().CreateUnit(params);
    state.lastSpawnTime = now;
}

void HauntedMinionsQuest::CountKill(Entity* killingPlayer)
{
    IQuest* quest = Quest();
    // Once a winner is set, later kills change neither the counts nor the winner. A ghost that
    // dies without a killing player counts for nobody.
    if (quest == nullptr || quest->winningTeamIndex != -1 || killingPlayer == nullptr ||
        killingPlayer->IPlayer() == nullptr)
        return;
    IPlayer& player = *killingPlayer->IPlayer();
    // A player of no side kills for nobody.
    if (!teamStates.IsIndexValid(player.teamIndex))
        return;
    HauntedMinionsTeamState& team = teamStates[player.teamIndex];
    team.killCount += 1;
    quest->RecordParticipation(player.playerIndex);
    PlayDialog(player.avatar.Hero(), UnitDialogType::QuestUnderway_AttackShadowCreature);
    // With a target of 20, the twentieth kill sets the winner, and the next Update ends the quest.
    if (team.killCount >= Def().victoryKillCount)
        quest->winningTeamIndex = player.teamIndex;
}

void HauntedMinionsQuest::OnUnitReleased(Entity& unit)
{
    // The unit's lane is not looked up again, since it may have moved; every list is tried, and a
    // unit in none of them changes nothing.
    for (int32_t i = 0; i < kLaneCount; ++i)
        laneStates[i].spawnedObjectiveUnits.TryRemove(&unit);
}

const HauntedMinionsQuestDef& HauntedMinionsQuest::Def() const
{
    // Stands in while there is no quest: its ids are unset and its numbers 0, so callers can read
    // a record without a null test.
    static const HauntedMinionsQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().hauntedMinionsQuestDef : kEmpty;
}

void HauntedMinionsQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t active = ActiveTeamIndex();
    const int32_t enemy = EnemyTeamIndex();
    RenderTeamBars(panel, painter,
                   teamStates.IsIndexValid(active) ? static_cast<float>(teamStates[active].killCount) : 0.0f,
                   teamStates.IsIndexValid(enemy) ? static_cast<float>(teamStates[enemy].killCount) : 0.0f,
                   static_cast<float>(Def().victoryKillCount));
}
