// The playback half the client doubles share: a client over the given bases (the roles alone, or
// the program's client) that plays recordings back through a playbacker of its own, ticking its
// world itself. It keeps the seats of a playback's lobby, the snapshots it loaded and how its
// ticks ran, and the active player's seat, which a loaded snapshot seats again.
#pragma once

#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientPlayback.h"

#include <cstdint>
#include <utility>
#include <vector>

template <typename... Bases>
class FakePlaybackClient : public Bases...
{
public:
    using Bases::Bases...;

    void TakePlaybackLobby(const PlayerSlots& seats) override { lobbySeats = seats; }
    void AdvanceTick(bool withPresentation) override
    {
        World& world = PlayedWorld();
        world.SetTick(world.GetTick() + 1);
        if (recordPlaybacker.IsPlaybacking())
            recordPlaybacker.ExecuteRecordedCommands();
        world.ExecuteTick();
        ++(withPresentation ? presentedTickCount : unpresentedTickCount);
    }
    bool IsInSingleStepMode() const override { return isSingleStepping; }
    int32_t TakeAllowedSingleSteps() override { return std::exchange(allowedSingleSteps, 0); }
    bool LoadPlaybackSnapshot(WorldRecordPlaybackerSnapshots& snapshots, int32_t tick) override
    {
        loadedSnapshotTicks.push_back(tick);
        World& world = PlayedWorld();
        const int32_t activePlayer = std::exchange(activePlayerIndex, -1);
        world.TeardownState();
        const bool isLoaded = snapshots.LoadSnapshot(world, tick);
        activePlayerIndex = activePlayer;
        // Seating the active player again works the fog out afresh, as the client's does.
        this->GetDetectOverlay().UpdateAllNextAlphas();
        return isLoaded;
    }
    WorldRecordPlaybacker& GetRecordPlaybacker() override { return recordPlaybacker; }
    bool ShouldSaveRecordPlaybackSnapshots() const override { return shouldSaveRecordPlaybackSnapshots; }

    // The seat of the active player; -1 for none.
    int32_t activePlayerIndex = -1;
    // The seats of the last playback lobby.
    PlayerSlots lobbySeats;
    bool isSingleStepping = false;
    int32_t allowedSingleSteps = 0;
    int32_t presentedTickCount = 0;
    int32_t unpresentedTickCount = 0;
    // The tick of each snapshot loaded, in order.
    std::vector<int32_t> loadedSnapshotTicks;
    bool shouldSaveRecordPlaybackSnapshots = false;
    WorldRecordPlaybacker recordPlaybacker{*this};

private:
    // The world the test gives the client, which every played tick runs.
    World& PlayedWorld() { return *static_cast<WorldClientPlayback&>(*this).GetWorld(); }
};
