// A line batch that draws nothing and records the device side's calls: each start and end with its
// width, and the points of each polyline drawn.
#pragma once

#include "Core/Render/Prim/Prim2DLine.h"

#include <string>
#include <vector>

class RecordingPrim2DLine : public Prim2DLine
{
public:
    void Setup() override {}
    void Teardown() override {}
    void Draw(const Points& points, const Color&) override
    {
        drawn.emplace_back(points.Begin(), points.Begin() + points.Count());
    }
    void DrawTransform(const Points&, const Matrix44&, const Color&) override {}

    std::vector<std::string> calls;
    std::vector<std::vector<Vector2>> drawn;

protected:
    void Begin(float width) override { calls.push_back("Begin " + std::to_string(int(width))); }
    void End() override { calls.push_back("End"); }
};
