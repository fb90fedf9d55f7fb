// The short-lived alerts the client shows its player, as the world and its entities see them: a
// structure under attack, a point being captured, a quest objective. The client throttles them by
// kind and lets them expire.
#pragma once

#include "Game/WorldClient/WorldClientAlertType.h"

class Entity;
struct Vector3;

class WorldClientAlerts
{
public:
    // An alert of the kind anchored to the unit, starting now.
    virtual void AddUnitAlert(Entity* unit, WorldClientAlertType alertType) = 0;
    // A quest objective at the position, starting now.
    virtual void AddPositionAlert(const Vector3& position) = 0;
    // The unit leaves the world: its alerts go.
    virtual void RemoveAlertsOfUnit(const Entity* unit) = 0;

protected:
    ~WorldClientAlerts() = default;
};
