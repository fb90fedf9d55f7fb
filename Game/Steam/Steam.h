// The program's one wrapper of its online platform (Steam): starts it, learns who the user is
// (id, player name, game language), keeps the currency and country the online service reported,
// publishes the user's rich presence, pumps the platform's callbacks once a frame and owns the
// Steam services the game reaches through it: the accounts and friends, the log-in ticket, the
// overlays, the cloud files and the user's statistics. The program runs without the platform as
// well: every dependent feature then answers "nothing" (no user id, no cloud files, no friends,
// no statistics) and the program goes on. Main thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Core/String/FixedString.h"
#include "Game/ServiceRecords/SteamEnums.h"
#include "Game/Steam/SteamAccountCache.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/Steam/SteamEncryptedAppTicketManager.h"
#include "Game/Steam/SteamFriendsManager.h"
#include "Game/Steam/SteamOverlays.h"
#include "Game/Steam/SteamPlayingInfo.h"
#include "Game/Steam/SteamRemoteStorageManager.h"
#include "Game/Steam/SteamUserStatsManager.h"
#include "Game/Steam/SteamVoiceChat.h"

#include <cstdint>

class DateTime;
class SteamMicroTxnAuthorizationHandler;

class Steam : public OnlinePlatformListener
{
public:
    static constexpr int32_t kPriceTextCapacity = 2048;
    static constexpr int32_t kFormattedPriceCapacity = 256;
    // After this many repeats of the invalid-steamID warning no platform warning is logged.
    static constexpr int32_t kInvalidSteamIdWarningLimit = 5;
    static constexpr const char* kInvalidSteamIdWarning =
        "GetFriendPersonaName() called with an invalid steamID, returning an empty name";

    Steam();
    Steam(const Steam&) = delete;
    Steam& operator=(const Steam&) = delete;

    // Starts the platform (g_onlinePlatform) and the cloud files; not when dumping meta data.
    void Setup();
    // After the user files are saved: the cloud closes (no file may be open), the account
    // textures go and the platform stops.
    void Teardown();
    // After the settings load: the user id, player name and language, each from its override
    // when one is given (empty texts for none), then the game state and the signal SteamReady.
    void SetupUser(const char* userIdOverride, const char* playerNameOverride);

    // Set by a successful start; the settings archiver tests it before using the cloud.
    bool IsSetup() const { return isSetup; }
    // 0 until the user is known.
    uint64_t GetUserId() const { return userId; }
    const char* GetPlayerName() const { return playerName; }
    SteamCurrency GetCurrency() const { return currency; }
    SteamLanguage GetLanguage() const { return language; }
    const char* GetCountry() const { return country; }
    int32_t GetAccountCacheVersion() const { return accountCacheVersion; }

    // Rich presence of the user: "gamestate", the six "pi_" keys, "llt", "qor_account_cache".
    void SetUserGameState(SteamAccountGameState state);
    void SetPlayingInfo(const SteamPlayingInfo& info);
    void SetLastLoginTime(const DateTime& time);
    void IncrementAccountCacheVersion();
    // The currency by its ISO code (any case; USD, with a warning, for an unknown one) and the
    // two-letter country.
    void SetCurrencyAndCountry(const char* currencyCode, const char* countryText);

    // The price in cents in the current currency, into buffer (kFormattedPriceCapacity bytes,
    // UTF-8); empty, reported, while the currency is unknown.
    const char* FormatPrice(char* buffer, int32_t cents);

    // Once a frame, before the worlds update.
    void RunCallbacks();

    // The platform's warning hook: a warning repeated too often silences every later one.
    void OnWarningMessage(int32_t severity, const char* text);
    void OnMicroTxnAuthorizationResponse(uint32_t appId, uint64_t orderId, bool isAuthorized) override;
    // Told of purchase decisions; null for none. Not owned.
    void SetMicroTxnAuthorizationHandler(SteamMicroTxnAuthorizationHandler* handler)
    {
        microTxnAuthorizationHandler = handler;
    }

    // Never null.
    SteamAccount* GetAccount(uint64_t steamId) { return accountCache.GetAccount(steamId); }
    SteamAccountCache& GetAccountCache() { return accountCache; }
    SteamFriendsManager& GetFriendsManager() { return friendsManager; }
    SteamEncryptedAppTicketManager& GetEncryptedAppTicketManager() { return encryptedAppTicketManager; }
    SteamRemoteStorageManager& GetRemoteStorageManager() { return remoteStorageManager; }
    SteamOverlays& GetOverlays() { return overlays; }
    // Steam's own voice steps unless replaced; null only when set so.
    SteamVoiceChat* GetVoiceChat() const { return voiceChat; }
    // Other voice steps in place of Steam's own; null for none. Not owned, and must outlive its
    // use here.
    void SetVoiceChat(SteamVoiceChat* newVoiceChat) { voiceChat = newVoiceChat; }
    // Null while the platform offers no statistics, so that nothing is counted then.
    SteamUserStatsManager* GetUserStatsManager();

private:
    static void WarningMessageHook(int32_t severity, const char* text);
    // Logged when refused; never retried.
    void SetRichPresence(const char* key, const char* value);
    void SetRichPresenceInt(const char* key, int32_t value);

    bool isSetup = false;
    uint64_t userId = 0;
    FixedString<256> playerName;
    SteamCurrency currency = SteamCurrency::Invalid;
    SteamLanguage language = SteamLanguage::Invalid;
    FixedString<3> country;
    char priceText[kPriceTextCapacity] = {};
    int32_t accountCacheVersion = 0;
    SteamAccountCache accountCache;
    SteamFriendsManager friendsManager;
    SteamEncryptedAppTicketManager encryptedAppTicketManager;
    SteamRemoteStorageManager remoteStorageManager;
    SteamVoiceChat ownVoiceChat;
    SteamVoiceChat* voiceChat = &ownVoiceChat;
    SteamUserStatsManager userStatsManager;
    SteamOverlays overlays;
    SteamMicroTxnAuthorizationHandler* microTxnAuthorizationHandler = nullptr;
    int32_t invalidSteamIdWarningCount = 0;
};

// Owned by the program entry; null before its creation and after its deletion.
extern Steam* g_steam;
