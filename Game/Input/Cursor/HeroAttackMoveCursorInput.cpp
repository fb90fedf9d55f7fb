/*
 * Sends an attack-move once per press, with nothing repeated while the button is held.
 */
#include "Game/Input/Cursor/HeroAttackMoveCursorInput.h"

#include "Game/Command/Type/HeroAttackPositionCommand.h"

HeroAttackMoveCursorInput::HeroAttackMoveCursorInput()
    : CursorInput(GameInputId::HeroAttackMoveCursor)
{
}

void HeroAttackMoveCursorInput::OnPressed()
{
    const CursorInputEventParams params = BuildEventParams();
    // HandleCursorAction must run first, since it may itself attack or cancel a state.
    if (HandleCursorAction(params) || !params.HasTerrainPosition())
        return;
    HeroAttackPositionCommand command;
    command.x = params.GetTerrainPosition().x;
    command.z = params.GetTerrainPosition().z;
    SendCommand(command);
}
