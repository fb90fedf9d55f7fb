// The terrain of the shipped map drawn on OpenGL as a match sees it: Highmoor from 30 units over its
// centre at a pitch of 55 degrees, into 1280 x 720 on the headless device (Mesa's llvmpipe), each
// frame finished before the next.
//
// Goals, on an idle 8-thread machine: at most 40 ms a frame (TerrainRender), BuildVisibility at most
// 10 us (TerrainBuildVisibility), no allocation of the terrain's own per frame
// (ProgramAllocationsPerFrame). The AllocationsPerFrame counter takes in the OpenGL driver's allocations within the
// draw calls too: traced, every one of them is made inside Mesa's swrast_dri.so (about three a patch drawn), and
// GlTerrainRendererTest shows that culling, the materials' and the shader's parameters and the draws themselves
// allocate nothing of the program's own. The terrain fills most of the screen at twelve texture reads a pixel, so lost
// culling or a per-frame upload shows as a multiple of the goal.
#include "CorePlatform/OpenGl/GlTerrainRenderer.h"

#include "Core/Data/DataSystem.h"
#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Terrain/TerrainPatchRenderParams.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainPackageItem.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/CountingAllocator.h"
#include "Support/HeadlessBenchFrames.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"
#include "Support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <epoxy/gl.h>
#include <memory>

namespace
{
constexpr int32_t kTerrainBenchWidth = 1280;
constexpr int32_t kTerrainBenchHeight = 720;
constexpr float kTerrainBenchEyeHeight = 30.0f;
constexpr float kTerrainBenchPitchDegrees = 55.0f;

// The shipped data folder, Highmoor's terrain and its materials on a headless device of the size.
class HighmoorTerrainScene
{
public:
    HighmoorTerrainScene()
        : previousFileSystem(g_fileSystem)
        , previousDataSystem(g_dataSystem)
        , previousShaders(g_shaderSystem)
        , previousTextures(g_textureSystem)
        , previousLibrary(g_terrainMaterialLibrary)
    {
        g_fileSystem = &fileSystem;
        g_dataSystem = &dataSystem;
        dataSystem.SetupFileSystem(TestPaths::DataDir());
        if (!scoped.IsCreated())
            return;
        shaders = std::make_unique<GlShaderSystem>(scoped.Device());
        g_shaderSystem = shaders.get();
        shaders->Setup();
        shaders->CreateShaderById(ShaderId::TerrainSurface);
        textures = std::make_unique<GlTextureSystem>(scoped.GetGl());
        g_textureSystem = textures.get();
        textures->Setup();
        g_terrainMaterialLibrary = &library;
        library.Setup();
        surface.LoadProperties(package);
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
        if (Archive* archive = package.CreateArchiveToRead(TerrainMaterials::kItemName, 0))
        {
            materials.Read(*archive);
            g_dataSystem->CloseDefinitionArchive(archive);
        }
        materials.LibraryAttach();
        materials.EnsureTexturesLoaded();
        terrainSystem = std::make_unique<GlTerrainSystem>(scoped.GetGl());
        terrainSystem->Setup();
        renderer = terrainSystem->CreateTerrainRenderer(surface, nullptr, materials);
        renderer->CreatePatches();
        renderer->LoadSplatTexture(TerrainPackageItem(package));

        const Vector3 centre = surface.GetCenter();
        const float back = kTerrainBenchEyeHeight / std::tan(kTerrainBenchPitchDegrees * 3.14159265f / 180.0f);
        camera.basis = Basis(centre + Vector3(0.0f, kTerrainBenchEyeHeight, -back), centre, Vector3(0.0f, 1.0f, 0.0f));
        camera.nearZ = 1.0f;
        camera.farZ = 1000.0f;
        camera.viewport = Viewport(uint32_t(kTerrainBenchWidth), uint32_t(kTerrainBenchHeight), 0.0f, 1.0f);
        camera.transformsValid = false;
        params.shader = g_shaderSystem->GetShader(ShaderId::TerrainSurface);
        params.camera = &camera;
        params.visiblePatches = &visible;
    }

