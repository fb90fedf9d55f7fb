// The single-instance guard (stands in for the Windows named mutex of the program and the
// search for the first instance's window): an abstract Unix-domain socket whose name is made
// from the mutex text, the user id and the folder that holds the user folders
// ($XDG_DATA_HOME). Binding the name is holding the mutex; the kernel frees the name when
// the process ends, however it ends, so a crashed instance never blocks the next start.
// Processes that keep their files in different folders never meet.
//
// A second instance connects to the name to ask the first to bring its window to the
// front; the first takes such requests on its main thread. Only processes of the same
// user are heard: an abstract socket has no permissions of its own.
#pragma once

#include <cstdint>
#include <string>

class PosixSingleInstance
{
public:
    // Room of the socket address for the name, without its leading zero byte.
    static constexpr int32_t kMaxNameLength = 107;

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
    // requests from processes of this user.
    int32_t TakeComeToFrontRequests();

    // The abstract name of the guard (without the leading zero byte).
    static std::string MakeName(const char* mutexText, uint32_t userId, const char* dataFolder);
    // The user's data folder with its links and dots resolved, as the guard's name holds it.
    static std::string ResolvedDataFolder();

private:
    int socketHandle = -1;
    bool isDuplicate = false;
    std::string name;
    std::string failureText;
};
