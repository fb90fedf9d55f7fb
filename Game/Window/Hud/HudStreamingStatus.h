// What the HUD's windows ask of the streaming service: whether the local player is logged in to it
// and how many viewers the player's stream chat has. The streaming-service wrapper answers it; a
// window given none answers as a player not logged in, with no viewers.
#pragma once

#include <cstdint>

class HudStreamingStatus
{
public:
    // True only in the service's logged-in state.
    virtual bool IsLoggedIn() const = 0;
    // The members of the logged-in player's stream chat; 0 when not logged in.
    virtual int32_t ViewerCount() const = 0;

protected:
    ~HudStreamingStatus() = default;
};
