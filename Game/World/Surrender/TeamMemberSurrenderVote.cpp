/*
 * Archives a vote and reduces it to a checksum: player 2 gives 3 for a yes and 2 for a no, an
 * empty slot -1.
 */
#include "Game/World/Surrender/TeamMemberSurrenderVote.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TeamMemberSurrenderVote)

template <typename Io>
void TeamMemberSurrenderVote::Visit(Io& io)
{
    io.Int("playerIndexOnTeam", playerIndexOnTeam);
    io.Bool("desiresSurrender", desiresSurrender);
}

void TeamMemberSurrenderVote::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(playerIndexOnTeam) + (desiresSurrender ? 1u : 0u));
}
