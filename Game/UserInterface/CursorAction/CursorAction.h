// The world view's cursor-action state machine as the game inputs reach it: whether it rests in
// its default state, ending the current state, the ping and attack states, and the choice of the
// unit under the cursor.
#pragma once

#include "Game/World/WorldEnums.h"

class Entity;
class EntityList;

class CursorAction
{
public:
    virtual ~CursorAction() = default;

    virtual bool IsInDefaultState() const = 0;
    // Ends the current state and returns to the default one.
    virtual void CancelToDefaultState() = 0;
    // Asserts "_pingType != WorldPingType::Invalid".
    virtual void EnterPingState(WorldPingType pingType) = 0;
    virtual void EnterAttackState() = 0;
    // The unit to outline or act on among the units under the cursor, sorted best first; the main
    // view includes the active player's hero, the mini-map does not. Null for none.
    virtual Entity* ChooseUnit(const EntityList& candidates, bool includeActiveHero) = 0;
};
