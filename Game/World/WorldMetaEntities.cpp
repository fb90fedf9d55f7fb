#include "Game/World/WorldMetaEntities.h"

void WorldMetaEntities::Read(Archive& archive)
{
    ReadDynamicVector(archive, "metaEntityCount", "metaEntity", metaEntities);
    archive.ReadInt("nextUid", nextUid);
}

void WorldMetaEntities::Write(Archive& archive)
{
    WriteDynamicVector(archive, "metaEntityCount", "metaEntity", metaEntities);
    archive.WriteInt("nextUid", nextUid);
}

void WorldMetaEntities::Clear()
{
    metaEntities.Clear();
    nextUid = 0;
}
