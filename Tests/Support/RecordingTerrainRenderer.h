// A terrain renderer without a device that records, into a log a test shares with other recording
// doubles, the calls a view makes of it each frame: "BuildVisibility", "Update" and
// "RenderPatches <technique>", and keeps the last patch parameters. Its visibility is the patches
// given in visible.
#pragma once

#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Render/Terrain/TerrainPatchRenderParams.h"
#include "Support/InertTerrainRenderer.h"

#include <string>
#include <vector>

class RecordingTerrainRenderer final : public InertTerrainRenderer
{
public:
    explicit RecordingTerrainRenderer(std::vector<std::string>& log_)
        : log(log_)
    {
    }

    void CreatePatches() override {}
    void DestroyPatches() override {}
    void RenderPatches(const TerrainPatchRenderParams& params) override
    {
        log.push_back(std::string("RenderPatches ") + ToString(params.technique));
        lastParams = params;
    }
    int32_t GetPatchCount() const override { return static_cast<int32_t>(visible.size()); }
    void BuildVisibility(DynamicVector<int32_t>& visiblePatches, Camera&) override
    {
        log.push_back("BuildVisibility");
        visiblePatches.Clear();
        for (int32_t patch : visible)
            visiblePatches.PushBack(patch);
    }
    bool IsPatchCoordValid(const Point&) const override { return false; }
    int32_t GetPatchIndexOfTile(const Point&) const override { return -1; }
    Point GetPatchCoordOfTile(const Point&) const override { return Point{0, 0}; }
    int32_t GetPatchIndex(const Point&) const override { return -1; }
    Point GetPatchTileOrigin(int32_t) const override { return Point{0, 0}; }
    Size GetPatchTileSize(int32_t) const override { return Size{0, 0}; }
    Circle GetPatchBoundingSphere(int32_t) const override { return Circle(); }
    Box GetPatchBoundingBox(int32_t) const override { return Box(); }
    void Update() override { log.push_back("Update"); }

    std::vector<int32_t> visible{0, 1, 2};
    TerrainPatchRenderParams lastParams;

private:
    std::vector<std::string>& log;
};
