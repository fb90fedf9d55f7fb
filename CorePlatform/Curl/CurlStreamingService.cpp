/*
 * Turns calls on the main thread into HTTP exchanges and hands their answers back to listeners on
 * that same thread. A call checks the state, builds an Exchange and queues it; the worker performs
 * it outside the lock and moves it to the done list, from which RunTasks or RunChatEvents takes it
 * and calls the listener. Login listeners also serve as marks that an operation is running, and
 * chatState admits the chat calls in order: ChatInit, a pump, ChatConnect, a pump, messages, then
 * ChatShutdown. Init must succeed before the other operations, and Shutdown drops whatever is
 * still pending without calling its listener.
 */
#include "CorePlatform/Curl/CurlStreamingService.h"

#include "Core/Network/SecretSafeAddress.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Utility/Output.h"

#include <chrono>
#include <cstring>
#include <initializer_list>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utility>

namespace
{
// A JSON object of the text members given as name, value pairs.
void SetJsonBody(DynamicString& body, std::initializer_list<std::pair<const char*, const char*>> members)
{
    // The writer escapes quotes and control characters, so user text cannot break out of its
    // string. The pair "userName", "ann" gives {"userName":"ann"}, a null value is written as "",
    // and an empty list gives {}.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : members)
    {
        writer.Key(name);
        writer.String(value != nullptr ? value : "");
    }
    writer.EndObject();
    body.Clear();
    body.Append(buffer.GetString());
}

void AddHeader(ThreadedRestRequest& request, const char* name, const char* value)
{
    DynamicString& header = request._headers.PushBack();
    header.Format("%s: %s", name, value);
}

// Overwrites the text's bytes before it is let go, so that no copy of a secret stays in freed memory.
void Wipe(DynamicString& text)
{
    char* buffer = const_cast<char*>(text.GetBuffer());
    // The overwrite must come before Clear: it takes its byte count from Length, which is zero
    // afterwards.
    std::memset(buffer, 0, static_cast<size_t>(text.Length()));
    text.Clear();
}

// Empties the parts that can hold a password, secret or token. The method and address stay, and
// the operation is kept in the Exchange itself, so a wiped exchange can still be completed.
void WipeRequest(ThreadedRestRequest& request)
{
    for (DynamicString& header : request._headers)
        Wipe(header);
    request._headers.Clear();
    Wipe(request._body);
}

// The path value percent-encoded: letters, digits and "-._~" stay.
void AppendEncoded(FixedString<256>& out, const char* text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Bytes are read as unsigned so that those above 127 give table indexes from 0 to 15 below; a
    // negative char would index outside kHex.
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at != 0; ++at)
    {
        const unsigned char c = *at;
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == '~';
        if (isPlain)
        {
            StringAppendChar(out.GetBuffer(), out.Capacity(), static_cast<char>(c));
            continue;
        }
        // The high four bits pick the first digit and the low four the second: a space (0x20)
        // becomes %20, "&" (0x26) becomes %26 and so cannot end the query parameter, and a
        // two-byte UTF-8 letter C3 A9 becomes %C3%A9.
        const char encoded[4] = {'%', kHex[c >> 4], kHex[c & 15], '\0'};
        StringAppend(out.GetBuffer(), out.Capacity(), encoded);
    }
}
}

// Only takes ownership; nothing is opened or started before Init. A null transfer is accepted here
// and makes Init return kUnreachable.
CurlStreamingService::CurlStreamingService(std::unique_ptr<RestTransfer> restTransfer)
    : transfer(std::move(restTransfer))
{
}

CurlStreamingService::~CurlStreamingService()
{
    // The worker calls into this object, so it has to be stopped before the members are destroyed.
    // After an earlier Shutdown, or without an Init, this returns at once.
    Shutdown();
}

