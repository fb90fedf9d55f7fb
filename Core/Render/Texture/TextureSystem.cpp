/*
 * Hands out textures that callers share by reduced name, pool and quality group, and keeps each
 * one in a single list until it is destroyed. Requests for files meet in ShareOrAddFileTexture,
 * which first searches the list and only then looks up an address and adds a texture through
 * AddFileTexture. Stream and dynamic textures join the list directly and enter no pool here. A
 * released File or Stream texture stays listed at zero references, so DestroyAllTextures has to
 * run before the destructor. The derived class makes and deletes the texture objects; this code
 * does the counting and the listing.
 */
#include "Core/Render/Texture/TextureSystem.h"

#include "Core/Data/DataAddress.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/Math/Point.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureImage.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

#include <algorithm>
#include <vector>

TextureSystem* g_textureSystem = nullptr;

namespace
{
constexpr const char* kTextureSettingsGroupName = "Render-Textures";
// Also the quality used for groups that follow none of the four settings.
constexpr int32_t kDefaultTextureQuality = 3;
constexpr const char* kTextureFolder = "Texture";
// The order is the order of preference given to the data system.
constexpr const char* kTextureExtensions[] = {".dds", ".tga"};
// Every Stream texture gets this name, whatever its bytes hold.
constexpr const char* kMiniMapTextureName = "worldMiniMap.worldMiniMap";
}

// The settings array points at this object's own members, which are declared before it and so
// already exist here. Copying is deleted in the header, so the pointers cannot end up referring to
// another object's settings.
TextureSystem::TextureSystem()
    : unitTextureQuality("unitTextureQuality", kTextureSettingsGroupName, kDefaultTextureQuality)
    , terrainPropTextureQuality("terrainPropTextureQuality", kTextureSettingsGroupName, kDefaultTextureQuality)
    , terrainSurfaceTextureQuality("terrainSurfaceTextureQuality", kTextureSettingsGroupName, kDefaultTextureQuality)
    , effectTextureQuality("effectTextureQuality", kTextureSettingsGroupName, kDefaultTextureQuality)
    , settings{&unitTextureQuality, &terrainPropTextureQuality, &terrainSurfaceTextureQuality, &effectTextureQuality}
{
    // Each pool takes its type from its index. GetPool indexes by type and FindFileTexture
    // compares the pool's stored type, so the two must agree.
    for (int32_t i = 0; i < kTexturePoolTypeCount; ++i)
        pools[i].SetType(static_cast<TexturePoolType>(i));
}

// The textures cannot be destroyed from here: DestroyTexture is pure virtual, and the derived part
// that implements it is already gone when this body runs.
TextureSystem::~TextureSystem()
{
    ASSERT(textures.size() == 0);
}

void TextureSystem::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->AddSetting(setting);
}

// Walks the same array as RegisterSettings, so exactly the settings that were added are taken out.
void TextureSystem::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != nullptr))
        return;
    for (SettingBase* setting : settings)
        g_settingSystem->RemoveSetting(setting);
}

Texture* TextureSystem::FindOrLoadTexture(const char* name, const char* context, TexturePoolType poolType,
                                          TextureQualityGroup qualityGroup, bool useMipMaps,
                                          bool allowBackgroundLoading)
{
    if (name == nullptr || g_fileSystem == nullptr)
        return nullptr;
    // Folder and extension go before the search, so "Units/rock.tga" and "rock" both ask for
    // "rock" and share one texture.
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    if (reduced.Length() == 0)
        return nullptr;
    return ShareOrAddFileTexture(reduced, nullptr, context, poolType, qualityGroup, useMipMaps, allowBackgroundLoading);
}

// The reduced name serves only as the sharing key, while the address says where the bytes are. If
// a front-end texture of that name and group 0 is already listed, it is returned and the address
// is not used.
Texture* TextureSystem::LoadTextureFromAddress(const DataAddress& address)
{
    FilePath reduced;
    if (g_fileSystem != nullptr)
        g_fileSystem->GetFileNameNoPathNoExtension(reduced, address.GetPath());
    return ShareOrAddFileTexture(reduced, &address, nullptr, TexturePoolType::BrushFrontEnd, MakeTextureQualityGroup(0),
                                 false, false);
}

