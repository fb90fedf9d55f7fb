// A whole match on the shipped map without a program around it. The host's world starts a new game
// from the given seats and seed and records while it ticks: the commands a script issues and the
// host's own checksum command every second, as a match's host runs them. A client world then plays
// the recording back through its playbacker, driven by a headless client, and is compared with the
// host at every tick, so a command or a piece of state that the recording misses shows as the
// first tick at which the two worlds part. The client is FakeWorldClient, which plays the client's
// roles alone; a replay the main view presents takes the program's client (PresentedHeadlessMatch).
#pragma once

#include "Core/File/FileSystem.h"
#include "Game/Command/Command.h"
#include "Game/Command/Type/ValidateChecksumCommand.h"
#include "Game/World/Commands/QueuedCommands.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecorder.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestSeats.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

template <typename Client>
class BasicHeadlessMatch
{
public:
    static constexpr const char* kRecordingName = "headless.record";
    static constexpr int32_t kChecksumCommandInterval = 100;

    // The first tick at which the client's world is not the host's, with both checksums; tick -1
    // when the two agree throughout, 0 when the recording did not play at all.
    struct Difference
    {
        int32_t tick = -1;
        WorldChecksum host;
        WorldChecksum client;
    };

    // Issues the commands of a tick through Issue.
    using Script = std::function<void(BasicHeadlessMatch& match, int32_t tick)>;

    BasicHeadlessMatch(const PlayerSlots& seats, int32_t seed, const char* gameModeId)
    {
        client.world = &clientWorld;
        client.shouldSendGameSignals = false;
        clientWorld.SetWorldClient(&client, nullptr);
        OutputCapture capture;
        host.LoadWorld(gameModeId);
        host.StartNewGame(seed, seats, DebugWorldState(), gameModeId);
        setupReports = capture.Reports();
    }

    ~BasicHeadlessMatch()
    {
        OutputCapture capture;
        issued.Clear();
        history.Clear();
        client.recordPlaybacker.Reset();
        for (World* each : {&host, &clientWorld, &loaded})
        {
            if (each->IsStateValid())
                each->TeardownState();
            if (each->IsWorldLoaded())
                each->Teardown();
        }
    }

    BasicHeadlessMatch(const BasicHeadlessMatch&) = delete;
    BasicHeadlessMatch& operator=(const BasicHeadlessMatch&) = delete;

    // Runs the host from its start to endTick, recording; with keepChecksums every tick's whole
    // checksum is kept for Replay to compare with. False when the recording could not start.
    bool RunHost(int32_t endTick, const Script& script, bool keepChecksums = true)
    {
        return RunHostTicks(endTick, script, keepChecksums, StopAt::EndTick);
    }

    // Runs the host as RunHost does until the game is over, at most to tickBudget; the recording
    // ends with the game. The tick the game ended at, or -1 when the budget ran out first or the
    // recording could not start.
    int32_t RunHostToGameOver(int32_t tickBudget, const Script& script, bool keepChecksums = true)
    {
        if (!RunHostTicks(tickBudget, script, keepChecksums, StopAt::GameOver) || !host.GetGameOver().IsGameOver())
            return -1;
        return host.GetTick();
    }

    // Runs the host as RunHost does, past the game's end, until its recorder closes the file by
    // itself, at most to tickBudget (after which the file is closed here). The tick the recorder
    // stopped at, or -1 when the budget ran out first or the recording could not start.
    int32_t RunHostToRecordingEnd(int32_t tickBudget, const Script& script, bool keepChecksums = true)
    {
        if (!RunHostTicks(tickBudget, script, keepChecksums, StopAt::RecordingEnd) || !hasRecordingEndedItself)
            return -1;
        return host.GetTick();
    }

    // Asked by a script: the run ends after the tick being run, as if it were the last.
    void StopAfterThisTick() { isStopAsked = true; }

    // Every seat a computer player's, each with one of the heroes in turn.
    static PlayerSlots BotSeats(const std::vector<const char*>& heroNames)
    {
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        for (int32_t seat = 0; seat < seats.Count(); ++seat)
        {
            SeatAi(seats.Slot(seat));
            seats.Slot(seat)._heroState._heroDefId.SetName(heroNames[static_cast<size_t>(seat) % heroNames.size()]);
        }
        return seats;
    }

    // Runs LoadedWorld, into which the script read a save of the host at savedTick before the
    // host ran that tick (and after the script issued that tick's commands), to endTick as the host
    // ran, with the commands issued after the save, comparing it with the host's kept checksums
    // after every tick.
    Difference RunLoadedAlongsideHost(int32_t savedTick, int32_t endTick)
    {
        Difference difference;
        QueuedCommands::CommandList::Iterator next = issued.GetCommandsUpToTick(savedTick).position;
        for (int32_t tick = savedTick; tick <= endTick; ++tick)
        {
            loaded.SetTick(tick);
            for (; next != issued.End() && (*next)->Tick() == tick; ++next)
                loaded.ExecuteCommand(*(*next)->GetCommand(), (*next)->PlayerIndex());
            loaded.ExecuteTick();
            if (Differs(tick, loaded.CalculateChecksum(ChecksumParamsAt(tick)), false, difference))
                break;
        }
        return difference;
    }

    // Whether the checksum played at tick differs from the host's kept one (or none is kept, or
    // isStalled), filling difference when it does.
    bool Differs(int32_t tick, const WorldChecksum& played, bool isStalled, Difference& difference) const
    {
        const bool isKept = tick >= 1 && tick <= static_cast<int32_t>(hostChecksums.size());
        if (!isStalled && isKept && WorldChecksum::IsEqual(hostChecksums[tick - 1], played))
            return false;
        difference.tick = tick;
        if (isKept)
            difference.host = hostChecksums[tick - 1];
        difference.client = played;
        return true;
    }

