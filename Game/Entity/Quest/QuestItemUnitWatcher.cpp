/*
 * Keeps two lists of entities matched by definition and archives them as references. Creation
 * events fill the lists, and Clear or the owner's release handling empties them, which has to
 * happen before destruction.
 */
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

QuestItemUnitWatcher::QuestItemUnitWatcher(const EntityDefId& itemDefId, const EntityDefId& unitDefId)
    : itemDefId(itemDefId)
    , unitDefId(unitDefId)
{
}

QuestItemUnitWatcher::~QuestItemUnitWatcher()
{
    ASSERT_AS(items.Count() == 0, "items.Count() == 0");
    ASSERT_AS(units.Count() == 0, "units.Count() == 0");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(QuestItemUnitWatcher)

template <typename Io>
void QuestItemUnitWatcher::Visit(Io& io)
{
    io.Field("itemDefId", itemDefId);
    io.Field("unitDefId", unitDefId);
    // Without a world state there is no registry to resolve references, so just the two definition
    // ids are archived.
    WorldEntities* entities = io.EntitiesIfAny();
    if (entities == nullptr)
        return;
    io.EntityReferenceList(*entities, "items", items, EntityType::Item);
    io.EntityReferenceList(*entities, "units", units, EntityType::Unit);
}

void QuestItemUnitWatcher::GetChecksum(int32_t& checksum) const
{
    // Summed unsigned, where overflow wraps; a signed sum could overflow with undefined behaviour.
    const uint32_t sum = static_cast<uint32_t>(itemDefId.ResolvedIndex(true)) +
                         static_cast<uint32_t>(unitDefId.ResolvedIndex(true)) + items.IdChecksum() + units.IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

void QuestItemUnitWatcher::OnItemCreated(Entity& item)
{
    if (item.IsOfDef(itemDefId))
        items.AddUnique(&item);
}

void QuestItemUnitWatcher::OnUnitCreated(Entity& unit)
{
    if (unit.IsOfDef(unitDefId))
        units.AddUnique(&unit);
}

void QuestItemUnitWatcher::Clear()
{
    // Each entity leaves the list before it is released, so the loop advances even when the item
    // has no world, and a release event finds nothing left to remove.
    while (!items.IsEmpty())
    {
        Entity* item = items.First();
        items.TryRemove(item);
        World* world = item->World();
        if (world != nullptr)
            world->Entities().ReleaseItem(item, true);
    }
    // Same order as for items: the unit is unlisted before its death can reach the quest's events.
    while (!units.IsEmpty())
    {
        Entity* unit = units.First();
        units.TryRemove(unit);
        if (unit->IUnit() != nullptr)
            unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
}
