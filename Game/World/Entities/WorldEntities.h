// The registry of every entity of one world: it hands out ids, keeps one list per entity kind,
// creates entities from their definitions through the entity pools and releases them back, finds
// them by id and archives them as part of the world state.
//
// Ids start at 0 and are never reused within a match, so every kind list is in ascending id.
// Other records refer to entities by id in archives; a state read records each reference and
// fills it only once every entity of the state exists (EndReadContent). During a state read or
// write the archive's tag is the registry, through which every record reaches it.
//
// A state from a file or a peer is checked before anything is made from it: an unknown
// definition, an id that repeats, goes backwards or is not below "nextEntityId", an "entityCount"
// beyond the data, or a reference to an id absent from the state fails the read with a report at
// the archive's location. The caller then tears the partial state down.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Core/GameSlot.h"
#include "Game/Entity/EntityFinder.h"
#include "Game/Entity/EntityFixupMap.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/EntityType.h"

#include <cstdint>

class DetectGrid;
class Entity;
class IUnit;
class EntityDef;
class EntityDefId;
class OrderParams;
class PlayerSlot;
class World;
struct CreateUnitParams;

class WorldEntities : public GameSlot, public EntityFinder, public Archivable
{
public:
    static constexpr const char* kSlotName = "WorldEntities";

    explicit WorldEntities(World* world);
    ~WorldEntities();
    WorldEntities(const WorldEntities&) = delete;
    WorldEntities& operator=(const WorldEntities&) = delete;

    // Back to the first id with detection updates on; every entity is released by now.
    void Reset();

    // An entity of def's kind from the pool with the next id and this world, announced through
    // OnCreated (params: a unit's creation parameters, else null); null when the pool gives none.
    Entity* CreateEntity(EntityDef* def, const CreateUnitParams* params);
    // Announces the release (signal EntityReleased on a client world with its signals on, then
    // OnReleased), marks the entity released and returns it to its pool.
    void ReleaseEntity(Entity* entity);
    // The player of a seat, entered in the world's players and its team. A seat whose team index
    // names no team (seats come from the lobby, a recording or a saved game) is reported and
    // creates no player; null then.
    Entity* CreatePlayer(int32_t playerIndex, const PlayerSlot& slot);
    // A unit made from params.proxyUnit's definition, owned, set up part by part in a fixed
    // order and announced to the world's features; it takes part in the tick from the next tick
    // on. Null, reported, without a proxy or when no unit entity can be made.
    Entity* CreateUnit(const CreateUnitParams& params);
    // An order entity of the single order definition with the behaviour of params' type for
    // owner; null, reported, when the type has no behaviour (the entity is released again).
    Entity* CreateOrder(const OrderParams& params, Entity* owner);
    // An ability of the definition owned by ownerUnit and, with a primary, linked to it as its
    // secondary; it joins the simulation's abilities at the next tick. A definition that names a
    // secondary ability creates it the same way (a secondary has no secondary of its own). Null,
    // reported, when no ability can be made.
    Entity* CreateAbility(EntityDef* abilityDef, Entity* primaryAbility, Entity* ownerUnit);
    // Releases the ability's secondary first, unlinks it from primaryAbility, lets go of its owner
    // (which must be expectedOwner or none), makes every unit forget it and releases it.
    void ReleaseAbility(Entity* ability, Entity* primaryAbility, const Entity* expectedOwner);
    // The detection and visibility update of a new unit; spawners that created units without it
    // run it themselves.
    void UpdateDetectionForCreateUnit(Entity* unit);
    // Once per new game, after units were created without detection: switches the update on and
    // runs it for every unit in creation order.
    void EnableUpdateDetection();
    // Every object of the world drops its references to the unit; ReleaseEntity follows.
    void PrepareUnitRelease(Entity* unit);
    // Every unit lets go of the others, then the first unit is prepared and released until none
    // is left.
    void ReleaseAllUnits();
    // With a whole state: every unit's orders and pending damage go, every unit, item and ability
    // lets go of its ability references, so that each ability, whatever the state linked it to, is
    // released once and is looked for nowhere.
    void ReleaseAllAbilities();
    // With a whole state: every unit and ability lets go of its buffs and every buff of its
    // references, then each is released.
    void ReleaseAllBuffs();
    // The player has no unit left by now; it leaves the world's players and its team.
    void ReleasePlayer(Entity* player);
    void ReleaseAllPlayers();
    // An item of the proxy's definition owned by the player, with its ability (owned by the
    // player's hero) when the definition names one, placed in the slot of the player's items (-1:
    // gear, familiar, or a free slot) at the external level for definitions that take one. Null,
    // reported, without a proxy, when no item can be made or when the player's items have no room.
    Entity* CreateItem(Entity* proxyItem, Entity* player, int32_t slotIndex, int32_t externalLevel);
    // Releases the item's ability from the owner's hero and the item; with detach the item first
    // leaves every slot and list of its player's items.
    void ReleaseItem(Entity* item, bool detachFromPlayer);
    // The team of the index, entered in the world's teams.
    Entity* CreateTeam(int32_t teamIndex);
    // A mission of the definition owned by team, with the behaviour of its type; null when the id
    // names no definition (reported) or one of another kind.
    Entity* CreateMission(const EntityDefId& missionDefId, Entity* team);
    void ReleaseAllTeams();
    // An add-on of the definition owned by ownerUnit, which it follows from its creation on (its
    // meshes are made for that owner). Null, reported, without an owner or for an id that names no
    // add-on definition.
    Entity* CreateAddon(const EntityDefId& addonDefId, Entity* ownerUnit);
    // With a whole state: every add-on lets go of its owner and is released, while the owners
    // still stand.
    void ReleaseAllAddons();
    // Every mission no team's AI keeps (one of a refused state read, whose teams forgot theirs, or
    // one made outside the AI): released before the units, whose recruits it lets go.
    void ReleaseMissionsOfNoTeam();

