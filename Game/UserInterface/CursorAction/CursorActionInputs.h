// The world view's cursor-action state machine as the game inputs and the main view reach it:
// whether it rests in its default state, ending the current state, the ping, attack and use-ability
// states, the current state's press and release, the attack, capture and pick-up of a unit, the use
// of an ability at the cursor, the choice of the unit under the cursor and the 3D drawing of the
// current state.
#pragma once

#include "Game/World/WorldEnums.h"

class CursorInputEventParams;
class Entity;
class EntityList;
class MainView;

class CursorActionInputs
{
public:
    virtual bool IsInDefaultState() const = 0;
    // Leaves the current state for the default one; false, doing nothing, when already there.
    virtual bool CancelToDefaultState() = 0;
    // Asserts "_pingType != WorldPingType::Invalid".
    virtual void EnterPingState(WorldPingType pingType) = 0;
    virtual void EnterAttackState() = 0;
    // Aiming the ability with the cursor (its owner walks into range when told to); the ability
    // or its proxy.
    virtual void EnterUseAbilityState(Entity& ability, bool shouldMoveWithinRange) = 0;
    // The active player's hero uses its ability of the ability's proxy where the params say the
    // cursor points: whether a command was sent.
    virtual bool UseAbilityAtCursor(Entity& ability, const CursorInputEventParams& params,
                                    bool shouldMoveWithinRange) = 0;
    // The hero's ability the use-ability state aims; null in every other state.
    virtual Entity* TargetedAbility() const = 0;
    // The current state's press and release at the cursor: whether the state took them.
    virtual bool OnPressed(const CursorInputEventParams& params) = 0;
    virtual bool OnReleased(const CursorInputEventParams& params) = 0;
    // Whether the active player's hero was set to attack, capture or pick up the unit.
    virtual bool TryAttackUnit(Entity& unit) = 0;
    virtual bool TryCaptureUnit(Entity& unit) = 0;
    virtual bool TryPickUpUnit(Entity& unit) = 0;
    // The unit to outline or act on among the units under the cursor, sorted best first; the main
    // view includes the active player's hero, the mini-map does not. Null for none.
    virtual Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) = 0;
    // The current state's drawing in the main view's 3D passes: before the unit meshes, in each
    // pass that draws them, and after all meshes of the view, before the outlines.
    virtual void RenderBeforeMeshes() = 0;
    virtual void RenderAfterMeshes(MainView& view) = 0;

protected:
    ~CursorActionInputs() = default;
};
