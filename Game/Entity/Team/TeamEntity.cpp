#include "Game/Entity/Team/TeamEntity.h"

TeamEntity::TeamEntity(EntityDef* def)
    : Entity(def)
    , team(this)
{
}

TeamEntity::~TeamEntity() = default;

void TeamEntity::OnReleased()
{
    team.ai.ReleaseMissions();
}

void TeamEntity::Read(Archive& archive)
{
    team.Read(archive);
}

void TeamEntity::Write(Archive& archive)
{
    team.Write(archive);
}

void TeamEntity::GetChecksum(int32_t& checksum) const
{
    team.GetChecksum(checksum);
}
