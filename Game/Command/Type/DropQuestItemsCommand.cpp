#include "Game/Command/Type/DropQuestItemsCommand.h"

void DropQuestItemsCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
}

void DropQuestItemsCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
}

void DropQuestItemsCommand::Execute(World&, int32_t)
{
}
