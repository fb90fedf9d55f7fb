#include "Game/Command/Type/HeroStopCommand.h"

void HeroStopCommand::Read(Archive&)
{
}

void HeroStopCommand::Write(Archive&)
{
}

void HeroStopCommand::Execute(World&, int32_t)
{
}
