// A queued polyline of up to 100 points in screen pixels.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim2DLine.h"

struct PaintLine
{
    Prim2DLine::Points points;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    float width = 0.0f;
};
