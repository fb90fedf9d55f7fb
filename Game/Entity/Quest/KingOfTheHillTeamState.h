// One side's progress on the hill: its score and how many of its heroes stood there this tick.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class KingOfTheHillTeamState : public Archivable, public Checksummable
{
public:
    // "score", "playerCountOnHill".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    float score = 0.0f;
    int32_t playerCountOnHill = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
