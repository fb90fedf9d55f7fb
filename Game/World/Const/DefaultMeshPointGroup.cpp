#include "Game/World/Const/DefaultMeshPointGroup.h"

void DefaultMeshPointGroup::Read(Archive& archive)
{
    ReadEnum(archive, "groupId", groupId);
    ReadDynamicVector(archive, "meshPointCount", "meshPoint", meshPoints);
}

void DefaultMeshPointGroup::Write(Archive& archive)
{
    WriteEnum(archive, "groupId", groupId);
    WriteDynamicVector(archive, "meshPointCount", "meshPoint", meshPoints);
}
