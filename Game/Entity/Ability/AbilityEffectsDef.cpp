#include "Game/Entity/Ability/AbilityEffectsDef.h"

void AbilityEffectsDef::Read(Archive& archive)
{
    archive.ReadFloat("firstUseCooldownTime", firstUseCooldownTime);
    archive.ReadBool("hasAnimations", hasAnimations);
    archive.ReadField("startEffectAliasId", startEffectAliasId);
    archive.ReadField("startCriticalEffectAliasId", startCriticalEffectAliasId);
    archive.ReadField("executeEffectAliasId", executeEffectAliasId);
    archive.ReadField("executeCriticalEffectAliasId", executeCriticalEffectAliasId);
}

void AbilityEffectsDef::Write(Archive& archive)
{
    archive.WriteFloat("firstUseCooldownTime", firstUseCooldownTime);
    archive.WriteBool("hasAnimations", hasAnimations);
    archive.WriteField("startEffectAliasId", startEffectAliasId);
    archive.WriteField("startCriticalEffectAliasId", startCriticalEffectAliasId);
    archive.WriteField("executeEffectAliasId", executeEffectAliasId);
    archive.WriteField("executeCriticalEffectAliasId", executeCriticalEffectAliasId);
}

bool AbilityEffectsDef::operator==(const AbilityEffectsDef& rhs) const
{
    return firstUseCooldownTime == rhs.firstUseCooldownTime && hasAnimations == rhs.hasAnimations &&
           startEffectAliasId == rhs.startEffectAliasId &&
           startCriticalEffectAliasId == rhs.startCriticalEffectAliasId &&
           executeEffectAliasId == rhs.executeEffectAliasId &&
           executeCriticalEffectAliasId == rhs.executeCriticalEffectAliasId;
}
