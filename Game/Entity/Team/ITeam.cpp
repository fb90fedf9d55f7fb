#include "Game/Entity/Team/ITeam.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"

ITeam::ITeam(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

ITeam::~ITeam()
{
    ASSERT(players.Count() == 0);
    targetHero = nullptr;
}

void ITeam::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.ReadInt("teamIndex", teamIndex);
    ASSERT(players.Count() == 0);
    players.Clear();
    int32_t playerCount = 0;
    ElementCountOptions countOptions;
    countOptions.largestCount = kMaxPlayerCount;
    archive.ReadElementCount("playerCount", playerCount, countOptions);
    for (int32_t i = 0; i < playerCount; ++i)
        players.PushBack(nullptr);
    WorldEntities::ReadEntityReferences(archive, "player", players.Begin(), playerCount);
    entities->ReadEntityReferenceList(archive, "units", units);
}

void ITeam::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    archive.WriteInt("teamIndex", teamIndex);
    const int32_t playerCount = players.Count();
    archive.WriteInt("playerCount", playerCount);
    WorldEntities::WriteEntityReferences(archive, "player", players.Begin(), playerCount);
    entities->WriteEntityReferenceList(archive, "units", units);
}

void ITeam::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = static_cast<uint32_t>(teamIndex) + ComputeContainerChecksum(players) + units.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

Entity* ITeam::GetPlayer(int32_t index) const
{
    if (!ASSERT_AS(players.IsIndexValid(index), "players.IsIndexValid(i)"))
        return nullptr;
    return players[index];
}

int32_t ITeam::AddPlayer(Entity* player)
{
    if (!ASSERT_AS(players.CanPushBack(), "CanPushBack()"))
        return -1;
    players.PushBack(player);
    return players.Count() - 1;
}

void ITeam::RemovePlayer(Entity* player)
{
    ASSERT_AS(players.TryRemove(player), "players.Find(player) != players.End()");
}

bool ITeam::HoldsOnlyItsPlayers() const
{
    for (int32_t i = 0; i < players.Count(); ++i)
    {
        const Entity* player = players[i];
        if (player == nullptr || player->IPlayer() == nullptr || player->IPlayer()->teamIndex != teamIndex)
            return false;
    }
    return true;
}

void ITeam::AddUnit(Entity* unit)
{
    units.PushBack(unit);
}

void ITeam::RemoveUnit(Entity* unit)
{
    units.TryRemove(unit);
    if (targetHero == unit)
        targetHero = nullptr;
}

void ITeam::SetTargetHero(Entity* unit, float worldTime)
{
    targetHero = unit;
    targetHeroTime = worldTime;
}
