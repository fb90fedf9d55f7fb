// The fixed start of a recording file: its version, the program version and game mode it was
// recorded with, and how many commands over which ticks follow. Stored as 528 little-endian bytes
// whatever the machine, so a recording moves between machines; the texts are zero-filled after
// their terminator.
#pragma once

#include <cstdint>

struct WorldRecordHeader
{
    static constexpr int32_t kSize = 528;
    static constexpr int32_t kTextCapacity = 256;

    // Every field zero, every text empty.
    void Clear();
    void ToBytes(uint8_t (&bytes)[kSize]) const;
    // A text without its terminator inside its field (a damaged file) is cut at the field's end.
    void FromBytes(const uint8_t (&bytes)[kSize]);

    int32_t fileVersion = 0;
    char gameVersion[kTextCapacity] = {};
    char worldGameModeId[kTextCapacity] = {};
    int32_t commandCount = 0;
    int32_t beginTick = 0;
    int32_t endTick = 0;
};
