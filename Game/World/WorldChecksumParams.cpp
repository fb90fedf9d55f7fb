/*
 * Stores the three flags through one Visit, which serves reading and writing with the same labels
 * and order.
 */
#include "Game/World/WorldChecksumParams.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldChecksumParams)

template <typename Io>
void WorldChecksumParams::Visit(Io& io)
{
    io.Bool("includeSystems", includeSystems);
    io.Bool("includeEntityContents", includeEntityContents);
    io.Bool("includeGrids", includeGrids);
}
