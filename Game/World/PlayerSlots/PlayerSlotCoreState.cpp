/*
 * Archives who holds a seat and on which team, and formats that for the log. Status and difficulty
 * come first, as they are checked against each other while reading.
 */
#include "Game/World/PlayerSlots/PlayerSlotCoreState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotCoreState)

template <typename Io>
void PlayerSlotCoreState::Visit(Io& io)
{
    io.EnumNumber("status", status);
    io.EnumNumber("playerAiDifficulty", _playerAiDifficulty);
    // An occupied seat's hero bot runs at its difficulty every tick: without one the seat is refused here.
    const bool isOccupied = status == PlayerSlotStatus::OccupiedWithHuman || status == PlayerSlotStatus::OccupiedWithAi;
    // Writing is not checked. An archive that has already failed is skipped, so that the first
    // error is not followed by a misleading second one.
    if (io.IsReading() && isOccupied && _playerAiDifficulty == PlayerAiDifficulty::Invalid && !io.archive.HasFailed())
    {
        io.archive.ReportErrorFormat("playerAiDifficulty is missing for an occupied seat");
        io.archive.MarkFailed();
    }
    io.Int("teamIndex", teamIndex);
    io.Object("humanDetails", _humanDetails);
    io.Object("humanServerDetails", humanServerDetails);
}

FixedString<512> PlayerSlotCoreState::ToText() const
{
    FixedString<512> text;
    // The cast is needed because a class object cannot stand for %s in a variable argument list.
    text.Format("Status:%s , PlayerAiDifficulty:%s , TeamIndex:%d , PlayerName:%s", ToString(status),
                ToString(_playerAiDifficulty), teamIndex, static_cast<const char*>(_humanDetails.playerName));
    return text;
}
