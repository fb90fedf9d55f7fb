// The program's client of the online service, as the match client reaches it: requests sent over
// the service connection. g_qorClient is null until the service client exists; callers skip what
// they would have sent then.
#pragma once

namespace Qor
{
class Message;
}

class QorClient
{
public:
    // Sends the request; false when it could not go (not connected, not logged in).
    virtual bool SendRequest(Qor::Message& request) = 0;

protected:
    ~QorClient() = default;
};

extern QorClient* g_qorClient;
