// One layer of a ping's look in the 3D view: a decal on the ground, an icon on the screen that may
// play start-up and end animations, or the sender's hero name in a box. Which fields a layer has
// depends on its type and its animation flags. A decal's texture is loaded by the render setup.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/HeldTexture.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/HudEnums.h"

#include <cstdint>

class Brush;

class PingMainViewRenderData : public Archivable
{
public:
    static constexpr int32_t kMaxDecalTextureLength = 255;
    static constexpr int32_t kMaxLayerCount = 4;
    using List = FixedVector<PingMainViewRenderData, kMaxLayerCount>;

    // The fields the type and flags call for, in their order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Loads the decal texture of every layer of the list (asserting "_decalTexture == NULL");
    // nothing without a texture system or a name.
    static void RenderSetup(List& layers);
    // Gives every layer's texture back.
    static void RenderTeardown(List& layers);

    // A billboard layer's brush and pixel size at the seconds since the ping started: the start-up
    // animation while it plays, the end animation once it began, else the icon. Other layers have
    // no brush and their "size"; a negative time is reported.
    Brush* IconBrush(float timeElapsed) const;
    Point IconSize(float timeElapsed) const;

    PingRenderCategory category = PingRenderCategory::Invalid;
    PingRenderType type = PingRenderType::Invalid;
    PingOrientation orientation = PingOrientation::Invalid;
    // Radians per second.
    float rotationSpeed = 0.0f;
    float terrainPositionYOffset = 0.0f;
    int32_t screenPositionYOffset = 0;
    Point size;
    float decalWidth = 0.0f;
    float decalHeight = 0.0f;
    BrushId nameUnderlay;
    WindowLayout nameTextLayout;
    FontRef nameFont;
    BrushId icon;
    Color decalTintColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    char decalTexture[kMaxDecalTextureLength + 1] = {};
    float fadeInDuration = 0.0f;
    bool hasStartUpAnimation = false;
    Point startUpSize;
    BrushAnimationId startUpIconAnimation;
    float fadeOutDuration = 0.0f;
    bool hasEndAnimation = false;
    float endAnimationBeginTime = 0.0f;
    Point endSize;
    BrushAnimationId endIconAnimation;
    // Loaded by RenderSetup; not owned.
    HeldTexture loadedDecalTexture;

private:
    template <typename Io>
    void Visit(Io& io);
    // Which animation a billboard plays at the time: 0 the start-up, 1 the end, -1 none.
    int32_t ActiveAnimation(float timeElapsed) const;
};
