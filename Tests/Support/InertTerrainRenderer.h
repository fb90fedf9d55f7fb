// The splat texture and height editing of a terrain renderer, doing nothing: the base of the
// device-free renderers of tests, which only lay out, cull or record patches.
#pragma once

#include "Core/Render/Terrain/TerrainRenderer.h"

class InertTerrainRenderer : public TerrainRenderer
{
public:
    void SaveSnapshot(const char*, const Size&) override {}
    void CreateEmptySplatTexture() override {}
    void ReleaseSplatTexture() override {}
    void LoadSplatTexture(const TerrainPackage&) override {}
    void SaveSplatTexture(const TerrainPackage&) override {}
    bool IsEditable() const override { return false; }
    void SetEditable(bool) override {}
    void PaintSplat(const Vector3&, float, float, float, int32_t) override {}
    void CommitSplatEdits() override {}
    void UpdatePatchHeights(const Point&, const Point&) override {}
    void OnHeightChangingFinished() override {}
};
