// The encrypted application ticket with which the online-service log-in proves the user's Steam
// identity: one request outstanding at a time, a newer one replacing it, and the ticket read as
// lower-case hexadecimal once the request completed. Without Steam's user service a request
// completes as failed at the next Steam::RunCallbacks, so the log-in never waits for an answer
// that cannot come. The ticket is a secret: nothing here logs it. Main thread only.
#pragma once

#include "Core/Network/OnlinePlatformListener.h"
#include "Core/String/DynamicString.h"

#include <cstdint>

class SteamRequestEncryptedAppTicketCallback;

class SteamEncryptedAppTicketManager : public OnlinePlatformListener
{
public:
    static constexpr int32_t kTicketCapacity = 1024;

    // The callback is not owned and must outlive the request.
    void RequestTicket(SteamRequestEncryptedAppTicketCallback* callback);
    // Empty without Steam's user service or a ticket.
    DynamicString GetTicket() const;
    bool IsRequestPending() const { return pendingCallHandle != 0 || isFailurePending; }

    // From Steam::RunCallbacks: completes a request that had no service to go to.
    void DeliverPendingFailure();

    void OnEncryptedAppTicketResponse(uint64_t callHandle, int32_t result) override;

private:
    SteamRequestEncryptedAppTicketCallback* requestCallback = nullptr;
    uint64_t pendingCallHandle = 0;
    bool isFailurePending = false;
};
