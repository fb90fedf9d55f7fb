// One target a world action gathered: the unit and the key the gathering stored with it (the unit's
// entity id), which breaks ties when targets are sorted, so that the order does not depend on the
// order of gathering.
#pragma once

#include <cstdint>

class Entity;

struct WorldActionTarget
{
    Entity* unit = nullptr;
    int32_t key = 0;
    // Scratch of a sort: the value the entry is ordered by.
    float sortValue = 0.0f;
};
