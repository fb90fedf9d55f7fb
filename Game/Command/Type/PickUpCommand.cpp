#include "Game/Command/Type/PickUpCommand.h"

void PickUpCommand::Read(Archive& archive)
{
    ReadList(archive, "sourceIdCount", "sourceId", sourceIds);
    targetId.Read("targetId", archive);
    archive.ReadBool("isQueued", isQueued);
}

void PickUpCommand::Write(Archive& archive)
{
    WriteList(archive, "sourceIdCount", "sourceId", sourceIds);
    targetId.Write("targetId", archive);
    archive.WriteBool("isQueued", isQueued);
}

void PickUpCommand::Execute(World&, int32_t)
{
}
