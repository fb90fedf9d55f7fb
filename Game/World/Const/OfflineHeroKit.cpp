/*
 * Archives the two lists, each with its own count, so their lengths need not match.
 */
#include "Game/World/Const/OfflineHeroKit.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(OfflineHeroKit)

template <typename Io>
void OfflineHeroKit::Visit(Io& io)
{
    io.DynamicList("attributePointCount", "attributePoint", attributePoint);
    io.DynamicList("gearNameCount", "gearName", gearName);
}
