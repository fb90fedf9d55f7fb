/*
 * Turns a state's pixel box and its brush's stretch margins into texture coordinates for the whole
 * image and its nine slices. The brush supplies the texture, the definition and the margins, so it
 * must be set first. EnsureReady does the work once and isReady turns later calls away.
 */
#include "Core/Render/Brush/BrushStateImage.h"

#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"

namespace
{
UvRect BrushBoxToUv(const Rect& box, float width, float height)
{
    // Edges are divided as they stand, with no half-texel inset: left 32 in a texture 128 wide
    // gives 0.25.
    return UvRect(static_cast<float>(box.left) / width, static_cast<float>(box.top) / height,
                  static_cast<float>(box.right) / width, static_cast<float>(box.bottom) / height);
}
}

Texture* BrushStateImage::GetTexture() const
{
    return brush != nullptr ? brush->GetStateTexture(*this) : nullptr;
}

void BrushStateImage::EnsureReady()
{
    // A missing brush leaves isReady false, so unlike the two texture failures below it is checked
    // again on the next call.
    if (isReady || !ASSERT(brush != NULL))
        return;
    Texture* texture = GetTexture();
    if (!ASSERT_AS(texture != nullptr, "texture != NULL"))
    {
        isReady = true;
        return;
    }
    int32_t width = 0;
    int32_t height = 0;
    texture->GetResourceSize(true, width, height);
    // A texture without texels (its file failed) would divide every coordinate by zero: the
    // state keeps what it had, and is not asked again until its textures are acquired anew.
    if (!ASSERT_AS(width > 0 && height > 0, "textureSize != Size(0,0)"))
    {
        isReady = true;
        return;
    }

    const Rect& p = brush->GetDef(state).pixelBox;
    const StretchMargins& m = brush->stretchMargins;
    // The position in this list is the slice index used for both result arrays, so the order
    // matters. Neighbours share an edge because right and bottom are exclusive: a box from 10 to
    // 74 with side margins of 8 gives columns 10 to 18, 18 to 66 and 66 to 74.
    const Rect boxes[kBrushSliceCount] = {
        Rect(p.left, p.top, p.left + m.left, p.top + m.top),                          // TopLeft
        Rect(p.left + m.left, p.top, p.right - m.right, p.top + m.top),               // Top
        Rect(p.right - m.right, p.top, p.right, p.top + m.top),                       // TopRight
        Rect(p.left, p.bottom - m.bottom, p.left + m.left, p.bottom),                 // BottomLeft
        Rect(p.left + m.left, p.bottom - m.bottom, p.right - m.right, p.bottom),      // Bottom
        Rect(p.right - m.right, p.bottom - m.bottom, p.right, p.bottom),              // BottomRight
        Rect(p.left, p.top + m.top, p.left + m.left, p.bottom - m.bottom),            // Left
        Rect(p.left + m.left, p.top + m.top, p.right - m.right, p.bottom - m.bottom), // Center
        Rect(p.right - m.right, p.top + m.top, p.right, p.bottom - m.bottom),         // Right
    };
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int32_t slice = 0; slice < kBrushSliceCount; ++slice)
    {
        sliceBoxes[slice] = boxes[slice];
        slices[slice] = BrushBoxToUv(boxes[slice], w, h);
    }
    whole = BrushBoxToUv(p, w, h);
    isReady = true;
}
