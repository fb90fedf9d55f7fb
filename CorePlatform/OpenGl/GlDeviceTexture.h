// The device's image behind a texture on OpenGL: the name of a texture object of the current context
// (0 while there is none) and its target. Every device texture of the OpenGL render layer is one, so
// what a shader or a batch is handed it binds by this name.
#pragma once

#include "Core/Render/Texture/DeviceTexture.h"

#include <cstdint>
#include <epoxy/gl.h>

class GlDeviceTexture final : public DeviceTexture
{
public:
    GlDeviceTexture() = default;
    // The object stays its creator's to delete.
    GlDeviceTexture(uint32_t name_, uint32_t target_)
        : name(name_)
        , target(target_)
    {
    }

    uint32_t GetName() const { return name; }
    uint32_t GetTarget() const { return target; }

    // Written by the texture that owns the object as it creates and deletes it.
    uint32_t name = 0;
    uint32_t target = GL_TEXTURE_2D;
};
