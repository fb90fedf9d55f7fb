// The entity references of a world state read, kept until every entity of the state exists:
// each entry is the location of a reference and the id to put there.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityId.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class Entity;
class EntityFinder;

class EntityFixupMap
{
public:
    // kind: the kind the entity must be of, Invalid for any. clearsOtherKind: an entity of another
    // kind leaves the location empty instead of refusing the whole state.
    void Add(Entity** location, EntityId id, EntityType kind = EntityType::Invalid, bool clearsOtherKind = false);
    // Puts into every location the entity of its id (null for -1; an id that names no entity is
    // reported and gives null), logs the count and empties the map.
    void FixupEntityIds(const EntityFinder& finder);
    // The first id other than -1 that names no entity of finder, or -1 when every id resolves.
    int32_t FindUnresolvedId(const EntityFinder& finder) const;
    // The first id whose entity is not of the kind its reference needs, or -1.
    int32_t FindIdOfOtherKind(const EntityFinder& finder) const;
    // The entries that clear an entity of another kind and name one are made to name none; their
    // ids are added to clearedIds.
    void ClearIdsOfOtherKind(const EntityFinder& finder, DynamicVector<int32_t>& clearedIds);
    // Puts null into every location and empties the map: for a read that was refused.
    void Discard();

    int32_t Count() const { return entries.Count(); }
    bool IsEmpty() const { return entries.Count() == 0; }

private:
    struct Entry
    {
        Entity** location = nullptr;
        EntityId id;
        EntityType kind = EntityType::Invalid;
        bool clearsOtherKind = false;
    };

    // Whether the entry names an entity that is not of its kind.
    static bool NamesOtherKind(const Entry& entry, const EntityFinder& finder);

    DynamicVector<Entry> entries;
};
