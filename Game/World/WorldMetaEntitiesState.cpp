#include "Game/World/WorldMetaEntitiesState.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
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
        if (!metaEntity.IsInGameMode(gameModeId))
            continue;
        CreateUnitParams params(proxy, metaEntity.GetWorldPosition(world), metaEntity.GetWorldRotation(world));
        params.teamIndex = metaEntity.teamIndex;
        params.metaEntity = &metaEntity;
        if (metaEntity.boundingRadiusOverride > 0.0f)
            params.boundingRadius = metaEntity.boundingRadiusOverride;
        Entity* unit = world.Entities().CreateUnit(params);
        if (unit != nullptr)
            units.PushBack(unit);
    }
}

void WorldMetaEntitiesState::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->ReadEntityReferenceList(archive, "units", units);
}

void WorldMetaEntitiesState::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (ASSERT(entities != NULL))
        entities->WriteEntityReferenceList(archive, "units", units);
}

void WorldMetaEntitiesState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(units.IdChecksum());
}
