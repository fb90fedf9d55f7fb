// The settings, counters, set-up and frame update of a decal mesh system, doing nothing: the base
// of the device-free decal mesh systems of tests, which only make, draw and count meshes.
#pragma once

#include "Core/Render/Decal/DecalMeshSystem.h"

class InertDecalMeshSystem : public DecalMeshSystem
{
public:
    void LoadSettings() override {}
    void SaveSettings() override {}
    void RegisterCounters() override {}
    void UnregisterCounters() override {}
    void Setup() override {}
    void Teardown() override {}
    void Update() override {}
    void RenderAllTriangles(Camera&, const Color&) override {}
};
