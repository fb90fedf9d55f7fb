/*
 * Runs the plague from its first wave to the reward. Start collects the ground positions and
 * brings the first wave at once; Update brings later ones by world time until winningTeamIndex is
 * set. Kills turn into pelts for the killing player's hero, and a finished pick-up compares the
 * side's total with the winning number and sets that index, which the next Update reports as the
 * end. Pelt counts are not stored here but counted anew from the players, while aliveVerics and
 * peltWatcher hold entity pointers that the kill and release events must keep current.
 */
#include "Game/Entity/Quest/VericPlagueQuest.h"

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/FontStyle.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Quest/VericPlagueQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Falls back to an empty definition when there is no entity or it is no quest, so callers can use
// the result without a check. The fallback is static because a reference to it is returned.
const VericPlagueQuestDef& VericPlagueDefOf(const Entity* questEntity)
{
    static const VericPlagueQuestDef kEmpty;
    const IQuest* quest = questEntity != nullptr ? questEntity->IQuest() : nullptr;
    return quest != nullptr ? quest->Def().vericPlagueQuestDef : kEmpty;
}

// Exact comparison is enough here: the minimap's positions are copies of spawn positions, not
// recomputed values.
bool IsSamePosition(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

VericPlagueQuest::VericPlagueQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
    , peltWatcher(VericPlagueDefOf(thisEntity).peltItem, VericPlagueDefOf(thisEntity).peltUnit)
{
}

VericPlagueQuest::~VericPlagueQuest()
{
    // Cleanup has to come before destruction, as it is what empties both.
    ASSERT_AS(aliveVerics.Count() == 0, "aliveVerics.Count() == 0");
    ASSERT_AS(peltWatcher.IsEmpty(), "peltWatcher.IsEmpty()");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(VericPlagueQuest)

template <typename Io>
void VericPlagueQuest::Visit(Io& io)
{
    io.List("spawnPositionCount", "spawnPosition", spawnPositions);
    io.Int("nextSpawnPositionIndex", nextSpawnPositionIndex);
    io.List("minimapPositionCount", "minimapPosition", minimapPositions);
    io.QuestReferenceList("aliveVerics", aliveVerics, EntityType::Unit);
    io.Float("timeOfLastSpawn", timeOfLastSpawn);
    io.Object("peltWatcher", peltWatcher);
}

void VericPlagueQuest::GetChecksum(int32_t& checksum) const
{
    int32_t watcherChecksum = 0;
    peltWatcher.GetChecksum(watcherChecksum);
    // Unsigned addition wraps around, where a signed sum could overflow.
    const uint32_t sum = ComputeContainerChecksum(spawnPositions) + static_cast<uint32_t>(nextSpawnPositionIndex) +
                         ComputeContainerChecksum(minimapPositions) + aliveVerics.IdChecksum() +
                         ComputeFletcher32(timeOfLastSpawn) + static_cast<uint32_t>(watcherChecksum);
    checksum = static_cast<int32_t>(sum);
}

void VericPlagueQuest::Start()
{
    World* world = GameWorld();
    if (world == nullptr)
        return;
    ASSERT_AS(spawnPositions.Count() == 0, "spawnPositions.Count() == 0");
    spawnPositions.Clear();
    const WorldPointGroup* group = world->GetWorldPointGroups().FindGroup(Def().spawnPointGroupName.GetBuffer());
    if (ASSERT_AS(group != nullptr, "pointGroup != NULL"))
    {
        // A name without a point is reported and skipped, while a full list ends the loop. With
        // room for two, a group of three existing points keeps its first two.
        for (int32_t i = 0; i < group->GetPointNameCount(); ++i)
        {
            const WorldPoint* point = world->GetWorldPoints().FindPoint(group->GetPointName(i));
            if (!ASSERT_AS(point != nullptr, "worldPoint != NULL"))
                continue;
            if (!ASSERT_AS(spawnPositions.CanPushBack(), "CanPushBack()"))
                break;
            // Only the point's x and y are used; the height comes from the physics ground surface.
            spawnPositions.PushBack(
                world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y));
        }
        // Reported once here; the waves then pass quietly, as there is nowhere to place them.
        ASSERT_AS(spawnPositions.Count() > 0, "spawnPositions.Count() > 0");
    }
    ShuffleSpawnPositions();
    SpawnWave();
}

bool VericPlagueQuest::Update(float)
{
    const IQuest* quest = Quest();
    World* world = GameWorld();
    if (quest == nullptr || world == nullptr)
        return false;
    const bool isFinished = quest->winningTeamIndex != -1;
    // A wave at 100 seconds with 30 between waves makes the next one due at 130. At most one wave
    // comes per update, and the wait then restarts from the current time, so a late wave shifts
    // those after it.
    if (!isFinished && timeOfLastSpawn + Def().timeBetweenSpawns <= world->GetTimeSeconds())
        SpawnWave();
    return isFinished;
}

void VericPlagueQuest::ShuffleSpawnPositions()
{
    World* world = GameWorld();
    if (world != nullptr)
        spawnPositions = spawnPositions.Shuffled(world->GetRandomStream());
}

void VericPlagueQuest::SpawnWave()
{
    // Start and Update have both checked the world before they call this.
    World& world = *GameWorld();
    if (spawnPositions.Count() > 0)
    {
        // The index is also read from an archive, so it may not fit the positions held now.
        if (!spawnPositions.IsIndexValid(nextSpawnPositionIndex))
            nextSpawnPositionIndex = 0;
        // A copy, because the shuffle below reassigns the list while this position is still
        // needed.
        const Vector3 position = spawnPositions[nextSpawnPositionIndex];
        // With two points, the first wave moves the index from 0 to 1. The second moves it to 2,
        // which is past the end, so the order is drawn again and the index returns to 0. The new
        // order may begin with the point just used.
        if (++nextSpawnPositionIndex >= spawnPositions.Count())
        {
            ShuffleSpawnPositions();
            nextSpawnPositionIndex = 0;
        }
        // A wave that brings nobody, for instance because the most allowed are already alive,
        // leaves no marker and raises no alert.
        if (CreateVerics(position))
        {
            bool isListed = false;
            // The shuffle changes the indices, so a place is recognised by its coordinates.
            // Listing it once keeps the markers within the same capacity as the spawn positions.
            for (int32_t i = 0; i < minimapPositions.Count(); ++i)
                isListed = isListed || IsSamePosition(minimapPositions[i], position);
            if (!isListed && ASSERT_AS(minimapPositions.CanPushBack(), "CanPushBack()"))
                minimapPositions.PushBack(position);
            if (WorldClientRoles* client = world.GetWorldClient())
                client->GetAlerts().AddPositionAlert(position);
        }
    }
    // Set even when nothing appeared, so a blocked wave is tried again after a full interval and
    // not on every update.
    timeOfLastSpawn = world.GetTimeSeconds();
}

bool VericPlagueQuest::CreateVerics(const Vector3& position)
{
    const VericPlagueQuestDef& def = Def();
    bool didAppear = false;
    for (int32_t i = 0; i < def.vericDefs.Count(); ++i)
    {
        // A count still at -1 brings none of this kind.
        for (int32_t n = 0; n < def.vericDefs[i].count; ++n)
        {
            // Checked before each unit, so a wave can be cut short. With 8 alive, at most 10
            // allowed and kinds of 3 and 2, two of the first kind appear and the second kind gets
            // none; the result is still true.
            if (aliveVerics.Count() >= def.maxAliveVericCount)
                return didAppear;
            Entity* veric = CreateQuestUnit(def.vericDefs[i].unitDefId, position, -1);
            // A failed creation gives up this kind only; the next kind is still tried.
            if (veric == nullptr)
                break;
            aliveVerics.PushBack(veric);
            didAppear = true;
        }
    }
    return didAppear;
}

void VericPlagueQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItem);
}

