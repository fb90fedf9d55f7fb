// The field reader and writer of records that name entities: the core ones (ArchiveFieldIo.h) plus
// references to the entities of the world state being archived, which only the game knows. A
// record visits its fields once through a template given one of these (the macro below), so its
// references are read and written under the same keys in the same order.
//
// A reference's registry is the archive's tag (WorldEntities::OfArchive); the record asks for it
// once and passes it to each reference, so a bare record archived outside a state (a test's or a
// definition's) decides itself what it skips. The reader takes the kind an entity must be of; the
// writer ignores it.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"

#include <cstdint>

class Entity;

struct GameFieldReader : FieldReader
{
    // The registry of the state being read, reported when there is none.
    WorldEntities* Entities() { return WorldEntities::OfArchive(archive); }
    // The registry, or null without a report for a record also archived on its own.
    WorldEntities* EntitiesIfAny() const { return WorldEntities::OfArchive(static_cast<const Archive&>(archive)); }
    void EntityReference(WorldEntities& entities, const char* key, Entity** entity,
                         EntityType kind = EntityType::Invalid, bool isRequired = false)
    {
        entities.ReadEntityReference(archive, key, entity, kind, isRequired);
    }
    // An entity of another kind leaves the reference empty, reported, and the state goes on.
    void EntityReferenceOrClear(WorldEntities& entities, const char* key, Entity** entity, EntityType kind)
    {
        entities.ReadEntityReferenceOrClear(archive, key, entity, kind);
    }
    void EntityReferenceList(WorldEntities& entities, const char* key, EntityList& list,
                             EntityType kind = EntityType::Invalid)
    {
        entities.ReadEntityReferenceList(archive, key, list, kind);
    }
    // count references, each under the key.
    void EntityReferences(const char* key, Entity** entities, int32_t count, EntityType kind = EntityType::Invalid)
    {
        WorldEntities::ReadEntityReferences(archive, key, entities, count, kind);
    }
    void ProxyEntityReference(const char* key, Entity*& proxy)
    {
        WorldEntities::ReadProxyEntityReference(archive, key, &proxy);
    }
    void ProxyEntityList(EntityList& list) { WorldEntities::ReadProxyEntityList(archive, list); }
    // A reference read only inside a state, cleared when of another kind (a quest's state is also
    // archived on its own, where it names nothing and nothing is reported).
    void QuestReference(const char* key, Entity*& entity, EntityType kind)
    {
        if (WorldEntities* entities = EntitiesIfAny())
            entities->ReadEntityReferenceOrClear(archive, key, &entity, kind);
    }
    void QuestReferenceList(const char* key, EntityList& list, EntityType kind)
    {
        if (WorldEntities* entities = EntitiesIfAny())
            entities->ReadEntityReferenceList(archive, key, list, kind);
    }
};

struct GameFieldWriter : FieldWriter
{
    WorldEntities* Entities() { return WorldEntities::OfArchive(archive); }
    WorldEntities* EntitiesIfAny() const { return WorldEntities::OfArchive(static_cast<const Archive&>(archive)); }
    void EntityReference(WorldEntities& entities, const char* key, Entity** entity, EntityType = EntityType::Invalid,
                         bool = false)
    {
        entities.WriteEntityReference(archive, key, entity);
    }
    void EntityReferenceOrClear(WorldEntities& entities, const char* key, Entity** entity, EntityType)
    {
        entities.WriteEntityReference(archive, key, entity);
    }
    void EntityReferenceList(WorldEntities& entities, const char* key, EntityList& list,
                             EntityType = EntityType::Invalid)
    {
        entities.WriteEntityReferenceList(archive, key, list);
    }
    void EntityReferences(const char* key, Entity** entities, int32_t count, EntityType = EntityType::Invalid)
    {
        WorldEntities::WriteEntityReferences(archive, key, entities, count);
    }
    void ProxyEntityReference(const char* key, Entity*& proxy)
    {
        WorldEntities::WriteProxyEntityReference(archive, key, proxy);
    }
    void ProxyEntityList(EntityList& list) { WorldEntities::WriteProxyEntityList(archive, list); }
    void QuestReference(const char* key, Entity*& entity, EntityType)
    {
        if (WorldEntities* entities = EntitiesIfAny())
            entities->WriteEntityReference(archive, key, &entity);
    }
    void QuestReferenceList(const char* key, EntityList& list, EntityType)
    {
        if (WorldEntities* entities = EntitiesIfAny())
            entities->WriteEntityReferenceList(archive, key, list);
    }
};

// Defines Class::Read and Class::Write through the class's template <typename Io> void Visit(Io& io),
// given the game's field reader and writer.
#define DEFINE_GAME_READ_WRITE_THROUGH_VISIT(Class) \
    void Class::Read(Archive& archive)              \
    {                                               \
        GameFieldReader reader{{archive}};          \
        Visit(reader);                              \
    }                                               \
    void Class::Write(Archive& archive)             \
    {                                               \
        GameFieldWriter writer{{archive}};          \
        Visit(writer);                              \
    }

// The same inside the class body, for a record defined in its header alone.
#define GAME_READ_WRITE_OVERRIDES_THROUGH_VISIT \
    void Read(Archive& archive) override        \
    {                                           \
        GameFieldReader reader{{archive}};      \
        Visit(reader);                          \
    }                                           \
    void Write(Archive& archive) override       \
    {                                           \
        GameFieldWriter writer{{archive}};      \
        Visit(writer);                          \
    }
