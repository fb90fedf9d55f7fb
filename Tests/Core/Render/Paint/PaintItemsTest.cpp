/*
 * Checks how the painter's fixed-size pools behave at their limits. Add returns the new item's
 * index, or -1 once the pool is full. Clear makes room again, but the single warning is not
 * repeated and the high-water mark is kept. The unused slots of a new PaintBatch are checked too.
 */
#include "Core/Render/Paint/PaintItems.h"

#include "Core/Render/Paint/PaintBatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kRectWarning = "*** Warning: PaintItems(PaintRect) has run out of storage space. ***\n";

int CountWarnings(const OutputCapture& capture)
{
    int count = 0;
    for (const std::string& print : capture.Prints())
        count += print.find("has run out of storage space") != std::string::npos ? 1 : 0;
    return count;
}
}

TEST(PaintItemsTest, AFullPoolDropsTheRequestAndWarnsOnceForTheWholeRun)
{
    OutputCapture capture;
    auto pool = std::make_unique<PaintItems<int32_t, 512>>("PaintRect");
    for (int32_t i = 0; i < 512; ++i)
        ASSERT_EQ(i, pool->Add(i));
    EXPECT_EQ(0, CountWarnings(capture));

    EXPECT_EQ(-1, pool->Add(1));
    ASSERT_EQ(1, CountWarnings(capture));
    EXPECT_NE(std::string::npos, capture.Prints().back().find(kRectWarning));
    EXPECT_EQ(-1, pool->Add(2));
    EXPECT_EQ(1, CountWarnings(capture));

    // A later frame that fills the pool again drops without a second warning.
    pool->Clear();
    for (int32_t i = 0; i < 512; ++i)
        pool->Add(i);
    EXPECT_EQ(-1, pool->Add(3));
    EXPECT_EQ(1, CountWarnings(capture));
    EXPECT_EQ(7, pool->At(7));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PaintItemsTest, TheHighWaterMarkKeepsTheLargestCountAfterThePoolIsEmptied)
{
    PaintItems<int32_t, 8> pool("PaintLine");
    for (int32_t i = 0; i < 5; ++i)
        pool.Add(i);
    pool.Clear();
    pool.Add(1);
    pool.Add(2);
    // The mark is the peak of 5 from before the Clear, not the 2 items held now.
    EXPECT_EQ(5, pool.HighWaterMark());
    EXPECT_EQ(2, pool.Count());
    EXPECT_EQ(2, pool.At(1));
}

TEST(PaintItemsTest, AnIndexOutsideThePoolIsReported)
{
    OutputCapture capture;
    PaintItems<int32_t, 4> pool("Triangles");
    pool.Add(9);
    // Index 1 is inside the capacity of 4 but past the single item, and the item count is the
    // limit. The read is reported and gives 0.
    EXPECT_EQ(0, pool.At(1));
    EXPECT_EQ(std::vector<std::string>{"IsIndexValid(i)"}, capture.Asserts());
}

TEST(PaintItemsTest, ANewBatchHoldsTwentyEmptySlotsAndNoEntries)
{
    const PaintBatch batch;
    EXPECT_EQ(0, batch.items.Count());
    EXPECT_EQ(20, batch.items.MaxCount());
    for (int32_t i = 0; i < PaintBatch::kMaxItemCount; ++i)
    {
        // Read through Begin, since the batch has no entries and these slots lie past its count.
        const PaintItem& slot = *(batch.items.Begin() + i);
        EXPECT_EQ(-1, slot.kind) << i;
        EXPECT_EQ(-1, slot.index) << i;
    }
}
