#include "Game/World/WorldPoint.h"

void WorldPoint::Read(Archive& archive)
{
    archive.ReadString("name", name.GetBuffer(), kNameCapacity);
    archive.ReadVector2("position", position);
    archive.ReadMatrix33("rotation", rotation);
    archive.ReadFloat("gridSpacing", gridSpacing);
    archive.ReadInt("pointType", pointType);
    archive.ReadInt("ownerTeam", ownerTeam);
    archive.ReadSize("footprint", footprint);
}

void WorldPoint::Write(Archive& archive)
{
    archive.WriteString("name", name.GetBuffer(), kNameCapacity);
    archive.WriteVector2("position", position);
    archive.WriteMatrix33("rotation", rotation);
    archive.WriteFloat("gridSpacing", gridSpacing);
    archive.WriteInt("pointType", pointType);
    archive.WriteInt("ownerTeam", ownerTeam);
    archive.WriteSize("footprint", footprint);
}
