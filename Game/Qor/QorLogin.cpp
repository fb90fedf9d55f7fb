#include "Game/Qor/QorLogin.h"

#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Steam/Steam.h"

#include <cstring>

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

void QorLogin::Start(const IpAddressAndPort& newEndPoint)
{
    if (!ASSERT(state == QorLoginState::Invalid))
        return;
    endPoint = newEndPoint;
    isConfigured = true;
    StartRequestingSteamAuthenticationTicket();
}

void QorLogin::Update()
{
    switch (state)
    {
    case QorLoginState::Invalid:
    case QorLoginState::RequestingSteamAutheticationTicket:
    case QorLoginState::LoggedIn:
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

void QorLogin::OnLoginResponseReceived(const Qor::LoginResponse& response)
{
    OUTPUT_PRINT("QorLogin : OnLoginResponseReceived");
    // The service decides when it answers: an answer nobody asked for changes nothing.
    if (state != QorLoginState::RequestingLogin)
    {
        OUTPUT_PRINT("*** Ignoring LoginResponse. QorLogin is in state %s, not RequestingLogin.", ToString(state));
        return;
    }
    switch (response.statusCode)
    {
    case Qor::StatusCode::Ok:
        break;
    case Qor::StatusCode::AccountIsBanned:
        Fail(QorLoginFailedReason::FailedAccountIsBanned);
        return;
    case Qor::StatusCode::GameVersionInvalid:
        Fail(QorLoginFailedReason::FailedGameVersionDoesNotMatch);
        return;
    case Qor::StatusCode::SteamAuthenticationFailed:
        Fail(QorLoginFailedReason::FailedSteamAuthenticationOnServer);
        return;
    default:
        OUTPUT_PRINT("QorLogin LoginResponse StatusCode not handled : %s", NameOrEmpty(response.statusCode));
        Fail(QorLoginFailedReason::FailedInternalServerError);
        return;
    }
    const int64_t localSteamUserId = LocalSteamUserId();
    if (response.accountId != localSteamUserId)
        REPORT_ERROR("Qor AccountId does not match local SteamUserId. %lld != %lld",
                     static_cast<long long>(response.accountId), static_cast<long long>(localSteamUserId));
    if (g_steam != nullptr)
        g_steam->SetLastLoginTime(response.lastLoginTime);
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
    client.RaiseDisconnected(true);
    QorSignal signal(QorSignalType::LoginFailed);
    signal.loginFailedReason = reason;
    QorClient::Raise(signal);
}

void QorLogin::Reset()
{
    state = QorLoginState::Invalid;
}

int64_t QorLogin::LocalSteamUserId() const
{
    if (hasFakeSteamUserId)
        return fakeSteamUserId;
    return g_steam != nullptr ? static_cast<int64_t>(g_steam->GetUserId()) : 0;
}
