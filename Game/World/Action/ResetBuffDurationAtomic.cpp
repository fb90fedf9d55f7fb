/*
 * Calls ResetStartTime on the params' buff; without one it does nothing, and the result is empty
 * either way.
 */
#include "Game/World/Action/ResetBuffDurationAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult ResetBuffDurationAtomic::Execute(const WorldActionParams& params)
{
    if (params.buff != nullptr && params.buff->IBuff() != nullptr)
        params.buff->IBuff()->ResetStartTime();
    return WorldActionResult();
}
