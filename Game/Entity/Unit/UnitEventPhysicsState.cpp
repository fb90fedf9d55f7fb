/*
 * Saves, loads and sums the progress of a running event physics. Visit names each field once for
 * both directions and GetChecksum covers the same fields, so a new one belongs in both.
 */
#include "Game/Entity/Unit/UnitEventPhysicsState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEventPhysicsState)

template <typename Io>
void UnitEventPhysicsState::Visit(Io& io)
{
    // Reading does not reset the state first, unlike UnitEventPhysicsParams.
    io.Float("startTime", startTime);
    io.Float("travelTime", travelTime);
    io.Vector3("startPosition", startPosition);
    io.Vector3("midPosition", midPosition);
    io.Vector3("stopPosition", stopPosition);
    io.Vector3("parentOffset", parentOffset);
    io.Float("distanceFromParent", distanceFromParent);
    io.Bool("xzTranslationLocked", xzTranslationLocked);
    io.Bool("isTravelFinished", isTravelFinished);
    io.Object("prevBasis", prevBasis);
    io.Bool("hasDisjoined", hasDisjoined);
}

// The terms are added as unsigned so that overflow wraps, and the result replaces the old value of
// checksum.
void UnitEventPhysicsState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = ElementChecksum(startTime) + ElementChecksum(travelTime) + ElementChecksum(startPosition) +
                         ElementChecksum(midPosition) + ElementChecksum(stopPosition) + ElementChecksum(parentOffset) +
                         ElementChecksum(distanceFromParent) + ElementChecksum(xzTranslationLocked) +
                         ElementChecksum(isTravelFinished) + ElementChecksum(prevBasis) + ElementChecksum(hasDisjoined);
    checksum = static_cast<int32_t>(sum);
}