    // Runs a command of a player (or of the host, -1) on the host at its current tick, keeping a
    // copy for a loaded save to run alongside.
    void Issue(Command& command, int32_t playerIndex)
    {
        issued.AddCommand(command, playerIndex, host.GetTick());
        history.AddCommand(command, playerIndex, host.GetTick());
        host.ExecuteCommand(command, playerIndex);
    }

    // Plays the recording on the client's world a tick at a time, comparing every tick with the
    // host's; the host must have kept its checksums.
    Difference Replay()
    {
        Difference difference;
        if (!StartReplay())
        {
            difference.tick = 0;
            return difference;
        }
        WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
        while (clientWorld.GetTick() < playbacker.Header().endTick)
        {
            const int32_t before = clientWorld.GetTick();
            playbacker.UpdatePlaybacking();
            const int32_t tick = clientWorld.GetTick();
            if (Differs(tick, clientWorld.CalculateChecksum(ChecksumParamsAt(tick)), tick == before, difference))
                break;
        }
        return difference;
    }

    // Starts the recording on the client's world afresh; false when it does not start.
    bool StartReplay()
    {
        ResetClient();
        OutputCapture capture;
        return client.recordPlaybacker.StartPlayback(RecordingPath().c_str());
    }

    // Plays the started recording to its end as fast as a seek runs, without comparing; false when
    // it does not get there.
    bool RunReplayToEnd()
    {
        WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
        if (!playbacker.IsPlaybacking())
            return false;
        playbacker.JumpToTick(playbacker.Header().endTick);
        while (clientWorld.GetTick() < playbacker.GetSeekTick() && playbacker.IsPlaybacking())
            playbacker.UpdatePlaybacking();
        return clientWorld.GetTick() == playbacker.Header().endTick;
    }

    // Back to before Replay: the client's world unloaded, the recording kept.
    void ResetClient()
    {
        OutputCapture capture;
        client.recordPlaybacker.Reset();
        if (clientWorld.IsStateValid())
            clientWorld.TeardownState();
        if (clientWorld.IsWorldLoaded())
            clientWorld.Teardown();
    }

    std::string RecordingPath() const
    {
        FilePath folder;
        g_fileSystem->GetUserFilePath(folder, WorldRecorder::kRecordFolderName);
        return std::string(folder.GetBuffer()) + "/" + kRecordingName;
    }

    // The errors and assertions the loading of the map and the start of the game reported.
    const std::vector<std::string>& SetupReports() const { return setupReports; }

    World& Host() { return host; }
    World& ClientWorld() { return clientWorld; }
    // For a saved game of the host to be loaded into.
    World& LoadedWorld() { return loaded; }
    Client& GetClient() { return client; }
    // The whole checksum is kept and compared on every tick that is a multiple of interval, the
    // checksum a match's clients compare on the others: a long match spends most of its time
    // summing its grids and entity contents otherwise.
    void SetWholeChecksumInterval(int32_t interval) { wholeChecksumInterval = interval; }
    WorldChecksumParams ChecksumParamsAt(int32_t tick) const
    {
        return tick % wholeChecksumInterval == 0 ? WorldChecksumParams::Whole() : WorldChecksumParams();
    }

    // Every command the host ran, its checksum commands (player -1) among them, in tick order: what
    // a match's host batches for its clients.
    QueuedCommands& HostHistory() { return history; }
    // The host's checksum after each tick, from tick 1.
    const std::vector<WorldChecksum>& HostChecksums() const { return hostChecksums; }

private:
    enum class StopAt
    {
        EndTick,
        GameOver,
        RecordingEnd,
    };

    bool RunHostTicks(int32_t endTick, const Script& script, bool keepChecksums, StopAt stopAt)
    {
        if (!host.IsStateValid() || !host.StartRecording(kRecordingName, "headless"))
            return false;
        hostChecksums.clear();
        hasRecordingEndedItself = false;
        isStopAsked = false;
        for (int32_t tick = host.GetTick() + 1; tick <= endTick && !isStopAsked; ++tick)
        {
            host.SetTick(tick);
            script(*this, tick);
            if (tick % kChecksumCommandInterval == 0)
            {
                ValidateChecksumCommand validate;
                validate.checksum = host.CalculateChecksum(WorldChecksumParams());
                history.AddCommand(validate, -1, tick);
                host.ExecuteCommand(validate, -1);
            }
            host.ExecuteTick();
            if (keepChecksums)
                hostChecksums.push_back(host.CalculateChecksum(ChecksumParamsAt(tick)));
            if (stopAt == StopAt::GameOver && host.GetGameOver().IsGameOver())
                break;
            if (!host.GetRecorder().IsRecording())
            {
                hasRecordingEndedItself = true;
                if (stopAt == StopAt::RecordingEnd)
                    break;
            }
        }
        if (host.GetRecorder().IsRecording())
            host.GetRecorder().StopRecording();
        return true;
    }

    ScopedTempFolder userFolder{true};
    ScopedWorldSystems systems;
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    World host{"Server"};
    World clientWorld{"Client"};
    World loaded{"Loaded"};
    Client client;
    std::vector<WorldChecksum> hostChecksums;
    // The commands Issue ran on the host, in tick order.
    QueuedCommands issued;
    QueuedCommands history;
    std::vector<std::string> setupReports;
    int32_t wholeChecksumInterval = 1;
    // Whether the host's recorder stopped on its own during the last run.
    bool hasRecordingEndedItself = false;
    bool isStopAsked = false;
};

using HeadlessMatch = BasicHeadlessMatch<FakeWorldClient>;
using PresentedHeadlessMatch = BasicHeadlessMatch<FakeMatchClient>;
