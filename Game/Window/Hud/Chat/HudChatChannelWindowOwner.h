// What a chat channel window asks of the chat that holds it: putting the chat's windows back where
// they first stood, and whether any channel window has its entry open.
#pragma once

class HudChatChannelWindowOwner
{
public:
    // "/resetlayout" in any channel.
    virtual void ResetConfiguration() = 0;
    virtual bool IsAnyChannelWindowActive() const = 0;

protected:
    ~HudChatChannelWindowOwner() = default;
};
