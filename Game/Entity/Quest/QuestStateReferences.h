// The quest types' states name entities by reference (read and written by the game's field reader
// and writer, GameFieldIo.h, through the registry of the world state being archived; outside a state
// archive, a test's bare record, nothing is): their checksums and the end of the units they hold.
#pragma once

#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"

#include <cstdint>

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