Texture* TextureSystem::FindOrLoadTextureFile(const char* path)
{
    if (path == nullptr || path[0] == '\0' || g_fileSystem == nullptr)
        return nullptr;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, path);
    if (reduced.Length() == 0)
        return nullptr;
    const TextureQualityGroup group = MakeTextureQualityGroup(0);
    // Searched before the disk is touched, so a repeated request neither opens nor decodes the
    // file again.
    if (Texture* shared = FindFileTexture(reduced, TexturePoolType::BrushFrontEnd, group))
    {
        shared->AddReference();
        return shared;
    }
    // The file came from outside: it becomes a texture only once it is known to be an image, so
    // that no texture stands for a file that could never be drawn.
    File* file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Binary);
    // The file system has told why it does not open.
    if (file == nullptr)
        return nullptr;
    const int32_t size = file->GetSize();
    std::vector<uint8_t> bytes;
    // A negative size fails here, before the cast to size_t could turn it into a huge allocation.
    // Exactly 67108864 bytes still pass; one more does not.
    bool isRead = size >= 0 && size <= kMaxTextureFileSize;
    if (isRead)
    {
        bytes.resize(static_cast<size_t>(size));
        // An empty file counts as read without calling ReadBytes, since data() of an empty vector
        // may be null. Whether it is an image is left to TextureImage::Read.
        isRead = size == 0 || file->ReadBytes(bytes.data(), size);
    }
    // Closed before the result is looked at, so the failing path gives the file back too.
    g_fileSystem->CloseFile(file);
    if (!isRead)
    {
        REPORT_ERROR("Texture file could not be read: %s (%d bytes)", path, size);
        return nullptr;
    }
    // The decoded image serves only as a check and is dropped on return; the texture is given the
    // file's address, not these pixels.
    TextureImage image;
    if (!TextureImage::Read(bytes.data(), bytes.size(), image))
    {
        REPORT_ERROR("Texture file is no image: %s (%s)", path, image.GetError());
        return nullptr;
    }
    DataAddress address;
    address.SetFileSystemPath(path);
    if (!address.IsValid())
        return nullptr;
    // The search inside runs again and misses, as nothing was added since the one above, so this
    // makes a new texture with the given address.
    return ShareOrAddFileTexture(reduced, &address, nullptr, TexturePoolType::BrushFrontEnd, group, false, false);
}

Texture* TextureSystem::CreateStreamTexture(Stream* stream)
{
    // The default address is harmless to the file searches: both FindFileTexture and
    // IsKnownMissing pass over textures that are not of type File.
    Texture* texture = NewTexture(TextureType::Stream, MakeTextureQualityGroup(0), kMiniMapTextureName, DataAddress(),
                                  false, false, stream);
    if (!ASSERT_AS(texture != nullptr, "texture != NULL"))
        return nullptr;
    textures.push_back(texture);
    texture->AddReference();
    return texture;
}

Texture* TextureSystem::CreateDynamicTexture(int32_t width, int32_t height)
{
    Texture* texture = NewDynamicTexture(width, height);
    if (!ASSERT_AS(texture != nullptr, "texture != NULL"))
        return nullptr;
    // NewDynamicTexture registers nothing, so the texture is listed here; without that
    // DestroyAllTextures would not reach it.
    textures.push_back(texture);
    texture->AddReference();
    return texture;
}

