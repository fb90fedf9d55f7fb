#include "Core/Type/BinaryHeap.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Keyed as the path search's triangles are: two single-precision costs added.
struct Cell
{
    float costFromStart = 0.f;
    float estimatedCost = 0.f;
    int32_t tag = 0;
    float HeapKey() const { return costFromStart + estimatedCost; }
};

using CellHeap = BinaryHeap<Cell*>;

std::vector<int32_t> PopAllTags(CellHeap& heap)
{
    std::vector<int32_t> tags;
    while (heap.Count() > 0)
    {
        tags.push_back(heap.Top()->tag);
        heap.Pop();
    }
    return tags;
}
}

TEST(BinaryHeapTest, PopsInKeyOrder)
{
    OutputCapture capture;
    std::vector<Cell> cells = {{5.f, 0.f, 5}, {3.f, 0.f, 3}, {8.f, 0.f, 8}, {1.f, 0.f, 1}};
    CellHeap heap;
    for (Cell& cell : cells)
        heap.Push(&cell);
    EXPECT_EQ(4, heap.Count());
    EXPECT_EQ((std::vector<int32_t>{1, 3, 5, 8}), PopAllTags(heap));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryHeapTest, EqualKeysKeepThePushOrderOnTop)
{
    OutputCapture capture;
    Cell first{2.f, 1.f, 1};
    Cell second{1.f, 2.f, 2};
    Cell lower{0.f, 1.f, 3};
    CellHeap heap;
    heap.Push(&first);
    heap.Push(&second);
    EXPECT_EQ(&first, heap.Top());
    heap.Push(&lower);
    EXPECT_EQ(&lower, heap.Top());
    heap.Pop();
    EXPECT_EQ(&first, heap.Top());
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryHeapTest, ManyKeysWithTiesComeOutSorted)
{
    OutputCapture capture;
    std::vector<Cell> cells(200);
    uint32_t state = 7u;
    for (int32_t i = 0; i < 200; ++i)
    {
        state = state * 1664525u + 1013904223u;
        cells[i] = {static_cast<float>((state >> 20) % 13), 0.5f, i};
    }
    CellHeap heap;
    for (Cell& cell : cells)
        heap.Push(&cell);
    std::vector<float> keys;
    while (heap.Count() > 0)
    {
        keys.push_back(heap.Top()->HeapKey());
        heap.Pop();
    }
    EXPECT_EQ(200u, keys.size());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryHeapTest, PoppingAnEmptyHeapIsReported)
{
    OutputCapture capture;
    CellHeap heap;
    heap.Pop();
    EXPECT_EQ((Strings{"IsIndexValid(i)"}), capture.Asserts());
    EXPECT_EQ(0, heap.Count());

    // After a clear the storage stays and a pop is still refused.
    Cell cell{1.f, 0.f, 1};
    heap.Push(&cell);
    heap.Clear();
    heap.Pop();
    EXPECT_EQ(2u, capture.Asserts().size());
    EXPECT_EQ(0, heap.Count());
    EXPECT_EQ(1, heap.MaxCount());
}

TEST(BinaryHeapTest, StorageGrowsToTwiceItsCapacityPlusOne)
{
    OutputCapture capture;
    std::vector<Cell> cells(8);
    CellHeap heap;
    std::vector<int32_t> maxCounts;
    for (Cell& cell : cells)
    {
        heap.Push(&cell);
        maxCounts.push_back(heap.MaxCount());
    }
    EXPECT_EQ((std::vector<int32_t>{1, 3, 3, 7, 7, 7, 7, 15}), maxCounts);
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryHeapTest, IndexOfAndSiftUpAfterALoweredKey)
{
    OutputCapture capture;
    std::vector<Cell> cells = {{1.f, 0.f, 1}, {4.f, 0.f, 4}, {6.f, 0.f, 6}, {9.f, 0.f, 9}};
    CellHeap heap;
    for (Cell& cell : cells)
        heap.Push(&cell);
    Cell absent{0.f, 0.f, 0};
    EXPECT_EQ(-1, heap.IndexOf(&absent));
    EXPECT_FALSE(heap.HasNode(&absent));
    EXPECT_TRUE(heap.HasNode(&cells[3]));

    // The path search lowers a cost in place and re-sifts at the element's index.
    cells[3].costFromStart = 0.5f;
    heap.SiftUp(heap.IndexOf(&cells[3]));
    EXPECT_EQ(&cells[3], heap.Top());
    EXPECT_TRUE(heap.Verify());
    EXPECT_EQ((std::vector<int32_t>{9, 1, 4, 6}), PopAllTags(heap));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BinaryHeapTest, KeyChangedWithoutASiftIsReported)
{
    OutputCapture capture;
    std::vector<Cell> cells = {{1.f, 0.f, 1}, {4.f, 0.f, 4}};
    CellHeap heap;
    heap.Push(&cells[0]);
    heap.Push(&cells[1]);
    cells[1].costFromStart = 0.f;
    EXPECT_FALSE(heap.Verify());
    EXPECT_EQ((Strings{"false"}), capture.Asserts());
    // Checked before and after the push, which goes on; the heap is not repaired.
    capture.Clear();
    Cell another{2.f, 0.f, 2};
    heap.Push(&another);
    EXPECT_EQ((Strings{"false", "Verify()", "false", "Verify()"}), capture.Asserts());
    EXPECT_EQ(3, heap.Count());
    EXPECT_EQ(&cells[0], heap.Top());
}

TEST(BinaryHeapTest, AKeyLoweredBelowItsParentIsFoundAtEverySlot)
{
    // Pushed in ascending order, the cells keep their slots: slot s holds the key s + 1, and its
    // parent sits at (s - 1) / 2. Every slot of heaps of up to nine cells is lowered in turn, so
    // left and right children, and a last parent with a left child only, are all walked.
    for (int32_t count = 2; count <= 9; ++count)
    {
        for (int32_t slot = 1; slot < count; ++slot)
        {
            SCOPED_TRACE("count " + std::to_string(count) + ", slot " + std::to_string(slot));
            OutputCapture capture;
            std::vector<Cell> cells(static_cast<size_t>(count));
            CellHeap heap;
            for (int32_t i = 0; i < count; ++i)
            {
                cells[static_cast<size_t>(i)].costFromStart = static_cast<float>(i + 1);
                heap.Push(&cells[static_cast<size_t>(i)]);
            }
            ASSERT_EQ(&cells[static_cast<size_t>(slot)], heap[slot]);
            EXPECT_TRUE(heap.Verify());
            // Equal to its parent's key is still in order; below it is not.
            const int32_t parentKey = (slot - 1) / 2 + 1;
            cells[static_cast<size_t>(slot)].costFromStart = static_cast<float>(parentKey);
            EXPECT_TRUE(heap.Verify());
            cells[static_cast<size_t>(slot)].costFromStart = static_cast<float>(parentKey) - 0.5f;
            EXPECT_FALSE(heap.Verify());
            EXPECT_EQ((Strings{"false"}), capture.Asserts());
        }
    }
}
