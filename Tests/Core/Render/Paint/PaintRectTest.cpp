/*
 * Both constructors cover the full texture, u and v from 0 to 1, with no rotation; leaving out the
 * texture gives a plain fill.
 */
#include "Core/Render/Paint/PaintRect.h"

#include <gtest/gtest.h>

TEST(PaintRectTest, ARectangleDrawsTheWholeTextureOrAPlainFill)
{
    // A made-up address: the test only compares it and needs no texture.
    Texture* const texture = reinterpret_cast<Texture*>(0x80);
    const PaintRect fill(Rect(0, 0, 10, 20), Color(0.0f, 0.0f, 0.0f, 1.0f));
    const PaintRect textured(Rect(0, 0, 10, 20), Color(1.0f, 1.0f, 1.0f, 1.0f), texture);
    EXPECT_EQ(nullptr, fill.texture);
    EXPECT_EQ(texture, textured.texture);
    for (const PaintRect* paint : {&fill, &textured})
    {
        EXPECT_EQ(nullptr, paint->deviceTexture);
        EXPECT_EQ(0.0f, paint->uvRect.leftU);
        EXPECT_EQ(0.0f, paint->uvRect.topV);
        EXPECT_EQ(1.0f, paint->uvRect.rightU);
        EXPECT_EQ(1.0f, paint->uvRect.bottomV);
        EXPECT_EQ(0.0f, paint->rotation);
    }
}
