/*
 * Packs the vision traced for a blocking grid to one bit a cell, and unpacks it when a grid with
 * equal layers comes back. Keep and Restore both take the lock and look the grid up through Find,
 * which compares the layers themselves rather than a hash. The packed bytes carry no index, so
 * both must walk states and tiles in the same order and agree on the flags, or later tiles get the
 * wrong bitmaps. A use counter stamps the slot touched and decides which one gives way.
 */
#include "Game/World/Detect/DetectVisionCache.h"

#include "Core/Math/Point.h"
#include "Core/Utility/Output.h"
#include "Game/World/WorldEnums.h"

#include <cstring>

namespace
{
constexpr WorldDayNightState kTracedStates[] = {WorldDayNightState::Night, WorldDayNightState::Day};

// The eight cells a packed byte holds, one byte each: bit k is cell k. Unpacking a byte at a time
// keeps a restore far cheaper than the trace it replaces.
struct PackedCells
{
    // Built at compile time. Value 5, binary 101, unpacks to 1, 0, 1, 0, 0, 0, 0, 0.
    uint8_t cells[256][8];

    constexpr PackedCells()
        : cells()
    {
        for (int32_t value = 0; value < 256; ++value)
        {
            for (int32_t k = 0; k < 8; ++k)
                cells[value][k] = static_cast<uint8_t>((value >> k) & 1);
        }
    }
};
constexpr PackedCells kPackedCells;

bool AreStatesEqual(const BlockingStates& a, const BlockingStates& b)
{
    for (int32_t i = 0; i < BlockingStates::Count(); ++i)
    {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}
} // namespace

bool DetectVisionCache::AreBlockingLayersEqual(const BlockingStates* a, const BlockingStates* b, int32_t count)
{
    // Stops at the first tile that differs; a count of 0 compares equal.
    int32_t i = 0;
    while (i < count && AreStatesEqual(a[i], b[i]))
        ++i;
    return i == count;
}

DetectVisionCache& DetectVisionCache::Shared()
{
    static DetectVisionCache cache;
    return cache;
}

// Takes no lock itself: Restore and Keep call it with lock held, and the slot returned may be used
// only as long as they hold it.
DetectVisionCache::Map* DetectVisionCache::Find(const DynamicGrid<BlockingStates>& blocking)
{
    const int32_t count = blocking.ElementCount();
    for (int32_t m = 0; m < kKeptMapCount; ++m)
    {
        Map& map = maps[m];
        // The cheap tests come first, and equal counts are needed before the layers are compared,
        // which reads count elements from both sides.
        if (map.lastUse == 0 || !(map.tileCounts == blocking.GetSize()) || map.blocking.Count() != count)
            continue;
        if (AreBlockingLayersEqual(map.blocking.Begin(), blocking.Cells(), count))
            return &map;
    }
    return nullptr;
}

bool DetectVisionCache::Restore(const DynamicGrid<BlockingStates>& blocking, DynamicGrid<DetectVision>& vision,
                                Pool& pool)
{
    if (!ASSERT_AS(vision.GetSize() == blocking.GetSize(), "vision.GetSize() == blocking.GetSize()"))
        return false;
    std::lock_guard<std::mutex> guard(lock);
    Map* map = Find(blocking);
    if (map == nullptr)
        return false;
    // A restore refreshes the slot too. Counting up before the stamp makes the first one 1, so 0
    // stays free to mean unused.
    map->lastUse = ++useCount;
    const int32_t count = blocking.ElementCount();
    const uint8_t* flags = map->flags.Begin();
    // One cursor runs through both states and moves on only past a tile that has a bitmap.
    const uint8_t* packed = map->bitmaps.Begin();
    uint8_t cells[DetectVision::kBitmapSize];
    for (const WorldDayNightState state : kTracedStates)
    {
        const uint8_t hasBitmap = state == WorldDayNightState::Night ? kHasNight : kHasDay;
        for (int32_t i = 0; i < count; ++i)
        {
            if ((flags[i] & hasBitmap) == 0)
                continue;
            for (int32_t b = 0; b < kPackedBitmapSize; ++b)
                std::memcpy(cells + 8 * b, kPackedCells.cells[packed[b]], 8);
            packed += kPackedBitmapSize;
            vision[i].RestoreVision(state, Point::FromGridIndex(blocking.GetSize(), i),
                                    (flags[i] & kNightGrassInView) != 0, cells, pool);
        }
    }
    return true;
}

void DetectVisionCache::Keep(const DynamicGrid<BlockingStates>& blocking, const DynamicGrid<DetectVision>& vision)
{
    if (!ASSERT_AS(vision.GetSize() == blocking.GetSize(), "vision.GetSize() == blocking.GetSize()"))
        return;
    std::lock_guard<std::mutex> guard(lock);
    Map* map = Find(blocking);
    if (map == nullptr)
    {
        // Stamps of 7, 3, 9 and 5 give up slot 1. An unused slot, stamped 0, goes before a used
        // one.
        map = &maps[0];
        for (int32_t m = 1; m < kKeptMapCount; ++m)
        {
            if (maps[m].lastUse < map->lastUse)
                map = &maps[m];
        }
    }
    map->lastUse = ++useCount;
    map->tileCounts = blocking.GetSize();
    const int32_t count = blocking.ElementCount();
    map->blocking.Clear();
    map->blocking.AppendCount(blocking.Cells(), count);
    map->flags.Clear();
    map->bitmaps.Clear();
    int32_t bitmapCount = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const DetectVision& cell = vision[i];
        uint8_t flags = cell.HasNightGrassInView() ? kNightGrassInView : 0;
        if (cell.Bitmap(WorldDayNightState::Night) != nullptr)
            flags |= kHasNight;
        if (cell.Bitmap(WorldDayNightState::Day) != nullptr)
            flags |= kHasDay;
        map->flags.PushBack(flags);
        bitmapCount += ((flags & kHasNight) != 0 ? 1 : 0) + ((flags & kHasDay) != 0 ? 1 : 0);
    }
    map->bitmaps.SetMaxCount(bitmapCount * kPackedBitmapSize, false);
    for (const WorldDayNightState state : kTracedStates)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            const uint8_t* bitmap = vision[i].Bitmap(state);
            if (bitmap == nullptr)
                continue;
            for (int32_t b = 0; b < kPackedBitmapSize; ++b)
            {
                // Any non-zero cell becomes a 1 bit: cells 0 and 2 set give 1 + 4 = 5. A restored
                // cell is therefore 0 or 1.
                uint8_t bits = 0;
                for (int32_t c = 0; c < 8; ++c)
                    bits |= static_cast<uint8_t>((bitmap[b * 8 + c] != 0 ? 1 : 0) << c);
                map->bitmaps.PushBack(bits);
            }
        }
    }
}

void DetectVisionCache::Clear()
{
    std::lock_guard<std::mutex> guard(lock);
    for (int32_t m = 0; m < kKeptMapCount; ++m)
    {
        maps[m].blocking.Clear();
        maps[m].flags.Clear();
        maps[m].bitmaps.Clear();
        // Makes Find skip the slot and Keep fill it first. useCount runs on.
        maps[m].lastUse = 0;
    }
}
