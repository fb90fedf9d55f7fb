// Told after a new device configuration took effect.
#pragma once

class RenderDeviceOptionsChangedCallback
{
public:
    virtual void OnRenderDeviceOptionsChanged() = 0;

protected:
    ~RenderDeviceOptionsChangedCallback() = default;
};
