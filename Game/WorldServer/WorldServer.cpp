/*
 * Runs a match on the host, from the lobby through the ticks to teardown. Setup opens the network
 * and the lobby, StartGame loads the world and tells the clients to do the same, and Update runs
 * ticks once the connected humans have loaded. Commands of players and of the host itself wait in
 * receivedCommands, get the current tick when they are executed and move to commandHistory. From
 * there they are sent to each client again until it acknowledges them, so the history may shrink
 * only as far as the slowest client allows. Teardown resets the state so that Setup can run again.
 */
#include "Game/WorldServer/WorldServer.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/Core/Game.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/DebugWorldSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/Commands/WritableQueuedCommandsRange.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>
#include <ctime>

namespace
{
// Null without a command system; ReceiveCommand ignores a null, so its result can be passed
// straight on.
Command* CreateCommand(CommandId id)
{
    if (!ASSERT(g_commandDefSystem != NULL))
        return nullptr;
    return g_commandDefSystem->CreateCommand(id);
}

}

WorldServer::WorldServer(DebugLatency* latency)
    : network(*this, eventCapture, latency)
{
    // World and network share one capture, so both record into the same place.
    world.SetWorldServer(this, &eventCapture);
}

// The owner is expected to have called Teardown already; the checks report what it left.
WorldServer::~WorldServer()
{
    ASSERT(!isSetup);
    ASSERT(!isGameStarted);
    ASSERT(!isInPostGame);
    ASSERT(!areAllHumansFinishedLoading);
    ASSERT_AS(!eventCapture.IsOpen(), "_file == NULL");
    ASSERT_AS(receivedCommands.Count() == 0, "queuedCommands.Count() == 0");
    ASSERT_AS(commandHistory.Count() == 0, "queuedCommands.Count() == 0");
    // What a report above left behind still goes, so nothing leaks.
    Teardown();
    // Teardown returns at once when the server is not set up, so the queues are emptied here for
    // that case too.
    receivedCommands.Clear();
    commandHistory.Clear();
    pause.SetPaused(false);
}

// When not set up it reports and still returns the record, which then holds the defaults. Teardown
// resets the record in place, so a reference kept across it changes its contents.
const WorldServerSetupParams& WorldServer::GetSetupParams() const
{
    ASSERT(isSetup);
    return setupParams;
}

void WorldServer::Setup(const WorldServerSetupParams& params)
{
    if (!ASSERT(!isSetup))
        return;
    OUTPUT_PRINT("%s", "");
    OUTPUT_PRINT("WorldServer Setup");
    OUTPUT_PRINT("-----------------");
    params.Print();
    OUTPUT_PRINT("-----------------");
    OUTPUT_PRINT("%s", "");
    // Set before the work below, because StartGame refuses to run without it and a saved game
    // calls it from here.
    isSetup = true;
    setupParams = params;
    startTime = static_cast<int64_t>(std::time(nullptr));
    // A copy: joins and picks change this lobby, while the one in setupParams stays as it was
    // given.
    lobby = setupParams.lobby;
    if (!setupParams.WorldEventLogFileName.IsEmpty())
        world.OpenEventLog(setupParams.WorldEventLogFileName.GetBuffer(), false);
    network.SetLastSentLobby(lobby);
    // With port 0 no host is opened; the rest of the setup goes on as usual.
    if (setupParams.Port != 0)
        network.CreateHost(lobby, setupParams.Port);
    // A new game stays in the lobby until StartGame is called, while a saved game starts at once.
    switch (setupParams.SetupType)
    {
    case WorldServerSetupType::StartNewGame:
    case WorldServerSetupType::ProxyServer:
        break;
    case WorldServerSetupType::LoadSavedGame:
        StartGame();
        break;
    default:
        ASSERT(false);
        break;
    }
    // Opened last, so the start of a saved game above comes before the capture.
    if (!setupParams.EventCaptureFileName.IsEmpty())
        eventCapture.Open(setupParams.EventCaptureFileName.GetBuffer());
}

