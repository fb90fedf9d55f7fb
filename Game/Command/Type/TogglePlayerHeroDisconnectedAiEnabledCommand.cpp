#include "Game/Command/Type/TogglePlayerHeroDisconnectedAiEnabledCommand.h"

void TogglePlayerHeroDisconnectedAiEnabledCommand::Read(Archive&)
{
}

void TogglePlayerHeroDisconnectedAiEnabledCommand::Write(Archive&)
{
}

void TogglePlayerHeroDisconnectedAiEnabledCommand::Execute(World&, int32_t)
{
}
