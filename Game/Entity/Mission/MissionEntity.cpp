/*
 * Wraps the mission part in an entity: archive fields and checksum pass straight through to it,
 * and release frees the recruits before letting the behaviour go.
 */
#include "Game/Entity/Mission/MissionEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionEntityDef.h"

MissionEntity::MissionEntity(MissionEntityDef* def)
    : Entity(def)
    , mission(this, def->iMissionDef)
{
}

MissionEntity::~MissionEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(MissionEntity)

template <typename Io>
void MissionEntity::Visit(Io& io)
{
    io.Inline(mission);
}

void MissionEntity::GetChecksum(int32_t& checksum) const
{
    mission.GetChecksum(checksum);
}

void MissionEntity::OnReleased()
{
    Entity::OnReleased();
    // Only reports; the release goes on without a behaviour, which is why the pointer is tested
    // again below.
    ASSERT_AS(mission._mission != NULL, "_mission != NULL");
    // Its heroes go free first: their players' bots would otherwise keep a released mission.
    if (mission._mission != nullptr)
        mission._mission->DisbandAllUnits();
    mission.ReleaseMission();
}
