/*
 * Archives one side's state, sums it up for comparison and drops pointers to units that go away.
 * Visit and GetChecksum go through the same seven fields in the same order, so a new piece of
 * state needs a place in both. Forget keeps the raw pointers from outliving their units.
 */
#include "Game/Entity/Quest/VIPEscortTeamState.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(VIPEscortTeamState)

template <typename Io>
void VIPEscortTeamState::Visit(Io& io)
{
    io.QuestReference("vipPickupUnit", vipPickupUnit, EntityType::Unit);
    io.QuestReference("vipPickUpBuffAgent", vipPickUpBuffAgent, EntityType::Unit);
    io.QuestReference("vipPickupItem", vipPickupItem, EntityType::Item);
    io.Int("totalCheckpointCount", totalCheckpointCount);
    WorldEntities* entities = io.EntitiesIfAny();
    // The list's references are resolved against a world's entities, so without them the list is
    // not visited at all and keeps its contents.
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "checkpointBuffAgents", checkpointBuffAgents, EntityType::Unit);
    io.QuestReference("checkpointUnit", checkpointUnit, EntityType::Unit);
    io.Vector3("pickupPosition", pickupPosition);
}

void VIPEscortTeamState::GetChecksum(int32_t& checksum) const
{
    // The caller's value is discarded: the sum starts from zero.
    checksum = 0;
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickupUnit));
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickUpBuffAgent));
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickupItem));
    QuestBehavior::AddToChecksum(checksum, static_cast<uint32_t>(totalCheckpointCount));
    QuestBehavior::AddToChecksum(checksum, checkpointBuffAgents.IdChecksum());
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(checkpointUnit));
    const float position[3] = {pickupPosition.x, pickupPosition.y, pickupPosition.z};
    QuestBehavior::AddToChecksum(checksum, ComputeFletcher32(position, 3));
}

// Compares addresses only, so one unit held in several places is cleared from each of them. The
// VIP item is an item and not a unit, and is left alone here.
void VIPEscortTeamState::Forget(const Entity& unit)
{
    for (Entity** held : {&vipPickupUnit, &vipPickUpBuffAgent, &checkpointUnit})
        if (*held == &unit)
            *held = nullptr;
    checkpointBuffAgents.TryRemove(const_cast<Entity*>(&unit));
}

Entity* VIPEscortTeamState::VIPHero() const
{
    return QuestBehavior::HeroOfItemOwner(vipPickupItem);
}
