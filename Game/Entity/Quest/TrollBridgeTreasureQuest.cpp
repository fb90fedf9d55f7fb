/*
 * Runs a quest in three phases: a neutral troll lives, its treasure lies on the ground, a hero
 * carries the treasure. Start spawns the troll, and its death creates the treasure and the
 * drop-off unit. From there the creation hooks drive the phase: a treasure unit means on the
 * ground, a treasure item means carried, and the two can alternate. Capturing the drop-off unit
 * sets the winning side, which Update reports as the end. The unit and item pointers are cleared
 * by the killed and released hooks or by Cleanup, and the HUD methods derive what they show from
 * the phase and those pointers.
 */
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestPaintContext.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldAbilityUser.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
constexpr float kTreasureDegreesToRadians = 0.017453293f;

// Null becomes 0xFFFFFFFF rather than 0, so a missing entity is not mistaken for one with id 0.
uint32_t IdOf(const Entity* entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : static_cast<uint32_t>(-1);
}
} // namespace

TrollBridgeTreasureQuest::TrollBridgeTreasureQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

// The treasure and the drop-off unit must be let go before destruction, by Cleanup or by the
// killed and released hooks.
TrollBridgeTreasureQuest::~TrollBridgeTreasureQuest()
{
    ASSERT_AS(treasureUnit == nullptr, "treasureUnit == NULL");
    ASSERT_AS(treasureItem == nullptr, "treasureItem == NULL");
    ASSERT_AS(dropOffUnit == nullptr, "dropOffUnit == NULL");
}

// The spawn position and drop-off basis are archived because Start alone looks up the world
// points; a loaded quest goes on with the stored values.
DEFINE_GAME_READ_WRITE_THROUGH_VISIT(TrollBridgeTreasureQuest)

template <typename Io>
void TrollBridgeTreasureQuest::Visit(Io& io)
{
    io.Int("questPhase", questPhase);
    io.Vector3("spawnPosition", spawnPosition);
    io.QuestReference("troll", troll, EntityType::Unit);
    io.QuestReference("treasureUnit", treasureUnit, EntityType::Unit);
    io.QuestReference("treasureItem", treasureItem, EntityType::Item);
    io.Object("dropOffBasis", dropOffBasis);
    io.QuestReference("dropOffUnit", dropOffUnit, EntityType::Unit);
}

void TrollBridgeTreasureQuest::GetChecksum(int32_t& checksum) const
{
    // Assigned, not added: whatever the caller had in the checksum is replaced.
    checksum = questPhase;
    const float position[3] = {spawnPosition.x, spawnPosition.y, spawnPosition.z};
    AddToChecksum(checksum, ComputeFletcher32(position, 3));
    AddToChecksum(checksum, IdOf(troll));
    AddToChecksum(checksum, IdOf(treasureUnit));
    AddToChecksum(checksum, IdOf(treasureItem));
    // The basis writes into a local, so it cannot overwrite the sum gathered so far.
    int32_t basisChecksum = 0;
    dropOffBasis.GetChecksum(basisChecksum);
    AddToChecksum(checksum, static_cast<uint32_t>(basisChecksum));
    AddToChecksum(checksum, IdOf(dropOffUnit));
}

// Does nothing without a world. A missing world point is reported and leaves its position as it
// was, and the quest still goes on to spawn the troll.
void TrollBridgeTreasureQuest::Start()
{
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    if (world == nullptr)
        return;
    const TrollBridgeTreasureQuestDef& def = Def();
    const TerrainPropSurface& ground = world->GetTerrainPropSurfaceForPhysics();
    const WorldPoint* spawnPoint = world->GetWorldPoints().FindPoint(def.spawnPointName.GetBuffer());
    // World points are flat: their y is the second ground coordinate, and the height comes from
    // the terrain and prop surface.
    if (ASSERT_AS(spawnPoint != nullptr, "spawnPoint != NULL"))
        spawnPosition = ground.GetGroundPosition(spawnPoint->position.x, spawnPoint->position.y);
    const WorldPoint* dropOffPoint = world->GetWorldPoints().FindPoint(def.dropOffPointName.GetBuffer());
    if (ASSERT_AS(dropOffPoint != nullptr, "dropOffPoint != NULL"))
        dropOffBasis =
            Basis(dropOffPoint->rotation, ground.GetGroundPosition(dropOffPoint->position.x, dropOffPoint->position.y));
    questPhase = kPhaseTroll;
    troll = CreateQuestUnit(def.spawnUnitDefId, Basis(Matrix33(), spawnPosition), -1, false);
    WorldClientRoles* client = world->GetWorldClient();
    // Everything above is game state and runs on every world; the alerts below need a client.
    if (client == nullptr)
        return;
    if (troll != nullptr)
        client->GetAlerts().AddUnitAlert(troll, WorldClientAlertType::QuestObjectiveUnit);
    RaiseMajorAlert(def.trollSpawnedAlert, nullptr);
}

