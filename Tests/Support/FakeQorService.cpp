/*
 * Plays the service's side of a connection on a background thread that polls a socket peer,
 * gathers the received bytes, cuts them into frames and answers logins and pings. The same mutex
 * guards the peer, the byte buffer, the kept messages and the login settings, so test calls and
 * polls take turns. After a poll changes something, the thread signals a condition variable, and
 * waiting tests check their condition again.
 */
#include "Support/FakeQorService.h"

#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/PingRequest.h"
#include "Game/Qor/Generated/PingResponse.h"
#include "Game/Qor/QorMessageReader.h"
#include "Support/QorMessageBytes.h"

namespace
{
// How long the service's thread holds the lock while it waits for the client.
constexpr int kFakeQorServicePollMilliseconds = 5;
// One leading byte that TakeFrames skips unread, then four bytes of payload length.
constexpr size_t kFakeQorServiceHeaderSize = 5;
}

// The thread may poll at once. It is the last member declared, so the peer, lock and buffers it
// uses are already built.
FakeQorService::FakeQorService()
    : thread([this] { Run(); })
{
}

FakeQorService::~FakeQorService()
{
    // Must be set before the join, as Run ends only when it sees the flag, after at most the poll
    // under way and its short sleep.
    isStopping = true;
    thread.join();
}

void FakeQorService::SetLoginResponse(const Qor::LoginResponse& response)
{
    // The service's thread reads both fields in Answer, so they change together under the lock.
    std::lock_guard<std::mutex> guard(lock);
    loginResponse = response;
    hasLoginResponse = true;
}

void FakeQorService::SetAnswersLogin(bool answers)
{
    std::lock_guard<std::mutex> guard(lock);
    answersLogin = answers;
}

bool FakeQorService::Send(Qor::Message& message)
{
    std::lock_guard<std::mutex> guard(lock);
    // The mutex is not recursive: Answer already runs under it and so calls SendLocked, never
    // Send.
    return SendLocked(message);
}

bool FakeQorService::SendRawFrame(const std::vector<uint8_t>& payload)
{
    std::lock_guard<std::mutex> guard(lock);
    return peer.HasConnection() && peer.SendBytes(RawTestPeer::Frame(payload));
}

std::unique_ptr<Qor::Message> FakeQorService::WaitForMessage(Qor::MessageId id, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    const auto find = [this, id] {
        for (auto i = messages.begin(); i != messages.end(); ++i)
        {
            if ((*i)->Id() == id)
                return i;
        }
        return messages.end();
    };
    if (!WaitLocked(guard, timeout, [&] { return find() != messages.end(); }))
        return nullptr;
    // The lock has been held since the condition came true, so the second search finds the same
    // message.
    const auto found = find();
    std::unique_ptr<Qor::Message> message = std::move(*found);
    messages.erase(found);
    return message;
}

bool FakeQorService::HasReceived(Qor::MessageId id)
{
    std::lock_guard<std::mutex> guard(lock);
    for (const std::unique_ptr<Qor::Message>& message : messages)
    {
        if (message->Id() == id)
            return true;
    }
    return false;
}

bool FakeQorService::WaitForConnection(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    return WaitLocked(guard, timeout, [this] { return peer.HasConnection(); });
}

bool FakeQorService::WaitForClientClose(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    return WaitLocked(guard, timeout, [this] { return isClientClosed; });
}

void FakeQorService::CloseConnection()
{
    std::lock_guard<std::mutex> guard(lock);
    peer.CloseConnection();
    // Drops a half-received frame, which would otherwise be read as the start of the next client's
    // stream.
    received.clear();
}

template <typename Condition>
bool FakeQorService::WaitLocked(std::unique_lock<std::mutex>& guard, std::chrono::milliseconds timeout,
                                Condition condition)
{
    // Releases the lock while it waits, so the service's thread can poll; false if the condition
    // still fails at the timeout.
    return changed.wait_for(guard, timeout, condition);
}

void FakeQorService::Run()
{
    // One poll of the connection (or for one) with the lock held.
    const auto pollOnce = [this] {
        std::lock_guard<std::mutex> guard(lock);
        if (!peer.HasConnection())
        {
            if (peer.Accept(kFakeQorServicePollMilliseconds))
            {
                isClientClosed = false;
                changed.notify_all();
            }
            return;
        }
        const int result = peer.ReceiveAvailable(received, kFakeQorServicePollMilliseconds);
        // A negative result ends the connection and lets WaitForClientClose succeed until another
        // client is accepted; zero leaves everything as it is.
        if (result < 0)
        {
            peer.CloseConnection();
            received.clear();
            isClientClosed = true;
            changed.notify_all();
            return;
        }
        if (result > 0)
        {
            TakeFrames();
            changed.notify_all();
        }
    };
    while (!isStopping)
    {
        pollOnce();
        // Leaves the lock free long enough for a test's Send or wait to take it between two polls,
        // whichever way the poll ended: taken back at once, the lock kept a test's Send or wait
        // waiting for seconds on a loaded machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void FakeQorService::TakeFrames()
{
    while (received.size() >= kFakeQorServiceHeaderSize)
    {
        // The length is little-endian: bytes 3, 1, 0, 0 give 3 + 256 = 259, so the whole frame
        // takes 264 bytes.
        const uint32_t length = static_cast<uint32_t>(received[1]) | static_cast<uint32_t>(received[2]) << 8 |
                                static_cast<uint32_t>(received[3]) << 16 | static_cast<uint32_t>(received[4]) << 24;
        // The loop condition keeps this subtraction from wrapping below zero. An incomplete frame
        // stays buffered until a later poll brings the rest.
        if (received.size() - kFakeQorServiceHeaderSize < length)
            return;
        std::unique_ptr<Qor::Message> message(
            QorMessageReader::Read(received.data() + kFakeQorServiceHeaderSize, static_cast<int32_t>(length)));
        // Erased before the null check, so a payload that gives no message is skipped and not read
        // again.
        received.erase(received.begin(),
                       received.begin() + static_cast<std::ptrdiff_t>(kFakeQorServiceHeaderSize + length));
        if (message == nullptr)
            continue;
        Answer(*message);
        messages.push_back(std::move(message));
    }
}

void FakeQorService::Answer(const Qor::Message& message)
{
    if (message.Id() == Qor::MessageId::LoginRequest && answersLogin)
    {
        // A copy, so the default answer filled in below never alters the stored response.
        Qor::LoginResponse response = loginResponse;
        if (!hasLoginResponse)
        {
            response.statusCode = Qor::StatusCode::Ok;
            response.accountId = static_cast<const Qor::LoginRequest&>(message).steamUserId;
        }
        SendLocked(response);
    }
    else if (message.Id() == Qor::MessageId::PingRequest)
    {
        Qor::PingResponse response;
        response.sendTime = static_cast<const Qor::PingRequest&>(message).sendTime;
        SendLocked(response);
    }
}

bool FakeQorService::SendLocked(Qor::Message& message)
{
    if (!peer.HasConnection())
        return false;
    return peer.SendBytes(RawTestPeer::Frame(QorWrittenBytes(message)));
}
