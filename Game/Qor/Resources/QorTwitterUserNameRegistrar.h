// Registers the account's Twitter user name with the online service once, for which the service
// grants goods: from account level 4, one registration at a time, and none after one succeeded.
// A failed registration is announced with RegisterTwitterUserNameFailed and may be tried again.
// The registrar waits only for an answer to a request that was sent. Main thread only.
#pragma once

#include <cstdint>

class QorAccount;
class QorClient;

namespace Qor
{
class RegisterTwitterUserNameResponse;
} // namespace Qor

class QorTwitterUserNameRegistrar
{
public:
    static constexpr int32_t kMinAccountLevel = 4;

    QorTwitterUserNameRegistrar(QorClient& client, QorAccount& account);

    // Logged in, the account at kMinAccountLevel or above, a name, no answer awaited and none
    // registered yet.
    bool CanRegisterTwitterUserName(const char* userName) const;
    // Refused with the assertion "CanRegisterTwitterUserName(userName)" unless it can register.
    void RegisterTwitterUserName(const char* userName);
    void OnRegisterTwitterUserNameResponse(const Qor::RegisterTwitterUserNameResponse& response);
    // Every client reset.
    void Reset();

    bool IsWaitingForResponse() const { return isWaitingForResponse; }
    bool HasRegistered() const { return hasRegistered; }

private:
    QorClient& client;
    QorAccount& account;
    bool isWaitingForResponse = false;
    bool hasRegistered = false;
};
