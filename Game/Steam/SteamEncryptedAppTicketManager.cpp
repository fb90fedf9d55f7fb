#include "Game/Steam/SteamEncryptedAppTicketManager.h"

#include "Core/Network/OnlinePlatformUser.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"
#include "Game/Steam/SteamRequestEncryptedAppTicketCallback.h"

void SteamEncryptedAppTicketManager::RequestTicket(SteamRequestEncryptedAppTicketCallback* callback)
{
    if (!ASSERT(callback != NULL))
        return;
    if (pendingCallHandle != 0 || isFailurePending)
    {
        OUTPUT_PRINT("Warning : Cancelling unfinished RequestEncryptedAppTicket");
        pendingCallHandle = 0;
        isFailurePending = false;
    }
    requestCallback = callback;
    OnlinePlatformUser* user = SteamUser();
    if (user == nullptr)
    {
        // No service to answer: the request fails rather than leave the log-in waiting.
        OUTPUT_PRINT("RequestEncryptedAppTicket failed : Steam user not available");
        isFailurePending = true;
        return;
    }
    Listen(SteamPlatform());
    pendingCallHandle = user->RequestEncryptedAppTicket();
}

void SteamEncryptedAppTicketManager::DeliverPendingFailure()
{
    if (!isFailurePending)
        return;
    isFailurePending = false;
    if (ASSERT_AS(requestCallback != NULL, "_requestCallback != NULL"))
        requestCallback->OnSteamRequestEncryptedAppTicketComplete(false);
}

void SteamEncryptedAppTicketManager::OnEncryptedAppTicketResponse(uint64_t callHandle, int32_t result)
{
    // The answer of a cancelled request is not delivered.
    if (callHandle == 0 || callHandle != pendingCallHandle)
        return;
    pendingCallHandle = 0;
    if (ASSERT_AS(requestCallback != NULL, "_requestCallback != NULL"))
        requestCallback->OnSteamRequestEncryptedAppTicketComplete(result == OnlinePlatformUser::kTicketResultOk);
}

DynamicString SteamEncryptedAppTicketManager::GetTicket() const
{
    DynamicString text;
    OnlinePlatformUser* user = SteamUser();
    if (user == nullptr)
        return text;
    uint8_t ticket[kTicketCapacity];
    int32_t length = 0;
    const bool getResult = user->GetEncryptedAppTicket(ticket, kTicketCapacity, length);
    if (!ASSERT(getResult))
        return text;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int32_t i = 0; i < length; ++i)
    {
        const char pair[3] = {kDigits[ticket[i] >> 4], kDigits[ticket[i] & 0x0f], '\0'};
        text.Append(pair);
    }
    return text;
}
