// The game's side of the streaming service: starts and stops the service, logs the user in with
// his streaming-service name and password, keeps the log-in state, tells the online service which
// streaming account is the player's, opens channel pages in the web browser, and owns the
// streaming chat and the list of the game's live streams. The service itself sits behind the
// platform's StreamingService. Without a configured service (the plain run) the wrapper stays
// unset, says so once in the log and asks for nothing.
//
// This is the streaming interface of the HUD's streaming panel and of the in-match chat's
// streaming channel: IsLoggedIn, GetViewerCount, GetChatName, SendChatMessage, BanMember,
// TimeoutMember and the stream rewarder of the online-service client.
//
// One object, held by g_twitch: made with the game layer, set up after the fonts, torn down first.
// Main thread only; the service's completions arrive inside Update.
#pragma once

#include "Core/Network/StreamingService.h"
#include "Core/String/FixedString.h"
#include "Game/Twitch/TwitchChat.h"
#include "Game/Twitch/TwitchLiveGameStreams.h"
#include "Game/Twitch/TwitchState.h"
#include "Game/Window/Hud/Chat/HudChatStreamingChat.h"

#include <memory>

static_assert(TwitchChat::kMaxChatMessageLength == HudChatStreamingChat::kMaxChatLineLength,
              "the in-match chat refuses the lines the stream chat would");

class Twitch final : public StreamingLoginListener, public HudChatStreamingChat
{
public:
    // service: the platform's; null for none at all.
    explicit Twitch(std::unique_ptr<StreamingService> service);
    // Asserts that it was torn down.
    ~Twitch();
    Twitch(const Twitch&) = delete;
    Twitch& operator=(const Twitch&) = delete;

    // Starts the service at its address with the application's client identifier (the secret is
    // for the token requests); an unconfigured service is no failure: it is logged and the wrapper
    // stays unset.
    void Setup(const char* serviceUrl, const char* clientId, const char* clientSecret);
    void Shutdown();
    // Starts the log-in from Invalid only; the password is kept by nothing once sent.
    void RequestAuthToken(const char* userName, const char* password);
    // Every frame.
    void Update();
    void Logout();
    // Remembers an "http://" or "https://" channel page to open in the browser at the next update;
    // anything else is refused with the error: addresses come from friends and the service.
    void OpenChannelUrl(const char* url);

    bool IsSetup() const { return _isSetup; }
    bool IsLoggedIn() const override { return _state == TwitchState::LoggedIn; }
    TwitchState GetState() const { return _state; }
    const char* GetUserName() const { return userName; }
    const StreamingAuthToken& GetAuthToken() const { return authToken; }
    StreamingService* GetService() const { return service.get(); }

    // The streaming panel's and the chat channel's interface.
    int32_t GetViewerCount() const { return chat.Members().Count(); }
    // The HUD's count: a chat left over from a log-out counts no viewers.
    int32_t ViewerCount() const override { return IsLoggedIn() ? GetViewerCount() : 0; }
    // The streamer's name in his chat: the log-in's user name.
    const char* GetChatName() const { return userName; }
    void SendChatMessage(const char* message) { chat.SendChatMessage(message); }
    void BanMember(const char* name) { chat.BanMember(name); }
    void TimeoutMember(const char* name) { chat.TimeoutMember(name); }

    // The in-match chat's streaming channel, over the calls above and the online-service client's
    // stream rewarder.
    const char* GetLocalChatName() const override { return IsLoggedIn() ? GetChatName() : ""; }
    void SendChatLine(const char* text) override { SendChatMessage(text); }
    void BanChatMember(const char* name) override { BanMember(name); }
    void TimeOutChatMember(const char* name) override { TimeoutMember(name); }
    // NotLoggedIn also while the streaming service is not logged in, or without the online service.
    QorTwitchStreamCanGiveRewardResult GetCanGiveReward() const override;
    void GiveReward() override;

    TwitchChat& GetChat() { return chat; }
    const TwitchChat& GetChat() const { return chat; }
    TwitchLiveGameStreams& GetLiveGameStreams() { return _liveGameStreams; }

    void OnAuthTokenDone(int32_t error) override;
    void OnLoginDone(int32_t error) override;

private:
    const char* ErrorText(int32_t error) const;

    std::unique_ptr<StreamingService> service;
    bool _isSetup = false;
    FixedString<256> userName;
    TwitchState _state = TwitchState::Invalid;
    FixedString<256> pendingChannelUrl;
    FixedString<256> clientSecret;
    StreamingAuthToken authToken;
    TwitchChat chat{*this};
    TwitchLiveGameStreams _liveGameStreams;
};

// Made by the game layer at start-up; null before and after.
extern Twitch* g_twitch;
