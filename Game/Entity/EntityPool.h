// The pools that entities of both worlds, and the behaviour objects that orders, quests and
// missions keep beside their entity, come from, so that a match allocates nothing from the heap
// while the pools last. An exhausted pool still serves, from the heap, after its one warning; the
// unit pool refuses instead.
// Definitions and their proxy entities are made on the heap. Skins have no pool: a skin exists
// only as the proxy of its definition.
//
// A kind is made here once its classes are in the program; a definition of another kind is not
// created (the definition system reports and skips it).
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Quest/QuestEnums.h"

#include <cstdint>

class Entity;
class EntityDef;
class IMissionDef;
class IQuestDef;
class Mission;
class Order;
class QuestBehavior;

class EntityPool
{
public:
    // Builds a mission behaviour in memory from the pool for the mission entity.
    using MissionMaker = Mission* (*)(Pool& pool, Entity* missionEntity);

    EntityPool();
    ~EntityPool();
    EntityPool(const EntityPool&) = delete;
    EntityPool& operator=(const EntityPool&) = delete;

    // The thirteen pools, in this order.
    void Setup();
    // Reports each pool's unreleased objects.
    void Teardown();

    // Whether a definition of the kind can be made.
    static bool CanCreateDef(EntityType entityType);
    // Whether an entity of the kind can be made in a world (CreateEntity).
    static bool CanCreateEntity(EntityType entityType);
    // How many entities of the kind its pool holds before it serves from the heap; 0 for a kind
    // that cannot be made in a world.
    static uint32_t EntityCapacity(EntityType entityType);
    // A new, empty definition of the kind from the heap; null for a kind that cannot be made (a
    // value outside the enumeration is reported).
    EntityDef* CreateDef(EntityType entityType);
    // For the debug size report: the bytes of a definition of the kind (a value outside the
    // enumeration is reported), and the bytes each entity of the kind takes in its pool (0 for a
    // kind without one).
    static uint32_t DefSize(EntityType entityType);
    uint32_t EntitySize(EntityType entityType);
    // The proxy entity of def from the heap (id -1, no world); null for a kind without an entity
    // class in the program.
    Entity* CreateProxy(EntityDef* def);
    // A new entity of def's kind from the kind's pool, not yet in a world; a skin, or a kind
    // without an entity class, is reported and answered with null. A unit finding its pool full is
    // refused with a log line (the other kinds go on from the heap).
    Entity* CreateEntity(EntityDef* def);
    // Destroys an entity made by CreateEntity and gives its memory back; a proxy or a skin is
    // reported and left alone.
    void ReleaseEntity(Entity* entity);
    // The behaviour of an order of the type for orderEntity, from the internal order pool; a type
    // without a behaviour in the program is reported and answered with null.
    Order* CreateInternalOrder(OrderType orderType, Entity* orderEntity);
    // Destroys a behaviour made by CreateInternalOrder and gives its memory back.
    void ReleaseInternalOrder(Order* order);
    // Whether the program holds the rules of the quest type.
    static bool HasInternalQuest(QuestType questType);
    // The behaviour of def's quest type for questEntity, from the internal quest pool; null for a
    // type whose rules the program does not hold (a value outside the enumeration is reported).
    QuestBehavior* CreateInternalQuest(const IQuestDef& def, Entity* questEntity);
    // Destroys a behaviour made by CreateInternalQuest and gives its memory back.
    void ReleaseInternalQuest(QuestBehavior* quest);
    // The behaviour of def's mission type for missionEntity, from the internal mission pool; null,
    // reported, for a value outside the enumeration.
    Mission* CreateMission(const IMissionDef& def, Entity* missionEntity);
    // Destroys a behaviour made by CreateMission and gives its memory back.
    void ReleaseMission(Mission* mission);
    // While set, every mission type's behaviour is made by maker instead (a test's kind); null
    // goes back to the types' own classes.
    void SetMissionStandIn(MissionMaker maker) { missionStandIn = maker; }
    // Tears down and destroys each definition's proxy, then the definition, in order, and
    // empties the list.
    void DestroyDefs(DynamicVector<EntityDef*>& defs);

    // The pool that holds entities of the kind; null for skins and values outside the enumeration.
    Pool* GetKindPool(EntityType entityType);
    Pool& GetInternalOrderPool() { return internalOrderPool; }
    Pool& GetInternalQuestPool() { return internalQuestPool; }
    Pool& GetInternalMissionPool() { return internalMissionPool; }

private:
    struct PoolSetup
    {
        Pool* pool;
        uint32_t maxCount;
        uint32_t objectSize;
    };
    static constexpr int32_t kPoolCount = 13;

    // In set-up order.
    void GetPoolSetups(PoolSetup (&setups)[kPoolCount]);

    Pool playerPool;
    Pool unitPool;
    Pool buffPool;
    Pool orderPool;
    Pool internalOrderPool;
    Pool abilityPool;
    Pool addonPool;
    Pool itemPool;
    Pool teamPool;
    Pool questPool;
    Pool internalQuestPool;
    Pool missionPool;
    Pool internalMissionPool;
    MissionMaker missionStandIn = nullptr;
    // The full unit pool is told once each time it fills, not at every refused unit.
    bool hasReportedFullUnitPool = false;
};

extern EntityPool* g_entityPool;
