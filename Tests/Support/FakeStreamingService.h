// A streaming service that answers what the test tells it: every operation answers the error the
// test set for it (kOk by default) and is counted; completions are delivered when the test calls
// one of the Complete functions, the way the service's pumps would deliver them.
#pragma once

#include "Core/Network/StreamingService.h"

#include <map>
#include <string>
#include <vector>

// Imitates an asynchronous streaming service without any network. Most operations store their
// arguments, pass through one private function that counts the call and looks up the error to
// return, and leave the result to be delivered later. The listeners and the token are remembered
// by address from the request, and a completion called by the test or the chat pump reports
// through them.
class FakeStreamingService : public StreamingService
{
public:
    int32_t Init(const char* serviceUrl, const char* clientId) override
    {
        lastServiceUrl = serviceUrl != nullptr ? serviceUrl : "";
        lastClientId = clientId != nullptr ? clientId : "";
        return Answer("Init");
    }
    int32_t Shutdown() override { return Answer("Shutdown"); }
    int32_t RequestAuthToken(const char* userName, const char* password, const char* clientSecret,
                             StreamingAuthToken& token, StreamingLoginListener& listener) override
    {
        lastUserName = userName != nullptr ? userName : "";
        lastPassword = password != nullptr ? password : "";
        lastClientSecret = clientSecret != nullptr ? clientSecret : "";
        // Only the address is kept, so the caller's token and listener must outlive the
        // completion.
        authToken = &token;
        loginListener = &listener;
        return Answer("RequestAuthToken");
    }
    int32_t Login(const StreamingAuthToken&, StreamingLoginListener& listener) override
    {
        // Replaces the listener from the token request, so later login completions go to this one.
        loginListener = &listener;
        return Answer("Login");
    }
    // Counted directly: it returns nothing, so an entry in errors has no effect on it.
    void RunTasks() override { ++calls["RunTasks"]; }
    int32_t ChatInit(StreamingChatListener& listener) override
    {
        chatListener = &listener;
        return Answer("ChatInit");
    }
    int32_t ChatConnect(const char* userName, const StreamingAuthToken&) override
    {
        lastChatUserName = userName != nullptr ? userName : "";
        return Answer("ChatConnect");
    }
    int32_t ChatSendMessage(const char* text) override
    {
        sentLines.emplace_back(text != nullptr ? text : "");
        return Answer("ChatSendMessage");
    }
    int32_t ChatShutdown() override { return Answer("ChatShutdown"); }
    void RunChatEvents() override
    {
        ++calls["RunChatEvents"];
        // Confirms a shutdown only after ChatShutdown was accepted and ChatInit supplied a
        // listener; otherwise the request stays pending for a later pump.
        if (completesChatShutdownInPump && pendingChatShutdown && chatListener != nullptr)
        {
            // Cleared before the callback, so a new shutdown requested from inside it stays
            // pending for the next pump.
            pendingChatShutdown = false;
            chatListener->OnChatShutdown(kOk);
        }
    }
    int32_t RequestLiveStreams(const char*, StreamingLiveStreamsListener& listener) override
    {
        liveStreamsListener = &listener;
        return Answer("RequestLiveStreams");
    }
    const DynamicVector<StreamingLiveStream>& LiveStreams() const override { return liveStreams; }
    // Only counts the call; the list itself stays as the test filled it.
    int32_t FreeLiveStreams() override { return Answer("FreeLiveStreams"); }
    const char* ErrorText(int32_t error) const override { return error == kOk ? "ok" : "failed"; }

    int32_t Calls(const std::string& operation) const
    {
        // Looks up without inserting, so an operation never called gives 0 and the map stays
        // unchanged.
        const auto found = calls.find(operation);
        return found != calls.end() ? found->second : 0;
    }

    // Needs an earlier RequestAuthToken or Login, which supplies the listener used here.
    void CompleteAuthToken(int32_t error, const char* token = "tok-1")
    {
        // The text is written before the listener hears of success, so it can read the token at
        // once. On an error the token keeps its old text.
        if (error == kOk && authToken != nullptr)
            authToken->text = token;
        loginListener->OnAuthTokenDone(error);
    }

    // What each operation answers, by its name.
    std::map<std::string, int32_t> errors;
    std::map<std::string, int32_t> calls;
    // A chat shutdown is confirmed by the next event pump (else only by the test).
    bool completesChatShutdownInPump = true;
    bool pendingChatShutdown = false;
    std::string lastServiceUrl;
    std::string lastClientId;
    std::string lastUserName;
    std::string lastPassword;
    std::string lastClientSecret;
    std::string lastChatUserName;
    std::vector<std::string> sentLines;
    StreamingAuthToken* authToken = nullptr;
    StreamingLoginListener* loginListener = nullptr;
    StreamingChatListener* chatListener = nullptr;
    StreamingLiveStreamsListener* liveStreamsListener = nullptr;
    DynamicVector<StreamingLiveStream> liveStreams;

private:
    // With errors["Login"] set to 7, each Login returns 7 and still raises its count; a name
    // without an entry gives kOk.
    int32_t Answer(const std::string& operation)
    {
        ++calls[operation];
        const auto found = errors.find(operation);
        const int32_t error = found != errors.end() ? found->second : kOk;
        // A refused shutdown leaves nothing for the pump to confirm.
        if (operation == "ChatShutdown" && error == kOk)
            pendingChatShutdown = true;
        return error;
    }
};