// Returns the quest to the state Start expects, with no positions and the index at 0, and lets go
// of the verics and pelts that the destructor checks for.
void VericPlagueQuest::Cleanup()
{
    nextSpawnPositionIndex = 0;
    spawnPositions.Clear();
    minimapPositions.Clear();
    timeOfLastSpawn = 0.0f;
    ExpireQuestUnits(aliveVerics);
    peltWatcher.Clear();
}

QuestInstructionStates VericPlagueQuest::GetInstructionStates() const
{
    const VericPlagueQuestDef& def = Def();
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(def.killVericsInstruction, QuestInstructionStatusType::Active));
    states.secondary.PushBack(QuestInstructionState::Secondary(def.killEnemyHeroesInstruction));
    return states;
}

void VericPlagueQuest::TeamSummaryValueText(ValueText& text, int32_t teamIndex) const
{
    ValueText count;
    count.Format("%d", TeamPeltCount(teamIndex));
    FormatTeamSummary(text, Def().teamSummaryValueFormat, count.GetBuffer());
}

// An index out of range is reported and counts as 0 pelts.
int32_t VericPlagueQuest::PerPlayerValue(int32_t playerIndex) const
{
    const World* world = GameWorld();
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < IQuest::kPlayerCount, "players.IsIndexValid(i)") ||
        world == nullptr)
        return 0;
    return QuestItemCount(world->Players().GetPlayer(playerIndex), Def().peltItem);
}

