/*
 * Passes the log-in its game version, end point and optional fake Steam user id, and starts it
 * last so that it runs with these already in place. The REST client gets its base URLs on the way,
 * only if there is one and the log-in is configured.
 */
#include "Game/Qor/QorServiceStartup.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"

#include <limits>

void QorServiceStartup::Start(QorClient& client, QorRestClient* rest, const GameSettings& settings,
                              const char* gameVersion)
{
    QorLogin& login = client.Login();
    login.SetGameVersion(gameVersion);
    const bool useOverrides = settings.UseQorOverrides.GetValue();
    const char* endPoint = useOverrides ? settings.QorEndPointOverride.GetValue().GetBuffer() : "";
    const char* apiBaseUrl = useOverrides ? settings.QorApiBaseUrlOverride.GetValue().GetBuffer() : "";
    const char* cdnBaseUrl = useOverrides ? settings.QorCdnBaseUrlOverride.GetValue().GetBuffer() : "";
    login.SetEndPoint(endPoint);
    // Nothing is asked of an unconfigured service: its REST requests say so once each.
    if (login.IsConfigured() && rest != nullptr)
        rest->Setup(apiBaseUrl, cdnBaseUrl);
    if (settings.UseSteamOverrides.GetValue() && !settings.SteamUserIdOverride.GetValue().IsEmpty())
    {
        int64_t userId = 0;
        if (ReadFakeSteamUserId(settings.SteamUserIdOverride.GetValue().GetBuffer(), userId))
            login.SetFakeSteamUserId(userId);
        else
            OUTPUT_PRINT("QorLogin : ignoring SteamUserIdOverride, which is no user id");
    }
    login.Start();
}

bool QorServiceStartup::ReadFakeSteamUserId(const char* text, int64_t& userId)
{
    constexpr int64_t kMaxId = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (const char* c = text; *c != '\0'; ++c)
    {
        if (*c < '0' || *c > '9')
            return false;
        const int64_t digit = *c - '0';
        // Tested before multiplying, so value cannot overflow: at 922337203685477580 a further 7
        // just reaches kMaxId and passes, while an 8 is refused.
        if (value > (kMaxId - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    // Written only once every character has passed, so a refused character leaves the caller's
    // value alone. An empty text writes 0 but still returns false.
    userId = value;
    return text[0] != '\0';
}
