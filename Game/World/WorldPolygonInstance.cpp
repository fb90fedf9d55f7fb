#include "Game/World/WorldPolygonInstance.h"

#include "Core/Reflect/ReflectionValueList.h"

void WorldPolygonInstance::Read(Archive& archive)
{
    archive.ReadString("scriptName", scriptName.GetBuffer(), kScriptNameCapacity);
    archive.ReadVector2("position", position);
    archive.ReadFloat("scale", scale);
    archive.ReadFloat("yaw", yaw);
    archive.ReadBool("blocksLineOfSight", blocksLineOfSight);
    ReadEnum(archive, "groundMaterialType", groundMaterialType);
    archive.ReadInt("priorityIndex", priorityIndex);
    archive.ReadObject("polygon", polygon);
}

void WorldPolygonInstance::Write(Archive& archive)
{
    archive.WriteString("scriptName", scriptName.GetBuffer(), kScriptNameCapacity);
    archive.WriteVector2("position", position);
    archive.WriteFloat("scale", scale);
    archive.WriteFloat("yaw", yaw);
    archive.WriteBool("blocksLineOfSight", blocksLineOfSight);
    WriteEnum(archive, "groundMaterialType", groundMaterialType);
    archive.WriteInt("priorityIndex", priorityIndex);
    archive.WriteObject("polygon", polygon);
}

void WorldPolygonInstance::AddValues(ReflectionValueList& list)
{
    constexpr const char* kGroup = "WorldPolygonInstance";
    list.AddString("scriptName", kGroup, scriptName.GetBuffer(), kScriptNameCapacity);
    list.AddVector2("position", kGroup, &position);
    list.AddFloat("yaw", kGroup, &yaw);
    list.AddFloat("scale", kGroup, &scale);
    list.AddBool("blocksLineOfSight", kGroup, &blocksLineOfSight);
    list.AddEnum("groundMaterialType", kGroup, &groundMaterialType);
    list.AddInt("priorityIndex", kGroup, &priorityIndex);
}
