/*
 * Archives and compares an ability's effect settings. Read and Write share one Visit, so a new
 * field belongs there and in the comparison, or two definitions differing only in it would count
 * as equal.
 */
#include "Game/Entity/Ability/AbilityEffectsDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityEffectsDef)

template <typename Io>
void AbilityEffectsDef::Visit(Io& io)
{
    io.Float("firstUseCooldownTime", firstUseCooldownTime);
    io.Bool("hasAnimations", hasAnimations);
    io.Field("startEffectAliasId", startEffectAliasId);
    io.Field("startCriticalEffectAliasId", startCriticalEffectAliasId);
    io.Field("executeEffectAliasId", executeEffectAliasId);
    io.Field("executeCriticalEffectAliasId", executeCriticalEffectAliasId);
}

bool AbilityEffectsDef::operator==(const AbilityEffectsDef& rhs) const
{
    // The cooldown is compared exactly, without a tolerance.
    return firstUseCooldownTime == rhs.firstUseCooldownTime && hasAnimations == rhs.hasAnimations &&
           startEffectAliasId == rhs.startEffectAliasId &&
           startCriticalEffectAliasId == rhs.startCriticalEffectAliasId &&
           executeEffectAliasId == rhs.executeEffectAliasId &&
           executeCriticalEffectAliasId == rhs.executeCriticalEffectAliasId;
}