// The end is polled: OnUnitCaptured stores the winner, and the next Update sees an index other
// than -1. Without a quest it never finishes.
bool TrollBridgeTreasureQuest::Update(float)
{
    const IQuest* quest = Quest();
    return quest != nullptr && quest->winningTeamIndex != -1;
}

void TrollBridgeTreasureQuest::Cleanup()
{
    for (Entity** unit : {&troll, &treasureUnit, &dropOffUnit})
    {
        if (*unit == nullptr)
            continue;
        // The pointer is cleared before the unit dies. Were the troll still held when its death
        // reached OnUnitKilled, that would spawn a treasure and a drop-off unit in the middle of
        // the cleanup.
        Entity* dying = *unit;
        *unit = nullptr;
        if (dying->IUnit() != nullptr)
            dying->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    if (treasureItem != nullptr)
    {
        Entity* item = treasureItem;
        // Cleared before the release for the same reason, so OnItemReleased finds nothing left to
        // match.
        treasureItem = nullptr;
        if (item->World() != nullptr)
            item->World()->Entities().ReleaseItem(item, true);
    }
    questPhase = -1;
}

// Builds the lines from the phase and the bearer. With the treasure carried by the other side, the
// first two lines are complete and the third is an active order to kill the bearer; with an own
// bearer it is the order to return the treasure.
QuestInstructionStates TrollBridgeTreasureQuest::GetInstructionStates() const
{
    const TrollBridgeTreasureQuestDef& def = Def();
    QuestInstructionStates states;
    const bool isTrollAlive = questPhase == kPhaseTroll && troll != nullptr;
    states.primary.PushBack(
        QuestInstructionState::Primary(def.killTrollInstruction, isTrollAlive ? QuestInstructionStatusType::Active
                                                                              : QuestInstructionStatusType::Complete));
    // Complete is the default and stands while the treasure is carried. If a treasure unit appears
    // again, the line goes back to active.
    QuestInstructionStatusType pickUp = QuestInstructionStatusType::Complete;
    if (isTrollAlive)
        pickUp = QuestInstructionStatusType::Inactive;
    else if (questPhase == kPhaseTreasureOnGround && treasureUnit != nullptr)
        pickUp = QuestInstructionStatusType::Active;
    states.primary.PushBack(QuestInstructionState::Primary(def.pickUpTreasureInstruction, pickUp));
    const Entity* bearer = GetTreasureBearer();
    if (bearer == nullptr)
        states.primary.PushBack(QuestInstructionState::Primary(def.returnTreasureToMerchantInstruction,
                                                               QuestInstructionStatusType::Inactive));
    else if (BearerTeamIndex() != -1)
        states.primary.PushBack(QuestInstructionState::Primary(BearerTeamIndex() == ActiveTeamIndex()
                                                                   ? def.returnTreasureToMerchantInstruction
                                                                   : def.killEnemyTreasureBearerInstruction,
                                                               QuestInstructionStatusType::Active));
    return states;
}

// The unit the status panel follows. It can be null within a phase too, for instance when the
// carried item has no bearer.
Entity* TrollBridgeTreasureQuest::ObjectiveUnit() const
{
    switch (questPhase)
    {
    case kPhaseTroll:
        return troll;
    case kPhaseTreasureOnGround:
        return treasureUnit;
    case kPhaseTreasureCarried:
        return GetTreasureBearer();
    default:
        return nullptr;
    }
}

// Returns addresses of icons inside the definition, so the caller must not free them. A phase
// outside the three is reported and falls back to the base class's icon.
const BrushId* TrollBridgeTreasureQuest::ObjectiveSummaryIcon() const
{
    const TrollBridgeTreasureQuestDef& def = Def();
    switch (questPhase)
    {
    case kPhaseTroll:
        return &def.trollSummaryIcon;
    case kPhaseTreasureOnGround:
        return &def.treasureSummaryIcon;
    case kPhaseTreasureCarried:
        if (GetTreasureBearer() == nullptr)
            return nullptr;
        return BearerTeamIndex() == ActiveTeamIndex() ? &def.friendlyTreasureBearerSummaryIcon
                                                      : &def.enemyTreasureBearerSummaryIcon;
    default:
        ASSERT_AS(false, "false");
        return QuestBehavior::ObjectiveSummaryIcon();
    }
}

// True only for the player whose hero holds the treasure right now; lasting credit is recorded in
// OnItemCreated.
bool TrollBridgeTreasureQuest::IsParticipant(int32_t playerIndex) const
{
    const Entity* bearer = GetTreasureBearer();
    return bearer != nullptr && bearer->IUnit()->ownership.PlayerIndex() == playerIndex;
}

// Recognizes the treasure by its definition, so it covers the one created at the troll's death as
// well as one that appears later. The former treasure unit must be forgotten by then; otherwise
// that is reported and the new one replaces it.
void TrollBridgeTreasureQuest::OnUnitCreated(Entity& unit)
{
    if (!unit.IsOfDef(Def().treasureUnit))
        return;
    ASSERT_AS(treasureUnit == nullptr, "treasureUnit == NULL");
    treasureUnit = &unit;
    questPhase = kPhaseTreasureOnGround;
}

// The death of the treasure or the drop-off unit only drops the pointer. The troll's death moves
// the quest on: it creates the treasure near the body and the drop-off unit at its point, then
// uses an ability for the killer's side.
void TrollBridgeTreasureQuest::OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity*)
{
    if (&killed == treasureUnit)
        treasureUnit = nullptr;
    if (&killed == dropOffUnit)
        dropOffUnit = nullptr;
    if (&killed != troll)
        return;
    troll = nullptr;
    const TrollBridgeTreasureQuestDef& def = Def();
    Entity* treasure = CreateQuestUnit(def.treasureUnit, TreasureBasis(killed.IUnit()->basis.Basis()), -1, false);
    if (treasure != nullptr)
    {
        UnitPickUp& pickUp = treasure->IUnit()->pickUp;
        // Keeps the unit's own pick-up count when it is positive and otherwise allows one: 3 stays
        // 3, 0 becomes 1.
        pickUp.SetPickUp(def.treasureItem, QuestLevel(), pickUp.PickUpCount() > 0 ? pickUp.PickUpCount() : 1);
    }
    ASSERT_AS(dropOffUnit == nullptr, "dropOffUnit == NULL");
    // The drop-off unit first appears here, neutral and with the quest overlay; until then only
    // its basis is known.
    dropOffUnit = CreateQuestUnit(def.dropOffUnitDefId, dropOffBasis, -1, true);
    int32_t teamIndex = -1;
    // The killing unit decides the side, and the killing player is asked only when there is no
    // such unit. A killer without a side therefore ends here with -1, even if a player is given.
    if (killer != nullptr)
        teamIndex = TeamOfUnit(killer);
    else if (killingPlayer != nullptr && killingPlayer->IPlayer() != nullptr)
        teamIndex = killingPlayer->IPlayer()->teamIndex;
    if (teamIndex == -1)
        return;
    World* world = thisEntity->World();
    Entity* proxyAbility =
        def.killerTeamOnTrollDeathAbility.IsValid() ? def.killerTeamOnTrollDeathAbility.GetProxyAbility() : nullptr;
    WorldAbilityUser::UseAbility(*world, teamIndex, proxyAbility, QuestLevel(), -1, killer, Vector3());
}

