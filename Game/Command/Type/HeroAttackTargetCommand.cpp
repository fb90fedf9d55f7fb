#include "Game/Command/Type/HeroAttackTargetCommand.h"

void HeroAttackTargetCommand::Read(Archive& archive)
{
    targetId.Read("targetId", archive);
    archive.ReadBool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackTargetCommand::Write(Archive& archive)
{
    targetId.Write("targetId", archive);
    archive.WriteBool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackTargetCommand::Execute(World&, int32_t)
{
}

bool HeroAttackTargetCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