void TextureSystem::ReleaseTexture(Texture* texture)
{
    if (texture == nullptr)
        return;
    texture->RemoveReference();
    // File and Stream textures end here even at zero references. They stay in the list, so a later
    // request for the same file finds the texture again instead of making a new one.
    if (texture->Type() != TextureType::Dynamic)
        return;
    // A dynamic texture has one owner, so its count must be zero after the removal. If another
    // reference remains, the texture is reported and kept rather than deleted under its holder.
    if (!ASSERT(texture->RefCount() == 0))
        return;
    // Pool and list let go of the pointer before the texture is deleted, so neither is left
    // holding a dangling one.
    if (TexturePool* pool = texture->GetPool())
        pool->RemoveTexture(texture);
    textures.erase(std::remove(textures.begin(), textures.end(), texture), textures.end());
    DestroyTexture(texture);
}

void TextureSystem::ReleaseUnusedResources(TexturePoolType poolType)
{
    const int32_t index = static_cast<int32_t>(poolType);
    if (!ASSERT(index >= 0 && index < kTexturePoolTypeCount))
        return;
    // The current time is passed in for the pool to measure idleness against.
    pools[index].ReleaseUnusedResources(RealTime::GetSeconds());
}

void TextureSystem::ReleaseAllPoolResources()
{
    for (TexturePool& pool : pools)
        pool.ReleaseAllResources();
}

void TextureSystem::RenderDebug()
{
    Font* debugFont = g_fontSystem != nullptr ? g_fontSystem->DebugFont() : nullptr;
    if (!ASSERT_AS(debugFont != NULL, "debugFont != NULL"))
        return;
    // The cast drops the fraction, so a line height of 14.7 gives rows at y = 0, 14, 28 and so on.
    const int32_t rowHeight = static_cast<int32_t>(debugFont->GetLineHeight(1.0f));
    // The root window's top-left corner: the window tree covers the screen from its origin.
    Point position(0, 0);
    for (const TexturePool& pool : pools)
    {
        pool.RenderDebug(position, *debugFont, rowHeight);
        position.y += rowHeight;
    }
}

int32_t TextureSystem::GetQualityMipLevelsToSkip(TextureQualityGroup qualityGroup) const
{
    // Stays in force for a group whose setting is None, so such a group does not react to the
    // player's choices.
    int32_t quality = kDefaultTextureQuality;
    switch (GetTextureQualitySetting(qualityGroup))
    {
    case TextureQualitySetting::None:
        break;
    case TextureQualitySetting::Unit:
        quality = unitTextureQuality.GetValue();
        break;
    case TextureQualitySetting::TerrainProp:
        quality = terrainPropTextureQuality.GetValue();
        break;
    case TextureQualitySetting::TerrainSurface:
        quality = terrainSurfaceTextureQuality.GetValue();
        break;
    case TextureQualitySetting::Effect:
        quality = effectTextureQuality.GetValue();
        break;
    }
    return GetMipLevelsToSkip(qualityGroup, quality);
}

// Works without ReleaseTexture, whose erase would invalidate the iterators of this loop. The list
// holds deleted pointers until clear(), so nothing called from within the loop may search it.
void TextureSystem::DestroyAllTextures()
{
    for (Texture* texture : textures)
    {
        if (texture->RefCount() != 0)
        {
            REPORT_ERROR("Texture has non-zero refcount : %s", texture->GetAddress().GetPath());
            // Destroyed all the same: nothing may draw once the system is torn down.
            texture->refCount = 0;
        }
        if (TexturePool* pool = texture->GetPool())
            pool->RemoveTexture(texture);
        DestroyTexture(texture);
    }
    textures.clear();
    // Runs last, so the implementation's own teardown happens when no texture is left.
    Teardown();
}

TexturePool& TextureSystem::GetPool(TexturePoolType type)
{
    // An index out of range is reported and answered with the first pool, so the returned
    // reference refers to a real pool in that case as well.
    const int32_t index = static_cast<int32_t>(type);
    if (!ASSERT(index >= 0 && index < kTexturePoolTypeCount))
        return pools[0];
    return pools[index];
}