// Units can leave the world without being killed, so the pointers are cleared here as well, or
// they would dangle.
void TrollBridgeTreasureQuest::OnUnitReleased(Entity& unit)
{
    for (Entity** held : {&troll, &treasureUnit, &dropOffUnit})
        if (*held == &unit)
            *held = nullptr;
}

// The item's creation marks the pick-up. The phase and the participation are set on every world;
// what follows the client check is only for the active player.
void TrollBridgeTreasureQuest::OnItemCreated(Entity& item)
{
    if (!item.IsOfDef(Def().treasureItem))
        return;
    ASSERT_AS(treasureItem == nullptr, "treasureItem == NULL");
    treasureItem = &item;
    questPhase = kPhaseTreasureCarried;
    const Entity* owner = item.IItem()->Player();
    if (owner != nullptr && owner->IPlayer() != nullptr && Quest() != nullptr)
        Quest()->RecordParticipation(owner->IPlayer()->playerIndex);
    World* world = thisEntity->World();
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    if (client == nullptr)
        return;
    const int32_t activeTeam = client->GetActivePlayer().TeamIndex();
    // The test against -1 keeps a viewer without a side from matching an owner without one. Only
    // the bearer's own side is pointed to the drop-off.
    if (owner != nullptr && owner->IPlayer() != nullptr && owner->IPlayer()->teamIndex == activeTeam &&
        activeTeam != -1)
        client->GetAlerts().AddPositionAlert(dropOffUnit != nullptr ? dropOffUnit->IUnit()->basis.Basis().position
                                                                    : dropOffBasis.position);
    Entity* bearer = GetTreasureBearer();
    // The alert is held back while the active player does not detect the bearer, so it gives away
    // no hidden hero.
    if (bearer != nullptr && IsSeenByActivePlayer(bearer))
        RaiseMajorAlert(Def().treasureItemPickedUpAlert, bearer);
}

