// A side's running escorts in the heaven escort quest, one per escort of its definition, and the
// escorts it has completed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Quest/HeavenEscortState.h"
#include "Game/Entity/Quest/HeavenEscortTeamDef.h"

#include <cstdint>

class HeavenEscortTeamState : public Archivable, public Checksummable
{
public:
    // "escortStateCount" (at most 3), each "escortState", then "completedEscortCount".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.List("escortStateCount", "escortState", escortState);
        io.Int("completedEscortCount", completedEscortCount);
    }
    // The escorts as a sequence, then the completed count.
    void GetChecksum(int32_t& checksum) const override;

    FixedVector<HeavenEscortState, HeavenEscortTeamDef::kMaxEscortCount> escortState;
    int32_t completedEscortCount = 0;
};
