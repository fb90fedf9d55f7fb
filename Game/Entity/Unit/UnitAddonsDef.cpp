/*
 * Reading and writing share one Visit, so both keep the same field order.
 */
#include "Game/Entity/Unit/UnitAddonsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAddonsDef)

template <typename Io>
void UnitAddonsDef::Visit(Io& io)
{
    io.Object("addons", addons);
    io.DynamicList("addonGroupCount", "addonGroup", addonGroups);
}
