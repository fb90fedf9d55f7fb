// The world view's cursor-action state machine as the game inputs reach it: whether it rests in
// its default state, ending the current state, and the ping and attack states.
#pragma once

#include "Game/World/WorldEnums.h"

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
};
