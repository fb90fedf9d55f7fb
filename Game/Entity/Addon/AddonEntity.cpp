/*
 * Ties the add-on part to the entity's life: creation, release, teardown and restoring each run
 * the base first and then the part, while the checksum comes from the part alone.
 */
#include "Game/Entity/Addon/AddonEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Addon/AddonEntityDef.h"

// A null definition is passed on as null; taking the address of its member would not be valid.
AddonEntity::AddonEntity(AddonEntityDef* def)
    : Entity(def)
    , addon(this, def != nullptr ? &def->iAddonDef : nullptr)
{
}

AddonEntity::~AddonEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(AddonEntity)

template <typename Io>
void AddonEntity::Visit(Io& io)
{
    io.Inline(addon);
}

void AddonEntity::GetChecksum(int32_t& checksum) const
{
    addon.GetChecksum(checksum);
}

void AddonEntity::OnCreated(const CreateUnitParams* params)
{
    Entity::OnCreated(params);
    addon.OnCreated();
}

// Release keeps the same order as creation instead of reversing it, so the part is released after
// the base has finished its own release.
void AddonEntity::OnReleased()
{
    Entity::OnReleased();
    addon.OnReleased();
}

void AddonEntity::TeardownProxy()
{
    Entity::TeardownProxy();
    addon.TeardownProxy();
}

void AddonEntity::RestoreNonArchivableState()
{
    Entity::RestoreNonArchivableState();
    addon.RestoreNonArchivableState();
}
