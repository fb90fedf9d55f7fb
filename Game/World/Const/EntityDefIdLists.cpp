#include "Game/World/Const/EntityDefIdLists.h"

void EntityDefIdLists::Read(Archive& archive)
{
    archive.ReadObject("normalEntities", normalEntities);
    archive.ReadObject("devBuildAddedEntities", devBuildAddedEntities);
}

void EntityDefIdLists::Write(Archive& archive)
{
    archive.WriteObject("normalEntities", normalEntities);
    archive.WriteObject("devBuildAddedEntities", devBuildAddedEntities);
}
