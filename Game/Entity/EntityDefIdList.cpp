#include "Game/Entity/EntityDefIdList.h"

#include "Core/Utility/Output.h"

void EntityDefIdList::Read(Archive& archive)
{
    switch (archiveMode)
    {
    case EntityDefIdArchiveMode::ByName:
        ReadDynamicVector(archive, "idCount", "id", ids);
        break;
    case EntityDefIdArchiveMode::ByIndex:
    {
        int32_t count = 0;
        archive.ReadElementCount("count", count, ElementCountOptions{});
        ids.Clear();
        for (int32_t i = 0; i < count && !archive.HasFailed(); ++i)
        {
            int32_t index = -1;
            archive.ReadInt("entityDefIndex", index);
            EntityDefId& id = ids.PushBack();
            id.Clear();
            id.SetIndex(index);
        }
        break;
    }
    default:
        ASSERT(false);
        break;
    }
}

void EntityDefIdList::Write(Archive& archive)
{
    switch (archiveMode)
    {
    case EntityDefIdArchiveMode::ByName:
        WriteDynamicVector(archive, "idCount", "id", ids);
        break;
    case EntityDefIdArchiveMode::ByIndex:
        archive.WriteElementCount("count", ids.Count(), ElementCountOptions{});
        for (const EntityDefId& id : ids)
        {
            const int32_t index = id.Index();
            archive.WriteInt("entityDefIndex", index);
        }
        break;
    default:
        ASSERT(false);
        break;
    }
}
