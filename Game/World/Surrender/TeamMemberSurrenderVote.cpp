#include "Game/World/Surrender/TeamMemberSurrenderVote.h"

void TeamMemberSurrenderVote::Read(Archive& archive)
{
    archive.ReadInt("playerIndexOnTeam", playerIndexOnTeam);
    archive.ReadBool("desiresSurrender", desiresSurrender);
}

void TeamMemberSurrenderVote::Write(Archive& archive)
{
    archive.WriteInt("playerIndexOnTeam", playerIndexOnTeam);
    archive.WriteBool("desiresSurrender", desiresSurrender);
}

void TeamMemberSurrenderVote::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(playerIndexOnTeam) + (desiresSurrender ? 1u : 0u));
}
