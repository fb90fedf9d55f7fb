/*
 * Reads and writes the overlay's areas, underlay and font through one Visit, so both directions
 * use the same names.
 */
#include "Game/Entity/Quest/VericPlagueOverlayDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(VericPlagueOverlayDef)

template <typename Io>
void VericPlagueOverlayDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Field("underlay", underlay);
    io.Object("iconLayout", iconLayout);
    io.Object("textLayout", textLayout);
    io.Field("textFont", textFont);
}