Texture* TextureSystem::FindFileTexture(const char* name, TexturePoolType poolType,
                                        TextureQualityGroup qualityGroup) const
{
    // A linear walk that tests type and group before the slower name comparison. Names match
    // without regard to case, unlike in the texture registry.
    for (Texture* texture : textures)
    {
        if (texture->Type() != TextureType::File || texture->QualityGroup() != qualityGroup)
            continue;
        // A texture without a pool counts as Invalid, so only a request for the Invalid pool can
        // match it.
        const TexturePoolType texturePoolType =
            texture->GetPool() != nullptr ? texture->GetPool()->GetType() : TexturePoolType::Invalid;
        if (texturePoolType == poolType && StringCompareNoCase(texture->GetName(), name) == 0)
            return texture;
    }
    return nullptr;
}

bool TextureSystem::IsKnownMissing(const char* name) const
{
    // If "rock" was not found for one pool, its texture is listed with an invalid address. A
    // request from another pool then skips the data system and gets its own texture with an
    // invalid address. The file is therefore not looked for again while that texture is listed.
    for (const Texture* texture : textures)
    {
        if (texture->Type() == TextureType::File && !texture->GetAddress().IsValid() &&
            StringCompareNoCase(texture->GetName(), name != nullptr ? name : "") == 0)
            return true;
    }
    return false;
}

Texture* TextureSystem::ShareOrAddFileTexture(const char* name, const DataAddress* address, const char* context,
                                              TexturePoolType poolType, TextureQualityGroup qualityGroup,
                                              bool useMipMaps, bool allowBackgroundLoading)
{
    // A hit wins over everything else the caller passed: the shared texture keeps its own address
    // and flags, and a difference in the flags is only printed.
    Texture* texture = FindFileTexture(name, poolType, qualityGroup);
    if (texture != nullptr)
    {
        // Group and pool match by the search; the flags may not.
        if (texture->UsesMipMaps() != useMipMaps || texture->AllowsBackgroundLoading() != allowBackgroundLoading)
            OUTPUT_PRINT("*** Warning: Attempting to share a texture with different construction params: %s\n",
                         texture->GetAddress().GetPath());
    }
    else
    {
        DataAddress found;
        if (address != nullptr)
            found = *address;
        else if (g_dataSystem != nullptr && !IsKnownMissing(name))
        {
            // A missing texture is told once, here, whatever the data system does with missing files
            // (the stress test only logs them); the textures that stand for it in other pools or
            // quality groups are not told again.
            found = g_dataSystem->GetAddress(kTextureFolder, kTextureExtensions,
                                             static_cast<int32_t>(std::size(kTextureExtensions)), name, context, false);
            if (!found.IsValid())
                REPORT_ERROR("Texture not found: %s (.dds or .tga in the data folder \"%s\"), referenced from %s",
                             name != nullptr ? name : "", kTextureFolder,
                             context != nullptr && context[0] != '\0' ? context : "???");
        }
        // Added even when the address is invalid; that entry is what IsKnownMissing recognises
        // later.
        texture = AddFileTexture(name, found, poolType, qualityGroup, useMipMaps, allowBackgroundLoading);
        if (texture == nullptr)
            return nullptr;
    }
    // Found and new textures meet here, so the caller owes one ReleaseTexture in either case.
    texture->AddReference();
    return texture;
}

// Takes no reference; ShareOrAddFileTexture does that for the caller.
Texture* TextureSystem::AddFileTexture(const char* name, const DataAddress& address, TexturePoolType poolType,
                                       TextureQualityGroup qualityGroup, bool useMipMaps, bool allowBackgroundLoading)
{
    Texture* texture =
        NewTexture(TextureType::File, qualityGroup, name, address, useMipMaps, allowBackgroundLoading, nullptr);
    if (!ASSERT_AS(texture != nullptr, "texture != NULL"))
        return nullptr;
    textures.push_back(texture);
    // With an Invalid pool type the texture stays listed without a pool, instead of falling into
    // the first pool through GetPool's fallback.
    if (ASSERT_AS(poolType != TexturePoolType::Invalid, "texturePoolType != TexturePoolType::Invalid"))
        GetPool(poolType).AddTexture(texture);
    return texture;
}
