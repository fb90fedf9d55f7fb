// A world client that records the loading progress its world reports, the fog-of-war tiles it is
// told of, and counts its game-over handling; its game signals are on unless a test turns them
// off. It has no active player unless a test seats one, and keeps no alerts.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientAlerts.h"
#include "Game/WorldClient/WorldClientLoading.h"

#include <cstdint>
#include <utility>
#include <vector>

class World;

class FakeWorldClient : public WorldClient,
                        public WorldClientLoading,
                        public WorldClientActivePlayer,
                        public WorldClientAlerts
{
public:
    bool ShouldSendGameSignals() const override { return shouldSendGameSignals; }
    WorldClientLoading& GetLoading() override { return *this; }
    World* GetWorld() override { return world; }
    WorldClientActivePlayer& GetActivePlayer() override { return *this; }
    WorldClientAlerts& GetAlerts() override { return *this; }
    void OnGameOver() override { ++gameOverCount; }
    void UpdateFogOfWarAtTile(int32_t tileIndex, int32_t teamIndex) override
    {
        fogOfWarTiles.push_back({tileIndex, teamIndex});
    }

    void SetProgress(int32_t target) override { progress.push_back(target); }

    int32_t PlayerIndex() const override { return activePlayerIndex; }
    int32_t TeamIndex() const override { return activeTeamIndex; }
    int32_t EnemyTeamIndex() const override { return -1; }
    Entity* HeroUnit() const override { return nullptr; }
    bool IsUnitDetected(const Entity*) const override { return false; }

    void AddUnitAlert(Entity*, WorldClientAlertType) override {}
    void AddPositionAlert(const Vector3&) override {}
    void RemoveAlertsOfUnit(const Entity*) override {}

    bool shouldSendGameSignals = true;
    // The world the client shows; none unless a test gives one.
    World* world = nullptr;
    // The seat of the active player; -1 for none.
    int32_t activePlayerIndex = -1;
    // The side of the active player; -1 for none.
    int32_t activeTeamIndex = -1;
    // Each tile and side the fog of war was told of, in order.
    std::vector<std::pair<int32_t, int32_t>> fogOfWarTiles;
    std::vector<int32_t> progress;
    int32_t gameOverCount = 0;
};
