#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"

void PlayerSlotCoreState::Read(Archive& archive)
{
    ReadEnumNumber(archive, "status", status);
    ReadEnumNumber(archive, "playerAiDifficulty", _playerAiDifficulty);
    // An occupied seat's hero bot runs at its difficulty every tick: without one the seat is refused here.
    const bool isOccupied = status == PlayerSlotStatus::OccupiedWithHuman || status == PlayerSlotStatus::OccupiedWithAi;
    if (isOccupied && _playerAiDifficulty == PlayerAiDifficulty::Invalid && !archive.HasFailed())
    {
        archive.ReportErrorFormat("playerAiDifficulty is missing for an occupied seat");
        archive.MarkFailed();
    }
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

FixedString<512> PlayerSlotCoreState::ToText() const
{
    FixedString<512> text;
    text.Format("Status:%s , PlayerAiDifficulty:%s , TeamIndex:%d , PlayerName:%s", ToString(status),
                ToString(_playerAiDifficulty), teamIndex, static_cast<const char*>(_humanDetails.playerName));
    return text;
}
