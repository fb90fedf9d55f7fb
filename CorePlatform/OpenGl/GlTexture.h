// A texture on OpenGL (stands in for D3D9Texture). File and Stream textures decode their DDS or
// TGA bytes (TextureImage) on first use and upload them: DXT levels as S3TC textures, 32-bit levels
// as BGRA bytes. A Dynamic texture keeps a memory copy that GlSurface locks for writes and that is
// uploaded at each unlock; its OpenGL texture is made empty after a device reset and refilled by its
// reset callback. A file that fails to decode or upload is reported once and not tried again until
// the next device creation or a recreation of its pool.
#pragma once

#include "Core/Render/RenderFormat.h"
#include "Core/Render/Texture/Texture.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"
#include "CorePlatform/OpenGl/GlSurface.h"
#include "CorePlatform/OpenGl/GlTextureBackgroundLoader.h"

#include <cstdint>
#include <vector>

class GlTextureSystem;
class Stream;

class GlTexture final : public Texture
{
public:
    // A File or Stream texture; a Stream texture copies the stream's bytes at once.
    GlTexture(GlTextureSystem& system, TextureType type, TextureQualityGroup qualityGroup, const char* name,
              const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading, Stream* stream);
    // A Dynamic texture of width x height texels.
    GlTexture(GlTextureSystem& system, int32_t width, int32_t height);
    ~GlTexture() override;

    void GetResourceSize(bool ensureLoaded, int32_t& width, int32_t& height) override;
    int32_t GetBitsPerPixel() const override;
    int32_t GetLevelCount() const override;
    bool HasMipMaps() const override;
    float GetMemoryUsageMb() const override;
    const char* GetFormatName() const override;
    float GetLastUsedTime() const override { return lastUsedTime; }
    int32_t GetMipLevelsToSkip() const override;
    void CreateResource() override;
    void ReleaseResource() override;
    void FinishBackgroundLoad() override {}
    void LockDynamic() override;
    void FillDynamic(const Color& color) override;
    void SetDynamicPixel(const Color& color, int32_t x, int32_t y) override;
    void SetDynamicPixels(int32_t width, int32_t height, const void* pixels, int32_t byteSize) override;
    void UnlockDynamic() override;
    void CreateResourceNow() override { CreateResource(); }
    DeviceTexture* GetDeviceTexture() override;
    void ForgetLoadFailure() override { hasLoadFailed = false; }

    // The OpenGL texture's name, 0 without one.
    uint32_t GetGlName() const { return deviceTexture.name; }
    // The sum over the resource's levels of width x height x bits per pixel / 8.
    uint32_t GetMemorySize() const;
    bool HasLoadFailed() const { return hasLoadFailed; }
    // The device passes of the texture system.
    void CreateManagedResources();
    void ReleaseManagedResources();
    void CreateDefaultResources();
    void ReleaseDefaultResources();
    // The device lost the drawable texture of a Dynamic texture: the memory copy stays.
    void LoseDynamicResource();

private:
    void LoadFromMemory(const uint8_t* bytes, uint32_t byteCount);
    void LoadFromFile();
    void CacheStreamMemory(Stream* stream);
    // Reports the failure and marks the texture failed.
    void ReportCreateFailure(const char* reason);
    const char* AddressPath() const;
    void AddResourceMemory();
    void RemoveResourceMemory();
    void UploadDynamicCopy();

    GlTextureSystem& system;
    GlDeviceTexture deviceTexture;
    // The file as last examined: Invalid format until then.
    RenderFormat fileFormat = RenderFormat::Invalid;
    int32_t fileWidth = 0;
    int32_t fileHeight = 0;
    int32_t fileLevelCount = 0;
    // The resource's own.
    RenderFormat resourceFormat = RenderFormat::Invalid;
    int32_t resourceWidth = 0;
    int32_t resourceHeight = 0;
    int32_t resourceLevelCount = 0;
    uint32_t resourceMemorySize = 0;
    bool hasLoadFailed = false;
    GlTextureBackgroundLoader::Job backgroundJob;
    std::vector<uint8_t> cachedStreamMemory;
    int32_t dynamicWidth = 0;
    int32_t dynamicHeight = 0;
    // The Dynamic texture's texels as B, G, R, A bytes, rows top first; empty without a device.
    std::vector<uint8_t> dynamicSystemCopy;
    GlSurface surface;
    float lastUsedTime = 0.0f;
};