// Loads the world, queues the setup packet to the clients and only then marks the game as started.
// A false result leaves isGameStarted as it was.
bool WorldServer::StartGame()
{
    if (!ASSERT(isSetup))
        return false;
    if (isGameStarted)
    {
        ASSERT(!isGameStarted);
        return false;
    }
    // Told once, when it failed; asking again changes nothing.
    if (hasStartFailed)
        return false;
    OUTPUT_PRINT("WorldServer StartGame ...");
    ++lobby.changeNumber;
    lobby.state = LobbyState::None;
    const char* gameModeId = setupParams.WorldGameModeId.GetBuffer();
    switch (setupParams.SetupType)
    {
    case WorldServerSetupType::StartNewGame:
    {
        // The host's world first: clients are told to load only a world the host could load.
        if (!world.LoadWorld(gameModeId))
        {
            RefuseStart(FixedString<256>("the world of game mode %s did not load", gameModeId).GetBuffer());
            return false;
        }
        // Clients build their own world from this packet and afterwards receive commands. Mode,
        // slots, seed and debug state must therefore be the same values that StartNewGame gets
        // below, or the worlds would differ from the first tick.
        SetupWorldWithNewGamePacket packet;
        if (g_debug != nullptr)
            g_debug->GetDebugWorldSettings().MakeState(packet.debugWorldState);
        packet.worldGameModeId = gameModeId;
        packet.playerSlots = lobby.playerSlots;
        packet.randomSeed = setupParams.RandomSeed;
        {
            // The inner braces end the hold on the queue before the host starts its own world.
            const WorldServerNetwork::QueueingScope queueing(network);
            network.QueuePacketToAll(packet);
        }
        world.StartNewGame(setupParams.RandomSeed, lobby.playerSlots, packet.debugWorldState, gameModeId);
        break;
    }
    case WorldServerSetupType::LoadSavedGame:
    {
        if (!world.LoadSavedGame(setupParams.FileName.GetBuffer()))
        {
            RefuseStart(
                FixedString<256>("the saved game %s did not load", setupParams.FileName.GetBuffer()).GetBuffer());
            return false;
        }
        SetupWorldWithServerStatePacket packet;
        // Taken from the loaded world, not from setupParams, since the saved game decides its
        // mode.
        packet.worldGameModeId = world.GetLoadedWorldGameModeId();
        packet.SetWritableWorld(&world);
        packet.shouldSkipLoading = false;
        packet.isServerPaused = pause.IsPaused();
        const WorldServerNetwork::QueueingScope queueing(network);
        network.QueuePacketToAll(packet);
        break;
    }
    default:
        ASSERT(false);
        return false;
    }
    // After the world exists and before its first tick, so the recording misses no tick.
    if (!setupParams.RecordFileName.IsEmpty())
        world.StartRecording(setupParams.RecordFileName.GetBuffer(), setupParams.RecordGameVersion.GetBuffer());
    // Comes after the setup packet was queued; clients learn the pause from the StartGamePacket,
    // which reads it again once everyone has loaded.
    if (setupParams.StartGamePaused)
        pause.SetPaused(true);
    isGameStarted = true;
    const WorldServerSetupChecksumParams& checksum = setupParams.ChecksumParams;
    // Only leaves a request; the checksum itself is taken during the first tick.
    if (checksum.first)
        ForceValidateChecksum(checksum.quick, checksum.save);
    OUTPUT_PRINT("WorldServer StartGame complete!");
    return true;
}

void WorldServer::RefuseStart(const char* cause)
{
    REPORT_ERROR("WorldServer StartGame failed: %s. The match does not start.", cause);
    hasStartFailed = true;
    // State and world are tested separately because a load can fail with either of them present.
    // The state goes first, as in Teardown.
    if (world.IsStateValid())
        world.TeardownState();
    if (world.IsWorldLoaded())
        world.Teardown();
    // Every joined client waits for a world that will not come: it is told, and leaves.
    for (WorldServerNetworkClient* client : network.GetClients())
    {
        if (client->hasJoined)
            network.Kick(client->SocketUid(), KickReason::GameFailedToStart);
    }
}

// Handles the network once, then runs up to stepCount steps. With 0 steps only the network is
// served.
void WorldServer::Update(int32_t stepCount)
{
    if (!isSetup)
        return;
    const ProfilerScope scope("WorldServer::Update");
    network.Update();
    // isSetup is tested again at each step, since a step may end in a teardown.
    for (int32_t step = 0; step < stepCount && isSetup; ++step)
    {
        if (!isGameStarted)
        {
            // One step counts as 0.01 seconds for the lobby, so five steps advance it by 0.05.
            // isGameStarted is read anew each step, so a game started in here goes on with the
            // remaining steps of the same call.
            lobby.UpdateOnServer(*this, 0.01f);
            continue;
        }
        if (!areAllHumansFinishedLoading)
            CheckAllHumansFinishedLoading();
        // Steps that pass while loading or paused are not made up later; the tick simply stands
        // still.
        if (!areAllHumansFinishedLoading || pause.IsPaused())
            continue;
        ExecuteTick();
    }
}

