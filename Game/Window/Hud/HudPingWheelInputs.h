// One of the HUD's ping wheels (Alert or Retreat) as the ping cursors reach it: opened at the press
// point, asked for the kind of ping under the cursor, closed.
#pragma once

#include "Game/World/WorldEnums.h"

struct Point;

class HudPingWheelInputs
{
public:
    // centre: screen pixels.
    virtual void ShowAt(const Point& centre) = 0;
    // The kind of ping under the cursor point (screen pixels); Invalid for none.
    virtual WorldPingType HoveredPingType(const Point& cursor) const = 0;
    virtual void Hide() = 0;

protected:
    ~HudPingWheelInputs() = default;
};
