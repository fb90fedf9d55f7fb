/*
 * Keeps one sky mesh in step with the library item that skyName names and draws it centred on the
 * camera. The name comes from the map archive, LibraryAttach or OnLibraryChanged resolves it
 * through Bind, and Render uses whatever mesh resulted. The name therefore has to be read before
 * attaching, as reading alone binds nothing. LibraryDetach has to come before destruction.
 */
#include "Game/Terrain/TerrainSky.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraries.h"

namespace
{
// The sky is drawn whole, in full detail: it is one mesh that fills the view.
constexpr MeshResourceVertexContent kSkyVertexContent = MeshResourceVertexContent::OnlyVertexCount;
constexpr int32_t kSkyMeshQualityKind = 0;
// A mesh's maps take a mesh material's groups; this one no texture-quality setting reduces.
constexpr TextureQualityGroup kSkyTextureQualityGroup = MakeTextureQualityGroup(19);
}

TerrainSky::~TerrainSky()
{
    ASSERT_AS(skyDef == nullptr, "skyDef == NULL");
    ASSERT_AS(mesh == nullptr, "mesh == NULL");
}

DEFINE_READ_WRITE_THROUGH_VISIT(TerrainSky)

template <typename Io>
void TerrainSky::Visit(Io& io)
{
    io.String("skyName", skyName.GetBuffer(), skyName.Capacity());
}

void TerrainSky::LibraryAttach()
{
    ProfilerScope scope("TerrainSky::LibraryAttach");
    if (!ASSERT(g_terrainSkyLibrary != NULL))
        return;
    g_terrainSkyLibrary->AddCallback(this);
    ASSERT_AS(skyDef == nullptr, "skyDef == NULL");
    // A second attach binds again; the mesh of the first goes rather than leaks.
    if (!ASSERT_AS(mesh == nullptr, "mesh == NULL"))
        DestroyMesh();
    Bind();
}

void TerrainSky::LibraryDetach()
{
    // The callback is removed first, so a library change cannot bind a new mesh after this one is
    // let go.
    if (g_terrainSkyLibrary != nullptr)
        g_terrainSkyLibrary->RemoveCallback(this);
    skyDef = nullptr;
    DestroyMesh();
}

void TerrainSky::OnLibraryChanged(TerrainLibraryBase& library)
{
    ASSERT_AS(&library == g_terrainSkyLibrary, "library == g_terrainSkyLibrary");
    // Bind assigns mesh without releasing the previous one, and returns early without touching it
    // when nothing is found. Destroying first covers both cases.
    DestroyMesh();
    Bind();
}

void TerrainSky::Bind()
{
    skyDef = g_terrainSkyLibrary != nullptr ? g_terrainSkyLibrary->GetItem(skyName) : nullptr;
    if (skyDef == nullptr || skyDef->meshName.IsEmpty() || g_meshSystem == nullptr)
        return;
    mesh = g_meshSystem->CreateMesh(skyDef->meshName, kSkyVertexContent, kSkyTextureQualityGroup, kSkyMeshQualityKind);
}

void TerrainSky::DestroyMesh()
{
    if (mesh != nullptr && g_meshSystem != nullptr)
        g_meshSystem->DestroyMesh(mesh);
    mesh = nullptr;
}

void TerrainSky::PreloadMeshResources()
{
    // Uses the same settings as the CreateMesh call in Bind; keep the two alike.
    if (skyDef != nullptr)
        skyDef->meshName.GetMeshResource(kSkyVertexContent, kSkyTextureQualityGroup, kSkyMeshQualityKind, true);
}

void TerrainSky::Render(Camera& camera) const
{
    if (mesh == nullptr || g_shaderSystem == nullptr)
        return;
    Shader* shader = g_shaderSystem->GetShader(ShaderId::Skybox);
    if (!ASSERT_AS(shader != nullptr, "shader != NULL"))
        return;
    Matrix44 world;
    // The sky moves with the camera, so the viewer never gets nearer to it. With the camera at
    // (100, 5, 40), a vertex at (0, 50, 0) stands at (100, 55, 40), still 50 above the eye.
    world.FromRotationAndPosition(Matrix33(), camera.GetPosition());
    shader->SetMatrix(ShaderParam::WorldViewProjectionTransform, camera.GetWorldViewProjection(world));
    // The matrix has to be set and committed before the technique starts and the mesh is drawn
    // with it.
    shader->CommitParamChanges();
    shader->Start(ShaderTechnique::Render);
    mesh->Render(mesh->GetBlendState(), shader);
    shader->Stop();
}
