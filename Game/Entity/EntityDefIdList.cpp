/*
 * Reads and writes the ids through one Visit, so both directions share field names and order. The
 * mode is not archived, so the reading list must be built with the mode the writer had.
 */
#include "Game/Entity/EntityDefIdList.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EntityDefIdList)

template <typename Io>
void EntityDefIdList::Visit(Io& io)
{
    switch (archiveMode)
    {
    case EntityDefIdArchiveMode::ByName:
        io.DynamicList("idCount", "id", ids);
        break;
    case EntityDefIdArchiveMode::ByIndex:
        // Elements read are appended below, so ids kept from before would stay in front of them.
        if (io.IsReading())
            ids.Clear();
        VisitCountedElements(io, "count", ElementCountOptions{}, ids.Count(), AcceptAnyCount, [&](int32_t i) {
            int32_t index = io.IsReading() ? -1 : ids[i].Index();
            io.Int("entityDefIndex", index);
            if (!io.IsReading())
                return;
            EntityDefId& id = ids.PushBack();
            id.Clear();
            id.SetIndex(index);
        });
        break;
    default:
        ASSERT(false);
        break;
    }
}
