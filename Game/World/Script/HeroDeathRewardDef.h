// The gold a hero's death pays its killers: a base that grows with the game's length between two
// times, raised by the victim's kill streak up to a cap and lowered by its death streak down to a
// floor.
#pragma once

#include "Core/Archive/Archive.h"

class HeroDeathRewardDef : public Archivable
{
public:
    // The members' keys, in their order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float minBaseHeroKillReward = 0.0f;
    // Seconds of game time up to which the base is the minimum.
    float minBaseHeroKillRewardTimeThreshold = 0.0f;
    // The key is spelled so in the data.
    float maxBasedHeroKillReward = 0.0f;
    // Seconds of game time from which the base is the maximum; later than the first threshold.
    float maxBaseHeroKillRewardTimeThreshold = 0.0f;
    float heroKillStreakAssetRewardScalarPerKill = 0.0f;
    float maxHeroKillReward = 0.0f;
    float heroDeathStreakAssetRewardScalarPerDeath = 0.0f;
    float minHeroKillReward = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
