// The ghosts one side of the haunted minions quest has killed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class HauntedMinionsTeamState : public Archivable, public Checksummable
{
public:
    // "killCount".
    void Read(Archive& archive) override { archive.ReadInt("killCount", killCount); }
    void Write(Archive& archive) override { archive.WriteInt("killCount", killCount); }
    void GetChecksum(int32_t& checksum) const override { checksum = killCount; }

    int32_t killCount = 0;
};
