/*
 * Supplies what a cursor state does when it overrides nothing: presses and releases are refused,
 * the drawing and notification hooks are empty, and the aimed ability's values come back blank.
 * The one piece of real logic is the unit choice, a single pass over the candidates that remembers
 * the first match of each lower rank while it looks for a unit off the player's team.
 */
#include "Game/UserInterface/CursorAction/CursorActionState.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/Action/WorldActionParams.h"

bool CursorActionState::OnPressed(const CursorInputEventParams&)
{
    return false;
}

bool CursorActionState::OnReleased(const CursorInputEventParams&)
{
    return false;
}

void CursorActionState::RenderDecals(UserInterfaceBillboards&)
{
}

void CursorActionState::RenderAfterMeshes(MainView&)
{
}

void CursorActionState::GetTargetedAbilityValues(WorldActionParams& out) const
{
    out = WorldActionParams();
}

void CursorActionState::RenderAfterWindows(const WindowRenderContext&)
{
}

void CursorActionState::OnEntityRemoved(const Entity&)
{
}

void CursorActionState::OnGameSignal(const GameSignal&)
{
}

Entity* CursorActionState::ChooseUnit(const EntityList& candidates, bool includeActiveHero) const
{
    const Entity* player = cursorAction.ActivePlayer();
    const Entity* excluded = cursorAction.HeroLeftOutOfChoice(includeActiveHero);
    Entity* capturable = nullptr;
    Entity* movable = nullptr;
    Entity* first = nullptr;
    for (Entity* unit : candidates)
    {
        // Null entries and entities without a unit part drop out here, so a null excluded hero
        // matches no candidate.
        const IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
        if (part == nullptr || unit == excluded)
            continue;
        // This rank beats all others and ends the scan at once. With an allied mover first, a
        // capture target second and an enemy third, the enemy is returned.
        if (UnitOwnership::IsNotOnPlayersTeam(unit, player))
            return unit;
        if (capturable == nullptr && part->Def()->captureTarget.isCaptureTarget)
            capturable = unit;
        if (movable == nullptr && part->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
            movable = unit;
        if (first == nullptr)
            first = unit;
    }
    if (capturable != nullptr)
        return capturable;
    return movable != nullptr ? movable : first;
}
