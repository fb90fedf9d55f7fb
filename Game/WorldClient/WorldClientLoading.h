// The client's loading of a match, spread over frames so that the loading screen keeps drawing and
// the host learns how far the client is: the world package, then a new game in five steps or the
// host's state, then the render data, then the loaded state reported. WorldClient::Update runs one
// step per frame. SetProgress is virtual so that a test client can record what the world reports.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/WorldClient/WorldClientLoadingProgress.h"

#include <cstdint>
#include <memory>

class WorldClient;

class WorldClientLoading : public WorldClientLoadingProgress
{
public:
    enum class LoadingType : int32_t
    {
        Invalid = -1,
        WithNewGame = 0,
        WithServerState = 1,
    };
    enum class LoadingState : int32_t
    {
        Invalid = -1,
        PreparedForNewGameWithNoServer = 0,
        LoadWorldPackage = 1,
        LoadWorldState = 2,
        LoadRenderData = 3,
        Loaded = 4,
    };
    static constexpr int32_t kNoServerRandomSeed = 5;
    static constexpr int32_t kProgressStep = 5;
    static constexpr int32_t kProgressReportStep = 6;
    static constexpr int32_t kRenderDataStageCount = 3;

    explicit WorldClientLoading(WorldClient& worldClient);
    // Reset by now.
    virtual ~WorldClientLoading();
    WorldClientLoading(const WorldClientLoading&) = delete;
    WorldClientLoading& operator=(const WorldClientLoading&) = delete;

    // The host's new game; the game then waits for the host's start.
    void StartLoadingWithNewGame(const char* gameModeId, int32_t randomSeed, const PlayerSlots& slots,
                                 const DebugWorldState& debugState);
    // The host's state bytes, taken over; a rejoin.
    void StartLoadingWithServerState(const char* gameModeId, std::unique_ptr<uint8_t[]> stateBytes,
                                     int32_t stateByteCount, bool startWhenLoaded, bool pausedWhenStarted);
    // An offline game: seed 5, the local debug switches, started as soon as it is loaded.
    void PrepareLoadingForNewGameWithNoServer(const char* gameModeId);
    void StartLoadingWithPreparedData(const PlayerSlots& slots);
    // One step of the loading.
    void Update();
    // Moves the progress 5 points towards target percent, never past it.
    void SetProgress(int32_t target) override;
    void SendLoadState(bool isWorldLoaded);
    void Reset();

    LoadingType GetLoadingType() const { return loadingType; }
    LoadingState GetLoadingState() const { return loadingState; }
    // Whether a loading has begun and not finished.
    bool IsLoadingUnderWay() const;
    int32_t GetProgress() const { return progress; }
    int32_t GetRandomSeed() const { return randomSeed; }

private:
    void LoadWorldState();
    bool ReadServerState();
    void LoadRenderDataStep();
    void FinishLoading();
    // The loading ends for good: reported, and the client torn down.
    void Fail(const char* message);

    WorldClient& worldClient;
    LoadingType loadingType = LoadingType::Invalid;
    LoadingState loadingState = LoadingState::Invalid;
    int32_t newGameStep = 0;
    int32_t renderDataStage = 0;
    int32_t renderDataSubStep = 0;
    FixedString<256> worldGameModeId;
    PlayerSlots playerSlots;
    int32_t randomSeed = -1;
    DebugWorldState debugWorldState;
    bool startWhenLoaded = false;
    bool pausedWhenStarted = false;
    std::unique_ptr<uint8_t[]> worldStateBytes;
    int32_t worldStateByteCount = 0;
    int32_t progress = 0;
    int32_t lastReportedProgress = 0;
};
