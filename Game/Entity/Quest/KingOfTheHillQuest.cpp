/*
 * Runs a quest in which two teams contest one hill. Start finds the hill point, places the units
 * and fills hillPosition, which UpdatePlayer measures from. Update first refreshes both teams
 * through UpdateTeam and UpdatePlayer, then has DecideControl compare the counts, and only then
 * adds score, so the order matters. The player and team states written there feed the archive, the
 * checksum and the drawing methods. Cleanup resets them and expires the units, and must run before
 * destruction unless the units were released already.
 */
#include "Game/Entity/Quest/KingOfTheHillQuest.h"

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

KingOfTheHillQuest::KingOfTheHillQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

KingOfTheHillQuest::~KingOfTheHillQuest()
{
    // Either Cleanup or OnUnitReleased must have let go of the units by now.
    ASSERT_AS(valkryn == nullptr, "valkryn == NULL");
    ASSERT_AS(stoneEyes.Count() == 0, "stoneEyes.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KingOfTheHillQuest)

template <typename Io>
void KingOfTheHillQuest::Visit(Io& io)
{
    // Reading and writing share this list, so a change of name or order here changes both
    // directions at once.
    io.Vector3("hillPosition", hillPosition);
    io.Int("controllingTeamIndex", controllingTeamIndex);
    io.Bool("isHillUncontested", isHillUncontested);
    io.Array("playerStateCount", "playerState", playerStates);
    io.Array("teamStateCount", "teamState", teamStates);
    io.QuestReference("valkryn", valkryn, EntityType::Unit);
    io.QuestReferenceList("stoneEyes", stoneEyes, EntityType::Unit);
}

void KingOfTheHillQuest::GetChecksum(int32_t& checksum) const
{
    const float position[3] = {hillPosition.x, hillPosition.y, hillPosition.z};
    // Unsigned addition wraps on overflow, and a controllingTeamIndex of -1 converts to the
    // largest uint32_t, which lowers the sum by 1.
    const uint32_t sum = ComputeFletcher32(position, 3) + (isHillUncontested ? 1u : 0u) +
                         static_cast<uint32_t>(controllingTeamIndex) + ComputeContainerChecksum(playerStates) +
                         ComputeContainerChecksum(teamStates) + QuestReferenceChecksum(valkryn) +
                         stoneEyes.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

void KingOfTheHillQuest::Start()
{
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    if (world == nullptr)
        return;
    const KingOfTheHillQuestDef& def = Def();
    const WorldPoints& points = world->GetWorldPoints();
    const int32_t hillIndex = points.FindPointIndex(def.hillPointName.GetBuffer(), true);
    const WorldPoint* hillPoint = hillIndex != -1 ? points.GetPoint(hillIndex) : nullptr;
    if (ASSERT_AS(hillPoint != nullptr, "hillPoint != NULL"))
    {
        // Only x and y of the map point are used; the height comes from the terrain's physics
        // surface, the same way CreateUnitAtPoint places the guardian.
        hillPosition =
            world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(hillPoint->position.x, hillPoint->position.y);
        valkryn = CreateUnitAtPoint(def.valkrynDefId, *hillPoint);
    }
    const WorldPointGroups& groups = world->GetWorldPointGroups();
    const int32_t groupIndex = groups.FindGroupIndex(def.stoneEyeSpawnPointGroupName.GetBuffer());
    const WorldPointGroup* group = groupIndex != -1 ? groups.GetGroup(groupIndex) : nullptr;
    // A missing group is reported and leaves the list empty, but the quest still starts.
    if (ASSERT_AS(group != nullptr, "stoneEyeGroup != NULL"))
    {
        for (int32_t i = 0; i < group->GetPointNameCount(); ++i)
        {
            const WorldPoint* spawnPoint = points.FindPoint(group->GetPointName(i));
            // One bad name costs one watcher; the remaining points are still used.
            if (!ASSERT_AS(spawnPoint != nullptr, "spawnPoint != NULL"))
                continue;
            Entity* stoneEye = CreateUnitAtPoint(def.stoneEyeDefId, *spawnPoint);
            // Null is kept out of the list, so its entries are units that were really created.
            if (ASSERT_AS(stoneEye != nullptr, "stoneEye != NULL"))
                stoneEyes.PushBack(stoneEye);
        }
    }
    // The world may have no client, in which case there is nobody to alert.
    if (WorldClientRoles* client = world->GetWorldClient())
        client->GetAlerts().AddPositionAlert(hillPosition);
}

bool KingOfTheHillQuest::Update(float dt)
{
    const IQuest* quest = Quest();
    if (quest == nullptr || thisEntity->World() == nullptr)
        return false;
    // Once a winner is recorded, nothing more is counted, paid or scored.
    if (quest->winningTeamIndex != -1)
        return true;
    // Both teams must be counted before DecideControl, which would otherwise compare this tick's
    // count with the last one's.
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
        UpdateTeam(teamIndex, dt);
    int32_t lead = 0;
    DecideControl(lead);
    // With no controlling team the index is -1 and must not reach teamStates below.
    if (controllingTeamIndex == -1)
        return false;
    KingOfTheHillTeamState& controlling = teamStates[controllingTeamIndex];
    // The lead equals the team's own count only when the other team has nobody there: 3 against 0
    // leads by 3, while 3 against 1 leads by 2 and is contested.
    isHillUncontested = controlling.playerCountOnHill == lead;
    if (!isHillUncontested)
        return false;
    const KingOfTheHillQuestDef& def = Def();
    // The lead is at least 1 here, so the index starts at 0; a lead beyond the rate table is
    // reported and scores nothing.
    if (!ASSERT(def.perPlayerDifferencePointRate.IsIndexValid(lead - 1)))
        return false;
    // A lead of 3 reads entry 2; with a rate of 4 and a dt of 0.5 the score rises by 2.
    controlling.score += def.perPlayerDifferencePointRate[lead - 1] * dt;
    if (controlling.score < def.pointThreshold)
        return false;
    // Set before returning true, so that a further Update stops at its first checks.
    Quest()->winningTeamIndex = controllingTeamIndex;
    return true;
}

// Recounts one team from zero and passes each usable player on to UpdatePlayer, which raises the
// count.
void KingOfTheHillQuest::UpdateTeam(int32_t teamIndex, float dt)
{
    KingOfTheHillTeamState& state = teamStates[teamIndex];
    // Cleared before the early return, so a team that cannot be found counts as having nobody on
    // the hill.
    state.playerCountOnHill = 0;
    const Entity* team = thisEntity->World()->Teams().GetTeam(teamIndex);
    if (team == nullptr || team->ITeam() == nullptr)
        return;
    const ITeam& players = *team->ITeam();
    for (int32_t i = 0; i < players.GetPlayerCount(); ++i)
    {
        Entity* player = players.GetPlayer(i);
        // UpdatePlayer indexes playerStates without a check of its own, so a player index outside
        // the array is filtered out here.
        if (player != nullptr && player->IPlayer() != nullptr &&
            playerStates.IsIndexValid(player->IPlayer()->playerIndex))
            UpdatePlayer(*player, teamIndex, dt);
    }
}

// Decides whether the player's hero is on the hill, then accrues and pays out its earnings. The
// caller guarantees a player part, a valid player index and a world.
void KingOfTheHillQuest::UpdatePlayer(Entity& player, int32_t teamIndex, float dt)
{
    const KingOfTheHillQuestDef& def = Def();
    World& world = *thisEntity->World();
    IPlayer& owner = *player.IPlayer();
    Entity* hero = owner.avatar.Hero();
    bool isOnHill = false;
    // A missing or dead hero is off the hill without any distance being measured.
    if (hero != nullptr && hero->IUnit() != nullptr && !hero->IUnit()->death.IsDead())
    {
        // A NaN distance fails the comparison: off the hill.
        const float distance =
            WorldPhysics::DistanceFromPointToUnit(hillPosition, *hero->IUnit(), true, UnitBoundingType::Collision);
        isOnHill = distance <= def.hillRadius;
    }
    KingOfTheHillPlayerState& state = playerStates[owner.playerIndex];
    // Stored before the early return, so that IsParticipant and the hero overlay notice a hero
    // leaving in the same tick. Amounts earned but not yet paid stay for its return.
    state.isOnHill = isOnHill;
    if (!isOnHill)
        return;
    ++teamStates[teamIndex].playerCountOnHill;
    Quest()->RecordParticipation(owner.playerIndex);
    PlayDialog(hero, UnitDialogType::QuestUnderway_CaptureValkrynWatch);
    state.assetsEarned = Assets(state.assetsEarned.GetGold() + def.playerGoldRate * dt);
    state.experienceEarned += def.playerExperienceRate * dt;
    // The whole accumulated amount is paid, including what exceeds the threshold, and counting
    // restarts from zero.
    if (state.assetsEarned.GetGold() >= def.playerGoldThreshold)
    {
        if (world.GetScript() != nullptr)
            world.GetScript()->AwardAssets(player, state.assetsEarned, EconomyReason::ObjectiveIncome, thisEntity,
                                           false);
        state.assetsEarned.Clear();
    }
    UnitExperience& experience = hero->IUnit()->experience;
    // Experience is held back while the hero cannot take any, and keeps growing meanwhile. With a
    // rate of 3, a dt of 0.5 and a threshold of 10, each tick adds 1.5, and the seventh pays out
    // 10.5.
    if (experience.CanAddExperiencePoints() && state.experienceEarned >= def.playerExperienceThreshold)
    {
        experience.AddExperiencePoints(state.experienceEarned, true, true);
        state.experienceEarned = 0.0f;
    }
}

// Finds the larger count in one pass and leaves the result in controllingTeamIndex and lead; on a
// tie these are -1 and 0. It also clears isHillUncontested, which Update sets afterwards.
void KingOfTheHillQuest::DecideControl(int32_t& lead)
{
    isHillUncontested = false;
    controllingTeamIndex = -1;
    int32_t best = 0;
    lead = 0;
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        const int32_t count = teamStates[teamIndex].playerCountOnHill;
        // Since best starts at 0, an empty team ties with it and gains no control. Counts of 0 and
        // 2 give -1 first, then team 1 with a lead of 2; counts of 2 and 2 give team 0 first, then
        // the tie resets both values.
        if (count == best)
        {
            controllingTeamIndex = -1;
            lead = 0;
        }
        else if (count > best)
        {
            // For counts of 3 and 1, team 0 first leads by 3, and the last branch then cuts the
            // lead to 2. For 1 and 3, team 1 takes over here with 3 - 1 = 2.
            controllingTeamIndex = teamIndex;
            lead = count - best;
            best = count;
        }
        else if (best - count < lead)
            lead = best - count;
    }
}

void KingOfTheHillQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItemDefId);
}

