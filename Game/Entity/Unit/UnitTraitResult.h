// The answer of a unit trait query: whether the unit has the trait and, when a suppressing trait
// made the answer no, which trait that was. Usable as a boolean.
#pragma once

#include "Game/Entity/Unit/UnitTrait.h"

class Entity;

struct UnitTraitResult
{
    explicit operator bool() const { return hasTrait; }

    Entity* unit = nullptr;
    UnitTrait trait = UnitTrait::Invalid;
    bool hasTrait = false;
    UnitTrait suppressedBy = UnitTrait::Invalid;
};
