// What the OpenGL 2D batches need of a shader: start a shader by id around a draw, with its
// DiffuseTexture bound to a device texture (none: the shader's default). The shader system gives
// the batches one; until then nothing is drawn.
#pragma once

#include "Core/Render/Shader/ShaderId.h"

class DeviceTexture;

class GlBatchShader
{
public:
    // False when the shader cannot draw (its program did not build): the batch draws nothing.
    virtual bool Start(ShaderId shader) = 0;
    virtual void Stop() = 0;
    // Binds and commits at once.
    virtual void SetDiffuseTexture(ShaderId shader, DeviceTexture* texture) = 0;

protected:
    ~GlBatchShader() = default;
};
