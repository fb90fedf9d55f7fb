/*
 * Serves HTTP/1.1 on the loopback interface for tests, with one thread that accepts and one more
 * per connection. A connection thread does the TLS handshake if there is one, reads the head, then
 * the body, records a whole request and writes one answer chosen by its target. Test threads set
 * answers and read counters through the same mutex, and a condition variable wakes those waiting
 * for a count. Connection objects stay in their list until the server is destroyed, which raises
 * the stop flag, joins the accept thread, shuts open sockets down and joins the rest. A separate
 * parser splits a recorded multipart body into its parts.
 */
#include "Support/TestHttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Reading stops once this much has arrived without a blank line; such a connection is closed with
// nothing recorded or answered.
constexpr size_t kMaxHeadSize = 64 * 1024;

bool TestHttpServerEqualNoCase(const std::string& a, const std::string& b)
{
    // The size test comes first because this form of std::equal would read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower is undefined for a negative char, which bytes
               // above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips spaces and tabs in front, and also line ends behind; text of blanks alone gives an empty
// string.
std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return "";
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

const char* ReasonPhrase(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // Other codes, reachable through /status/NNN or SetRoute, still need some text here; clients
    // go by the number.
    default:
        return "Status";
    }
}
} // namespace

bool RecordedHttpRequest::HasHeader(const std::string& name) const
{
    for (const auto& header : headers)
    {
        if (TestHttpServerEqualNoCase(header.first, name))
            return true;
    }
    return false;
}

std::string RecordedHttpRequest::Header(const std::string& name) const
{
    for (const auto& header : headers)
    {
        if (TestHttpServerEqualNoCase(header.first, name))
            return header.second;
    }
    return "";
}

// Walks the body from delimiter to delimiter. Malformed framing returns an empty list and drops
// the parts already gathered, so a test never sees half a form.
std::vector<MultipartPart> ParseMultipartBody(const RecordedHttpRequest& request)
{
    std::vector<MultipartPart> parts;
    const std::string contentType = request.Header("Content-Type");
    const size_t boundaryAt = contentType.find("boundary=");
    if (contentType.rfind("multipart/form-data", 0) != 0 || boundaryAt == std::string::npos)
        return parts;
    // The 9 is the length of "boundary=". Everything after it is taken as the boundary, so it has
    // to be the last parameter and unquoted: "boundary=abc" gives the delimiter "--abc".
    const std::string delimiter = "--" + contentType.substr(boundaryAt + 9);
    const std::string& body = request.body;

    size_t at = body.find(delimiter);
    while (at != std::string::npos)
    {
        at += delimiter.size();
        if (body.compare(at, 2, "--") == 0)
            break; // the closing delimiter
        if (body.compare(at, 2, "\r\n") != 0)
            return {};
        at += 2;
        const size_t headEnd = body.find("\r\n\r\n", at);
        if (headEnd == std::string::npos)
            return {};
        MultipartPart part;
        size_t line = at;
        while (line < headEnd)
        {
            // The head's last line ends exactly at headEnd, so the step of two beyond it ends the
            // loop.
            size_t lineEnd = body.find("\r\n", line);
            if (lineEnd == std::string::npos || lineEnd > headEnd)
                lineEnd = headEnd;
            const std::string header = body.substr(line, lineEnd - line);
            const size_t colon = header.find(':');
            if (colon != std::string::npos)
            {
                const std::string name = header.substr(0, colon);
                const std::string value = Trim(header.substr(colon + 1));
                if (TestHttpServerEqualNoCase(name, "Content-Type"))
                    part.contentType = value;
                else if (TestHttpServerEqualNoCase(name, "Content-Disposition"))
                {
                    const auto quoted = [&value](const std::string& key) {
                        // The leading "; " keeps the key name from matching inside filename="...".
                        const size_t keyAt = value.find("; " + key + "=\"");
                        if (keyAt == std::string::npos)
                            return std::string();
                        // The 4 covers "; " before the key and =" after it. In form-data; name="a"
                        // the match is at 9, so the value begins at 9 + 4 + 4 = 17, on the a.
                        const size_t begin = keyAt + key.size() + 4;
                        return value.substr(begin, value.find('"', begin) - begin);
                    };
                    part.name = quoted("name");
                    part.fileName = quoted("filename");
                }
            }
            line = lineEnd + 2;
        }
        const size_t contentBegin = headEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not the content. Searching
        // for both together keeps line breaks inside the content, and lets an empty part match
        // right at contentBegin.
        const size_t next = body.find("\r\n" + delimiter, contentBegin);
        if (next == std::string::npos)
            return {};
        part.content = body.substr(contentBegin, next - contentBegin);
        parts.push_back(part);
        // Skips that line break so that at stands on the delimiter again, as the top of the loop
        // expects. With content from 60 and next at 65, the content is 5 bytes and at becomes 67.
        at = next + 2;
    }
    return parts;
}

