/*
 * Creates and destroys definitions, their proxies, the entities of a world and the order, quest
 * and mission behaviours attached to them. Definitions and proxies are heap objects that
 * DestroyDefs deletes together; entities and behaviours are constructed in pool memory and go back
 * through the matching release method. A definition's entityType selects class, cast and pool, so
 * the switches over it have to agree. Setup sizes all pools from the table in GetPoolSetups and
 * has to come before the first entity or behaviour; Teardown walks the same table.
 */
#include "Game/Entity/EntityPool.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AbilityEntity.h"
#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Addon/AddonEntity.h"
#include "Game/Entity/Addon/AddonEntityDef.h"
#include "Game/Entity/Buff/BuffEntity.h"
#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/ItemEntity.h"
#include "Game/Entity/Item/ItemEntityDef.h"
#include "Game/Entity/Mission/DefendBaseMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/KillDragonMission.h"
#include "Game/Entity/Mission/KillHeroMission.h"
#include "Game/Entity/Mission/KingOfTheHillDragonDenMission.h"
#include "Game/Entity/Mission/LaneMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionEntity.h"
#include "Game/Entity/Mission/MissionEntityDef.h"
#include "Game/Entity/Mission/NecromancerMission.h"
#include "Game/Entity/Mission/QuestMission.h"
#include "Game/Entity/Mission/TrollBridgeTreasureMission.h"
#include "Game/Entity/Mission/VIPEscortMission.h"
#include "Game/Entity/Mission/VericPlagueMission.h"
#include "Game/Entity/Order/AttackOrder.h"
#include "Game/Entity/Order/HoldPositionOrder.h"
#include "Game/Entity/Order/MoveInRandomDirectionsOrder.h"
#include "Game/Entity/Order/MoveOnPointGroupOrder.h"
#include "Game/Entity/Order/MoveOrder.h"
#include "Game/Entity/Order/OrderEntity.h"
#include "Game/Entity/Order/PickUpOrder.h"
#include "Game/Entity/Order/UseAbilityOrder.h"
#include "Game/Entity/PlainEntityDef.h"
#include "Game/Entity/Player/PlayerEntity.h"
#include "Game/Entity/Player/PlayerEntityDef.h"
#include "Game/Entity/Quest/CaptureFaeWellQuest.h"
#include "Game/Entity/Quest/HauntedMinionsQuest.h"
#include "Game/Entity/Quest/HeavenEscortQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/KillAdjacentLaneTowersQuest.h"
#include "Game/Entity/Quest/KillDragonQuest.h"
#include "Game/Entity/Quest/KingOfTheHillQuest.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestEntity.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/Entity/Quest/RaiseGryphonQuest.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Quest/VIPEscortQuest.h"
#include "Game/Entity/Quest/VericPlagueQuest.h"
#include "Game/Entity/Skin/SkinEntity.h"
#include "Game/Entity/Skin/SkinEntityDef.h"
#include "Game/Entity/Team/TeamEntity.h"
#include "Game/Entity/Unit/UnitEntity.h"
#include "Game/Entity/Unit/UnitEntityDef.h"

#include <new>

EntityPool* g_entityPool = nullptr;

