// The debug tools' spawn: while the state lasts, every press on the ground spawns units of the
// proxy's definition there through an ExecuteDebugAction command; the cursor shows Move and a ghost
// of the definition's mesh stands where the cursor meets the ground. The state stays until it is cancelled.
#pragma once

#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/UserInterface/CursorAction/CursorActionState.h"

#include <cstdint>

class Mesh;

class DebugSpawnEntityState final : public CursorActionState
{
public:
    // What the spawn command carries besides the definition and the point.
    struct SpawnParams
    {
        int32_t count = 1;
        // -1: no player, respectively no team.
        int32_t playerIndex = -1;
        int32_t teamIndex = -1;
        // Degrees about the vertical axis.
        float initialRotation = 0.0f;
    };

    explicit DebugSpawnEntityState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }
    // The cursor action may end in this state: its ghost goes with it.
    ~DebugSpawnEntityState();

    // proxy: the proxy unit of the definition to spawn. Its ghost is made from the definition's
    // first skin where the mesh system exists.
    void Enter(Entity* proxy, const SpawnParams& params);
    Entity* GetProxyEntity() const { return proxyEntity; }
    const SpawnParams& GetSpawnParams() const { return spawnParams; }

    CursorIconType GetCursorIcon(const CursorInputEventParams&) const override { return CursorIconType::Move; }
    // With a ground point, the spawn command of the proxy's definition there. Taken either way.
    bool OnPressed(const CursorInputEventParams& params) override;
    void OnExit() override;
    // The ghost: the definition's mesh where the cursor meets the terrain, upright at scale 1.
    void RenderAfterMeshes(MainView& view) override;
    const Mesh* GetGhostMesh() const { return ghostMesh; }

private:
    void DestroyGhost();

    Entity* proxyEntity = nullptr;
    SpawnParams spawnParams;
    // Made on entry, destroyed on exit; null without the mesh system or a mesh to the definition.
    Mesh* ghostMesh = nullptr;
    UnitMeshShaderType ghostShaderType = UnitMeshShaderType::Invalid;
};
