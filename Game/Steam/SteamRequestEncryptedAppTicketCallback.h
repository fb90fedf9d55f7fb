// The requester of an encrypted application ticket, told once when the request completes.
#pragma once

class SteamRequestEncryptedAppTicketCallback
{
public:
    virtual void OnSteamRequestEncryptedAppTicketComplete(bool isOk) = 0;

protected:
    ~SteamRequestEncryptedAppTicketCallback() = default;
};