// Holds the server's key and certificate for all its TLS connections. A failed SSL_CTX_new leaves
// context null, which the server's constructor checks.
struct TestHttpServer::TlsContext
{
    TlsContext()
    {
        // A certificate for 127.0.0.1, signed by its own key: valid in form, trusted by no store.
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // Version numbers count from zero in X.509, so 2 means version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago until an hour from now; a server kept longer than that presents
        // an expired certificate.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // This name is still owned by the certificate and must not be freed here.
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        // The signature covers the fields set above, so signing has to come after all of them.
        X509_sign(certificate, key, EVP_sha256());
        context = SSL_CTX_new(TLS_server_method());
        if (context != nullptr)
        {
            SSL_CTX_use_certificate(context, certificate);
            SSL_CTX_use_PrivateKey(context, key);
        }
        // The SSL context holds its own references to both, so the local ones can go.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    ~TlsContext() { SSL_CTX_free(context); }

    SSL_CTX* context = nullptr;
};

// One accepted socket and the thread that serves it. The socket is -1 once closed, and ssl is null
// on a plain connection, which is how Read and Write pick their path.
struct TestHttpServer::Connection
{
    int socket = -1;
    SSL* ssl = nullptr;
    std::thread thread;

    // Bytes read, 0 at the end of the stream or on failure.
    size_t Read(char* buffer, size_t size)
    {
        if (ssl != nullptr)
        {
            const int got = SSL_read(ssl, buffer, static_cast<int>(size));
            return got > 0 ? static_cast<size_t>(got) : 0;
        }
        for (;;)
        {
            // The accept loop sets a receive timeout, so a silent peer makes this fail after five
            // seconds and counts as the end of the stream.
            const ssize_t got = recv(socket, buffer, size, 0);
            if (got < 0 && errno == EINTR)
                continue;
            return got > 0 ? static_cast<size_t>(got) : 0;
        }
    }

    // Loops because one call may take only part of the data; sent marks how far it got. False
    // means the peer is gone or the send timed out.
    bool Write(const std::string& data)
    {
        size_t sent = 0;
        while (sent < data.size())
        {
            if (ssl != nullptr)
            {
                const int put = SSL_write(ssl, data.data() + sent, static_cast<int>(data.size() - sent));
                if (put <= 0)
                    return false;
                sent += static_cast<size_t>(put);
                continue;
            }
            // MSG_NOSIGNAL covers the plain path only; SSL_write has no such flag and relies on
            // SIGPIPE being ignored by the constructor.
            const ssize_t put = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            sent += static_cast<size_t>(put);
        }
        return true;
    }
};

// Any failure leaves listenSocket at -1 and starts no thread, so a test should check IsListening
// before using the port.
TestHttpServer::TestHttpServer(Security securityKind)
    : security(securityKind)
{
    // A peer that hangs up while a TLS answer is written must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    if (security == Security::SelfSignedTls)
    {
        tls = std::make_unique<TlsContext>();
        if (tls->context == nullptr)
            return;
    }
    listenSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenSocket < 0)
        return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listenSocket, 16) != 0 || getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        close(listenSocket);
        listenSocket = -1;
        return;
    }
    port = ntohs(address.sin_port);
    // Started last, when the socket already listens and the port is known, so a client may connect
    // as soon as the constructor returns.
    acceptThread = std::thread(&TestHttpServer::AcceptLoop, this);
}

