// A world client that records the loading progress its world reports and counts its game-over
// handling; its game signals are on unless a test turns them off. It has no active player and
// keeps no alerts.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientAlerts.h"
#include "Game/WorldClient/WorldClientLoading.h"

#include <cstdint>
#include <vector>

class FakeWorldClient : public WorldClient,
                        public WorldClientLoading,
                        public WorldClientActivePlayer,
                        public WorldClientAlerts
{
public:
    bool ShouldSendGameSignals() const override { return shouldSendGameSignals; }
    WorldClientLoading& GetLoading() override { return *this; }
    WorldClientActivePlayer& GetActivePlayer() override { return *this; }
    WorldClientAlerts& GetAlerts() override { return *this; }
    void OnGameOver() override { ++gameOverCount; }

    void SetProgress(int32_t target) override { progress.push_back(target); }

    int32_t PlayerIndex() const override { return activePlayerIndex; }
    int32_t TeamIndex() const override { return -1; }
    int32_t EnemyTeamIndex() const override { return -1; }
    Entity* HeroUnit() const override { return nullptr; }
    bool IsUnitDetected(const Entity*) const override { return false; }

    void AddUnitAlert(Entity*, WorldClientAlertType) override {}
    void AddPositionAlert(const Vector3&) override {}
    void RemoveAlertsOfUnit(const Entity*) override {}

    bool shouldSendGameSignals = true;
    // The seat of the active player; -1 for none.
    int32_t activePlayerIndex = -1;
    std::vector<int32_t> progress;
    int32_t gameOverCount = 0;
};
