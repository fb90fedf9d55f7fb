// What a chat container window asks of the chat that holds it: the channel whose history a held
// key shows, and the local streamer's name in the stream chat.
#pragma once

#include "Game/Window/Hud/HudEnums.h"

class HudChatChannelContainerWindowOwner
{
public:
    // Invalid while a channel window is open for typing or no history key is held.
    virtual HudChatChannelType GetPeekedChannelType() const = 0;
    // Empty while not logged in to the streaming service.
    virtual const char* GetLocalStreamingChatName() const = 0;

protected:
    ~HudChatChannelContainerWindowOwner() = default;
};
