// Who sits in a seat, on which team, and, for a computer player, how well it plays.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanServerDetails.h"
#include "Game/World/PlayerSlots/PlayerSlotStatus.h"

#include <cstdint>

struct PlayerSlotCoreState : Archivable
{
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The log form, Status:%s , PlayerAiDifficulty:%s , TeamIndex:%d , PlayerName:%s.
    FixedString<512> ToText() const;

    PlayerSlotStatus status = PlayerSlotStatus::Unoccupied;
    PlayerAiDifficulty _playerAiDifficulty = PlayerAiDifficulty::Invalid;
    // Set when the seat is made and kept for its life.
    int32_t teamIndex = -1;
    // Meaningful for a human seat only.
    PlayerSlotHumanDetails _humanDetails;
    PlayerSlotHumanServerDetails humanServerDetails;

private:
    template <typename Io>
    void Visit(Io& io);
};
