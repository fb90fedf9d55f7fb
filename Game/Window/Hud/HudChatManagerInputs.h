// The in-match chat windows as the game inputs reach them: whether a channel's text entry is open,
// and opening the entry of a channel.
#pragma once

#include <cstdint>

class HudChatManagerInputs
{
public:
    // Whether any channel window has its text entry open.
    virtual bool IsAnyTextEntryOpen() const = 0;
    // Activates the window of channel index 0 to 4 ("HUDChat : ActivateChannelWindow : %s").
    virtual void ActivateChannelWindow(int32_t channelIndex) = 0;

protected:
    ~HudChatManagerInputs() = default;
};
