/*
 * Runs a quest in which two teams capture points and the team holding more of them gathers energy
 * until it reaches a threshold. Start places one point per spawn area and lists it in
 * capturePoints; Update counts the listed points by their current owner, so a capture affects the
 * energy without being recorded here. OnUnitCaptured only handles rewards, participation and
 * alerts. Killed or released points leave the list, and Cleanup expires the rest, which has to
 * happen before destruction.
 */
#include "Game/Entity/Quest/NecromancerQuest.h"

#include "Core/Math/MathLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

NecromancerQuest::NecromancerQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

NecromancerQuest::~NecromancerQuest()
{
    // The list must have been emptied by Cleanup or by the units' release.
    ASSERT_AS(capturePoints.Count() == 0, "capturePoints.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(NecromancerQuest)

template <typename Io>
void NecromancerQuest::Visit(Io& io)
{
    // Unit references need the world's entities to resolve, so without them the list is skipped
    // and only the energy is archived.
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "capturePoints", capturePoints, EntityType::Unit);
    io.Array("pointsPerTeamCount", "energyPerTeam", energyPerTeam);
}

void NecromancerQuest::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(capturePoints.IdChecksum() + ComputeContainerChecksum(energyPerTeam));
}

void NecromancerQuest::Start()
{
    const NecromancerQuestDef& def = Def();
    for (int32_t area = 0; area < kNecromancerSpawnAreaCount; ++area)
        PlaceCapturePoint(def.spawnPointGroupNames[area].GetBuffer());
}

// Creates one capture point at a random point of the named group. An unknown or empty group, a
// point that is not found or a failed creation leaves the area without one.
void NecromancerQuest::PlaceCapturePoint(const char* groupName)
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    const WorldPointGroups& groups = world->GetWorldPointGroups();
    const int32_t groupIndex = groups.FindGroupIndex(groupName);
    if (groupIndex == -1)
        return;
    const WorldPointGroup& group = *groups.GetGroup(groupIndex);
    const int32_t count = group.GetPointNameCount();
    if (count == 0)
        return;
    int32_t chosen = 0;
    // A group with a single point takes no random number, so the world's random stream does not
    // advance for it.
    if (count > 1)
    {
        // Drawing a number changes the world's random stream, so it is done only while the world
        // allows that.
        if (!ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
            return;
        // The fraction is cut off: with 4 points, a draw of 0.6 gives 2.4 and picks index 2. A
        // product that reaches 4 is held to index 3 below.
        chosen = static_cast<int32_t>(world->GetRandomStream().NextFloat() * static_cast<float>(count));
        if (chosen > count - 1)
            chosen = count - 1;
    }
    Vector3 position;
    const WorldPoint* point = FindGroundPoint(group.GetPointName(chosen), position);
    if (point == nullptr)
        return;
    // Team -1 means no owner, so the point counts for neither team until it is captured.
    Entity* unit = CreateUnitForTeam(Def().capturePointDef, position, point->rotation, -1, true);
    if (unit == nullptr)
        return;
    capturePoints.PushBack(unit);
    if (world->GetWorldClient() != nullptr)
        world->GetWorldClient()->GetAlerts().AddPositionAlert(position);
}

bool NecromancerQuest::Update(float dt)
{
    IQuest* quest = Quest();
    if (quest == nullptr)
        return false;
    // With a winner recorded, energy no longer changes.
    if (quest->winningTeamIndex != -1)
        return true;
    const int32_t counts[kTeamCount] = {CountPointsOf(0), CountPointsOf(1)};
    // On equal counts, including none at all, neither team gains and both keep what they have.
    if (counts[0] == counts[1])
        return false;
    const int32_t leader = counts[0] > counts[1] ? 0 : 1;
    // The other team is 1 - leader, so counts of 1 and 4 give leader 1 and a lead of 3, which
    // reads rate index 2.
    const int32_t lead = counts[leader] - counts[1 - leader];
    const NecromancerQuestDef& def = Def();
    // Five points allow no larger lead; a longer list of points keeps the largest rate.
    const int32_t rateIndex = lead < NecromancerQuestDef::kMaxLead ? lead - 1 : NecromancerQuestDef::kMaxLead - 1;
    // Only the leader gains, and the trailing team loses nothing, so energy adds up across changes
    // of lead.
    energyPerTeam[leader] += def.energyTransferRate[rateIndex] * dt;
    if (energyPerTeam[leader] < def.thresholdEnergy)
        return false;
    quest->winningTeamIndex = leader;
    return true;
}

