#include "Game/World/Const/LastHitChallengeData.h"

void LastHitChallengeData::Read(Archive& archive)
{
    archive.ReadString("gameModeId", gameModeId.GetBuffer(), WorldGameMode::kIdCapacity);
    ReadFixedArray(archive, "unitLastHitDataCount", "unitLastHitData", unitLastHitData);
    ReadFixedArray(archive, "bonusDataCount", "bonusData", bonusData);
    archive.ReadInt("pointsForFirstBlood", pointsForFirstBlood);
}

void LastHitChallengeData::Write(Archive& archive)
{
    archive.WriteString("gameModeId", gameModeId.GetBuffer(), WorldGameMode::kIdCapacity);
    WriteFixedArray(archive, "unitLastHitDataCount", "unitLastHitData", unitLastHitData);
    WriteFixedArray(archive, "bonusDataCount", "bonusData", bonusData);
    archive.WriteInt("pointsForFirstBlood", pointsForFirstBlood);
}
