/*
 * Plays an effect with its sound at a fixed point through the world's effects view. Apply turns
 * the authored visibility into one for this client, bundles it with the effect and sound, sets the
 * position and hands the bundle to the view. Validate reports data that names nothing to play.
 */
#include "Game/World/Action/Point/PlayPointEffectPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayPointEffectPointOperatorAtomic)

template <typename Io>
void PlayPointEffectPointOperatorAtomic::Visit(Io& io)
{
    io.Inline(effect);
    io.Bool("useTravelDelayAsLifeTime", useTravelDelayAsLifeTime);
    io.Enum("effectVisibility", effectVisibility);
}

WorldActionResult PlayPointEffectPointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3& point,
                                                            Entity*, float, float) const
{
    // Without a view there is nothing to show, so this returns before visibility is worked out.
    IWorldEffects* effects = World::EffectsOf(params.world);
    if (effects == nullptr)
        return WorldActionResult();
    const WorldEffectClientVisibility visibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    PlayPointEffectParams played(effect.Effect(), effect.Sound(), visibility);
    played.position = point;
    effects->PlayPointEffect(played);
    return WorldActionResult();
}

void PlayPointEffectPointOperatorAtomic::Validate(const EntityDef& def) const
{
    const char* name = def.entityDefId.GetName();
    // A skinned effect is named by its alias alone, so the direct effect and sound ids are not
    // checked for it.
    if (effect.isSkinned)
    {
        if (effect.effectAliasId.IsEmpty())
            OUTPUT_PRINT("***ERROR*** PlayPointEffect atomic has no effectAliasId : %s", name);
        return;
    }
    // Either id is enough: an entry with only a sound passes, and so does one with only an effect.
    if (!effect.effectId.IsValid() && !effect.soundId.IsValid())
        OUTPUT_PRINT("***ERROR*** PlayPointEffect (non-skinned) atomic has no effect or sound : %s", name);
}
