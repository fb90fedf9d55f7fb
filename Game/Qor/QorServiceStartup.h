// The program's start of the online service: the game version the log-in expects, the end points
// of the message connection, the REST interface and the content store, the fake Steam user id of
// the overrides, then the log-in. The build names no end points of its own, so only the "Qor"
// overrides (with "UseQorOverrides" on) name a service; without one the log-in fails at once and
// the program plays offline. Main thread only.
#pragma once

#include <cstdint>

class GameSettings;
class QorClient;
class QorRestClient;

class QorServiceStartup
{
public:
    // rest may be null (nothing is set up then). gameVersion as "%d.%d.%d.%d".
    static void Start(QorClient& client, QorRestClient* rest, const GameSettings& settings, const char* gameVersion);

private:
    // A decimal 64-bit id, or false; the setting's reader in Steam has said what was wrong.
    static bool ReadFakeSteamUserId(const char* text, int64_t& userId);
};
