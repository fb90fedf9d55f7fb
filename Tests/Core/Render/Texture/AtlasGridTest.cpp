#include "Core/Render/Texture/AtlasGrid.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct AtlasCellCorner
{
    int64_t left;
    int64_t top;
};

// Seven cells of 10 x 10 pixels a step of 12 apart from (2, 4): three to a row walked row first,
// three to a column walked column first. Each walk wraps after its third cell.
TEST(AtlasGridTest, BothWalksCountTheirCellsAndWrapAfterTheLastOfALine)
{
    struct Case
    {
        const char* what;
        bool isRowFirst;
        std::vector<AtlasCellCorner> corners;
    };
    const Case cases[] = {
        {"three columns, row first", true, {{2, 4}, {14, 4}, {26, 4}, {2, 16}, {14, 16}, {26, 16}, {2, 28}}},
        {"three rows, column first", false, {{2, 4}, {2, 16}, {2, 28}, {14, 4}, {14, 16}, {14, 28}, {26, 4}}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        AtlasGrid grid;
        grid.startTopLeft = Point(2, 4);
        grid.cellSize = Size(10, 10);
        grid.stride = Size(12, 12);
        grid.columnCount = 3;
        grid.rowCount = 3;
        grid.isRowFirst = testCase.isRowFirst;
        for (int32_t i = 0; i < 7; ++i)
        {
            SCOPED_TRACE(i);
            const AtlasGrid::PixelRect cell = grid.CellPixels(i);
            EXPECT_EQ(cell.left, testCase.corners[i].left);
            EXPECT_EQ(cell.top, testCase.corners[i].top);
            EXPECT_EQ(cell.right, cell.left + 10);
            EXPECT_EQ(cell.bottom, cell.top + 10);
        }
    }
}

TEST(AtlasGridTest, ACellBecomesTextureCoordinatesOfItsTexture)
{
    AtlasGrid grid;
    grid.cellSize = Size(32, 16);
    grid.stride = Size(32, 16);
    grid.columnCount = 2;
    const UvRect rect = grid.CellUvRect(3, Size(64, 64));
    EXPECT_FLOAT_EQ(rect.leftU, 0.5f);
    EXPECT_FLOAT_EQ(rect.topV, 0.25f);
    EXPECT_FLOAT_EQ(rect.rightU, 1.0f);
    EXPECT_FLOAT_EQ(rect.bottomV, 0.5f);
}

// Values a data file gives are not trusted: no division by zero, no overflow.
TEST(AtlasGridTest, DegenerateGridsAndTexturesAreReportedNotDividedBy)
{
    OutputCapture output;
    AtlasGrid grid;
    grid.cellSize = Size(8, 8);
    grid.stride = Size(8, 8);
    grid.columnCount = 0;
    const AtlasGrid::PixelRect cell = grid.CellPixels(2);
    // Taken as one cell to a row: the third cell is in the third row.
    EXPECT_EQ(cell.left, 0);
    EXPECT_EQ(cell.top, 16);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"lineCount > 0"});

    output.Clear();
    grid.columnCount = 1;
    const UvRect whole = grid.CellUvRect(0, Size(0, 0));
    EXPECT_EQ(whole.rightU, 1.0f);
    EXPECT_EQ(whole.bottomV, 1.0f);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"textureSize != Size(0,0)"});

    output.Clear();
    grid.startTopLeft = Point(INT32_MAX, INT32_MAX);
    grid.stride = Size(INT32_MAX, INT32_MAX);
    grid.cellSize = Size(INT32_MAX, INT32_MAX);
    // One column: the last of 4,096 cells is 4,095 rows down.
    const AtlasGrid::PixelRect far = grid.CellPixels(4095);
    EXPECT_EQ(far.left, int64_t(INT32_MAX));
    EXPECT_EQ(far.right, int64_t(INT32_MAX) * 2);
    EXPECT_EQ(far.top, int64_t(INT32_MAX) * 4096);
    EXPECT_EQ(far.bottom, int64_t(INT32_MAX) * 4097);
    EXPECT_TRUE(output.IsClean());
}
}
