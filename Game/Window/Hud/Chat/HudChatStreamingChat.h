// What the chat's streaming channel asks of the streaming service beyond the log-in state and the
// viewers: the local streamer's chat name, a line to the stream chat, banning and timing out a chat
// member, and the stream rewarder's answer and reward. The streaming-service wrapper answers it; a
// chat given none answers as a player not logged in.
#pragma once

#include "Game/ServiceRecords/QorResourceEnums.h"
#include "Game/Window/Hud/HudStreamingStatus.h"

class HudChatStreamingChat : public HudStreamingStatus
{
public:
    // The longest line, in bytes, the stream chat takes.
    static constexpr int32_t kMaxChatLineLength = 510;

    // The logged-in streamer's name in the stream chat; empty when not logged in.
    virtual const char* GetLocalChatName() const = 0;
    // text: UTF-8, not empty, at most kMaxChatLineLength bytes; only while logged in.
    virtual void SendChatLine(const char* text) = 0;
    // name: a member of the stream chat, not empty.
    virtual void BanChatMember(const char* name) = 0;
    virtual void TimeOutChatMember(const char* name) = 0;
    // NotLoggedIn while not logged in.
    virtual QorTwitchStreamCanGiveRewardResult GetCanGiveReward() const = 0;
    // The rewarder picks the viewer; only after GetCanGiveReward answered CanGive.
    virtual void GiveReward() = 0;

protected:
    ~HudChatStreamingChat() = default;
};
