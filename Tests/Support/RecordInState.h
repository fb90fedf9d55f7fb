// A record inside the brackets of a world state of a world's, as a state carries it, so that its
// entity references travel as ids of that world.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

class RecordInState : public Archivable
{
public:
    RecordInState(World& world, Archivable& record)
        : world(world)
        , record(record)
    {
    }
    void Write(Archive& archive) override
    {
        world.Entities().BeginWriteContent(archive);
        record.Write(archive);
        world.Entities().EndWriteContent(archive);
    }
    void Read(Archive& archive) override
    {
        world.Entities().BeginReadContent(archive);
        record.Read(archive);
        world.Entities().EndReadContent(archive);
    }

private:
    World& world;
    Archivable& record;
};
