// The answer to how long a buff lasts, from its finish conditions: the buff asked, whether any
// condition gave a duration and that duration in seconds.
#pragma once

class Entity;

struct BuffDurationQuery
{
    Entity* buff = nullptr;
    bool found = false;
    float duration = 0.0f;
};
