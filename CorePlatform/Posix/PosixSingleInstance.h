// The single-instance guard (stands in for the Windows named mutex of the program and the
// search for the first instance's window): an abstract Unix-domain socket whose name is made
// from the mutex text, the user id and the folder that holds the user folders
// ($XDG_DATA_HOME). Binding the name is holding the mutex; the kernel frees the name when
// the process ends, however it ends, so a crashed instance never blocks the next start.
// Processes that keep their files in different folders never meet.
//
// A second instance connects to the name to ask the first to bring its window to the
// front; the first takes such requests on its main thread without ever waiting: a peer
// whose byte has not come yet is looked at again on the next take, and one that stays
// silent for kSilentPeerMilliseconds is dropped. Only processes of the same user are
// heard: an abstract socket has no permissions of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PosixSingleInstance
{
public:
    // Room of the socket address for the name, without its leading zero byte.
    static constexpr int32_t kMaxNameLength = 107;
    // How long a connected peer may take to send its request.
    static constexpr uint32_t kSilentPeerMilliseconds = 250;
    // Peers waited on at once; further ones are turned away until these are done.
    static constexpr size_t kMaxWaitingPeers = 16;

    PosixSingleInstance() = default;
    // Closes the socket; the name is free again.
    ~PosixSingleInstance();
    PosixSingleInstance(const PosixSingleInstance&) = delete;
    PosixSingleInstance& operator=(const PosixSingleInstance&) = delete;

    // Creates the guard named from mutexText. True when this process now holds it. False
    // when another process holds it (IsDuplicate) or the socket failed (FailureText).
    bool Create(const char* mutexText);
    bool IsHeld() const { return socketHandle >= 0; }
    bool IsDuplicate() const { return isDuplicate; }
    // Why Create failed without finding another instance; empty otherwise.
    const char* FailureText() const { return failureText.c_str(); }

    // For a duplicate: asks the holder to bring its window to the front. True when the
    // request was handed over; the holder takes it at its next look.
    bool AskToComeToFront();
    // For the holder: takes every request waiting now, without blocking. The number of
    // requests from processes of this user. Peers still silent are kept for the next take.
    int32_t TakeComeToFrontRequests();

    // The abstract name of the guard (without the leading zero byte).
    static std::string MakeName(const char* mutexText, uint32_t userId, const char* dataFolder);
    // The user's data folder with its links and dots resolved, as the guard's name holds it.
    static std::string ResolvedDataFolder();

private:
    struct WaitingPeer
    {
        int connection = -1;
        uint32_t acceptedAtMs = 0;
    };

    void AcceptPeers();
    // Whether the peer is done with: it sent its byte, closed, failed or stayed silent too long.
    bool ReadPeer(const WaitingPeer& peer, uint32_t nowMs, int32_t& requestCount) const;

    int socketHandle = -1;
    std::vector<WaitingPeer> waitingPeers;
    bool isDuplicate = false;
    std::string name;
    std::string failureText;
};
