// What a chat channel's entry box asks of its channel window: the channel, whether it is open for
// typing, running a typed line, the channel's history and the Steam friends whose names Tab cycles.
#pragma once

#include "Game/Window/Hud/HudEnums.h"

class HudChatChannelHistory;
class SteamFriendsManager;

class HudChatChannelEntryBoxInputs
{
public:
    virtual HudChatChannelType GetChannelType() const = 0;
    virtual bool IsChannelActive() const = 0;
    // text: the whole typed line in UTF-8.
    virtual void ExecuteText(const char* text) = 0;
    virtual HudChatChannelHistory& GetHistory() = 0;
    // Null without Steam.
    virtual const SteamFriendsManager* GetFriends() const = 0;

protected:
    ~HudChatChannelEntryBoxInputs() = default;
};
