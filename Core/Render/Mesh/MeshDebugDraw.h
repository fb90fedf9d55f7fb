// The developers' views of a mesh: its attachment points, its bones and the triangle a ray test
// marked, drawn in the world through the debug primitives and labelled in the debug font. Without
// a debug font nothing is drawn.
#pragma once

#include "Core/Render/Mesh/MeshPointId.h"

class Camera;
class Mesh;
struct Matrix44;

class MeshDebugDraw
{
public:
    // A sphere of radius at the point, when the mesh has it.
    static void RenderPoint(const Mesh& mesh, MeshPointId pointId, Camera& camera, const Matrix44& worldTransform,
                            float radius);
    // Every bone's axes with its name, then the world's own axes labelled "origin".
    static void RenderBones(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform);
    // Every point's axes with its name.
    static void RenderPoints(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform);
    // The mesh's debugTriangleIndex, skinned, with its corners' indices beneath its first corner.
    static void RenderDebugTriangle(const Mesh& mesh, Camera& camera, const Matrix44& worldTransform);
};
