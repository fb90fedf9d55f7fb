// A client world's owner for the tests of the simulation that plays the client's roles alone, as
// the world sees them, without being the program's client: the world runs on it as on a client's.
// It records the loading progress its world reports, keeps a real fog-of-war overlay and counts
// its game-over handling; its game signals are on unless a test turns them off. It has no active
// player unless a test seats one, and keeps its unit alerts. It records the terrain lights it is
// given (its light library holds the names a test lists), the surrender announcements and other
// lines of its match chat, the voice lines and 2D sounds it is asked to play, the host checksums it
// is asked to validate, the pings it receives, the input feedbacks it shows, the units it is told
// of and the map looks it is handed. It plays recordings back through its playbacker, ticking its
// world itself; it keeps the seats of a playback's lobby, the snapshots it loaded and how its
// ticks ran. The units it shows are those a test lists.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Sound/SoundId.h"
#include "Game/World/Detect/DetectOverlay.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/Record/WorldRecordPlaybackerSnapshots.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientLoadingProgress.h"
#include "Game/WorldClient/WorldClientMapLooks.h"
#include "Game/WorldClient/WorldClientPlayback.h"
#include "Game/WorldClient/WorldClientRoles.h"
#include "Support/FakeMatchChat.h"
#include "Support/FakePlaybackClient.h"
#include "Support/FakeTerrainLight.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class FakeWorldClient : public FakePlaybackClient<WorldClientRoles, WorldClientPlayback>,
                        public WorldClientMapLooks,
                        public WorldClientLoadingProgress,
                        public WorldClientActivePlayerView,
                        public WorldClientAlertSink,
                        public FakeTerrainLight,
                        public FakeMatchChat
{
public:
    struct UnitAlert
    {
        Entity* unit;
        WorldClientAlertType type;
    };
    struct Dialog
    {
        Entity* unit;
        UnitDialogType type;
    };
    struct Ping
    {
        Entity* player;
        WorldPingType type;
        Entity* unit;
        Vector3 point;
    };

    FakeWorldClient() = default;
    ~FakeWorldClient() { detectOverlay.Teardown(); }
    FakeWorldClient(const FakeWorldClient&) = delete;
    FakeWorldClient& operator=(const FakeWorldClient&) = delete;

    World* GetWorld() override { return world; }
    bool ShouldSendGameSignals() const override { return shouldSendGameSignals; }
    bool IsGameStarted() const override { return isGameStarted; }
    int64_t GetGameId() const override { return gameId; }
    WorldClientLoadingProgress& GetLoading() override { return *this; }
    WorldClientActivePlayerView& GetActivePlayer() override { return *this; }
    WorldClientAlertSink& GetAlerts() override { return *this; }
    WorldClientMatchChat& GetMatchChat() override { return *this; }
    WorldClientMapLooks& GetMapLooks() override { return *this; }
    DetectOverlay& GetDetectOverlay() override { return detectOverlay; }
    WorldClientTerrainLight* GetTerrainLight() override { return hasTerrainLight ? this : nullptr; }
    WorldClientFloatingText* GetFloatingText() const override { return nullptr; }
    const FloatingTextDisplaySettings* GetFloatingTextDisplaySettings() const override { return nullptr; }
    UserInterfaceOrderBillboards* GetOrderBillboards() const override { return nullptr; }
    IUnitAnimationKeyframePlayer* GetUnitAnimationKeyframePlayer() override { return nullptr; }
    EffectSystem* GetEffectSystem() const override { return viewEffects; }
    bool IsUnitShown(const Entity& unit) const override { return Contains(shownUnits, &unit); }
    WorldClientGameEventLog* GetGameEventLog() override { return gameEventLog; }
    void ValidateChecksum(const WorldChecksum& checksum) override { validatedChecksums.push_back(checksum); }
    void OnGameOver() override { ++gameOverCount; }

    bool TryUsePing() override { return allowedPingCount > 0 && (--allowedPingCount, true); }
    void ReceivePing(Entity& player, WorldPingType type, Entity* unit, const Vector3& point) override
    {
        pings.push_back({&player, type, unit, point});
    }
    void PlayUnitDialog(Entity& unit, UnitDialogType type) override { dialogs.push_back({&unit, type}); }
    void PlaySound2d(const SoundId& sound) override { sounds2d.push_back(sound.GetName()); }
    void OnUnitCreated(Entity& unit) override { createdUnits.push_back(&unit); }
    void OnUnitDied(Entity& unit) override { diedUnits.push_back(&unit); }
    void OnUnitReleased(Entity& unit) override { releasedUnits.push_back(&unit); }
    void ShowInputFeedback(InputFeedbackId id) override { inputFeedbacks.push_back(id); }
    void ShowUseAbilityFeedback(const UseAbilityQuery&) override { ++useAbilityFeedbackCount; }

    void OnPlaybackFogOfWarToggled() override { detectOverlay.OnPlaybackFogOfWarToggled(); }

    void LoadMapLooks(const WorldPackage&, const Size& tileCounts) override
    {
        mapLooksTileCounts.push_back(tileCounts);
    }
    void PreLoadMapLooks(int32_t step) override { preLoadedMapLooksSteps.push_back(step); }

    void SetProgress(int32_t target) override { progress.push_back(target); }

    int32_t PlayerIndex() const override { return activePlayerIndex; }
    int32_t TeamIndex() const override { return activeTeamIndex; }
    int32_t EnemyTeamIndex() const override
    {
        return activePlayerIndex != -1 && (activeTeamIndex == 0 || activeTeamIndex == 1) ? 1 - activeTeamIndex : -1;
    }
    Entity* HeroUnit() const override { return heroUnit; }
    bool IsUnitDetected(const Entity* unit) const override { return Contains(detectedUnits, unit); }
    Entity* GetPlayer() const override
    {
        return world != nullptr ? world->Players().GetPlayerOrNone(activePlayerIndex) : nullptr;
    }

    void AddUnitAlert(Entity* unit, WorldClientAlertType type) override { unitAlerts.push_back({unit, type}); }
    void AddPositionAlert(const Vector3& position) override { positionAlerts.push_back(position); }

    bool shouldSendGameSignals = true;
    bool isGameStarted = false;
    int64_t gameId = 0;
    // The world the client shows; none unless a test gives one.
    World* world = nullptr;
    // The side of the active player; -1 for none.
    int32_t activeTeamIndex = -1;
    // The active player's hero; none unless a test gives one.
    Entity* heroUnit = nullptr;
    // The HUD's event log a test gives; none otherwise.
    WorldClientGameEventLog* gameEventLog = nullptr;
    // The effects of the view a test gives; none otherwise.
    EffectSystem* viewEffects = nullptr;
    // The units the active player's side sees, and those the view draws.
    std::vector<const Entity*> detectedUnits;
    std::vector<const Entity*> shownUnits;
    // Whether the terrain has lighting.
    bool hasTerrainLight = false;
    // The alerts in the order they came.
    std::vector<UnitAlert> unitAlerts;
    std::vector<Vector3> positionAlerts;
    std::vector<Dialog> dialogs;
    // The names of the 2D sounds asked for, an empty one included.
    std::vector<std::string> sounds2d;
    std::vector<WorldChecksum> validatedChecksums;
    // The pings the local player may still send.
    int32_t allowedPingCount = 0;
    std::vector<Ping> pings;
    // The input feedbacks shown to the player, in order, and the refused uses told.
    std::vector<InputFeedbackId> inputFeedbacks;
    int32_t useAbilityFeedbackCount = 0;
    std::vector<Entity*> createdUnits;
    std::vector<Entity*> diedUnits;
    std::vector<Entity*> releasedUnits;
    // The tile counts of each map whose looks were handed over, and the preload steps in order.
    std::vector<Size> mapLooksTileCounts;
    std::vector<int32_t> preLoadedMapLooksSteps;
    std::vector<int32_t> progress;
    int32_t gameOverCount = 0;

    // Torn down with the client: a test's texture system must outlive it.
    DetectOverlay detectOverlay{*this};

private:
    static bool Contains(const std::vector<const Entity*>& units, const Entity* unit)
    {
        return std::find(units.begin(), units.end(), unit) != units.end();
    }
};
