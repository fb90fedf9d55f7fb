/*
 * A single Visit names the keys for both reading and writing, so the two directions cannot drift
 * apart in names or order. Validate works on the finished record and compares its event settings
 * with whether the unit is a hero.
 */
#include "Game/Entity/Death/UnitDeathDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDeathDef)

template <typename Io>
void UnitDeathDef::Visit(Io& io)
{
    io.Enum("deathRewardRange", deathRewardRange);
    io.Enum("deathRewardDistribution", deathRewardDistribution);
    io.Float("baseUnitExperienceRewardOnDeath", baseUnitExperienceRewardOnDeath);
    io.Float("perLevelUnitExperienceRewardOnDeath", perLevelUnitExperienceRewardOnDeath);
    io.Field("minBaseAssetsRewardOnDeath", minBaseAssetsRewardOnDeath);
    io.Field("maxBaseAssetsRewardOnDeath", maxBaseAssetsRewardOnDeath);
    io.Field("perLevelAssetsRewardOnDeath", perLevelAssetsRewardOnDeath);
    io.Float("timeVisibleAfterDeath", timeVisibleAfterDeath);
    io.Bool("dissolvesOnDeath", dissolvesOnDeath);
    io.Field("deathSpawnEntity", deathSpawnEntity);
    io.Enum("postDeathBehavior", postDeathBehavior);
    io.Bool("triggersGameEvent", triggersGameEvent);
    // Leaves out the three event keys in both directions. On a read they keep the values they
    // already held, so the flag has to be visited before them.
    if (!triggersGameEvent)
        return;
    io.Enum("gameEventType", gameEventType);
    io.Enum("gameEventVisibilityBehaviour", gameEventVisibilityBehaviour);
    io.Bool("gameEventShowsAssisters", gameEventShowsAssisters);
}

void UnitDeathDef::Validate(const char* defName, bool isHero) const
{
    // The type counts only with the flag on: a hero with HeroKill but triggersGameEvent false is
    // still reported.
    const bool isHeroKill = triggersGameEvent && gameEventType == GameEventLogEventType::HeroKill;
    if (isHero && !isHeroKill)
        REPORT_ERROR("%s's UnitDeathDef needs to have a HeroKill gameEventType", defName);
    if (!isHero && isHeroKill)
        REPORT_ERROR("%s's UnitDeathDef should not have HeroKill as it's gameEventType as it's not a hero", defName);
}
