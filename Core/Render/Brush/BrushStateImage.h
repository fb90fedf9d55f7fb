// What one state of a brush draws with: its texture (unless the brush draws from an atlas) and the
// texture coordinates and pixel boxes of its whole image and of its nine slices, computed once for
// the texture the state holds.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushSlice.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Uv.h"

class Brush;
class Texture;

struct BrushStateImage
{
    // The texture the state draws from: the atlas's when the brush has one, else its own (null
    // before it is acquired).
    Texture* GetTexture() const;
    // Computes whole, slices and sliceBoxes from the state's pixel box, the brush's margins and the
    // texture's size, unless done for this texture already. A state without a texture is reported
    // once ("texture != NULL") and keeps its previous coordinates until its textures are released.
    void EnsureReady();

    // Set by the owning brush at its construction.
    Brush* brush = nullptr;
    BrushState state = BrushState::Invalid;
    // A counted reference of the texture system; null with an atlas or before acquisition.
    Texture* nonAtlasTexture = nullptr;
    bool isReady = false;
    UvRect whole;
    UvRect slices[kBrushSliceCount];
    Rect sliceBoxes[kBrushSliceCount];
};
