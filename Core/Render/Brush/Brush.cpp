/*
 * Draws user interface images from a texture of their own per state or from a shared atlas cell.
 * Render checks its parameters and picks a mode; the stretched modes fit the margins to the
 * target, split it into nine slices and draw each as one quad or as repeated tiles. The modes all
 * end in RenderSubBrush, which issues the quad. Whatever replaces a texture or a box clears
 * isReady, and the drawing paths that use precomputed slices call EnsureReady before they read
 * them. Texture references are taken once per state and have to be returned before destruction.
 */
#include "Core/Render/Brush/Brush.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Brush/BrushAtlas.h"
#include "Core/Render/Brush/BrushStateSharingForms.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Truncation toward zero that stays inside the integer range for any scale.
int32_t TruncateBrushPixels(float value)
{
    // The largest float below 2^31. Converting a float outside the integer range is undefined, so
    // such values are clamped to the limits instead. NaN fails every comparison, enters the first
    // branch and gives 0.
    constexpr float kLargest = 2147483520.0f;
    if (!(value > -kLargest))
        return value != value ? 0 : std::numeric_limits<int32_t>::min();
    if (value >= kLargest)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

bool IsBrushStateValid(BrushState state)
{
    const int32_t index = static_cast<int32_t>(state);
    return index >= 0 && index < kBrushStateCount;
}

bool IsCornerSlice(BrushSlice slice)
{
    return slice == BrushSlice::TopLeft || slice == BrushSlice::TopRight || slice == BrushSlice::BottomLeft ||
           slice == BrushSlice::BottomRight;
}

// The target of each of the nine slices inside rect with the fitted margins, in drawing order: the
// left column, the right column, top, bottom, centre. A corner or edge whose margin is 0 is skipped.
template <typename DrawSlice>
void ForEachSliceTarget(const Rect& rect, const FittedStretchMargins& m, DrawSlice draw)
{
    // Neighbouring slices share their edge coordinates, so they neither overlap nor leave gaps.
    // For a rect of (0, 0, 100, 40) and margins of 10, Left is (0, 10, 10, 30), Top is (10, 0, 90,
    // 10) and Center is (10, 10, 90, 30). With all margins 0 only Center is drawn, covering the
    // whole rect.
    const int32_t l = rect.left;
    const int32_t t = rect.top;
    const int32_t r = rect.right;
    const int32_t b = rect.bottom;
    if (m.left >= 1)
    {
        if (m.top >= 1)
            draw(BrushSlice::TopLeft, Rect(l, t, l + m.left, t + m.top));
        draw(BrushSlice::Left, Rect(l, t + m.top, l + m.left, b - m.bottom));
        if (m.bottom >= 1)
            draw(BrushSlice::BottomLeft, Rect(l, b - m.bottom, l + m.left, b));
    }
    if (m.right >= 1)
    {
        if (m.top >= 1)
            draw(BrushSlice::TopRight, Rect(r - m.right, t, r, t + m.top));
        draw(BrushSlice::Right, Rect(r - m.right, t + m.top, r, b - m.bottom));
        if (m.bottom >= 1)
            draw(BrushSlice::BottomRight, Rect(r - m.right, b - m.bottom, r, b));
    }
    if (m.top >= 1)
        draw(BrushSlice::Top, Rect(l + m.left, t, r - m.right, t + m.top));
    if (m.bottom >= 1)
        draw(BrushSlice::Bottom, Rect(l + m.left, b - m.bottom, r - m.right, b));
    draw(BrushSlice::Center, Rect(l + m.left, t + m.top, r - m.right, b - m.bottom));
}
}

Brush::Brush()
{
    // Each state image points back at this very object, which is why a brush cannot be copied: the
    // copy's images would still refer to the first brush.
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        states[state].brush = this;
        states[state].state = static_cast<BrushState>(state);
    }
}

Brush::~Brush()
{
    // Only reports; nothing is released here, so ReleaseTextures has to run earlier.
    for (const BrushStateImage& image : states)
        ASSERT_AS(image.nonAtlasTexture == nullptr, "nonAtlasTexture == NULL");
}

DEFINE_READ_WRITE_THROUGH_VISIT(Brush)

