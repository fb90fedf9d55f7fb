// The name through which definitions refer to a flip-book animation of the user interface (an
// icon that moves). The animation is looked up through the brush animation system on first use
// and again only after the system's generation moved on (a set-up or teardown), so steady
// drawing does no lookups and a missing name is reported once per generation.
#pragma once

#include "Core/Render/Brush/BrushNameField.h"

#include <cstdint>

class Brush;
class BrushAnimation;

class BrushAnimationId : public BrushNameField
{
public:
    BrushAnimationId()
        : BrushNameField("BrushAnimationId")
    {
    }
    explicit BrushAnimationId(const char* name);

    // The name; the next use looks the animation up again.
    void Read(const char* label, Archive& archive) override;
    // A new name is looked up at the next use, whatever the generation.
    void SetName(const char* newName);

    // The animation of the name, null for an empty name (without a report) or a name the system
    // does not know; without a brush animation system, what was found last.
    BrushAnimation* GetAnimation() const;
    // The frame time seconds after the start, looping without end; null when unresolved.
    Brush* GetFrameBrush(float time) const;
    // The frame at currentTime of an animation started at startTime (not later, reported
    // otherwise), finished after maxLoopCount loops when that is above 0 (not below, reported
    // otherwise), then holding its last frame when holdLastFrame.
    Brush* GetFrameBrushSince(float startTime, float currentTime, int32_t maxLoopCount, bool holdLastFrame) const;
    // The same without the hold: nothing once finished.
    Brush* GetFrameBrushSince(int32_t maxLoopCount, float startTime, float currentTime) const;
    // One loop in seconds; 0 when unresolved.
    float GetDuration() const;
    // Makes the atlas texture's device resource now.
    void LoadAtlasTexture() const;

private:
    mutable int32_t generation = -1;
    mutable BrushAnimation* animation = nullptr;
};
