// One team member's surrender vote: who voted (-1 for an empty slot) and how.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class TeamMemberSurrenderVote : public Archivable, public Checksummable
{
public:
    // "playerIndexOnTeam", "desiresSurrender".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // playerIndexOnTeam + (1 for a yes).
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const TeamMemberSurrenderVote& other) const
    {
        return playerIndexOnTeam == other.playerIndexOnTeam && desiresSurrender == other.desiresSurrender;
    }

    int32_t playerIndexOnTeam = -1;
    bool desiresSurrender = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
