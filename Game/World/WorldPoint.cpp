/*
 * Reads and writes a world point through one list of keys, Visit, so that both directions name the
 * same fields in the same order.
 */
#include "Game/World/WorldPoint.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldPoint)

template <typename Io>
void WorldPoint::Visit(Io& io)
{
    io.String("name", name.GetBuffer(), kNameCapacity);
    io.Vector2("position", position);
    io.Matrix33("rotation", rotation);
    io.Float("gridSpacing", gridSpacing);
    io.Int("pointType", pointType);
    io.Int("ownerTeam", ownerTeam);
    io.Size("footprint", footprint);
}
