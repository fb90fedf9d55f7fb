#include "Game/Command/Type/SurrenderVoteCommand.h"

void SurrenderVoteCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    archive.ReadBool("desiresSurrender", desiresSurrender);
    archive.ReadInt("votingPlayerCount", votingPlayerCount);
}

void SurrenderVoteCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    archive.WriteBool("desiresSurrender", desiresSurrender);
    archive.WriteInt("votingPlayerCount", votingPlayerCount);
}

void SurrenderVoteCommand::Execute(World&, int32_t)
{
}
