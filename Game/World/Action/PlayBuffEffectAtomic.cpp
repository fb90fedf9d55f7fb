/*
 * Plays a buff's effect at a point on its owner, optionally reaching to a point on another entity.
 * Execute goes through the entries in order and plays the first one this client may see, so
 * entries act as alternatives for different viewers. Visibility is judged from the side the buff
 * belongs to and from its owner.
 */
#include "Game/World/Action/PlayBuffEffectAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

namespace
{
// The side the buff was cast for: its ownership unit's as it is now, else the side it kept.
Ownership BuffOwnership(const IBuff& buff)
{
    const Entity* unit = buff.OwnershipUnit();
    if (unit != nullptr && unit->IUnit() != nullptr)
        return unit->IUnit()->ownership.GetOwnership();
    return buff.OwnershipUnitOwnership();
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayBuffEffectAtomic)

template <typename Io>
void PlayBuffEffectAtomic::Visit(Io& io)
{
    io.List("effectDataCount", "effectData", effectData, true);
    io.Enum("spawnPoint", spawnPoint);
    io.Bool("hasDestinationActor", hasDestinationActor);
    // Without a destination the two fields below are not stored, and Execute does not look at
    // them.
    if (!hasDestinationActor)
        return;
    io.Enum("destinationActor", destinationActor);
    io.Enum("destinationPoint", destinationPoint);
}

WorldActionResult PlayBuffEffectAtomic::Execute(const WorldActionParams& params)
{
    if (!ASSERT_AS(params.buff != NULL && params.buff->IBuff() != NULL, "params.buff != NULL"))
        return WorldActionResult();
    Entity* destination = nullptr;
    if (hasDestinationActor)
    {
        ASSERT_AS(destinationActor != WorldActionActor::Invalid, "destinationActor != WorldActionActor::Invalid");
        // A buff effect has no primary or secondary entity, so the actor has to be found from the
        // params alone.
        destination = params.GetActorEntity(destinationActor, nullptr, nullptr);
    }
    IWorldEffects* effects = World::EffectsOf(params.buff->World());
    if (effects == nullptr)
        return WorldActionResult();
    const IBuff& buff = *params.buff->IBuff();
    Entity* owner = buff.Owner();
    const Ownership ownership = BuffOwnership(buff);
    for (const WorldActionEffectData& entry : effectData)
    {
        const WorldEffectClientVisibility visibility =
            ToClientVisibility(params.buff->World(), ownership, owner, entry.visibility);
        // An entry hidden from this client is passed over, leaving the next one its chance. If
        // none is visible, nothing plays and nothing is asserted.
        if (!effects->IsVisible(visibility))
            continue;
        PlayPointEffectParams played(entry.effect.Effect(), entry.effect.Sound(), visibility);
        played.sourceEntity = owner;
        played.sourcePoint = spawnPoint;
        played.sourceSpace = WorldEffectBasisSpace::MeshPoint;
        if (hasDestinationActor)
        {
            // Tested only once an entry is about to play, so a missing entity raises no assertion
            // on a client that would see nothing.
            if (!ASSERT_AS(owner != NULL && destination != NULL, "buffOwner != NULL && destination != NULL"))
                return WorldActionResult();
            played.targetEntity = destination;
            played.targetPoint = destinationPoint;
            played.targetSpace = WorldEffectBasisSpace::MeshPoint;
        }
        else if (!ASSERT_AS(owner != NULL, "buffOwner != NULL"))
            return WorldActionResult();
        effects->PlayBuffEffect(*params.buff, played, entry.canPlayIfNotDetected);
        // Ends the search after one effect: if the second and third entries are both visible, only
        // the second plays.
        return WorldActionResult();
    }
    return WorldActionResult();
}

void PlayBuffEffectAtomic::Validate(const EntityDef& def) const
{
    // Checks every entry, since which one plays depends on the viewer.
    for (const WorldActionEffectData& entry : effectData)
        entry.effect.Validate("PlayBuffEffect", def);
}
