// A named image of the user interface: one image definition and one state image for each of the
// five brush states, optional stretch margins that cut each image into nine slices, and the
// textures of the states (or one atlas whose cell every state shows). The painter draws a brush
// into a rectangle in one of six render modes during its flush.
//
// A brush lives in the array of its set or animation: it is read or given its atlas cell, given
// its textures (SetTexturePoolType), drawn, and gives its textures back (ReleaseTextures) before
// it is destroyed. Main thread only.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushRenderParams.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Brush/BrushStateDef.h"
#include "Core/Render/Brush/BrushStateImage.h"
#include "Core/Render/Brush/StretchMargins.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Uv.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class Prim2D;
class Texture;
struct BrushAtlas;

// Margins scaled and shrunk to leave the target at least one pixel between them, and the scale
// that matches them.
struct FittedStretchMargins
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    float scale = 1.0f;
};

class Brush : public Archivable
{
public:
    static constexpr int32_t kIdCapacity = 91;
    using Id = FixedString<kIdCapacity>;

    // Empty: no id, margins 0, no pool, no atlas, every state without texture and not ready.
    Brush();
    // Every state texture given back by now (reported otherwise).
    virtual ~Brush();
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    // "id", "preLoad", "hasStretchMargins", "stretchMargins" when it is true, "states" and the state
    // definitions in the form it names; then each state's sameAsNormal is derived.
    void Read(Archive& archive) override;
    // The same fields in the most compact sharing form that holds the five definitions.
    void Write(Archive& archive) override;

    // Stores the pool and acquires each state's texture from the texture system (nothing with an
    // atlas); referrer names who asked in the report of a missing texture.
    void SetTexturePoolType(TexturePoolType pool, const char* referrer);
    // The brush draws every state from the atlas cell (pixels of the atlas texture).
    void SetAtlas(BrushAtlas* newAtlas, const Rect& cell);
    // Gives every state texture back; the slices are computed again at the next draw.
    void ReleaseTextures();
    // Makes the state textures' device resources now (not meant for front-end brushes).
    void LoadTextures();
    // Draws into params.prim2D, which must be rendering. A target without area draws nothing.
    void Render(const BrushRenderParams& params);

    // The margins times scale, shrunk by one factor where an axis asked to fit has less than
    // l + r + 1 (or t + b + 1) pixels.
    FittedStretchMargins FitStretchMargins(const Rect& rect, float scale, bool fitX, bool fitY) const;

    const char* GetId() const { return id; }
    const BrushStateDef& GetDef(BrushState state) const;
    BrushStateDef& GetDef(BrushState state);
    const BrushStateImage& GetStateImage(BrushState state) const;
    const BrushAtlas* GetAtlas() const { return atlas; }

    Id id;
    // The brush system loads the textures of such brushes when it preloads.
    bool preLoad = false;
    TexturePoolType texturePoolType = TexturePoolType::Invalid;
    StretchMargins stretchMargins;
    BrushStateDef defs[kBrushStateCount];

private:
    friend struct BrushStateImage;

    BrushStateImage& StateImage(BrushState state);
    Texture* GetStateTexture(const BrushStateImage& image) const;
    void DeriveSameAsNormal();
    template <typename Io>
    void Visit(Io& io);

    void RenderCentered(const BrushRenderParams& params);
    void RenderStretched(const BrushRenderParams& params, bool fitX, bool fitY);
    void RenderStretchedEdgeTiled(const BrushRenderParams& params);
    void RenderTiled(const BrushRenderParams& params);
    // One quad of the texture: axis-aligned when rotation is exactly 0, else turned about its centre.
    void RenderSubBrush(const Rect& target, const Color& colour, float rotation, const UvRect& uv, Prim2D& prim2D,
                        Texture* texture);
    // The box repeated over the target from its top-left at the scaled stride; partial tiles at the
    // right and bottom show the box's top-left part, cropped.
    void RenderTiledSubBrush(const Rect& target, Texture* texture, const Rect& box, const Color& colour, float rotation,
                             float scale, Prim2D& prim2D);

    BrushAtlas* atlas = nullptr;
    BrushStateImage states[kBrushStateCount];
};
