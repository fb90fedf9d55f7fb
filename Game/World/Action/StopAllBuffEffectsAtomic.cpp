/*
 * Hands the running buff to its world's effects so that they stop what the buff plays.
 */
#include "Game/World/Action/StopAllBuffEffectsAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

WorldActionResult StopAllBuffEffectsAtomic::Execute(const WorldActionParams& params)
{
    if (!ASSERT_AS(params.buff != NULL && params.buff->IBuff() != NULL, "params.buff != NULL"))
        return WorldActionResult();
    IWorldEffects* effects = World::EffectsOf(params.buff->World());
    // The owner is tested only when there are effects to stop, so a world without them does not
    // report a missing owner.
    if (effects != nullptr && ASSERT_AS(params.buff->IBuff()->Owner() != NULL, "buffOwner != NULL"))
        effects->StopBuffEffects(*params.buff);
    return WorldActionResult();
}
