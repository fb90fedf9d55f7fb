/*
 * Archives one side's record of a unit and sums its checksum from two parts that a caller can also
 * take and keep separately.
 */
#include "Game/Entity/Unit/UnitDetectedState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDetectedState)

template <typename Io>
void UnitDetectedState::Visit(Io& io)
{
    io.Bool("isDetected", isDetected);
    io.Vector3("lastDetectedPosition", lastDetectedPosition);
    io.Float("lastDetectedTime", lastDetectedTime);
}

void UnitDetectedState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(SightingChecksum() + TimeChecksum());
}
