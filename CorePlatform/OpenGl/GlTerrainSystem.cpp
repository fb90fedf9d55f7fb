/*
 * Creates and owns terrain renderers and forwards device loss and reset to every one in its list.
 * Setup joins the device-change list of the Gl owner and Teardown leaves it; each renderer must be
 * given back through DestroyTerrainRenderer before the system is destroyed.
 */
#include "CorePlatform/OpenGl/GlTerrainSystem.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlTerrainRenderer.h"

GlTerrainSystem::GlTerrainSystem(Gl& gl_)
    : gl(gl_)
{
}

GlTerrainSystem::~GlTerrainSystem()
{
    ASSERT_AS(renderers.Count() == 0, "renderers.Count() == 0");
}

TerrainRenderer* GlTerrainSystem::CreateTerrainRenderer(const TerrainRenderSurface& terrainSurface,
                                                        const TerrainLight* terrainLight,
                                                        TerrainRenderMaterials& terrainMaterials)
{
    auto* renderer = new GlTerrainRenderer(gl, terrainSurface, terrainLight, terrainMaterials);
    renderers.PushBack(renderer);
    return renderer;
}

void GlTerrainSystem::DestroyTerrainRenderer(TerrainRenderer* renderer)
{
    if (renderer == nullptr)
        return;
    // The cast relies on the renderer having come from CreateTerrainRenderer. It leaves the list
    // before the delete, so no device change reaches a freed renderer.
    auto* glRenderer = static_cast<GlTerrainRenderer*>(renderer);
    renderers.Remove(glRenderer);
    delete glRenderer;
}

void GlTerrainSystem::Setup()
{
    // A repeated call must not register the callback twice.
    if (isRegistered)
        return;
    isRegistered = true;
    gl.AddDeviceChangeCallback(this);
}

void GlTerrainSystem::Teardown()
{
    if (!isRegistered)
        return;
    isRegistered = false;
    // The owner loses and destroys the objects of a callback it removes while a device exists.
    gl.RemoveDeviceChangeCallback(this);
}

void GlTerrainSystem::ResetDeviceObjects(Gl&)
{
    for (GlTerrainRenderer* renderer : renderers)
        renderer->ResetDeviceObjects();
}

void GlTerrainSystem::LoseDeviceObjects(Gl&)
{
    for (GlTerrainRenderer* renderer : renderers)
        renderer->LoseDeviceObjects();
}
