#include "Game/Entity/Death/UnitDeathDef.h"

#include "Core/Utility/Output.h"

void UnitDeathDef::Read(Archive& archive)
{
    ReadEnum(archive, "deathRewardRange", deathRewardRange);
    ReadEnum(archive, "deathRewardDistribution", deathRewardDistribution);
    archive.ReadFloat("baseUnitExperienceRewardOnDeath", baseUnitExperienceRewardOnDeath);
    archive.ReadFloat("perLevelUnitExperienceRewardOnDeath", perLevelUnitExperienceRewardOnDeath);
    archive.ReadField("minBaseAssetsRewardOnDeath", minBaseAssetsRewardOnDeath);
    archive.ReadField("maxBaseAssetsRewardOnDeath", maxBaseAssetsRewardOnDeath);
    archive.ReadField("perLevelAssetsRewardOnDeath", perLevelAssetsRewardOnDeath);
    archive.ReadFloat("timeVisibleAfterDeath", timeVisibleAfterDeath);
    archive.ReadBool("dissolvesOnDeath", dissolvesOnDeath);
    archive.ReadField("deathSpawnEntity", deathSpawnEntity);
    ReadEnum(archive, "postDeathBehavior", postDeathBehavior);
    archive.ReadBool("triggersGameEvent", triggersGameEvent);
    if (!triggersGameEvent)
        return;
    ReadEnum(archive, "gameEventType", gameEventType);
    ReadEnum(archive, "gameEventVisibilityBehaviour", gameEventVisibilityBehaviour);
    archive.ReadBool("gameEventShowsAssisters", gameEventShowsAssisters);
}

void UnitDeathDef::Write(Archive& archive)
{
    WriteEnum(archive, "deathRewardRange", deathRewardRange);
    WriteEnum(archive, "deathRewardDistribution", deathRewardDistribution);
    archive.WriteFloat("baseUnitExperienceRewardOnDeath", baseUnitExperienceRewardOnDeath);
    archive.WriteFloat("perLevelUnitExperienceRewardOnDeath", perLevelUnitExperienceRewardOnDeath);
    archive.WriteField("minBaseAssetsRewardOnDeath", minBaseAssetsRewardOnDeath);
    archive.WriteField("maxBaseAssetsRewardOnDeath", maxBaseAssetsRewardOnDeath);
    archive.WriteField("perLevelAssetsRewardOnDeath", perLevelAssetsRewardOnDeath);
    archive.WriteFloat("timeVisibleAfterDeath", timeVisibleAfterDeath);
    archive.WriteBool("dissolvesOnDeath", dissolvesOnDeath);
    archive.WriteField("deathSpawnEntity", deathSpawnEntity);
    WriteEnum(archive, "postDeathBehavior", postDeathBehavior);
    archive.WriteBool("triggersGameEvent", triggersGameEvent);
    if (!triggersGameEvent)
        return;
    WriteEnum(archive, "gameEventType", gameEventType);
    WriteEnum(archive, "gameEventVisibilityBehaviour", gameEventVisibilityBehaviour);
    archive.WriteBool("gameEventShowsAssisters", gameEventShowsAssisters);
}

void UnitDeathDef::Validate(const char* defName, bool isHero) const
{
    const bool isHeroKill = triggersGameEvent && gameEventType == GameEventLogEventType::HeroKill;
    if (isHero && !isHeroKill)
        REPORT_ERROR("%s's UnitDeathDef needs to have a HeroKill gameEventType", defName);
    if (!isHero && isHeroKill)
        REPORT_ERROR("%s's UnitDeathDef should not have HeroKill as it's gameEventType as it's not a hero", defName);
}