void KingOfTheHillQuest::Cleanup()
{
    // Scores and unpaid earnings are dropped along with control; hillPosition is left as it was.
    controllingTeamIndex = -1;
    isHillUncontested = false;
    for (int32_t i = 0; i < kTeamCount; ++i)
        teamStates[i] = KingOfTheHillTeamState();
    for (int32_t i = 0; i < kPlayerCount; ++i)
        playerStates[i] = KingOfTheHillPlayerState();
    // The watchers go with the guardian; a guardian felled during the quest is reported, and its
    // watchers go all the same, since the quest's units never outlive it.
    ASSERT_AS(valkryn != nullptr, "valkryn != NULL");
    // The member is cleared before the unit expires, so an OnUnitReleased for it finds no match.
    Entity* guardian = valkryn;
    valkryn = nullptr;
    ExpireQuestUnit(guardian);
    ExpireQuestUnits(stoneEyes);
}

QuestInstructionStates KingOfTheHillQuest::GetInstructionStates() const
{
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(Def().stayOnHillInstruction, QuestInstructionStatusType::Active));
    return states;
}

bool KingOfTheHillQuest::IsParticipant(int32_t playerIndex) const
{
    // Tells where the hero stood at the player's last update; an index outside the array is no
    // participant.
    return playerStates.IsIndexValid(playerIndex) && playerStates[playerIndex].isOnHill;
}