int32_t CurlStreamingService::Init(const char* url, const char* clientId)
{
    // A second Init changes nothing: the address and client identifier of the first stay in use
    // until Shutdown.
    if (isInitialized)
        return kOk;
    Utf::CopyWholeCharacters(serviceUrl.GetBuffer(), serviceUrl.Capacity(), url != nullptr ? url : "");
    const int32_t length = serviceUrl.Length();
    // MakeExchange puts its own "/" between address and path, so an address ending in "/api/" is
    // kept as "/api" and gives "/api/token". One closing slash is removed, not several.
    if (length > 0 && serviceUrl.GetBuffer()[length - 1] == '/')
        serviceUrl.GetBuffer()[length - 1] = '\0';
    // The secrets go nowhere else: plain http that leaves this machine is no service address.
    if (serviceUrl.IsEmpty() || IsStringEmpty(clientId) || !SecretSafeAddress::CanCarrySecret(serviceUrl))
        return kNotConfigured;
    RestTransferOptions options;
    options.userAgent = "Kestu streaming";
    options.quiet = true;
    if (transfer == nullptr || !transfer->Open(options))
        return kUnreachable;
    transfer->SetTransferTimeLimit(kTransferSeconds);
    clientKeyHeader = clientId;
    {
        // An earlier Shutdown leaves isStopping set. It must be reset before the worker starts, or
        // NextExchange would return null and the new worker would end at once.
        std::lock_guard<std::mutex> guard(lock);
        isStopping = false;
        isChatPolling = false;
    }
    // Written here only because no worker runs yet; from Start on the field belongs to the worker
    // and is used without the lock's protection.
    lastChatEventId = 0;
    if (!worker.Start([this] { WorkerLoop(); }))
    {
        transfer->Close();
        return kUnreachable;
    }
    isInitialized = true;
    return kOk;
}

int32_t CurlStreamingService::Shutdown()
{
    if (!isInitialized)
        return kNotInitialized;
    {
        // The flag is set before Abort, so a worker coming back from the aborted transfer finds it
        // and ends instead of taking the next queued exchange. The notification below reaches a
        // worker that is waiting rather than transferring.
        std::lock_guard<std::mutex> guard(lock);
        isStopping = true;
        isChatPolling = false;
    }
    transfer->Abort();
    wake.notify_all();
    // A worker that did not end still holds the transfer: it is let go with the process.
    if (worker.JoinWithin("CurlStreamingService"))
        transfer->Close();
    {
        // Exchanges that were never performed still hold their passwords and tokens, so they are
        // wiped before being released. Performed ones in the done list were wiped by Perform.
        std::lock_guard<std::mutex> guard(lock);
        for (std::unique_ptr<Exchange>& exchange : queued)
            WipeRequest(exchange->request);
        queued.clear();
        done.clear();
    }
    clientKeyHeader.Clear();
    // Listeners of pending operations are forgotten, not called: a caller that needs an end to its
    // operation must take Shutdown itself as that end.
    authListener = nullptr;
    authToken = nullptr;
    loginListener = nullptr;
    liveStreamsListener = nullptr;
    chatListener = nullptr;
    chatState = ChatState::Off;
    liveStreams.Clear();
    isInitialized = false;
    return kOk;
}

// Builds the request without queuing it, so the caller can still add headers and a body. A null
// token leaves the authorization header out, either because none is needed or because the caller
// appends the stored chat header.
std::unique_ptr<CurlStreamingService::Exchange> CurlStreamingService::MakeExchange(Operation operation,
                                                                                   RestMethod method, const char* path,
                                                                                   const char* token)
{
    auto exchange = std::make_unique<Exchange>();
    exchange->operation = operation;
    exchange->request._method = method;
    exchange->request._url.Format("%s/%s", serviceUrl.GetBuffer(), path);
    AddHeader(exchange->request, "Client-Key", clientKeyHeader);
    AddHeader(exchange->request, "Content-Type", "application/json");
    if (token != nullptr)
    {
        DynamicString& header = exchange->request._headers.PushBack();
        header.Format("Authorization: OAuth %s", token);
    }
    return exchange;
}

