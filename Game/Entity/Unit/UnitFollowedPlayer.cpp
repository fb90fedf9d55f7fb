#include "Game/Entity/Unit/UnitFollowedPlayer.h"

#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/WorldEntities.h"

void UnitFollowedPlayer::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, "player", &player, EntityType::Player);
}

void UnitFollowedPlayer::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "player", &player);
}

void UnitFollowedPlayer::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(EntityIdTerm(player));
}
