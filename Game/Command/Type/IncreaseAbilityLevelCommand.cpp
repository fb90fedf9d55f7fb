#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"

void IncreaseAbilityLevelCommand::Read(Archive& archive)
{
    abilityId.Read("abilityId", archive);
}

void IncreaseAbilityLevelCommand::Write(Archive& archive)
{
    abilityId.Write("abilityId", archive);
}

void IncreaseAbilityLevelCommand::Execute(World&, int32_t)
{
}
