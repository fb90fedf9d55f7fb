// How a host starts: the kind of game, its game mode and seed, which files it writes, how joins
// are judged, how checksums are validated and which behaviours of players it polices. The front
// end, the stress test and the tools fill one through the presets and setters below; the host
// copies it and prints it. It lives in memory only.
#pragma once

#include "Core/Network/IpAddressAndPort.h"
#include "Core/String/FixedString.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/WorldServer/WorldServerNetworkThread.h"
#include "Game/WorldServer/WorldServerSetupChecksumParams.h"
#include "Game/WorldServer/WorldServerSetupType.h"

#include <cstdint>
#include <memory>

class PlayerSlots;
class WorldGameMode;
class WorldSaveHeader;

class WorldServerSetupParams
{
public:
    static constexpr int32_t kTextCapacity = 256;
    using Text = FixedString<kTextCapacity>;

    // A new custom game of the mode: its seats from the mode's configuration, the lobby in game
    // setup.
    void SetupForCustomGame(const WorldGameMode& gameMode, Qor::LobbyMode lobbyMode, int32_t seed);
    // A new game with the seats given (a match-made game): the lobby in hero selection, its
    // countdown started with the lobby mode.
    void SetupForGivenSlots(const WorldGameMode& gameMode, Qor::LobbyMode lobbyMode, int32_t seed,
                            const PlayerSlots& slots);
    // A saved game: its header's seats, no lobby phase. A header that cannot be read is reported
    // and the lobby stays as it was.
    void SetupForSavedGame(const char* savedGameFileName);
    // The header of FileName, for a LoadSavedGame setup only; null, reported, when the file does
    // not open as a saved game or its header does not read.
    std::unique_ptr<WorldSaveHeader> ReadSavedGameHeader() const;

    // Each copies at most 255 characters; a longer text is cut and reported.
    void SetSendPacketLogFileName(const char* fileName) { SendPacketLogFileName = fileName; }
    void SetReceivePacketLogFileName(const char* fileName) { ReceivePacketLogFileName = fileName; }
    void SetWorldEventLogFileName(const char* fileName) { WorldEventLogFileName = fileName; }
    void SetEventCaptureFileName(const char* fileName) { EventCaptureFileName = fileName; }
    void SetRecordFileName(const char* fileName, const char* gameVersion)
    {
        RecordFileName = fileName;
        RecordGameVersion = gameVersion;
    }

    // One line per field, each starting with "> "; the password itself is never printed.
    void Print() const;

    WorldServerSetupType SetupType = kWorldServerSetupTypeUnset;
    Qor::GameType GameType = Qor::GameType::Invalid;
    Qor::MatchType MatchType = Qor::MatchType::Invalid;
    Text WorldGameModeId;
    Text FileName;
    int32_t RandomSeed = -1;
    // Must match a joining client's game id.
    int64_t GameId = 0;
    // Must match while the lobby is in game setup.
    Text Password;
    bool StartGamePaused = false;
    bool WillExecuteAnyCommands = false;
    bool WillExecuteDebugCommands = false;
    // 0 creates no network host.
    int32_t Port = 0;
    float ConnectionTimeout = 60.0f;
    // A connection that has not joined within this is dropped, and so is a joined client that has
    // acknowledged no batch of commands for AckTimeoutMilliseconds.
    int32_t JoinTimeoutMilliseconds = WorldServerNetworkThread::kDefaultJoinTimeoutMilliseconds;
    int32_t AckTimeoutMilliseconds = WorldServerNetworkThread::kDefaultAckTimeoutMilliseconds;
    // The connections one address may hold at once, below the host's slot count.
    int32_t MaxConnectionsPerAddress = 12;
    // The executed commands kept for the clients that still need them; a client that needs more
    // is dropped, and comes back by rejoining with the world's state.
    int32_t CommandHistoryCapacity = 10000;
    Lobby lobby;
    bool StrictJoinGame = false;
    bool InfiniteClientPauses = false;
    bool SaveWhenClientRejoins = false;
    Text SendPacketLogFileName;
    Text ReceivePacketLogFileName;
    Text WorldEventLogFileName;
    Text RecordFileName;
    Text RecordGameVersion;
    Text EventCaptureFileName;
    // Also sent to joining clients.
    Qor::GameRewardInfo GameRewardInfo;
    bool IsAfkDetectionEnabled = false;
    bool IsNoHeroPickedKickingEnabled = false;
    WorldServerSetupChecksumParams ChecksumParams;
    // Printed only.
    IpAddressAndPort HostServerConnectionEndPoint;

private:
    // The new-game fields both new-game presets share.
    void SetupNewGame(const WorldGameMode& gameMode, int32_t seed);
};
