// A world's state as one record, so that it goes through the round-trip archives.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/World.h"

class WorldStateRecord : public Archivable
{
public:
    explicit WorldStateRecord(World& world)
        : world(world)
    {
    }
    void Write(Archive& archive) override { world.WriteState(archive); }
    void Read(Archive& archive) override { isRead = world.ReadState(archive, storedChecksum); }

    World& world;
    WorldChecksum storedChecksum;
    bool isRead = false;
};
