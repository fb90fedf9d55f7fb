/*
 * Turns a recording's header into its fixed byte layout and back. Integers pass byte by byte
 * through PutInt and GetInt, texts are copied as blocks, and both directions share one set of
 * offsets, so a field that moves does so for writing and reading alike.
 */
#include "Game/World/Record/WorldRecordHeader.h"

#include <cstring>

namespace
{
// Each offset is the one before plus that field's size, giving 4, 260, 516, 520 and 524; the last
// integer then ends at 528, which the assertion compares with kSize.
constexpr int32_t kGameVersionOffset = 4;
constexpr int32_t kGameModeIdOffset = kGameVersionOffset + WorldRecordHeader::kTextCapacity;
constexpr int32_t kCommandCountOffset = kGameModeIdOffset + WorldRecordHeader::kTextCapacity;
constexpr int32_t kBeginTickOffset = kCommandCountOffset + 4;
constexpr int32_t kEndTickOffset = kBeginTickOffset + 4;
static_assert(kEndTickOffset + 4 == WorldRecordHeader::kSize);

void PutInt(uint8_t* at, int32_t value)
{
    // Shifting the unsigned bits keeps negative values intact: -2 is stored as FE FF FF FF.
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int32_t i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t GetInt(const uint8_t* at)
{
    uint32_t bits = 0;
    for (int32_t i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

void GetText(char (&text)[WorldRecordHeader::kTextCapacity], const uint8_t* at)
{
    std::memcpy(text, at, sizeof(text));
    // A text that fills its field loses its last byte here, so reading it as a string ends inside
    // the array.
    text[WorldRecordHeader::kTextCapacity - 1] = '\0';
}
} // namespace

void WorldRecordHeader::Clear()
{
    *this = WorldRecordHeader();
}

void WorldRecordHeader::ToBytes(uint8_t (&bytes)[kSize]) const
{
    std::memset(bytes, 0, sizeof(bytes));
    PutInt(bytes, fileVersion);
    // Copied up to the terminator only, so no byte after it leaves the program.
    std::memcpy(bytes + kGameVersionOffset, gameVersion, strnlen(gameVersion, kTextCapacity - 1));
    std::memcpy(bytes + kGameModeIdOffset, worldGameModeId, strnlen(worldGameModeId, kTextCapacity - 1));
    PutInt(bytes + kCommandCountOffset, commandCount);
    PutInt(bytes + kBeginTickOffset, beginTick);
    PutInt(bytes + kEndTickOffset, endTick);
}

void WorldRecordHeader::FromBytes(const uint8_t (&bytes)[kSize])
{
    fileVersion = GetInt(bytes);
    GetText(gameVersion, bytes + kGameVersionOffset);
    GetText(worldGameModeId, bytes + kGameModeIdOffset);
    commandCount = GetInt(bytes + kCommandCountOffset);
    beginTick = GetInt(bytes + kBeginTickOffset);
    endTick = GetInt(bytes + kEndTickOffset);
}
