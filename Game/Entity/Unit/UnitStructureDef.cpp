#include "Game/Entity/Unit/UnitStructureDef.h"

void UnitStructureDef::Read(Archive& archive)
{
    archive.ReadBool("isStructure", isStructure);
    if (!isStructure)
        return;
    archive.ReadBool("isLaneInhibitor", isLaneInhibitor);
    archive.ReadBool("isTower", isTower);
}

void UnitStructureDef::Write(Archive& archive)
{
    archive.WriteBool("isStructure", isStructure);
    if (!isStructure)
        return;
    archive.WriteBool("isLaneInhibitor", isLaneInhibitor);
    archive.WriteBool("isTower", isTower);
}
