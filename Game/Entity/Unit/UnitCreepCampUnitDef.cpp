#include "Game/Entity/Unit/UnitCreepCampUnitDef.h"

void UnitCreepCampUnitDef::Read(Archive& archive)
{
    archive.ReadField("id", id);
    archive.ReadVector2("offset", offset);
}

void UnitCreepCampUnitDef::Write(Archive& archive)
{
    archive.WriteField("id", id);
    archive.WriteVector2("offset", offset);
}
