/*
 * Goes from an actor to its unit, to the player owning that unit, and searches that player's pets
 * for one that passes a filter of the source ability. The property query reports the same filter
 * type that the evaluation uses.
 */
#include "Game/World/Action/Constraint/ActorHasPetsThatPassTargetFilterConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Constraint/SourceAbilityTargetFilter.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorHasPetsThatPassTargetFilterConstraintAtomic)

template <typename Io>
void ActorHasPetsThatPassTargetFilterConstraintAtomic::Visit(Io& io)
{
    io.Enum("petsOwnerActor", petsOwnerActor);
    io.Enum("targetFilterValue", targetFilterValue);
}

bool ActorHasPetsThatPassTargetFilterConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                                Entity* secondary) const
{
    const Entity* owner = params.GetActorEntity(petsOwnerActor, primary, secondary);
    const IUnit* unit = owner != nullptr ? owner->IUnit() : nullptr;
    // The actor need not be the player's own main unit: the pets come from the owner, so any unit
    // of that player leads to the same list.
    const Entity* playerEntity = unit != nullptr ? unit->ownership.GetPlayer() : nullptr;
    const IPlayer* player = playerEntity != nullptr ? playerEntity->IPlayer() : nullptr;
    if (player == nullptr)
        return false;
    // The filter depends on the params and not on the pet, so it is looked up once for the whole
    // loop.
    const TargetFilter* filter = FindSourceAbilityTargetFilter(params, targetFilterValue);
    const EntityList& pets = player->pets.Units();
    for (EntityList::ConstIterator i = pets.Begin(); i != pets.End(); ++i)
    {
        if (PassesTargetFilter(filter, *i, params))
            return true;
    }
    // A player without pets also ends here.
    return false;
}

void ActorHasPetsThatPassTargetFilterConstraintAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                     WorldActionProperty property) const
{
    AnswerTargetFilterQuery(query, property, targetFilterValue);
}