template <typename Io>
void Brush::Visit(Io& io)
{
    // One body serves reading and writing, so the order of the calls is the order of the format.
    // The flag and the sharing form come before the data they govern, because a reader needs them
    // to know what follows.
    io.String("id", id.GetBuffer(), kIdCapacity);
    io.Bool("preLoad", preLoad);
    // What a read leaves unsaid is a brush without margins, of no known form.
    bool hasStretchMargins = !io.IsReading() && !stretchMargins.IsZero();
    io.Bool("hasStretchMargins", hasStretchMargins);
    // A brush that is read a second time must not keep its old margins when the new data has none.
    if (io.IsReading())
        stretchMargins = StretchMargins();
    if (hasStretchMargins)
        io.Object("stretchMargins", stretchMargins);
    BrushStateSharing sharing = io.IsReading() ? BrushStateSharing::Invalid : ChooseBrushStateSharing(defs);
    io.Enum("states", sharing);
    VisitBrushStateDefs(io, sharing, defs);
    if (io.IsReading())
        DeriveSameAsNormal();
}

// Compares every definition with Normal's. The result goes stale when definitions change, so the
// bulk changes, a read and SetAtlas, call this at their end.
void Brush::DeriveSameAsNormal()
{
    const BrushStateDef& normal = defs[static_cast<int32_t>(BrushState::Normal)];
    for (BrushStateDef& def : defs)
        def.sameAsNormal = def.IsSameImage(normal);
}

void Brush::SetTexturePoolType(TexturePoolType pool, const char* referrer)
{
    // Stored even for a brush with an atlas, which then returns without acquiring anything.
    texturePoolType = pool;
    if (atlas != nullptr)
        return;
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        BrushStateImage& image = states[state];
        // A second acquisition gives the first reference back rather than leaking it.
        if (!ASSERT_AS(image.nonAtlasTexture == nullptr, "nonAtlasTexture == NULL") && g_textureSystem != nullptr)
            g_textureSystem->ReleaseTexture(image.nonAtlasTexture);
        image.nonAtlasTexture = nullptr;
        image.isReady = false;
        // Every state acquires for itself, even when several name the same texture, so that
        // ReleaseTextures can give back one reference per state.
        if (g_textureSystem != nullptr)
            image.nonAtlasTexture = g_textureSystem->FindOrLoadTexture(defs[state].textureName, referrer, pool,
                                                                       MakeTextureQualityGroup(0), false, false);
    }
}

void Brush::SetAtlas(BrushAtlas* newAtlas, const Rect& cell)
{
    // A second atlas is reported but still replaces the first.
    ASSERT_AS(atlas == nullptr, "atlas == NULL");
    atlas = newAtlas;
    for (int32_t state = 0; state < kBrushStateCount; ++state)
    {
        // All states get the same cell, overwriting the boxes they had; the slices and
        // sameAsNormal both depend on the box and are renewed for it.
        defs[state].pixelBox = cell;
        states[state].isReady = false;
    }
    DeriveSameAsNormal();
}

void Brush::ReleaseTextures()
{
    for (BrushStateImage& image : states)
    {
        if (image.nonAtlasTexture != nullptr && ASSERT(g_textureSystem != NULL))
            g_textureSystem->ReleaseTexture(image.nonAtlasTexture);
        // Cleared even if the texture system is gone. A second call then finds nothing to release,
        // and the destructor has nothing to report.
        image.nonAtlasTexture = nullptr;
        image.isReady = false;
    }
}

void Brush::LoadTextures()
{
    // A front-end brush is reported, yet its textures are still created.
    ASSERT_AS(texturePoolType != TexturePoolType::BrushFrontEnd, "texturePoolType != TexturePoolType::BrushFrontEnd");
    for (BrushStateImage& image : states)
    {
        if (image.nonAtlasTexture != nullptr)
            image.nonAtlasTexture->CreateResourceNow();
    }
}

const BrushStateDef& Brush::GetDef(BrushState state) const
{
    // A state out of range falls back to Normal, so callers always get a valid reference.
    return IsBrushStateValid(state) ? defs[static_cast<int32_t>(state)]
                                    : defs[static_cast<int32_t>(BrushState::Normal)];
}

