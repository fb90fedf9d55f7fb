/*
 * Runs a quest in which teams capture wells that the quest itself places. Start creates them at
 * the points of a named group, OnUnitCaptured counts captures for each team and may set the
 * quest's winner, Update reports the end once there is a winner, and Cleanup retires the wells and
 * the counts. The capturePoints list tells the quest's own wells from other units, and a well
 * leaves it when killed or released. The drawing methods only read this state.
 */
#include "Game/Entity/Quest/CaptureFaeWellQuest.h"

#include "Core/String/StringLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/Unit/UnitDialogType.h"
#include "Game/UserInterface/PipCountValues.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <algorithm>

CaptureFaeWellQuest::CaptureFaeWellQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

CaptureFaeWellQuest::~CaptureFaeWellQuest()
{
    ASSERT_AS(capturePoints.Count() == 0, "capturePoints.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(CaptureFaeWellQuest)

template <typename Io>
void CaptureFaeWellQuest::Visit(Io& io)
{
    io.QuestReferenceList("capturePoints", capturePoints, EntityType::Unit);
    io.Array("captureCountPerTeamCount", "captureCountPerTeam", captureCountPerTeam);
}

void CaptureFaeWellQuest::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(capturePoints.IdChecksum() + ComputeContainerChecksum(captureCountPerTeam));
}

void CaptureFaeWellQuest::Start()
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    const WorldPointGroups& groups = world->GetWorldPointGroups();
    const int32_t groupIndex = groups.FindGroupIndex(Def().spawnPointGroupName.GetBuffer());
    // Without the named group no well is placed, and since only listed wells count, no team can
    // score.
    if (groupIndex == -1)
        return;
    const WorldPointGroup& group = *groups.GetGroup(groupIndex);
    for (int32_t i = 0; i < group.GetPointNameCount(); ++i)
    {
        Vector3 position;
        // A point without a ground position is passed over and the rest are still placed, so there
        // can be fewer wells than names in the group.
        const WorldPoint* point = FindGroundPoint(group.GetPointName(i), position);
        if (point == nullptr)
            continue;
        // The wells begin with team -1, the neutral value that OnTrigger restores and
        // RenderMinimap looks for.
        Entity* well = CreateUnitForTeam(Def().capturePointDefId, position, point->rotation, -1, true);
        if (well == nullptr)
            continue;
        capturePoints.PushBack(well);
        if (world->GetWorldClient() != nullptr)
            world->GetWorldClient()->GetAlerts().AddPositionAlert(position);
    }
}

bool CaptureFaeWellQuest::Update(float)
{
    const IQuest* quest = Quest();
    // Only a winner ends the quest from here; the time limit is not judged in this method.
    return quest != nullptr && quest->winningTeamIndex != -1;
}

void CaptureFaeWellQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItemDefId);
}

void CaptureFaeWellQuest::Cleanup()
{
    ExpireQuestUnits(capturePoints);
    // Start does not touch the counts, so they are zeroed here for the quest to begin level if it
    // is started again.
    for (int32_t i = 0; i < kTeamCount; ++i)
        captureCountPerTeam[i] = 0;
}

QuestInstructionStates CaptureFaeWellQuest::GetInstructionStates() const
{
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(Def().capturePointsInstruction, QuestInstructionStatusType::Active));
    return states;
}

void CaptureFaeWellQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    if (!ASSERT(captureCountPerTeam.IsIndexValid(teamIndex)))
    {
        // Clearing keeps an earlier value from staying in the caller's text.
        text.Clear();
        return;
    }
    ValueText count;
    count.Format("%d", captureCountPerTeam[teamIndex]);
    FormatTeamSummary(text, Def().teamSummaryValueFormat, count.GetBuffer());
}

QuestRewardItems CaptureFaeWellQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItemDefId);
}

void CaptureFaeWellQuest::OnUnitKilled(Entity& killed, Entity*, Entity*, Entity*)
{
    OnUnitReleased(killed);
}

void CaptureFaeWellQuest::OnUnitReleased(Entity& unit)
{
    // Units that are not wells of this quest pass through here too, and a killed well may come
    // again at its release; TryRemove leaves the list alone when the unit is not in it.
    capturePoints.TryRemove(&unit);
}

