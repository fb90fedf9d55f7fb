/*
 * Reads and writes the slot's two brushes through one shared Visit.
 */
#include "Game/Window/Hud/ItemSlotBrushes.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemSlotBrushes)

template <typename Io>
void ItemSlotBrushes::Visit(Io& io)
{
    io.Field("underlay", underlay);
    io.Field("overlay", overlay);
}