// Takes ownership in both outcomes. kOk means only that the exchange waits for the worker; how it
// went is learned at its completion.
int32_t CurlStreamingService::Queue(std::unique_ptr<Exchange> exchange)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // With 64 exchanges waiting the 65th is refused. The one being performed has already left
        // the queue, and chat polls never enter it, so neither counts.
        if (static_cast<int32_t>(queued.size()) >= kMaxQueuedExchanges)
        {
            WipeRequest(exchange->request);
            return kBusy;
        }
        queued.push_back(std::move(exchange));
    }
    // Notified after the lock is released, so the woken worker does not run straight into a held
    // mutex.
    wake.notify_all();
    return kOk;
}

int32_t CurlStreamingService::RequestAuthToken(const char* userName, const char* password, const char* clientSecret,
                                               StreamingAuthToken& token, StreamingLoginListener& listener)
{
    if (!isInitialized)
        return kNotInitialized;
    // Token request and login exclude each other: while either listener is set, both calls return
    // kBusy.
    if (authListener != nullptr || loginListener != nullptr)
        return kBusy;
    // An empty password or client secret is let through for the service to judge; only null is
    // refused. The user name must have text.
    if (IsStringEmpty(userName) || password == nullptr || clientSecret == nullptr)
        return kInvalidArgument;
    std::unique_ptr<Exchange> exchange = MakeExchange(Operation::AuthToken, RestMethod::Post, "token", nullptr);
    AddHeader(exchange->request, "Client-Secret", clientSecret);
    AddHeader(exchange->request, "User-Auth", password);
    SetJsonBody(exchange->request._body, {{"userName", userName}});
    const int32_t error = Queue(std::move(exchange));
    if (error != kOk)
        return error;
    // Set only once the exchange is queued, so a refused call leaves nothing marked as running.
    // The completion cannot overtake this, since it is delivered by RunTasks on this same thread.
    // Listener and token are kept as pointers and must outlive the operation.
    authListener = &listener;
    authToken = &token;
    // The token reads as empty until the answer fills it, so an old token is not taken for the new
    // one when the exchange fails.
    token.text.Clear();
    return kOk;
}

int32_t CurlStreamingService::Login(const StreamingAuthToken& token, StreamingLoginListener& listener)
{
    if (!isInitialized)
        return kNotInitialized;
    if (authListener != nullptr || loginListener != nullptr)
        return kBusy;
    if (token.text.IsEmpty())
        return kInvalidArgument;
    const int32_t error = Queue(MakeExchange(Operation::Login, RestMethod::Post, "login", token.text));
    if (error == kOk)
        loginListener = &listener;
    return error;
}

int32_t CurlStreamingService::ChatInit(StreamingChatListener& listener)
{
    if (!isInitialized)
        return kNotInitialized;
    // A new start is possible only from Off, which is reached when the disconnect completes in
    // RunChatEvents, or by Shutdown.
    if (chatState != ChatState::Off)
        return kBusy;
    chatListener = &listener;
    // Nothing to ask the service for: the completion comes with the next event pump.
    chatState = ChatState::Initializing;
    return kOk;
}

int32_t CurlStreamingService::ChatConnect(const char* userName, const StreamingAuthToken& token)
{
    if (!isInitialized)
        return kNotInitialized;
    if (chatState != ChatState::Initialized)
        return kBusy;
    if (IsStringEmpty(userName) || token.text.IsEmpty())
        return kInvalidArgument;
    std::unique_ptr<Exchange> exchange =
        MakeExchange(Operation::ChatConnect, RestMethod::Post, "chat/connect", token.text);
    SetJsonBody(exchange->request._body, {{"userName", userName}});
    {
        // Stored before the connect is queued, because the worker begins polling with this header
        // as soon as the connect succeeds, possibly before the main thread has seen the
        // completion.
        std::lock_guard<std::mutex> guard(lock);
        chatAuthorization.Format("Authorization: OAuth %s", token.text.GetBuffer());
    }
    const int32_t error = Queue(std::move(exchange));
    if (error == kOk)
        chatState = ChatState::Connecting;
    return error;
}

