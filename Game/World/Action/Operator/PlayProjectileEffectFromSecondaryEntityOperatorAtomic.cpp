/*
 * Shows a projectile flying from the secondary entity to the primary one. Apply gathers the
 * effects, the visibility, both ends and the timing into one parameter object and hands it to the
 * world's view. It changes nothing on either entity, and Validate checks the data beforehand.
 */
#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayProjectileEffectFromSecondaryEntityOperatorAtomic)

template <typename Io>
void PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Visit(Io& io)
{
    io.Enum("sourceSpawnPoint", sourceSpawnPoint);
    io.Enum("sourceAttachmentType", sourceAttachmentType);
    io.Enum("destinationSpawnPoint", destinationSpawnPoint);
    io.Inline(effects);
    io.Float("travelEffectInitialAngle", travelEffectInitialAngle);
    io.Enum("effectVisibility", effectVisibility);
}

WorldActionResult PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Apply(const WorldActionParams& params,
                                                                               Entity* primary, Entity* secondary,
                                                                               float, float delayTime,
                                                                               float travelTime) const
{
    IWorldEffects* view = World::EffectsOf(params.world);
    // With the same entity at both ends there would be no path to fly. A world without a view has
    // nothing to show it, so that case ends quietly too.
    if (primary == nullptr || secondary == nullptr || primary == secondary || view == nullptr)
        return WorldActionResult();
    PlayProjectileEffectParams played;
    effects.Fill(played);
    // Who sees the effect is worked out for each run from the params' ownership and current
    // spawner, so the same data can be visible to different clients.
    played.clientVisibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    // The roles are turned round here: the primary is where the projectile lands, the secondary is
    // where it starts.
    played.sourceEntity = secondary;
    played.sourcePoint = sourceSpawnPoint;
    played.sourceSpace = sourceAttachmentType;
    played.targetEntity = primary;
    played.targetPoint = destinationSpawnPoint;
    // Both times are passed on to the view instead of being asserted with AssertActsNow, since the
    // flight is meant to last.
    played.delayTime = delayTime;
    played.travelTime = travelTime;
    // Data gives degrees and the view is given radians: 90 becomes about 1.5708.
    played.initialAngle = travelEffectInitialAngle * kRadiansPerDegree;
    view->PlayProjectileEffect(played);
    return WorldActionResult();
}

void PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Validate(const EntityDef& def) const
{
    const char* name = def.entityDefId.GetName();
    // The source point defaults to Addon0, so this reports only operators whose point was set to
    // Invalid while attached to a mesh point.
    if (sourceAttachmentType == WorldEffectBasisSpace::MeshPoint && sourceSpawnPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint sourceAttachmentType without a MeshGroupId", name);
    effects.Validate("PlayProjectileEffectFromSecondaryEntity", name, true);
}
