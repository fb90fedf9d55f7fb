// A mesh in front of a camera for the tests of the developers' mesh views: two bones, the points
// "Face" (still) and "LeftHand" (on bone 1) and one triangle, 10 in front of the camera; the shapes,
// triangles and labels drawn into recording batches, the labels in the shipped debug font. Each
// global it sets is cleared again afterwards.
#pragma once

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim3D.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/TestPaths.h"

class MeshDebugScene
{
public:
    MeshDebugScene()
    {
        MeshDef figure;
        figure.materials.PushBack();
        MeshAnimationBuilder::AddBones(figure, 2);
        figure.bones[1].basePose.m[3][1] = 1.0f;
        MeshAnimationBuilder::AddPoint(figure, "Face", kMeshNoBone, Vector3(0.0f, 2.0f, 0.0f));
        MeshAnimationBuilder::AddPoint(figure, "LeftHand", 1, Vector3());
        for (const Vector3& corner : {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)})
        {
            MeshVertex& vertex = figure.vertices.PushBack();
            vertex.p = corner;
            vertex.boneWeights.PushBack(MeshBoneWeight(0, 1.0f));
        }
        figure.vertexCount = 3;
        MeshTriangle& triangle = figure.triangles.PushBack();
        triangle.v1 = 1;
        triangle.v2 = 2;
        systems.WriteMesh("Figure", figure);
        mesh = systems.MakeMesh("Figure");
        // Loaded now: the data system then moves to the shipped data for the debug font.
        mesh->Def();
        systems.folder.GetDataSystem().TeardownProvider();
        systems.folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());

        g_prim2D = &prim2D;
        g_prim3DMesh = &shapes;
        g_prim3DTri = &triangles;
        g_fontSystem = &fonts;
        fonts.Setup();
    }

    ~MeshDebugScene()
    {
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim3DTri = nullptr;
        g_prim3DMesh = nullptr;
        g_prim2D = nullptr;
    }

    MeshDebugScene(const MeshDebugScene&) = delete;
    MeshDebugScene& operator=(const MeshDebugScene&) = delete;

    ScopedMeshSystems systems;
    RecordingShaderSystem shaders;
    RecordingPrim2D prim2D;
    RecordingPrim3DMesh shapes{shaders.Get(ShaderId::Prim3DMesh)};
    RecordingPrim3DTri triangles;
    FontSystem fonts;
    Camera camera = MakePrim3DCamera(Vector3(0.0f, 0.0f, -10.0f));
    Mesh* mesh = nullptr;
};
