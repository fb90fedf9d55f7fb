// The log-in to the online service, driven by QorClient::Update once a frame: the Steam ticket
// (or a fake Steam user id instead), the connection, the LoginRequest and its response. It ends
// in LoggedIn, raising LoginSucceeded, or back in Invalid, raising Disconnected (closed by the
// client) and LoginFailed with the reason. Any reset of the client puts it back to Invalid; only
// a new Start begins it again. Main thread only.
#pragma once

#include "Core/Network/IpAddressAndPort.h"
#include "Core/String/DynamicString.h"
#include "Game/Qor/QorLoginState.h"
#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/Steam/SteamRequestEncryptedAppTicketCallback.h"

#include <cstdint>

class QorClient;

namespace Qor
{
class LoginResponse;
}

class QorLogin : public SteamRequestEncryptedAppTicketCallback
{
public:
    explicit QorLogin(QorClient& client);
    QorLogin(const QorLogin&) = delete;
    QorLogin& operator=(const QorLogin&) = delete;

    // Both before the first Start.
    void SetFakeSteamUserId(int64_t steamUserId);
    void SetGameVersion(const char* version);
    // The message end point as "host:port" text, from the program's configuration. Empty text,
    // or text that names no address and port, leaves the online service unconfigured.
    void SetEndPoint(const char* text);
    // Whether an online-service end point is configured: without one the log-in cannot succeed
    // and the program plays offline.
    bool IsConfigured() const { return isConfigured; }
    void Start(const IpAddressAndPort& endPoint);
    void Update();

    void OnSteamRequestEncryptedAppTicketComplete(bool isOk) override;
    // From the client's dispatch; a response the sequence does not wait for is logged and ignored.
    void OnLoginResponseReceived(const Qor::LoginResponse& response);

    // Back to Invalid, with what belongs to one connection cleared; raises nothing.
    void Reset();

    QorLoginState State() const { return state; }
    bool IsLoggedIn() const { return state == QorLoginState::LoggedIn; }
    const DynamicString& GameVersion() const { return gameVersion; }

private:
    // False for anything but "host:port" with a known host and a port of 1 to 65535.
    static bool ParseEndPoint(const char* text, IpAddressAndPort& result);
    void StartRequestingSteamAuthenticationTicket();
    void StartConnecting();
    void RequestLogin();
    void Succeed();
    void Fail(QorLoginFailedReason reason);
    // The Steam id the service must answer with: the fake one when set, else Steam's.
    int64_t LocalSteamUserId() const;

    QorClient& client;
    QorLoginState state = QorLoginState::Invalid;
    IpAddressAndPort endPoint;
    bool isConfigured = false;
    DynamicString gameVersion;
    bool hasFakeSteamUserId = false;
    int64_t fakeSteamUserId = 0;
};
