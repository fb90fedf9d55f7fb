/*
 * Names the two drawing settings once, in the order in which they are archived.
 */
#include "Game/Entity/Unit/UnitRenderDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitRenderDef)

template <typename Io>
void UnitRenderDef::Visit(Io& io)
{
    io.Object("visualScaleAdjustRange", visualScaleAdjustRange);
    io.Bool("isShadowReceiver", isShadowReceiver);
}
