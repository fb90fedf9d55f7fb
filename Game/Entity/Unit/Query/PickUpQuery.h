// Whether a hero may pick something up: the cursor's pick-up action asks before it orders, and
// the hand-over asks again when the hero arrives.
#pragma once

class Entity;

class PickUpQuery
{
public:
    // picker: the hero; pickUpUnit: the unit lying on the map, or null for a direct hand-over;
    // proxyItem: the item to receive, or null to ask about the unit alone.
    static bool CanPickUp(const Entity* picker, const Entity* pickUpUnit, const Entity* proxyItem);
};
