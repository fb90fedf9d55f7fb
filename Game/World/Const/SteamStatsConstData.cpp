#include "Game/World/Const/SteamStatsConstData.h"

void SteamStatsConstData::Read(Archive& archive)
{
    archive.ReadString("winStatId", winStatId.GetBuffer(), kStatIdCapacity);
    archive.ReadString("lossStatId", lossStatId.GetBuffer(), kStatIdCapacity);
    archive.ReadString("bountyCompletedStatId", bountyCompletedStatId.GetBuffer(), kStatIdCapacity);
}

void SteamStatsConstData::Write(Archive& archive)
{
    archive.WriteString("winStatId", winStatId.GetBuffer(), kStatIdCapacity);
    archive.WriteString("lossStatId", lossStatId.GetBuffer(), kStatIdCapacity);
    archive.WriteString("bountyCompletedStatId", bountyCompletedStatId.GetBuffer(), kStatIdCapacity);
}
