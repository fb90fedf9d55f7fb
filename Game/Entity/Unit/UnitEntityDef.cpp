#include "Game/Entity/Unit/UnitEntityDef.h"

void UnitEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iUnitDef", iUnitDef);
}

void UnitEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iUnitDef", iUnitDef);
}

void UnitEntityDef::OnLoaded()
{
    iUnitDef.OnLoaded();
}

void UnitEntityDef::Validate(const EntityDef* requestingDef)
{
    iUnitDef.Validate(requestingDef != nullptr ? requestingDef : this);
}
