#include "Game/Command/Type/HeroMoveToTargetCommand.h"

void HeroMoveToTargetCommand::Read(Archive& archive)
{
    targetId.Read("targetId", archive);
    archive.ReadBool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToTargetCommand::Write(Archive& archive)
{
    targetId.Write("targetId", archive);
    archive.WriteBool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToTargetCommand::Execute(World&, int32_t)
{
}

bool HeroMoveToTargetCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
