// What the last-hit challenge counted of one kind of unit worth points: the challenger's last
// hits on it, how many of its kind appeared and the points those last hits earned.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class LastHitChallengeUnitLastHitReport : public Archivable, public Checksummable
{
public:
    // "lastHitCount", "spawnCount", "pointsEarned".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the three counts.
    void GetChecksum(int32_t& checksum) const override;

    int32_t lastHitCount = 0;
    int32_t spawnCount = 0;
    int32_t pointsEarned = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
