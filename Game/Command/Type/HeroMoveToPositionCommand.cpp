#include "Game/Command/Type/HeroMoveToPositionCommand.h"

void HeroMoveToPositionCommand::Read(Archive& archive)
{
    archive.ReadFloat("x", x);
    archive.ReadFloat("z", z);
    archive.ReadBool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToPositionCommand::Write(Archive& archive)
{
    archive.WriteFloat("x", x);
    archive.WriteFloat("z", z);
    archive.WriteBool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToPositionCommand::Execute(World&, int32_t)
{
}
