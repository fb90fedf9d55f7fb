#include "Game/Qor/QorLogin.h"

#include "Core/Time/RealTime.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/RestResponses/GetBlogResponse.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"
#include "Game/Qor/RestResponses/GetSteamUserInfoResponse.h"
#include "Game/Qor/RestResponses/GetStoreResponse.h"
#include "Game/Steam/Steam.h"

#include <cstring>

namespace
{
constexpr QorRestRequestPolicy kFetchAnew{QorRestFetchType::Fetch, QorRestRefreshType::Reset};
constexpr QorRestRequestPolicy kPoll{QorRestFetchType::Fetch, QorRestRefreshType::None};
constexpr const char* kServerStatusFile = "ServerStatus.json";
constexpr const char* kBlogFile = "blog.json";
constexpr const char* kStoreFile = "store.json";

// The REST client that can fetch: one without its base addresses never finishes a download, and
// the log-in would only wait for it.
QorRestClient* FetchingRestClient()
{
    return g_qorRestClient != nullptr && g_qorRestClient->IsSetup() ? g_qorRestClient : nullptr;
}

bool IsFinished(const QorRestResponse& response)
{
    return response._status == QorRestResponseStatus::Finished;
}

bool IsSettingOn(Setting<bool> GameSettings::*setting)
{
    return g_gameSettings != nullptr && (g_gameSettings->*setting).GetValue();
}

const char* SettingText(Setting<SettingString> GameSettings::*setting)
{
    return g_gameSettings != nullptr ? (g_gameSettings->*setting).GetValue().GetBuffer() : "";
}

// A picture the log-in waits for: a name that names no picture has nothing to download.
bool IsPictureDownloaded(QorRestClient& rest, const DynamicString& name)
{
    if (name.IsEmpty())
        return true;
    return IsFinished(*rest.GetTexture(name.GetBuffer(), kPoll));
}

// The received value goes into an empty setting only: a person's own choice is kept.
void TakeSteamSetting(Setting<SettingString>& setting, const DynamicString& received, const char* ignoringFormat)
{
    if (!setting.GetValue().IsEmpty())
    {
        OUTPUT_PRINT(ignoringFormat, setting.GetValue().GetBuffer());
        return;
    }
    setting.SetValue(SettingString(received.GetBuffer()));
    setting.NotifyChanged(false);
}
} // namespace

QorLogin::QorLogin(QorClient& client)
    : client(client)
{
}

void QorLogin::SetFakeSteamUserId(int64_t steamUserId)
{
    ASSERT(state == QorLoginState::Invalid);
    ASSERT(!hasFakeSteamUserId);
    hasFakeSteamUserId = true;
    fakeSteamUserId = steamUserId;
    OUTPUT_PRINT("QorLogin : FakeSteamUserId = %lld", static_cast<long long>(steamUserId));
}

void QorLogin::SetGameVersion(const char* version)
{
    ASSERT(state == QorLoginState::Invalid);
    ASSERT(gameVersion.IsEmpty());
    gameVersion.Clear();
    gameVersion.Append(version);
    OUTPUT_PRINT("QorLogin : GameVersion = %s", gameVersion.GetBuffer());
}

void QorLogin::SetEndPoint(const char* text)
{
    isConfigured = ParseEndPoint(text, endPoint);
    if (isConfigured)
        OUTPUT_PRINT("QorLogin : EndPoint = %s", endPoint.ToString().GetBuffer());
    else
        OUTPUT_PRINT("QorLogin : no online service is configured (end point '%s')", text != nullptr ? text : "");
}

