// One mesh of an add-on: which mesh resource, where on the owner it attaches, how it is shaded,
// how it follows the owner's animations (by the owner's own requests, by a map of the owner's
// animations to its own sequences, or by the owner's PlayAddonAnimations trait) and how it
// follows the owner's basis (the drawn basis, the initial basis, or the initial basis turning).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Addon/AddonAnimationMapEntry.h"
#include "Game/Entity/Addon/AddonEnums.h"
#include "Game/Entity/Unit/UnitAddonAnimationSequence.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class AddonMeshDef : public Archivable
{
public:
    static constexpr int32_t kMaxAnimationMapCount = 25;
    static constexpr int32_t kMaxBlackListedRotationStateCount = 23;

    // "meshName", "meshPointAttachment", "isCheckedWhenPicking", "shaderType", then
    // "shouldUseAlphaBlending" for a type neither Invalid nor Additive; "animationBehavior", then
    // for SyncToUnitAnimations "defaultSequence" and "animationMap" / "map" (at most 25), for
    // SyncToUnitTraits "traitEnabledSequence" and "traitDisabledSequence"; "basisBehaviour", then
    // for RotateUsingUnitInitialBasis "rotationSpeed", "rotationAxis" and
    // "blackListedRotationAnimatorStateCount" / "state" (at most 23). The fields a behaviour does
    // not read keep their defaults.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Whether the rotation pauses in the owner's animator state.
    bool IsRotationPausedIn(UnitAnimatorState state) const;

    MeshResourceId meshName;
    MeshPointId meshPointAttachment = MeshPointId::Invalid;
    bool isCheckedWhenPicking = false;
    UnitMeshShaderType shaderType = UnitMeshShaderType::Invalid;
    bool shouldUseAlphaBlending = false;
    AddonAnimationBehavior animationBehavior = AddonAnimationBehavior::SyncToUnitAnimations;
    UnitAddonAnimationSequence defaultSequence;
    FixedVector<AddonAnimationMapEntry, kMaxAnimationMapCount> animationMap;
    UnitAddonAnimationSequence traitEnabledSequence;
    UnitAddonAnimationSequence traitDisabledSequence;
    AddonBasisBehaviour basisBehaviour = AddonBasisBehaviour::SyncToUnit;
    // Radians per second about rotationAxis.
    float rotationSpeed = 0.0f;
    Vector3 rotationAxis;
    FixedVector<UnitAnimatorState, kMaxBlackListedRotationStateCount> blackListedRotationAnimatorStates;

private:
    template <typename Io>
    void Visit(Io& io);
};
