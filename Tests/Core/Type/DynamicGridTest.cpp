/*
 * Checks a grid that holds its cells in one block, row by row, with a cell's index being x + y x
 * width. Archives list the cells column by column, so reading has to reorder them. SetSize answers
 * a size it cannot hold with an assert and leaves the grid as it was, while ReadDynamicGrid
 * reports an error and leaves the grid empty. Text entries from GridFile drive the tests of order
 * and range; raw 32-bit words in a MemoryStream drive those that weigh the size against the bytes
 * left.
 */
#include "Core/Type/DynamicGrid.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A cell that is read as a block with a labelled value inside, unlike the plain int32_t cells of
// the stream tests, which take one word each.
struct BlockedCell : public Archivable
{
    int32_t value = -1;
    void Read(Archive& archive) override { archive.ReadInt("value", value); }
    void Write(Archive& archive) override { archive.WriteInt("value", value); }
};

// Entries of a grid as the world file holds it: the size, then every cell column by column.
RecordingArchive GridFile(const std::string& width, const std::string& height, const std::vector<int32_t>& cells)
{
    RecordingArchive archive;
    archive.AddEntry("width", width);
    archive.AddEntry("height", height);
    // The number of cells is not matched to width and height, so a test can pair a bad size with a
    // few cells that must stay unread.
    for (int32_t cell : cells)
    {
        archive.AddEntry("element", "{");
        archive.AddEntry("value", std::to_string(cell));
        archive.AddEntry("element", "}");
    }
    return archive;
}
}

