// A device texture on OpenGL: the name of a texture object and its target. Every device texture of
// the OpenGL render layer is one, so what a shader is handed it binds by this name.
#pragma once

#include "Core/Render/Texture/DeviceTexture.h"

#include <cstdint>

class GlDeviceTexture : public DeviceTexture
{
public:
    // target: GL_TEXTURE_2D and the like; the object stays its creator's to delete.
    GlDeviceTexture(uint32_t name_, uint32_t target_)
        : name(name_)
        , target(target_)
    {
    }

    uint32_t GetName() const { return name; }
    uint32_t GetTarget() const { return target; }

private:
    uint32_t name;
    uint32_t target;
};
