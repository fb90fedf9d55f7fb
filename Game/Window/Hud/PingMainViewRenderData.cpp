/*
 * Stores a ping layer's fields, loads and releases the decal textures of a whole list of layers,
 * and picks a billboard's brush and size for a moment of its life. Visit serves reading and
 * writing alike, so the order of its calls is the order of the stored fields. Each RenderSetup
 * needs a RenderTeardown before the next one on the same list. IconBrush and IconSize share
 * ActiveAnimation, so picture and size change together.
 */
#include "Game/Window/Hud/PingMainViewRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"

namespace
{
// Beyond these a value is a typing slip.
constexpr float kMaxPingLayerSeconds = 3600.0f;
constexpr float kMaxPingLayerWorldUnits = 10000.0f;
constexpr int32_t kMaxPingLayerPixels = 4096;
constexpr float kMaxPingRotationSpeed = 1000.0f;
constexpr int32_t kPingStartUpAnimation = 0;
constexpr int32_t kPingEndAnimation = 1;
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(PingMainViewRenderData)

template <typename Io>
void PingMainViewRenderData::Visit(Io& io)
{
    io.Enum("category", category);
    io.Enum("type", type);
    // Worked out after the type has gone through io, so that on reading they follow the stored
    // type and not the default.
    const bool isDecal = type == PingRenderType::Decal;
    const bool isBillboard = type == PingRenderType::Billboard;
    const bool isHeroName = type == PingRenderType::HeroName;
    if (isDecal)
    {
        io.Enum("orientation", orientation);
        if (orientation == PingOrientation::SteadyRotation)
            io.Float("rotationSpeed", rotationSpeed, -kMaxPingRotationSpeed, kMaxPingRotationSpeed);
    }
    io.Float("terrainPositionYOffset", terrainPositionYOffset, -kMaxPingLayerWorldUnits, kMaxPingLayerWorldUnits);
    io.Int("screenPositionYOffset", screenPositionYOffset, -kMaxPingLayerPixels, kMaxPingLayerPixels);
    if (isDecal)
    {
        io.Float("decalWidth", decalWidth, 0.0f, kMaxPingLayerWorldUnits);
        io.Float("decalHeight", decalHeight, 0.0f, kMaxPingLayerWorldUnits);
    }
    else
    {
        io.Point("size", size);
    }
    if (isHeroName)
    {
        io.Field("nameUnderlay", nameUnderlay);
        io.Object("nameTextLayout", nameTextLayout);
        io.Object("nameFont", nameFont);
        // A hero name ends here: its icon, texture, fades and animation flags are not stored and
        // stay untouched on reading.
        return;
    }
    if (isBillboard)
    {
        io.Field("icon", icon);
    }
    else
    {
        io.Color("decalTintColor", decalTintColor);
        io.String("decalTexture", decalTexture, sizeof(decalTexture));
    }
    io.Float("fadeInDuration", fadeInDuration, 0.0f, kMaxPingLayerSeconds);
    if (isBillboard)
    {
        io.Bool("hasStartUpAnimation", hasStartUpAnimation);
        if (hasStartUpAnimation)
        {
            io.Point("startUpSize", startUpSize);
            io.Field("startUpIconAnimation", startUpIconAnimation);
        }
    }
    io.Float("fadeOutDuration", fadeOutDuration, 0.0f, kMaxPingLayerSeconds);
    // Decals stop at the fade-out, since the end flag and its fields belong to billboards.
    if (!isBillboard)
        return;
    io.Bool("hasEndAnimation", hasEndAnimation);
    // The end animation's io go with the start-up flag, as the stored data has them.
    if (hasStartUpAnimation)
    {
        io.Float("endAnimationBeginTime", endAnimationBeginTime, 0.0f, kMaxPingLayerSeconds);
        io.Point("endSize", endSize);
        io.Field("endIconAnimation", endIconAnimation);
    }
}

void PingMainViewRenderData::RenderSetup(List& layers)
{
    for (int32_t i = 0; i < layers.Count(); ++i)
    {
        PingMainViewRenderData& layer = layers[i];
        // A layer that still holds a texture is reported and keeps it; the layers after it are
        // still loaded.
        if (!ASSERT_AS(!layer.loadedDecalTexture.IsHeld(), "_decalTexture == NULL"))
            continue;
        // The type is not tested: Visit gives billboards and hero names no texture name, so they
        // drop out here.
        if (layer.decalTexture[0] == '\0' || g_textureSystem == nullptr)
            continue;
        layer.loadedDecalTexture =
            g_textureSystem->FindOrLoadTexture(layer.decalTexture, "PingMainViewRenderData::RenderSetup",
                                               TexturePoolType::MeshMainView, MakeTextureQualityGroup(0), true, false);
    }
}

void PingMainViewRenderData::RenderTeardown(List& layers)
{
    for (int32_t i = 0; i < layers.Count(); ++i)
        layers[i].loadedDecalTexture.Release();
}

int32_t PingMainViewRenderData::ActiveAnimation(float timeElapsed) const
{
    // The start-up wins where both fit. With a start-up of 0.5 seconds and an end beginning at 2,
    // time 0.5 gives 0, time 1 gives -1 and time 2 gives 1; with an end beginning at 0.4, time
    // 0.45 still gives 0.
    if (hasStartUpAnimation && timeElapsed <= startUpIconAnimation.GetDuration())
        return kPingStartUpAnimation;
    if (hasEndAnimation && timeElapsed >= endAnimationBeginTime)
        return kPingEndAnimation;
    return -1;
}

Brush* PingMainViewRenderData::IconBrush(float timeElapsed) const
{
    if (!ASSERT_AS(timeElapsed >= 0.0f, "timeElapsed >= 0.f") || type != PingRenderType::Billboard)
        return nullptr;
    switch (ActiveAnimation(timeElapsed))
    {
    case kPingStartUpAnimation:
        return startUpIconAnimation.GetFrameBrushSince(1, 0.0f, timeElapsed);
    case kPingEndAnimation:
        // Counted from the end animation's own beginning, where the start-up is counted from the
        // ping's start.
        return endIconAnimation.GetFrameBrushSince(1, endAnimationBeginTime, timeElapsed);
    default:
        return icon.GetBrush();
    }
}

Point PingMainViewRenderData::IconSize(float timeElapsed) const
{
    if (!ASSERT_AS(timeElapsed >= 0.0f, "timeElapsed >= 0.f") || type != PingRenderType::Billboard)
        return size;
    switch (ActiveAnimation(timeElapsed))
    {
    case kPingStartUpAnimation:
        return startUpSize;
    case kPingEndAnimation:
        return endSize;
    default:
        return size;
    }
}
