#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"

void PlayerSlotCoreState::Read(Archive& archive)
{
    ReadEnumNumber(archive, "status", status);
    ReadEnumNumber(archive, "playerAiDifficulty", _playerAiDifficulty);
    archive.ReadInt("teamIndex", teamIndex);
    archive.ReadObject("humanDetails", _humanDetails);
    archive.ReadObject("humanServerDetails", humanServerDetails);
}

void PlayerSlotCoreState::Write(Archive& archive)
{
    WriteEnumNumber(archive, "status", status);
    WriteEnumNumber(archive, "playerAiDifficulty", _playerAiDifficulty);
    archive.WriteInt("teamIndex", teamIndex);
    archive.WriteObject("humanDetails", _humanDetails);
    archive.WriteObject("humanServerDetails", humanServerDetails);
}
