/*
 * Checks what the PaintBrush constructors fill in when the caller leaves it out: white, mode 0, no
 * rotation and no pressed offset.
 */
#include "Core/Render/Paint/PaintBrush.h"

#include <gtest/gtest.h>

namespace
{
// A made-up address that is only compared, so no brush has to exist.
Brush* const kBrush = reinterpret_cast<Brush*>(0x40);

void ExpectColor(const Color& color, float r, float g, float b, float a)
{
    EXPECT_EQ(r, color.r);
    EXPECT_EQ(g, color.g);
    EXPECT_EQ(b, color.b);
    EXPECT_EQ(a, color.a);
}
}

TEST(PaintBrushTest, ABrushWithoutAColourIsWhiteInModeZero)
{
    const PaintBrush paint(Rect(1, 2, 30, 40), kBrush, 3, 1.5f);
    ExpectColor(paint.color, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(kBrush, paint.brush);
    EXPECT_EQ(3, paint.state);
    EXPECT_EQ(1.5f, paint.scale);
    EXPECT_EQ(0, paint.mode);
    EXPECT_EQ(0.0f, paint.rotation);
    EXPECT_EQ(Point(0, 0), paint.pressedOffset);
}

TEST(PaintBrushTest, AModeIsTakenAsGivenAndARotationSelectsModeTwo)
{
    const Color tint(0.5f, 0.25f, 0.0f, 0.75f);
    const PaintBrush withMode(Rect(0, 0, 8, 8), tint, kBrush, 1, 2.0f, 4);
    ExpectColor(withMode.color, 0.5f, 0.25f, 0.0f, 0.75f);
    EXPECT_EQ(4, withMode.mode);
    EXPECT_EQ(0.0f, withMode.rotation);

    // The type of the last argument picks the constructor: the integer 4 above is a mode, while
    // the float 0.625 is a rotation and sets mode 2.
    const PaintBrush withValue(Rect(0, 0, 8, 8), tint, kBrush, 1, 2.0f, 0.625f);
    EXPECT_EQ(2, withValue.mode);
    EXPECT_EQ(0.625f, withValue.rotation);
}
