/*
 * Archives the fields of one playable effect through a single Visit that serves both reading and
 * writing, and adds them up into a checksum.
 */
#include "Game/World/Action/WorldActionEffectData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionEffectData)

template <typename Io>
void WorldActionEffectData::Visit(Io& io)
{
    io.Inline(effect);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.Enum("visibility", visibility);
}

void WorldActionEffectData::GetChecksum(int32_t& checksum) const
{
    // Summed as unsigned, so an overflowing total wraps instead of being undefined.
    const uint32_t sum = effect.ChecksumTerm() + static_cast<uint32_t>(canPlayIfNotDetected) +
                         static_cast<uint32_t>(static_cast<int32_t>(visibility));
    checksum = static_cast<int32_t>(sum);
}
