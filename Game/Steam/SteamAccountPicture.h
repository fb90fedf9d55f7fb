// One of a Steam account's three pictures: Steam's image handle, the dynamic texture made from it
// and whether the texture still needs its texels. The texture is made and filled on demand, and
// filled again when the device lost its contents.
#pragma once

#include "Core/Render/Texture/DynamicTextureResetCallback.h"

#include <cstdint>

class OnlinePlatformFriends;
class Texture;

class SteamAccountPicture : public DynamicTextureResetCallback
{
public:
    // Which of the user's pictures Steam is asked for.
    using AvatarCall = int32_t (OnlinePlatformFriends::*)(uint64_t userId);

    SteamAccountPicture() = default;
    ~SteamAccountPicture();
    SteamAccountPicture(const SteamAccountPicture&) = delete;
    SteamAccountPicture& operator=(const SteamAccountPicture&) = delete;

    // The texture of the user's picture, made or refilled now; null while Steam has none.
    Texture* Get(uint64_t userId, AvatarCall avatarCall);
    // Gives the texture back; the next Get makes it again.
    void ReleaseTexture();
    // Forgets Steam's picture as well: the next Get asks Steam again.
    void Forget();

    void SetImageIndex(int32_t index) { imageIndex = index; }
    int32_t GetImageIndex() const { return imageIndex; }
    bool NeedsRefill() const { return needsRefill; }

    void OnDynamicTextureReset(Texture* resetTexture) override;

private:
    void CreateTexture();
    void Refill();

    int32_t imageIndex = -1;
    Texture* texture = nullptr;
    bool needsRefill = false;
};
