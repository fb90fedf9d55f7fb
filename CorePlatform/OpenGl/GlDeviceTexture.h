// The device's image behind a texture on OpenGL: the name of a GL_TEXTURE_2D object of the
// current context, 0 while there is none. Shaders and batches bind it by that name.
#pragma once

#include "Core/Render/Texture/DeviceTexture.h"

#include <cstdint>

class GlDeviceTexture final : public DeviceTexture
{
public:
    uint32_t name = 0;
};
