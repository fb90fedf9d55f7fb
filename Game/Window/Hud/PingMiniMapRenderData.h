// A ping's look on the minimap: a looping icon of a size and, optionally, a second icon that grows
// from its initial size to that size to draw the eye.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushAnimationId.h"

class PingMiniMapRenderData : public Archivable
{
public:
    // "animation", "size", "hasScalingAnimation" and with it "scalingTime", "initialScalingSize",
    // "scalingAnimation".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushAnimationId animation;
    Point size;
    bool hasScalingAnimation = false;
    // Seconds in which the second icon grows; above 0.
    float scalingTime = 0.0f;
    Point initialScalingSize;
    BrushAnimationId scalingAnimation;

private:
    template <typename Io>
    void Visit(Io& io);
};
