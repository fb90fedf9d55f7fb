// An image the program draws, as its users reach it. So far only dynamic textures exist here:
// created blank at a size and written texel by texel by the program, between a lock and an unlock.
// The device-backed implementation belongs to the texture system.
#pragma once

#include <cstdint>

class DynamicTextureResetCallback;
struct Color;

class Texture
{
public:
    virtual ~Texture() = default;

    // Texel writes go between one lock and its unlock.
    virtual void LockDynamic() = 0;
    // (x, y) counts from the top-left texel.
    virtual void SetDynamicPixel(const Color& color, int32_t x, int32_t y) = 0;
    virtual void UnlockDynamic() = 0;

    // The one object told when the device lost the texels; set once (a second one is reported and
    // not taken).
    void SetDynamicTextureResetCallback(DynamicTextureResetCallback* callback);
    DynamicTextureResetCallback* GetDynamicTextureResetCallback() const { return dynamicTextureResetCallback; }

private:
    DynamicTextureResetCallback* dynamicTextureResetCallback = nullptr;
};
