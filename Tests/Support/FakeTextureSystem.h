// A texture system without a device, installed as g_textureSystem for the life of a test scope:
// its dynamic textures keep their texels in memory and count their locks, so a test can read what
// was written. A test plays the device's loss of a texture through ResetDynamicTexture.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class FakeDynamicTexture : public Texture
{
public:
    FakeDynamicTexture(int32_t width, int32_t height)
        : width(width)
        , height(height)
        , texels(static_cast<size_t>(width) * static_cast<size_t>(height))
    {
    }

    void LockDynamic() override
    {
        ++lockCount;
        isLocked = true;
    }
    // A write outside a lock or off the texture is counted and not kept.
    void SetDynamicPixel(const Color& color, int32_t x, int32_t y) override
    {
        if (!isLocked || x < 0 || x >= width || y < 0 || y >= height)
        {
            ++misplacedWriteCount;
            return;
        }
        texels[static_cast<size_t>(x + y * width)] = color;
        ++writeCount;
    }
    void UnlockDynamic() override { isLocked = false; }

    const Color& At(int32_t x, int32_t y) const { return texels[static_cast<size_t>(x + y * width)]; }

    const int32_t width;
    const int32_t height;
    // Transparent black until written.
    std::vector<Color> texels;
    int32_t lockCount = 0;
    bool isLocked = false;
    int32_t writeCount = 0;
    int32_t misplacedWriteCount = 0;
};

class FakeTextureSystem : public TextureSystem
{
public:
    FakeTextureSystem()
        : previous(g_textureSystem)
    {
        g_textureSystem = this;
    }
    ~FakeTextureSystem() override { g_textureSystem = previous; }
    FakeTextureSystem(const FakeTextureSystem&) = delete;
    FakeTextureSystem& operator=(const FakeTextureSystem&) = delete;

    void ReleaseTexture(Texture* texture) override
    {
        if (texture == nullptr)
            return;
        ++releaseCount;
        textures.erase(std::remove_if(textures.begin(), textures.end(),
                                      [texture](const std::unique_ptr<FakeDynamicTexture>& live) {
                                          return live.get() == texture;
                                      }),
                       textures.end());
    }

    // What the device does after it lost the texture's contents.
    static void ResetDynamicTexture(Texture* texture)
    {
        if (DynamicTextureResetCallback* callback = texture->GetDynamicTextureResetCallback())
            callback->OnDynamicTextureReset(texture);
    }

    // The live textures, in the order they were made.
    std::vector<std::unique_ptr<FakeDynamicTexture>> textures;
    int32_t releaseCount = 0;
    // The next creation fails.
    bool shouldFailNextCreation = false;

protected:
    Texture* NewDynamicTexture(int32_t width, int32_t height) override
    {
        if (shouldFailNextCreation)
        {
            shouldFailNextCreation = false;
            return nullptr;
        }
        textures.push_back(std::make_unique<FakeDynamicTexture>(width, height));
        return textures.back().get();
    }

private:
    TextureSystem* previous;
};
