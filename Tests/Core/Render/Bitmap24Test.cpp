/*
 * Checks the size arithmetic and creation of a bitmap whose files have a 54-byte header and three
 * bytes per pixel in padded rows.
 */
#include "Core/Render/Bitmap24.h"

#include <gtest/gtest.h>

TEST(Bitmap24Test, APictureFitsWhileItsFileStaysBelowTwoGigabytes)
{
    struct Case
    {
        int64_t width;
        int64_t height;
        bool fits;
    };
    // Rows are padded to four bytes: a 1-pixel-wide row takes 4.
    const Case cases[] = {
        {1, 1, true},
        {0, 10, false},
        {10, -1, false},
        {1, (0x80000000ll - 54) / 4 - 1, true},
        {1, (0x80000000ll - 54) / 4 + 1, false},
        {40000, 17895, true},
        {40000, 17896, false},
        {int64_t(1) << 40, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fits, Bitmap24::FitsBmp(c.width, c.height)) << c.width << " x " << c.height;
    EXPECT_EQ(54u + 4u * 3u, Bitmap24::FileSize(1, 3));
    EXPECT_EQ(54u + 8u * 2u, Bitmap24::FileSize(2, 2));

    Bitmap24 bitmap;
    EXPECT_TRUE(bitmap.Create(3, 2));
    EXPECT_EQ(Size(3, 2), bitmap.GetSize());
    // At 120000 bytes a row, 17896 rows pass the limit. The refused call also drops the 3 x 2
    // picture made before.
    EXPECT_FALSE(bitmap.Create(40000, 17896));
    EXPECT_EQ(Size(), bitmap.GetSize());
}
