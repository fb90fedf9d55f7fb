#include "Game/Entity/EntityFixupMap.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityFinder.h"

void EntityFixupMap::Add(Entity** location, EntityId id, EntityType kind)
{
    if (!ASSERT(location != NULL))
        return;
    Entry& entry = entries.PushBack();
    entry.location = location;
    entry.id = id;
    entry.kind = kind;
}

void EntityFixupMap::FixupEntityIds(const EntityFinder& finder)
{
    ProfilerScope scope("FixupEntityIds");
    for (const Entry& entry : entries)
    {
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

int32_t EntityFixupMap::FindIdOfOtherKind(const EntityFinder& finder) const
{
    for (const Entry& entry : entries)
    {
        const int32_t id = entry.id.GetId();
        if (id == kNoEntityId || entry.kind == EntityType::Invalid)
            continue;
        const Entity* entity = finder.FindEntityOfAnyKind(id);
        if (entity != nullptr && entity->Def()->entityType != entry.kind)
            return id;
    }
    return kNoEntityId;
}

void EntityFixupMap::Discard()
{
    for (const Entry& entry : entries)
        *entry.location = nullptr;
    entries.Clear();
}