void WorldServer::CheckAllHumansFinishedLoading()
{
    const PlayerSlots& slots = lobby.playerSlots;
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        const PlayerSlot& slot = slots.Slot(i);
        // A worldTick of -1 means the player has not reported a loaded world yet. A human without
        // a socket is not waited for, or one lost connection would hold up the whole match.
        if (slot.IsOccupiedWithHuman() && slot._serverState._hasSocket && slot._humanLoadState.worldTick == -1)
            return;
    }
    // Stays set until Teardown, so a player who rejoins and loads later does not stop the running
    // match.
    areAllHumansFinishedLoading = true;
    OUTPUT_PRINT("Detected all humans have finished loading the world. Starting game now.");
    StartGamePacket packet;
    packet.isPaused = pause.IsPaused();
    const WorldServerNetwork::QueueingScope queueing(network);
    network.QueuePacketToAll(packet);
}

// The order matters: the tick goes up first so that commands get the new number, commands run
// before the checksum is taken, and the world advances last. The checksum thus describes the world
// after this tick's commands and before its simulation.
void WorldServer::ExecuteTick()
{
    const int32_t startMilliseconds = RealTime::GetElapsedMilliseconds();
    world.SetTick(world.GetTick() + 1);
    if (world.GetTick() % kTickLogInterval == 0)
        OUTPUT_PRINT("World(%s) : IncrementTick { Tick:%d }", world.GetName(), world.GetTick());
    AddConnectionCommands();
    ExecuteReceivedCommands();
    ValidateChecksum();
    // Commands of the ticks in between wait in the history and go out together.
    if (world.GetTick() % kSendCommandsTickInterval == 0)
        SendCommands();
    world.ExecuteTick();
    // Late joins are refused from now on: there is no game left to join.
    if (world.GetGameOver().IsGameOver())
        isInPostGame = true;
    afk.Update();
    // Covers the whole tick, sending included, in milliseconds.
    eventCapture.RecordTickTime(static_cast<uint32_t>(RealTime::GetElapsedMilliseconds() - startMilliseconds));
}

void WorldServer::AddConnectionCommands()
{
    const PlayerSlots& slots = lobby.playerSlots;
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        const PlayerSlot& slot = slots.Slot(i);
        if (!slot.IsOccupiedWithHuman())
            continue;
        Entity* player = world.Players().GetPlayer(i);
        if (!ASSERT(player != NULL) || player->IPlayer() == nullptr)
            continue;
        const PlayerAi& ai = player->IPlayer()->ai;
        // A hero that the regular AI plays is left alone, whether or not its player is connected.
        if (ai.IsHeroAiEnabled())
            continue;
        // A connected player's hero is its own; a disconnected one's plays on by itself.
        if (slot._serverState._hasSocket == ai.IsHeroDisconnectedAiEnabled())
            ReceiveCommand(CreateCommand(CommandId::TogglePlayerHeroDisconnectedAiEnabled), i);
    }
}

// Does not run the command; it waits for ExecuteReceivedCommands. A playerIndex of -1 stands for
// the host itself, as with the checksum.
void WorldServer::ReceiveCommand(Command* command, int32_t playerIndex)
{
    if (command == nullptr)
        return;
    command->OnReceivedByServer(this);
    receivedCommands.AppendCommand(command, playerIndex);
}

void WorldServer::ExecuteReceivedCommands()
{
    const ProfilerScope scope("ExecuteCommands");
    // Loops until the queue is empty, not over a fixed count, so a command queued while another
    // runs still gets this tick.
    while (!receivedCommands.IsEmpty())
    {
        QueuedCommand* queued = receivedCommands.Front();
        // A command has no tick until it is executed; one that already has a tick would have been
        // through here before.
        ASSERT_AS(queued->Tick() == -1, "tick == -1");
        queued->SetTick(world.GetTick());
        if (queued->GetCommand() != nullptr)
            world.ExecuteCommand(*queued->GetCommand(), queued->PlayerIndex());
        // Moved in order of execution, which keeps the history sorted by tick. SendCommandsTo
        // relies on that when it stops at the first command that does not fit.
        receivedCommands.MoveFrontTo(commandHistory);
    }
}