const BrushId* VericPlagueQuest::PerPlayerValueIcon() const
{
    return &Def().perPlayerValueIcon;
}

// Follows the pelts counted at this moment: with a threshold of 3, a player with 2 is no
// participant and one with 3 is.
bool VericPlagueQuest::IsParticipant(int32_t playerIndex) const
{
    return PerPlayerValue(playerIndex) >= Def().participantThresholdPelts;
}

QuestRewardItems VericPlagueQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItem);
}

int32_t VericPlagueQuest::TeamPeltCount(int32_t teamIndex) const
{
    return TeamQuestItemCount(teamIndex, Def().peltItem);
}

void VericPlagueQuest::OnUnitCreated(Entity& unit)
{
    peltWatcher.OnUnitCreated(unit);
}

void VericPlagueQuest::OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity*)
{
    const VericPlagueQuestDef& def = Def();
    // Without a killing player no pelts are given, but the unit still leaves the lists below.
    if (killingPlayer != nullptr)
    {
        for (int32_t i = 0; i < def.vericDefs.Count(); ++i)
        {
            // The match is by definition and not by aliveVerics, so any unit of a listed kind
            // yields pelts, whether or not a wave brought it.
            if (!killed.IsOfDef(def.vericDefs[i].unitDefId))
                continue;
            Entity* proxyPelt = def.peltItem.IsValid() ? def.peltItem.GetProxyItem() : nullptr;
            UnitPickUp::GiveItemToPlayerHero(killingPlayer, proxyPelt, QuestLevel(), def.vericDefs[i].peltValue);
            if (killer != nullptr)
                PlayDialog(killer, UnitDialogType::QuestUnderway_AttackVeric);
            // The first matching entry decides the yield, even if a later one names the same unit.
            break;
        }
    }
    aliveVerics.TryRemove(&killed);
    peltWatcher.units.TryRemove(&killed);
}

// Also covers units that go away without being killed. Every released unit comes through here,
// listed or not, hence the tolerant removal.
void VericPlagueQuest::OnUnitReleased(Entity& unit)
{
    aliveVerics.TryRemove(&unit);
    peltWatcher.units.TryRemove(&unit);
}

void VericPlagueQuest::OnItemCreated(Entity& item)
{
    peltWatcher.OnItemCreated(item);
    const Entity* owner = item.IItem() != nullptr ? item.IItem()->Player() : nullptr;
    IQuest* quest = Quest();
    // Participation is recorded as soon as a pelt is created for a player, whatever the threshold
    // IsParticipant applies.
    if (item.IsOfDef(Def().peltItem) && owner != nullptr && owner->IPlayer() != nullptr && quest != nullptr)
        quest->RecordParticipation(owner->IPlayer()->playerIndex);
}

