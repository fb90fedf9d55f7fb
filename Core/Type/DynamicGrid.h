// A width x height grid of cells on the heap, sized at run time (the world's
// tile grids). Cell (x, y) is at index x + y x width. Resizing to another cell
// count replaces every cell with a fresh one, so owners fill a grid after
// sizing it; resizing to the same count keeps the block and its contents.
// Every index is checked; a bad one is reported and gives a harmless dummy.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/DummyElement.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <utility>

// The most cells a grid may hold, so a cell count never overflows a 32-bit index.
constexpr int64_t kMaxGridElementCount = INT32_MAX;

template <typename T>
class DynamicGrid
{
public:
    DynamicGrid() = default;
    ~DynamicGrid() { delete[] elements; }
    DynamicGrid(const DynamicGrid&) = delete;
    DynamicGrid& operator=(const DynamicGrid&) = delete;

    // A negative side, a cell count beyond kMaxGridElementCount or a failed
    // allocation is reported and leaves the grid as it was.
    void SetSize(const Size& newSize)
    {
        const bool isWidthValid = ASSERT(newSize.width >= 0);
        const bool isHeightValid = ASSERT(newSize.height >= 0);
        if (!isWidthValid || !isHeightValid)
            return;
        const int64_t newCount = static_cast<int64_t>(newSize.width) * newSize.height;
        if (!ASSERT(newCount <= kMaxGridElementCount))
            return;
        if (newCount == GetElementCount(size))
        {
            size = newSize;
            return;
        }
        T* newElements = nullptr;
        if (newCount > 0)
        {
            // Value-initialised: a scalar cell reads as zero, never as leftover memory.
            newElements = TryNewArray<T>(static_cast<size_t>(newCount));
            if (!ASSERT(newElements != NULL))
                return;
        }
        delete[] elements;
        elements = newElements;
        size = newSize;
    }

    T& operator[](int32_t index)
    {
        if (!ASSERT(index >= 0) || !ASSERT(index < GetElementCount(size)))
            return DummyElement<T>();
        // A valid index means cells were allocated; the analyser loses that through the 64-bit count.
        return elements[index]; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }

    const T& operator[](int32_t index) const
    {
        if (!ASSERT(index >= 0) || !ASSERT(index < GetElementCount(size)))
            return DummyElement<T>();
        return elements[index];
    }

    const Size& GetSize() const { return size; }
    int32_t Width() const { return size.width; }
    int32_t Height() const { return size.height; }
    // Width x height, worked out wide so that no size can overflow it; a size
    // with a negative side has no cells.
    static int32_t GetElementCount(const Size& size)
    {
        const int64_t count = static_cast<int64_t>(size.width) * size.height;
        if (size.width < 0 || size.height < 0)
            return 0;
        return count > kMaxGridElementCount ? static_cast<int32_t>(kMaxGridElementCount) : static_cast<int32_t>(count);
    }
    int32_t ElementCount() const { return GetElementCount(size); }
    // The ElementCount() cells in index order, for a hot loop that checks its bounds once itself.
    const T* Cells() const { return elements; }

    // Exchanges the cells and sizes of two grids; no cell moves.
    void Swap(DynamicGrid& other)
    {
        std::swap(elements, other.elements);
        std::swap(size, other.size);
    }

    // Assigns value to every cell from index 0 on; a cell that is the value itself is skipped.
    void Fill(const T& value)
    {
        const int32_t count = GetElementCount(size);
        for (int32_t i = 0; i < count; ++i)
        {
            if (&elements[i] != &value)
                elements[i] = value;
        }
    }

private:
    T* elements = nullptr;
    Size size;
};

// The longest side a grid read from data may have; a larger one is a corrupt file.
constexpr int32_t kMaxGridReadSide = 8192;

// Reads "width" and "height", sizes the grid, then every cell under "element"
// column by column: all of column 0 from top to bottom, then column 1, and so
// on, with no count. A size out of range is reported through the archive and
// read as an empty grid; so is one with more cells than the archive has bytes
// left (which also stops the archive, as a count beyond the data does).
template <typename T>
void ReadDynamicGrid(Archive& archive, DynamicGrid<T>& grid)
{
    int32_t width = 0;
    int32_t height = 0;
    archive.ReadInt("width", width);
    archive.ReadInt("height", height);
    if (width < 0 || height < 0 || width > kMaxGridReadSide || height > kMaxGridReadSide)
    {
        archive.ReportErrorFormat("Grid size out of range. width = %d , height = %d , max = %d", width, height,
                                  kMaxGridReadSide);
        width = 0;
        height = 0;
    }
    // Every cell takes at least one byte of what follows, so a few bytes cannot size a huge grid.
    const int32_t remaining = archive.GetRemainingByteCount();
    if (remaining >= 0 && static_cast<int64_t>(width) * height > remaining)
    {
        archive.ReportErrorFormat("Grid size exceeds the data left. width = %d , height = %d , bytes left = %d", width,
                                  height, remaining);
        archive.MarkFailed();
        width = 0;
        height = 0;
    }
    grid.SetSize(Size(width, height));
    const Size& gridSize = grid.GetSize();
    for (int32_t x = 0; x < width; ++x)
    {
        for (int32_t y = 0; y < height; ++y)
        {
            // Fails only when the grid could not take the size, which was reported.
            const Point coord(x, y);
            if (!ASSERT(IsGridCoordValid(gridSize, coord)))
                return;
            ArchiveElement<T>::Read(archive, "element", grid[x + y * width]);
        }
    }
}
