/*
 * Kills the buff that runs the action through its own MakeDead; without one the check fails,
 * nothing dies and the result is still an empty one.
 */
#include "Game/World/Action/MakeBuffDeadAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult MakeBuffDeadAtomic::Execute(const WorldActionParams& params)
{
    if (ASSERT_AS(params.buff != NULL && params.buff->IBuff() != NULL, "params.buff != NULL"))
        params.buff->IBuff()->MakeDead(false);
    return WorldActionResult();
}