// The phase is left alone: it stays carried until a treasure unit is created, so code for that
// phase must cope with a null bearer.
void TrollBridgeTreasureQuest::OnItemReleased(Entity& item)
{
    if (&item == treasureItem)
        treasureItem = nullptr;
}

// Raises the alert only. The item stays held until its release, and the win comes from
// OnUnitCaptured.
void TrollBridgeTreasureQuest::OnItemDroppedOff(Entity& item, Entity&)
{
    if (&item != treasureItem)
        return;
    Entity* bearer = GetTreasureBearer();
    if (bearer != nullptr && IsSeenByActivePlayer(bearer))
        RaiseMajorAlert(Def().treasureItemDroppedAlert, bearer);
}

// Stores the capturer's side and leaves the ending to Update; a capturer without a side stores -1,
// and the quest runs on.
void TrollBridgeTreasureQuest::OnUnitCaptured(Entity& captured, Entity& capturer, int32_t)
{
    if (&captured == dropOffUnit && Quest() != nullptr)
        Quest()->winningTeamIndex = TeamOfUnit(&capturer);
}

void TrollBridgeTreasureQuest::OnUnitDamaged(Entity* attacker, Entity& damaged)
{
    if (&damaged != troll || attacker == nullptr)
        return;
    World* world = thisEntity->World();
    if (world != nullptr && world->GetWorldClient() != nullptr)
        world->GetWorldClient()->PlayUnitDialog(*attacker, UnitDialogType::QuestUnderway_AttackTroll);
}

// Follows the item to its player and on to that player's hero, giving null where a link is
// missing. The bearer is not stored, so it cannot get out of step with the item.
Entity* TrollBridgeTreasureQuest::GetTreasureBearer() const
{
    if (treasureItem == nullptr || treasureItem->IItem() == nullptr)
        return nullptr;
    Entity* owner = treasureItem->IItem()->Player();
    return owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->avatar.Hero() : nullptr;
}

const TrollBridgeTreasureQuestDef& TrollBridgeTreasureQuest::Def() const
{
    // Stands in when there is no quest, so callers can use the reference without a null check.
    static const TrollBridgeTreasureQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().trollBridgeTreasureQuestDef : kEmpty;
}

// Creates a unit at the quest's level; team -1 makes it neutral. Gives null without a world, so
// callers must check the result.
Entity* TrollBridgeTreasureQuest::CreateQuestUnit(const EntityDefId& defId, const Basis& basis, int32_t teamIndex,
                                                  bool hasQuestOverlay)
{
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    if (world == nullptr)
        return nullptr;
    CreateUnitParams params(defId.IsValid() ? defId.GetProxyUnit() : nullptr, basis.position, basis.rotation);
    params.teamIndex = teamIndex;
    params.level = QuestLevel();
    params.questFlag = hasQuestOverlay;
    return world->Entities().CreateUnit(params);
}