int32_t CurlStreamingService::ChatSendMessage(const char* text)
{
    if (!isInitialized)
        return kNotInitialized;
    if (chatState != ChatState::Connected)
        return kChatNotConnected;
    // The limit counts bytes, not characters; a text of exactly kMaxTextBytes still passes.
    if (text == nullptr || GetStringLength(text) > StreamingChatEvent::kMaxTextBytes)
        return kInvalidArgument;
    FixedString<StreamingAuthToken::kCapacity + 32> authorization;
    {
        std::lock_guard<std::mutex> guard(lock);
        authorization = chatAuthorization;
    }
    std::unique_ptr<Exchange> exchange = MakeExchange(Operation::ChatSend, RestMethod::Post, "chat/send", nullptr);
    exchange->request._headers.PushBack().Append(authorization);
    SetJsonBody(exchange->request._body, {{"text", text}});
    // Success here means queued. A failure to deliver comes later through OnChatStatus, and a
    // delivered message is not confirmed.
    return Queue(std::move(exchange));
}

int32_t CurlStreamingService::ChatShutdown()
{
    if (!isInitialized)
        return kNotInitialized;
    if (chatState == ChatState::Off || chatState == ChatState::ShuttingDown)
        return kChatNotConnected;
    FixedString<StreamingAuthToken::kCapacity + 32> authorization;
    {
        // For a connected chat, polling goes off before the disconnect is queued, so the worker
        // begins no further poll in between. The header is copied in the same locked section and
        // used after it.
        std::lock_guard<std::mutex> guard(lock);
        isChatPolling = false;
        authorization = chatAuthorization;
    }
    std::unique_ptr<Exchange> exchange =
        MakeExchange(Operation::ChatDisconnect, RestMethod::Post, "chat/disconnect", nullptr);
    exchange->request._headers.PushBack().Append(authorization);
    SetJsonBody(exchange->request._body, {});
    const int32_t error = Queue(std::move(exchange));
    if (error == kOk)
        chatState = ChatState::ShuttingDown;
    return error;
}

int32_t CurlStreamingService::RequestLiveStreams(const char* gameName, StreamingLiveStreamsListener& listener)
{
    if (!isInitialized)
        return kNotInitialized;
    if (IsStringEmpty(gameName))
        return kInvalidArgument;
    FixedString<256> path("streams?game=");
    AppendEncoded(path, gameName);
    std::unique_ptr<Exchange> exchange = MakeExchange(Operation::LiveStreams, RestMethod::Get, path, nullptr);
    // The number is claimed only if queuing succeeds. With the counter at 4 this request carries 5
    // and the counter becomes 5; asking again makes it 6, and the answer marked 5 is dropped. If
    // Queue refuses, the counter stays and the earlier request still answers.
    exchange->generation = liveStreamsGeneration + 1;
    const int32_t error = Queue(std::move(exchange));
    if (error != kOk)
        return error;
    ++liveStreamsGeneration;
    liveStreamsListener = &listener;
    return kOk;
}

int32_t CurlStreamingService::FreeLiveStreams()
{
    if (!isInitialized)
        return kNotInitialized;
    liveStreams.Clear();
    return kOk;
}

const char* CurlStreamingService::ErrorText(int32_t error) const
{
    // Each branch gives a string literal, so the result is never null and needs no release.
    switch (error)
    {
    case kOk:
        return "no error";
    case kNotConfigured:
        return "the streaming service is not configured";
    case kNotInitialized:
        return "the streaming service is not started";
    case kBusy:
        return "an operation of that kind is still running";
    case kUnreachable:
        return "the streaming service could not be reached";
    case kRefused:
        return "the streaming service refused the request";
    case kMalformedAnswer:
        return "the streaming service's answer is malformed";
    case kInvalidArgument:
        return "an argument is missing or too long";
    case kChatNotConnected:
        return "the chat is not connected";
    case kChatConnectionLost:
        return "the chat lost its connection to the streaming service";
    default:
        return "unknown streaming service error";
    }
}

