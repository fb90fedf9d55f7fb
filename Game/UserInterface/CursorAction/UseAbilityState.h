// An ability of the active player's hero waiting for its target (the ability buttons and keys):
// the cursor shows UseAbility, the ground shows the ability's range and target decals, and a press
// uses it at the cursor and ends the state. The state follows the hero's abilities: it ends when the
// aimed ability is no longer the one the hero controls, and it moves over to the ability that
// takes its place when the hero switches ability sets.
#pragma once

#include "Game/UserInterface/CursorAction/CursorActionState.h"

class UseAbilityState final : public CursorActionState
{
public:
    explicit UseAbilityState(CursorAction& cursorAction)
        : CursorActionState(cursorAction)
    {
    }

    // proxy: the proxy ability (never in a world) of the ability aimed.
    void Enter(Entity* proxy, bool shouldMoveWithinRange);
    Entity* GetProxyAbility() const { return proxyAbility; }
    bool ShouldMoveWithinRange() const { return shouldMoveWithinRange; }
    // The hero's real ability for the proxy while it is the active one of its swap pair (a
    // secondary while its primary is swapped to it, any other while not swapped away); else null,
    // and null without an active hero.
    Entity* GetControllableAbility() const;

    CursorIconType GetCursorIcon(const CursorInputEventParams& atCursor) const override;
    // UseAbilityAtCursor, then back to the default state, whatever it answered. Taken.
    bool OnPressed(const CursorInputEventParams& params) override;
    void OnExit() override { proxyAbility = nullptr; }
    // The ability's range and target decals while it is controllable; else reported, nothing drawn.
    void RenderDecals(UserInterfaceBillboards& billboards) override;
    // The ability's best valid target among the candidates, when it targets an entity.
    Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) const override;
    // The controllable ability when its definition asks for a valid unit near its target point,
    // whose places the minimap then marks; else null.
    Entity* GetAbilityTargetLocationAbility() const override;
    // The proxy's params for the active player's hero at the controllable ability's level, while
    // that ability has an active action and a level; else empty params.
    void GetTargetedAbilityValues(WorldActionParams& out) const override;
    // 30, 31, 42, 43, 59: back to the default state once the ability is no longer controllable.
    // 29 (a set change): an ability of a set that the hero's active set no longer holds either
    // ends the state (its definition says so, or no ability takes its place) or hands the state to
    // the active set's ability at its place.
    void OnGameSignal(const GameSignal& signal) override;

private:
    void OnAbilitySetChanged();

    Entity* proxyAbility = nullptr;
    bool shouldMoveWithinRange = false;
};
