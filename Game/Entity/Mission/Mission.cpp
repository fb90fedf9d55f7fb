#include "Game/Entity/Mission/Mission.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/World/Entities/WorldEntities.h"

Mission::Mission(Entity* missionEntity)
    : thisEntity(missionEntity)
{
}

void Mission::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        entities->ReadEntityReferenceList(archive, "recruits", recruits[i], EntityType::Unit);
    entities->ReadEntityReferenceList(archive, "disbandedUnits", disbandedUnits, EntityType::Unit);
}

void Mission::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities == nullptr)
        return;
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        entities->WriteEntityReferenceList(archive, "recruits", recruits[i]);
    entities->WriteEntityReferenceList(archive, "disbandedUnits", disbandedUnits);
}

void Mission::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = disbandedUnits.IdChecksum();
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        sum += recruits[i].IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

bool Mission::Update(float dt)
{
    if (!ASSERT(!isUpdating))
        return false;
    isUpdating = true;
    const bool finished = OnUpdate(dt);
    isUpdating = false;
    return finished;
}

int32_t Mission::GetRecruitListIndexOfUnit(const Entity* unit) const
{
    for (int32_t i = 0; i < kRecruitListCount; ++i)
    {
        if (recruits[i].Contains(const_cast<Entity*>(unit)))
            return i;
    }
    return -1;
}

::IMission* Mission::GetIMission() const
{
    return thisEntity != nullptr ? thisEntity->IMission() : nullptr;
}
