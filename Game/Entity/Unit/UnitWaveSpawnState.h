// Where one schedule of a wave spawner stands: its next due time and how often it came due,
// spawned and was skipped.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

// Final, with its checksum inline: every unit sums its twelve states, spawner or not.
class UnitWaveSpawnState final : public Archivable, public Checksummable
{
public:
    // "nextRespawnTime", "attemptedSpawnCount", "actualSpawnCount", "skipSpawnCount".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of nextRespawnTime plus the attempted and actual counts; the skip count stays out.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum =
            static_cast<int32_t>(ComputeFletcher32(nextRespawnTime) + static_cast<uint32_t>(attemptedSpawnCount) +
                                 static_cast<uint32_t>(actualSpawnCount));
    }

    // Seconds of world time.
    float nextRespawnTime = 0.0f;
    int32_t attemptedSpawnCount = 0;
    int32_t actualSpawnCount = 0;
    int32_t skipSpawnCount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
