#include "Game/Command/Type/HeroAttackPositionCommand.h"

void HeroAttackPositionCommand::Read(Archive& archive)
{
    archive.ReadFloat("x", x);
    archive.ReadFloat("z", z);
    archive.ReadBool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackPositionCommand::Write(Archive& archive)
{
    archive.WriteFloat("x", x);
    archive.WriteFloat("z", z);
    archive.WriteBool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackPositionCommand::Execute(World&, int32_t)
{
}

bool HeroAttackPositionCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
