/*
 * Archives the followed player as an entity reference, keeping the current one when no world
 * entities are at hand, and marks the checksum stale.
 */
#include "Game/Entity/Unit/UnitFollowedPlayer.h"

#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitFollowedPlayer)

template <typename Io>
void UnitFollowedPlayer::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReference(*entities, "player", &player, EntityType::Player);
    playerSum.MarkChanged();
}
