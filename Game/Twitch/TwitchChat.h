// The chat of the logged-in streamer's own channel on the streaming service: lines in both
// directions (game signals 79 and 78), the moderation commands "/ban %s" and "/timeout %s", and
// the list of the people in the channel. The list comes not from the chat's own events but from
// the service's chatters list, asked of the REST client at once after connecting and then every
// kChattersRequestSeconds (ChannelChattersReceived); the account linked to each new member is
// looked up as "twitchusers/%s" (TwitchUserReceived). Every change of the list raises game signal
// 77 once. A chat that lost the service (kChatConnectionLost) stops and starts again by itself.
// Main thread only: the service's chat events arrive inside Update.
#pragma once

#include "Core/Network/StreamingService.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorSlot.h"
#include "Game/Twitch/TwitchChatMember.h"

#include <cstdint>

class QorRestResponse;
class QorSlots;
class Twitch;

class TwitchChat : public QorSlot, public StreamingChatListener
{
public:
    static constexpr int32_t kMaxChatMessageLength = 510;
    static constexpr float kChattersRequestSeconds = 15.0f;
    // How long a shutdown that waits for the service waits, polling every kShutdownPollMilliseconds.
    static constexpr float kShutdownWaitSeconds = 10.0f;
    static constexpr int32_t kShutdownPollMilliseconds = 100;

    explicit TwitchChat(Twitch& twitch);
    ~TwitchChat() override;
    TwitchChat(const TwitchChat&) = delete;
    TwitchChat& operator=(const TwitchChat&) = delete;

    // Watches the REST client's two signals; once g_qorSlots exists, disconnected at the end.
    void ConnectSlot();
    void DisconnectSlot();

    // When the streaming log-in completes.
    void Init();
    // Stops the chat; with wait, runs the chat until the service confirmed (at most
    // kShutdownWaitSeconds, then reported and counted as stopped).
    void Shutdown(bool wait);
    void Update();
    // Nothing when not chatting; a line above kMaxChatMessageLength bytes is refused with the
    // assertion and not sent.
    void SendChatMessage(const char* message);
    // Each refused with the assertion for an empty name.
    void BanMember(const char* chatMemberName);
    void TimeoutMember(const char* chatMemberName);

    // The index of the member of that name, letter case aside; -1 when none.
    int32_t FindMember(const char* name) const;
    // The first member linked to the account, or an empty member.
    TwitchChatMember GetMemberByAccountId(uint64_t accountId) const;
    const DynamicVector<TwitchChatMember>& Members() const { return members; }
    bool IsChatting() const { return _isChatting; }
    bool IsShuttingDown() const { return _isShuttingDown; }

    void OnSignal(QorSignal& signal) override;

    void OnChatInitialized(int32_t error) override;
    void OnChatStatus(int32_t error) override;
    void OnChatMembership(Membership membership, const char* channel) override;
    void OnChatLines(const StreamingChatLine* lines, int32_t count) override;
    void OnChatCleared(const char* channel) override;
    void OnChatShutdown(int32_t error) override;

private:
    StreamingService* Service() const;
    const char* ErrorText(int32_t error) const;
    void RequestChatters();
    void ApplyChatters(const QorRestResponse& response);
    void ApplyAccountId(const QorRestResponse& response);
    void SendCommand(const char* format, const char* chatMemberName);

    Twitch& twitch;
    QorSlots* connectedSlots = nullptr;
    bool _isChatting = false;
    bool _isShuttingDown = false;
    bool isReconnectPending = false;
    bool isRequestNow = false;
    float lastChattersRequestTime = 0.0f;
    DynamicVector<TwitchChatMember> members;
};