void VericPlagueQuest::OnItemReleased(Entity& item)
{
    peltWatcher.items.TryRemove(&item);
}

void VericPlagueQuest::OnUnitPickUpFinished(Entity& hero, Entity*, Entity&, bool)
{
    IQuest* quest = Quest();
    const Entity* player = hero.IUnit() != nullptr ? hero.IUnit()->ownership.GetPlayer() : nullptr;
    if (quest == nullptr || player == nullptr || player->IPlayer() == nullptr)
        return;
    const int32_t teamIndex = player->IPlayer()->teamIndex;
    // The total is tested on any finished pick-up, not just one of pelts. At least is the test
    // because one kill can yield several: with 50 to win, a side going from 48 to 51 wins. Only
    // sides 0 and 1 can.
    if (TeamPeltCount(teamIndex) >= Def().victoryThresholdPelts && (teamIndex == 0 || teamIndex == 1))
        quest->winningTeamIndex = teamIndex;
}

const VericPlagueQuestDef& VericPlagueQuest::Def() const
{
    return VericPlagueDefOf(thisEntity);
}

void VericPlagueQuest::RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area,
                                             float layoutScale, float textScale) const
{
    Painter& painter = context.GetPainter();
    const int32_t playerIndex = hero.IUnit() != nullptr ? hero.IUnit()->ownership.PlayerIndex() : -1;
    // A hero whose player has no pelts gets no overlay.
    if (playerIndex < 0 || playerIndex >= IQuest::kPlayerCount || !ASSERT_AS(painter.IsStarted(), "isStarted") ||
        PerPlayerValue(playerIndex) < 1)
        return;
    // The smaller record: no text format and no colours of its own, and no shadow.
    VericPlagueOverlayDef& overlay = const_cast<VericPlagueOverlayDef&>(Def().mainViewOverlay);
    const Color white = Color::FromColorId(ColorId::White);
    const int32_t state = static_cast<int32_t>(BrushState::Normal);
    const int32_t mode = static_cast<int32_t>(BrushRenderMode::Stretched);
    // The icon's and text's areas are worked out inside this one, and the underlay is painted
    // first so that both lie on top of it.
    const Rect overlayArea = overlay.layout.CalculateArea(area, layoutScale);
    painter.PaintBrush(PaintBrush(overlayArea, white, overlay.underlay.GetBrush(), state, layoutScale, mode));
    painter.PaintBrush(PaintBrush(overlay.iconLayout.CalculateArea(overlayArea, layoutScale), white,
                                  Def().perPlayerValueIcon.GetBrush(), state, layoutScale, mode));
    ValueText text;
    PerPlayerValueText(text, playerIndex);
    const Rect textArea = overlay.textLayout.CalculateArea(overlayArea, layoutScale);
    painter.PaintText(overlay.textFont.GetFont(), text.GetBuffer(), textScale,
                      FontRect(static_cast<float>(textArea.left), static_cast<float>(textArea.top),
                               static_cast<float>(textArea.right), static_cast<float>(textArea.bottom)),
                      FontStyle(FontAlignment::Center));
}

void VericPlagueQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    // The markers show where waves have come, so they stay after the verics there are dead, until
    // Cleanup.
    for (const Vector3& position : minimapPositions)
        markers.RenderQuestMinimapMarker(position, QuestObjectiveType::Neutral, false, false);
}

void VericPlagueQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    // Both bars share the winning number as their full length, so they can be compared directly.
    const float most = static_cast<float>(Def().victoryThresholdPelts);
    RenderTeamBars(panel, painter, static_cast<float>(TeamPeltCount(ActiveTeamIndex())),
                   static_cast<float>(TeamPeltCount(EnemyTeamIndex())), most);
}
