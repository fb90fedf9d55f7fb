#include "Game/World/DebugWorldState.h"

#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

#include <cstring>

void DebugWorldState::Assign(const DebugWorldState& rhs)
{
    const bool hasDetectionChanged = ignoreSimulationDetection != rhs.ignoreSimulationDetection ||
                                     ignoreVisualDetection != rhs.ignoreVisualDetection;
    *this = rhs;
    if (hasDetectionChanged)
        SendGameSignal(GameSignal(GameSignalType::DebugDetectionSettingChanged));
}

void DebugWorldState::Read(Archive& archive)
{
#define DEBUG_WORLD_STATE_READ_FLAG(name) archive.ReadBool(#name, name);
#define DEBUG_WORLD_STATE_READ_SCALAR(name, initial) archive.ReadFloat(#name, name);
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_READ_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_READ_SCALAR)
#undef DEBUG_WORLD_STATE_READ_FLAG
#undef DEBUG_WORLD_STATE_READ_SCALAR
    archive.ReadBool("overrideHeroAttackCommitTimesWithExecuteTimes", overrideHeroAttackCommitTimesWithExecuteTimes);
}

void DebugWorldState::Write(Archive& archive)
{
#define DEBUG_WORLD_STATE_WRITE_FLAG(name) archive.WriteBool(#name, name);
#define DEBUG_WORLD_STATE_WRITE_SCALAR(name, initial) archive.WriteFloat(#name, name);
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_WRITE_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_WRITE_SCALAR)
#undef DEBUG_WORLD_STATE_WRITE_FLAG
#undef DEBUG_WORLD_STATE_WRITE_SCALAR
    archive.WriteBool("overrideHeroAttackCommitTimesWithExecuteTimes", overrideHeroAttackCommitTimesWithExecuteTimes);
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
#define DEBUG_WORLD_STATE_COMPARE_SCALAR(name, initial) \
    isEqual = isEqual && std::memcmp(&name, &rhs.name, sizeof(float)) == 0;
    DEBUG_WORLD_STATE_FLAGS(DEBUG_WORLD_STATE_COMPARE_FLAG)
    DEBUG_WORLD_STATE_SCALARS(DEBUG_WORLD_STATE_COMPARE_SCALAR)
#undef DEBUG_WORLD_STATE_COMPARE_FLAG
#undef DEBUG_WORLD_STATE_COMPARE_SCALAR
    return isEqual;
}
