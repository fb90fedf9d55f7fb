#include "CorePlatform/Posix/PosixSingleInstance.h"

#include "Core/Time/MillisecondClock.h"
#include "Core/Type/StringHash.h"
#include "CorePlatform/Posix/PosixFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace
{
// The one byte a request carries.
constexpr char kComeToFrontRequest = 'F';
constexpr int kListenBacklog = 8;

// The address of an abstract name: a zero byte, then the name, not zero-terminated.
socklen_t MakeAddress(sockaddr_un& address, const std::string& name)
{
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

std::string ErrorText(const char* call, int error)
{
    return std::string(call) + " failed: " + std::strerror(error);
}

bool IsSameUser(int connection)
{
    ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}
}

PosixSingleInstance::~PosixSingleInstance()
{
    for (const WaitingPeer& peer : waitingPeers)
        close(peer.connection);
    if (socketHandle >= 0)
        close(socketHandle);
}

std::string PosixSingleInstance::MakeName(const char* mutexText, uint32_t userId, const char* dataFolder)
{
    char suffix[64];
    std::snprintf(suffix, sizeof(suffix), " uid %u folder %08x", userId, ComputeStringHash(dataFolder));
    std::string result(mutexText);
    const size_t room = static_cast<size_t>(kMaxNameLength) - std::strlen(suffix);
    if (result.size() > room)
        result.resize(room);
    return result + suffix;
}

std::string PosixSingleInstance::ResolvedDataFolder()
{
    // The folder as the system finds it: the default folder, the same written another way or reached
    // through a link is one folder and so one instance.
    const std::string written = PosixFileSystem::LocalAppDataFolder();
    std::error_code error;
    std::string resolved = std::filesystem::weakly_canonical(written, error).string();
    if (error)
        resolved = written;
    while (resolved.size() > 1 && resolved.back() == '/')
        resolved.pop_back();
    return resolved;
}

bool PosixSingleInstance::Create(const char* mutexText)
{
    if (socketHandle >= 0)
        return true;
    isDuplicate = false;
    failureText.clear();
    name = MakeName(mutexText, static_cast<uint32_t>(getuid()), ResolvedDataFolder().c_str());

    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0)
    {
        failureText = ErrorText("socket", errno);
        return false;
    }
    sockaddr_un address;
    const socklen_t addressLength = MakeAddress(address, name);
    if (bind(handle, reinterpret_cast<const sockaddr*>(&address), addressLength) != 0)
    {
        const int error = errno;
        close(handle);
        if (error == EADDRINUSE)
            isDuplicate = true;
        else
            failureText = ErrorText("bind", error);
        return false;
    }
    if (listen(handle, kListenBacklog) != 0)
    {
        // The name is held all the same; only the requests of later instances are lost.
        failureText = ErrorText("listen", errno);
    }
    socketHandle = handle;
    return true;
}

bool PosixSingleInstance::AskToComeToFront()
{
    if (name.empty())
        return false;
    // Non-blocking: an instance that hangs with a full backlog must not hang this one too.
    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0)
        return false;
    sockaddr_un address;
    const socklen_t addressLength = MakeAddress(address, name);
    bool isSent = false;
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0)
        isSent = send(handle, &kComeToFrontRequest, 1, MSG_NOSIGNAL) == 1;
    close(handle);
    return isSent;
}

int32_t PosixSingleInstance::TakeComeToFrontRequests()
{
    if (socketHandle < 0)
        return 0;
    AcceptPeers();
    int32_t requestCount = 0;
    const uint32_t nowMs = GetMillisecondTime();
    size_t kept = 0;
    for (const WaitingPeer& peer : waitingPeers)
    {
        if (ReadPeer(peer, nowMs, requestCount))
            close(peer.connection);
        else
            waitingPeers[kept++] = peer;
    }
    waitingPeers.resize(kept);
    return requestCount;
}

void PosixSingleInstance::AcceptPeers()
{
    const uint32_t nowMs = GetMillisecondTime();
    for (;;)
    {
        const int connection = accept4(socketHandle, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            return;
        if (!IsSameUser(connection) || waitingPeers.size() >= kMaxWaitingPeers)
            close(connection);
        else
            waitingPeers.push_back({connection, nowMs});
    }
}

bool PosixSingleInstance::ReadPeer(const WaitingPeer& peer, uint32_t nowMs, int32_t& requestCount) const
{
    char request = 0;
    const ssize_t received = recv(peer.connection, &request, 1, MSG_DONTWAIT);
    if (received == 1)
    {
        if (request == kComeToFrontRequest)
            ++requestCount;
        return true;
    }
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return nowMs - peer.acceptedAtMs >= kSilentPeerMilliseconds;
    return true;
}