QuestRewardItems KingOfTheHillQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItemDefId);
}

void KingOfTheHillQuest::OnUnitReleased(Entity& unit)
{
    // Dropping the pointers here keeps the quest from holding a unit that is gone. The unit may be
    // neither the guardian nor a watcher.
    if (&unit == valkryn)
        valkryn = nullptr;
    stoneEyes.TryRemove(&unit);
}

float KingOfTheHillQuest::HillRadius() const
{
    return Def().hillRadius;
}

const KingOfTheHillQuestDef& KingOfTheHillQuest::Def() const
{
    // A shared empty definition lets callers use the reference without a null check when there is
    // no quest.
    static const KingOfTheHillQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().kingOfTheHillQuestDef : kEmpty;
}

// Returns null when the definition is invalid or has no proxy unit, so callers must check. The
// world is used unchecked, as Start has already tested it.
Entity* KingOfTheHillQuest::CreateUnitAtPoint(const EntityDefId& defId, const WorldPoint& point) const
{
    World& world = *thisEntity->World();
    Entity* proxy = defId.IsValid() ? defId.GetProxyUnit() : nullptr;
    if (proxy == nullptr)
        return nullptr;
    const Vector3 position =
        world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(point.position.x, point.position.y);
    return world.Entities().CreateUnit(CreateUnitParams(proxy, position, point.rotation));
}

