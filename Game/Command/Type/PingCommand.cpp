#include "Game/Command/Type/PingCommand.h"

void PingCommand::Read(Archive& archive)
{
    archive.ReadVector3("position", position);
    anchorUnitId.Read("anchorUnitId", archive);
    ReadEnum(archive, "pingType", pingType);
}

void PingCommand::Write(Archive& archive)
{
    archive.WriteVector3("position", position);
    anchorUnitId.Write("anchorUnitId", archive);
    WriteEnum(archive, "pingType", pingType);
}

void PingCommand::Execute(World&, int32_t)
{
}
