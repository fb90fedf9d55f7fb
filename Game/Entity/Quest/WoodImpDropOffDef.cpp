#include "Game/Entity/Quest/WoodImpDropOffDef.h"

void WoodImpDropOffDef::Read(Archive& archive)
{
    archive.ReadField("unitDefId", unitDefId);
    archive.ReadInt("dropOffValue", dropOffValue);
}

void WoodImpDropOffDef::Write(Archive& archive)
{
    archive.WriteField("unitDefId", unitDefId);
    archive.WriteInt("dropOffValue", dropOffValue);
}
