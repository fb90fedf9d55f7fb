#include "Game/UserInterface/CursorAction/DebugSpawnEntityState.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"

void DebugSpawnEntityState::Enter(Entity* proxy, const SpawnParams& params)
{
    proxyEntity = proxy;
    spawnParams = params;
}

bool DebugSpawnEntityState::OnPressed(const CursorInputEventParams& params)
{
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
