// Fixtures that make missions of their own release every mission before the world's teardown,
// each as its release in play would: the teams' own through their AI, then the rest.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/OutputCapture.h"

#include <cstdint>

inline void ReleaseWorldMissions(World& target)
{
    OutputCapture capture;
    // The teams' own go first, through their AI, which would otherwise hold them released.
    for (int32_t team = 0; team < 2; ++team)
    {
        Entity* side = target.Teams().GetTeam(team);
        if (side != nullptr)
            side->ITeam()->ai.ReleaseMissions();
    }
    const EntityList& missions = target.Entities().EntitiesOfType(EntityType::Mission);
    while (!missions.IsEmpty())
        target.Entities().ReleaseEntity(missions.First());
}
