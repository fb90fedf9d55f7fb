// A half line from an origin along a direction, which is not necessarily of unit length.
#pragma once

#include "Core/Math/Vector3.h"

struct Ray
{
    Vector3 origin;
    Vector3 direction;
};
