/*
 * Checks texture coordinates: the corner order of quads, the default rectangle, the archive labels
 * and the checksum formulas. The quad tests go through one corner helper, while the archive and
 * checksum tests work on Uv and UvRect directly. The inputs are sums of powers of two, which a
 * float holds exactly, so plain equality is enough throughout.
 */
#include "Core/Render/Uv.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
void ExpectCorner(const Uv& corner, float u, float v)
{
    EXPECT_EQ(u, corner.u);
    EXPECT_EQ(v, corner.v);
}
}

TEST(UvTest, TheFullQuadHoldsTheWholeTextureFromTopLeftClockwise)
{
    ExpectCorner(g_fullUvQuad.corners[0], 0.0f, 0.0f);
    ExpectCorner(g_fullUvQuad.corners[1], 1.0f, 0.0f);
    ExpectCorner(g_fullUvQuad.corners[2], 1.0f, 1.0f);
    ExpectCorner(g_fullUvQuad.corners[3], 0.0f, 1.0f);
}

TEST(UvTest, AQuadTakesItsCornersFromTheRectangle)
{
    // All four edges differ, so a swapped edge shows up. The v pair changes between corners 1 and
    // 2, the u pair between 0 and 1 and again between 2 and 3.
    const UvQuad quad = MakeUvQuad(UvRect(0.25f, 0.5f, 0.75f, 0.625f));
    ExpectCorner(quad.corners[0], 0.25f, 0.5f);
    ExpectCorner(quad.corners[1], 0.75f, 0.5f);
    ExpectCorner(quad.corners[2], 0.75f, 0.625f);
    ExpectCorner(quad.corners[3], 0.25f, 0.625f);
}

TEST(UvTest, ADefaultRectangleIsTheWholeTexture)
{
    const UvRect rect;
    EXPECT_EQ(0.0f, rect.leftU);
    EXPECT_EQ(0.0f, rect.topV);
    EXPECT_EQ(1.0f, rect.rightU);
    EXPECT_EQ(1.0f, rect.bottomV);
}

TEST(UvTest, CoordinatesArchiveUnderTheirNames)
{
    OutputCapture capture;
    RecordingArchive archive;
    UvRect rect(0.125f, 0.25f, 0.5f, 0.75f);
    Uv uv(0.5f, 0.0625f);
    rect.Write(archive);
    uv.Write(archive);
    EXPECT_EQ((std::vector<std::string>{"leftU", "topV", "rightU", "bottomV", "u", "v"}), archive.Labels());

    // The nines match neither the written values nor the defaults of 0 and 1, so an edge that Read
    // left alone would fail below. Reading follows the order of writing: rectangle first, then
    // pair.
    UvRect rectRead(9.0f, 9.0f, 9.0f, 9.0f);
    Uv uvRead;
    rectRead.Read(archive);
    uvRead.Read(archive);
    EXPECT_EQ(0.125f, rectRead.leftU);
    EXPECT_EQ(0.25f, rectRead.topV);
    EXPECT_EQ(0.5f, rectRead.rightU);
    EXPECT_EQ(0.75f, rectRead.bottomV);
    EXPECT_EQ(0.5f, uvRead.u);
    EXPECT_EQ(0.0625f, uvRead.v);
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST(UvTest, APairsChecksumWeighsItsCoordinatesApart)
{
    // Both pairs hold the same two numbers, so an unweighted sum would come out equal. Doubling
    // the share of v is what tells them apart.
    int32_t forward = 0;
    int32_t swapped = 0;
    Uv(0.25f, 0.75f).GetChecksum(forward);
    Uv(0.75f, 0.25f).GetChecksum(swapped);
    EXPECT_NE(forward, swapped);
    // Stored checksums are compared across clients: the sum itself must hold.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(0.25f) + 2u * ComputeFletcher32(0.75f) + 1u), forward);
}

TEST(UvTest, ARectanglesChecksumSumsItsFourEdges)
{
    const UvRect rect(0.125f, 0.25f, 0.5f, 0.75f);
    int32_t checksum = 0;
    rect.GetChecksum(checksum);
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(0.125f) + ComputeFletcher32(0.25f) + ComputeFletcher32(0.5f) +
                                   ComputeFletcher32(0.75f)),
              checksum);
    // Each edge counts: moving any one of them changes the checksum.
    float UvRect::*const edges[] = {&UvRect::leftU, &UvRect::topV, &UvRect::rightU, &UvRect::bottomV};
    for (float UvRect::*edge : edges)
    {
        UvRect moved = rect;
        // The step is exact in binary, for example 0.125 becomes 0.1875, so the moved edge really
        // differs. Starting from a fresh copy keeps the other three edges unchanged.
        moved.*edge += 0.0625f;
        int32_t movedChecksum = 0;
        moved.GetChecksum(movedChecksum);
        EXPECT_NE(checksum, movedChecksum);
    }
}
