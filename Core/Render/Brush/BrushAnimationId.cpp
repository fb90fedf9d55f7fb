/*
 * Resolves a stored name to an animation that the brush animation system owns, and forwards frame,
 * duration and texture requests to it. The requests go through GetAnimation, which keeps the found
 * pointer together with the system generation it was looked up in. Read and SetName reset that
 * pair.
 */
#include "Core/Render/Brush/BrushAnimationId.h"

#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"

BrushAnimationId::BrushAnimationId(const char* name)
    : BrushAnimationId()
{
    SetName(name);
}

void BrushAnimationId::Read(const char* label, Archive& archive)
{
    BrushNameField::Read(label, archive);
    // The system's generation starts at 0 and counts up, so -1 matches none and forces a lookup.
    generation = -1;
    animation = nullptr;
}

void BrushAnimationId::SetName(const char* newName)
{
    BrushNameField::SetName(newName);
    generation = -1;
    animation = nullptr;
}

BrushAnimation* BrushAnimationId::GetAnimation() const
{
    if (g_brushAnimationSystem == nullptr || g_brushAnimationSystem->GetGeneration() == generation)
        return animation;
    animation = nullptr;
    // Stored before the lookup, so a failed one is remembered too: null is returned without
    // another search until the generation moves.
    generation = g_brushAnimationSystem->GetGeneration();
    if (!IsEmpty())
        animation = g_brushAnimationSystem->FindBrushAnimation(GetName(), "");
    return animation;
}

Brush* BrushAnimationId::GetFrameBrush(float time) const
{
    BrushAnimation* found = GetAnimation();
    return found != nullptr ? found->GetFrameBrush(time, 0, false) : nullptr;
}

Brush* BrushAnimationId::GetFrameBrushSince(float startTime, float currentTime, int32_t maxLoopCount,
                                            bool holdLastFrame) const
{
    ASSERT_AS(startTime <= currentTime, "startTime <= currentTime");
    ASSERT_AS(maxLoopCount >= 0, "maxLoopCount >= 0");
    BrushAnimation* found = GetAnimation();
    // At 10 frames per second with 4 frames, a start of 2 and a time of 2.75 give frame number 7:
    // loop 1, frame 3. With maxLoopCount 1 the animation is already finished.
    return found != nullptr ? found->GetFrameBrush(currentTime - startTime, maxLoopCount, holdLastFrame) : nullptr;
}

Brush* BrushAnimationId::GetFrameBrushSince(int32_t maxLoopCount, float startTime, float currentTime) const
{
    return GetFrameBrushSince(startTime, currentTime, maxLoopCount, false);
}

float BrushAnimationId::GetDuration() const
{
    const BrushAnimation* found = GetAnimation();
    return found != nullptr ? found->GetDuration() : 0.0f;
}

void BrushAnimationId::LoadAtlasTexture() const
{
    BrushAnimation* found = GetAnimation();
    if (found == nullptr)
        return;
    Texture* texture = found->GetAtlas().texture;
    if (ASSERT_AS(texture != nullptr, "texture != NULL"))
        texture->CreateResourceNow();
}
