// The program's one wrapper of its online platform: starts it, knows whether it runs and owns the
// platform services the game reaches through it, of which the cloud files are here. The program
// runs without the platform as well: every dependent feature then answers "nothing" (no user id,
// no cloud files) and the program goes on. Main thread only.
#pragma once

#include "Game/Steam/SteamRemoteStorageManager.h"

#include <cstdint>

class Steam
{
public:
    Steam() = default;
    Steam(const Steam&) = delete;
    Steam& operator=(const Steam&) = delete;

    // Starts the platform (g_onlinePlatform) and the cloud files; not when dumping meta data.
    void Setup();
    // After the user files are saved: the cloud closes (no file may be open) and the platform stops.
    void Teardown();

    // Set by a successful start; the settings archiver tests it before using the cloud.
    bool IsSetup() const { return isSetup; }
    // 0 until the user is known.
    uint64_t GetUserId() const { return userId; }
    SteamRemoteStorageManager& GetRemoteStorageManager() { return remoteStorageManager; }

private:
    bool isSetup = false;
    uint64_t userId = 0;
    SteamRemoteStorageManager remoteStorageManager;
};

// Owned by the program entry; null before its creation and after its deletion.
extern Steam* g_steam;
