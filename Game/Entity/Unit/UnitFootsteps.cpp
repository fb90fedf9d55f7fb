/*
 * Turns a footstep key frame into a sound in the world. PlayFootstep takes the foot and step kind
 * from the key frame, finds the sound by the ground and the attach point by the foot, both in the
 * current skin's definition, and passes them on as one point effect. Nothing is remembered between
 * steps, so a change of skin or ground counts from the next step on.
 */
#include "Game/Entity/Unit/UnitFootsteps.h"

#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"
#include "Game/World/World.h"

namespace
{
// The step kind is used as an array index below, so Invalid and other values outside the table
// must be turned away first.
bool IsFootstepTypeInRange(UnitFootStepType stepType)
{
    const int32_t value = static_cast<int32_t>(stepType);
    return value >= 0 && value < kUnitFootStepTypeCount;
}
} // namespace

UnitFootsteps::UnitFootsteps(IUnit& unit)
    : unit(unit)
{
}

// The result belongs to the skin definition, not to this component, and should not be kept across
// a skin change.
UnitFootDef* UnitFootsteps::CurrentFootDef(UnitFootType footType) const
{
    ISkinDef* skinDef = unit.skins.GetCurrentSkinDef();
    return skinDef != nullptr ? skinDef->footsteps.FindFootDef(footType) : nullptr;
}

UnitMeshPointGroupId UnitFootsteps::GetFootAttachPoint(UnitFootType footType, UnitFootStepType stepType) const
{
    const UnitFootDef* footDef = CurrentFootDef(footType);
    if (footDef == nullptr || !IsFootstepTypeInRange(stepType))
        return UnitMeshPointGroupId::Invalid;
    return footDef->footstepTypeDatas[static_cast<int32_t>(stepType)].attachPoint;
}

SoundId* UnitFootsteps::GetFootstepSound(UnitFootType footType, UnitFootStepType stepType) const
{
    if (unit.skins.GetCurrentSkinDef() == nullptr)
        return nullptr;
    // A front-end proxy stands on no map.
    const WorldGroundMaterialType material =
        unit.ThisEntity()->IsProxy() ? WorldGroundMaterialType::Stone : unit.detect.GroundMaterialAtPosition();
    // Checked before the foot is looked up, so ground without a material stays silent even when
    // the step has a default sound.
    const int32_t materialIndex = static_cast<int32_t>(material);
    if (materialIndex < 0 || materialIndex >= kWorldGroundMaterialTypeCount)
        return nullptr;
    UnitFootDef* footDef = CurrentFootDef(footType);
    if (footDef == nullptr || !IsFootstepTypeInRange(stepType))
        return nullptr;
    return footDef->footstepTypeDatas[static_cast<int32_t>(stepType)].SoundFor(material);
}

// Without world effects it stops before any lookup. A sound that was found also proves that the
// foot exists and the step kind is in range, so the attach point lookup below reads the same foot
// definition.
void UnitFootsteps::PlayFootstep(const UnitAnimationFootstepKeyframe& keyframe)
{
    IWorldEffects* effects = World::EffectsOf(unit.ThisEntity()->World());
    if (effects == nullptr)
        return;
    SoundId* sound = GetFootstepSound(keyframe.footType, keyframe.footstepType);
    if (sound == nullptr)
        return;
    // No effect: the sound plays once where the foot is, and the point effect ends with it.
    PlayPointEffectParams params(nullptr, sound,
                                 WorldEffectClientVisibility(WorldEffectClientVisibilityType::Everyone, -1));
    params.sourceEntity = unit.ThisEntity();
    params.sourcePoint = GetFootAttachPoint(keyframe.footType, keyframe.footstepType);
    params.sourceSpace = WorldEffectBasisSpace::Entity;
    effects->PlayPointEffect(params);
}

// Walks the effective foot lists, so those must be built first; a skin whose list is still empty
// loads nothing here.
void UnitFootsteps::PreloadResources(bool currentSkinGroupOnly)
{
    unit.skins.ForEachSkinDef(currentSkinGroupOnly, [](ISkinDef& skinDef) {
        for (UnitFootDef& footDef : skinDef.footsteps.footDefs)
        {
            ASSERT_AS(footDef.footType != UnitFootType::Invalid, "footType != UnitFootType::Invalid");
            for (int32_t i = 0; i < kUnitFootStepTypeCount; ++i)
                footDef.footstepTypeDatas[i].PreloadResources();
        }
    });
}
