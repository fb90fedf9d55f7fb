/*
 * Archives one portrait, whose single key "icon" goes to one of two members.
 */
#include "Game/Entity/Unit/UnitMiniMapPortraitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitMiniMapPortraitDef)

template <typename Io>
void UnitMiniMapPortraitDef::Visit(Io& io)
{
    io.Float("maxHealthPercentageThreshold", maxHealthPercentageThreshold);
    io.Bool("isAnimated", isAnimated);
    // The flag has to be visited first, since on a read it picks the member.
    if (isAnimated)
        io.Field("icon", animatedIcon);
    else
        io.Field("icon", icon);
}
