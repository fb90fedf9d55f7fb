// The online platform's signed-in user: the user's id and the encrypted application ticket that
// proves the identity to the online service. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformUser
{
public:
    static constexpr int32_t kTicketResultOk = 1;
    static constexpr int32_t kTicketResultFail = 2;

    virtual uint64_t GetUserId() = 0;
    // Starts a ticket request; its answer reaches the listeners' OnEncryptedAppTicketResponse with
    // the handle returned here (never 0).
    virtual uint64_t RequestEncryptedAppTicket() = 0;
    // The ticket of the last successful request into buffer; false when there is none or it does
    // not fit.
    virtual bool GetEncryptedAppTicket(uint8_t* buffer, int32_t capacity, int32_t& length) = 0;

protected:
    ~OnlinePlatformUser() = default;
};
