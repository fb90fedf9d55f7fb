#include "Game/Command/Type/HeroSmartCastAbilityCommand.h"

void HeroSmartCastAbilityCommand::Read(Archive& archive)
{
    abilityDefId.Read("abilityDefId", archive);
    archive.ReadBool("shouldMoveToWithinRange", shouldMoveToWithinRange);
}

void HeroSmartCastAbilityCommand::Write(Archive& archive)
{
    abilityDefId.Write("abilityDefId", archive);
    archive.WriteBool("shouldMoveToWithinRange", shouldMoveToWithinRange);
}

void HeroSmartCastAbilityCommand::Execute(World&, int32_t)
{
}

bool HeroSmartCastAbilityCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