BrushStateDef& Brush::GetDef(BrushState state)
{
    return IsBrushStateValid(state) ? defs[static_cast<int32_t>(state)]
                                    : defs[static_cast<int32_t>(BrushState::Normal)];
}

const BrushStateImage& Brush::GetStateImage(BrushState state) const
{
    return IsBrushStateValid(state) ? states[static_cast<int32_t>(state)]
                                    : states[static_cast<int32_t>(BrushState::Normal)];
}

BrushStateImage& Brush::StateImage(BrushState state)
{
    // Has no range check of its own, unlike GetDef: Render turns away invalid states before any
    // drawing method gets here.
    return states[static_cast<int32_t>(state)];
}

Texture* Brush::GetStateTexture(const BrushStateImage& image) const
{
    // An atlas takes precedence for every state, even over a texture the state holds itself.
    return atlas != nullptr ? atlas->texture : image.nonAtlasTexture;
}

FittedStretchMargins Brush::FitStretchMargins(const Rect& rect, float scale, bool fitX, bool fitY) const
{
    FittedStretchMargins fitted;
    fitted.left = TruncateBrushPixels(static_cast<float>(stretchMargins.left) * scale);
    fitted.right = TruncateBrushPixels(static_cast<float>(stretchMargins.right) * scale);
    fitted.top = TruncateBrushPixels(static_cast<float>(stretchMargins.top) * scale);
    fitted.bottom = TruncateBrushPixels(static_cast<float>(stretchMargins.bottom) * scale);
    fitted.scale = scale;

    // The "+ 1" keeps at least one pixel for the middle slices.
    const auto shrink = [](int32_t first, int32_t second, int32_t available) {
        // Summed in 64 bits because margins clamped to the integer limit would overflow 32. The
        // test for need > 0 keeps the division from a zero or negative divisor.
        const int64_t need = int64_t(first) + int64_t(second) + 1;
        return need > available && need > 0 ? static_cast<float>(available) / static_cast<float>(need) : 1.0f;
    };
    const float kx = fitX ? shrink(fitted.left, fitted.right, rect.right - rect.left) : 1.0f;
    const float ky = fitY ? shrink(fitted.top, fitted.bottom, rect.bottom - rect.top) : 1.0f;
    // The tighter axis decides for both, so the corners keep their proportions. Margins of 10 at
    // scale 2 become 20; in a rect 30 wide and 100 high, need is 41 and k is 30/41, about 0.73.
    // All four margins drop to 14, which leaves 2 pixels across the middle.
    const float k = kx < 1.0f || ky < 1.0f ? std::min(kx, ky) : 1.0f;
    if (k < 1.0f)
    {
        fitted.left = TruncateBrushPixels(static_cast<float>(fitted.left) * k);
        fitted.right = TruncateBrushPixels(static_cast<float>(fitted.right) * k);
        fitted.top = TruncateBrushPixels(static_cast<float>(fitted.top) * k);
        fitted.bottom = TruncateBrushPixels(static_cast<float>(fitted.bottom) * k);
        // The tile stride of the edges is computed from this scale, so it has to shrink along with
        // the corners.
        fitted.scale = scale * k;
    }
    return fitted;
}

void Brush::Render(const BrushRenderParams& params)
{
    if (!ASSERT(params.prim2D != NULL) || !ASSERT(IsBrushStateValid(params.state)))
        return;
    const Rect& rect = params.rect;
    // The differences are taken in 64 bits, since opposite extremes would overflow 32 and could
    // pass for a valid or an empty target.
    if (int64_t(rect.right) - rect.left <= 0 || int64_t(rect.bottom) - rect.top <= 0)
        return;
    switch (params.mode)
    {
    case BrushRenderMode::Centered:
        RenderCentered(params);
        return;
    case BrushRenderMode::Tiled:
        RenderTiled(params);
        return;
    case BrushRenderMode::Stretched:
        RenderStretched(params, true, true);
        return;
    case BrushRenderMode::StretchedFitWidth:
        RenderStretched(params, true, false);
        return;
    case BrushRenderMode::StretchedFitHeight:
        RenderStretched(params, false, true);
        return;
    case BrushRenderMode::StretchedEdgeTiled:
        RenderStretchedEdgeTiled(params);
        return;
    case BrushRenderMode::Invalid:
        break;
    }
    // Reached by Invalid and by values outside the enum: reported, with nothing drawn.
    ASSERT_AS(false, "false");
}

