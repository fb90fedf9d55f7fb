#include "Game/Entity/Unit/UnitEntity.h"

#include "Game/Entity/Unit/UnitEntityDef.h"

UnitEntity::UnitEntity(UnitEntityDef* def)
    : Entity(def)
    , unit(this, def != nullptr ? &def->iUnitDef : nullptr)
{
}

UnitEntity::~UnitEntity() = default;

void UnitEntity::Read(Archive& archive)
{
    unit.Read(archive);
}

void UnitEntity::Write(Archive& archive)
{
    unit.Write(archive);
}

void UnitEntity::OnCreated(const CreateUnitParams* params)
{
    unit.OnCreated(params);
}

void UnitEntity::OnReleased()
{
    unit.OnReleased();
}

void UnitEntity::TeardownProxy()
{
    unit.TeardownProxy();
}

void UnitEntity::OnDefChanged()
{
    unit.OnDefChanged();
}

void UnitEntity::RestoreNonArchivableState()
{
    unit.RestoreNonArchivableState();
}

void UnitEntity::GetChecksum(int32_t& checksum) const
{
    unit.GetChecksum(checksum);
}
