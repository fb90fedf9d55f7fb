/*
 * Reads and writes one tooltip section through a single field list, whose order is the stored
 * order.
 */
#include "Game/World/Action/WorldActionInfoCardSection.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionInfoCardSection)

template <typename Io>
void WorldActionInfoCardSection::Visit(Io& io)
{
    io.Field("description", description);
    io.Int("sectionVisibleMinimumLevel", sectionVisibleMinimumLevel);
    io.DynamicList("infoCardValueCount", "infoCardValue", infoCardValues);
}
