/*
 * Carries out an attack order that waits for one press. The state keeps no data of its own: it
 * asks its CursorAction for the player, the attack attempt and the sending of commands, and hands
 * control back to the default state after the press.
 */
#include "Game/UserInterface/CursorAction/AttackState.h"

#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/FrontEnd/FrontEndInputs.h"
#include "Game/WorldClient/WorldClient.h"

CursorIconType AttackState::GetCursorIcon(const CursorInputEventParams& atCursor) const
{
    const FrontEndInputs* frontEnd = g_gameInputs != nullptr ? g_gameInputs->GetTargets().frontEnd : nullptr;
    if (!cursorAction.GetWorldClient().IsGameStarted() || frontEnd == nullptr || frontEnd->IsLoadingPanelVisible())
        return CursorIconType::Attack;
    const Entity* unit = atCursor.GetLiveUnit();
    if (unit != nullptr && unit->IUnit()->traits.Has(UnitTrait::CannotBeTargetedByEnemies) &&
        UnitOwnership::IsNotOnPlayersTeam(unit, cursorAction.ActivePlayer()))
        return CursorIconType::AttackCannotTarget;
    return CursorIconType::Attack;
}

bool AttackState::OnPressed(const CursorInputEventParams& params)
{
    Entity* unit = params.GetLiveUnit();
    // TryAttackUnit sends its own command when it accepts the unit, so the ground order goes out
    // only for no unit or a refused one. Over neither a valid unit nor terrain nothing is sent.
    if ((unit == nullptr || !cursorAction.TryAttackUnit(*unit)) && params.HasTerrainPosition())
    {
        HeroAttackPositionCommand command;
        command.x = params.GetTerrainPosition().x;
        command.z = params.GetTerrainPosition().z;
        command.isInputTypeHold = false;
        cursorAction.SendCommand(command);
    }
    // Runs whatever the press achieved, so a failed order is not kept waiting for another click.
    cursorAction.CancelToDefaultState();
    return true;
}

Entity* AttackState::ChooseUnit(const EntityList& candidates, bool) const
{
    const Entity* player = cursorAction.ActivePlayer();
    for (Entity* unit : candidates)
    {
        if (UnitOwnership::IsNotOnPlayersTeam(unit, player))
            return unit;
    }
    // With only units of the player's team under the cursor the first is still returned, and the
    // press then decides whether it may be attacked.
    return candidates.IsEmpty() ? nullptr : candidates.GetAt(0);
}