    // The registry of the world state being read or written through the archive, null outside a
    // state's brackets.
    static WorldEntities* OfArchive(const Archive& archive) { return static_cast<WorldEntities*>(archive.TagPtr()); }

    // Null when no entity of any kind has the id; the kinds are searched in kind order.
    Entity* FindEntityOfAnyKind(int32_t id) const override;
    Entity* FindEntity(int32_t id, EntityType entityType) const;
    // The entities of the kind found for the ids, in the order of the ids; ids without one are skipped.
    EntityList FindEntities(const EntityIdList& ids, EntityType entityType) const;
    // The entity when the player may control it (a player only itself, a unit only when it is the
    // player's hero, an ability only when that hero owns it); null, silently, when no entity of the kind has the id,
    // else null with a log line.
    Entity* FindControllableEntity(int32_t playerIndex, int32_t id, EntityType entityType) const;

    const EntityList& EntitiesOfType(EntityType entityType) const
    {
        return entitiesOfType[static_cast<int32_t>(entityType)];
    }
    const EntityList& Players() const { return EntitiesOfType(EntityType::Player); }
    const EntityList& Teams() const { return EntitiesOfType(EntityType::Team); }
    const EntityList& Units() const { return EntitiesOfType(EntityType::Unit); }
    // The world's player at the seat, or null.
    Entity* FindPlayerAtIndex(int32_t playerIndex) const;
    int32_t EntityCount() const { return entityCount; }
    int32_t NextEntityId() const { return nextEntityId; }
    bool UpdateDetection() const { return updateDetection; }
    void SetUpdateDetection(bool update) { updateDetection = update; }

    // A changed definition: every entity of it handles the change with the world's stream open.
    void OnSignal(const GameSignal& signal) override;

    // The brackets of a state write and read; they make the registry the archive's tag.
    void BeginWriteContent(Archive& archive);
    void EndWriteContent(Archive& archive);
    void BeginReadContent(Archive& archive);
    // Resolves every reference read. False when the state was refused (reported): its references
    // are left null and the caller tears the partial state down.
    bool EndReadContent(Archive& archive);
    void Write(Archive& archive) override;
    // Entities read are not announced; RestoreNonArchivableState completes them.
    void Read(Archive& archive) override;
    bool IsInWriteContent() const { return isInWriteContent; }
    bool IsInReadContent() const { return isInReadContent; }
    // The state being read was refused: the reader reads no further and ends the read.
    bool HasReadFailed() const { return hasReadFailed; }
    // True when every unit's count of the damage it has pending on units equals the entries that
    // name it as their dealer: a state whose counts differ would give back what it never counted.
    bool AreDealtDamageCountsConsistent() const;
    // True when no ability last moved its use timers after worldTime (seconds): the timers of a
    // state from a later time would run backwards.
    bool AreAbilityProgressTimesPast(float worldTime) const;
    // True when every unit's ability reveals name tiles of grid, whose areas a restore enters.
    bool AreAbilityRevealsInside(const DetectGrid& grid) const;
    // True when every unit's move runs for an order and only then names one.
    bool AreUnitMovesHeldByOrders() const;
    // True when every player's hero waits for its player to respawn it, as a spawned hero does:
    // the player asks its dead hero how long that takes.
    bool DoHeroesRespawnExternally() const;
    // True when every player lists as minions only minion units of its own, each once: the release
    // of a unit takes it out of its own player's list alone.
    bool DoPlayersHoldOnlyTheirMinions() const;

