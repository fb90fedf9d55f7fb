#include "Game/Entity/Addon/AddonEntity.h"

#include "Game/Entity/Addon/AddonEntityDef.h"

AddonEntity::AddonEntity(AddonEntityDef* def)
    : Entity(def)
    , addon(this, def != nullptr ? &def->iAddonDef : nullptr)
{
}

AddonEntity::~AddonEntity() = default;

void AddonEntity::Read(Archive& archive)
{
    addon.Read(archive);
}

void AddonEntity::Write(Archive& archive)
{
    addon.Write(archive);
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
