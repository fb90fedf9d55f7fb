// The passes the shadow maps ask the view to draw, called in this order once per update; the
// main view implements it. Main thread only.
#pragma once

class Camera;

class ShadowRenderer
{
public:
    ShadowRenderer() = default;
    virtual ~ShadowRenderer() = default;

    // Every shadow caster into the shadow block texture, technique RenderShadowBlock.
    virtual void RenderShadowBlockers(Camera& shadowCamera) = 0;
    // Every shadow receiver into the screen-sized receive texture.
    virtual void RenderShadowReceivers(const Camera& viewCamera) = 0;
};
