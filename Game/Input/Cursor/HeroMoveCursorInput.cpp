/*
 * Sends one move or follow command at the press and, for a move to a point, further ones while the
 * button stays down. OnPressed sets isHeld and lastMoveSeconds, UpdateHeldMove reads them each
 * frame, and OnReleased ends the repetition.
 */
#include "Game/Input/Cursor/HeroMoveCursorInput.h"

#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Command/Type/HeroMoveToTargetCommand.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/World/WorldConst.h"

HeroMoveCursorInput::HeroMoveCursorInput()
    : CursorInput(GameInputId::HeroMoveCursor)
{
}

void HeroMoveCursorInput::OnPressed()
{
    const CursorInputEventParams params = BuildEventParams();
    if (HandleCursorAction(params))
        return;
    Entity* unit = params.GetLiveUnit();
    // The target goes out by id, and the return leaves isHeld unset, so a follow is not repeated.
    if (unit != nullptr && UnitHasTrait(unit, UnitTrait::CanNeverMoveLinear))
    {
        HeroMoveToTargetCommand command;
        command.targetId = EntityReference(unit->GetId());
        SendCommand(command);
        return;
    }
    if (!params.HasTerrainPosition())
        return;
    SendMoveToPosition(params.GetTerrainPosition(), false);
    // Set only after a move to a point was sent; a press taken by the cursor action starts no
    // repetition.
    isHeld = true;
    lastMoveSeconds = GetWorldSeconds();
}

void HeroMoveCursorInput::OnReleased()
{
    isHeld = false;
    lastMoveSeconds = 0.0f;
}

void HeroMoveCursorInput::UpdateHeldMove()
{
    if (!isHeld || g_worldConst == nullptr)
        return;
    const float now = GetWorldSeconds();
    // The interval must be exceeded, not just reached: with an interval of 0.25 and a last move at
    // 10.0, world time 10.25 still waits.
    if (now - lastMoveSeconds <= g_worldConst->userInterface.holdMoveUpdateInterval)
        return;
    // The time is taken before the terrain check, so a cursor over no terrain waits a full
    // interval before the next try.
    lastMoveSeconds = now;
    const CursorInputEventParams params = BuildEventParams();
    if (params.HasTerrainPosition())
        SendMoveToPosition(params.GetTerrainPosition(), true);
}

void HeroMoveCursorInput::SendMoveToPosition(const Vector3& position, bool isInputTypeHold) const
{
    HeroMoveToPositionCommand command;
    command.x = position.x;
    command.z = position.z;
    command.isInputTypeHold = isInputTypeHold;
    SendCommand(command);
}
