/*
 * Copies, archives, sums and compares a set of debug settings. One macro list of flags and one of
 * scalars are expanded with a different per-entry macro in each method, so a setting added to a
 * list reaches the archive, the checksum and the comparison together.
 * overrideHeroAttackCommitTimesWithExecuteTimes is handled by its own line in each of them.
 */
#include "Game/World/DebugWorldState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

#include <cstring>

void DebugWorldState::Assign(const DebugWorldState& rhs)
{
    // Compared before the copy, after which no difference would be left to see; the signal follows
    // the copy, so that receivers find the new values.
    const bool hasDetectionChanged = ignoreSimulationDetection != rhs.ignoreSimulationDetection ||
                                     ignoreVisualDetection != rhs.ignoreVisualDetection;
    *this = rhs;
    if (hasDetectionChanged)
        SendGameSignal(GameSignal(GameSignalType::DebugDetectionSettingChanged));
}

DEFINE_READ_WRITE_THROUGH_VISIT(DebugWorldState)

template <typename Io>
void DebugWorldState::Visit(Io& io)
{
// The # operator turns the member's name into its archive key, so renaming a member renames its
// field.
#define DEBUG_WORLD_STATE_VISIT_FLAG(name) io.Bool(#name, name);
#define DEBUG_WORLD_STATE_VISIT_SCALAR(name, initial) io.Float(#name, name);
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_VISIT_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_VISIT_SCALAR)
#undef DEBUG_WORLD_STATE_VISIT_FLAG
#undef DEBUG_WORLD_STATE_VISIT_SCALAR
    io.Bool("overrideHeroAttackCommitTimesWithExecuteTimes", overrideHeroAttackCommitTimesWithExecuteTimes);
}

void DebugWorldState::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
#define DEBUG_WORLD_STATE_SUM_FLAG(name) sum += name ? 1u : 0u;
#define DEBUG_WORLD_STATE_SUM_SCALAR(name, initial) sum += ComputeFletcher32(name);
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_SUM_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_SUM_SCALAR)
#undef DEBUG_WORLD_STATE_SUM_FLAG
#undef DEBUG_WORLD_STATE_SUM_SCALAR
    sum += overrideHeroAttackCommitTimesWithExecuteTimes ? 1u : 0u;
    checksum = static_cast<int32_t>(sum);
}

bool DebugWorldState::operator==(const DebugWorldState& rhs) const
{
    bool isEqual = overrideHeroAttackCommitTimesWithExecuteTimes == rhs.overrideHeroAttackCommitTimesWithExecuteTimes;
#define DEBUG_WORLD_STATE_COMPARE_FLAG(name) isEqual = isEqual && name == rhs.name;
// Bits are compared rather than values: 0.0f and -0.0f count as different, and a NaN equals one
// with the same bits.
#define DEBUG_WORLD_STATE_COMPARE_SCALAR(name, initial) \
    isEqual = isEqual && std::memcmp(&name, &rhs.name, sizeof(float)) == 0;
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_COMPARE_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_COMPARE_SCALAR)
#undef DEBUG_WORLD_STATE_COMPARE_FLAG
#undef DEBUG_WORLD_STATE_COMPARE_SCALAR
    return isEqual;
}
