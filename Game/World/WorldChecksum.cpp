/*
 * Archives, compares and prints a world's checksum, with one Visit naming the fields for both
 * reading and writing.
 */
#include "Game/World/WorldChecksum.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// An unsigned sum archived as the int of the same bits; a read that finds none leaves all bits set.
template <typename Io>
void ChecksumValue(Io& io, const char* label, uint32_t& value)
{
    // The cast keeps the bits: 0x80000000 is written as -2147483648 and reads back as 0x80000000.
    int32_t archived = io.IsReading() ? -1 : static_cast<int32_t>(value);
    io.Int(label, archived);
    if (io.IsReading())
        value = static_cast<uint32_t>(archived);
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(WorldChecksum)

template <typename Io>
void WorldChecksum::Visit(Io& io)
{
    io.Object("params", params);
    io.Int("tick", tick);
    ChecksumValue(io, "random", random);
    ChecksumValue(io, "systems", systems);
    ChecksumValue(io, "entities", entities);
    ChecksumValue(io, "grids", grids);
}

bool WorldChecksum::IsEqual(const WorldChecksum& lhs, const WorldChecksum& rhs)
{
    // Differing params are reported but do not enter the result, which rests on the tick and the
    // four sums.
    ASSERT_AS(lhs.params == rhs.params, "params == rhs.params");
    return lhs.tick == rhs.tick && lhs.random == rhs.random && lhs.systems == rhs.systems &&
           lhs.entities == rhs.entities && lhs.grids == rhs.grids;
}

FixedString<128> WorldChecksum::ToString() const
{
    FixedString<128> text;
    // Printed signed, the sums match the archived numbers: 0xFFFFFFFE shows as -2 in both.
    text.Format("(%d) : %d | %d | %d | %d", tick, static_cast<int32_t>(random), static_cast<int32_t>(systems),
                static_cast<int32_t>(entities), static_cast<int32_t>(grids));
    return text;
}
