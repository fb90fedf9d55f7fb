// What shaders and batches bind: the device's own image behind a texture. Only the platform's
// render layer makes and reads these; everything above passes them on untouched.
#pragma once

class DeviceTexture
{
public:
    virtual ~DeviceTexture() = default;
};
