#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"

void ChangeAutoAttackEnabledCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    archive.ReadBool("autoAttackEnabled", autoAttackEnabled);
}

void ChangeAutoAttackEnabledCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    archive.WriteBool("autoAttackEnabled", autoAttackEnabled);
}

void ChangeAutoAttackEnabledCommand::Execute(World&, int32_t)
{
}
