#include "Game/World/WorldGameMode.h"

void WorldGameMode::Read(Archive& archive)
{
    archive.ReadString("id", id.GetBuffer(), kIdCapacity);
    archive.ReadField("displayName", displayName);
    ReadEnum(archive, "playerSlotConfiguration", playerSlotConfiguration);
    ReadEnum(archive, "scriptType", scriptType);
    ReadEnum(archive, "aiDifficulty", aiDifficulty);
}

void WorldGameMode::Write(Archive& archive)
{
    archive.WriteString("id", id.GetBuffer(), kIdCapacity);
    archive.WriteField("displayName", displayName);
    WriteEnum(archive, "playerSlotConfiguration", playerSlotConfiguration);
    WriteEnum(archive, "scriptType", scriptType);
    WriteEnum(archive, "aiDifficulty", aiDifficulty);
}
