// A position or direction that a world-action vector worked out, or none (isValid false), which the
// caller must check.
#pragma once

#include "Core/Math/Vector3.h"

struct WorldActionVector3Result
{
    bool isValid = false;
    Vector3 value;
};
