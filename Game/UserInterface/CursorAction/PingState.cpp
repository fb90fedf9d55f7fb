/*
 * Passes presses, releases and time to a ping controller, which does the placing, while this state
 * keeps the ping type and decides when to end. A press starts the ping, updates let the controller
 * react to how long it is held, and the release finishes it and returns to the default state.
 * Leaving by another route discards the press instead.
 */
#include "Game/UserInterface/CursorAction/PingState.h"

#include "Core/Time/RealTime.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Input/Cursor/CursorInput.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/World/WorldPingTarget.h"
#include "Game/WorldClient/WorldClient.h"

CursorIconType PingState::GetCursorIcon(const CursorInputEventParams&) const
{
    return _pingType == WorldPingType::Retreat ? CursorIconType::RetreatPing : CursorIconType::DefaultPing;
}

bool PingState::OnPressed(const CursorInputEventParams& params)
{
    controller.OnPressed(_pingType, params, CursorInput::GetCursorPoint(), RealTime::GetSeconds());
    return true;
}

bool PingState::OnReleased(const CursorInputEventParams&)
{
    // The release with the world client has to come before the cancel: leaving the state runs
    // OnExit, which releases without a client and would drop the ping.
    controller.OnReleased(&cursorAction.GetWorldClient(), CursorInput::GetCursorPoint());
    cursorAction.CancelToDefaultState();
    return true;
}

void PingState::OnExit()
{
    _pingType = WorldPingType::Invalid;
    // Without a client nothing is sent: the press is dropped and an open wheel hidden.
    controller.OnReleased(nullptr, CursorInput::GetCursorPoint());
}

void PingState::Update()
{
    // Before the game inputs exist the controller is updated with a null HUD.
    HudInputs* hud = g_gameInputs != nullptr ? g_gameInputs->GetTargets().hud : nullptr;
    controller.Update(hud, RealTime::GetSeconds());
}

Entity* PingState::ChooseUnit(const EntityList& candidates, bool includeActiveHero) const
{
    const Entity* player = cursorAction.ActivePlayer();
    const Entity* excluded = cursorAction.HeroLeftOutOfChoice(includeActiveHero);
    Entity* enemy = nullptr;
    Entity* movable = nullptr;
    Entity* first = nullptr;
    for (Entity* unit : candidates)
    {
        const IUnit* part = unit != nullptr ? unit->IUnit() : nullptr;
        if (part == nullptr || unit == excluded)
            continue;
        // An enemy does not end the scan here, because the ping type may refuse it and the later
        // ranks are then needed.
        if (enemy == nullptr && UnitOwnership::IsNotOnPlayersTeam(unit, player))
            enemy = unit;
        if (movable == nullptr && part->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
            movable = unit;
        if (first == nullptr)
            first = unit;
    }
    if (enemy != nullptr && CanTargetUnit(enemy, _pingType, false))
        return enemy;
    // The first mover can itself be an enemy, so its side is worked out here rather than assumed.
    if (movable != nullptr && CanTargetUnit(movable, _pingType, UnitOwnership::IsOnPlayersTeam(movable, player)))
        return movable;
    // This last choice is not tested against the ping type.
    return first;
}