namespace
{
// A pool's slots take the largest class of its kind.
template <typename A, typename... Rest>
constexpr uint32_t LargestSize()
{
    // Compares the first size with the largest of the rest: for sizes 40, 64 and 48 the rest gives
    // 64, so the result is 64. The branch has to be if constexpr, because with an empty Rest the
    // recursive call would have no type for A and would not compile.
    if constexpr (sizeof...(Rest) == 0)
        return sizeof(A);
    else
        return sizeof(A) > LargestSize<Rest...>() ? static_cast<uint32_t>(sizeof(A)) : LargestSize<Rest...>();
}

// Every order behaviour fits a block of the internal order pool.
constexpr uint32_t kOrderBehaviourSize =
    LargestSize<MoveOrder, AttackOrder, UseAbilityOrder, PickUpOrder, MoveInRandomDirectionsOrder, HoldPositionOrder,
                MoveOnPointGroupOrder>();

// Every quest behaviour fits a block of the internal quest pool.
constexpr uint32_t kQuestBehaviourSize =
    LargestSize<TrollBridgeTreasureQuest, VIPEscortQuest, NecromancerQuest, HeavenEscortQuest, VericPlagueQuest,
                KillDragonQuest, KingOfTheHillQuest, KillAdjacentLaneTowersQuest, CaptureFaeWellQuest,
                RaiseGryphonQuest, HauntedMinionsQuest>();

// Every mission behaviour fits a block of the internal mission pool; the kinds join the list with
// their classes.
constexpr uint32_t kMissionBehaviourSize = LargestSize<Mission, LaneMission, KillHeroMission, DefendBaseMission>();

// Each kind that has a definition class, with it; false for the others.
template <typename Visit>
bool VisitDefClass(EntityType entityType, Visit&& visit)
{
    // The null pointers are only type tags: the visitor takes the class from the pointer's type
    // and must not dereference it. CreateDef and DefSize both go through here, so they cannot
    // disagree about a kind's class. A new kind needs a case here and one in CanCreateDef.
    switch (entityType)
    {
    case EntityType::Player:
        visit(static_cast<PlayerEntityDef*>(nullptr));
        return true;
    // Orders and teams have no definition class of their own and share the plain one.
    case EntityType::Order:
    case EntityType::Team:
        visit(static_cast<PlainEntityDef*>(nullptr));
        return true;
    case EntityType::Unit:
        visit(static_cast<UnitEntityDef*>(nullptr));
        return true;
    case EntityType::Buff:
        visit(static_cast<BuffEntityDef*>(nullptr));
        return true;
    case EntityType::Ability:
        visit(static_cast<AbilityEntityDef*>(nullptr));
        return true;
    case EntityType::Addon:
        visit(static_cast<AddonEntityDef*>(nullptr));
        return true;
    case EntityType::Item:
        visit(static_cast<ItemEntityDef*>(nullptr));
        return true;
    case EntityType::Quest:
        visit(static_cast<QuestEntityDef*>(nullptr));
        return true;
    case EntityType::Mission:
        visit(static_cast<MissionEntityDef*>(nullptr));
        return true;
    case EntityType::Skin:
        visit(static_cast<SkinEntityDef*>(nullptr));
        return true;
    default:
        return false;
    }
}

// An order, quest or mission behaviour of the entity, in an item of the kind's internal pool.
template <typename Behaviour>
Behaviour* NewBehaviour(Pool& pool, Entity* entity)
{
    // Asks for the size of the actual class, which may be smaller than the pool's block.
    void* memory = pool.Allocate(sizeof(Behaviour));
    if (!ASSERT(memory != NULL))
        return nullptr;
    // Constructed in place, so the object must not be deleted: the release methods call the
    // destructor and hand the block back to the same pool.
    return new (memory) Behaviour(entity);
}
} // namespace

// Only names the pools; their object sizes and counts are given in Setup.
EntityPool::EntityPool()
    : playerPool("EntityPool-Player", true)
    , unitPool("EntityPool-Unit", true)
    , buffPool("EntityPool-Buff", true)
    , orderPool("EntityPool-Order", true)
    , internalOrderPool("EntityPool-InternalOrder", true)
    , abilityPool("EntityPool-Ability", true)
    , addonPool("EntityPool-Addon", true)
    , itemPool("EntityPool-Item", true)
    , teamPool("EntityPool-Team", true)
    , questPool("EntityPool-QuestPool", true)
    , internalQuestPool("EntityPool-InternalQuest", true)
    , missionPool("EntityPool-MissionPool", true)
    , internalMissionPool("EntityPool-InternalMission", true)
{
}

// Does not call Teardown; that is a separate step for the owner.
EntityPool::~EntityPool() = default;

