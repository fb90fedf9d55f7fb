#include "Fuzz/FuzzPlayerSlots.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"

#include <string>
#include <vector>

namespace
{
template <typename E>
bool IsValueOrNone(E value, int32_t count)
{
    const int32_t number = static_cast<int32_t>(value);
    return number >= -1 && number < count;
}

}

void FuzzPlayerSlots(const uint8_t* data, size_t size)
{
    // A seat set read from outside holds only what the archive reports on.
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    const std::vector<uint8_t> bytes = TakeRecordBytes(input);

    PlayerSlots slots;
    ReadRecord(isText, bytes.data(), bytes.size(), slots);
    if (!FUZZ_CHECK(slots.Count() >= 0 && slots.Count() <= PlayerSlots::kMaxSlotCount))
        return;
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        const PlayerSlotCoreState& core = slots.Slot(i)._coreState;
        if (!FUZZ_CHECK(IsValueOrNone(core.status, kPlayerSlotStatusCount)) ||
            !FUZZ_CHECK(IsValueOrNone(core._playerAiDifficulty, kPlayerAiDifficultyCount)) ||
            !FUZZ_CHECK(IsValueOrNone(slots.Slot(i)._humanPlayState.quitGameReason, kQuitGameReasonCount)))
            return;
    }
    // What was read is a seat set of its own: its text reads back to the same text.
    const std::string text = WriteRecordText(slots);
    PlayerSlots reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(reread.Count() == slots.Count());
    FUZZ_CHECK(WriteRecordText(reread) == text);
}
