#include "Game/Steam/SteamAccountCache.h"

#include "Core/Network/OnlinePlatformFriends.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Steam/SteamInterfaces.h"

SteamAccount* SteamAccountCache::GetAccount(uint64_t steamId)
{
    if (SteamAccount* account = FindAccount(steamId))
        return account;
    if (OnlinePlatformFriends* friends = SteamFriends())
    {
        friends->RequestUserInformation(steamId, false);
        friends->RequestFriendRichPresence(steamId);
    }
    auto& account = accounts[steamId];
    account = std::make_unique<SteamAccount>(steamId);
    return account.get();
}

SteamAccount* SteamAccountCache::FindAccount(uint64_t steamId) const
{
    const auto found = accounts.find(steamId);
    return found != accounts.end() ? found->second.get() : nullptr;
}

void SteamAccountCache::ReleaseTextures()
{
    for (auto& entry : accounts)
        entry.second->ReleaseTextures();
}

void SteamAccountCache::OnAvatarImageLoaded(uint64_t userId, int32_t imageIndex, int32_t, int32_t)
{
    if (SteamAccount* account = FindAccount(userId))
        account->GetLargePicture().SetImageIndex(imageIndex);
}

void SteamAccountCache::OnPersonaStateChange(uint64_t userId, int32_t changeFlags)
{
    if ((changeFlags & OnlinePlatformFriends::kPersonaChangeAvatar) != 0)
    {
        SteamAccount* account = GetAccount(userId);
        account->GetSmallPicture().Forget();
        account->GetMediumPicture().Forget();
    }
    GameSignal signal(GameSignalType::SteamPersonaChanged);
    signal.id = static_cast<int64_t>(userId);
    SendGameSignal(signal);
}
