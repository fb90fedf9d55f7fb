/*
 * Finds the player behind an actor, copies that player's pets into a candidate list and runs the
 * operators on them until the count is full. The actor is only the way to the player: it has to be
 * a unit with an owner, and otherwise the result comes back empty. Operators run without delay or
 * travel time, and they alone answer property queries.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnActorPetsEntitiesAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnActorPetsEntitiesAtomic)

template <typename Io>
void UseEntityOperatorsOnActorPetsEntitiesAtomic::Visit(Io& io)
{
    io.Enum("petsOwnerActor", petsOwnerActor);
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(count);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnActorPetsEntitiesAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* owner = params.GetActorEntity(petsOwnerActor, nullptr, nullptr);
    const IUnit* ownerUnit = UnitOf(owner);
    Entity* player = ownerUnit != nullptr ? ownerUnit->ownership.GetPlayer() : nullptr;
    if (player == nullptr || player->IPlayer() == nullptr)
        return result;
    // A copy: an operator may make a pet leave.
    WorldActionTargetList candidates;
    Append(player->IPlayer()->pets.Units(), candidates);
    // The owner is the reference handed over for sorting, so the list may be put in order here,
    // before the loop walks it.
    const int32_t limit = count.Prepare(params, TargetCount::SortRule::WhenLimited, owner, candidates);
    int32_t affected = 0;
    for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
    {
        if (TargetCount::IsFull(limit, affected))
            break;
        // Looked up again for each pet, since the secondary actor may resolve to the pet itself.
        Entity* secondary = params.GetActorEntity(secondaryActor, each->unit, each->unit);
        // Only a successful application takes a place in the count, so a pet that the operators
        // refuse leaves its place to a later one.
        if (operators.Apply(params, each->unit, secondary, 1.0f, 0.0f, 0.0f, result))
            ++affected;
    }
    return result;
}

void UseEntityOperatorsOnActorPetsEntitiesAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                WorldActionProperty property, const void*) const
{
    operators.QueryProperty(query, property);
}
