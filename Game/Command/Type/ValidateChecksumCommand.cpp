#include "Game/Command/Type/ValidateChecksumCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientRoles.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ValidateChecksumCommand)

template <typename Io>
void ValidateChecksumCommand::Visit(Io& io)
{
    io.Object("checksum", checksum);
}

void ValidateChecksumCommand::Execute(World& world, int32_t)
{
    // The host made the checksum from its own world: only a client has something to compare.
    if (world.GetWorldClient() != nullptr)
        world.GetWorldClient()->ValidateChecksum(checksum);
}
