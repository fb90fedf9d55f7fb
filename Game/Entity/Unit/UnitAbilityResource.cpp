#include "Game/Entity/Unit/UnitAbilityResource.h"

void UnitAbilityResource::Read(Archive& archive)
{
    ReadEnum(archive, "type", type);
    archive.ReadFloat("baseMaxPoints", baseMaxPoints);
    archive.ReadFloat("perLevelMaxPoints", perLevelMaxPoints);
    archive.ReadFloat("basePointRestoreRate", basePointRestoreRate);
    archive.ReadFloat("perLevelPointRestoreRate", perLevelPointRestoreRate);
}

void UnitAbilityResource::Write(Archive& archive)
{
    WriteEnum(archive, "type", type);
    archive.WriteFloat("baseMaxPoints", baseMaxPoints);
    archive.WriteFloat("perLevelMaxPoints", perLevelMaxPoints);
    archive.WriteFloat("basePointRestoreRate", basePointRestoreRate);
    archive.WriteFloat("perLevelPointRestoreRate", perLevelPointRestoreRate);
}
