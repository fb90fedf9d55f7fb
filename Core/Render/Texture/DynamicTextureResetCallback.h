// Told when the device lost a dynamic texture's contents: its owner writes every texel again.
#pragma once

class Texture;

class DynamicTextureResetCallback
{
public:
    // texture is the one that was reset; an owner of several tells them apart by it.
    virtual void OnDynamicTextureReset(Texture* texture) = 0;

protected:
    ~DynamicTextureResetCallback() = default;
};
