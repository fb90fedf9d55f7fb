/*
 * Builds a unit's snapshot for the frame the main view's clock counts, hands its mesh and add-ons
 * to the blender, and gives the snapshot back to its readers. Build stores under the current frame
 * number, and GetRenderData expects a counter one higher.
 */
#include "Game/Entity/Unit/UnitBlendJob.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshBlender.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitRenderClock.h"

void UnitBlendJob::Build(IUnit& unit)
{
    const UnitRenderClock* clock = unit.RenderClock();
    if (!ASSERT_AS(clock != nullptr, "thisEntity->WorldClient() != NULL"))
        return;
    unit.animator.UpdateForFrame();
    if (Mesh* mesh = unit.mesh.GetMesh(); mesh != nullptr)
        AddMeshJob(*mesh);
    unit.addons.AddBlendJobs();
    UnitBlendJobRenderData data;
    data.renderScale = unit.render.GetVisualScale();
    // LastRenderBasis gives what this call computes, so the update must come first.
    unit.basis.UpdateRenderBasis();
    data.basis = unit.basis.LastRenderBasis();
    Store(clock->GetFrameCounter(), data);
}

void UnitBlendJob::AddMeshJob(Mesh& mesh)
{
    // A job of an earlier frame still held means its results were never collected.
    if (ASSERT_AS(mesh.GetBlenderRenderState() == nullptr, "blenderRenderState == NULL") && mesh.HasBones() &&
        g_meshBlender != nullptr && g_meshBlender->IsRunning())
        mesh.SetBlenderRenderState(g_meshBlender->AddJob(&mesh));
}

void UnitBlendJob::Store(int32_t frameCounter, const UnitBlendJobRenderData& data)
{
    renderData = data;
    frame = frameCounter;
}

// A snapshot stored at frame 7 is valid for counter 8 only.
const UnitBlendJobRenderData& UnitBlendJob::GetRenderData(int32_t frameCounter) const
{
    ASSERT_AS(IsRenderDataValid(frameCounter), "IsRenderDataValid()");
    return renderData;
}
