#include "Game/Entity/Player/IPlayer.h"

IPlayer::IPlayer(Entity* thisEntity, IPlayerDef* def)
    : economy(thisEntity)
    , ai(thisEntity)
    , avatar(thisEntity)
    , attributes(thisEntity)
    , items(thisEntity)
    , units(thisEntity)
    , lastDetectedState(thisEntity)
    , pets(thisEntity)
    , familiars(thisEntity)
    , changeLog(thisEntity)
    , gameRewardState(thisEntity)
    , shopTransactionHistory(thisEntity)
    , bountyPointChanges(thisEntity)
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
    archive.ReadObject("economy", economy);
    archive.ReadObject("ai", ai);
    archive.ReadObject("avatar", avatar);
    archive.ReadObject("attributes", attributes);
    archive.ReadObject("items", items);
    archive.ReadObject("units", units);
    archive.ReadObject("pets", pets);
    archive.ReadObject("familiars", familiars);
    archive.ReadObject("changeLog", changeLog);
    archive.ReadObject("gameRewardState", gameRewardState);
    archive.ReadObject("shopTransactionHistory", shopTransactionHistory);
}

void IPlayer::Write(Archive& archive)
{
    archive.WriteString("name", name);
    archive.WriteInt("teamIndex", teamIndex);
    archive.WriteInt("playerIndex", playerIndex);
    archive.WriteInt("playerIndexOnTeam", playerIndexOnTeam);
    archive.WriteObject("economy", economy);
    archive.WriteObject("ai", ai);
    archive.WriteObject("avatar", avatar);
    archive.WriteObject("attributes", attributes);
    archive.WriteObject("items", items);
    archive.WriteObject("units", units);
    archive.WriteObject("pets", pets);
    archive.WriteObject("familiars", familiars);
    archive.WriteObject("changeLog", changeLog);
    archive.WriteObject("gameRewardState", gameRewardState);
    archive.WriteObject("shopTransactionHistory", shopTransactionHistory);
}

void IPlayer::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(teamIndex) + static_cast<uint32_t>(playerIndex) +
                   static_cast<uint32_t>(playerIndexOnTeam);
    const Checksummable* parts[] = {&economy,
                                    &ai,
                                    &avatar,
                                    &attributes,
                                    &items,
                                    &units,
                                    &pets,
                                    &familiars,
                                    &changeLog,
                                    &gameRewardState,
                                    &shopTransactionHistory};
    for (const Checksummable* each : parts)
    {
        int32_t part = 0;
        each->GetChecksum(part);
        sum += static_cast<uint32_t>(part);
    }
    checksum = static_cast<int32_t>(sum);
}
