#include "Game/Entity/Player/PlayerEntityDef.h"

void PlayerEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iPlayerDef", iPlayerDef);
}

void PlayerEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iPlayerDef", iPlayerDef);
}
