// Shows a projectile flying from the other party to the unit the action picked: a launch, a flight
// that lasts the action's travel time, and a hit.
#pragma once

#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Effect/WorldEffectBasisSpace.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/World/Action/WorldActionEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class PlayProjectileEffectFromSecondaryEntityOperatorAtomic : public WorldActionEntityOperatorAtomic
{
public:
    // Degrees to radians, as the flight's pitch is given in data.
    static constexpr float kRadiansPerDegree = 0.017453293f;

    // "sourceSpawnPoint", "sourceAttachmentType", "destinationSpawnPoint", "isSkinned"; skinned
    // "useAmplifiedLevel" and the three alias ids, else the three effect and sound ids;
    // "travelEffectInitialAngle", "effectVisibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Needs both parties, two different entities, and a world with a view.
    WorldActionResult Apply(const WorldActionParams& params, Entity* primary, Entity* secondary, float scale,
                            float delayTime, float travelTime) const override;
    // A mesh-point attachment needs its mesh point; something must be named to play.
    void Validate(const EntityDef& def) const override;
    bool NeedsTravelTime() const override { return true; }

    UnitMeshPointGroupId sourceSpawnPoint = UnitMeshPointGroupId::Addon0;
    WorldEffectBasisSpace sourceAttachmentType = WorldEffectBasisSpace::Invalid;
    UnitMeshPointGroupId destinationSpawnPoint = UnitMeshPointGroupId::Addon0;
    bool isSkinned = false;
    bool useAmplifiedLevel = false;
    UnitEffectAliasId spawnEffectAliasId;
    UnitEffectAliasId travelEffectAliasId;
    UnitEffectAliasId hitEffectAliasId;
    EffectId spawnEffectId;
    // The sounds cache their definitions as they are looked up.
    mutable SoundId spawnSoundId;
    EffectId travelEffectId;
    mutable SoundId travelSoundId;
    EffectId hitEffectId;
    mutable SoundId hitSoundId;
    // Degrees.
    float travelEffectInitialAngle = 0.0f;
    WorldActionEffectVisibility effectVisibility = WorldActionEffectVisibility::Invalid;
};
