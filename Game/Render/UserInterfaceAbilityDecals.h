// The ground markers as an ability's range and target decals reach them: the marker textures to
// draw with, and what the main view knows of the cursor and of its camera's view volume, which
// place the target shapes. The cursor action and the HUD buttons hand it to the ability they show.
#pragma once

#include "Game/Render/UserInterfaceBillboardType.h"

class Circle;
class Entity;
struct Color;
struct Vector3;

class UserInterfaceAbilityDecals
{
public:
    // One marker of the kind, width x height (across and along before the turn) centred on (x, z)
    // on the ground, turned about the vertical axis by rotation radians.
    virtual void DrawBillboard(UserInterfaceBillboardType type, float x, float z, float width, float height,
                               float rotation, const Color& color) = 0;
    // The arc marker of the angle in degrees.
    virtual UserInterfaceBillboardType ArcBillboardType(float degrees) = 0;
    // Where the cursor's ray meets the ground and the props' user-interface surface; false when it
    // meets neither or no view shows the world.
    virtual bool RayCastTerrain(Vector3& out) = 0;
    // Where the cursor's ray meets the horizontal plane at height; false when it does not.
    virtual bool CursorOnPlane(Vector3& out, float height) = 0;
    // The unit the cursor is over this frame; null for none.
    virtual Entity* GetUnderCursorUnit() = 0;
    // Whether the sphere meets the main camera's view volume.
    virtual bool IsSphereInMainView(const Circle& sphere) = 0;

protected:
    ~UserInterfaceAbilityDecals() = default;
};