void KingOfTheHillQuest::RenderMainViewOverlay(QuestPaintContext& context, Entity& hero, const Rect& area,
                                               float layoutScale, float) const
{
    Painter& painter = context.GetPainter();
    // A hero without a unit part gets -1, which the index check below turns away.
    const int32_t playerIndex = hero.IUnit() != nullptr ? hero.IUnit()->ownership.PlayerIndex() : -1;
    if (!ASSERT_AS(painter.IsStarted(), "isStarted") || !playerStates.IsIndexValid(playerIndex) ||
        !playerStates[playerIndex].isOnHill)
        return;
    const KingOfTheHillQuestDef& def = Def();
    painter.PaintBrush(PaintBrush(def.heroOverlayIconLayout.CalculateArea(area, layoutScale),
                                  Color::FromColorId(ColorId::White), def.isOnHillIcon.GetBrush(),
                                  static_cast<int32_t>(BrushState::Normal), layoutScale,
                                  static_cast<int32_t>(BrushRenderMode::Stretched)));
}

void KingOfTheHillQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    // Contested means that one team leads while the other still has heroes there, as with 3
    // against 1.
    const bool isContested = controllingTeamIndex != -1 && !isHillUncontested;
    markers.RenderQuestMinimapMarker(hillPosition, OwnerOfTeam(controllingTeamIndex), true, isContested);
}

void KingOfTheHillQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const int32_t active = ActiveTeamIndex();
    const int32_t enemy = EnemyTeamIndex();
    // An invalid team index draws an empty bar instead of reading outside teamStates.
    RenderTeamBars(panel, painter, teamStates.IsIndexValid(active) ? teamStates[active].score : 0.0f,
                   teamStates.IsIndexValid(enemy) ? teamStates[enemy].score : 0.0f, Def().pointThreshold);
}
