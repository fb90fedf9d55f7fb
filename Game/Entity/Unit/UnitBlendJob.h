// A unit's per-frame render snapshot for the mesh blender thread (the unit's blend job). The
// snapshot is good for the frame it was built for only; a teleport makes it stale at once, so no
// drawing glides from where the unit stood before the jump.
#pragma once

#include "Game/Entity/Unit/UnitBlendJobRenderData.h"

#include <cstdint>

class IUnit;
class Mesh;

class UnitBlendJob
{
public:
    static constexpr int32_t kStaleFrame = -2;

    // On the main thread, for a unit of a frame the main view shows, before the frame's jobs go to
    // the blender: the animator poses the unit for the frame, a skinned mesh is handed to the blender (the job it gives
    // kept in the mesh), then the snapshot of the unit's visual scale and freshly computed render basis is stored for
    // the main view's frame. Only in a world with a view ("thisEntity->WorldClient() != NULL").
    void Build(IUnit& unit);
    // A skinned mesh (the unit's or an add-on's) becomes a job of the running blender, kept as the
    // mesh's blenderRenderState; a job of an earlier frame still held is reported
    // ("blenderRenderState == NULL") and no second one is made.
    static void AddMeshJob(Mesh& mesh);

    // Keeps the snapshot built for the main view's frame frameCounter.
    void Store(int32_t frameCounter, const UnitBlendJobRenderData& data);
    // Built in the frame before the one being counted now, the frame now being finished.
    bool IsRenderDataValid(int32_t frameCounter) const { return frame + 1 == frameCounter; }
    // A stale snapshot is reported and given all the same.
    const UnitBlendJobRenderData& GetRenderData(int32_t frameCounter) const;
    void MakeStale() { frame = kStaleFrame; }

    int32_t GetFrame() const { return frame; }

private:
    int32_t frame = kStaleFrame;
    UnitBlendJobRenderData renderData;
};
