// The invariants every built navigation mesh keeps, checked from the outside: one turning sense and
// an area above 0 for every triangle, neighbours that share the edge's corners and point back,
// both sides of an edge of one type, blocked triangles with only Fixed edges, boundary edges
// Fixed, numbered triangles in a region. Answers a text per broken invariant.
#pragma once

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"

#include <string>
#include <vector>

inline std::vector<std::string> BrokenNavMeshInvariants(const NavMesh& mesh)
{
    std::vector<std::string> broken;
    const auto report = [&broken](int32_t triangle, const char* text) {
        broken.push_back("triangle " + std::to_string(triangle) + ": " + text);
    };
    const DynamicVector<NavTriangle*>& triangles = mesh.Triangles();
    for (int32_t index = 0; index < triangles.Count(); ++index)
    {
        const NavTriangle* t = triangles[index];
        const Vector2 p0 = t->Vertex(0)->position;
        const Vector2 p1 = t->Vertex(1)->position;
        const Vector2 p2 = t->Vertex(2)->position;
        if (!(LineSegment2::Cross(p1 - p0, p2 - p0) < 0.0f))
            report(index, "turning sense");
        if (!(t->GetTriangle2().Area() > 0.0f))
            report(index, "area");
        if (t->id != index)
            report(index, "id");
        if (t->regionId < 0)
            report(index, "region");
        for (int32_t i = 0; i < 3; ++i)
        {
            const NavTriangle* adj = t->adjTriangles[i];
            if (t->IsBlocked() && t->EdgeType(i) != NavTriangleEdgeType::Fixed)
                report(index, "blocked with a Free edge");
            if (adj == nullptr)
            {
                if (t->EdgeType(i) != NavTriangleEdgeType::Fixed)
                    report(index, "Free boundary edge");
                continue;
            }
            if (adj == t || adj == t->adjTriangles[(i + 1) % 3] || adj == t->adjTriangles[(i + 2) % 3])
                report(index, "repeated neighbour");
            const int32_t back = adj->IndexOfAdjTriangle(t);
            if (back == -1)
            {
                report(index, "neighbour does not point back");
                continue;
            }
            if (adj->Vertex(back) != t->Vertex((i + 1) % 3) || adj->Vertex((back + 1) % 3) != t->Vertex(i))
                report(index, "neighbour does not share the edge");
            if (adj->EdgeType(back) != t->EdgeType(i))
                report(index, "sides of an edge disagree");
            if (adj->IsBlocked() == t->IsBlocked() && adj->regionId != t->regionId)
                report(index, "neighbours of one state in two regions");
        }
    }
    return broken;
}
