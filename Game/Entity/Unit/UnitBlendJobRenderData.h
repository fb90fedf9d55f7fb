// What the mesh blender thread needs of a unit for one frame, copied so that the blender never
// reads live unit state.
#pragma once

#include "Core/Math/Basis.h"

struct UnitBlendJobRenderData
{
    float renderScale = 0.0f;
    Basis basis;
};
