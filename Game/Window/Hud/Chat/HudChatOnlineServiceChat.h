// The one thing the match chat asks of the online service's chat: whether the player is logged in
// to the service, and a line of the match sent to the service's chat of that game, so that the
// players' lines are kept with the match.
#pragma once

#include <cstdint>

class HudChatOnlineServiceChat
{
public:
    // True only in the service's logged-in state.
    virtual bool IsLoggedIn() const = 0;
    // text: UTF-8, not empty; sent in the Game context of the match of gameId.
    virtual void SendGameLine(int64_t gameId, const char* text) = 0;

protected:
    ~HudChatOnlineServiceChat() = default;
};
