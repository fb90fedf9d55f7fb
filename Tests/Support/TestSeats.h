// Seats for world tests: a human or a computer player put into a seat of a match's seats.
#pragma once

#include "Game/World/PlayerSlots/PlayerSlots.h"

inline void SeatHuman(PlayerSlot& slot, const char* name)
{
    PlayerSlotHumanDetails details;
    details.playerName.Append(name);
    slot.OccupyWithHuman(details);
}

inline void SeatAi(PlayerSlot& slot, PlayerAiDifficulty difficulty = PlayerAiDifficulty::Hard)
{
    slot._coreState.status = PlayerSlotStatus::OccupiedWithAi;
    slot._coreState._playerAiDifficulty = difficulty;
}

// Two teams of two, each a human ("Ada", "Bo") and a bot.
inline void SeatTwoTeamsOfHumanAndBot(PlayerSlots& seats)
{
    seats.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
    SeatHuman(seats.Slot(0), "Ada");
    SeatAi(seats.Slot(1));
    SeatHuman(seats.Slot(2), "Bo");
    SeatAi(seats.Slot(3));
}