    ~HighmoorTerrainScene()
    {
        if (renderer != nullptr)
        {
            renderer->DestroyPatches();
            renderer->ReleaseSplatTexture();
            terrainSystem->DestroyTerrainRenderer(renderer);
            terrainSystem->Teardown();
        }
        materials.LibraryDetach();
        library.Teardown();
        if (textures != nullptr)
        {
            textures->Teardown();
            textures->DestroyAllTextures();
        }
        if (shaders != nullptr)
            shaders->Teardown();
        textures.reset();
        shaders.reset();
        g_terrainMaterialLibrary = previousLibrary;
        g_textureSystem = previousTextures;
        g_shaderSystem = previousShaders;
        dataSystem.TeardownProvider();
        g_dataSystem = previousDataSystem;
        g_fileSystem = previousFileSystem;
    }

    bool IsReady() const { return renderer != nullptr; }

    // One frame of the terrain, finished on the device; the allocations of the terrain's own calls
    // are added to allocations.
    void DrawFrame(FrameAllocations& allocations)
    {
        callbacks.draw = [&] {
            if (!scoped.Device().BeginScene())
                return;
            scoped.Device().ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
            allocations.Count([&] {
                renderer->BuildVisibility(visible, camera);
                renderer->RenderPatches(params);
            });
            scoped.Device().EndScene();
        };
        scoped.Device().Render(false);
        glFinish();
    }

    PoolRegistryScope pools;
    // The splat texture is copied out of the package into the user folder's temporary folder.
    ScopedTempFolder userFolder{true};
    PosixFileSystem fileSystem;
    DataSystem dataSystem;
    HeadlessBenchCallbacks callbacks;
    HeadlessGlDevice scoped{&callbacks, HeadlessBenchWindow(Size(kTerrainBenchWidth, kTerrainBenchHeight))};
    std::unique_ptr<GlShaderSystem> shaders;
    std::unique_ptr<GlTextureSystem> textures;
    TerrainLibrary<TerrainMaterialDef> library;
    WorldPackage package{"Highmoor"};
    TerrainSurface surface;
    TerrainMaterials materials;
    std::unique_ptr<GlTerrainSystem> terrainSystem;
    TerrainRenderer* renderer = nullptr;
    Camera camera;
    DynamicVector<int32_t> visible;
    TerrainPatchRenderParams params;

private:
    FileSystem* previousFileSystem;
    DataSystem* previousDataSystem;
    ShaderSystem* previousShaders;
    TextureSystem* previousTextures;
    TerrainLibrary<TerrainMaterialDef>* previousLibrary;
};

void TerrainRender(benchmark::State& state)
{
    HighmoorTerrainScene scene;
    if (!scene.IsReady())
    {
        state.SkipWithError("no OpenGL device");
        return;
    }
    TimeFramesCountingAllocations(state, [&](FrameAllocations& allocations) { scene.DrawFrame(allocations); });
    state.counters["VisiblePatches"] = double(scene.visible.Count());
    state.counters["Patches"] = double(scene.renderer->GetPatchCount());
}
BENCHMARK(TerrainRender)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void TerrainBuildVisibility(benchmark::State& state)
{
    HighmoorTerrainScene scene;
    if (!scene.IsReady())
    {
        state.SkipWithError("no OpenGL device");
        return;
    }
    scene.renderer->BuildVisibility(scene.visible, scene.camera);
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        scene.renderer->BuildVisibility(scene.visible, scene.camera);
        benchmark::DoNotOptimize(scene.visible.Count());
    }
    state.counters["Allocations"] = double(CountingAllocator::AllocationCount() - before);
    state.counters["VisiblePatches"] = double(scene.visible.Count());
}
BENCHMARK(TerrainBuildVisibility)->Unit(benchmark::kMicrosecond);
}