// The one table of pool, object count and object size, shared by Setup, Teardown and EntitySize.
// Orders, quests and missions have two rows each, one for the entity and one for its behaviour,
// with the same count so that each entity can have one behaviour.
void EntityPool::GetPoolSetups(PoolSetup (&setups)[kPoolCount])
{
    // kPoolCount has to match the number of rows: one row too many does not compile, but a missing
    // one would leave an entry that names no pool.
    const PoolSetup table[kPoolCount] = {
        {&playerPool, EntityCapacity(EntityType::Player), sizeof(PlayerEntity)},
        {&unitPool, EntityCapacity(EntityType::Unit), sizeof(UnitEntity)},
        {&buffPool, EntityCapacity(EntityType::Buff), sizeof(BuffEntity)},
        {&orderPool, EntityCapacity(EntityType::Order), sizeof(OrderEntity)},
        {&internalOrderPool, EntityCapacity(EntityType::Order), kOrderBehaviourSize},
        {&abilityPool, EntityCapacity(EntityType::Ability), sizeof(AbilityEntity)},
        {&addonPool, EntityCapacity(EntityType::Addon), sizeof(AddonEntity)},
        {&itemPool, EntityCapacity(EntityType::Item), sizeof(ItemEntity)},
        {&teamPool, EntityCapacity(EntityType::Team), sizeof(TeamEntity)},
        {&questPool, EntityCapacity(EntityType::Quest), sizeof(QuestEntity)},
        {&internalQuestPool, EntityCapacity(EntityType::Quest), kQuestBehaviourSize},
        {&missionPool, EntityCapacity(EntityType::Mission), sizeof(MissionEntity)},
        {&internalMissionPool, EntityCapacity(EntityType::Mission), kMissionBehaviourSize},
    };
    for (int32_t i = 0; i < kPoolCount; ++i)
        setups[i] = table[i];
}

void EntityPool::Setup()
{
    PoolSetup setups[kPoolCount];
    GetPoolSetups(setups);
    for (const PoolSetup& setup : setups)
        setup.pool->Setup(setup.objectSize, setup.maxCount);
}

void EntityPool::Teardown()
{
    PoolSetup setups[kPoolCount];
    GetPoolSetups(setups);
    for (const PoolSetup& setup : setups)
    {
        // Pools that were not set up are passed over, so Teardown can follow a Setup that never
        // ran.
        if (setup.pool->IsSetup())
            setup.pool->Teardown();
    }
}

// Lets a caller test a kind without the assert that CreateDef raises. It must list the same kinds
// as VisitDefClass: a kind listed only here would pass the test and then get null.
bool EntityPool::CanCreateDef(EntityType entityType)
{
    switch (entityType)
    {
    case EntityType::Player:
    case EntityType::Unit:
    case EntityType::Buff:
    case EntityType::Order:
    case EntityType::Ability:
    case EntityType::Addon:
    case EntityType::Item:
    case EntityType::Skin:
    case EntityType::Team:
    case EntityType::Quest:
    case EntityType::Mission:
        return true;
    default:
        return false;
    }
}

// The kinds of CanCreateDef without Skin, which has a definition and a proxy but no pool and no
// case in CreateEntity.
bool EntityPool::CanCreateEntity(EntityType entityType)
{
    return entityType == EntityType::Player || entityType == EntityType::Unit || entityType == EntityType::Buff ||
           entityType == EntityType::Order || entityType == EntityType::Ability || entityType == EntityType::Addon ||
           entityType == EntityType::Item || entityType == EntityType::Team || entityType == EntityType::Quest ||
           entityType == EntityType::Mission;
}

// The number of objects, not bytes, that a kind's pool is set up for. For orders, quests and
// missions the number serves two pools: 2400 orders mean 2400 order entities and 2400 order
// behaviours. A kind without a pool gives 0.
uint32_t EntityPool::EntityCapacity(EntityType entityType)
{
    switch (entityType)
    {
    case EntityType::Player:
        return 32;
    case EntityType::Unit:
        return 1200;
    case EntityType::Buff:
    case EntityType::Order:
        return 2400;
    case EntityType::Ability:
        return 3600;
    case EntityType::Addon:
        return 6000;
    case EntityType::Item:
        return 448;
    case EntityType::Team:
        return 4;
    case EntityType::Quest:
        return 30;
    case EntityType::Mission:
        return 50;
    default:
        return 0;
    }
}