// The order matters: with the accept thread joined first, the list can no longer grow while it is
// walked below.
TestHttpServer::~TestHttpServer()
{
    stopping = true;
    if (acceptThread.joinable())
        acceptThread.join();
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto& connection : connections)
        {
            // Wakes a thread blocked in a read or write on this socket; otherwise the join below
            // could wait for the socket timeout.
            if (connection->socket >= 0)
                shutdown(connection->socket, SHUT_RDWR);
        }
    }
    // Joined without the lock, because a finishing thread takes it in CloseConnection and would
    // otherwise deadlock with this one.
    for (auto& connection : connections)
    {
        if (connection->thread.joinable())
            connection->thread.join();
    }
    if (listenSocket >= 0)
        close(listenSocket);
}

std::string TestHttpServer::Url(const std::string& path) const
{
    // The path is appended as given, so it should begin with a slash.
    return std::string(security == Security::Plain ? "http" : "https") + "://127.0.0.1:" + std::to_string(port) + path;
}

void TestHttpServer::SetSlowPace(std::chrono::milliseconds responseDelay, size_t stepBytes,
                                 std::chrono::milliseconds stepDelay)
{
    std::lock_guard<std::mutex> guard(lock);
    slowResponseDelay = responseDelay;
    // A step of 0 would make each read return 0, which the body loop takes for the end of the
    // stream.
    slowStepBytes = std::max<size_t>(stepBytes, 1);
    slowStepDelay = stepDelay;
}

void TestHttpServer::SetAnswerBody(std::string body)
{
    std::lock_guard<std::mutex> guard(lock);
    answerBody = std::move(body);
}

void TestHttpServer::SetRoute(const std::string& path, int status, std::string body, std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> guard(lock);
    // Replaces an earlier route of the same path. Requests look the route up once whole, so one
    // still sending its body gets the new answer.
    routes[path] = Route{status, std::move(body), delay};
}

std::vector<RecordedHttpRequest> TestHttpServer::Requests() const
{
    std::lock_guard<std::mutex> guard(lock);
    return requests;
}

size_t TestHttpServer::RequestCount() const
{
    std::lock_guard<std::mutex> guard(lock);
    return requests.size();
}

size_t TestHttpServer::StartedCount() const
{
    std::lock_guard<std::mutex> guard(lock);
    return startedCount;
}

size_t TestHttpServer::BodyBytesReceived() const
{
    std::lock_guard<std::mutex> guard(lock);
    // Counts raw bytes after the head, including chunk size lines and their line breaks. No
    // notification follows a change, so a test has to poll this.
    return bodyBytesReceived;
}

size_t TestHttpServer::FailedHandshakeCount() const
{
    std::lock_guard<std::mutex> guard(lock);
    return failedHandshakes;
}

bool TestHttpServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> guard(lock);
    // The count runs from the server's start and is never reset; if it is already reached, this
    // returns at once.
    return changed.wait_for(guard, timeout, [&] { return requests.size() >= count; });
}

bool TestHttpServer::WaitForStarted(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> guard(lock);
    return changed.wait_for(guard, timeout, [&] { return startedCount >= count; });
}

// Sleeps in slices of at most 5 ms so that a stop is noticed quickly. True means the full time
// passed, false that the server is stopping and the caller should give up.
bool TestHttpServer::SleepUnlessStopping(std::chrono::milliseconds duration) const
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!stopping)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(5)));
    }
    return false;
}

void TestHttpServer::AcceptLoop()
{
    while (!stopping)
    {
        pollfd waiting = {listenSocket, POLLIN, 0};
        // The 20 ms limit brings the loop back to the stop flag even when nobody connects.
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int socket = accept4(listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        // Bounds a peer that stops talking; a stopping server also shuts the socket down.
        timeval timeout = {5, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));

        std::lock_guard<std::mutex> guard(lock);
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        // The list holds pointers, so this reference stays valid when the vector grows and moves
        // them.
        Connection& served = *connection;
        connections.push_back(std::move(connection));
        // The lock is held until the thread is stored.
        served.thread = std::thread([this, &served] { Serve(served); });
    }
}

