// What the device owner calls to draw a frame and after presenting it.
#pragma once

struct RenderParams;

class GlRenderCallback
{
public:
    virtual void Render(const RenderParams& params) = 0;
    virtual void AfterPresent() = 0;

protected:
    ~GlRenderCallback() = default;
};
