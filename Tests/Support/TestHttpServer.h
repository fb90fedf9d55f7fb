// A small HTTP/1.1 server of the tests' own on 127.0.0.1 (a port the system picks), plain or
// over TLS with a freshly made self-signed certificate that no certificate store trusts.
// It records every request it receives, and answers by the request's path:
//   /status/NNN   status NNN (for example /status/404, /status/500) with a small JSON body;
//   /slow...      reads the body in small paced pieces, then answers 200 after a delay;
//   /body         200 with the bytes given to SetAnswerBody;
//   /stall        200 announcing a body of which it sends a few bytes, then nothing more
//                 until the server stops;
//   a path given to SetRoute  its status and body after its delay (the whole target is looked up
//                 first, then the part before "?");
//   anything else 200 with {"ok":true}.
// A HEAD request gets the head of the answer its path would get, without the body.
// A request carrying "Expect: 100-continue" is told to go on. Every answer closes its connection.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct RecordedHttpRequest
{
    std::string method;
    std::string target;
    // In the order sent, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    // The body as the sender meant it: chunked bodies are joined.
    std::string body;
    bool wasChunked = false;

    bool HasHeader(const std::string& name) const;
    // The first header of that name (letter case ignored); empty when missing.
    std::string Header(const std::string& name) const;
};

// One part of a multipart/form-data body.
struct MultipartPart
{
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// The parts of a multipart/form-data request, in order; empty when the body is not one.
std::vector<MultipartPart> ParseMultipartBody(const RecordedHttpRequest& request);

class TestHttpServer
{
public:
    enum class Security
    {
        Plain,
        SelfSignedTls,
    };

    explicit TestHttpServer(Security security = Security::Plain);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    bool IsListening() const { return listenSocket >= 0; }
    uint16_t Port() const { return port; }
    // "http://127.0.0.1:<port>" (or https) followed by path.
    std::string Url(const std::string& path) const;

    // Pace of the /slow answers: the delay before the answer, and the body read in pieces of
    // stepBytes with stepDelay between them. A stopping server cuts every wait short.
    void SetSlowPace(std::chrono::milliseconds responseDelay, size_t stepBytes, std::chrono::milliseconds stepDelay);

    // The answer of /body: any bytes, zeros included.
    void SetAnswerBody(std::string body);
    // The answer of path from now on: status and body (any bytes) after delay; a stopping server
    // cuts the delay short and answers nothing.
    void SetRoute(const std::string& path, int status, std::string body,
                  std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    // Requests received whole, in the order they completed.
    std::vector<RecordedHttpRequest> Requests() const;
    size_t RequestCount() const;
    // Requests whose head has arrived, whole or not.
    size_t StartedCount() const;
    // Body bytes received so far over all requests.
    size_t BodyBytesReceived() const;
    // False when the count was not reached within the timeout.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForStarted(size_t count, std::chrono::milliseconds timeout) const;
    // Connections whose TLS handshake failed (the peer refused the certificate).
    size_t FailedHandshakeCount() const;

private:
    struct Connection;
    struct TlsContext;

    void AcceptLoop();
    void Serve(Connection& connection);
    void CloseConnection(Connection& connection);
    bool SleepUnlessStopping(std::chrono::milliseconds duration) const;

    Security security;
    int listenSocket = -1;
    uint16_t port = 0;
    std::unique_ptr<TlsContext> tls;
    std::atomic<bool> stopping{false};
    std::thread acceptThread;

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<RecordedHttpRequest> requests;
    size_t startedCount = 0;
    size_t bodyBytesReceived = 0;
    size_t failedHandshakes = 0;
    std::chrono::milliseconds slowResponseDelay{300};
    size_t slowStepBytes = 4096;
    std::chrono::milliseconds slowStepDelay{5};
    std::string answerBody;
    struct Route
    {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    std::map<std::string, Route> routes;
};
