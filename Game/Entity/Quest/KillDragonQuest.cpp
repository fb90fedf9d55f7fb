/*
 * Runs the contest over one dragon from its creation to the reward, taking its settings from the
 * quest definition through Def. Start creates the dragon, Update hands out pets, and OnUnitKilled
 * writes the victor into the quest's winningTeamIndex, where a later Update finds it and returns
 * true. dragonUnit and heroPets point at units that live in the world, so the kill and release
 * callbacks drop them as units go. Cleanup has to run before destruction, as the destructor only
 * checks that nothing is held.
 */
#include "Game/Entity/Quest/KillDragonQuest.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillDragonQuestDef.h"
#include "Game/Entity/Quest/QuestMiniMapMarkers.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldPlayers.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
constexpr int32_t kPlayerCount = 16;
} // namespace

KillDragonQuest::KillDragonQuest(Entity* thisEntity)
    : QuestBehavior(thisEntity)
{
}

KillDragonQuest::~KillDragonQuest()
{
    ASSERT_AS(dragonUnit == nullptr, "dragonUnit == NULL");
    ASSERT_AS(heroPets.Count() == 0, "heroPets.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KillDragonQuest)

template <typename Io>
void KillDragonQuest::Visit(Io& io)
{
    io.QuestReference("dragonUnit", dragonUnit, EntityType::Unit);
    io.Vector3("dragonSpawnPosition", dragonSpawnPosition);
    io.QuestReferenceList("heroPets", heroPets, EntityType::Unit);
}

void KillDragonQuest::GetChecksum(int32_t& checksum) const
{
    const float position[3] = {dragonSpawnPosition.x, dragonSpawnPosition.y, dragonSpawnPosition.z};
    // The coordinates are copied into a plain array so that the checksum covers just these three
    // floats, whatever the layout of Vector3. The sum is kept unsigned, where overflow wraps, and
    // is cast to signed only at the end.
    const uint32_t sum = QuestReferenceChecksum(dragonUnit) + ComputeFletcher32(position, 3) + heroPets.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

// Without a world or a spawn point this returns early and dragonUnit stays null, so the minimap
// shows no marker.
void KillDragonQuest::Start()
{
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    if (world == nullptr)
        return;
    const KillDragonQuestDef& def = Def();
    const WorldPoint* point = world->GetWorldPoints().FindPoint(def.dragonSpawnPointName.GetBuffer());
    if (!ASSERT_AS(point != nullptr, "worldPoint != NULL"))
        return;
    // Only x and y come from the point. The height is looked up on the terrain and prop surface,
    // so the point's own height has no effect.
    dragonSpawnPosition =
        world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y);
    // An invalid or unresolved definition leaves the proxy null; no unit is then created and the
    // assert below reports it. The alert is still added, since it needs only the position.
    Entity* proxy = def.dragonDefId.IsValid() ? def.dragonDefId.GetProxyUnit() : nullptr;
    if (proxy != nullptr)
    {
        CreateUnitParams params(proxy, dragonSpawnPosition, point->rotation);
        params.level = QuestLevel();
        dragonUnit = world->Entities().CreateUnit(params);
    }
    ASSERT_AS(dragonUnit != nullptr, "dragonUnit != NULL");
    if (WorldClientRoles* client = world->GetWorldClient())
        client->GetAlerts().AddPositionAlert(dragonSpawnPosition);
}

bool KillDragonQuest::Update(float)
{
    const IQuest* quest = Quest();
    World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    if (quest == nullptr || world == nullptr)
        return false;
    // -1 means no winner yet. The test stands before the pet loop, so a decided quest gives out no
    // more pets.
    if (quest->winningTeamIndex != -1)
        return true;
    const float range = Def().petAssignmentRange;
    for (int32_t playerIndex = 0; playerIndex < kPlayerCount; ++playerIndex)
    {
        Entity* player = world->Players().GetPlayer(playerIndex);
        if (player == nullptr || player->IPlayer() == nullptr)
            continue;
        const Entity* team = world->Teams().GetTeam(player->IPlayer()->teamIndex);
        if (!ASSERT_AS(team != nullptr, "team != NULL") || team->ITeam() == nullptr)
            continue;
        // Without a hero or a sanctuary there is nothing to measure: the player is passed over.
        const Entity* sanctuary = team->ITeam()->GetSanctuary();
        Entity* hero = player->IPlayer()->avatar.Hero();
        if (sanctuary == nullptr || hero == nullptr || hero->IUnit() == nullptr)
            continue;
        // The range is inclusive: a hero at exactly petAssignmentRange still gets pets.
        if (WorldPhysics::DistanceBetweenUnits(*hero->IUnit(), *sanctuary->IUnit(), UnitBoundingType::Collision) <=
            range)
            AssignPets(*player, *hero);
    }
    return false;
}

// Tops up instead of adding a full set: with a maximum of 3 and 1 quest pet left, count runs
// through 1 and 2 and two pets are created. At the maximum the loop body never runs, which is what
// lets Update call this on every tick. The caller must have checked the player, the hero's unit
// and the world, as they are dereferenced here untested.
void KillDragonQuest::AssignPets(Entity& player, Entity& hero)
{
    const KillDragonQuestDef& def = Def();
    Entity* proxy = def.heroPetDefId.IsValid() ? def.heroPetDefId.GetProxyUnit() : nullptr;
    if (proxy == nullptr)
        return;
    IPlayer& owner = *player.IPlayer();
    World& world = *thisEntity->World();
    for (int32_t count = CountQuestPets(player); count < def.maxHeroPetCount; ++count)
    {
        const Basis& basis = hero.IUnit()->basis.Basis();
        CreateUnitParams params(proxy, basis.position, basis.rotation);
        params.teamIndex = owner.teamIndex;
        params.playerIndex = owner.playerIndex;
        // Pets take the hero's level at the moment of creation, while the dragon takes the quest's
        // level.
        params.level = hero.IUnit()->experience.Level();
        Entity* pet = world.Entities().CreateUnit(params);
        if (pet == nullptr)
            return;
        // The pet has to be in both lists, because CountQuestPets counts only units found in each.
        // It enters heroPets even if the player refused it, so that Cleanup still expires it.
        owner.pets.AttachUnit(&player, pet);
        heroPets.PushBack(pet);
        // A pet its player refused (the definition is no pet, reported) would be made again on
        // every tick: the player waits until the next visit instead.
        if (!owner.pets.Contains(pet))
            return;
    }
}

// Walks the player's own pets and counts those also in heroPets. Pets from another source
// therefore use up none of the allowance, and neither do quest pets of other players. Counting
// stops at the maximum: with a maximum of 2 and three matches the result is 2.
int32_t KillDragonQuest::CountQuestPets(const Entity& player) const
{
    const int32_t most = Def().maxHeroPetCount;
    int32_t count = 0;
    const EntityList& pets = player.IPlayer()->pets.Units();
    for (EntityList::ConstIterator pet = pets.Begin(); pet != pets.End() && count < most; ++pet)
        if (heroPets.Contains(*pet))
            ++count;
    return count;
}

void KillDragonQuest::OnFinished()
{
    GiveRewardToWinningTeam(Def().rewardItem);
}

void KillDragonQuest::Cleanup()
{
    ExpireQuestUnits(heroPets);
    // The field is cleared before the unit is expired. A kill callback arriving during the expiry
    // then no longer matches the dragon and cannot write a winner.
    Entity* dragon = dragonUnit;
    dragonUnit = nullptr;
    ExpireQuestUnit(dragon);
}

// Works out both steps afresh from the viewing player's present pets. Without a pet, collecting is
// Active and the dragon step Inactive; with one, collecting is Complete and the dragon step
// Active. Losing the last pet turns them back.
QuestInstructionStates KillDragonQuest::GetInstructionStates() const
{
    const KillDragonQuestDef& def = Def();
    bool hasPet = false;
    const World* world = thisEntity != nullptr ? thisEntity->World() : nullptr;
    WorldClientRoles* client = world != nullptr ? world->GetWorldClient() : nullptr;
    // A replay's viewer may have no player of its own.
    const Entity* player =
        client != nullptr ? world->Players().GetPlayerOrNone(client->GetActivePlayer().PlayerIndex()) : nullptr;
    if (player != nullptr && player->IPlayer() != nullptr)
    {
        const EntityList& pets = player->IPlayer()->pets.Units();
        // This compares definitions and does not consult heroPets, so a pet of the same definition
        // counts wherever it came from.
        for (EntityList::ConstIterator pet = pets.Begin(); pet != pets.End() && !hasPet; ++pet)
            hasPet = (*pet)->IsOfDef(def.heroPetDefId);
    }
    QuestInstructionStates states;
    states.primary.PushBack(
        QuestInstructionState::Primary(def.collectPetsInstruction, hasPet ? QuestInstructionStatusType::Complete
                                                                          : QuestInstructionStatusType::Active));
    states.primary.PushBack(QuestInstructionState::Primary(
        def.killDragonInstruction, hasPet ? QuestInstructionStatusType::Active : QuestInstructionStatusType::Inactive));
    return states;
}

QuestRewardItems KillDragonQuest::GetRewardItems() const
{
    return RewardItemsOf(Def().rewardItem);
}

void KillDragonQuest::OnUnitKilled(Entity& killed, Entity* killer, Entity* killingPlayer, Entity*)
{
    if (&killed == dragonUnit)
    {
        IQuest* quest = Quest();
        // The killing unit's team decides. The killing player's team is used only when there is no
        // killer with a unit part.
        if (quest != nullptr && killer != nullptr && killer->IUnit() != nullptr)
            quest->winningTeamIndex = killer->IUnit()->ownership.TeamIndex();
        else if (quest != nullptr && killingPlayer != nullptr && killingPlayer->IPlayer() != nullptr)
            quest->winningTeamIndex = killingPlayer->IPlayer()->teamIndex;
        dragonUnit = nullptr;
    }
    // Dropping a dead pet lowers the count in CountQuestPets, so its player can get a replacement
    // near the sanctuary.
    heroPets.TryRemove(&killed);
}

// Handles units that leave the world without a kill: the pointers are dropped before they can
// dangle, and no winner is written.
void KillDragonQuest::OnUnitReleased(Entity& unit)
{
    if (&unit == dragonUnit)
        dragonUnit = nullptr;
    heroPets.TryRemove(&unit);
}

void KillDragonQuest::OnUnitDamaged(Entity* attacker, Entity& damaged)
{
    if (&damaged == dragonUnit && attacker != nullptr)
        PlayDialog(attacker, UnitDialogType::QuestUnderway_AttackDragon);
}

// Without a quest this returns a shared default record, so callers need no null test. Its
// maxHeroPetCount of 0 makes AssignPets create nothing.
const KillDragonQuestDef& KillDragonQuest::Def() const
{
    static const KillDragonQuestDef kEmpty;
    const IQuest* quest = Quest();
    return quest != nullptr ? quest->Def().killDragonQuestDef : kEmpty;
}

void KillDragonQuest::RenderMinimap(QuestMiniMapMarkers& markers) const
{
    // The marker sits at the spawn position and does not follow a dragon that moves.
    if (dragonUnit != nullptr)
        markers.RenderQuestMinimapMarker(dragonSpawnPosition, QuestObjectiveType::Neutral, true, true);
}

void KillDragonQuest::RenderStatusPanel(QuestStatusDrawing& panel, Painter& painter) const
{
    RenderObjectiveBar(panel, painter, QuestObjectiveType::Neutral, dragonUnit,
                       Def().showObjectiveSummaryHealthAsPercentage);
}
