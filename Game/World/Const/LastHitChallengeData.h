// The scoring of the last-hit challenge: its game mode, the four kinds of unit worth points, the
// three kinds of bonus and the points of the first kill.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Const/LastHitChallengeBonusData.h"
#include "Game/World/Const/LastHitChallengeUnitData.h"
#include "Game/World/WorldGameMode.h"

#include <cstdint>

class LastHitChallengeData : public Archivable
{
public:
    static constexpr int32_t kUnitCount = 4;
    static constexpr int32_t kBonusCount = 3;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WorldGameMode::Id gameModeId;
    FixedArray<LastHitChallengeUnitData, kUnitCount> unitLastHitData;
    FixedArray<LastHitChallengeBonusData, kBonusCount> bonusData;
    int32_t pointsForFirstBlood = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