TEST(DynamicGridTest, ResizingKeepsCellsOnlyForTheSameCount)
{
    OutputCapture capture;
    DynamicGrid<int32_t> grid;
    EXPECT_EQ(0, grid.ElementCount());

    grid.SetSize(Size(4, 3));
    EXPECT_EQ(12, grid.ElementCount());
    for (int32_t i = 0; i < 12; ++i)
    {
        EXPECT_EQ(0, grid[i]);
        grid[i] = i + 1;
    }

    // 4 x 3 and 3 x 4 both have 12 cells, so the values stay at their indices but not at their
    // coordinates: (0,1) was index 4 with value 5 and is now index 3 with value 4.
    grid.SetSize(Size(3, 4));
    EXPECT_EQ(3, grid.Width());
    EXPECT_EQ(4, grid.Height());
    EXPECT_EQ(1, grid[0]);
    EXPECT_EQ(12, grid[11]);

    // 4 cells instead of 12, so all of them start again from 0.
    grid.SetSize(Size(2, 2));
    EXPECT_EQ(4, grid.ElementCount());
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(0, grid[i]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicGridTest, EmptySideLeavesNoCells)
{
    OutputCapture capture;
    DynamicGrid<int32_t> grid;
    grid.SetSize(Size(2, 2));
    // A side of 0 is a valid size: both sides are stored as given, and the count of 0 x 5 is 0.
    grid.SetSize(Size(0, 5));
    EXPECT_EQ(0, grid.Width());
    EXPECT_EQ(5, grid.Height());
    EXPECT_EQ(0, grid.ElementCount());
    grid.Fill(7);
    EXPECT_TRUE(capture.IsClean());
    // With no cells even index 0 is out of range, so the write is reported.
    grid[0] = 3;
    EXPECT_EQ((Strings{"index < GetElementCount(size)"}), capture.Asserts());
}

TEST(DynamicGridTest, IndexOutsideTheCellsIsReported)
{
    OutputCapture capture;
    DynamicGrid<int32_t> grid;
    grid.SetSize(Size(3, 2));
    grid.Fill(5);
    // Each bad index breaks one bound and gives one assert, -1 the lower and 6, one past the last
    // cell, the upper.
    grid[-1] = 9;
    grid[6] = 9;
    const DynamicGrid<int32_t>& constGrid = grid;
    // A bad read gives 0, neither the 5 the cells hold nor the 9 written to the same index just
    // before.
    EXPECT_EQ(0, constGrid[6]);
    EXPECT_EQ((Strings{"index >= 0", "index < GetElementCount(size)", "index < GetElementCount(size)"}),
              capture.Asserts());
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(5, grid[i]);
}

TEST(DynamicGridTest, SizesThatCannotBeHeldAreRefused)
{
    OutputCapture capture;
    DynamicGrid<uint8_t> grid;
    grid.SetSize(Size(2, 3));
    grid.Fill(1);
    grid.SetSize(Size(-1, 4));
    grid.SetSize(Size(4, -1));
    // 65536 x 65536 does not fit a 32-bit count; it must not wrap to a small block.
    grid.SetSize(Size(65536, 65536));
    EXPECT_EQ((Strings{"newSize.width >= 0", "newSize.height >= 0", "newCount <= kMaxGridElementCount"}),
              capture.Asserts());
    // All three refusals leave the size and the cells from before.
    EXPECT_EQ(2, grid.Width());
    EXPECT_EQ(3, grid.Height());
    EXPECT_EQ(1, grid[5]);
    // The count itself is worked out without an assert: a negative side gives 0, and a product too
    // large for 32 bits stops at INT32_MAX. 65536 x 65536 is 2^32, which would otherwise wrap to
    // 0.
    EXPECT_EQ(0, DynamicGrid<uint8_t>::GetElementCount(Size(-3, 4)));
    EXPECT_EQ(INT32_MAX, DynamicGrid<uint8_t>::GetElementCount(Size(65536, 65536)));
}

TEST(DynamicGridTest, FillSkipsTheCellThatIsTheValue)
{
    OutputCapture capture;
    DynamicGrid<std::string> grid;
    grid.SetSize(Size(2, 2));
    grid[1] = "shared";
    // The value passed is one of the cells to be filled, so filling must not disturb it before the
    // last cell has its copy.
    grid.Fill(grid[1]);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ("shared", grid[i]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicGridTest, ReadTakesCellsColumnByColumn)
{
    OutputCapture capture;
    DynamicGrid<BlockedCell> grid;
    // The tens digit of each value is its column plus one and the units digit its row, so 21
    // belongs at (1,1), index 1 + 1 x 2 = 3.
    RecordingArchive archive = GridFile("2", "3", {10, 11, 12, 20, 21, 22});
    ReadDynamicGrid(archive, grid);
    EXPECT_EQ(2, grid.Width());
    EXPECT_EQ(3, grid.Height());
    // (0,0) (0,1) (0,2) (1,0) (1,1) (1,2) stand at indices 0, 2, 4, 1, 3, 5.
    const int32_t expected[] = {10, 20, 11, 21, 12, 22};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i], grid[i].value) << i;
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(DynamicGridTest, ReadOfASizeOutOfRangeGivesAnEmptyGrid)
{
    struct Case
    {
        const char* width;
        const char* height;
    };
    // Each side is checked by itself: 8193 x 1 is a small grid but one past the largest side.
    // Checking the sides first also means that no product of huge ones is needed to refuse them.
    const Case cases[] = {{"-1", "3"}, {"3", "-2"}, {"8193", "1"}, {"1", "2147483647"}, {"65536", "65536"}};
    for (const Case& c : cases)
    {
        OutputCapture capture;
        DynamicGrid<BlockedCell> grid;
        // Cells from before the read, which a refused size must not leave behind.
        grid.SetSize(Size(2, 2));
        RecordingArchive archive = GridFile(c.width, c.height, {1, 2});
        ReadDynamicGrid(archive, grid);
        EXPECT_EQ(0, grid.ElementCount()) << c.width << " x " << c.height;
        ASSERT_EQ(1u, archive.Errors().size());
        EXPECT_EQ(std::string("Grid size out of range. width = ") + c.width + " , height = " + c.height +
                      " , max = 8192",
                  archive.Errors()[0]);
        // Only width and height were taken; the cells after them are untouched.
        EXPECT_EQ(2u, archive.ReadPosition());
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST(DynamicGridTest, ReadOfMoreCellsThanBytesLeftGivesAnEmptyGridAndStopsTheArchive)
{
    // width, height, then two cells of 4 bytes: a huge grid is never sized from a few bytes.
    const int32_t words[] = {8192, 8192, 7, 8};
    OutputCapture capture;
    MemoryStream stream(words, sizeof(words));
    BinaryStreamArchive archive(&stream);
    // Both sides are within the limit of 8192, so only the bytes left can rule the size out:
    // 67108864 cells of 4 bytes against 8 bytes.
    DynamicGrid<int32_t> grid;
    ReadDynamicGrid(archive, grid);
    EXPECT_EQ(0, grid.ElementCount());
    EXPECT_TRUE(archive.HasFailed());
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find(
                                     "Grid size exceeds the data left. width = 8192 , height = 8192 , bytes left = 8"))
        << capture.Errors()[0];
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST(DynamicGridTest, ReadOfAGridItsBytesHoldIsWhole)
{
    // 2 x 1 cells need 8 bytes, exactly what is left after the size, so the check must accept an
    // equal amount. With a single row, column order and index order are the same.
    const int32_t words[] = {2, 1, 7, 8};
    OutputCapture capture;
    MemoryStream stream(words, sizeof(words));
    BinaryStreamArchive archive(&stream);
    DynamicGrid<int32_t> grid;
    ReadDynamicGrid(archive, grid);
    ASSERT_EQ(2, grid.ElementCount());
    EXPECT_EQ(7, grid[0]);
    EXPECT_EQ(8, grid[1]);
    EXPECT_FALSE(archive.HasFailed());
    EXPECT_TRUE(capture.IsClean());
}
