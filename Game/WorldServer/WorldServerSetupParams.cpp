/*
 * Fills in a host's start record for a new or a saved game, and logs the result. The two new-game
 * presets share SetupNewGame and then differ in how they prepare the lobby; the saved-game preset
 * reads the file's header and takes the seats from it. The presets write only the fields they
 * decide, so what the caller set before, such as the port, the password or the log files, stays.
 */
#include "Game/WorldServer/WorldServerSetupParams.h"

#include "Core/Utility/Output.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/Qor/GameRewardInfoText.h"
#include "Game/World/Save/WorldSaveHeader.h"
#include "Game/World/World.h"
#include "Game/World/WorldGameMode.h"

namespace
{
// "> ", the key padded to 35 characters, "= " and the value.
void PrintSetupLine(const char* key, const char* value)
{
    OUTPUT_PRINT("> %-35s= %s", key, value);
}
}

// Both callers run this before they touch the lobby, which it leaves alone. FileName is not
// cleared either: SetupType decides whether ReadSavedGameHeader will use it.
void WorldServerSetupParams::SetupNewGame(const WorldGameMode& gameMode, int32_t seed)
{
    SetupType = WorldServerSetupType::StartNewGame;
    WorldGameModeId = gameMode.id.GetBuffer();
    RandomSeed = seed;
    WillExecuteAnyCommands = true;
}

void WorldServerSetupParams::SetupForCustomGame(const WorldGameMode& gameMode, Qor::LobbyMode lobbyMode, int32_t seed)
{
    SetupNewGame(gameMode, seed);
    // The lobby is edited in place here: parameters not assigned keep their values, and
    // changeNumber rises by one on each call instead of starting over.
    lobby.params.SetWorldGameModeId(gameMode.id.GetBuffer());
    lobby.params.lobbyMode = lobbyMode;
    lobby.playerSlots.Setup(gameMode.playerSlotConfiguration, gameMode.aiDifficulty);
    ++lobby.changeNumber;
    lobby.initialLobbyState = LobbyState::GameSetup;
    lobby.state = LobbyState::GameSetup;
}

void WorldServerSetupParams::SetupForGivenSlots(const WorldGameMode& gameMode, Qor::LobbyMode lobbyMode, int32_t seed,
                                                const PlayerSlots& slots)
{
    SetupNewGame(gameMode, seed);
    // Built fresh, so the parameters passed on hold nothing from the record's current
    // lobby.params, unlike the custom game's edit in place.
    LobbyParams params;
    params.SetWorldGameModeId(gameMode.id.GetBuffer());
    params.lobbyMode = lobbyMode;
    lobby.SetupForOfflineGame(params, slots, true);
}

void WorldServerSetupParams::SetupForSavedGame(const char* savedGameFileName)
{
    // SetupType and FileName must be set before the header is read, because ReadSavedGameHeader
    // checks the one and opens the other. RandomSeed and WorldGameModeId are not set here: a fresh
    // record keeps the seed -1 and an empty mode id.
    SetupType = WorldServerSetupType::LoadSavedGame;
    FileName = savedGameFileName;
    WillExecuteAnyCommands = true;
    const std::unique_ptr<WorldSaveHeader> header = ReadSavedGameHeader();
    if (header == nullptr)
    {
        REPORT_ERROR("WorldServerSetupParams : The saved game's seats could not be read; the lobby is kept: %s",
                     FileName.GetBuffer());
        // The caller gets no result to test: the record still says LoadSavedGame, with FileName
        // set and commands enabled.
        return;
    }
    // The seats' connections, loading and playing states were the saving host's: none of its
    // clients is this host's, and a seat kept as connected could never be joined again.
    PlayerSlots seats = header->playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
    {
        PlayerSlot& seat = seats.Slot(i);
        // Only these three states go back to their defaults; the rest of the seat stays as saved.
        seat._serverState = PlayerSlotServerState();
        seat._humanLoadState = PlayerSlotHumanLoadState();
        seat._humanPlayState = PlayerSlotHumanPlayState();
    }
    lobby.SetupWithoutLobby(seats);
}

