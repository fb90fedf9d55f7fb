/*
 * Saves, restores and checksums the practice mode's progress, with one Visit serving both
 * directions.
 */
#include "Game/World/Script/TryHeroWorldScriptState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TryHeroWorldScriptState)

template <typename Io>
void TryHeroWorldScriptState::Visit(Io& io)
{
    io.Bool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    io.Bool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    // Has to survive a save: restarting from 0 would pay the computer players again for items
    // already counted.
    io.Float("humanPlayerOwnedItemsMaxValue", humanPlayerOwnedItemsMaxValue);
}

void TryHeroWorldScriptState::GetChecksum(int32_t& checksum) const
{
    // Both flags set give 2. The count is unsigned, so adding the term below wraps instead of
    // overflowing.
    const uint32_t flags = (welcomeMajorAlertSpawned ? 1u : 0u) + (minionSpawnMajorAlertSpawned ? 1u : 0u);
    checksum = static_cast<int32_t>(flags + ComputeFletcher32(humanPlayerOwnedItemsMaxValue));
}