void Brush::RenderCentered(const BrushRenderParams& params)
{
    ProfilerScope scope("Brush::RenderCentered");
    BrushStateImage& image = StateImage(params.state);
    image.EnsureReady();
    const Rect& target = params.rect;
    const Rect& box = GetDef(params.state).pixelBox;
    // The image keeps its pixel size: params.scale plays no part, and a box larger than the target
    // reaches beyond it. A box 100 wide in a target from 0 to 40 starts at 20 - 50 = -30 and ends
    // at 70.
    const int32_t imageWidth = box.right - box.left;
    const int32_t imageHeight = box.bottom - box.top;
    // Integer halves truncate toward zero: odd differences fall toward the top-left.
    const int32_t x0 = target.left + (target.right - target.left) / 2 - imageWidth / 2;
    const int32_t y0 = target.top + (target.bottom - target.top) / 2 - imageHeight / 2;
    RenderSubBrush(Rect(x0, y0, x0 + imageWidth, y0 + imageHeight), params.colour, params.rotation, image.whole,
                   *params.prim2D, image.GetTexture());
}

void Brush::RenderStretched(const BrushRenderParams& params, bool fitX, bool fitY)
{
    ProfilerScope scope("Brush::RenderStretched");
    // Each slice turns about its own centre, so with margins the rotated pieces no longer join up.
    // Without margins the single Center slice turns as a whole. The case is reported and drawn all
    // the same.
    if (!stretchMargins.IsZero() && params.rotation != 0.0f)
        REPORT_ERROR("a rotated Stretched brushes has non-zero stretch margins");
    // An axis not asked to fit does not cause shrinking, but its margins still shrink when the
    // other axis needs it.
    const FittedStretchMargins m = FitStretchMargins(params.rect, params.scale, fitX, fitY);
    BrushStateImage& image = StateImage(params.state);
    // Must come before the slices are read, as they may date from an earlier texture or box.
    image.EnsureReady();
    Texture* texture = image.GetTexture();
    ForEachSliceTarget(params.rect, m, [&](BrushSlice slice, const Rect& target) {
        RenderSubBrush(target, params.colour, params.rotation, image.slices[static_cast<int32_t>(slice)],
                       *params.prim2D, texture);
    });
}

void Brush::RenderStretchedEdgeTiled(const BrushRenderParams& params)
{
    ProfilerScope scope("Brush::RenderStretchedEdgeTiled");
    // Reported with or without margins, because the tiles turn one by one about their own centres
    // rather than as one image.
    if (params.rotation != 0.0f)
        REPORT_ERROR("attempted to render a rotated StretchedEdgeTiled brush.");
    const FittedStretchMargins m = FitStretchMargins(params.rect, params.scale, true, true);
    BrushStateImage& image = StateImage(params.state);
    image.EnsureReady();
    Texture* texture = image.GetTexture();
    ForEachSliceTarget(params.rect, m, [&](BrushSlice slice, const Rect& target) {
        // Corners are stretched; edges and the centre repeat their box.
        if (IsCornerSlice(slice))
            RenderSubBrush(target, params.colour, params.rotation, image.slices[static_cast<int32_t>(slice)],
                           *params.prim2D, texture);
        else
            RenderTiledSubBrush(target, texture, image.sliceBoxes[static_cast<int32_t>(slice)], params.colour,
                                params.rotation, m.scale, *params.prim2D);
    });
}

void Brush::RenderTiled(const BrushRenderParams& params)
{
    // Tiling needs the texture's size: a state without a texture draws nothing.
    Texture* texture = StateImage(params.state).GetTexture();
    if (texture == nullptr)
        return;
    // Works from the definition's box and not from the precomputed slices, so EnsureReady is not
    // called. The fixed 1.0 means tiles keep their pixel size whatever params.scale says.
    RenderTiledSubBrush(params.rect, texture, GetDef(params.state).pixelBox, params.colour, params.rotation, 1.0f,
                        *params.prim2D);
}

