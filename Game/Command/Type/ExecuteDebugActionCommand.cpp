#include "Game/Command/Type/ExecuteDebugActionCommand.h"

#include "Core/Type/EnumNames.h"

void ExecuteDebugActionCommand::Read(Archive& archive)
{
    ReadEnumNumber(archive, "action", action);
    ReadList(archive, "entityIds", "entityIds", entityIds);
    archive.ReadVector3("position", position);
    archive.ReadFloat("actionAmount", actionAmount);
    entityDefId.Read("entityDefId", archive);
    archive.ReadInt("count", count);
    archive.ReadInt("spawnPlayerIndex", spawnPlayerIndex);
    archive.ReadInt("spawnTeamIndex", spawnTeamIndex);
    ReadEnumNumber(archive, "aiType", aiType);
    archive.ReadFloat("initialRotation", initialRotation);
    archive.ReadInt("skinGroupIndex", skinGroupIndex);
    archive.ReadInt("questIndex", questIndex);
    archive.ReadInt("questLevel", questLevel);
    archive.ReadInt("winningTeamIndex", winningTeamIndex);
    ReadEnumNumber(archive, "damageType", damageType);
    archive.ReadFloat("resourceIndex", resourceIndex);
    archive.ReadObject("debugWorldState", debugWorldState);
}

void ExecuteDebugActionCommand::Write(Archive& archive)
{
    WriteEnumNumber(archive, "action", action);
    WriteList(archive, "entityIds", "entityIds", entityIds);
    archive.WriteVector3("position", position);
    archive.WriteFloat("actionAmount", actionAmount);
    entityDefId.Write("entityDefId", archive);
    archive.WriteInt("count", count);
    archive.WriteInt("spawnPlayerIndex", spawnPlayerIndex);
    archive.WriteInt("spawnTeamIndex", spawnTeamIndex);
    WriteEnumNumber(archive, "aiType", aiType);
    archive.WriteFloat("initialRotation", initialRotation);
    archive.WriteInt("skinGroupIndex", skinGroupIndex);
    archive.WriteInt("questIndex", questIndex);
    archive.WriteInt("questLevel", questLevel);
    archive.WriteInt("winningTeamIndex", winningTeamIndex);
    WriteEnumNumber(archive, "damageType", damageType);
    archive.WriteFloat("resourceIndex", resourceIndex);
    archive.WriteObject("debugWorldState", debugWorldState);
}

void ExecuteDebugActionCommand::Execute(World&, int32_t)
{
}
