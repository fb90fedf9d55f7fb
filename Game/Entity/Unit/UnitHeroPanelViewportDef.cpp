/*
 * Archives the scale, offset and backdrop of a hero's model, with one Visit for both directions.
 */
#include "Game/Entity/Unit/UnitHeroPanelViewportDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitHeroPanelViewportDef)

template <typename Io>
void UnitHeroPanelViewportDef::Visit(Io& io)
{
    io.Float("meshScale", meshScale);
    io.Float("yOffset", yOffset);
    io.Field("backdrop", backdrop);
}
