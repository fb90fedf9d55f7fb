/*
 * Plays an effect with its sound either at the primary unit or as a beam between the two parties.
 * The hasDestination flag decides which, and it also governs which fields are read or written and
 * which are validated. Apply fills one parameter object and hands it to the world's effects.
 */
#include "Game/World/Action/Operator/PlayWorldEffectOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayWorldEffectOperatorAtomic)

template <typename Io>
void PlayWorldEffectOperatorAtomic::Visit(Io& io)
{
    io.Enum("spawnPoint", spawnPoint);
    io.Inline(effect);
    io.Enum("spawnAttachmentType", spawnAttachmentType);
    io.Bool("hasDestination", hasDestination);
    // The flag has to be visited before this test, because when loading it is the value just read
    // that decides whether the destination fields follow. Without a destination they are not
    // written, and a load leaves them as they were.
    if (hasDestination)
    {
        io.Enum("destinationPoint", destinationPoint);
        io.Enum("destinationAttachmentType", destinationAttachmentType);
    }
    io.Bool("useTravelDelayAsLifeTime", useTravelDelayAsLifeTime);
    io.Enum("effectVisibility", effectVisibility);
}

WorldActionResult PlayWorldEffectOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                       Entity* secondary, float, float, float) const
{
    // Unlike the operators that quietly skip a primary that is no unit, this one asserts it, and
    // still returns without playing when the check fails.
    if (!ASSERT_AS(primary != NULL && primary->IUnit() != NULL,
                   "primaryEntity != NULL && primaryEntity->IUnit() != NULL"))
        return WorldActionResult();
    IWorldEffects* effects = World::EffectsOf(params.world);
    // A beam has nowhere to start without the other party.
    if (effects == nullptr || (hasDestination && secondary == nullptr))
        return WorldActionResult();
    const WorldEffectClientVisibility visibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    PlayPointEffectParams played(effect.Effect(), effect.Sound(), visibility);
    // With a destination the effect starts at the secondary and ends at the primary; without one
    // it sits on the primary. The spawn point and space therefore belong to the secondary for a
    // beam and to the primary otherwise.
    played.sourceEntity = hasDestination ? secondary : primary;
    played.sourcePoint = spawnPoint;
    played.sourceSpace = spawnAttachmentType;
    // Without a destination the target fields keep the defaults of the parameter object.
    if (hasDestination)
    {
        played.targetEntity = primary;
        played.targetPoint = destinationPoint;
        played.targetSpace = destinationAttachmentType;
    }
    effects->PlayPointEffect(played);
    return WorldActionResult();
}

void PlayWorldEffectOperatorAtomic::Validate(const EntityDef& def) const
{
    // A mesh-point attachment names its place by the point, so an Invalid point leaves the effect
    // nowhere to attach.
    if (spawnAttachmentType == WorldEffectBasisSpace::MeshPoint && spawnPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint spawnAttachmentType without a MeshGroupId", def.entityDefId.GetName());
    // The destination is checked only when there is one, since its fields are otherwise neither
    // loaded nor used.
    if (hasDestination && destinationAttachmentType == WorldEffectBasisSpace::MeshPoint &&
        destinationPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint destinationAttachmentType without a MeshGroupId",
                     def.entityDefId.GetName());
    effect.Validate("PlayWorldEffect", def);
}
