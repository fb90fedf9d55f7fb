#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"

void ExecuteTryHeroModeActionCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    ReadEnum(archive, "actionType", actionType);
}

void ExecuteTryHeroModeActionCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    WriteEnum(archive, "actionType", actionType);
}

void ExecuteTryHeroModeActionCommand::Execute(World&, int32_t)
{
}
