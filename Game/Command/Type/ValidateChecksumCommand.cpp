#include "Game/Command/Type/ValidateChecksumCommand.h"

#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

void ValidateChecksumCommand::Read(Archive& archive)
{
    archive.ReadObject("checksum", checksum);
}

void ValidateChecksumCommand::Write(Archive& archive)
{
    archive.WriteObject("checksum", checksum);
}

void ValidateChecksumCommand::Execute(World& world, int32_t)
{
    // The host made the checksum from its own world: only a client has something to compare.
    if (world.GetWorldClient() != nullptr)
        world.GetWorldClient()->ValidateChecksum(checksum);
}
