// The unit component that shows what a unit carries by itself rather than through its abilities
// and buffs: the flair effects of its skin, a marker for each status its traits and attributes
// give it (stunned, silenced, rooted, feared, hasted, slowed, healing reduced, being revealed), a
// tower's aim at it, and the effect a map gives a placed unit. Each runs on an effect hook the
// component owns. Presentation only: nothing is archived or summed, and the simulation never reads
// it; the switches act only on a unit of a client world.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Effect/EntityEffectHook.h"
#include "Game/Entity/Unit/UnitEffectsDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Entity/Unit/UnitStatusEffectType.h"

class Entity;
class EffectId;
class IWorldEffects;
class SoundId;
class UnitAnimationEffectKeyframe;
class UnitAnimationGroundEffectKeyframe;
class UnitConstEffect;

class UnitEffects
{
public:
    explicit UnitEffects(Entity* thisEntity);
    ~UnitEffects();
    UnitEffects(const UnitEffects&) = delete;
    UnitEffects& operator=(const UnitEffects&) = delete;

    // The flair hooks of the current skin are created and started; the status hooks are bound.
    void OnCreated();
    // Every hook lets go of the unit (kept spawn sounds fade) and the flair list empties.
    void OnReleased();
    // The flair effects stop and those of the new skin start, on the hooks already there first.
    void OnSkinChanged();
    // When the unit dies: every effect winds down.
    void StopAllEffects();
    // When the unit respawns in a client world: the flair and meta effects stop winding down.
    void CancelCleanUp();
    // Each client tick: the flair hooks, then the status hooks.
    void Update();

    // The client's world effects, null until set; a proxy, which gets no Update, starts its flair
    // effects at once.
    void SetWorldEffects(IWorldEffects* effects);
    IWorldEffects* GetWorldEffects() const { return worldEffects; }

    // The unit's traits changed: stunned (which takes silenced, rooted and feared away while it
    // lasts), silenced, rooted, feared and being revealed follow them.
    void OnTraitsChanged();
    // The unit's attributes were recalculated: slowed (over hasted), hasted and healing reduced
    // follow them.
    void OnAttributesChanged();
    // While the unit's pending damage is processed: the tower-target marker follows whether a
    // tower attacks the unit, the active player's hero with a variant and a warning of its own.
    void UpdateTowerAttackTargetEffect();
    // The effect of a placed unit's placement record, resumable from its saved state.
    void SetupMetaEffect();

    // An animation key frame's effect and sound, once, on the unit or at the key frame's mesh point
    // group; nothing without world effects (the viewer's for a proxy, else the world's).
    void PlayKeyframeEffect(const UnitAnimationEffectKeyframe& keyframe);
    // The sound a key frame names through the current skin's ground-type aliases, for the ground
    // under the unit ("Stone" for a proxy), once at the key frame's group.
    void PlayKeyframeGroundEffect(const UnitAnimationGroundEffectKeyframe& keyframe);

    // The unit's render scale times its current skin's effect render scale.
    float GetEffectRenderScale() const;
    // The effect resources of the current skin group's skins (of every group's when
    // currentSkinGroupOnly is false).
    void PreloadResources(bool currentSkinGroupOnly);

    // Read by tests and the view.
    int32_t FlairHookCount() const { return flairHooks.Count(); }
    const EntityEffectHook& FlairHook(int32_t index) const { return flairHooks[index]; }
    const EntityEffectHook& StatusHook(UnitStatusEffectType type) const
    {
        return statusHooks[static_cast<int32_t>(type)];
    }
    bool IsStatusOn(UnitStatusEffectType type) const { return statusFlags[static_cast<int32_t>(type)]; }

private:
    static constexpr int32_t kSwitchedStatusCount = kUnitStatusEffectTypeCount - 1;

    bool IsInClientWorld() const;
    const UnitEffectsDef* CurrentEffectsDef() const;
    void PlayKeyframePointEffect(const EffectId* effect, const SoundId* sound, UnitMeshPointGroupId point);
    IWorldEffects* KeyframeEffects() const;
    void CreateFlairEffects();
    void StopFlairEffects();
    void StartFlair(EntityEffectHook& hook, const FlairEffectDef& flair);
    EntityEffectHook& Hook(UnitStatusEffectType type) { return statusHooks[static_cast<int32_t>(type)]; }
    // Starts the status hook with the record when the condition holds and it is off, winds it
    // down when it is on and the condition no longer holds; true when it switched on.
    bool SwitchStatus(UnitStatusEffectType type, bool condition, const UnitConstEffect& record);
    bool IsHealingReduced() const;
    int32_t CountAttackingTowers() const;

    Entity* thisEntity;
    IWorldEffects* worldEffects = nullptr;
    FixedVector<EntityEffectHook, UnitEffectsDef::kMaxFlairCount> flairHooks;
    FixedArray<EntityEffectHook, kUnitStatusEffectTypeCount> statusHooks;
    FixedArray<bool, kSwitchedStatusCount> statusFlags;
};
