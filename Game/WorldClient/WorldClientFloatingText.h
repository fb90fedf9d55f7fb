// The floating texts of the client's main view as units reach them: a unit with values gathered
// registers to be asked for its texts, each text it shows becomes an instance rising from it, and
// a unit that leaves the world takes its texts and its place in the list with it. Main thread only.
#pragma once

#include "Game/Render/MainViewFloatingTextEnums.h"

class Entity;

class WorldClientFloatingText
{
public:
    // Listed once (reported otherwise); the view asks the unit's floating-text component for its
    // texts every step until it has no more.
    virtual void AddUnit(Entity* unit) = 0;
    // A new text of the kind rising from the unit; false when refused (too many already).
    virtual bool AddUnitText(MainViewFloatingTextType type, Entity* unit, const char* text) = 0;
    // The unit leaves the list, when it is there: its component, as the unit leaves the world.
    virtual void RemoveUnit(const Entity* unit) = 0;
    // The unit's instances go at once: the client, as the unit leaves the world. Each of the two
    // removals has one caller, so that neither walks its list twice for one release.
    virtual void RemoveUnitInstances(const Entity* unit) = 0;

protected:
    ~WorldClientFloatingText() = default;
};
