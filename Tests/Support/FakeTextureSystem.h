// A texture system without a device, installed as g_textureSystem for the life of a test scope.
// Its textures make a pretend resource of a size the test chooses and report it to their pool as
// the device-backed ones do, and they use the clock the test sets; dynamic textures keep their
// texels in memory and count their locks, so a test can read what was written. A test plays the
// device's loss of a texture through ResetDynamicTexture.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/Color.h"
#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class FakeTexture : public Texture
{
public:
    // A dynamic texture of width x height texels.
    FakeTexture(int32_t width, int32_t height)
        : width(width)
        , height(height)
        , texels(static_cast<size_t>(width) * static_cast<size_t>(height))
    {
    }
    // A file texture whose pretend resource is width x height texels.
    FakeTexture(TextureType type, TextureQualityGroup qualityGroup, const char* name, const DataAddress& address,
                bool useMipMaps, bool allowBackgroundLoading, int32_t width = 4, int32_t height = 4)
        : Texture(type, qualityGroup, name, address, useMipMaps, allowBackgroundLoading)
        , width(width)
        , height(height)
    {
    }
    ~FakeTexture() override { ReleaseResource(); }

    void GetResourceSize(bool ensureLoaded, int32_t& outWidth, int32_t& outHeight) override
    {
        if (ensureLoaded)
            CreateResource();
        outWidth = hasResource ? width : 0;
        outHeight = hasResource ? height : 0;
    }
    int32_t GetBitsPerPixel() const override { return 32; }
    int32_t GetLevelCount() const override { return hasResource ? 1 : 0; }
    bool HasMipMaps() const override { return false; }
    float GetMemoryUsageMb() const override
    {
        return hasResource ? static_cast<float>(resourceSizeInBytes) / 1048576.0f : 0.0f;
    }
    const char* GetFormatName() const override { return "A8R8G8B8"; }
    float GetLastUsedTime() const override { return lastUsedTime; }
    int32_t GetMipLevelsToSkip() const override { return 0; }
    void CreateResource() override
    {
        if (hasResource)
            return;
        hasResource = true;
        ++createCount;
        if (GetPool() != nullptr)
            GetPool()->AddActiveTexture(this, resourceSizeInBytes);
    }
    void ReleaseResource() override
    {
        if (!hasResource)
            return;
        hasResource = false;
        ++releaseResourceCount;
        if (GetPool() != nullptr)
            GetPool()->RemoveActiveTexture(this, resourceSizeInBytes);
    }
    void FinishBackgroundLoad() override {}
    void CreateResourceNow() override { CreateResource(); }
    // Marks the use at the time the test set in useTime; there is no device to answer with.
    DeviceTexture* GetDeviceTexture() override
    {
        lastUsedTime = useTime;
        CreateResource();
        return nullptr;
    }

    void LockDynamic() override
    {
        ++lockCount;
        isLocked = true;
    }
    void FillDynamic(const Color& color) override
    {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                SetDynamicPixel(color, x, y);
    }
    // A write outside a lock or off the texture is counted and not kept.
    void SetDynamicPixel(const Color& color, int32_t x, int32_t y) override
    {
        if (!isLocked || x < 0 || x >= width || y < 0 || y >= height ||
            texels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        {
            ++misplacedWriteCount;
            return;
        }
        texels[static_cast<size_t>(x + y * width)] = color;
        ++writeCount;
    }
    // The whole texture at once, kept as the bytes given; a write outside a lock or of another size
    // is counted and not kept.
    void SetDynamicPixels(int32_t pixelWidth, int32_t pixelHeight, const void* pixels, int32_t byteSize) override
    {
        if (!isLocked || pixelWidth != width || pixelHeight != height || byteSize != width * height * 4 ||
            pixels == nullptr)
        {
            ++misplacedWriteCount;
            return;
        }
        const uint8_t* bytes = static_cast<const uint8_t*>(pixels);
        pixelBytes.assign(bytes, bytes + byteSize);
        ++pixelsWriteCount;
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
    // What SetDynamicPixels wrote last, as the bytes of its pixels.
    std::vector<uint8_t> pixelBytes;
    int32_t pixelsWriteCount = 0;

    bool hasResource = false;
    uint32_t resourceSizeInBytes = 64;
    float lastUsedTime = 0.0f;
    float useTime = 0.0f;
    int32_t createCount = 0;
    int32_t releaseResourceCount = 0;
};

// The dynamic textures the program writes.
using FakeDynamicTexture = FakeTexture;

class FakeTextureSystem : public TextureSystem
{
public:
    FakeTextureSystem()
        : previous(g_textureSystem)
    {
        g_textureSystem = this;
    }
    ~FakeTextureSystem() override
    {
        DestroyAllTextures();
        g_textureSystem = previous;
    }
    FakeTextureSystem(const FakeTextureSystem&) = delete;
    FakeTextureSystem& operator=(const FakeTextureSystem&) = delete;

    // What the device does after it lost the texture's contents.
    static void ResetDynamicTexture(Texture* texture)
    {
        if (DynamicTextureResetCallback* callback = texture->GetDynamicTextureResetCallback())
            callback->OnDynamicTextureReset(texture);
    }

    static FakeTexture& Fake(Texture* texture) { return *static_cast<FakeTexture*>(texture); }

    // The references held on every live texture together.
    int32_t HeldReferences() const
    {
        int32_t count = 0;
        for (const std::unique_ptr<FakeTexture>& texture : liveTextures)
            count += texture->RefCount();
        return count;
    }

    // The live textures, in the order they were made.
    std::vector<std::unique_ptr<FakeTexture>> liveTextures;
    int32_t destroyCount = 0;
    // The next creation fails.
    bool shouldFailNextCreation = false;
    // The size of the file textures made from now on.
    Size fileTextureSize = Size(4, 4);

protected:
    Texture* NewTexture(TextureType type, TextureQualityGroup qualityGroup, const char* name,
                        const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading, Stream*) override
    {
        if (ShouldFail())
            return nullptr;
        liveTextures.push_back(std::make_unique<FakeTexture>(type, qualityGroup, name, address, useMipMaps,
                                                             allowBackgroundLoading, fileTextureSize.width,
                                                             fileTextureSize.height));
        return liveTextures.back().get();
    }
    Texture* NewDynamicTexture(int32_t width, int32_t height) override
    {
        if (ShouldFail())
            return nullptr;
        liveTextures.push_back(std::make_unique<FakeTexture>(width, height));
        return liveTextures.back().get();
    }
    void DestroyTexture(Texture* texture) override
    {
        ++destroyCount;
        liveTextures.erase(
            std::remove_if(liveTextures.begin(), liveTextures.end(),
                           [texture](const std::unique_ptr<FakeTexture>& live) { return live.get() == texture; }),
            liveTextures.end());
    }

private:
    bool ShouldFail()
    {
        const bool fails = shouldFailNextCreation;
        shouldFailNextCreation = false;
        return fails;
    }

    TextureSystem* previous;
};