// Places the treasure at an offset in the troll's own frame, moved to a spot clear for its
// collision radius. For an unrotated troll at x 10, z 20 and an offset of (2, 3), the wanted spot
// is x 12, z 23.
Basis TrollBridgeTreasureQuest::TreasureBasis(const Basis& trollBasis) const
{
    const TrollBridgeTreasureQuestDef& def = Def();
    World& world = *thisEntity->World();
    const Vector3 offset(def.treasureSpawnOffsetPosition.x, 0.0f, def.treasureSpawnOffsetPosition.y);
    Vector3 turned;
    Matrix33::Transform(&turned, offset, trollBasis.rotation);
    const Vector2 wanted(trollBasis.position.x + turned.x, trollBasis.position.z + turned.z);
    // Stays 0 when the definition has no unit to measure, so the search then treats the treasure
    // as a point.
    float radius = 0.0f;
    const Entity* proxy = def.treasureUnit.IsValid() ? def.treasureUnit.GetProxyUnit() : nullptr;
    if (proxy != nullptr && proxy->IUnit() != nullptr)
        radius = proxy->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    NavMesh& navMesh = world.GetNavMesh();
    Vector2 clear = wanted;
    // On failure the wanted spot is put back, as the search may have written to its output.
    if (!navMesh.MoveToClearPosition(navMesh.FindTriangle(wanted), clear, wanted, radius, false))
        clear = wanted;
    Matrix33 turn;
    turn.SetRotationY(def.treasureSpawnOffsetAngle * kTreasureDegreesToRadians);
    // The treasure faces the troll's way turned by the offset angle, and its height comes from the
    // ground, not from the troll.
    return Basis(trollBasis.rotation * turn,
                 world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(clear.x, clear.y));
}

int32_t TrollBridgeTreasureQuest::BearerTeamIndex() const
{
    return TeamOfUnit(GetTreasureBearer());
}

// False on a world without a client, where there is no active player to see anything.
bool TrollBridgeTreasureQuest::IsSeenByActivePlayer(const Entity* unit) const
{
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    return client != nullptr && client->GetActivePlayer().IsUnitDetected(unit);
}

void TrollBridgeTreasureQuest::RenderUnitQuestOverlay(QuestPaintContext& context, Entity& unit, float scale) const
{
    if (&unit == dropOffUnit)
        context.RenderUnitCaptureOverlay(unit, scale);
}

void TrollBridgeTreasureQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    if (questPhase == kPhaseTroll && troll != nullptr)
        markers.RenderQuestMinimapMarker(spawnPosition, QuestObjectiveType::Neutral, true, true);
    // An undetected treasure gets no marker, so the map does not reveal where it lies.
    if (questPhase == kPhaseTreasureOnGround && treasureUnit != nullptr && treasureUnit->IUnit() != nullptr &&
        IsDetectedByActivePlayer(treasureUnit))
        markers.RenderQuestMinimapMarker(treasureUnit->IUnit()->basis.Basis().position, QuestObjectiveType::Neutral,
                                         true, true);
    if (questPhase != kPhaseTreasureOnGround && questPhase != kPhaseTreasureCarried)
        return;
    const Entity* bearer = GetTreasureBearer();
    QuestObjectiveType owner = QuestObjectiveType::Neutral;
    // Without a bearer the drop-off is neutral. The -1 test makes a bearer without a side count as
    // an enemy, even for a viewer who has none either.
    if (bearer != nullptr)
        owner = BearerTeamIndex() == ActiveTeamIndex() && BearerTeamIndex() != -1 ? QuestObjectiveType::Friendly
                                                                                  : QuestObjectiveType::Enemy;
    // Uses the stored basis, so the marker does not depend on the drop-off unit being alive.
    markers.RenderQuestMinimapMarker(dropOffBasis.position, owner, false, bearer != nullptr);
}

// Colours the bar by the objective unit's side; enemy is also the value when there is no unit. The
// neutral test comes first, so a viewer without a side does not see the troll as friendly.
void TrollBridgeTreasureQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    const Entity* unit = ObjectiveUnit();
    QuestObjectiveType owner = QuestObjectiveType::Enemy;
    if (unit != nullptr && TeamOfUnit(unit) == -1)
        owner = QuestObjectiveType::Neutral;
    else if (unit != nullptr && TeamOfUnit(unit) == ActiveTeamIndex())
        owner = QuestObjectiveType::Friendly;
    RenderObjectiveBar(panel, painter, owner, unit, Def().showObjectiveSummaryHealthAsPercentage);
}
