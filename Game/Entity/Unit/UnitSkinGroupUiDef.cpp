/*
 * Loads and saves a skin group's display name, icons and painting through a single Visit, so both
 * directions share the same keys and order.
 */
#include "Game/Entity/Unit/UnitSkinGroupUiDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSkinGroupUiDef)

template <typename Io>
void UnitSkinGroupUiDef::Visit(Io& io)
{
    io.Field("name", name);
    io.Field("storeIcon", storeIcon);
    io.Field("smallWideIcon", smallWideIcon);
    io.Field("largeWideIcon", largeWideIcon);
    io.Field("overviewIcon", overviewIcon);
    io.Field("selectionIcon", selectionIcon);
    io.Field("overviewPainting", overviewPainting);
}
