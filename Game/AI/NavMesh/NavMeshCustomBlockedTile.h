// One tile of a map's custom blocked grid: whether each of its two triangles blocks the navigation
// mesh. State 0 is the tile's lower-left triangle (x, y), (x, y + 1), (x + 1, y); state 1 its
// upper-right triangle (x, y + 1), (x + 1, y + 1), (x + 1, y).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class NavMeshCustomBlockedTile : public Archivable
{
public:
    static constexpr int32_t kTriangleCount = 2;

    // One triangle's record: "blocked".
    class TriangleState : public Archivable
    {
    public:
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        bool blocked = false;

    private:
        template <typename Io>
        void Visit(Io& io);
    };

    // "tileTriangleStates" (exactly two; another count is reported and stops the archive), then
    // each "tileTriangleState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsBlocked(int32_t triangle) const { return tileTriangleStates[triangle].blocked; }

    FixedArray<TriangleState, kTriangleCount> tileTriangleStates;

private:
    template <typename Io>
    void Visit(Io& io);
};
