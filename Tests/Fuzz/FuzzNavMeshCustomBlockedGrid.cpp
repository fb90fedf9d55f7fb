#include "Fuzz/FuzzNavMeshCustomBlockedGrid.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzRecordArchives.h"
#include "Game/AI/NavMesh/NavMeshCustomBlockedGrid.h"

#include <string>
#include <vector>

namespace
{
int32_t CountBlockedTriangles(const NavMeshCustomBlockedGrid& grid)
{
    int32_t blockedCount = 0;
    for (int32_t x = 0; x < grid.TileCounts().width; ++x)
    {
        for (int32_t y = 0; y < grid.TileCounts().height; ++y)
        {
            for (int32_t state = 0; state < NavMeshCustomBlockedTile::kTriangleCount; ++state)
                blockedCount += grid.Tile(x, y).IsBlocked(state) ? 1 : 0;
        }
    }
    return blockedCount;
}
} // namespace

void FuzzNavMeshCustomBlockedGrid(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const bool isText = (input.TakeByte() & 1) != 0;
    size_t archiveSize = 0;
    const uint8_t* archiveBytes = input.TakeBytes(input.Remaining(), archiveSize);
    // A private copy, so that a read past its end is caught; never empty, as a memory stream needs a block.
    // Reserved before the bytes go in: copying them first and growing the copy afterwards makes g++ 12
    // at -O2 see a free of a shifted pointer that is not there (-Wfree-nonheap-object).
    std::vector<uint8_t> bytes;
    bytes.reserve(archiveSize > 0 ? archiveSize : 1);
    bytes.insert(bytes.end(), archiveBytes, archiveBytes + archiveSize);

    NavMeshCustomBlockedGrid grid;
    ReadRecord(isText, bytes.data(), bytes.size(), grid);
    const Size& tileCounts = grid.TileCounts();
    if (!FUZZ_CHECK(tileCounts.width >= 0 && tileCounts.width <= kMaxGridReadSide) ||
        !FUZZ_CHECK(tileCounts.height >= 0 && tileCounts.height <= kMaxGridReadSide))
        return;
    const std::string text = WriteRecordText(grid);
    NavMeshCustomBlockedGrid reread;
    ReadRecord(true, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reread);
    FUZZ_CHECK(WriteRecordText(reread) == text);
    FUZZ_CHECK(reread.TileCounts() == tileCounts);
    // Every tile of the size read is there to answer both of its triangles, and the text keeps
    // which of them are blocked.
    FUZZ_CHECK(CountBlockedTriangles(reread) == CountBlockedTriangles(grid));
}
