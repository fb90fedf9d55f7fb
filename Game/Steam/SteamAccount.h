// One Steam user as every window that shows one sees it: the display name, the three pictures as
// textures, what the user is doing, the streaming channel the user announces and the user's
// account-cache version. Created only by Steam::GetAccount and kept, by the account cache, until
// teardown. Main thread only.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Time/DateTime.h"
#include "Game/Steam/SteamAccountPicture.h"
#include "Game/Steam/SteamFriendState.h"
#include "Game/Steam/SteamPlayingInfo.h"

#include <cstdint>

class Texture;

class SteamAccount
{
public:
    explicit SteamAccount(uint64_t steamId)
        : steamId(steamId)
    {
    }
    SteamAccount(const SteamAccount&) = delete;
    SteamAccount& operator=(const SteamAccount&) = delete;

    uint64_t GetSteamId() const { return steamId; }

    // The local user's own name for the local user; otherwise Steam's, where the name the online
    // service gave wins over a Steam name that says "unknown"; "???" when nothing is known.
    FixedString<256> Name() const;
    // The name the online service last gave this account.
    void SetStoredName(const char* name) { storedName = name; }
    const char* GetStoredName() const { return storedName; }

    // The picture's texture, made or refilled on demand; null while Steam has none.
    Texture* GetSmallAvatar();
    Texture* GetMediumAvatar();
    Texture* GetLargeAvatar();
    SteamAccountPicture& GetSmallPicture() { return smallPicture; }
    SteamAccountPicture& GetMediumPicture() { return mediumPicture; }
    SteamAccountPicture& GetLargePicture() { return largePicture; }
    // Gives every texture back; the pictures make them again on demand.
    void ReleaseTextures();

    // The friend's value of a rich-presence key; empty for an account that is no friend, or
    // without Steam.
    FixedString<256> GetRichPresence(const char* key) const;
    // The value in decimal; 0 when empty.
    int32_t GetRichPresenceInt(const char* key) const;
    SteamPlayingInfo GetPlayingInfo() const;
    // Invalid when the friend published none.
    DateTime GetLastLoginTime() const;

    // 1 in this game, 2 in another game, 0 in none or when Steam cannot tell.
    int32_t GetPlayState() const;
    // Recomputes the friend state; true when it changed.
    bool UpdateFriendState();
    SteamFriendState GetFriendState() const { return friendState; }
    // Takes the friend's streaming name and address and announces a stream that started since the
    // first look (signal AccountTwitchInfoChanged), at most once per run.
    void UpdateStreamInfo();
    const char* GetTwitchName() const { return twitchName; }
    const char* GetStreamAddress() const { return streamAddress; }

    int32_t GetAccountCacheVersion() const { return accountCacheVersion; }
    void SetAccountCacheVersion(int32_t version) { accountCacheVersion = version; }

    bool IsDeveloper() const { return IsDeveloper(steamId); }
    bool IsPsuedoDeveloper() const { return IsPsuedoDeveloper(steamId); }
    static bool IsDeveloper(uint64_t id);
    static bool IsPsuedoDeveloper(uint64_t id);

private:
    SteamFriendState ReadPersonaState() const;

    uint64_t steamId;
    SteamAccountPicture smallPicture;
    SteamAccountPicture mediumPicture;
    SteamAccountPicture largePicture;
    FixedString<256> storedName;
    SteamFriendState friendState = SteamFriendState::Offline;
    FixedString<256> twitchName;
    FixedString<256> streamAddress;
    int32_t accountCacheVersion = 0;
    bool isFirstUpdate = true;
    // Cleared for good once a stream was seen: each account is announced at most once per run.
    bool canAnnounceStream = true;
};
