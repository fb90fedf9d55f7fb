/*
 * Runs the game's connection to the online platform from start to shutdown and passes its events
 * on to the services that Steam owns. Setup starts the platform and attaches the listeners,
 * SetupUser then fills in the user and announces SteamReady, RunCallbacks pumps events each frame,
 * and Teardown takes everything down again. Platform interfaces are fetched where they are needed
 * and tested for null, so without a platform the calls do nothing or keep their defaults. Rich
 * presence goes through one private method that logs refusals, and prices are formatted in the
 * currency last set.
 */
#include "Game/Steam/Steam.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Network/OnlinePlatform.h"
#include "Core/Network/OnlinePlatformApps.h"
#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/Network/OnlinePlatformUser.h"
#include "Core/Network/OnlinePlatformUserStats.h"
#include "Core/Network/OnlineUserIdText.h"
#include "Core/String/StringLib.h"
#include "Core/Time/DateTime.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Steam/SteamInterfaces.h"
#include "Game/Steam/SteamMicroTxnAuthorizationHandler.h"

#include <cmath>
#include <cstdarg>

Steam* g_steam = nullptr;

namespace
{
// The price form of each currency, in the order of SteamCurrency; wide, so that the pound, euro
// and yen signs survive.
constexpr const char16_t* kPriceForms[] = {
    u"$%s", u"\u00a3%s", u"%s\u20ac", u"%s py6", u"R$%s",  u"\u00a5%s", u"Rp%s", u"RM%s", u"Php%s",
    u"$%s", u"Thb%s",    u"$%s",      u"kr%s",   u"Krw%s", u"%s TL",    u"$%s",  u"$%s",  u"$%s",
};
// Checks only the number of forms; a new currency needs its form at the same position as in
// STEAM_CURRENCY_VALUES, or prices show the wrong sign.
static_assert(sizeof(kPriceForms) / sizeof(kPriceForms[0]) == kSteamCurrencyCount);

// The format is wide, and FormatPrice passes a char16_t text for its %s, so a narrow text must be
// converted before it comes here.
void PrintWide(char16_t* buffer, size_t capacity, const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    WideStringPrintWithVaList(buffer, capacity, format, args);
    va_end(args);
}

const char* BoolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace

// The overlays receive this object while it is still being constructed. They are declared after
// the other services, which therefore exist by then, but the purchase handler and the warning
// count are initialized only afterwards.
Steam::Steam()
    : overlays(*this)
{
}

void Steam::Setup()
{
    // A second Setup needs a Teardown in between, which clears the flag.
    ASSERT(!isSetup);
    // On failure nothing below runs: isSetup stays false, no listener is attached and the cloud
    // files are not set up.
    if (g_onlinePlatform == nullptr || !g_onlinePlatform->Start())
    {
        OUTPUT_PRINT("WARNING *** Failed to initialize SteamAPI");
        return;
    }
    OUTPUT_PRINT("SteamAPI_Init successful");
    isSetup = true;
    // The listeners are attached before the statistics are requested below, so that the answer
    // finds them in place.
    Listen(g_onlinePlatform);
    accountCache.Listen(g_onlinePlatform);
    friendsManager.Listen(g_onlinePlatform);
    encryptedAppTicketManager.Listen(g_onlinePlatform);
    userStatsManager.Listen(g_onlinePlatform);
    ownVoiceChat.Listen(g_onlinePlatform);
    g_onlinePlatform->SetWarningMessageHook(&Steam::WarningMessageHook);
    if (OnlinePlatformFriends* friends = SteamFriends())
        friends->SetListenForFriendsMessages(true);
    remoteStorageManager.Setup();
    if (OnlinePlatformUserStats* stats = SteamUserStats())
        stats->RequestCurrentStats();
}

void Steam::Teardown()
{
    // The cloud files and account textures go first, while the platform is still running.
    remoteStorageManager.Teardown();
    accountCache.ReleaseTextures();
    // Shutdown is only for a platform that Setup really started; the hook is removed first so that
    // no warning is sent to this object from then on.
    if (isSetup && g_onlinePlatform != nullptr)
    {
        g_onlinePlatform->SetWarningMessageHook(nullptr);
        g_onlinePlatform->Shutdown();
    }
    // Runs after a failed Setup as well, when nothing was attached.
    StopListening();
    accountCache.StopListening();
    friendsManager.StopListening();
    encryptedAppTicketManager.StopListening();
    userStatsManager.StopListening();
    ownVoiceChat.StopListening();
    isSetup = false;
}

SteamUserStatsManager* Steam::GetUserStatsManager()
{
    // Asks the platform at each call, so the answer can change between calls and should not be
    // kept.
    return SteamUserStats() != nullptr ? &userStatsManager : nullptr;
}

void Steam::SetupUser(const char* userIdOverride, const char* playerNameOverride)
{
    FixedString<256> idText;
    // The platform's user is asked only when no override is given; an unreadable override does not
    // fall back to it.
    if (!IsStringEmpty(userIdOverride))
    {
        // A text that is no id is reported and leaves no user rather than a wrong one.
        if (ReadOnlineUserId(userIdOverride, "SteamUserIdOverride", userId))
        {
            Int64ToString(idText, static_cast<int64_t>(userId));
            OUTPUT_PRINT("SteamUserId = %s (Using Override)", idText.GetBuffer());
        }
    }
    else if (OnlinePlatformUser* user = SteamUser())
    {
        userId = user->GetUserId();
        Int64ToString(idText, static_cast<int64_t>(userId));
        OUTPUT_PRINT("SteamUserId = %s", idText.GetBuffer());
    }

    // Decided apart from the id: overriding only the id still shows the platform's player name,
    // and the other way round.
    if (!IsStringEmpty(playerNameOverride))
    {
        playerName = playerNameOverride;
        OUTPUT_PRINT("SteamPlayerName = %s (Using Override)", playerName.GetBuffer());
    }
    else if (OnlinePlatformFriends* friends = SteamFriends())
    {
        playerName = friends->GetPersonaName();
        OUTPUT_PRINT("SteamPlayerName = %s", playerName.GetBuffer());
    }

    // The language is taken from the platform alone. Without it the language stays Invalid, which
    // ToStringLanguage turns into English.
    if (OnlinePlatformApps* apps = SteamApps())
    {
        const char* languageName = apps->GetCurrentGameLanguage();
        if (IsStringEmpty(languageName))
        {
            OUTPUT_PRINT("*** WARNING *** SteamApps()->GetCurrentGameLanguage() returned empty string. Defaulting to "
                         "English.");
            language = SteamLanguage::English;
        }
        else
        {
            // Unlike an empty name, an unknown one is kept as Invalid and only logged.
            language = SteamLanguageFromString(languageName);
            if (language == SteamLanguage::Invalid)
                OUTPUT_PRINT("*** WARNING *** SteamLanguage is Invalid");
            else
                OUTPUT_PRINT("SteamLanguage = %s (%s)", ToString(language), ToIsoCode(language));
        }
    }

    // Comes last, so that whoever receives SteamReady can already read the id, name and language.
    // Both steps are also reached without a platform, so the signal does not prove that there is a
    // user.
    SetUserGameState(SteamAccountGameState::InFrontEnd);
    SendGameSignal(GameSignal(GameSignalType::SteamReady));
}

void Steam::SetRichPresence(const char* key, const char* value)
{
    // Without a friends interface the call is dropped silently; only a refusal by the platform is
    // logged.
    OnlinePlatformFriends* friends = SteamFriends();
    if (friends != nullptr && !friends->SetRichPresence(key, value))
        OUTPUT_PRINT("Failed to SetRichPresence { Key:%s , Vaule:%s }", key, value);
}

void Steam::SetRichPresenceInt(const char* key, int32_t value)
{
    // 32 characters are ample: the longest int32_t, -2147483648, takes 11.
    const FixedString<32> text("%d", value);
    SetRichPresence(key, text);
}

void Steam::SetUserGameState(SteamAccountGameState state)
{
    OUTPUT_PRINT("Steam : SetUserGameState { GameState:%s }", ToString(state));
    SetRichPresence("gamestate", ToString(state));
}

void Steam::SetPlayingInfo(const SteamPlayingInfo& info)
{
    // Each key is sent on its own, so a refused one does not hold back the rest.
    SetRichPresence("pi_worldgamemodeid", info.worldGameModeId);
    SetRichPresence("pi_hero", info.hero);
    SetRichPresenceInt("pi_time", info.time);
    SetRichPresenceInt("pi_kills", info.kills);
    SetRichPresenceInt("pi_assists", info.assists);
    SetRichPresenceInt("pi_deaths", info.deaths);
}

void Steam::SetLastLoginTime(const DateTime& time)
{
    // Published as UTC text, so it does not depend on the user's time zone.
    FixedString<256> text;
    time.ToUtcString(text);
    SetRichPresence("llt", text);
}

void Steam::IncrementAccountCacheVersion()
{
    // Counts before publishing, so the first value sent is 1.
    ++accountCacheVersion;
    SetRichPresenceInt("qor_account_cache", accountCacheVersion);
}

void Steam::SetCurrencyAndCountry(const char* currencyCode, const char* countryText)
{
    // A null code is asserted in the search and comes back as Invalid, so it ends in USD like an
    // unknown code. After this call the currency is one that has a price form.
    currency = SteamCurrencyFromIsoCode(currencyCode);
    if (currency == SteamCurrency::Invalid)
    {
        OUTPUT_PRINT("*** WARNING *** Currency ISO4217 code is unknown : '%s'. Falling back to USD.",
                     currencyCode != nullptr ? currencyCode : "");
        currency = SteamCurrency::USD;
    }
    else
    {
        OUTPUT_PRINT("SteamCurrency = %s (%s)", ToString(currency), ToIsoCode(currency));
    }
    country = countryText != nullptr ? countryText : "";
    OUTPUT_PRINT("SteamCountry = %s", country.GetBuffer());
}

const char* Steam::FormatPrice(char* buffer, int32_t cents)
{
    // Splits the price into whole units and a rest: 1999 gives 19 and 99, so "19.99", and 5 gives
    // 0 and 5, where %02d makes "0.05". Roubles drop an empty rest: 5000 becomes "50", but 5050
    // stays "50.50".
    const int32_t wholeUnits = static_cast<int32_t>(std::floor(static_cast<double>(cents) / 100.0));
    const int32_t restCents = cents - 100 * wholeUnits;
    const FixedString<64> number = currency == SteamCurrency::RUB && restCents == 0
                                       ? FixedString<64>("%d", wholeUnits)
                                       : FixedString<64>("%d.%02d", wholeUnits, restCents);
    // Starts out empty, so an unknown currency still leaves a terminated, empty text in the
    // caller's buffer.
    char16_t wideText[kFormattedPriceCapacity] = {};
    const int32_t index = static_cast<int32_t>(currency);
    if (index >= 0 && index < kSteamCurrencyCount)
    {
        char16_t wideNumber[64] = {};
        ConvertUtf8ToUtf16(wideNumber, 64, number);
        // With 1999 cents in EUR the form puts the sign behind the number, 19.99€; in GBP it
        // stands in front, £19.99.
        PrintWide(wideText, kFormattedPriceCapacity, kPriceForms[index], wideNumber);
    }
    else
    {
        // Invalid has no name: the text is empty, without a second report.
        REPORT_ERROR("Unexpected currency : %s", currency == SteamCurrency::Invalid ? "" : ToString(currency));
    }
    // priceText is a shared member overwritten by each call; the caller keeps its own copy in
    // buffer, which must hold kFormattedPriceCapacity bytes.
    ConvertUtf16ToUtf8(priceText, kPriceTextCapacity, wideText);
    StringCopy(buffer, kFormattedPriceCapacity, priceText);
    return buffer;
}

void Steam::RunCallbacks()
{
    {
        // Lives in its own block, so that the profiled time ends before the friends update.
        ProfilerScope scope("SteamAPI_RunCallbacks");
        if (OnlinePlatform* platform = SteamPlatform())
            platform->RunCallbacks();
        // Runs even without a platform, and after the callbacks of this frame.
        encryptedAppTicketManager.DeliverPendingFailure();
    }
    friendsManager.Update();
}

void Steam::WarningMessageHook(int32_t severity, const char* text)
{
    // The hook is a static function without an object, so it finds the instance through g_steam,
    // which is null before creation and after deletion.
    if (g_steam != nullptr)
        g_steam->OnWarningMessage(severity, text);
}

void Steam::OnWarningMessage(int32_t severity, const char* text)
{
    if (text == nullptr)
        return;
    // Counts before testing the limit: the first four of these warnings are logged, while the
    // fifth is dropped along with every later warning of any kind. Teardown does not reset the
    // count.
    if (StringFind(text, kInvalidSteamIdWarning) != nullptr)
        ++invalidSteamIdWarningCount;
    if (invalidSteamIdWarningCount >= kInvalidSteamIdWarningLimit)
        return;
    // The platform's text is const, so the line ends are trimmed from a local copy.
    FixedString<256> line(text);
    StringTrimTrailing(line.GetBuffer(), "\r\n");
    OUTPUT_PRINT("STEAM(%d)> %s", severity, line.GetBuffer());
}

void Steam::OnMicroTxnAuthorizationResponse(uint32_t appId, uint64_t orderId, bool isAuthorized)
{
    FixedString<256> orderText;
    Int64ToString(orderText, static_cast<int64_t>(orderId));
    FixedString<256> appText;
    Int64ToString(appText, static_cast<int64_t>(appId));
    OUTPUT_PRINT("Steam MicroTxnAuthorizationResponse received { OrderId:%s , AppId:%s , Authorized:%s }",
                 orderText.GetBuffer(), appText.GetBuffer(), BoolText(isAuthorized));
    // The response is logged even when nobody is registered; the handler gets the order and the
    // decision, but not the app id.
    if (microTxnAuthorizationHandler != nullptr)
        microTxnAuthorizationHandler->OnSteamMicroTxnAuthorizationResponse(orderId, isAuthorized);
}
