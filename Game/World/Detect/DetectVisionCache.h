// The vision of the maps started last, kept for the process: what a tile sees depends on nothing
// but the detection grid's blocking layers, and tracing every tile's lines is most of a match's
// start, so a world that starts on blocking layers equal to those of an earlier start (another
// match on the same map, the second world of a host and its replay) takes the traced bitmaps
// instead. Bitmaps are kept packed, eight cells a byte.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Detect/DetectGridCells.h"
#include "Game/World/Detect/DetectVision.h"

#include <cstdint>
#include <mutex>

class Pool;

class DetectVisionCache
{
public:
    // The maps kept: the oldest start gives way to a new one.
    static constexpr int32_t kKeptMapCount = 4;

    // The process's one cache, shared by every world.
    static DetectVisionCache& Shared();

    // Gives every cell of vision (released, sized as blocking) the bitmaps kept for blocking layers
    // equal to blocking, taken from pool in the order a trace takes them. False, with nothing
    // changed, when none are kept.
    bool Restore(const DynamicGrid<BlockingStates>& blocking, DynamicGrid<DetectVision>& vision, Pool& pool);
    // Keeps the vision just traced for blocking, in place of the oldest map kept.
    void Keep(const DynamicGrid<BlockingStates>& blocking, const DynamicGrid<DetectVision>& vision);
    // Forgets every map.
    void Clear();
    // True when the count tiles of a and b block alike in every day/night state.
    static bool AreBlockingLayersEqual(const BlockingStates* a, const BlockingStates* b, int32_t count);

private:
    static constexpr int32_t kPackedBitmapSize = DetectVision::kBitmapSize / 8;
    // A tile's flags: which bitmaps it has, and whether its night trace met night grass.
    static constexpr uint8_t kHasNight = 1;
    static constexpr uint8_t kHasDay = 2;
    static constexpr uint8_t kNightGrassInView = 4;

    struct Map
    {
        Size tileCounts;
        DynamicVector<BlockingStates> blocking;
        // One byte of flags per tile.
        DynamicVector<uint8_t> flags;
        // Every night bitmap in tile order, then every day bitmap: the order a trace takes them.
        DynamicVector<uint8_t> bitmaps;
        // Higher is more recent; 0 is a slot never used.
        uint64_t lastUse = 0;
    };

    // The kept map of layers equal to blocking, or null.
    Map* Find(const DynamicGrid<BlockingStates>& blocking);

    std::mutex lock;
    FixedArray<Map, kKeptMapCount> maps;
    uint64_t useCount = 0;
};
