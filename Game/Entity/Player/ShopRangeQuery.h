// Whether a hero stands close enough to its team's shop to trade. The game mode's script fills it
// for the hero; a dead hero trades from anywhere.
#pragma once

#include "Core/Math/Vector3.h"

class ShopRangeQuery
{
public:
    // False when not valid; true when no range applies, when the range is ignored or when the
    // hero is within the world constants' shop range of the shop.
    bool IsInRange() const;

    bool requiresRange = false;
    bool isValid = false;
    bool ignoreRange = false;
    Vector3 heroPosition;
    Vector3 shopPosition;
};