std::unique_ptr<WorldSaveHeader> WorldServerSetupParams::ReadSavedGameHeader() const
{
    if (!ASSERT_AS(SetupType == WorldServerSetupType::LoadSavedGame,
                   "setupType == WorldServerSetupType::LoadSavedGame"))
        return nullptr;
    auto header = std::make_unique<WorldSaveHeader>();
    // Returning null frees the header, so a partly read one never reaches the caller.
    if (!World::ReadSaveHeaderOf("Server", FileName.GetBuffer(), *header))
        return nullptr;
    return header;
}

void WorldServerSetupParams::Print() const
{
    OUTPUT_PRINT("> %-32s= %s", "SetupType", ToString(SetupType));
    PrintSetupLine("GameType", LogEnumText(GameType));
    PrintSetupLine("MatchType", LogEnumText(MatchType));
    PrintSetupLine("WorldGameModeId", WorldGameModeId.GetBuffer());
    PrintSetupLine("FileName", FileName.GetBuffer());
    // The temporary FixedString lives until the end of the statement, so its buffer outlasts the
    // call; a pointer kept for a later line would dangle.
    PrintSetupLine("RandomSeed", FixedString<32>("%d", RandomSeed).GetBuffer());
    // int64_t is plain long on some platforms; the cast makes the argument match %lld.
    PrintSetupLine("GameId", FixedString<32>("%lld", static_cast<long long>(GameId)).GetBuffer());
    PrintSetupLine("HasPassword", LogBoolText(!Password.IsEmpty()));
    PrintSetupLine("StartGamePaused", LogBoolText(StartGamePaused));
    PrintSetupLine("WillExecuteAnyCommands", LogBoolText(WillExecuteAnyCommands));
    PrintSetupLine("WillExecuteDebugCommands", LogBoolText(WillExecuteDebugCommands));
    PrintSetupLine("Port", FixedString<32>("%d", Port).GetBuffer());
    // The default of 60 prints as "60.000000 seconds".
    PrintSetupLine("ConnectionTimeout",
                   FixedString<64>("%f seconds", static_cast<double>(ConnectionTimeout)).GetBuffer());
    PrintSetupLine("LobbyMode", LogEnumText(lobby.params.lobbyMode));
    PrintSetupLine("StrictJoinGame", LogBoolText(StrictJoinGame));
    PrintSetupLine("InfiniteClientPauses", LogBoolText(InfiniteClientPauses));
    PrintSetupLine("SendPacketLogFileName", SendPacketLogFileName.GetBuffer());
    PrintSetupLine("ReceivePacketLogFileName", ReceivePacketLogFileName.GetBuffer());
    PrintSetupLine("WorldEventLogFileName", WorldEventLogFileName.GetBuffer());
    PrintSetupLine("EventCaptureFileName", EventCaptureFileName.GetBuffer());
    PrintSetupLine("RecordFileName", RecordFileName.GetBuffer());
    PrintSetupLine("RecordGameVersion", RecordGameVersion.GetBuffer());
    PrintSetupLine("SaveWhenClientRejoins", LogBoolText(SaveWhenClientRejoins));
    PrintSetupLine("GameRewardInfo", GameRewardInfoText(GameRewardInfo).GetBuffer());
    PrintSetupLine("IsAfkDetectionEnabled", LogBoolText(IsAfkDetectionEnabled));
    PrintSetupLine("IsNoHeroPickedKickingEnabled", LogBoolText(IsNoHeroPickedKickingEnabled));
    PrintSetupLine("HostServerConnectionEndPoint", HostServerConnectionEndPoint.ToString().GetBuffer());
    // The interval shown is the stored one: 12 given to SetInterval prints as 10.
    const WorldServerSetupChecksumParams& checksum = ChecksumParams;
    PrintSetupLine("Checksum",
                   FixedString<256>("{ interval:%d , first:%s , rejoin:%s , quick:%s , save:%s , canForce:%s }",
                                    checksum.interval, LogBoolText(checksum.first), LogBoolText(checksum.rejoin),
                                    LogBoolText(checksum.quick), LogBoolText(checksum.save),
                                    LogBoolText(checksum.canForce))
                       .GetBuffer());
}
