/*
 * Turns presses in the world view into spawn commands and shows a ghost mesh of what will be
 * spawned. Entering stores the proxy and the spawn values and makes the ghost; each press copies
 * them into a command sent through the cursor action, and leaving the state drops the proxy and
 * the ghost. The ghost belongs to this state, which destroys it on re-entry, on exit and in its
 * destructor.
 */
#include "Game/UserInterface/CursorAction/DebugSpawnEntityState.h"

#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitMesh.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Render/MainView.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"

DebugSpawnEntityState::~DebugSpawnEntityState()
{
    DestroyGhost();
}

void DebugSpawnEntityState::Enter(Entity* proxy, const SpawnParams& params)
{
    proxyEntity = proxy;
    spawnParams = params;
    // A second entry would otherwise overwrite the pointer to the earlier ghost. The call also
    // resets ghostShaderType, so it has to come before the mesh creation that is given it.
    DestroyGhost();
    if (proxy != nullptr && proxy->IUnit() != nullptr)
        ghostMesh = UnitMesh::CreateFirstSkinMesh(*proxy->IUnit(), ghostShaderType);
}

void DebugSpawnEntityState::OnExit()
{
    proxyEntity = nullptr;
    DestroyGhost();
}

void DebugSpawnEntityState::DestroyGhost()
{
    if (ghostMesh != nullptr && g_meshSystem != nullptr)
        g_meshSystem->DestroyMesh(ghostMesh);
    // Cleared even without a mesh system, so a later call, as from the destructor after OnExit,
    // finds nothing to destroy.
    ghostMesh = nullptr;
    ghostShaderType = UnitMeshShaderType::Invalid;
}

bool DebugSpawnEntityState::OnPressed(const CursorInputEventParams& params)
{
    // A press off the terrain or without a usable proxy is still taken, but sends nothing.
    if (!params.HasTerrainPosition() || proxyEntity == nullptr ||
        !ASSERT_AS(proxyEntity->IUnit() != NULL, "proxyEntity->IUnit() != NULL") || proxyEntity->Def() == nullptr)
        return true;
    ExecuteDebugActionCommand command;
    command.action = ExecuteDebugActionType::SpawnUnits;
    command.entityDefId.SetIndex(proxyEntity->Def()->entityDefId.Index());
    command.position = params.GetTerrainPosition();
    command.count = spawnParams.count;
    command.spawnPlayerIndex = spawnParams.playerIndex;
    command.spawnTeamIndex = spawnParams.teamIndex;
    command.initialRotation = spawnParams.initialRotation;
    cursorAction.SendCommand(command);
    return true;
}

void DebugSpawnEntityState::RenderAfterMeshes(MainView& view)
{
    if (ASSERT_AS(proxyEntity != NULL, "proxyEntity != NULL") && ghostMesh != nullptr)
        view.RenderMeshAtCursor(*ghostMesh, ghostShaderType);
}
