// An image the program draws, as its users reach it: reference counted, owned by the texture
// system, and belonging to at most one pool. The device resource behind it comes and goes on its
// own (created on first use, released by the pool's eviction or sweeps); the operations that deal
// with the resource belong to the device-backed implementation.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureType.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class DeviceTexture;
class DynamicTextureResetCallback;
class TexturePool;
struct Color;

class Texture
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // A Dynamic texture of quality group 0, without name, address or mip maps.
    Texture();
    Texture(TextureType textureType, TextureQualityGroup textureQualityGroup, const char* name,
            const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading);
    // Released to no references and out of its pool by now (both are reported otherwise).
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The top level's width and height in pixels, 0 x 0 without a resource; with ensureLoaded the
    // resource is made first.
    virtual void GetResourceSize(bool ensureLoaded, int32_t& width, int32_t& height) = 0;
    virtual int32_t GetBitsPerPixel() const = 0;
    virtual int32_t GetLevelCount() const = 0;
    // The image holds more than one mip level, or is at most 1 x 1.
    virtual bool HasMipMaps() const = 0;
    virtual float GetMemoryUsageMb() const = 0;
    virtual const char* GetFormatName() const = 0;
    // Seconds since program start at the last use.
    virtual float GetLastUsedTime() const = 0;
    virtual int32_t GetMipLevelsToSkip() const = 0;
    // Makes the device resource when it is missing and a device exists.
    virtual void CreateResource() = 0;
    virtual void ReleaseResource() = 0;
    virtual void FinishBackgroundLoad() = 0;

    // Texel writes of Dynamic textures go between one lock and its unlock; (x, y) counts from the
    // top-left texel.
    virtual void LockDynamic() = 0;
    virtual void FillDynamic(const Color& color) = 0;
    virtual void SetDynamicPixel(const Color& color, int32_t x, int32_t y) = 0;
    // width x height pixels of 32 bits, byteSize bytes in all.
    virtual void SetDynamicPixels(int32_t width, int32_t height, const void* pixels, int32_t byteSize) = 0;
    virtual void UnlockDynamic() = 0;

    // The same as CreateResource: for callers that need the texels this frame.
    virtual void CreateResourceNow() = 0;

    // What a draw binds: marks the texture used now and makes its resource first. Null while there
    // is none (no device, or a file that was not found).
    virtual DeviceTexture* GetDeviceTexture() = 0;

    // A texture whose file failed to load is not read again at every use; this lets the next use try.
    virtual void ForgetLoadFailure() {}

    int32_t RefCount() const { return refCount; }
    TextureType Type() const { return textureType; }
    TextureQualityGroup QualityGroup() const { return textureQualityGroup; }
    const char* GetName() const { return name; }
    const DataAddress& GetAddress() const { return address; }
    bool UsesMipMaps() const { return useMipMaps; }
    bool AllowsBackgroundLoading() const { return allowBackgroundLoading; }
    TexturePool* GetPool() const { return texturePool; }

    // The one object told when the device lost the texels of a Dynamic texture; set once (a
    // second one is reported and not taken).
    void SetDynamicTextureResetCallback(DynamicTextureResetCallback* callback);
    DynamicTextureResetCallback* GetDynamicTextureResetCallback() const { return dynamicTextureResetCallback; }

private:
    friend class TexturePool;
    friend class TextureSystem;

    void AddReference() { ++refCount; }
    // Reports a count that would go below 0 and keeps it at 0.
    void RemoveReference();

    int32_t refCount = 0;
    TextureType textureType = TextureType::Dynamic;
    TextureQualityGroup textureQualityGroup = MakeTextureQualityGroup(0);
    FixedString<kNameCapacity> name;
    DataAddress address;
    bool useMipMaps = false;
    bool allowBackgroundLoading = false;
    DynamicTextureResetCallback* dynamicTextureResetCallback = nullptr;
    TexturePool* texturePool = nullptr;
};
