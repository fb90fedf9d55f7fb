// What draws an add-on's meshes for a view that draws their owner on its own, outside the main
// view's render groups (a single unit with its outline, a unit shown in a panel): the add-on hands
// it each mesh to draw, the view chooses the shader and places it at the mesh's attachment.
#pragma once

#include <cstdint>

class Entity;

class AddonMeshRenderer
{
public:
    // The add-on's mesh of the index, which is made and belongs to a shown add-on.
    virtual void RenderAddonMesh(Entity& addon, int32_t meshIndex) = 0;

protected:
    ~AddonMeshRenderer() = default;
};
