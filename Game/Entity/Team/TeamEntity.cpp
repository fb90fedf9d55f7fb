/*
 * Passes the entity's release, archiving and checksum on to the one ITeam part it holds, which is
 * constructed with a pointer back to this entity.
 */
#include "Game/Entity/Team/TeamEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"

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

DEFINE_READ_WRITE_THROUGH_VISIT(TeamEntity)

template <typename Io>
void TeamEntity::Visit(Io& io)
{
    io.Inline(team);
}

void TeamEntity::GetChecksum(int32_t& checksum) const
{
    team.GetChecksum(checksum);
}
