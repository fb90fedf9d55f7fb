#include "Game/World/Save/WorldSaveHeader.h"

void WorldSaveHeader::Read(Archive& archive)
{
    archive.ReadObject("playerSlots", playerSlots);
    archive.ReadString("worldGameModeId", worldGameModeId.GetBuffer(), kGameModeIdCapacity);
    archive.ReadInt("tick", tick);
    archive.ReadObject("checksum", checksum);
    archive.ReadObject("exeVersionInfo", exeVersionInfo);
}

void WorldSaveHeader::Write(Archive& archive)
{
    archive.WriteObject("playerSlots", playerSlots);
    archive.WriteString("worldGameModeId", worldGameModeId.GetBuffer(), kGameModeIdCapacity);
    archive.WriteInt("tick", tick);
    archive.WriteObject("checksum", checksum);
    archive.WriteObject("exeVersionInfo", exeVersionInfo);
}
