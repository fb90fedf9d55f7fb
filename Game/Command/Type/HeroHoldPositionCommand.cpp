#include "Game/Command/Type/HeroHoldPositionCommand.h"

void HeroHoldPositionCommand::Read(Archive&)
{
}

void HeroHoldPositionCommand::Write(Archive&)
{
}

void HeroHoldPositionCommand::Execute(World&, int32_t)
{
}
