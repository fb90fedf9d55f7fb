/*
 * Hands each entity operation to the owned unit part, so the entity itself adds no behavior here.
 */
#include "Game/Entity/Unit/UnitEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/UnitEntityDef.h"

// The Entity base is constructed before the member unit, so its constructor may keep the address
// it gets but must not use the part yet.
UnitEntity::UnitEntity(UnitEntityDef* def)
    : Entity(def, &unit)
    , unit(this, def != nullptr ? &def->iUnitDef : nullptr)
{
}

UnitEntity::~UnitEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEntity)

template <typename Io>
void UnitEntity::Visit(Io& io)
{
    // Inline takes no field name, unlike Object.
    io.Inline(unit);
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
