/*
 * Archives one escort's run, folds it into a checksum, and finds the beacon's carrier through its
 * item. Visit and GetChecksum cover the same six values in the same order, so a field added to one
 * belongs in the other.
 */
#include "Game/Entity/Quest/HeavenEscortState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(HeavenEscortState)

template <typename Io>
void HeavenEscortState::Visit(Io& io)
{
    io.Vector3("spawnPosition", spawnPosition);
    io.Vector3("destinationPosition", destinationPosition);
    io.QuestReference("destinationBuffAgent", destinationBuffAgent, EntityType::Unit);
    io.QuestReference("escortUnit", escortUnit, EntityType::Unit);
    io.QuestReference("escortBeaconUnit", escortBeaconUnit, EntityType::Unit);
    io.QuestReference("escortBeaconItem", escortBeaconItem, EntityType::Item);
}

void HeavenEscortState::GetChecksum(int32_t& checksum) const
{
    // Whatever the caller passed in is discarded; the sum starts from zero.
    checksum = 0;
    for (const Vector3* position : {&spawnPosition, &destinationPosition})
    {
        const float words[3] = {position->x, position->y, position->z};
        QuestBehavior::AddToChecksum(checksum, ComputeFletcher32(words, 3));
    }
    // Entities enter through a reference checksum, since raw pointer values differ between
    // processes.
    for (const Entity* entity : {destinationBuffAgent, escortUnit, escortBeaconUnit, escortBeaconItem})
        QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(entity));
}

Entity* HeavenEscortState::Carrier() const
{
    return QuestBehavior::HeroOfItemOwner(escortBeaconItem);
}