// The new definition is only constructed. The caller sets its entityType and name, reads its body
// and attaches the proxy, as EntityDefSystem::LoadEntity does.
EntityDef* EntityPool::CreateDef(EntityType entityType)
{
    EntityDef* def = nullptr;
    // The lambda is a template, instantiated for each definition class, so Def is the real class
    // and new makes the full object. For a kind without a class it is not called, and null is
    // returned after the assert.
    if (!VisitDefClass(entityType, [&def]<typename Def>(Def*) { def = new Def(); }))
        ASSERT(false);
    return def;
}

uint32_t EntityPool::DefSize(EntityType entityType)
{
    uint32_t size = 0;
    // Uses the pointer's type alone; no definition is constructed to measure it.
    if (!VisitDefClass(entityType, [&size]<typename Def>(Def*) { size = static_cast<uint32_t>(sizeof(Def)); }))
        ASSERT(false);
    return size;
}

// Looks the size up in the pool table instead of a switch of its own, so it is the size Setup gave
// the pool.
uint32_t EntityPool::EntitySize(EntityType entityType)
{
    const Pool* kindPool = GetKindPool(entityType);
    PoolSetup setups[kPoolCount];
    GetPoolSetups(setups);
    for (const PoolSetup& setup : setups)
    {
        // GetKindPool never returns a behaviour pool, so for an order this finds
        // sizeof(OrderEntity) and not kOrderBehaviourSize. For a kind without a pool kindPool is
        // null, no row matches and the result is 0.
        if (setup.pool == kindPool)
            return setup.objectSize;
    }
    return 0;
}

// Proxies are allocated with new and not from the pools, so they use up none of a kind's capacity.
// They must be deleted by DestroyDefs and not passed to ReleaseEntity, which refuses them.
Entity* EntityPool::CreateProxy(EntityDef* def)
{
    if (!ASSERT(def != NULL))
        return nullptr;
    // The casts below are unchecked, so entityType must be the kind the definition was created
    // with in CreateDef.
    switch (def->entityType)
    {
    case EntityType::Player:
        return new PlayerEntity(static_cast<PlayerEntityDef*>(def));
    case EntityType::Team:
        return new TeamEntity(def);
    case EntityType::Unit:
        return new UnitEntity(static_cast<UnitEntityDef*>(def));
    case EntityType::Buff:
        return new BuffEntity(static_cast<BuffEntityDef*>(def));
    case EntityType::Order:
        return new OrderEntity(def);
    case EntityType::Ability:
        return new AbilityEntity(static_cast<AbilityEntityDef*>(def));
    case EntityType::Addon:
        return new AddonEntity(static_cast<AddonEntityDef*>(def));
    case EntityType::Item:
        return new ItemEntity(static_cast<ItemEntityDef*>(def));
    case EntityType::Skin:
        return new SkinEntity(static_cast<SkinEntityDef*>(def));
    case EntityType::Quest:
        return new QuestEntity(static_cast<QuestEntityDef*>(def));
    case EntityType::Mission:
        return new MissionEntity(static_cast<MissionEntityDef*>(def));
    // Invalid is reported as a caller's error, while any other kind without a case gives null
    // silently.
    case EntityType::Invalid:
        ASSERT(false);
        return nullptr;
    default:
        return nullptr;
    }
}