// Scores a capture and settles the winner. The first team to reach the victory count stays the
// winner, because a winningTeamIndex already set is not replaced: with a count of 3, the third
// capture decides, and later ones by the other team are still counted but change nothing.
void CaptureFaeWellQuest::OnUnitCaptured(Entity& captured, Entity& capturer, int32_t)
{
    // Another quest's or the map's capturable units count for nothing here.
    if (!capturePoints.Contains(&captured))
        return;
    // A capturer without a team scores nothing and sets off neither ability.
    const int32_t teamIndex = TeamOfUnit(&capturer);
    if (teamIndex == -1 || !ASSERT(captureCountPerTeam.IsIndexValid(teamIndex)))
        return;
    // Counts captures made, not wells held: a team that takes a well, sees it reset and takes it
    // again has 2, and losing a well deducts nothing.
    captureCountPerTeam[teamIndex] += 1;
    const CaptureFaeWellQuestDef& def = Def();
    // One ability gets the well and the other the capturer, both with the scoring team. They run
    // before the victory test, so the deciding capture sets them off as well.
    UseQuestAbility(def.pointCapturedDisablePointAbilityDefId, teamIndex, &captured);
    UseQuestAbility(def.pointCapturedRewardAbilityDefId, teamIndex, &capturer);
    IQuest* quest = Quest();
    const Entity* owner = capturer.IUnit()->ownership.GetPlayer();
    // A capture by a unit without a player still scores for its team, but records no participation
    // and plays no dialog.
    if (owner != nullptr && owner->IPlayer() != nullptr)
    {
        if (quest != nullptr)
            quest->RecordParticipation(owner->IPlayer()->playerIndex);
        PlayDialog(&capturer, UnitDialogType::QuestUnderway_Generic);
    }
    // Without a target the wells are only contested until the time limit.
    if (quest != nullptr && quest->winningTeamIndex == -1 && def.victoryCaptureCount > 0 &&
        captureCountPerTeam[teamIndex] >= def.victoryCaptureCount)
        quest->winningTeamIndex = teamIndex;
}

void CaptureFaeWellQuest::OnTrigger(const char* label, Entity* unit, const WorldActionParams&, float)
{
    if (!AreStringsEqual(label, Def().pointResetLabel.GetBuffer()))
        return;
    // Only the quest's own wells turn neutral: the label may reach it from any effect.
    if (unit == nullptr || !capturePoints.Contains(unit))
        return;
    // The well becomes neutral again and so returns to the minimap, while the captures already
    // counted stand.
    unit->IUnit()->ownership.SetTeamIndex(-1);
    World* world = GameWorld();
    if (world != nullptr && world->GetWorldClient() != nullptr)
        world->GetWorldClient()->GetAlerts().AddPositionAlert(unit->IUnit()->basis.Basis().position);
}

const CaptureFaeWellQuestDef& CaptureFaeWellQuest::Def() const
{
    // A static empty definition lets this return a reference even without a quest, so callers need
    // no null test.
    static const CaptureFaeWellQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().captureFaeWellQuestDef : kEmpty;
}

void CaptureFaeWellQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    context.RenderUnitCaptureOverlay(unit, scale);
}

void CaptureFaeWellQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    for (const Entity* point : capturePoints)
    {
        const IUnit* part = point->IUnit();
        // Only neutral wells are marked; one held by a team disappears from the minimap until it
        // is reset.
        if (part != nullptr && part->ownership.TeamIndex() == -1)
            markers.RenderQuestMinimapMarker(part->basis.Basis().position, QuestObjectiveType::Neutral, true,
                                             part->captureTarget.IsCurrentlyBeingCaptured());
    }
}

void CaptureFaeWellQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t most = Def().victoryCaptureCount;
    PipCountValues rows[2];
    // Row 0 is the active player's team and row 1 the enemy.
    const int32_t teams[2] = {ActiveTeamIndex(), EnemyTeamIndex()};
    for (int32_t row = 0; row < 2; ++row)
    {
        rows[row].total = most;
        // Guards the count lookup below: without a valid team the row keeps its total and
        // otherwise its default values.
        if (!captureCountPerTeam.IsIndexValid(teams[row]))
            continue;
        rows[row].completed = captureCountPerTeam[teams[row]];
        int32_t capturing = 0;
        for (const Entity* point : capturePoints)
            if (point->IUnit() != nullptr && point->IUnit()->captureTarget.CapturingTeamIndex() == teams[row])
                ++capturing;
        // Captures under way fill only the pips still open: with 3 needed, 2 made and 2 wells
        // being taken, 1 is shown. The max keeps the result at 0 when the count exceeds the total,
        // as it does after a capture in a quest without a target.
        rows[row].inProgress = std::max(0, std::min(capturing, most - rows[row].completed));
    }
    RenderPips(panel, painter, Def().questSummaryData.Get(), rows[0], rows[1]);
}
