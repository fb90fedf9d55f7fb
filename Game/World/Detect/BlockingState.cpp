/*
 * Sums the three fields in wrapping unsigned arithmetic: an open tile gives -2.
 */
#include "Game/World/Detect/BlockingState.h"

void BlockingState::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum = (isBlocking ? 1u : 0u) + static_cast<uint32_t>(grassType) + static_cast<uint32_t>(grassIndex);
    checksum = static_cast<int32_t>(sum);
}
