/*
 * Asks the current spawner's orders to stop those that came from the running buff. A spawner that
 * is missing or no unit is reported, while a dead one is passed over silently.
 */
#include "Game/World/Action/StopOwnerOrderAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

WorldActionResult StopOwnerOrderAtomic::Execute(const WorldActionParams& params)
{
    Entity* spawner = params.currentSpawner;
    if (!ASSERT_AS(spawner != NULL && spawner->IUnit() != NULL,
                   "params.currentSpawner != NULL && params.currentSpawner->IUnit() != NULL"))
        return WorldActionResult();
    if (!spawner->IUnit()->death.IsDead())
        spawner->IUnit()->orders.StopOrdersFromBuff(params.buff);
    return WorldActionResult();
}
