// The owner of every texture; one singleton, g_textureSystem, null on a client that does not draw.
// It shares file textures by name, puts each into the pool of its purpose, keeps the four
// texture-quality settings of "Render-Textures" and counts references. The device-backed
// implementation makes the textures and their resources.
#pragma once

#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/Render/Texture/TextureType.h"
#include "Core/Utility/Setting.h"

#include <cstdint>
#include <vector>

class Stream;
class Texture;
struct DataAddress;

class TextureSystem
{
public:
    // The largest image file FindOrLoadTextureFile reads: the largest download the program takes.
    static constexpr int32_t kMaxTextureFileSize = 64 * 1024 * 1024;

    TextureSystem();
    // Every texture destroyed by now (reported otherwise).
    virtual ~TextureSystem();
    TextureSystem(const TextureSystem&) = delete;
    TextureSystem& operator=(const TextureSystem&) = delete;

    // Once a frame.
    virtual void UpdateBackgroundLoader() {}
    // "unitTextureQuality", "terrainPropTextureQuality", "terrainSurfaceTextureQuality" and
    // "effectTextureQuality" into g_settingSystem, and out again.
    virtual void RegisterSettings();
    virtual void UnregisterSettings();
    virtual void Setup() {}
    virtual void Teardown() {}

    // The texture of the file name (folder and extension dropped) with one more reference: shared
    // with a File texture of the same name, group and pool, else loaded from "Texture" as ".dds"
    // then ".tga". Null for a name that is empty once reduced. context names the caller in the
    // report of a missing file.
    Texture* FindOrLoadTexture(const char* name, const char* context, TexturePoolType poolType,
                               TextureQualityGroup qualityGroup, bool useMipMaps, bool allowBackgroundLoading);
    // A front-end File texture read from the address (images the online service sent).
    Texture* LoadTextureFromAddress(const DataAddress& address);
    // The front-end File texture of a file on disk (a downloaded image) with one more reference:
    // shared with one of the same file name (folder and extension dropped), else made from the
    // file once its bytes read as an image. Null for an empty name, and, reported, for a file that
    // does not open (by the file system), is larger than kMaxTextureFileSize or is no image.
    Texture* FindOrLoadTextureFile(const char* path);
    // The world minimap's texture from the stream's bytes, copied.
    Texture* CreateStreamTexture(Stream* stream);
    // A blank dynamic texture of width x height texels with one reference, for the caller to write;
    // null, reported, when it could not be made.
    Texture* CreateDynamicTexture(int32_t width, int32_t height);
    // Drops one reference; only a Dynamic texture is destroyed, with its last. Null is ignored.
    void ReleaseTexture(Texture* texture);

    // The pool's resources idle for more than a second.
    void ReleaseUnusedResources(TexturePoolType poolType);
    void ReleaseAllPoolResources();
    // The top mip levels a texture of the group skips at the current settings.
    int32_t GetQualityMipLevelsToSkip(TextureQualityGroup qualityGroup) const;
    // The developers' overlay of the pools, one row each in the debug font from the top-left corner.
    void RenderDebug();
    // At teardown: every texture, reporting those still referenced.
    void DestroyAllTextures();

    TexturePool& GetPool(TexturePoolType type);
    const std::vector<Texture*>& GetTextures() const { return textures; }

    Setting<int32_t> unitTextureQuality;
    Setting<int32_t> terrainPropTextureQuality;
    Setting<int32_t> terrainSurfaceTextureQuality;
    Setting<int32_t> effectTextureQuality;

protected:
    // The implementation's texture; registers nothing. stream is null but for Stream textures.
    virtual Texture* NewTexture(TextureType type, TextureQualityGroup qualityGroup, const char* name,
                                const DataAddress& address, bool useMipMaps, bool allowBackgroundLoading,
                                Stream* stream) = 0;
    // The implementation's dynamic texture, or null.
    virtual Texture* NewDynamicTexture(int32_t width, int32_t height) = 0;
    // Releases the texture's resources and deletes it.
    virtual void DestroyTexture(Texture* texture) = 0;

private:
    static constexpr int32_t kSettingCount = 4;

    Texture* FindFileTexture(const char* name, TexturePoolType poolType, TextureQualityGroup qualityGroup) const;
    // Whether a file texture of this name stands for a file found missing, in any pool or group.
    bool IsKnownMissing(const char* name) const;
    Texture* AddFileTexture(const char* name, const DataAddress& address, TexturePoolType poolType,
                            TextureQualityGroup qualityGroup, bool useMipMaps, bool allowBackgroundLoading);
    Texture* ShareOrAddFileTexture(const char* name, const DataAddress* address, const char* context,
                                   TexturePoolType poolType, TextureQualityGroup qualityGroup, bool useMipMaps,
                                   bool allowBackgroundLoading);

    std::vector<Texture*> textures;
    TexturePool pools[kTexturePoolTypeCount];
    SettingBase* settings[kSettingCount];
};

extern TextureSystem* g_textureSystem;