std::unique_ptr<CurlStreamingService::Exchange> CurlStreamingService::NextExchange()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;)
    {
        // Stopping is tested first, so exchanges still queued are left for Shutdown to wipe.
        // Queued work comes next, ahead of polling, so a message does not wait for the poll pause.
        if (isStopping)
            return nullptr;
        if (!queued.empty())
        {
            std::unique_ptr<Exchange> exchange = std::move(queued.front());
            queued.pop_front();
            return exchange;
        }
        if (isChatPolling)
        {
            // Idle while the chat is connected: ask for its events after a pause.
            if (wake.wait_for(guard, std::chrono::milliseconds(kChatPollMilliseconds),
                              [this] { return isStopping || !queued.empty() || !isChatPolling; }))
                continue;
            auto poll = std::make_unique<Exchange>();
            poll->operation = Operation::ChatEvents;
            poll->request._method = RestMethod::Get;
            // Asks for events after the last id seen, so that those already read are not asked for
            // again. The lock is still held here, as chatAuthorization requires.
            poll->request._url.Format("%s/chat/events?after=%lld", serviceUrl.GetBuffer(),
                                      static_cast<long long>(lastChatEventId));
            AddHeader(poll->request, "Client-Key", clientKeyHeader);
            poll->request._headers.PushBack().Append(chatAuthorization);
            return poll;
        }
        wake.wait(guard, [this] { return isStopping || !queued.empty() || isChatPolling; });
    }
}

void CurlStreamingService::WorkerLoop()
{
    for (;;)
    {
        std::unique_ptr<Exchange> exchange = NextExchange();
        if (exchange == nullptr)
            return;
        // Runs without the lock, so the main thread can queue and collect while the network is
        // slow. A result that arrives once stopping has begun is discarded, since nobody will
        // collect it.
        Perform(*exchange);
        std::lock_guard<std::mutex> guard(lock);
        if (isStopping)
            return;
        done.push_back(std::move(exchange));
    }
}

void CurlStreamingService::Perform(Exchange& exchange)
{
    transfer->Perform(exchange.request, exchange.response);
    // The password, the secret and the token are of no use once sent.
    WipeRequest(exchange.request);
    const int32_t result = ExchangeResult(exchange);
    if (exchange.operation == Operation::ChatConnect && result == kOk)
    {
        // A new connection counts its events from the start again. No notification is needed for
        // isChatPolling, as the worker itself is the one that reads it next, in NextExchange.
        std::lock_guard<std::mutex> guard(lock);
        lastChatEventId = 0;
        isChatPolling = true;
    }
    // Other answers are parsed by the main thread at completion. Poll answers are parsed here
    // because the next poll needs the lastChatEventId they bring.
    if (exchange.operation != Operation::ChatEvents)
        return;
    exchange.eventsResult = result;
    if (result == kOk)
        exchange.eventsResult = StreamingServiceAnswers::ReadChatEvents(
            exchange.response._receivedBody.Begin(), static_cast<size_t>(exchange.response._receivedBody.Count()),
            lastChatEventId, exchange.events);
    // One failed or malformed poll is enough to end polling; there is no retry here. The main
    // thread learns of it through eventsResult.
    if (exchange.eventsResult != kOk)
    {
        // A chat that cannot hear the service has lost it: the wrapper reconnects.
        std::lock_guard<std::mutex> guard(lock);
        isChatPolling = false;
    }
}

