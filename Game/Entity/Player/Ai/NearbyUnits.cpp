#include "Game/Entity/Player/Ai/NearbyUnits.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"

void NearbyUnits::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->ReadEntityReferenceList(archive, "attackers", attackers);
    entities->ReadEntityReferenceList(archive, "enemyHeroes", enemyHeroes);
    entities->ReadEntityReferenceList(archive, "enemyMinions", enemyMinions);
    entities->ReadEntityReferenceList(archive, "enemyTowers", enemyTowers);
    entities->ReadEntityReferenceList(archive, "friendlyHeroes", friendlyHeroes);
    entities->ReadEntityReferenceList(archive, "friendlyNonHeroes", friendlyNonHeroes);
}

void NearbyUnits::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->WriteEntityReferenceList(archive, "attackers", attackers);
    entities->WriteEntityReferenceList(archive, "enemyHeroes", enemyHeroes);
    entities->WriteEntityReferenceList(archive, "enemyMinions", enemyMinions);
    entities->WriteEntityReferenceList(archive, "enemyTowers", enemyTowers);
    entities->WriteEntityReferenceList(archive, "friendlyHeroes", friendlyHeroes);
    entities->WriteEntityReferenceList(archive, "friendlyNonHeroes", friendlyNonHeroes);
}

void NearbyUnits::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = attackers.IdChecksum();
    sum += enemyHeroes.IdChecksum();
    sum += enemyMinions.IdChecksum();
    sum += enemyTowers.IdChecksum();
    sum += friendlyHeroes.IdChecksum();
    sum += friendlyNonHeroes.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

void NearbyUnits::Forget(Entity* unit)
{
    attackers.TryRemove(unit);
    enemyHeroes.TryRemove(unit);
    enemyMinions.TryRemove(unit);
    enemyTowers.TryRemove(unit);
    friendlyHeroes.TryRemove(unit);
    friendlyNonHeroes.TryRemove(unit);
}
