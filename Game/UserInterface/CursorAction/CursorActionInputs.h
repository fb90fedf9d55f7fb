// The world view's cursor-action state machine as the game inputs reach it: whether it rests in
// its default state, ending the current state, the ping and attack states, the current state's
// press, release and click, the attack, capture and pick-up of a unit, and the choice of the unit
// under the cursor.
#pragma once

#include "Game/World/WorldEnums.h"

class CursorInputEventParams;
class Entity;
class EntityList;

class CursorActionInputs
{
public:
    virtual bool IsInDefaultState() const = 0;
    // Ends the current state and returns to the default one.
    virtual void CancelToDefaultState() = 0;
    // Asserts "_pingType != WorldPingType::Invalid".
    virtual void EnterPingState(WorldPingType pingType) = 0;
    virtual void EnterAttackState() = 0;
    // Targeting with the cursor for the ability (its owner walks into range when told to).
    virtual void EnterAbilityTargetingState(Entity& ability, bool shouldMoveToWithinRange) = 0;
    // The ability used at once where the params say the cursor points.
    virtual void UseAbilityAt(Entity& ability, bool shouldMoveToWithinRange, const CursorInputEventParams& params) = 0;
    // The ability the targeting state aims; null in every other state.
    virtual Entity* TargetedAbility() const = 0;
    // The current state's press and release at the cursor: whether the state took them.
    virtual bool OnPressed(const CursorInputEventParams& params) = 0;
    virtual bool OnReleased(const CursorInputEventParams& params) = 0;
    // The current state's click at the cursor, after which the caller returns to the default state.
    virtual void OnClicked(const CursorInputEventParams& params) = 0;
    // Back to the default state once the current state has done its part.
    virtual void ReturnToDefaultState() = 0;
    // Whether the active player's hero was set to attack, capture or pick up the unit.
    virtual bool TryAttackUnit(Entity& unit) = 0;
    virtual bool TryCaptureUnit(Entity& unit) = 0;
    virtual bool TryPickUpUnit(Entity& unit) = 0;
    // The unit to outline or act on among the units under the cursor, sorted best first; the main
    // view includes the active player's hero, the mini-map does not. Null for none.
    virtual Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) = 0;
    // The current state's drawing in the main view's 3D passes: before the unit meshes, in each
    // pass that draws them, and after all meshes, before the outlines.
    virtual void RenderBeforeMeshes() = 0;
    virtual void RenderAfterMeshes() = 0;

protected:
    ~CursorActionInputs() = default;
};
