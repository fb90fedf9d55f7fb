// Told of the user's decision on a purchase shown in the Steam overlay: the good purchaser
// matches the order id against its pending purchase.
#pragma once

#include <cstdint>

class SteamMicroTxnAuthorizationHandler
{
public:
    virtual void OnSteamMicroTxnAuthorizationResponse(uint64_t orderId, bool isAuthorized) = 0;

protected:
    ~SteamMicroTxnAuthorizationHandler() = default;
};
