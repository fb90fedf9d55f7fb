#include "Game/World/WorldMetaEntitiesState.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"

WorldMetaEntitiesState::~WorldMetaEntitiesState()
{
    ASSERT(units.Count() == 0);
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
