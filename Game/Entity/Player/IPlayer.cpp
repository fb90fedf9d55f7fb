#include "Game/Entity/Player/IPlayer.h"

IPlayer::IPlayer(Entity* thisEntity, IPlayerDef* def)
    : ai(thisEntity)
    , units(thisEntity)
    , changeLog(thisEntity)
    , thisEntity(thisEntity)
    , def(def)
{
}

IPlayer::~IPlayer() = default;

void IPlayer::Read(Archive& archive)
{
    archive.ReadString("name", name);
    archive.ReadInt("teamIndex", teamIndex);
    archive.ReadInt("playerIndex", playerIndex);
    archive.ReadInt("playerIndexOnTeam", playerIndexOnTeam);
    // "economy" joins here.
    archive.ReadObject("ai", ai);
    // "avatar", "attributes" and "items" join here.
    archive.ReadObject("units", units);
    // "pets" and "familiars" join here.
    archive.ReadObject("changeLog", changeLog);
    // "gameRewardState" and "shopTransactionHistory" join here.
}

void IPlayer::Write(Archive& archive)
{
    archive.WriteString("name", name);
    archive.WriteInt("teamIndex", teamIndex);
    archive.WriteInt("playerIndex", playerIndex);
    archive.WriteInt("playerIndexOnTeam", playerIndexOnTeam);
    archive.WriteObject("ai", ai);
    archive.WriteObject("units", units);
    archive.WriteObject("changeLog", changeLog);
}

void IPlayer::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(teamIndex) + static_cast<uint32_t>(playerIndex) +
                   static_cast<uint32_t>(playerIndexOnTeam);
    int32_t part = 0;
    ai.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    units.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    changeLog.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    checksum = static_cast<int32_t>(sum);
}