int32_t CurlStreamingService::ExchangeResult(const Exchange& exchange)
{
    const ThreadedRestResponse& response = exchange.response;
    // The transfer's own result comes first, as a status means something only if the exchange went
    // through.
    if (response._transferResult != 0)
        return kUnreachable;
    if (response._httpStatus == 401 || response._httpStatus == 403)
        return kRefused;
    // Server errors and a missing path count as an absent service, the rest as a refusal: 503 and
    // 404 give kUnreachable, 400 and 429 give kRefused. Only 200 is success, so even 204 is
    // reported as kRefused.
    if (response._httpStatus != 200)
        return response._httpStatus >= 500 || response._httpStatus == 404 ? kUnreachable : kRefused;
    return kOk;
}

// Only moves the exchanges while locked; the callers run the callbacks afterwards. That matters
// because a listener may start a new operation, which locks the same non-recursive mutex.
// Exchanges of the other kind keep their place and order for their own pump.
void CurlStreamingService::TakeDone(bool isChat, std::deque<std::unique_ptr<Exchange>>& out)
{
    std::lock_guard<std::mutex> guard(lock);
    for (auto i = done.begin(); i != done.end();)
    {
        const Operation operation = (*i)->operation;
        const bool isChatOperation = operation == Operation::ChatConnect || operation == Operation::ChatEvents ||
                                     operation == Operation::ChatSend || operation == Operation::ChatDisconnect;
        if (isChatOperation == isChat)
        {
            out.push_back(std::move(*i));
            i = done.erase(i);
        }
        else
        {
            ++i;
        }
    }
}

void CurlStreamingService::RunTasks()
{
    if (!isInitialized)
        return;
    std::deque<std::unique_ptr<Exchange>> completed;
    TakeDone(false, completed);
    for (std::unique_ptr<Exchange>& exchange : completed)
        CompleteTask(*exchange);
}

// Listener pointers are copied and cleared before the callback, so a listener can start its next
// operation from inside it, such as Login from OnAuthTokenDone, without getting kBusy. They can be
// null here if an earlier callback of the same batch called Shutdown.
void CurlStreamingService::CompleteTask(Exchange& exchange)
{
    const char* body = exchange.response._receivedBody.Begin();
    const size_t size = static_cast<size_t>(exchange.response._receivedBody.Count());
    int32_t result = ExchangeResult(exchange);
    switch (exchange.operation)
    {
    case Operation::AuthToken:
    {
        StreamingLoginListener* listener = authListener;
        StreamingAuthToken* token = authToken;
        authListener = nullptr;
        authToken = nullptr;
        if (result == kOk && token != nullptr)
            result = StreamingServiceAnswers::ReadToken(body, size, *token);
        if (listener != nullptr)
            listener->OnAuthTokenDone(result);
        break;
    }
    case Operation::Login:
    {
        StreamingLoginListener* listener = loginListener;
        loginListener = nullptr;
        if (result == kOk)
            result = StreamingServiceAnswers::ReadLogin(body, size);
        if (listener != nullptr)
            listener->OnLoginDone(result);
        break;
    }
    case Operation::LiveStreams:
    {
        // A request asked again before it completed: the later one answers.
        if (exchange.generation != liveStreamsGeneration)
            break;
        StreamingLiveStreamsListener* listener = liveStreamsListener;
        liveStreamsListener = nullptr;
        // Emptied whatever the result, so after a failed request the list does not show streams of
        // an earlier one.
        liveStreams.Clear();
        if (result == kOk)
            result = StreamingServiceAnswers::ReadLiveStreams(body, size, liveStreams);
        if (listener != nullptr)
            listener->OnLiveStreamsDone(result);
        break;
    }
    default:
        break;
    }
}

void CurlStreamingService::RunChatEvents()
{
    if (!isInitialized || chatListener == nullptr)
        return;
    if (chatState == ChatState::Initializing)
    {
        // The state moves on before the callback, so the listener may call ChatConnect directly
        // from OnChatInitialized.
        chatState = ChatState::Initialized;
        chatListener->OnChatInitialized(kOk);
    }
    std::deque<std::unique_ptr<Exchange>> completed;
    TakeDone(true, completed);
    for (std::unique_ptr<Exchange>& exchange : completed)
    {
        // A completed disconnect clears the listener; what remains of the batch then has no one to
        // go to and is dropped.
        if (chatListener == nullptr)
            break;
        CompleteChat(*exchange);
    }
}

