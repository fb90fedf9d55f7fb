// Where the world raises the alerts the client shows its player: a unit of the player's side in
// trouble, a place on the map that matters now.
#pragma once

#include "Game/WorldClient/WorldClientAlertType.h"

class Entity;
struct Vector3;

class WorldClientAlertSink
{
public:
    // An alert of the type on the unit, when the type's rules let it through.
    virtual void AddUnitAlert(Entity* unit, WorldClientAlertType alertType) = 0;
    // An alert at the position.
    virtual void AddPositionAlert(const Vector3& position) = 0;

protected:
    ~WorldClientAlertSink() = default;
};