// One request is remembered: a second call before the next tick replaces the first.
void WorldServer::ForceValidateChecksum(bool quick, bool save)
{
    OUTPUT_PRINT("ForceValidateChecksum { quick:%s , save:%s }", LogBoolText(quick), LogBoolText(save));
    isForcedValidationPending = true;
    isForcedValidationQuick = quick;
    isForcedValidationSaved = save;
}

// A forced request wins over the interval and is used up by one tick.
void WorldServer::ValidateChecksum()
{
    const ProfilerScope scope("ValidateChecksum");
    bool quick = false;
    bool save = false;
    if (isForcedValidationPending)
    {
        quick = isForcedValidationQuick;
        save = isForcedValidationSaved;
        isForcedValidationPending = false;
        isForcedValidationQuick = false;
        isForcedValidationSaved = false;
    }
    else
    {
        const WorldServerSetupChecksumParams& params = setupParams.ChecksumParams;
        // An interval below 1 switches the regular check off, and testing that first also keeps
        // the modulo from dividing by zero. With an interval of 100 the check runs at ticks 100,
        // 200 and so on.
        if (params.interval < 1 || world.GetTick() % params.interval != 0)
            return;
        quick = params.quick;
        save = params.save;
    }
    const WorldChecksum checksum =
        world.CalculateChecksum(quick ? WorldChecksumParams() : WorldChecksumParams::Whole());
    // Saved before the checksum command runs, so the file holds the very state the checksum was
    // taken from.
    if (save)
    {
        const ProfilerScope saveScope("Checksum-Server.save");
        // Tick 1200 gives ".checksum.server.1200.save".
        const FixedString<64> extension(".checksum.server.%d.save", checksum.tick);
        const FilePath path = Game::MakeUniqueFilePath("Diagnostics", setupParams.GameId, extension.GetBuffer());
        world.SaveGame(path.GetBuffer());
    }
    Command* command = CreateCommand(CommandId::ValidateChecksum);
    if (command == nullptr)
        return;
    // The cast relies on the command system creating this type for this id.
    static_cast<ValidateChecksumCommand*>(command)->checksum = checksum;
    ReceiveCommand(command, -1);
    // So that it has this tick and goes out with this tick's commands.
    ExecuteReceivedCommands();
}

int32_t WorldServer::NeededFromTick(const WorldServerNetworkClient& client)
{
    // A client that has loaded needs what follows its acknowledgement; one still loading the
    // state of its rejoin what follows that state, and one loading the new game everything.
    if (client.lastAckedTick != -1)
        return client.lastAckedTick;
    // A negative joinTick becomes 0, which keeps the whole history for that client. A joinTick of
    // 300 without an acknowledgement gives 300.
    return std::max(client.joinTick, 0);
}

void WorldServer::DropClientsThatStoppedAcknowledging()
{
    // 0 or less switches the time-out off.
    const int32_t timeout = setupParams.AckTimeoutMilliseconds;
    if (timeout <= 0)
        return;
    const int32_t now = RealTime::GetElapsedMilliseconds();
    for (WorldServerNetworkClient* client : network.GetClients())
    {
        if (client->hasJoined && client->UnacknowledgedMilliseconds(now) > timeout)
            network.Drop(*client, FixedString<64>("no acknowledgement for %d ms", timeout).GetBuffer());
    }
}

