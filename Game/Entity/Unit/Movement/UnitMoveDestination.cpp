/*
 * Archives a destination through one Visit, so reading and writing share field names and order,
 * and sums both vectors for the checksum.
 */
#include "Game/Entity/Unit/Movement/UnitMoveDestination.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitMoveDestination)

template <typename Io>
void UnitMoveDestination::Visit(Io& io)
{
    io.Vector3("position", position);
    io.Vector3("forward", forward);
}

void UnitMoveDestination::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ElementChecksum(position) + ElementChecksum(forward));
}