    // The registry of the state being read or written through archive (its tag), or null,
    // reported, outside a state read or write.
    static WorldEntities* OfArchive(Archive& archive);
    // Entity references: -1 for none; references read are filled at the end of the read.
    void WriteEntityReference(Archive& archive, const char* key, Entity* const* entity);
    // kind: the kind the entity must be of (Invalid for any); a required reference must name one.
    void ReadEntityReference(Archive& archive, const char* key, Entity** entity, EntityType kind = EntityType::Invalid,
                             bool isRequired = false);
    // A reference of kind that is left empty, reported, when it names an entity of another kind;
    // the rest of the state is read.
    void ReadEntityReferenceOrClear(Archive& archive, const char* key, Entity** entity, EntityType kind);
    // A fixed number of references, each under the key, through the registry of the archive's
    // state (reported when there is none); a read of a kind other than Invalid fails on an entity of
    // another kind.
    static void WriteEntityReferences(Archive& archive, const char* key, Entity* const* entities, int32_t count);
    static void ReadEntityReferences(Archive& archive, const char* key, Entity** entities, int32_t count,
                                     EntityType kind = EntityType::Invalid);
    // The count under the key, then each entity's id under "id".
    void WriteEntityReferenceList(Archive& archive, const char* key, const EntityList& list);
    void ReadEntityReferenceList(Archive& archive, const char* key, EntityList& list,
                                 EntityType kind = EntityType::Invalid);
    // A proxy by its definition's id (an empty id for none); proxies are shared by all worlds.
    static void WriteProxyEntityReference(Archive& archive, const char* key, const Entity* proxy);
    static void ReadProxyEntityReference(Archive& archive, const char* key, Entity** proxy);
    // "proxyAllGlyphItems", then one "defId" per proxy.
    static void WriteProxyEntityList(Archive& archive, const EntityList& list);
    static void ReadProxyEntityList(Archive& archive, EntityList& list);

    // After a state read: every entity rebuilds what is not archived, kind by kind.
    void RestoreNonArchivableState();

    // entityCount plus nextEntityId and, with the contents, every entity's id plus its own
    // checksum; sums wrap around at 32 bits.
    uint32_t GetChecksum(bool includeEntityContents) const;
    // The sum over the entities of one kind of id plus own checksum.
    uint32_t GetKindChecksum(EntityType entityType) const;

private:
    // An entity of a kind's run with its id, which stays while the entity is in the world.
    struct SummedEntity
    {
        const Entity* entity;
        int32_t id;
    };

    // Whether unit is the hero of the player in seat playerIndex.
    bool IsHeroOfPlayer(int32_t playerIndex, const Entity* unit) const;
    EntityList& ListOf(EntityType entityType) { return entitiesOfType[static_cast<int32_t>(entityType)]; }
    // The world's team of the index; null for an index that names no team or a team not created.
    Entity* TeamOfIndex(int32_t teamIndex) const;
    // The unit joins the unit lists of the team of the index, when there is one.
    void JoinTeam(Entity* unit, int32_t teamIndex);
    // othersForgotUnits: every other unit let go of its units already (the whole state goes), so
    // none is visited.
    void PrepareUnitRelease(Entity* unit, bool othersForgotUnits);
    // While ability is released: every buff it sourced lets go of it; those whose definition ends
    // them with their source end.
    void DetachBuffsFromSourceAbility(Entity& ability);
    // Reports through the archive, at its location, and refuses the rest of the read.
    void FailRead(Archive& archive, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Records a reference read, refusing an id below lowestId (-1 for a single reference, 0 in a list).
    void AddFixup(Archive& archive, Entity** location, int32_t entityId, int32_t lowestId, EntityType kind,
                  bool clearsOtherKind = false);
    // Creation step "SetupBounding": the parameters' bounding radius or box for the unit's movement.
    void SetupBounding(IUnit& unit, const CreateUnitParams& params);
    // Creation step "SetupOwnership": the player's side wins over the given team.
    void SetupOwnership(Entity* unit, const CreateUnitParams& params);
    // CreateEntity's two halves: an entity from the pool with the next id and this world, then
    // OnCreated and its entry in the kind's list.
    Entity* AllocateEntity(EntityDef* def);
    void AnnounceEntity(Entity* entity, const CreateUnitParams* params);
    // One entity of a state read; false when the state was refused.
    bool ReadEntity(Archive& archive, int32_t& previousId);
    // The entity enters its kind's list and its kind's run.
    void ListEntity(Entity* entity);
    void UnlistEntity(Entity* entity);

    World* world;
    int32_t nextEntityId = 0;
    FixedArray<EntityList, kEntityTypeCount> entitiesOfType;
    // Each kind's entities again as a run with their ids, in no order (a release moves the last
    // into the place it leaves), for the checksum, whose sum needs none: walking the list's
    // nodes, which lie apart in their pool, and reading each entity's id in a line of the entity
    // that its own sum may not read, cost a cache line each. Sized to the kind's pool, so that a
    // match fills it without allocating.
    FixedArray<DynamicVector<SummedEntity>, kEntityTypeCount> summedOfType;
    int32_t entityCount = 0;
    bool updateDetection = true;
    bool isInWriteContent = false;
    bool isInReadContent = false;
    // The state being read was refused.
    bool hasReadFailed = false;
    EntityFixupMap fixups;
};