// Sends each loaded client its batch, then trims the history to what the slowest joined client
// still needs. Trimming has to wait until all clients were looked at.
void WorldServer::SendCommands()
{
    const ProfilerScope scope("SendCommands");
    // Before the queue is held: a drop asks the thread through it.
    DropClientsThatStoppedAcknowledging();
    const int32_t now = RealTime::GetElapsedMilliseconds();
    int32_t neededFromTick = -1;
    bool anyJoined = false;
    {
        const WorldServerNetwork::QueueingScope queueing(network);
        for (WorldServerNetworkClient* client : network.GetClients())
        {
            if (!client->hasJoined)
                continue;
            const int32_t needed = NeededFromTick(*client);
            // The first client sets the value, because the starting -1 would otherwise win every
            // comparison. Needs of 480, 500 and 300 give 300.
            neededFromTick = anyJoined ? std::min(neededFromTick, needed) : needed;
            anyJoined = true;
            // A client still loading gets no batch yet, but its need was counted above, so its
            // commands are kept.
            if (client->lastAckedTick == -1)
                continue;
            if (SendCommandsTo(*client))
                client->OnCommandsSent(now);
        }
    }
    // With nobody joined no one is owed old commands, and the history would otherwise grow without
    // end.
    if (!anyJoined)
    {
        commandHistory.Clear();
        return;
    }
    commandHistory.RemoveBeforeTick(neededFromTick);
    // Still too long after trimming means that the oldest need holds it. Every joined client with
    // exactly that need is dropped; the others stay.
    if (commandHistory.Count() <= setupParams.CommandHistoryCapacity)
        return;
    // The clients that hold the history this long fell too far behind to be caught up by batches;
    // they come back by rejoining, with the world's state.
    for (WorldServerNetworkClient* client : network.GetClients())
    {
        if (client->hasJoined && NeededFromTick(*client) == neededFromTick)
            network.Drop(*client,
                         FixedString<96>("behind the %d commands the host keeps", setupParams.CommandHistoryCapacity)
                             .GetBuffer());
    }
}

// The host's own tick still passes. If a later one were stored as acknowledged, NeededFromTick
// would report commands as no longer needed that the client cannot have received.
bool WorldServer::HasReachedClientTick(const WorldServerNetworkClient& client, int32_t tick) const
{
    if (tick <= world.GetTick())
        return true;
    OUTPUT_PRINT("*** Ignoring a tick past the host's. { SocketUid:%d , Tick:%d , HostTick:%d }", client.SocketUid(),
                 tick, world.GetTick());
    return false;
}

// Starts from the last acknowledgement, not from the last send, so a batch goes out again until it
// is acknowledged. False means that nothing was sent, and the caller then does not note a send.
bool WorldServer::SendCommandsTo(WorldServerNetworkClient& client)
{
    const int32_t tick = world.GetTick();
    // A loaded state taken before the world ran may name a tick it has not reached: the client has
    // every command up to now then, and the range sent ends no earlier than it begins.
    const int32_t ackedTick = std::min(client.lastAckedTick, tick);
    // Stays at the current tick unless one of the two limits below cuts the batch short.
    int32_t endTick = tick;
    int32_t totalSize = 0;
    for (auto it = commandHistory.Begin(); it != commandHistory.End(); ++it)
    {
        const QueuedCommand& queued = **it;
        if (queued.Tick() <= ackedTick)
            continue;
        // Limits how many ticks one batch spans. If the limit were 100 and 480 acknowledged, a
        // command of tick 580 would still pass and one of 581 would end the batch.
        if (queued.Tick() > ackedTick + kMaxSendTickRange)
        {
            endTick = queued.Tick();
            break;
        }
        totalSize += queued.GetCommand() != nullptr ? queued.GetCommand()->SizeInArchive() : 0;
        // The size is added before the test, so the command that crosses the limit is the one
        // whose tick ends the batch.
        if (totalSize > kMaxSendBytes)
        {
            endTick = queued.Tick();
            break;
        }
    }
    if (endTick != tick)
    {
        const int32_t ackAge = RealTime::GetElapsedMilliseconds() - client.lastAckTime;
        // A client that is behind and has long been silent gets a cut batch only at every
        // kSlowClientTickInterval-th tick, so that resending does not add to its backlog. A batch
        // that fits whole is not held back.
        if (ackAge > kSlowClientAckMilliseconds && tick % kSlowClientTickInterval != 0)
            return false;
        OUTPUT_PRINT("Sending truncated commands! { sock:%d , tick:%d , behind:%d , trunc:%d , ack_td:%dms }",
                     client.SocketUid(), tick, tick - ackedTick, tick - endTick, ackAge);
    }
    // The range refers to the history by pointer and the packet to the range, so neither may
    // change before the packet is queued. SendCommands trims only after its loop.
    WritableQueuedCommandsRange range(&commandHistory, ackedTick, endTick);
    AddCommandsPacket packet;
    packet.nextTick = endTick;
    packet.SetWritableCommands(&range);
    network.QueuePacket(packet, client);
    eventCapture.RecordCommandsSent(static_cast<uint32_t>(client.SocketUid()), ackedTick, endTick,
                                    static_cast<uint32_t>(totalSize));
    return true;
}

