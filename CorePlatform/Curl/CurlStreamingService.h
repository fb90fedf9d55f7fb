// The platform's stand-in for the streaming service's kit: the operations of StreamingService over
// the JSON protocol of StreamingServiceAnswers, to the configured address. Every exchange runs on a
// worker thread of its own through the platform's RestTransfer (TLS verified, the low-speed and
// whole-transfer limits, aborted at shutdown), one at a time in the order asked; the connected
// chat is polled for its events every kChatPollMilliseconds. Completions wait on a queue until
// the main thread runs RunTasks or RunChatEvents.
//
// The client identifier, the client secret, the password and the token travel only in headers
// (which the transfer masks in its traces and refuses to send where they could be read), and
// only to an https address or plain http to this machine: any other address counts as not
// configured. The password's request is wiped once performed. Nothing of the exchanges goes to
// the log.
#pragma once

#include "Core/Network/RestTransfer.h"
#include "Core/Network/StreamingService.h"
#include "Core/Network/StreamingServiceAnswers.h"
#include "Core/Network/ThreadedRestRequest.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "Core/Utility/BoundedThread.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class CurlStreamingService : public StreamingService
{
public:
    static constexpr int32_t kChatPollMilliseconds = 250;
    // The longest one exchange may take, in seconds.
    static constexpr int32_t kTransferSeconds = 30;
    // The most chat lines that may wait to be sent.
    static constexpr int32_t kMaxQueuedExchanges = 64;

    // transfer performs the exchanges.
    explicit CurlStreamingService(std::unique_ptr<RestTransfer> transfer);
    ~CurlStreamingService() override;
    CurlStreamingService(const CurlStreamingService&) = delete;
    CurlStreamingService& operator=(const CurlStreamingService&) = delete;

    // The address's closing "/" aside.
    int32_t Init(const char* serviceUrl, const char* clientId) override;
    int32_t Shutdown() override;
    int32_t RequestAuthToken(const char* userName, const char* password, const char* clientSecret,
                             StreamingAuthToken& token, StreamingLoginListener& listener) override;
    int32_t Login(const StreamingAuthToken& token, StreamingLoginListener& listener) override;
    void RunTasks() override;
    int32_t ChatInit(StreamingChatListener& listener) override;
    int32_t ChatConnect(const char* userName, const StreamingAuthToken& token) override;
    int32_t ChatSendMessage(const char* text) override;
    int32_t ChatShutdown() override;
    void RunChatEvents() override;
    int32_t RequestLiveStreams(const char* gameName, StreamingLiveStreamsListener& listener) override;
    const DynamicVector<StreamingLiveStream>& LiveStreams() const override { return liveStreams; }
    int32_t FreeLiveStreams() override;
    const char* ErrorText(int32_t error) const override;

private:
    enum class Operation
    {
        AuthToken,
        Login,
        ChatConnect,
        ChatEvents,
        ChatSend,
        ChatDisconnect,
        LiveStreams,
    };
    enum class ChatState
    {
        Off,
        Initializing,
        Initialized,
        Connecting,
        Connected,
        ShuttingDown,
    };
    struct Exchange
    {
        Operation operation = Operation::Login;
        ThreadedRestRequest request;
        ThreadedRestResponse response;
        // Of a chat poll, read on the worker: the events of the answer.
        int32_t eventsResult = kOk;
        DynamicVector<StreamingChatEvent> events;
        // Of a live-stream request: only the last one asked completes.
        int32_t generation = 0;
    };

    // The exchange for path under the address, with the token's header when one is given.
    std::unique_ptr<Exchange> MakeExchange(Operation operation, RestMethod method, const char* path, const char* token);
    int32_t Queue(std::unique_ptr<Exchange> exchange);
    void WorkerLoop();
    // The worker's next exchange, or a poll of the connected chat when it is time; null once stopping.
    std::unique_ptr<Exchange> NextExchange();
    void Perform(Exchange& exchange);
    // The result of a performed exchange: kUnreachable, kRefused or kOk for its answer.
    static int32_t ExchangeResult(const Exchange& exchange);
    // The completions of the operations of the kind (tasks or chat), in the order performed.
    void TakeDone(bool isChat, std::deque<std::unique_ptr<Exchange>>& out);
    void CompleteTask(Exchange& exchange);
    void CompleteChat(Exchange& exchange);

    std::unique_ptr<RestTransfer> transfer;
    FixedString<256> serviceUrl;
    FixedString<256> clientKeyHeader;
    bool isInitialized = false;
    BoundedThread worker;

    std::mutex lock;
    std::condition_variable wake;
    // Under the lock.
    std::deque<std::unique_ptr<Exchange>> queued;
    std::deque<std::unique_ptr<Exchange>> done;
    bool isStopping = false;
    bool isChatPolling = false;
    FixedString<StreamingAuthToken::kCapacity + 32> chatAuthorization;
    // Worker only: the highest chat event id seen.
    int64_t lastChatEventId = 0;

    // Main thread only.
    StreamingLoginListener* authListener = nullptr;
    StreamingAuthToken* authToken = nullptr;
    StreamingLoginListener* loginListener = nullptr;
    StreamingLiveStreamsListener* liveStreamsListener = nullptr;
    int32_t liveStreamsGeneration = 0;
    StreamingChatListener* chatListener = nullptr;
    ChatState chatState = ChatState::Off;
    FixedString<StreamingChatEvent::kNameCapacity> chatChannel;
    DynamicVector<StreamingLiveStream> liveStreams;
};