// Constructs an entity in a block of its kind's pool. As in CreateProxy, the cast relies on
// entityType matching the definition's class. The pool used in each case must be the one
// GetKindPool names for the kind, since ReleaseEntity returns the block there. Null means that
// nothing was created, so callers have to check the result.
Entity* EntityPool::CreateEntity(EntityDef* def)
{
    if (!ASSERT(def != NULL))
        return nullptr;
    switch (def->entityType)
    {
    case EntityType::Player:
    {
        void* memory = playerPool.Allocate(sizeof(PlayerEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) PlayerEntity(static_cast<PlayerEntityDef*>(def));
    }
    case EntityType::Team:
    {
        void* memory = teamPool.Allocate(sizeof(TeamEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) TeamEntity(def);
    }
    case EntityType::Unit:
    {
        // Units are what data and commands can ask for in numbers: past the pool they are refused,
        // so a world cannot grow without bound on the heap.
        if (unitPool.ObjectCount() >= unitPool.MaxObjectCount())
        {
            // Prints once per period of a full pool. With all 1200 units in use, the first refused
            // request prints and the following ones are silent.
            if (!hasReportedFullUnitPool)
                OUTPUT_PRINT("Pool(%s) is full at %u units: no further unit is created while it is", unitPool.Name(),
                             unitPool.MaxObjectCount());
            hasReportedFullUnitPool = true;
            return nullptr;
        }
        // There is room again, so the next time the pool fills up it is reported anew.
        hasReportedFullUnitPool = false;
        void* memory = unitPool.Allocate(sizeof(UnitEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) UnitEntity(static_cast<UnitEntityDef*>(def));
    }
    case EntityType::Buff:
    {
        void* memory = buffPool.Allocate(sizeof(BuffEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) BuffEntity(static_cast<BuffEntityDef*>(def));
    }
    case EntityType::Order:
    {
        void* memory = orderPool.Allocate(sizeof(OrderEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) OrderEntity(def);
    }
    case EntityType::Ability:
    {
        void* memory = abilityPool.Allocate(sizeof(AbilityEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) AbilityEntity(static_cast<AbilityEntityDef*>(def));
    }
    case EntityType::Addon:
    {
        void* memory = addonPool.Allocate(sizeof(AddonEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) AddonEntity(static_cast<AddonEntityDef*>(def));
    }
    case EntityType::Item:
    {
        void* memory = itemPool.Allocate(sizeof(ItemEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) ItemEntity(static_cast<ItemEntityDef*>(def));
    }
    case EntityType::Quest:
    {
        void* memory = questPool.Allocate(sizeof(QuestEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) QuestEntity(static_cast<QuestEntityDef*>(def));
    }
    case EntityType::Mission:
    {
        void* memory = missionPool.Allocate(sizeof(MissionEntity));
        if (!ASSERT(memory != NULL))
            return nullptr;
        return new (memory) MissionEntity(static_cast<MissionEntityDef*>(def));
    }
    // Skin ends here along with Invalid: skins exist only as definitions and proxies.
    default:
        ASSERT(false);
        return nullptr;
    }
}

void EntityPool::ReleaseEntity(Entity* entity)
{
    // A proxy came from new, so its memory belongs to no pool.
    if (!ASSERT(entity != NULL) || !ASSERT(!entity->IsProxy()))
        return;
    // The pool is found through the definition before the destructor runs, because the entity must
    // not be read afterwards. The definition therefore has to outlive its entities: DestroyDefs
    // may only run once they are released.
    Pool* pool = entity->Def() != nullptr ? GetKindPool(entity->Def()->entityType) : nullptr;
    if (!ASSERT(pool != NULL))
        return;
    // Called by hand because the entity was built with placement new; delete would give pool
    // memory to the heap.
    entity->~Entity();
    pool->Release(entity);
}

// Makes the behaviour part of an order, while the order's entity lives in orderPool. Every class
// made here must also be named in kOrderBehaviourSize, from which the blocks of internalOrderPool
// get their size.
Order* EntityPool::CreateInternalOrder(OrderType orderType, Entity* orderEntity)
{
    switch (orderType)
    {
    case OrderType::Move:
        return NewBehaviour<MoveOrder>(internalOrderPool, orderEntity);
    case OrderType::MoveInRandomDirections:
        return NewBehaviour<MoveInRandomDirectionsOrder>(internalOrderPool, orderEntity);
    case OrderType::HoldPosition:
        return NewBehaviour<HoldPositionOrder>(internalOrderPool, orderEntity);
    case OrderType::MoveOnPointGroup:
        return NewBehaviour<MoveOnPointGroupOrder>(internalOrderPool, orderEntity);
    case OrderType::PickUp:
        return NewBehaviour<PickUpOrder>(internalOrderPool, orderEntity);
    case OrderType::Attack:
        return NewBehaviour<AttackOrder>(internalOrderPool, orderEntity);
    case OrderType::UseAbility:
        return NewBehaviour<UseAbilityOrder>(internalOrderPool, orderEntity);
    // An unknown type is reported and leaves the order entity without a behaviour.
    default:
        ASSERT(false);
        return nullptr;
    }
}

// The counterpart of CreateInternalOrder: only orders made there may be passed, as the block goes
// back to internalOrderPool. The order entity is not touched and is released on its own.
void EntityPool::ReleaseInternalOrder(Order* order)
{
    if (!ASSERT(order != NULL))
        return;
    order->~Order();
    internalOrderPool.Release(order);
}

// Tells in advance whether CreateInternalQuest has a class for the type. The two lists must be
// kept the same: a type missing here would be reported as having no behaviour although one can be
// made.
bool EntityPool::HasInternalQuest(QuestType questType)
{
    return questType == QuestType::TrollBridgeTreasure || questType == QuestType::VIPEscort ||
           questType == QuestType::Necromancer || questType == QuestType::HeavenEscort ||
           questType == QuestType::VericPlague || questType == QuestType::KillDragon ||
           questType == QuestType::KingOfTheHillDragon || questType == QuestType::KillLaneTowers ||
           questType == QuestType::CaptureFaeWell || questType == QuestType::RaiseGryphon ||
           questType == QuestType::HauntedMinions;
}

// Picks the class by the definition's questType and constructs it in internalQuestPool. A new
// class also belongs in kQuestBehaviourSize and in HasInternalQuest.
QuestBehavior* EntityPool::CreateInternalQuest(const IQuestDef& def, Entity* questEntity)
{
    switch (def.questType)
    {
    case QuestType::KillLaneTowers:
        return NewBehaviour<KillAdjacentLaneTowersQuest>(internalQuestPool, questEntity);
    case QuestType::VericPlague:
        return NewBehaviour<VericPlagueQuest>(internalQuestPool, questEntity);
    case QuestType::TrollBridgeTreasure:
        return NewBehaviour<TrollBridgeTreasureQuest>(internalQuestPool, questEntity);
    case QuestType::VIPEscort:
        return NewBehaviour<VIPEscortQuest>(internalQuestPool, questEntity);
    case QuestType::Necromancer:
        return NewBehaviour<NecromancerQuest>(internalQuestPool, questEntity);
    case QuestType::HeavenEscort:
        return NewBehaviour<HeavenEscortQuest>(internalQuestPool, questEntity);
    case QuestType::KillDragon:
        return NewBehaviour<KillDragonQuest>(internalQuestPool, questEntity);
    case QuestType::KingOfTheHillDragon:
        return NewBehaviour<KingOfTheHillQuest>(internalQuestPool, questEntity);
    case QuestType::CaptureFaeWell:
        return NewBehaviour<CaptureFaeWellQuest>(internalQuestPool, questEntity);
    case QuestType::HauntedMinions:
        return NewBehaviour<HauntedMinionsQuest>(internalQuestPool, questEntity);
    case QuestType::RaiseGryphon:
        return NewBehaviour<RaiseGryphonQuest>(internalQuestPool, questEntity);
    default:
        // Separates two cases that both give null: a type within the known range that has no class
        // passes silently, while a value outside the range is reported.
        ASSERT_AS(def.questType >= QuestType::KillLaneTowers && static_cast<int32_t>(def.questType) < kQuestTypeCount,
                  "false");
        // Each further type's behaviour is made here once its class is in the program.
        return nullptr;
    }
}

// Destroys the behaviour only; the quest's entity goes back to questPool through ReleaseEntity.
void EntityPool::ReleaseInternalQuest(QuestBehavior* quest)
{
    if (!ASSERT(quest != NULL))
        return;
    quest->~QuestBehavior();
    internalQuestPool.Release(quest);
}

Mission* EntityPool::CreateMission(const IMissionDef& def, Entity* missionEntity)
{
    const MissionType missionType = def._missionType;
    // Checked before missionStandIn, so that function is called only for types within the range.
    if (!ASSERT_AS(missionType >= MissionType::TrollBridgeTreasure &&
                       static_cast<int32_t>(missionType) < kMissionTypeCount,
                   "false"))
        return nullptr;
    // When set, it replaces the behaviour of every mission type. It is given the pool because
    // ReleaseMission hands whatever it returned back to internalMissionPool, so the mission must
    // be allocated there.
    if (missionStandIn != nullptr)
        return missionStandIn(internalMissionPool, missionEntity);
    // There is no default case: a type that no case handles leaves the switch and gets the null at
    // the end.
    switch (missionType)
    {
    case MissionType::Lane:
        return NewBehaviour<LaneMission>(internalMissionPool, missionEntity);
    case MissionType::KillHero:
        return NewBehaviour<KillHeroMission>(internalMissionPool, missionEntity);
    case MissionType::DefendBase:
        return NewBehaviour<DefendBaseMission>(internalMissionPool, missionEntity);
    case MissionType::TrollBridgeTreasure:
        return NewBehaviour<TrollBridgeTreasureMission>(internalMissionPool, missionEntity);
    case MissionType::KillDragon:
        return NewBehaviour<KillDragonMission>(internalMissionPool, missionEntity);
    case MissionType::KingOfTheHillDragonDen:
        return NewBehaviour<KingOfTheHillDragonDenMission>(internalMissionPool, missionEntity);
    case MissionType::Necromancer:
        return NewBehaviour<NecromancerMission>(internalMissionPool, missionEntity);
    case MissionType::VIPEscort:
        return NewBehaviour<VIPEscortMission>(internalMissionPool, missionEntity);
    case MissionType::VericPlague:
        return NewBehaviour<VericPlagueMission>(internalMissionPool, missionEntity);
    // These quests get no mission behaviour: theirs finishes at once.
    case MissionType::KillLaneTowers:
    case MissionType::HeavenEscort:
    case MissionType::RaiseGryphon:
    case MissionType::HauntedMinions:
    case MissionType::CaptureFaeWell:
        return NewBehaviour<QuestMission>(internalMissionPool, missionEntity);
    case MissionType::Invalid:
        break;
    }
    return nullptr;
}

// Takes missions from either path of CreateMission, since both are given internalMissionPool.
void EntityPool::ReleaseMission(Mission* mission)
{
    if (!ASSERT(mission != NULL))
        return;
    mission->~Mission();
    internalMissionPool.Release(mission);
}

// Deletes the definitions with their proxies and empties the caller's list. The list is passed by
// reference, so EntityDefSystem is left without pointers to deleted objects, which its destructor
// checks.
void EntityPool::DestroyDefs(DynamicVector<EntityDef*>& defs)
{
    for (EntityDef* def : defs)
    {
        // Null entries are allowed and passed over.
        if (def == nullptr)
            continue;
        Entity* proxy = def->proxyEntity;
        if (proxy != nullptr)
        {
            ASSERT(proxy->IsProxy());
            // The order matters: the proxy is torn down while it is still whole, then deleted, and
            // the definition goes last because the proxy was constructed with a pointer to it.
            proxy->TeardownProxy();
            delete proxy;
            // Cleared so that the definition does not hold a dangling pointer while it is being
            // deleted.
            def->proxyEntity = nullptr;
        }
        delete def;
    }
    defs.Clear();
}

// Maps a kind to the pool of its entities, never to a behaviour pool. ReleaseEntity and EntitySize
// depend on it, so a kind added to CreateEntity needs a case here too; without one its entities
// could not be released.
Pool* EntityPool::GetKindPool(EntityType entityType)
{
    switch (entityType)
    {
    case EntityType::Player:
        return &playerPool;
    case EntityType::Unit:
        return &unitPool;
    case EntityType::Buff:
        return &buffPool;
    case EntityType::Order:
        return &orderPool;
    case EntityType::Ability:
        return &abilityPool;
    case EntityType::Addon:
        return &addonPool;
    case EntityType::Item:
        return &itemPool;
    case EntityType::Team:
        return &teamPool;
    case EntityType::Quest:
        return &questPool;
    case EntityType::Mission:
        return &missionPool;
    // Skin and Invalid have no pool. ReleaseEntity asserts on this null, and EntitySize turns it
    // into 0.
    default:
        return nullptr;
    }
}
