// The online service as the tests know it: a peer on 127.0.0.1, on a port the system picks,
// that takes the client's connection and speaks whole frames written and read by the program's
// own QorMessageWriter and QorMessageReader. A thread of its own accepts, reads and answers a
// LoginRequest with the chosen LoginResponse and a PingRequest with its PingResponse, so the
// client under test is pumped on the test's thread alone. Every message received is kept for
// WaitForMessage. Every wait is bounded.
#pragma once

#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/Message.h"
#include "Support/RawTestPeer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FakeQorService
{
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    FakeQorService();
    ~FakeQorService();
    FakeQorService(const FakeQorService&) = delete;
    FakeQorService& operator=(const FakeQorService&) = delete;

    int32_t Port() const { return peer.Port(); }

    // The answer to each LoginRequest from now on. Until one is chosen the service answers Ok
    // with the account id the request named.
    void SetLoginResponse(const Qor::LoginResponse& response);
    // A LoginRequest is then left unanswered.
    void SetAnswersLogin(bool answers);

    // False when no client is connected or the bytes did not go.
    bool Send(Qor::Message& message);
    // The payload behind a frame header of its length: bytes the program would never write.
    bool SendRawFrame(const std::vector<uint8_t>& payload);
    // The oldest received message of the id not yet taken; null when none came in time.
    std::unique_ptr<Qor::Message> WaitForMessage(Qor::MessageId id,
                                                 std::chrono::milliseconds timeout = kDefaultTimeout);
    // Whether a message of the id came in since the last take of it, without waiting.
    bool HasReceived(Qor::MessageId id);
    // Until a client is connected.
    bool WaitForConnection(std::chrono::milliseconds timeout = kDefaultTimeout);
    // Until the client closed its connection.
    bool WaitForClientClose(std::chrono::milliseconds timeout = kDefaultTimeout);
    // Closes the client's connection from the service's side; the next client may connect.
    void CloseConnection();

private:
    void Run();
    // Under the lock: every whole frame of received, read into a message, kept and answered.
    void TakeFrames();
    void Answer(const Qor::Message& message);
    bool SendLocked(Qor::Message& message);
    template <typename Condition>
    bool WaitLocked(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout, Condition condition);

    RawTestPeer peer;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<uint8_t> received;
    std::deque<std::unique_ptr<Qor::Message>> messages;
    bool hasLoginResponse = false;
    Qor::LoginResponse loginResponse;
    bool answersLogin = true;
    bool isClientClosed = false;
    std::atomic<bool> isStopping{false};
    std::thread thread;
};
