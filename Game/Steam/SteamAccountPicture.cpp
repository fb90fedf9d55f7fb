#include "Game/Steam/SteamAccountPicture.h"

#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/Network/OnlinePlatformUtils.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"

#include <utility>
#include <vector>

SteamAccountPicture::~SteamAccountPicture()
{
    ReleaseTexture();
}

Texture* SteamAccountPicture::Get(uint64_t userId, AvatarCall avatarCall)
{
    OnlinePlatformFriends* friends = SteamFriends();
    if (imageIndex == -1 && friends != nullptr)
    {
        imageIndex = (friends->*avatarCall)(userId);
        ASSERT(imageIndex != -1);
    }
    if (texture == nullptr && imageIndex != -1)
        CreateTexture();
    if (texture != nullptr && needsRefill)
        Refill();
    return texture;
}

void SteamAccountPicture::CreateTexture()
{
    OnlinePlatformUtils* utils = SteamUtils();
    uint32_t width = 0;
    uint32_t height = 0;
    if (utils == nullptr || g_textureSystem == nullptr || !utils->GetImageSize(imageIndex, width, height))
        return;
    texture = g_textureSystem->CreateDynamicTexture(static_cast<int32_t>(width), static_cast<int32_t>(height));
    if (texture == nullptr)
        return;
    texture->SetDynamicTextureResetCallback(this);
    needsRefill = true;
}

void SteamAccountPicture::Refill()
{
    OnlinePlatformUtils* utils = SteamUtils();
    uint32_t width = 0;
    uint32_t height = 0;
    if (!ASSERT(utils != NULL) || !ASSERT(utils->GetImageSize(imageIndex, width, height)))
        return;
    const int32_t byteSize = static_cast<int32_t>(width * height * 4);
    std::vector<uint8_t> pixels(static_cast<size_t>(byteSize));
    if (!ASSERT(utils->GetImageRGBA(imageIndex, pixels.data(), byteSize)))
        return;
    // Steam gives R, G, B, A; the texture takes B, G, R, A.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
    texture->LockDynamic();
    texture->SetDynamicPixels(static_cast<int32_t>(width), static_cast<int32_t>(height), pixels.data(), byteSize);
    texture->UnlockDynamic();
    needsRefill = false;
}

void SteamAccountPicture::ReleaseTexture()
{
    if (texture != nullptr && g_textureSystem != nullptr)
        g_textureSystem->ReleaseTexture(texture);
    texture = nullptr;
    needsRefill = false;
}

void SteamAccountPicture::Forget()
{
    ReleaseTexture();
    imageIndex = -1;
}

void SteamAccountPicture::OnDynamicTextureReset(Texture* resetTexture)
{
    ASSERT(resetTexture == texture);
    needsRefill = true;
}
