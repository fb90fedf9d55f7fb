#include "Game/Entity/Unit/UnitWaveUnitDef.h"

void UnitWaveUnitDef::Read(Archive& archive)
{
    archive.ReadField("defaultUnitDefId", defaultUnitDefId);
    archive.ReadVector2("offset", offset);
}

void UnitWaveUnitDef::Write(Archive& archive)
{
    archive.WriteField("defaultUnitDefId", defaultUnitDefId);
    archive.WriteVector2("offset", offset);
}
