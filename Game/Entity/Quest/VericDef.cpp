#include "Game/Entity/Quest/VericDef.h"

void VericDef::Read(Archive& archive)
{
    archive.ReadField("unitDefId", unitDefId);
    archive.ReadInt("count", count);
    archive.ReadInt("peltValue", peltValue);
}

void VericDef::Write(Archive& archive)
{
    archive.WriteField("unitDefId", unitDefId);
    archive.WriteInt("count", count);
    archive.WriteInt("peltValue", peltValue);
}
