/*
 * Turns the map's placed entities into live units for a new game and keeps references to them for
 * the archive and the checksum. CreateUnits fills the list and needs it empty; by the time the
 * destructor runs, the units must have left it through RemoveUnit or Clear.
 */
#include "Game/World/WorldMetaEntitiesState.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldMetaEntities.h"

WorldMetaEntitiesState::~WorldMetaEntitiesState()
{
    ASSERT(units.Count() == 0);
}

void WorldMetaEntitiesState::CreateUnits(World& world, WorldMetaEntities& metaEntities, const char* gameModeId)
{
    ProfilerScope scope("CreateUnits");
    ASSERT(units.Count() == 0);
    for (WorldMetaEntity& metaEntity : metaEntities.metaEntities)
    {
        EntityDef* def = metaEntity.entityDefId.IsValid() ? metaEntity.entityDefId.EntityDef() : nullptr;
        if (def == nullptr)
        {
            REPORT_ERROR("metaEntity->entityDefId is invalid : %s", metaEntity.entityDefId.GetName());
            continue;
        }
        Entity* proxy = def->proxyEntity;
        if (!ASSERT_AS(proxy != nullptr && proxy->IUnit() != nullptr, "proxy->IUnit() != NULL"))
            continue;
        // The whitelist comes after the definition checks, so a bad entry is reported even in a
        // game mode that would leave it out.
        if (!metaEntity.IsInGameMode(gameModeId))
            continue;
        CreateUnitParams params(proxy, metaEntity.GetWorldPosition(world), metaEntity.GetWorldRotation(world));
        params.teamIndex = metaEntity.teamIndex;
        params.metaEntity = &metaEntity;
        // An override of 0 or below, such as the default -1, leaves the radius that params already
        // has.
        if (metaEntity.boundingRadiusOverride > 0.0f)
            params.boundingRadius = metaEntity.boundingRadiusOverride;
        Entity* unit = world.Entities().CreateUnit(params);
        // A unit that could not be created is left out, so the list gains no null entries here.
        if (unit != nullptr)
            units.PushBack(unit);
    }
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(WorldMetaEntitiesState)

template <typename Io>
void WorldMetaEntitiesState::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (ASSERT(entities != NULL))
        io.EntityReferenceList(*entities, "units", units);
}

void WorldMetaEntitiesState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(units.IdChecksum());
}
