/*
 * Collects where each reference of a world state lives and which id belongs there, then writes the
 * pointers in one pass. FindUnresolvedId and FindIdOfOtherKind only look, so they can run before
 * anything is written. ClearIdsOfOtherKind changes entries but no locations; FixupEntityIds or
 * Discard ends the cycle. The locations are raw pointers and must stay valid until then.
 */
#include "Game/Entity/EntityFixupMap.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityFinder.h"

void EntityFixupMap::Add(Entity** location, EntityId id, EntityType kind, bool clearsOtherKind)
{
    if (!ASSERT(location != NULL))
        return;
    Entry& entry = entries.PushBack();
    entry.location = location;
    entry.id = id;
    entry.kind = kind;
    entry.clearsOtherKind = clearsOtherKind;
}

void EntityFixupMap::FixupEntityIds(const EntityFinder& finder)
{
    ProfilerScope scope("FixupEntityIds");
    for (const Entry& entry : entries)
    {
        // Having no entity is a normal value, so the finder is not asked and nothing is reported.
        if (entry.id.GetId() == kNoEntityId)
        {
            *entry.location = nullptr;
            continue;
        }
        Entity* entity = finder.FindEntityOfAnyKind(entry.id.GetId());
        ASSERT(entity != NULL);
        *entry.location = entity;
    }
    OUTPUT_PRINT("EntityFixupMap : FixupEntityIds complete { EntityIdCount:%d }", entries.Count());
    entries.Clear();
}

int32_t EntityFixupMap::FindUnresolvedId(const EntityFinder& finder) const
{
    for (const Entry& entry : entries)
    {
        const int32_t id = entry.id.GetId();
        if (id != kNoEntityId && finder.FindEntityOfAnyKind(id) == nullptr)
            return id;
    }
    return kNoEntityId;
}

bool EntityFixupMap::NamesOtherKind(const Entry& entry, const EntityFinder& finder)
{
    const int32_t id = entry.id.GetId();
    if (id == kNoEntityId || entry.kind == EntityType::Invalid)
        return false;
    const Entity* entity = finder.FindEntityOfAnyKind(id);
    // An id that finds no entity does not count as another kind; FindUnresolvedId is the check for
    // that.
    return entity != nullptr && entity->Def()->entityType != entry.kind;
}

int32_t EntityFixupMap::FindIdOfOtherKind(const EntityFinder& finder) const
{
    for (const Entry& entry : entries)
    {
        if (NamesOtherKind(entry, finder))
            return entry.id.GetId();
    }
    return kNoEntityId;
}

void EntityFixupMap::ClearIdsOfOtherKind(const EntityFinder& finder, DynamicVector<int32_t>& clearedIds)
{
    for (Entry& entry : entries)
    {
        if (!entry.clearsOtherKind || !NamesOtherKind(entry, finder))
            continue;
        // The id is saved before it is overwritten. The entry itself stays, so FixupEntityIds
        // later writes null to its location.
        clearedIds.PushBack(entry.id.GetId());
        entry.id = EntityId(kNoEntityId);
    }
}

void EntityFixupMap::Discard()
{
    for (const Entry& entry : entries)
        *entry.location = nullptr;
    entries.Clear();
}
