// The flat textured markers on the ground of the main view: the ring under the selected unit, the
// marker at the target point of a point-targeted ability order (which fades once the order ends),
// and, drawn by their owners through this class, the range circles, target areas, arcs and lines
// of an ability being aimed, which it places by the main view's cursor and camera. One texture per marker kind, named
// by the user-interface constants' "billboards" record; every marker is one quad of the 3D triangle batch, lying flat
// at the height of the ground under its centre. Presentation only: it reads the client's world and never changes it.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Type/FixedArray.h"
#include "Game/Core/GameSlot.h"
#include "Game/Render/UserInterfaceAbilityDecals.h"
#include "Game/Render/UserInterfaceBillboardType.h"
#include "Game/Render/UserInterfaceOrderBillboards.h"

class Entity;
class Texture;
class UserInterfaceBillboardMarkers;
class WorldClient;

class UserInterfaceBillboards : public GameSlot, public UserInterfaceOrderBillboards, public UserInterfaceAbilityDecals
{
public:
    static constexpr const char* kTextureRequester = "UserInterfaceBillboard";
    static constexpr float kSecondsPerTick = 0.01f;
    // How close an ability's arc must come to a marker's angle, in degrees, to take it.
    static constexpr float kArcAngleTolerance = 0.5f;

    // The marker at the target point of a point-targeted ability order.
    struct OrderBillboard
    {
        UserInterfaceBillboardType type = UserInterfaceBillboardType::Invalid;
        float radius = 0.0f;
        // On the ground plane.
        float x = 0.0f;
        float z = 0.0f;
        // About the vertical axis, in radians.
        float rotation = 0.0f;
        bool isFading = false;
        // World seconds.
        float fadeStartTime = 0.0f;
    };

    // Watches WorldConstLoaded (registered while the game slots exist). The client must outlive it.
    explicit UserInterfaceBillboards(WorldClient& worldClient);
    // Every texture released by now (reported otherwise).
    // Virtual: the client deletes it through this class, and a test derives from it.
    virtual ~UserInterfaceBillboards();
    UserInterfaceBillboards(const UserInterfaceBillboards&) = delete;
    UserInterfaceBillboards& operator=(const UserInterfaceBillboards&) = delete;

    // Each kind's texture named in the world constants, while a texture system and the constants
    // exist; a slot that still holds one is reported and kept.
    void LoadTextures();
    // Every loaded texture given back; the slots empty.
    void ReleaseTextures();
    // The world constants were loaded again: the textures they name are loaded again, while the
    // client holds them (the constants' first load, before any match, leaves them to its set-up).
    void OnSignal(const GameSignal& signal) override;

    // One quad of width x height (along x and z before the turn) centred on (x, z), turned about
    // the vertical axis by rotation radians, at the higher of the terrain and the user-interface
    // prop surface there, into the started 3D triangle batch. Nothing without a world or a batch.
    void DrawGroundQuad(Texture* texture, float x, float z, float width, float height, float rotation,
                        const Color& color);
    // The same with the texture of a marker kind; another kind is reported and draws nothing.
    void DrawBillboard(UserInterfaceBillboardType type, float x, float z, float width, float height, float rotation,
                       const Color& color) override;
    // The arc marker of the angle in degrees: 45, 60, 90, 120 or 180 within 0.5; another angle is
    // logged and takes the 90-degree arc.
    static UserInterfaceBillboardType GetArcType(float degrees);
    UserInterfaceBillboardType ArcBillboardType(float degrees) override { return GetArcType(degrees); }

    // The cursor and the camera of the client's presented main view; without one the cursor meets
    // nothing, is over no unit, and no sphere is in view.
    bool RayCastTerrain(Vector3& out) override;
    bool CursorOnPlane(Vector3& out, float height) override;
    Entity* GetUnderCursorUnit() override;
    bool IsSphereInMainView(const Circle& sphere) override;

    // The marker shows at the point with the radius of the ability's active action at its current
    // level, for a unit of the active player whose ability answers a radius.
    void ShowOrderBillboard(const Entity& unit, const Entity& ability, const Vector3& point) override;
    // The marker of a unit of the active player starts to fade now.
    void FadeOrderBillboard(const Entity& unit) override;

    // Once per frame inside the scene pass: the selection ring, the order marker, then the markers
    // of the cursor action and the HUD; nothing in cinematic mode.
    void Render();

    // Set by their owners while they exist; null skips them.
    void SetCursorActionMarkers(UserInterfaceBillboardMarkers* markers) { cursorActionMarkers = markers; }
    void SetHudMarkers(UserInterfaceBillboardMarkers* markers) { hudMarkers = markers; }

    Texture* GetTexture(UserInterfaceBillboardType type) const;
    const OrderBillboard& GetOrderBillboard() const { return orderBillboard; }

private:
    // The world's seconds: its tick times 0.01, 0 without a world.
    float Now() const;
    void RenderSelectedUnit();
    void RenderOrderBillboard();

    WorldClient& worldClient;
    // Between LoadTextures and ReleaseTextures.
    bool areTexturesLoaded = false;
    FixedArray<Texture*, kUserInterfaceBillboardTypeCount> textures;
    OrderBillboard orderBillboard;
    UserInterfaceBillboardMarkers* cursorActionMarkers = nullptr;
    UserInterfaceBillboardMarkers* hudMarkers = nullptr;
};
