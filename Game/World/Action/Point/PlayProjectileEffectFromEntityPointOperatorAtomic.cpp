/*
 * Shows a projectile's flight from an entity to a point, as a visual only: Apply creates no unit
 * or buff. It fills one parameter block from the effect set, adds visibility, source, target and
 * timing, and hands it to the world's effects view.
 */
#include "Game/World/Action/Point/PlayProjectileEffectFromEntityPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayProjectileEffectFromEntityPointOperatorAtomic)

template <typename Io>
void PlayProjectileEffectFromEntityPointOperatorAtomic::Visit(Io& io)
{
    io.Enum("sourceSpawnPoint", sourceSpawnPoint);
    io.Enum("sourceAttachmentType", sourceAttachmentType);
    io.Inline(effects);
    io.Float("travelEffectInitialAngle", travelEffectInitialAngle);
    io.Enum("effectVisibility", effectVisibility);
}

WorldActionResult PlayProjectileEffectFromEntityPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                           const Vector3& point, Entity* entity,
                                                                           float delayTime, float travelTime) const
{
    IWorldEffects* view = World::EffectsOf(params.world);
    // The flight starts from a mesh point of the entity, so a missing entity plays nothing, just
    // as a missing view does.
    if (entity == nullptr || view == nullptr)
        return WorldActionResult();
    PlayProjectileEffectParams played;
    // The effect set fills the block first, so the fields assigned below are the ones that stand.
    effects.Fill(played);
    played.clientVisibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    played.sourceEntity = entity;
    played.sourcePoint = sourceSpawnPoint;
    played.sourceSpace = sourceAttachmentType;
    played.targetPosition = point;
    // Both times are passed on separately instead of being summed, so the view can tell the wait
    // from the flight.
    played.delayTime = delayTime;
    played.travelTime = travelTime;
    // Data holds degrees and the view gets radians: 90 becomes about 1.571.
    played.initialAngle = travelEffectInitialAngle * kRadiansPerDegree;
    view->PlayProjectileEffect(played);
    return WorldActionResult();
}

void PlayProjectileEffectFromEntityPointOperatorAtomic::Validate(const EntityDef& def) const
{
    effects.Validate("PlayProjectileEffectFromEntityPoint", def.entityDefId.GetName(), false);
}
