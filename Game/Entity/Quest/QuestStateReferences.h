// The quest types' states name entities by reference: read and written through the registry of
// the world state being archived; outside a state archive (a test's bare record) nothing is.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"

#include <cstdint>

inline void ReadQuestReference(Archive& archive, const char* key, Entity*& entity, EntityType kind)
{
    if (WorldEntities* entities = WorldEntities::OfArchive(archive))
        entities->ReadEntityReferenceOrClear(archive, key, &entity, kind);
}

inline void WriteQuestReference(Archive& archive, const char* key, Entity* const& entity)
{
    if (WorldEntities* entities = WorldEntities::OfArchive(archive))
        entities->WriteEntityReference(archive, key, &entity);
}

inline void ReadQuestReferenceList(Archive& archive, const char* key, EntityList& list, EntityType kind)
{
    if (WorldEntities* entities = WorldEntities::OfArchive(archive))
        entities->ReadEntityReferenceList(archive, key, list, kind);
}

inline void WriteQuestReferenceList(Archive& archive, const char* key, const EntityList& list)
{
    if (WorldEntities* entities = WorldEntities::OfArchive(archive))
        entities->WriteEntityReferenceList(archive, key, list);
}

// The id a state checksum adds for a reference: 0 for none.
inline uint32_t QuestReferenceChecksum(const Entity* entity)
{
    return entity != nullptr ? static_cast<uint32_t>(entity->GetId()) : 0u;
}

// A living unit dies as expired, without a damage dealer.
inline void ExpireQuestUnit(Entity* unit)
{
    if (unit != nullptr && unit->IUnit() != nullptr && !unit->IUnit()->death.IsDead())
        unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
}

// Every unit of the list dies as expired (each only once) and the list is emptied; a unit's death
// may reach the quest's events, so the list is taken apart before.
inline void ExpireQuestUnits(EntityList& units)
{
    EntityList dying;
    dying.Swap(units);
    for (EntityList::Iterator unit = dying.Begin(); unit != dying.End(); ++unit)
        ExpireQuestUnit(*unit);
}