void CurlStreamingService::CompleteChat(Exchange& exchange)
{
    const char* body = exchange.response._receivedBody.Begin();
    const size_t size = static_cast<size_t>(exchange.response._receivedBody.Count());
    int32_t result = ExchangeResult(exchange);
    // Taken before the switch because the disconnect case clears chatListener and still has to
    // report the shutdown.
    StreamingChatListener& listener = *chatListener;
    switch (exchange.operation)
    {
    case Operation::ChatConnect:
        // A shutdown asked for while connecting has already moved the state on, and the late
        // answer must not set it back to Connected.
        if (chatState != ChatState::Connecting)
            break;
        if (result == kOk)
            result = StreamingServiceAnswers::ReadChatConnect(body, size, chatChannel);
        if (result != kOk)
        {
            // The connection never came: the chat reports it lost, and stays where a shutdown ends it.
            std::lock_guard<std::mutex> guard(lock);
            // The worker switched polling on at status 200, before this body was read, so a
            // malformed answer has to switch it off again. A new ChatConnect is accepted only
            // after a shutdown and another ChatInit.
            isChatPolling = false;
            chatState = ChatState::Connected;
        }
        else
        {
            chatState = ChatState::Connected;
            listener.OnChatMembership(StreamingChatListener::Membership::Joined, chatChannel);
        }
        // Reported outside the block above, once the lock is released, so that the listener can
        // call ChatShutdown, which takes it.
        if (result != kOk)
            listener.OnChatStatus(kChatConnectionLost);
        break;
    case Operation::ChatEvents:
        if (chatState != ChatState::Connected)
            break;
        // The worker's eventsResult is used instead of result, as it also covers an answer that
        // arrived well but could not be parsed.
        if (exchange.eventsResult != kOk)
        {
            listener.OnChatStatus(kChatConnectionLost);
            break;
        }
        for (const StreamingChatEvent& event : exchange.events)
        {
            switch (event.type)
            {
            case StreamingChatEvent::Type::Message:
            {
                // The line only points into the event, which is released after this pump; a
                // listener that keeps the text must copy it.
                const StreamingChatLine line{event.name.GetBuffer(), event.text.GetBuffer()};
                listener.OnChatLines(&line, 1);
                break;
            }
            case StreamingChatEvent::Type::Joined:
                listener.OnChatMembership(StreamingChatListener::Membership::Joined, event.name);
                break;
            case StreamingChatEvent::Type::Left:
                listener.OnChatMembership(StreamingChatListener::Membership::Left, event.name);
                break;
            case StreamingChatEvent::Type::Cleared:
                listener.OnChatCleared(event.name);
                break;
            }
        }
        break;
    case Operation::ChatSend:
        if (result == kOk)
            result = StreamingServiceAnswers::ReadEmpty(body, size);
        // Only failures are reported, with their own error rather than as a lost connection, and
        // polling goes on. Once the chat has left Connected they are dropped.
        if (result != kOk && chatState == ChatState::Connected)
            listener.OnChatStatus(result);
        break;
    case Operation::ChatDisconnect:
        if (chatState != ChatState::ShuttingDown)
            break;
        // The chat is Off even if the service did not accept the disconnect; the listener gets
        // that failure as the result. State and listener are reset before the callback, so
        // ChatInit is accepted from inside it.
        chatState = ChatState::Off;
        chatListener = nullptr;
        {
            std::lock_guard<std::mutex> guard(lock);
            chatAuthorization.Clear();
        }
        listener.OnChatShutdown(result == kOk ? StreamingServiceAnswers::ReadEmpty(body, size) : result);
        break;
    default:
        break;
    }
}