// Any seated player may pause or resume, and resuming is free. With two pauses left, a pause
// leaves one and the resume after it still leaves one.
void WorldServer::ChangePaused(int32_t senderSocketUid, bool newIsPaused)
{
    const int32_t playerIndex = lobby.playerSlots.FindSlotIndexBySocketUid(senderSocketUid);
    if (playerIndex == -1)
    {
        OUTPUT_PRINT("ChangePaused failed. SocketUid is not valid:%d", senderSocketUid);
        return;
    }
    if (!isGameStarted)
    {
        OUTPUT_PRINT("ChangePaused failed. not IsInGame.");
        return;
    }
    Entity* player = world.Players().GetPlayer(playerIndex);
    if (!ASSERT(player != NULL) || player->IPlayer() == nullptr)
        return;
    IPlayer& iPlayer = *player->IPlayer();
    const bool isCounted = newIsPaused && !setupParams.InfiniteClientPauses;
    if (isCounted && iPlayer.pauseAvailableCount < 1)
    {
        OUTPUT_PRINT("No more pause requests available for player : %s", iPlayer.name.GetBuffer());
        return;
    }
    // Tested before anything is deducted, so a request that changes nothing costs no pause.
    if (pause.IsPaused() == newIsPaused)
    {
        OUTPUT_PRINT("Already paused or unpaused. Ignoring ChangePaused.");
        return;
    }
    pause.SetPaused(newIsPaused);
    if (isCounted)
    {
        --iPlayer.pauseAvailableCount;
        ASSERT(iPlayer.pauseAvailableCount >= 0);
    }
    // Sent as a packet of its own and not as a command: a paused world runs no ticks, so a queued
    // command would not be executed.
    PausedChangedPacket packet;
    packet.playerName = iPlayer.name.GetBuffer();
    packet.remainingPauseCount = iPlayer.pauseAvailableCount;
    packet.newIsPaused = newIsPaused;
    const WorldServerNetwork::QueueingScope queueing(network);
    network.QueuePacketToAll(packet);
}

void WorldServer::GivePlayersRewards()
{
    // The seed comes from the clock, so the outcome depends on the moment of the call.
    rewards.GivePlayersRewards(WorldServerRewards::MakeSeed(RealTime::GetElapsedMilliseconds()));
}

void WorldServer::KickPlayersWithoutHero()
{
    if (!setupParams.IsNoHeroPickedKickingEnabled)
        return;
    const PlayerSlots& slots = lobby.playerSlots;
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        const PlayerSlot& slot = slots.Slot(i);
        // Only connected humans are looked at; a seat without a socket has no one to kick.
        if (slot.IsOccupiedWithHuman() && slot._serverState._hasSocket && !slot._heroState._heroDefId.IsValid())
            KickClient(slot._serverState._socketUid, KickReason::NoPickedHero);
    }
}

// Returns at once when not set up, so a repeated call does nothing. The network goes first, so
// that clients are no longer served while the world is taken down, and the world's state goes
// before the loaded world it belongs to.
void WorldServer::Teardown()
{
    if (!isSetup)
        return;
    OUTPUT_PRINT("WorldServer Teardown ...");
    network.Teardown();
    if (world.IsStateValid())
        world.TeardownState();
    if (world.IsWorldLoaded())
        world.Teardown();
    world.CloseEventLog();
    isSetup = false;
    // Back to defaults together with the flags below; a flag left set here would carry over into
    // the next Setup, and a leftover hasStartFailed would refuse every later start.
    setupParams = WorldServerSetupParams();
    isGameStarted = false;
    hasStartFailed = false;
    isInPostGame = false;
    areAllHumansFinishedLoading = false;
    isForcedValidationPending = false;
    isForcedValidationQuick = false;
    isForcedValidationSaved = false;
    lobby = Lobby();
    receivedCommands.Clear();
    commandHistory.Clear();
    seatSecrets.Clear();
    pause.SetPaused(false);
    eventCapture.Close();
    afk.Reset();
    OUTPUT_PRINT("WorldServer Teardown complete!");
}
