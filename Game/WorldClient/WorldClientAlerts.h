// The short-lived alerts the client shows its player, as the world and its entities see them: a
// structure under attack, a point being captured, a quest objective. The client throttles them by
// kind, plays each accepted kind's start sound, keeps the latest kMaxAlertCount and lets them
// expire: after their kind's duration, or as soon as the unit they follow is out of sight. A
// client's one set of alerts; the world reaches it through the three virtual operations.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/WorldClient/WorldClientAlert.h"
#include "Game/WorldClient/WorldClientAlertSink.h"
#include "Game/WorldClient/WorldClientAlertType.h"

#include <cstdint>
#include <limits>

class Entity;
class WorldClient;
class WorldClientAlertData;
struct Vector3;

class WorldClientAlerts : public WorldClientAlertSink
{
public:
    static constexpr int32_t kMaxAlertCount = 30;
    static constexpr float kNeverTime = std::numeric_limits<float>::lowest();

    explicit WorldClientAlerts(WorldClient& client);
    virtual ~WorldClientAlerts() = default;
    WorldClientAlerts(const WorldClientAlerts&) = delete;
    WorldClientAlerts& operator=(const WorldClientAlerts&) = delete;

    // An alert of the kind anchored to the unit, at position zero, starting now.
    void AddUnitAlert(Entity* unit, WorldClientAlertType alertType) override;
    // A quest objective at the position, starting now.
    void AddPositionAlert(const Vector3& position) override;
    // The unit leaves the world: its alerts go.
    virtual void RemoveAlertsOfUnit(const Entity* unit);

    // Kept unless already expired or within its kind's throttle time of the kind's last one; the
    // oldest goes to make room.
    void AddAlert(const WorldClientAlert& alert);
    // Every client tick: drops the expired alerts, the others keeping their order.
    void Update();
    // Game seconds since the alert began.
    float TimeElapsed(const WorldClientAlert& alert) const;
    // Past its kind's duration, or anchored to a unit the active player does not detect.
    bool IsExpired(const WorldClientAlert& alert) const;
    // Between matches: no alert, no throttle, no display position.
    void Reset();

    const FixedVector<WorldClientAlert, kMaxAlertCount>& Alerts() const { return alerts; }
    // Read by the alert display: 0 after every accepted alert, -1 after a reset.
    int32_t GetDisplayIndex() const { return displayIndex; }
    void SetDisplayIndex(int32_t index) { displayIndex = index; }
    float GetDisplayTime() const { return displayTime; }
    void SetDisplayTime(float time) { displayTime = time; }

private:
    // The kind's constants; null without world constants, and, reported, for a value of no kind.
    static WorldClientAlertData* FindData(WorldClientAlertType alertType);
    // Game seconds of the client world's tick; 0 without a world.
    float Now() const;

    WorldClient& client;
    FixedArray<float, kWorldClientAlertTypeCount> lastAcceptedTimes;
    FixedVector<WorldClientAlert, kMaxAlertCount> alerts;
    int32_t displayIndex = -1;
    float displayTime = kNeverTime;
};
