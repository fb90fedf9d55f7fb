/*
 * Reads and writes the hero reward figures through one shared visit, so both directions use the
 * same keys in the same order.
 */
#include "Game/World/Script/HeroDeathRewardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroDeathRewardDef)

template <typename Io>
void HeroDeathRewardDef::Visit(Io& io)
{
    io.Float("minBaseHeroKillReward", minBaseHeroKillReward);
    io.Float("minBaseHeroKillRewardTimeThreshold", minBaseHeroKillRewardTimeThreshold);
    io.Float("maxBasedHeroKillReward", maxBasedHeroKillReward);
    io.Float("maxBaseHeroKillRewardTimeThreshold", maxBaseHeroKillRewardTimeThreshold);
    // A fraction added to one for each step of the streak: 0.2 multiplies the reward by 1.2 per
    // step.
    io.Float("heroKillStreakAssetRewardScalarPerKill", heroKillStreakAssetRewardScalarPerKill);
    io.Float("maxHeroKillReward", maxHeroKillReward);
    // A fraction taken from one: 0.2 multiplies by 0.8 per death.
    io.Float("heroDeathStreakAssetRewardScalarPerDeath", heroDeathStreakAssetRewardScalarPerDeath);
    io.Float("minHeroKillReward", minHeroKillReward);
}