// Runs on the connection's own thread and handles a single request. Each way out passes through
// CloseConnection once, after the SSL object is freed.
void TestHttpServer::Serve(Connection& connection)
{
    if (tls != nullptr)
    {
        connection.ssl = SSL_new(tls->context);
        SSL_set_fd(connection.ssl, connection.socket);
        if (SSL_accept(connection.ssl) != 1)
        {
            ERR_clear_error();
            {
                std::lock_guard<std::mutex> guard(lock);
                ++failedHandshakes;
            }
            changed.notify_all();
            SSL_free(connection.ssl);
            connection.ssl = nullptr;
            CloseConnection(connection);
            return;
        }
    }

    std::string data;
    char buffer[16 * 1024];
    size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos && data.size() < kMaxHeadSize)
    {
        const size_t got = connection.Read(buffer, sizeof(buffer));
        if (got == 0)
            break;
        data.append(buffer, got);
    }

    RecordedHttpRequest request;
    bool complete = false;
    if (headEnd != std::string::npos)
    {
        const std::string head = data.substr(0, headEnd);
        // Reads do not stop at the blank line, so the start of the body, or all of it, may already
        // be here.
        std::string rest = data.substr(headEnd + 4);
        size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const size_t space1 = requestLine.find(' ');
        const size_t space2 = requestLine.find(' ', space1 + 1);
        request.method = requestLine.substr(0, space1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 6 - 3 - 1 = 2
        // characters from 4: "/a".
        request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
        while (lineEnd != std::string::npos)
        {
            const size_t begin = lineEnd + 2;
            lineEnd = head.find("\r\n", begin);
            const std::string line =
                head.substr(begin, lineEnd == std::string::npos ? std::string::npos : lineEnd - begin);
            const size_t colon = line.find(':');
            if (colon != std::string::npos)
                request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        {
            std::lock_guard<std::mutex> guard(lock);
            // Counted before any of the body is awaited, so a test can act in the middle of an
            // upload.
            ++startedCount;
        }
        changed.notify_all();

        const bool slow = request.target.rfind("/slow", 0) == 0;
        size_t stepBytes = sizeof(buffer);
        std::chrono::milliseconds stepDelay{0};
        std::chrono::milliseconds responseDelay{0};
        if (slow)
        {
            std::lock_guard<std::mutex> guard(lock);
            // Capped at the buffer's size, since readMore reads this many bytes into it. The pace
            // is copied once, so later changes do not touch this request.
            stepBytes = std::min(slowStepBytes, sizeof(buffer));
            stepDelay = slowStepDelay;
            responseDelay = slowResponseDelay;
        }
        if (TestHttpServerEqualNoCase(request.Header("Expect"), "100-continue"))
            connection.Write("HTTP/1.1 100 Continue\r\n\r\n");

        // Reads more of the body into rest; false at the end of the stream.
        const auto readMore = [&]() {
            // The pause comes before the read; body bytes that arrived with the head are not
            // paced.
            if (slow && !SleepUnlessStopping(stepDelay))
                return false;
            const size_t got = connection.Read(buffer, stepBytes);
            if (got == 0)
                return false;
            rest.append(buffer, got);
            std::lock_guard<std::mutex> guard(lock);
            bodyBytesReceived += got;
            return true;
        };
        {
            std::lock_guard<std::mutex> guard(lock);
            bodyBytesReceived += rest.size();
        }

        request.wasChunked = TestHttpServerEqualNoCase(request.Header("Transfer-Encoding"), "chunked");
        if (request.wasChunked)
        {
            size_t at = 0;
            for (;;)
            {
                size_t sizeEnd;
                while ((sizeEnd = rest.find("\r\n", at)) == std::string::npos)
                {
                    if (!readMore())
                        break;
                }
                if (sizeEnd == std::string::npos)
                    break;
                // Parsing stops at the first character that is not a hex digit, so the line break
                // or a chunk extension ends the number.
                const size_t chunkSize = std::strtoul(rest.c_str() + at, nullptr, 16);
                const size_t chunkBegin = sizeEnd + 2;
                // Waits for the chunk and the line break after it. For "5\r\nhello\r\n0\r\n\r\n"
                // the first chunk starts at 3 and needs 3 + 5 + 2 = 10 bytes; the next size is
                // read at 10, and the closing chunk needs 15.
                while (rest.size() < chunkBegin + chunkSize + 2)
                {
                    if (!readMore())
                        break;
                }
                if (rest.size() < chunkBegin + chunkSize + 2)
                    break;
                if (chunkSize == 0)
                {
                    complete = true;
                    break;
                }
                request.body.append(rest, chunkBegin, chunkSize);
                at = chunkBegin + chunkSize + 2;
            }
        }
        else
        {
            // A missing header reads as an empty string and gives 0, so a request without a body
            // is complete at once.
            const size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
            while (rest.size() < length)
            {
                if (!readMore())
                    break;
            }
            complete = rest.size() >= length;
            // Bytes beyond the announced length are dropped, as the connection serves no second
            // request.
            request.body = rest.substr(0, length);
        }

        // A request cut short is neither recorded nor answered; its connection is just closed.
        if (complete)
        {
            {
                std::lock_guard<std::mutex> guard(lock);
                // Recorded before the answer is written, so a client that has its answer can rely
                // on finding the request in Requests.
                requests.push_back(request);
            }
            changed.notify_all();
            int status = 200;
            std::string body = "{\"ok\":true}";
            if (request.target.rfind("/status/", 0) == 0)
            {
                // The 8 skips "/status/", so "/status/404" gives 404.
                status = std::atoi(request.target.c_str() + 8);
                body = "{\"status\":" + std::to_string(status) + "}";
            }
            else if (request.target == "/body")
            {
                std::lock_guard<std::mutex> guard(lock);
                body = answerBody;
            }
            bool isRouted = false;
            std::chrono::milliseconds routeDelay{0};
            {
                std::lock_guard<std::mutex> guard(lock);
                // Looked up after the built-in paths so that a route wins over them: "/a?x=1" is
                // tried whole, then as "/a". The entry is copied so that its delay runs without
                // the lock.
                auto route = routes.find(request.target);
                if (route == routes.end())
                    route = routes.find(request.target.substr(0, request.target.find('?')));
                if (route != routes.end())
                {
                    isRouted = true;
                    status = route->second.status;
                    body = route->second.body;
                    routeDelay = route->second.delay;
                }
            }
            const bool isHead = request.method == "HEAD";
            const auto answer = [&]() {
                // Content-Length gives the full body's size for HEAD too, although no body
                // follows.
                connection.Write(
                    "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) +
                    "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + (isHead ? std::string() : body));
            };
            if (isRouted)
            {
                if (SleepUnlessStopping(routeDelay))
                    answer();
            }
            else if (request.target == "/stall")
            {
                // Announces 1000 bytes but sends 11, so the client goes on waiting for the rest.
                connection.Write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n"
                                 "Connection: close\r\n\r\n{\"stalled\":");
                while (SleepUnlessStopping(std::chrono::milliseconds(50)))
                {
                }
            }
            else if (!slow || SleepUnlessStopping(responseDelay))
            {
                answer();
            }
        }
    }

    if (connection.ssl != nullptr)
    {
        // Sends the TLS closing notice while the socket is still open, so the client can tell a
        // finished answer from a cut one.
        SSL_shutdown(connection.ssl);
        SSL_free(connection.ssl);
        connection.ssl = nullptr;
    }
    CloseConnection(connection);
}

void TestHttpServer::CloseConnection(Connection& connection)
{
    // Under the lock, so that a stopping server never shuts down a number already reused.
    std::lock_guard<std::mutex> guard(lock);
    close(connection.socket);
    // Tells the destructor that there is nothing left to shut down.
    connection.socket = -1;
}
