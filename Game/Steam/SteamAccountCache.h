// Every Steam account the program has shown, one per Steam id, created on first use and kept
// until teardown. It takes Steam's news of pictures and personas. Main thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Game/Steam/SteamAccount.h"

#include <cstdint>
#include <map>
#include <memory>

class SteamAccountCache : public OnlinePlatformListener
{
public:
    SteamAccountCache() = default;

    // Never null. A new account asks Steam once for the user's information and rich presence.
    SteamAccount* GetAccount(uint64_t steamId);
    // Null when the account was never made.
    SteamAccount* FindAccount(uint64_t steamId) const;
    int32_t AccountCount() const { return static_cast<int32_t>(accounts.size()); }
    // Every account's textures back; the pictures make them again on demand.
    void ReleaseTextures();

    // A picture Steam finished loading later is the large one.
    void OnAvatarImageLoaded(uint64_t userId, int32_t imageIndex, int32_t width, int32_t height) override;
    // A new picture makes the small and medium ones be fetched again; every change is signalled.
    void OnPersonaStateChange(uint64_t userId, int32_t changeFlags) override;

private:
    std::map<uint64_t, std::unique_ptr<SteamAccount>> accounts;
};
