// A unit's path inside the brackets of a world state of a world's, as a state carries it, so that
// its entity references travel as ids of that world.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

class NavMeshPathInState : public Archivable
{
public:
    NavMeshPathInState(World& world, NavMeshPath& path)
        : world(world)
        , path(path)
    {
    }
    void Write(Archive& archive) override
    {
        world.Entities().BeginWriteContent(archive);
        path.Write(archive);
        world.Entities().EndWriteContent(archive);
    }
    void Read(Archive& archive) override
    {
        world.Entities().BeginReadContent(archive);
        path.Read(archive);
        world.Entities().EndReadContent(archive);
    }

private:
    World& world;
    NavMeshPath& path;
};
