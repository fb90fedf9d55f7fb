/*
 * Looks up the value table behind a value type and tells whether its transform is one of the two
 * child buff counts, active or pending; a missing ability or table means no.
 */
#include "Game/World/Action/Constraint/ValueCountsChildBuffs.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueTable.h"

bool ValueCountsChildBuffs(const WorldActionParams& params, WorldActionValueType valueType)
{
    if (params.proxySourceAbility == nullptr)
        return false;
    const IUnit* firstSpawner = params.firstSpawner != nullptr ? params.firstSpawner->IUnit() : nullptr;
    // May stay null when there is no first spawner or it has no player; the table lookup is made
    // all the same.
    const Entity* owningPlayer = firstSpawner != nullptr ? firstSpawner->ownership.GetPlayer() : nullptr;
    const WorldActionValueTable* table =
        WorldActionLookups::FindValueTable(*params.proxySourceAbility, valueType, owningPlayer);
    if (table == nullptr)
        return false;
    const int32_t transform = static_cast<int32_t>(table->transformType);
    // An out-of-range transform type is reported and answered with no, before it is compared with
    // the count types.
    if (!ASSERT_AS(transform >= -1 && transform < kWorldActionValueTransformTypeCount, "false"))
        return false;
    return table->transformType == WorldActionValueTransformType::BuffActiveChildBuffCount ||
           table->transformType == WorldActionValueTransformType::BuffPendingChildBuffCount;
}
