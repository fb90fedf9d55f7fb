// The debug HUD: the recent history of game updates, one record per Game::OnUpdate, and its
// drawing as four bands of one-pixel bars in the middle of the screen (rendering, the update
// without its longest tick, the longest tick, the client's catch-up). The debug container holds
// it for the whole program; its 1,000 records roll, the oldest out first. Main thread only.
#pragma once

#include "Core/Type/List.h"
#include "Core/Type/ListNodeFactory.h"

#include <cstdint>

class DebugHud
{
public:
    static constexpr int32_t kMaxUpdateRecordCount = 1000;
    static constexpr const char* kHistoryPoolName = "DebugGameUpdateHistory.frames";

    // One game update; the last three are the client world's step figures.
    struct UpdateRecord
    {
        // Wall time of the whole update.
        int32_t updateMilliseconds = 0;
        // Time spent rendering since the previous update, and the frames drawn in it.
        int32_t renderMilliseconds = 0;
        int32_t renderCount = 0;
        int32_t ticksRun = 0;
        // How far the client world was behind the last complete tick.
        int32_t ticksBehind = 0;
        int32_t longestTickMilliseconds = 0;
    };
    using UpdateHistory = List<UpdateRecord>;

    // An empty history over its own pool of 1,000 nodes.
    DebugHud();
    ~DebugHud();
    DebugHud(const DebugHud&) = delete;
    DebugHud& operator=(const DebugHud&) = delete;

    // Appended at the end, the oldest record dropped first when 1,000 are held.
    void AddUpdateRecord(const UpdateRecord& record);
    // Four bands of 1,000 by 100 pixels around the root window's centre, one bar per record,
    // oldest first, through g_prim2D; heights are not clamped to their band.
    void RenderUpdateHistoryChart() const;

    const UpdateHistory& GetUpdateHistory() const { return history; }

    // While set the game object appends nothing.
    bool isPaused = false;

private:
    ListNodeFactory historyNodes;
    UpdateHistory history;
};