void Brush::RenderSubBrush(const Rect& target, const Color& colour, float rotation, const UvRect& uv, Prim2D& prim2D,
                           Texture* texture)
{
    ProfilerScope scope("Brush::RenderSubBrush");
    prim2D.SetTexture(texture);
    if (rotation == 0.0f)
        prim2D.RenderRect(target, uv, colour);
    else
        prim2D.RenderRotatedRect(target, uv, colour, rotation);
}

void Brush::RenderTiledSubBrush(const Rect& target, Texture* texture, const Rect& box, const Color& colour,
                                float rotation, float scale, Prim2D& prim2D)
{
    ProfilerScope scope("Brush::RenderTiledSubBrush");
    if (texture == nullptr)
        return;
    int32_t width = 0;
    int32_t height = 0;
    // The box is in pixels of the texture; this size converts it to texture coordinates below.
    texture->GetResourceSize(true, width, height);
    if (!ASSERT_AS(width > 0 && height > 0, "textureSize != Size(0,0)"))
        return;
    const int32_t boxWidth = box.right - box.left;
    const int32_t boxHeight = box.bottom - box.top;
    // The stride is truncated to whole pixels, so a small box at a small scale can reach 0: 4
    // pixels at 0.2 give 0. The loop would then never advance, hence the refusal below.
    const int32_t strideX = TruncateBrushPixels(static_cast<float>(boxWidth) * scale);
    const int32_t strideY = TruncateBrushPixels(static_cast<float>(boxHeight) * scale);
    const bool willTileStrideCauseAnInfiniteLoop = strideX < 1 || strideY < 1;
    const bool willAreaCauseAnInfiniteLoop = target.right < target.left || target.bottom < target.top;
    if (!ASSERT(!willTileStrideCauseAnInfiniteLoop && !willAreaCauseAnInfiniteLoop))
        return;

    // One side of a tile: the box's full extent while the stride fits, else the part of the box
    // that the remaining pixels show (cropped, never squeezed).
    struct Span
    {
        int32_t sourceEnd;
        int32_t size;
    };
    const auto span = [](int32_t remaining, int32_t stride, int32_t boxStart, int32_t boxSize, int32_t boxEnd) {
        if (stride <= remaining)
            return Span{boxEnd, stride};
        // With a box from 0 to 64, a stride of 32 and 8 pixels remaining, the fraction is 0.25:
        // the source ends at 16 and the tile is 8 wide. The ceiling keeps a product that rounding
        // left just under a whole number from losing its last pixel.
        const float fraction = static_cast<float>(remaining) / static_cast<float>(stride);
        return Span{TruncateBrushPixels(static_cast<float>(boxStart) + static_cast<float>(boxSize) * fraction),
                    TruncateBrushPixels(std::ceil(static_cast<float>(stride) * fraction))};
    };
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    int32_t x = target.left;
    int32_t y = target.top;
    // Tiles run left to right, then down. A target 100 wide with a stride of 32 has tiles at
    // offsets 0, 32, 64 and 96, the last one cropped to 4 pixels.
    while (y < target.bottom)
    {
        const Span across = span(target.right - x, strideX, box.left, boxWidth, box.right);
        const Span down = span(target.bottom - y, strideY, box.top, boxHeight, box.bottom);
        const UvRect uv(static_cast<float>(box.left) / w, static_cast<float>(box.top) / h,
                        static_cast<float>(across.sourceEnd) / w, static_cast<float>(down.sourceEnd) / h);
        RenderSubBrush(Rect(x, y, x + across.size, y + down.size), colour, rotation, uv, prim2D, texture);
        // The sums are 64-bit so that a target near the integer limit cannot wrap around and
        // restart the walk. After the last row y is set to target.bottom exactly, which ends the
        // loop.
        if (int64_t(x) + strideX >= target.right)
        {
            x = target.left;
            y = int64_t(y) + strideY >= target.bottom ? target.bottom : y + strideY;
        }
        else
        {
            x += strideX;
        }
    }
}
