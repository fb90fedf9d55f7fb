/*
 * Keeps, saves and checksums what changes during a duel. The constructor ties each team state to
 * the script and its index, which the team states need before they can build or read their kill
 * limits. Reading and writing share one visit, and the checksum folds the same members into one
 * number.
 */
#include "Game/World/Script/DuelWorldScriptState.h"

#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DuelWorldScriptState::DuelWorldScriptState(const DuelWorldScript* script)
{
    // Binding only stores the pointer and the index, so the script may still be under construction
    // here.
    for (int32_t i = 0; i < kTeamCount; ++i)
        teamStates[i].Bind(script, i);
}

DuelWorldScriptState::~DuelWorldScriptState()
{
    ASSERT_AS(afterVictoryFocusUnit == NULL, "_afterVictoryFocusUnit == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(DuelWorldScriptState)

template <typename Io>
void DuelWorldScriptState::Visit(Io& io)
{
    io.Bool("welcomeMajorAlertSpawned", welcomeMajorAlertSpawned);
    io.Bool("minionSpawnCountDownMajorAlertSpawned", minionSpawnCountDownMajorAlertSpawned);
    io.Bool("minionSpawnMajorAlertSpawned", minionSpawnMajorAlertSpawned);
    io.Array("teamStateCount", "teamState", teamStates);
    WorldEntities* entities = io.Entities();
    // The focus unit is stored as a reference to an entity, which needs the world's entities to
    // resolve; without them the key is not visited at all.
    if (ASSERT(entities != NULL))
        io.EntityReferenceOrClear(*entities, "afterVictoryFocusUnit", &afterVictoryFocusUnit, EntityType::Unit);
}

void DuelWorldScriptState::GetChecksum(int32_t& checksum) const
{
    // Sums wrap at 32 bits.
    uint32_t sum = 0;
    for (const bool flag :
         {welcomeMajorAlertSpawned, minionSpawnCountDownMajorAlertSpawned, minionSpawnMajorAlertSpawned})
        sum += flag ? 1 : 0;
    for (int32_t i = 0; i < kTeamCount; ++i)
    {
        // A team state assigns its checksum instead of adding to it, so each needs its own
        // variable. With two flags set, team sums of 10 and 20 and a focus unit with id 7, the
        // result is 39.
        int32_t team = 0;
        teamStates[i].GetChecksum(team);
        sum += static_cast<uint32_t>(team);
    }
    if (afterVictoryFocusUnit != nullptr)
        sum += static_cast<uint32_t>(afterVictoryFocusUnit->GetId());
    checksum = static_cast<int32_t>(sum);
}
