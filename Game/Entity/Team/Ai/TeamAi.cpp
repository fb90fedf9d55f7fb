#include "Game/Entity/Team/Ai/TeamAi.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

TeamAi::TeamAi(Entity* owner)
    : owner(owner)
{
}

void TeamAi::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->ReadEntityReferenceList(archive, "mission", missions, EntityType::Mission);
}

void TeamAi::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (!ASSERT(entities != NULL))
        return;
    entities->WriteEntityReferenceList(archive, "mission", missions);
}

void TeamAi::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(missions.IdChecksum());
}

void TeamAi::ReleaseMissions()
{
    while (!missions.IsEmpty())
    {
        Entity* mission = missions.First();
        missions.TryRemove(mission);
        if (mission->World() != nullptr)
            mission->World()->Entities().ReleaseEntity(mission);
    }
}
