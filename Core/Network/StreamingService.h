// The streaming service as the game's streaming wrapper uses it: start-up and shutdown, the
// log-in (a token request with the user's name and password, then the log-in with the token), the
// chat of the user's own channel (start, connection, lines out, an event pump that delivers what
// came in, shutdown) and the list of the game's live streams. Implemented by the platform
// (CorePlatform/Curl) over its own JSON protocol, and by a fake in the tests.
//
// Every operation answers an error code at once: kOk, or a code above 0 when it could not even
// start. Start-up and shutdown are synchronous; every other operation completes later, on the
// main thread only: the log-in's and the live streams' completions from RunTasks, the chat's from
// RunChatEvents, both called by the wrapper's update. Texts of the completions are valid only
// during the call. Main thread only, but for what the implementation does on its own threads.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

// Called with the error code of the operation that completes.
class StreamingLoginListener
{
public:
    virtual void OnAuthTokenDone(int32_t error) = 0;
    virtual void OnLoginDone(int32_t error) = 0;

protected:
    ~StreamingLoginListener() = default;
};

class StreamingLiveStreamsListener
{
public:
    virtual void OnLiveStreamsDone(int32_t error) = 0;

protected:
    ~StreamingLiveStreamsListener() = default;
};

struct StreamingChatLine
{
    const char* senderName = "";
    const char* text = "";
};

class StreamingChatListener
{
public:
    enum class Membership : int32_t
    {
        Joined = 0,
        Left = 1,
    };

    virtual void OnChatInitialized(int32_t error) = 0;
    // kChatConnectionLost when the chat lost the service.
    virtual void OnChatStatus(int32_t error) = 0;
    virtual void OnChatMembership(Membership membership, const char* channel) = 0;
    virtual void OnChatLines(const StreamingChatLine* lines, int32_t count) = 0;
    virtual void OnChatCleared(const char* channel) = 0;
    virtual void OnChatShutdown(int32_t error) = 0;

protected:
    ~StreamingChatListener() = default;
};

// One live stream of the game.
struct StreamingLiveStream
{
    static constexpr int32_t kTextCapacity = 256;

    FixedString<kTextCapacity> channelName;
    FixedString<kTextCapacity> streamTitle;
    FixedString<kTextCapacity> channelUrl;
    int32_t viewerCount = 0;
};

// What the log-in hands on to the chat; its text is a secret that no log shows.
struct StreamingAuthToken
{
    static constexpr int32_t kCapacity = 128;

    FixedString<kCapacity> text;
};

class StreamingService
{
public:
    static constexpr int32_t kOk = 0;
    // No address or no client identifier is configured (also a plain "http://" address that
    // leaves this machine): the service is not used at all.
    static constexpr int32_t kNotConfigured = 1;
    // Called before Init succeeded or after Shutdown.
    static constexpr int32_t kNotInitialized = 2;
    // The operation of that kind is still running.
    static constexpr int32_t kBusy = 3;
    static constexpr int32_t kUnreachable = 4;
    // The service refused the request (a wrong password, an unknown token...).
    static constexpr int32_t kRefused = 5;
    // The service's answer is not one of the protocol.
    static constexpr int32_t kMalformedAnswer = 6;
    static constexpr int32_t kInvalidArgument = 7;
    // The chat is not connected.
    static constexpr int32_t kChatNotConnected = 8;
    // The chat lost its connection to the service; the wrapper reconnects.
    static constexpr int32_t kChatConnectionLost = 2040;

    virtual ~StreamingService() = default;

    // Synchronous. serviceUrl is the service's address, clientId identifies the application to it.
    virtual int32_t Init(const char* serviceUrl, const char* clientId) = 0;
    // Synchronous: aborts what runs; no completion comes after it.
    virtual int32_t Shutdown() = 0;

    // The token for the user into token, then OnAuthTokenDone. The password is kept by nothing
    // once the request has left.
    virtual int32_t RequestAuthToken(const char* userName, const char* password, const char* clientSecret,
                                     StreamingAuthToken& token, StreamingLoginListener& listener) = 0;
    // OnLoginDone.
    virtual int32_t Login(const StreamingAuthToken& token, StreamingLoginListener& listener) = 0;
    // Delivers the completions that arrived.
    virtual void RunTasks() = 0;

    // OnChatInitialized; then ChatConnect.
    virtual int32_t ChatInit(StreamingChatListener& listener) = 0;
    // The chat of the user's own channel: OnChatMembership, then lines and status as they come.
    virtual int32_t ChatConnect(const char* userName, const StreamingAuthToken& token) = 0;
    virtual int32_t ChatSendMessage(const char* text) = 0;
    // OnChatShutdown.
    virtual int32_t ChatShutdown() = 0;
    // Delivers the chat's events that arrived.
    virtual void RunChatEvents() = 0;

    // The live streams of the game of that name into the list (held until the next request or
    // FreeLiveStreams), then OnLiveStreamsDone. A request made while one runs replaces it: only
    // the last one completes.
    virtual int32_t RequestLiveStreams(const char* gameName, StreamingLiveStreamsListener& listener) = 0;
    virtual const DynamicVector<StreamingLiveStream>& LiveStreams() const = 0;
    virtual int32_t FreeLiveStreams() = 0;

    // The text of an error code.
    virtual const char* ErrorText(int32_t error) const = 0;
};