bool QorLogin::ParseEndPoint(const char* text, IpAddressAndPort& result)
{
    // The configuration is outside text: anything but "host:port" with a port of 1 to 65535 is
    // no end point, without asking the resolver for a malformed name.
    if (text == nullptr)
        return false;
    const char* const colon = std::strrchr(text, ':');
    if (colon == nullptr || colon == text || colon[1] == '\0')
        return false;
    int32_t port = 0;
    for (const char* digit = colon + 1; *digit != '\0'; ++digit)
    {
        if (*digit < '0' || *digit > '9')
            return false;
        port = port * 10 + (*digit - '0');
        if (port > 65535)
            return false;
    }
    if (port == 0)
        return false;
    const size_t hostLength = static_cast<size_t>(colon - text);
    FixedString<256> host;
    if (hostLength >= static_cast<size_t>(host.Capacity()))
        return false;
    host.Format("%.*s", static_cast<int>(hostLength), text);
    for (const char* c = host.GetBuffer(); *c != '\0'; ++c)
    {
        const bool isHostCharacter =
            (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || *c == '.' || *c == '-';
        if (!isHostCharacter)
            return false;
    }
    const IpAddress address = IpAddress::FromHostText(host.GetBuffer());
    if (!address.IsValid())
        return false;
    result = IpAddressAndPort(address, port);
    return true;
}

void QorLogin::Start()
{
    if (!ASSERT(state == QorLoginState::Invalid))
        return;
    if (!isConfigured)
    {
        // Nothing to connect to: the program plays offline, and the front end says why.
        OUTPUT_PRINT("QorLogin : no online service is configured");
        Fail(QorLoginFailedReason::FailedToConnect);
        return;
    }
    StartGettingServerStatus();
}

void QorLogin::Start(const IpAddressAndPort& newEndPoint)
{
    if (!ASSERT(state == QorLoginState::Invalid))
        return;
    endPoint = newEndPoint;
    isConfigured = true;
    StartGettingServerStatus();
}

void QorLogin::Update()
{
    switch (state)
    {
    case QorLoginState::Invalid:
    case QorLoginState::RequestingSteamAutheticationTicket:
    case QorLoginState::LoggedIn:
        break;
    case QorLoginState::GettingServerStatus:
        UpdateGettingServerStatus();
        break;
    case QorLoginState::GettingData:
        UpdateGettingData();
        break;
    case QorLoginState::Connecting:
        if (client.IsConnecting())
            break;
        if (client.IsConnected())
            RequestLogin();
        else
            Fail(QorLoginFailedReason::FailedToConnect);
        break;
    case QorLoginState::RequestingLogin:
        // The service may take its time; only a lost connection ends the wait.
        if (!client.IsConnected())
            Fail(QorLoginFailedReason::FailedToRecieveLoginResponse);
        break;
    default:
        ASSERT(false);
        break;
    }
}

void QorLogin::StartGettingServerStatus()
{
    OUTPUT_PRINT("QorLogin : StartGettingServerStatus");
    state = QorLoginState::GettingServerStatus;
    if (IsSettingOn(&GameSettings::SkipQorServerStatusCheck))
    {
        OUTPUT_PRINT("> Skipping ServerStatusCheck due to skipQorServerStatusCheck enabled");
        StartRequestingSteamAuthenticationTicket();
        return;
    }
    // Without a REST client there is no status to read: as with a failed download, the log-in
    // goes on and the service has the last word.
    if (FetchingRestClient() == nullptr)
    {
        OUTPUT_PRINT("*** WARNING *** GetServerStatus failed but allowing the login to continue...");
        StartRequestingSteamAuthenticationTicket();
        return;
    }
    g_qorRestClient->Request<GetServerStatusResponse>(kFetchAnew, g_qorRestClient->CdnUrl("%s", kServerStatusFile));
}

void QorLogin::UpdateGettingServerStatus()
{
    if (!ASSERT(FetchingRestClient() != NULL))
        return;
    const GetServerStatusResponse* response =
        g_qorRestClient->Request<GetServerStatusResponse>(kPoll, g_qorRestClient->CdnUrl("%s", kServerStatusFile));
    if (!IsFinished(*response))
        return;
    if (!response->IsFinishedAndOk())
    {
        OUTPUT_PRINT("*** WARNING *** GetServerStatus failed but allowing the login to continue...");
        StartRequestingSteamAuthenticationTicket();
        return;
    }
    const QorServerStatus& status = response->_serverStatus;
    FixedString<256> holidayBeginTime;
    FixedString<256> holidayEndTime;
    status.holidayBeginTime.ToString(holidayBeginTime);
    status.holidayEndTime.ToString(holidayEndTime);
    OUTPUT_PRINT("QOR ServerStatus Received ...");
    OUTPUT_PRINT("> isOnline                              = %s", status.isOnline ? "true" : "false");
    OUTPUT_PRINT("> warning                               = '%s'", status.warning.GetBuffer());
    OUTPUT_PRINT("> gameVersion                           = %s", status.gameVersion.GetBuffer());
    OUTPUT_PRINT("> holidayBeginTime                      = %s", holidayBeginTime.GetBuffer());
    OUTPUT_PRINT("> holidayEndTime                        = %s", holidayEndTime.GetBuffer());
    OUTPUT_PRINT("> holidayGameExperienceMultiplier       = %f",
                 static_cast<double>(status.holidayGameExperienceMultiplier));
    OUTPUT_PRINT("> holidayCraftingExperienceMultiplier   = %f",
                 static_cast<double>(status.holidayCraftingExperienceMultiplier));
    OUTPUT_PRINT("> holidayBountiesExperienceMultiplier   = %f",
                 static_cast<double>(status.holidayBountiesExperienceMultiplier));
    QorLoginFailedReason reason = QorLoginFailedReason::Invalid;
    if (!status.isOnline)
        reason = QorLoginFailedReason::FailedServerStatusIsNotOnline;
    if (IsSettingOn(&GameSettings::SkipQorVersionCheck))
        OUTPUT_PRINT("Skipping Qor Version Check (Setting.SkipQorVersionCheck == true)");
    else if (gameVersion.IsEmpty())
        OUTPUT_PRINT("Skipping Qor Version Check (GameVersion not set)");
    else
    {
        OUTPUT_PRINT("Expected GameVersion = %s , Actual GameVersion from QorServerStatus = %s",
                     gameVersion.GetBuffer(), status.gameVersion.GetBuffer());
        if (std::strcmp(gameVersion.GetBuffer(), status.gameVersion.GetBuffer()) != 0)
        {
            Fail(QorLoginFailedReason::FailedGameVersionDoesNotMatch);
            return;
        }
    }
    if (reason != QorLoginFailedReason::Invalid)
        Fail(reason);
    else
        StartRequestingSteamAuthenticationTicket();
}

void QorLogin::StartRequestingSteamAuthenticationTicket()
{
    OUTPUT_PRINT("QorLogin : StartRequestingSteamAuthenticationTicket");
    state = QorLoginState::RequestingSteamAutheticationTicket;
    if (hasFakeSteamUserId)
    {
        OUTPUT_PRINT("> Skipping SteamAuthenticationTicket due to fake SteamUserId : %lld",
                     static_cast<long long>(fakeSteamUserId));
        StartConnecting();
        return;
    }
    if (g_steam == nullptr || !g_steam->IsSetup())
    {
        Fail(QorLoginFailedReason::FailedToGetSteamAutheticationTicket);
        return;
    }
    g_steam->GetEncryptedAppTicketManager().RequestTicket(this);
}

void QorLogin::OnSteamRequestEncryptedAppTicketComplete(bool isOk)
{
    OUTPUT_PRINT("QorLogin : OnSteamRequestEncryptedAppTicketComplete { IsOk:%s }", isOk ? "true" : "false");
    // A reset while the ticket was on its way has ended this attempt.
    if (!ASSERT(state == QorLoginState::RequestingSteamAutheticationTicket))
        return;
    if (isOk)
        StartConnecting();
    else
        Fail(QorLoginFailedReason::FailedToGetSteamAutheticationTicket);
}

void QorLogin::StartConnecting()
{
    OUTPUT_PRINT("QorLogin : StartConnecting");
    state = QorLoginState::Connecting;
    client.Connect(endPoint);
}

void QorLogin::RequestLogin()
{
    OUTPUT_PRINT("QorLogin : RequestingLogin");
    state = QorLoginState::RequestingLogin;
    Qor::LoginRequest request;
    if (hasFakeSteamUserId)
    {
        request.steamUserId = fakeSteamUserId;
        OUTPUT_PRINT("> FakeSteamUserId = %lld", static_cast<long long>(fakeSteamUserId));
    }
    else if (g_steam != nullptr)
    {
        request.steamEncryptedAppTicket = g_steam->GetEncryptedAppTicketManager().GetTicket();
        // The ticket proves who the user is: it goes to the service and nowhere else.
        OUTPUT_PRINT("> SteamEncryptedAppTicket = (%d characters)", request.steamEncryptedAppTicket.Length());
    }
    if (g_steam != nullptr)
        request.playerName.Append(g_steam->GetPlayerName());
    if (!client.IsConnected())
    {
        // The next Update finds the connection gone.
        OUTPUT_PRINT("*** Ignoring Qor Request : %s. NOT CONNECTED.", ToString(request.Id()));
        return;
    }
    OUTPUT_PRINT("Qor : Sending Request { Id:%s }", ToString(request.Id()));
    client.WriteAndSend(request);
}

bool QorLogin::OnLoginResponseReceived(const Qor::LoginResponse& response)
{
    OUTPUT_PRINT("QorLogin : OnLoginResponseReceived");
    // The service decides when it answers: an answer nobody asked for changes nothing.
    if (state != QorLoginState::RequestingLogin)
    {
        OUTPUT_PRINT("*** Ignoring LoginResponse. QorLogin is in state %s, not RequestingLogin.", ToString(state));
        return false;
    }
    switch (response.statusCode)
    {
    case Qor::StatusCode::Ok:
        break;
    case Qor::StatusCode::AccountIsBanned:
        Fail(QorLoginFailedReason::FailedAccountIsBanned);
        return false;
    case Qor::StatusCode::GameVersionInvalid:
        Fail(QorLoginFailedReason::FailedGameVersionDoesNotMatch);
        return false;
    case Qor::StatusCode::SteamAuthenticationFailed:
        Fail(QorLoginFailedReason::FailedSteamAuthenticationOnServer);
        return false;
    default:
        OUTPUT_PRINT("QorLogin LoginResponse StatusCode not handled : %s", NameOrEmpty(response.statusCode));
        Fail(QorLoginFailedReason::FailedInternalServerError);
        return false;
    }
    const int64_t localSteamUserId = LocalSteamUserId();
    if (response.accountId != localSteamUserId)
        REPORT_ERROR("Qor AccountId does not match local SteamUserId. %lld != %lld",
                     static_cast<long long>(response.accountId), static_cast<long long>(localSteamUserId));
    if (g_steam != nullptr)
        g_steam->SetLastLoginTime(response.lastLoginTime);
    StartGettingData(response.accountId);
    return true;
}

void QorLogin::StartGettingData(int64_t accountId)
{
    OUTPUT_PRINT("QorLogin : StartGettingData");
    state = QorLoginState::GettingData;
    dataStartTime = RealTime::GetSeconds();
    isRequestingSteamUserInfo = false;
    if (FetchingRestClient() == nullptr)
        return;
    QorRestClient& rest = *g_qorRestClient;
    rest.Request<GetGlobalStatisticsResponse>(kFetchAnew, rest.ApiUrl("GlobalStatistics"));
    rest.Request<GetBlogResponse>(kFetchAnew, rest.CdnUrl("%s", kBlogFile));
    rest.Request<GetStoreResponse>(kFetchAnew, rest.CdnUrl("%s", kStoreFile));
    if (SettingText(&GameSettings::SteamCurrency)[0] == '\0')
    {
        OUTPUT_PRINT("SteamCurrency setting is empty. Requesting SteamUserInfo!");
        isRequestingSteamUserInfo = true;
    }
    else if (SettingText(&GameSettings::SteamCountry)[0] == '\0')
    {
        OUTPUT_PRINT("SteamCountry setting is empty. Requesting SteamUserInfo!");
        isRequestingSteamUserInfo = true;
    }
    if (isRequestingSteamUserInfo)
    {
        steamUserInfoAccountId = accountId;
        rest.Request<GetSteamUserInfoResponse>(
            kFetchAnew, rest.ApiUrl("players/%lld/steamuserinfo", static_cast<long long>(accountId)));
    }
}

bool QorLogin::IsDataReady()
{
    if (FetchingRestClient() == nullptr)
        return true;
    QorRestClient& rest = *g_qorRestClient;
    bool isReady = IsFinished(*rest.GetGlobalStatistics());
    const GetBlogResponse& blog = *rest.Request<GetBlogResponse>(kPoll, rest.CdnUrl("%s", kBlogFile));
    if (IsFinished(blog))
    {
        // Every picture is asked for at once, so that they download side by side.
        for (const QorBlogHeader& header : blog._blogHeaders)
            isReady = IsPictureDownloaded(rest, header.backdropTextureName) && isReady;
        for (const QorBlogPost& post : blog._blogPosts)
            isReady = IsPictureDownloaded(rest, post.iconTextureName) && isReady;
    }
    else
        isReady = false;
    const GetStoreResponse& store = *rest.Request<GetStoreResponse>(kPoll, rest.CdnUrl("%s", kStoreFile));
    if (IsFinished(store))
    {
        // The store's pictures are wanted soon, but the front end can open without them.
        for (const QorStoreFeature& feature : store._features)
            if (!feature.backdropTextureName.IsEmpty())
                rest.GetTexture(feature.backdropTextureName.GetBuffer(), kPoll);
    }
    else
        isReady = false;
    if (isRequestingSteamUserInfo)
    {
        const GetSteamUserInfoResponse& userInfo = *rest.Request<GetSteamUserInfoResponse>(
            kPoll, rest.ApiUrl("players/%lld/steamuserinfo", static_cast<long long>(steamUserInfoAccountId)));
        if (IsFinished(userInfo))
            TakeSteamUserInfo();
        else
            isReady = false;
    }
    return isReady;
}

void QorLogin::TakeSteamUserInfo()
{
    isRequestingSteamUserInfo = false;
    const GetSteamUserInfoResponse& userInfo = *g_qorRestClient->Request<GetSteamUserInfoResponse>(
        kPoll, g_qorRestClient->ApiUrl("players/%lld/steamuserinfo", static_cast<long long>(steamUserInfoAccountId)));
    OUTPUT_PRINT("Received SteamUserInfo for %lld : { Currency:%s , Country:%s }",
                 static_cast<long long>(steamUserInfoAccountId), userInfo._currency.GetBuffer(),
                 userInfo._country.GetBuffer());
    if (g_gameSettings == nullptr)
        return;
    TakeSteamSetting(g_gameSettings->SteamCurrency, userInfo._currency,
                     "Ignoring received SteamUserInfo.Currency as already has a value (%s). Must clear setting to "
                     "force new value");
    TakeSteamSetting(g_gameSettings->SteamCountry, userInfo._country,
                     "Ignoring received SteamUserInfo.Country as already has a value (%s). Must clear setting to "
                     "force new value");
}

void QorLogin::UpdateGettingData()
{
    if (!IsDataReady())
    {
        if (RealTime::GetSeconds() - dataStartTime <= kDataTimeoutSeconds)
            return;
        OUTPUT_PRINT("WARNING - waiting for QorRest data timed out.");
    }
    if (g_steam != nullptr)
        g_steam->SetCurrencyAndCountry(SettingText(&GameSettings::SteamCurrency),
                                       SettingText(&GameSettings::SteamCountry));
    Succeed();
}

void QorLogin::Succeed()
{
    OUTPUT_PRINT("QorLogin : SUCCEEDED");
    state = QorLoginState::LoggedIn;
    QorSignal signal(QorSignalType::LoginSucceeded);
    QorClient::Raise(signal);
}

void QorLogin::Fail(QorLoginFailedReason reason)
{
    OUTPUT_PRINT("QorLogin : FAILED : %s", NameOrEmpty(reason));
    const char* hint = nullptr;
    if (reason == QorLoginFailedReason::FailedServerStatusIsNotOnline)
        hint = "DEBUGGING HINT : enable the skipQorServerStatusCheck setting";
    else if (reason == QorLoginFailedReason::FailedGameVersionDoesNotMatch)
        hint = "DEBUGGING HINT : enable the skipQorVersionCheck setting";
    if (hint != nullptr)
    {
        OUTPUT_PRINT("%s", "");
        OUTPUT_PRINT("************************");
        OUTPUT_PRINT("%s", hint);
        OUTPUT_PRINT("************************");
        OUTPUT_PRINT("%s", "");
    }
    state = QorLoginState::Invalid;
    client.StopConnection();
    client.ResetResources();
    if (g_qorRestClient != nullptr)
        g_qorRestClient->Reset();
    client.RaiseDisconnected(true);
    QorSignal signal(QorSignalType::LoginFailed);
    signal.loginFailedReason = reason;
    QorClient::Raise(signal);
}

void QorLogin::Reset()
{
    state = QorLoginState::Invalid;
    isRequestingSteamUserInfo = false;
}

int64_t QorLogin::LocalSteamUserId() const
{
    if (hasFakeSteamUserId)
        return fakeSteamUserId;
    return g_steam != nullptr ? static_cast<int64_t>(g_steam->GetUserId()) : 0;
}
