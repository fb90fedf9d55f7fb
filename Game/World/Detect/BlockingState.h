// What a tile does to sight in one day/night state: open, a hard blocker (a wall, the map's border)
// or grass, which hides whoever stands in it from viewers outside its patch.
#pragma once

#include <cstdint>

struct BlockingState
{
    // Grass kinds of a tile.
    static constexpr int32_t kNoGrass = -1;
    static constexpr int32_t kPermanentGrass = 0;
    static constexpr int32_t kNightGrass = 1;

    BlockingState() = default;
    BlockingState(bool isBlocking_, int32_t grassType_, int32_t grassIndex_)
        : isBlocking(isBlocking_)
        , grassType(grassType_)
        , grassIndex(grassIndex_)
    {
    }
    BlockingState(const BlockingState&) = default;
    BlockingState& operator=(const BlockingState&) = default;
    bool operator==(const BlockingState& rhs) const
    {
        return isBlocking == rhs.isBlocking && grassType == rhs.grassType && grassIndex == rhs.grassIndex;
    }

    static BlockingState Open() { return BlockingState(false, kNoGrass, -1); }
    static BlockingState HardBlocker() { return BlockingState(true, kNoGrass, -1); }

    // Stops sight and belongs to no grass patch.
    bool IsHardBlocker() const { return isBlocking && grassIndex == -1; }
    bool HasGrass() const { return grassIndex != -1; }

    // (1 if isBlocking) + grassType + grassIndex.
    void GetChecksum(int32_t& checksum) const;

    bool isBlocking = false;
    // kNoGrass, kPermanentGrass or kNightGrass.
    int32_t grassType = kNoGrass;
    // The patch: permanent patches count from 0 in list order, night patches follow them.
    int32_t grassIndex = -1;
};
