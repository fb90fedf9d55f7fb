#include "Game/World/Script/HeroDeathRewardDef.h"

void HeroDeathRewardDef::Read(Archive& archive)
{
    archive.ReadFloat("minBaseHeroKillReward", minBaseHeroKillReward);
    archive.ReadFloat("minBaseHeroKillRewardTimeThreshold", minBaseHeroKillRewardTimeThreshold);
    archive.ReadFloat("maxBasedHeroKillReward", maxBasedHeroKillReward);
    archive.ReadFloat("maxBaseHeroKillRewardTimeThreshold", maxBaseHeroKillRewardTimeThreshold);
    archive.ReadFloat("heroKillStreakAssetRewardScalarPerKill", heroKillStreakAssetRewardScalarPerKill);
    archive.ReadFloat("maxHeroKillReward", maxHeroKillReward);
    archive.ReadFloat("heroDeathStreakAssetRewardScalarPerDeath", heroDeathStreakAssetRewardScalarPerDeath);
    archive.ReadFloat("minHeroKillReward", minHeroKillReward);
}

void HeroDeathRewardDef::Write(Archive& archive)
{
    archive.WriteFloat("minBaseHeroKillReward", minBaseHeroKillReward);
    archive.WriteFloat("minBaseHeroKillRewardTimeThreshold", minBaseHeroKillRewardTimeThreshold);
    archive.WriteFloat("maxBasedHeroKillReward", maxBasedHeroKillReward);
    archive.WriteFloat("maxBaseHeroKillRewardTimeThreshold", maxBaseHeroKillRewardTimeThreshold);
    archive.WriteFloat("heroKillStreakAssetRewardScalarPerKill", heroKillStreakAssetRewardScalarPerKill);
    archive.WriteFloat("maxHeroKillReward", maxHeroKillReward);
    archive.WriteFloat("heroDeathStreakAssetRewardScalarPerDeath", heroDeathStreakAssetRewardScalarPerDeath);
    archive.WriteFloat("minHeroKillReward", minHeroKillReward);
}