int32_t NecromancerQuest::CountPointsOf(int32_t teamIndex) const
{
    int32_t count = 0;
    // Ownership is read from the unit on every call, so no tally has to be kept in step with
    // captures.
    for (EntityList::ConstIterator point = capturePoints.Begin(); point != capturePoints.End(); ++point)
        if (!(*point)->IUnit()->death.IsDead() && TeamOfUnit(*point) == teamIndex)
            ++count;
    return count;
}

void NecromancerQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItem);
}

void NecromancerQuest::Cleanup()
{
    while (capturePoints.Count() > 0)
    {
        // The first entry is fetched anew each time and removed before it expires, so an
        // OnUnitReleased for it cannot disturb the loop.
        Entity* point = *capturePoints.Begin();
        capturePoints.Remove(point);
        Expire(point);
    }
    for (int32_t i = 0; i < kTeamCount; ++i)
        energyPerTeam[i] = 0.0f;
}

QuestInstructionStates NecromancerQuest::GetInstructionStates() const
{
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(Def().capturePointsInstruction, QuestInstructionStatusType::Active));
    return states;
}

void NecromancerQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    // A bad team index is reported and yields an empty text.
    if (!ASSERT(energyPerTeam.IsIndexValid(teamIndex)))
    {
        text.Clear();
        return;
    }
    ValueText energy;
    // Rounded down first because the format would round to nearest: 99.7 shows as 99, not as a 100
    // that has not been reached.
    energy.Format("%.0f", static_cast<double>(Floor(energyPerTeam[teamIndex])));
    FormatTeamSummary(text, Def().teamSummaryValueFormat, energy.GetBuffer());
}

QuestRewardItems NecromancerQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItem);
}

void NecromancerQuest::OnUnitKilled(Entity& killed, Entity*, Entity*, Entity*)
{
    // A killed point is treated like a released one: it stops counting, and Cleanup no longer
    // expires it.
    OnUnitReleased(killed);
}

void NecromancerQuest::OnUnitReleased(Entity& unit)
{
    capturePoints.TryRemove(&unit);
}

// Rewards the capturing team and records its player's part. The points' ownership itself is not
// changed here.
void NecromancerQuest::OnUnitCaptured(Entity& captured, Entity& capturer, int32_t previousTeamIndex)
{
    // Another quest's or the map's capturable units earn nothing here.
    if (!capturePoints.Contains(&captured))
        return;
    const int32_t teamIndex = TeamOfUnit(&capturer);
    // A capturer without a team earns no reward, but the alert check below still runs.
    if (teamIndex != -1)
    {
        UseQuestAbility(Def().pointCapturedRewardAbility, teamIndex, &capturer);
        const Entity* owner = capturer.IUnit()->ownership.GetPlayer();
        // The capturing unit may belong to a team without having a player; then only the ability
        // is used.
        if (owner != nullptr && owner->IPlayer() != nullptr)
        {
            if (Quest() != nullptr)
                Quest()->RecordParticipation(owner->IPlayer()->playerIndex);
            PlayDialog(&capturer, UnitDialogType::QuestUnderway_CaptureCoffin);
        }
    }
    // The alert is raised only when the active team is the one that lost the point; taking a
    // neutral point, with a previous team of -1, raises none.
    if (previousTeamIndex != -1 && previousTeamIndex == ActiveTeamIndex())
        RaiseMajorAlert(Def().enemyCapturedFriendlyPointAlert, nullptr);
}

const NecromancerQuestDef& NecromancerQuest::Def() const
{
    // The empty definition stands in when there is no quest, so the returned reference is valid
    // either way.
    static const NecromancerQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().necromancerQuestDef : kEmpty;
}

void NecromancerQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    context.RenderUnitCaptureOverlay(unit, scale);
}

void NecromancerQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    const int32_t activeTeam = ActiveTeamIndex();
    for (const Entity* point : capturePoints)
    {
        const IUnit* part = point->IUnit();
        if (part == nullptr)
            continue;
        const int32_t team = part->ownership.TeamIndex();
        QuestObjectiveType owner = QuestObjectiveType::Neutral;
        // Without an active team, an owned point is drawn as an enemy one.
        if (team != -1)
            owner = activeTeam != -1 && team == activeTeam ? QuestObjectiveType::Friendly : QuestObjectiveType::Enemy;
        markers.RenderQuestMinimapMarker(part->basis.Basis().position, owner, true,
                                         part->captureTarget.IsCurrentlyBeingCaptured());
    }
}

void NecromancerQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t active = ActiveTeamIndex();
    const int32_t enemy = EnemyTeamIndex();
    // A team index outside the array draws as 0 energy.
    RenderTeamBars(panel, painter, energyPerTeam.IsIndexValid(active) ? energyPerTeam[active] : 0.0f,
                   energyPerTeam.IsIndexValid(enemy) ? energyPerTeam[enemy] : 0.0f, Def().thresholdEnergy);
}
