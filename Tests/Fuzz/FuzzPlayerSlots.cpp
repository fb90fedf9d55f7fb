#include "Fuzz/FuzzPlayerSlots.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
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

std::string WriteText(PlayerSlots& slots)
{
    MemoryStream stream;
    {
        TextStreamArchive archive(&stream, true);
        slots.Write(archive);
    }
    return std::string(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
}

void Read(bool isText, const uint8_t* bytes, size_t size, PlayerSlots& slots)
{
    MemoryStream stream(bytes, static_cast<uint32_t>(size));
    if (isText)
    {
        TextStreamArchive archive(&stream, true);
        slots.Read(archive);
    }
    else
    {
        BinaryStreamArchive archive(&stream);
        slots.Read(archive);
    }
}
}

void FuzzPlayerSlots(const uint8_t* data, size_t size)
{
    // A seat set read from outside holds only what the archive reports on.
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    size_t archiveSize = 0;
    const uint8_t* archiveBytes = input.TakeBytes(input.Remaining(), archiveSize);
    // A private copy, so that a read past its end is caught; never empty, as a memory stream needs a block.
    std::vector<uint8_t> bytes(archiveBytes, archiveBytes + archiveSize);
    bytes.reserve(1);

    PlayerSlots slots;
    Read(isText, bytes.data(), bytes.size(), slots);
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
    const std::string text = WriteText(slots);
    PlayerSlots reread;
    Read(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(reread.Count() == slots.Count());
    FUZZ_CHECK(WriteText(reread) == text);
}
