// The seats of one match, in player-index order: the slot index is the player
// index everywhere (world players, commands, packets). Seats made from a
// configuration come team 0 first.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/PlayerSlots/PlayerSlotConfiguration.h"

#include <cstdint>

class PlayerSlots : public Archivable
{
public:
    static constexpr int32_t kMaxSlotCount = 16;

    // "slotCount" bounded to 0 .. 16, then each seat as "slot". A stored count above 16 is reported
    // and reads nothing: the seats stay as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // On an empty set only: the configuration's seats, free ones for its open runs and computer
    // players of aiDifficulty for its computer runs. An invalid configuration is reported and adds
    // none.
    void Setup(PlayerSlotConfiguration configuration, PlayerAiDifficulty aiDifficulty);

    int32_t Count() const { return slots.Count(); }
    // The seat at a valid index; another is reported and gives a scratch seat.
    PlayerSlot& Slot(int32_t slotIndex) { return slots[slotIndex]; }
    const PlayerSlot& Slot(int32_t slotIndex) const { return slots[slotIndex]; }

private:
    FixedVector<PlayerSlot, kMaxSlotCount> slots;
};
