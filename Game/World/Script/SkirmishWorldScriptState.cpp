/*
 * Saves, restores and checksums the progress of a lane match. One Visit lists the fields for both
 * directions, so reading and writing cannot drift apart.
 */
#include "Game/World/Script/SkirmishWorldScriptState.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

// Supplies the Read and Write that the header declares, both by way of Visit below.
DEFINE_GAME_READ_WRITE_THROUGH_VISIT(SkirmishWorldScriptState)

template <typename Io>
void SkirmishWorldScriptState::Visit(Io& io)
{
    io.Bool("capturePointsEnabledAfterStart", capturePointsEnabledAfterStart);
    io.Bool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    io.Bool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    io.Bool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    // The focus unit is a reference to an entity, so it needs the world's entities. Without them
    // the four flags are still handled and the reference is skipped.
    WorldEntities* entities = io.Entities();
    if (ASSERT(entities != NULL))
        io.EntityReferenceOrClear(*entities, "afterVictoryFocusUnit", &afterVictoryFocusUnit, EntityType::Unit);
}

void SkirmishWorldScriptState::GetChecksum(int32_t& checksum) const
{
    // Three set flags and a focus unit with id 40 give 43. The result replaces whatever the caller
    // passed in.
    int32_t sum = 0;
    for (const bool flag : {capturePointsEnabledAfterStart, welcomeMajorAlertSpawned,
                            minionSpawnCountDownMajorAlertSpawned, minionSpawnMajorAlertSpawned})
        sum += flag ? 1 : 0;
    if (afterVictoryFocusUnit != nullptr)
        sum += afterVictoryFocusUnit->GetId();
    checksum = sum;
}
