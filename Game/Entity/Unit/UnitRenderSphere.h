// A sphere in world space that the view culls or picks a unit by; radius 0 is the empty sphere.
#pragma once

#include "Core/Math/Vector3.h"

struct UnitRenderSphere
{
    Vector3 center;
    float radius = 0.0f;
};
