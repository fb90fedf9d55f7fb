// The device sides of the 3D triangle, shape and line batches for tests: each keeps what its
// batcher hands over (the triangle lists, every shape with the transform and colour its shader was
// given, the lines), and a camera looking down +z into a 640 x 480 view.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Support/RecordingShaderSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct Prim3DTriangleList
{
    // The batch's first texture when the list was drawn.
    Texture* texture = nullptr;
    std::vector<Prim3DTriVertex> vertices;
    std::vector<uint16_t> indices;
};

class RecordingPrim3DTri final : public Prim3DTri
{
public:
    void Setup() override {}
    void Teardown() override {}

    std::vector<Prim3DTriangleList> draws;

protected:
    void DrawTriangleList(const Prim3DTriWriter& writer) override
    {
        // What the device's buffers could not hold would be written past them.
        EXPECT_LE(writer.VertexCount(), kMaxVertexCount);
        EXPECT_LE(writer.IndexCount(), kMaxIndexCount);
        Prim3DTriangleList list;
        list.texture = GetActiveTexture0();
        list.vertices.resize(size_t(writer.VertexCount()));
        list.indices.resize(size_t(writer.IndexCount()));
        writer.Write(list.vertices.data(), list.indices.data());
        draws.push_back(std::move(list));
    }
};

struct Prim3DShapeDraw
{
    Prim3DShape shape;
    Matrix44 worldViewProjection;
    Color color;
};

// Each flush's lines, in order.
class RecordingPrim3DLine final : public Prim3DLine
{
public:
    void Setup() override {}
    void Teardown() override {}

    std::vector<std::vector<Line>> draws;

protected:
    void RenderBuffers(const Lines& lines) override { draws.emplace_back(lines.begin(), lines.end()); }
};

class RecordingPrim3DMesh final : public Prim3DMesh
{
public:
    explicit RecordingPrim3DMesh(RecordingShader& shader)
        : shader(shader)
    {
    }
    void Setup() override {}
    void Teardown() override {}

    std::vector<Prim3DShapeDraw> draws;

protected:
    void DrawShape(Prim3DShape shape) override
    {
        draws.push_back(Prim3DShapeDraw{shape, shader.matrices[ShaderParam::WorldViewProjectionTransform],
                                        shader.colors[ShaderParam::AmbientColor]});
    }

private:
    RecordingShader& shader;
};

// Looking down +z from the origin into a 640 x 480 view.
inline Camera MakePrim3DCamera(const Vector3& position = Vector3())
{
    Camera camera;
    camera.viewport = Viewport(640, 480, 0.0f, 1.0f);
    camera.basis = Basis(position, position + Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 1.0f, 0.0f));
    return camera;
}
