/*
 * Drives the lasting effects a unit wears through hooks: the flair of its skin, markers for its
 * status, and the effect of its placement. OnCreated binds the hooks to the unit, Update advances
 * them, and OnReleased unbinds them. Trait, attribute and tower changes are compared with one flag
 * per status, so a marker starts or begins its clean-up only when its condition flips. Animation
 * keyframes take another path: they use no hook and are played once through the viewer's or the
 * world's effects.
 */
#include "Game/Entity/Unit/UnitEffects.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Sound/SoundId.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderTargetLink.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"
#include "Game/Entity/Unit/UnitGroundTypeEffectAlias.h"
#include "Game/World/Const/UnitConstData.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

UnitEffects::UnitEffects(Entity* thisEntity)
    : thisEntity(thisEntity)
{
    // All flags start lowered, so the first change that finds a condition true starts its marker.
    for (int32_t i = 0; i < kSwitchedStatusCount; ++i)
        statusFlags[i] = false;
}

UnitEffects::~UnitEffects() = default;

void UnitEffects::OnCreated()
{
    // Flair hooks are made and bound here one by one, while the status hooks already exist and
    // only need their owner. Until they have it, Update does nothing.
    CreateFlairEffects();
    for (int32_t i = 0; i < statusHooks.Count(); ++i)
        statusHooks[i].SetOwnerEntity(thisEntity);
}

void UnitEffects::OnReleased()
{
    for (EntityEffectHook& hook : flairHooks)
        hook.ClearOwnerEntity(thisEntity);
    // CreateFlairEffects appends a hook per flair, so hooks left here would be doubled if the unit
    // were created again.
    flairHooks.Clear();
    for (int32_t i = 0; i < statusHooks.Count(); ++i)
        statusHooks[i].ClearOwnerEntity(thisEntity);
    // SetupMetaEffect gives this hook a particle state of its own, which is handed back here. It
    // is null for a unit whose placement had nothing to show.
    EntityEffectHook& meta = Hook(UnitStatusEffectType::MetaEffect);
    if (meta.GetParticleEffectState() != nullptr)
        meta.ReleaseParticleEffectState();
}

void UnitEffects::OnSkinChanged()
{
    // The old flairs are stopped before the new skin is looked at, so they also end when there is
    // no skin to replace them.
    StopFlairEffects();
    const UnitEffectsDef* def = CurrentEffectsDef();
    if (def == nullptr)
        return;
    for (int32_t i = 0; i < def->flairDefs.Count(); ++i)
    {
        // Hooks are reused by index and added only when the new skin has more flairs. Going from
        // three flairs to one restarts hook 0 and leaves hooks 1 and 2 in the list to finish their
        // clean-up; going from one to three adds two.
        if (i >= flairHooks.Count())
        {
            // When the list is full the remaining flairs are left out, and those already started
            // keep playing.
            if (!ASSERT(flairHooks.CanPushBack()))
                return;
            flairHooks.PushBack().SetOwnerEntity(thisEntity);
        }
        StartFlair(flairHooks[i], def->flairDefs[i]);
    }
}

void UnitEffects::StopAllEffects()
{
    // The hooks stay bound and in their lists, so Update can still carry their clean-up through.
    StopFlairEffects();
    for (int32_t i = 0; i < statusHooks.Count(); ++i)
        statusHooks[i].StartCleanUp();
}

void UnitEffects::CancelCleanUp()
{
    if (!IsInClientWorld())
        return;
    // A negative start time means that no clean-up is under way. The flairs and the placement's
    // effect are resumed this way; the switched markers follow their conditions instead.
    for (EntityEffectHook& hook : flairHooks)
        hook.cleanUpStartTime = -1.0f;
    Hook(UnitStatusEffectType::MetaEffect).cleanUpStartTime = -1.0f;
}

void UnitEffects::Update()
{
    if (!ASSERT_AS(IsInClientWorld(), "thisEntity->WorldClient() != NULL"))
        return;
    // A unit that has not been created into its world, or has left it, has no hook bound.
    if (Hook(UnitStatusEffectType::Stunned).GetOwnerEntity() == nullptr)
        return;
    for (EntityEffectHook& hook : flairHooks)
        hook.Update();
    for (int32_t i = 0; i < statusHooks.Count(); ++i)
        statusHooks[i].Update();
}

void UnitEffects::SetWorldEffects(IWorldEffects* effects)
{
    ProfilerScope scope("SetWorldEffects");
    // Keyframe effects go to this object from now on, ahead of those of the unit's world; null
    // hands them back to the world.
    worldEffects = effects;
    // A proxy in a front-end viewer gets no Update to start what it wears.
    if (thisEntity->IsProxy())
    {
        for (EntityEffectHook& hook : flairHooks)
            hook.CreateEffect();
    }
}

void UnitEffects::OnTraitsChanged()
{
    if (!IsInClientWorld())
        return;
    const UnitConstData& records = g_worldConst->unit;
    const UnitTraits& traits = thisEntity->IUnit()->traits;
    // The result is true only for the change that starts the stun. Later changes during the same
    // stun find the flag raised, get false and take the else branch, where the lesser statuses are
    // compared again.
    const bool stunStarted = SwitchStatus(
        UnitStatusEffectType::Stunned, static_cast<bool>(traits.HasTrait(UnitTrait::Stunned)), records.stunnedEffect);
    if (stunStarted)
    {
        // The stun's marker speaks for the lesser ones while it lasts; their flags stay, so they
        // do not come back while their traits stay.
        Hook(UnitStatusEffectType::Silenced).StartCleanUp();
        Hook(UnitStatusEffectType::Rooted).StartCleanUp();
        Hook(UnitStatusEffectType::Feared).StartCleanUp();
    }
    else
    {
        SwitchStatus(UnitStatusEffectType::Silenced, static_cast<bool>(traits.HasTrait(UnitTrait::Silenced)),
                     records.silencedEffect);
        SwitchStatus(UnitStatusEffectType::Rooted, static_cast<bool>(traits.HasTrait(UnitTrait::Rooted)),
                     records.rootedEffect);
        SwitchStatus(UnitStatusEffectType::Feared, static_cast<bool>(traits.HasTrait(UnitTrait::Feared)),
                     records.fearedEffect);
    }
    // Being revealed stands outside the branch, so a stun neither hides its marker nor delays it.
    SwitchStatus(UnitStatusEffectType::BeingRevealed, static_cast<bool>(traits.HasTrait(UnitTrait::IsBeingRevealed)),
                 records.isBeingRevealedEffect);
}

void UnitEffects::OnAttributesChanged()
{
    if (!IsInClientWorld())
        return;
    const IUnit& unit = *thisEntity->IUnit();
    const PerLevelUnitValueQuery speed = unit.attributes.GetAttributeQuery(UnitAttributeType::MaxLinearSpeed);
    // Bonuses and reductions are held apart and not netted, so a unit with a bonus of 30 and a
    // reduction of 10 counts as both hasted and slowed.
    const bool hasted = unit.attributes.ModifierState().hasMovementModifierFromBuffs ||
                        speed.additiveFromUnitAttributes > 0.0f || speed.scalarFromUnitAttributes > 0.0f;
    const bool slowed =
        speed.additiveReductionFromUnitAttributes > 0.0f || speed.scalarReductionFromUnitAttributes > 0.0f;
    // Because the haste is skipped in the change that starts a slow, a haste that ends in that
    // same change also keeps its marker until the next one.
    const UnitConstData& records = g_worldConst->unit;
    // A slow that starts shows alone this time; a haste that lasts shows at the next change.
    if (!SwitchStatus(UnitStatusEffectType::MovementSlow, slowed, records.movementSlowEffect))
        SwitchStatus(UnitStatusEffectType::MovementHaste, hasted, records.movementHasteEffect);
    SwitchStatus(UnitStatusEffectType::HealingReceivedReduction, IsHealingReduced(),
                 records.healingReceivedReductionEffect);
}

void UnitEffects::UpdateTowerAttackTargetEffect()
{
    // Only a client world shows it, and only there are the attackers counted.
    if (!IsInClientWorld())
        return;
    // The attackers are counted afresh at each call, so no tally has to be kept in step with
    // orders that start, end or change target.
    const bool isTargeted = CountAttackingTowers() > 0;
    constexpr int32_t kTower = static_cast<int32_t>(UnitStatusEffectType::TowerAttackTarget);
    EntityEffectHook& hook = statusHooks[kTower];
    // Only the step from no tower to some gives the warning. A second tower joining, or one of two
    // leaving, changes nothing.
    if (!statusFlags[kTower] && isTargeted)
    {
        UnitConstData& records = g_worldConst->unit;
        // The local player's own hero has a record apart from that of all other units, so its
        // warning can look and sound different.
        const bool isActiveHero = thisEntity->World()->GetWorldClient()->GetActivePlayer().HeroUnit() == thisEntity;
        UnitConstEffect& record =
            isActiveHero ? records.activePlayerHeroTowerAttackTargetEffect : records.otherUnitTowerAttackTargetEffect;
        // The warning sounds once, flat and at full volume; the marker stays silent while it lasts.
        hook.Start(&record.effectId, nullptr, record.canPlayIfNotDetected, record.attachPoint, nullptr,
                   MeshPointId::Invalid, false);
        if (record.soundId.IsValid())
            record.soundId.PlaySound2d();
        // The flag is handled here and not by SwitchStatus, which would pass the record's sound on
        // to the hook.
        statusFlags[kTower] = true;
    }
    else if (statusFlags[kTower] && !isTargeted)
    {
        hook.StartCleanUp();
        statusFlags[kTower] = false;
    }
}

void UnitEffects::SetupMetaEffect()
{
    ProfilerScope scope("SetupMetaEffect");
    const UnitMetaData* metaData = thisEntity->IUnit()->MetaData();
    if (metaData == nullptr)
        return;
    // The placement's sound caches its definition as it is looked up.
    UnitMetaData& placement = const_cast<UnitMetaData&>(*metaData);
    // Either one is enough: a placement may have only a sound or only an effect.
    if (!placement.effectId.IsValid() && !placement.spawnSoundId.IsValid())
        return;
    EntityEffectHook& hook = Hook(UnitStatusEffectType::MetaEffect);
    // A state of its own, so that the effect resumes where it was when a world state is restored.
    if (hook.GetParticleEffectState() == nullptr)
        hook.CreateParticleEffectState();
    // No flag guards this hook, so every call with something to show reaches Start.
    hook.Start(&placement.effectId, &placement.spawnSoundId, placement.canPlayIfNotDetected, placement.spawnMeshPointId,
               nullptr, MeshPointId::Invalid, false);
}

void UnitEffects::PlayKeyframeEffect(const UnitAnimationEffectKeyframe& keyframe)
{
    const bool hasEffect = keyframe.effectId.IsValid();
    const bool hasSound = keyframe.soundId.IsValid();
    if (KeyframeEffects() == nullptr || (!hasEffect && !hasSound))
        return;
    // An id that is not valid is passed as null, so a keyframe can carry an effect without a sound
    // or the reverse.
    PlayKeyframePointEffect(hasEffect ? &keyframe.effectId : nullptr, hasSound ? &keyframe.soundId : nullptr,
                            keyframe.spawnPoint);
}

void UnitEffects::PlayKeyframeGroundEffect(const UnitAnimationGroundEffectKeyframe& keyframe)
{
    const UnitEffectsDef* def = CurrentEffectsDef();
    if (KeyframeEffects() == nullptr || def == nullptr)
        return;
    // The keyframe names an alias and each skin answers with its own sounds. A skin that lacks the
    // name stays silent, without a report.
    const UnitGroundTypeEffectAlias* alias = def->builtGroundTypeAliasTable.Find(keyframe.effectAliasName);
    if (alias == nullptr)
        return;
    // A front-end proxy stands on no map.
    const WorldGroundMaterialType material =
        thisEntity->IsProxy() ? WorldGroundMaterialType::Stone : thisEntity->IUnit()->detect.GroundMaterialAtPosition();
    // Only a sound comes from the ground type; a material the alias has no sound for plays
    // nothing.
    if (const SoundId* sound = alias->SoundFor(material))
        PlayKeyframePointEffect(nullptr, sound, keyframe.spawnPoint);
}

void UnitEffects::PlayKeyframePointEffect(const EffectId* effect, const SoundId* sound, UnitMeshPointGroupId point)
{
    // Seen, as the unit, by whoever sees the unit.
    PlayPointEffectParams params(effect, sound,
                                 WorldEffectClientVisibility(WorldEffectClientVisibilityType::Everyone, -1));
    params.sourceEntity = thisEntity;
    params.sourcePoint = point;
    params.sourceSpace = WorldEffectBasisSpace::Entity;
    // Both callers have made sure that there are effects to play through, so the pointer is not
    // checked again.
    KeyframeEffects()->PlayPointEffect(params);
}

IWorldEffects* UnitEffects::KeyframeEffects() const
{
    // A proxy has its viewer's alone; a unit of a client world plays through its world's, as its
    // footsteps do.
    return worldEffects != nullptr ? worldEffects : World::EffectsOf(thisEntity->World());
}

float UnitEffects::GetEffectRenderScale() const
{
    const UnitEffectsDef* def = CurrentEffectsDef();
    // The skin's factor multiplies the unit's own scale: a visual scale of 1.2 with a factor of
    // 0.5 gives 0.6. Without a skin the factor is 1.
    return thisEntity->IUnit()->render.GetVisualScale() * (def != nullptr ? def->effectRenderScale : 1.0f);
}

void UnitEffects::PreloadResources(bool currentSkinGroupOnly)
{
    const UnitSkins& skins = thisEntity->IUnit()->skins;
    const UnitSkinsDef* skinsDef = &skins.ThisDef();
    const int32_t skinGroupIndex = skins.SkinGroupIndex();
    // Only the current group needs a current group.
    if (currentSkinGroupOnly && (!ASSERT_AS(skinGroupIndex != -1, "skinGroupIndex != -1") ||
                                 !ASSERT_AS(skinsDef->skinGroupDefs.IsIndexValid(skinGroupIndex),
                                            "skinGroupDefs.IsIndexValid(skinGroupIndex)")))
        return;
    for (int32_t group = 0; group < skinsDef->skinGroupDefs.Count(); ++group)
    {
        if (currentSkinGroupOnly && group != skinGroupIndex)
            continue;
        const UnitSkinGroupDef& groupDef = skinsDef->skinGroupDefs[group];
        for (int32_t skin = 0; skin < groupDef._skins.ids.Count(); ++skin)
        {
            // An entry that yields no skin definition is passed over, and the rest of the group
            // still loads.
            ISkinDef* skinDef = UnitSkins::GetSkinDef(*skinsDef, group, skin);
            if (skinDef != nullptr)
                skinDef->effects.PreloadResources();
        }
    }
}

bool UnitEffects::IsInClientWorld() const
{
    // The world is null while the unit is in none, which counts as not being in a client world, so
    // callers need no check of their own.
    const World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

const UnitEffectsDef* UnitEffects::CurrentEffectsDef() const
{
    // Null stands for no unit part or no current skin. Callers take it as having no flair or
    // ground sounds, and as a neutral render scale.
    const IUnit* unit = thisEntity->IUnit();
    const ISkinDef* skin = unit != nullptr ? unit->skins.GetCurrentSkinDef() : nullptr;
    return skin != nullptr ? &skin->effects : nullptr;
}

void UnitEffects::CreateFlairEffects()
{
    const UnitEffectsDef* def = CurrentEffectsDef();
    if (def == nullptr)
        return;
    // The hooks are appended in the order of the definitions, so hook i belongs to flair i.
    // OnSkinChanged relies on this when it reuses them, and the list must be empty on entry.
    for (const FlairEffectDef& flair : def->flairDefs)
    {
        if (!ASSERT(flairHooks.CanPushBack()))
            return;
        EntityEffectHook& hook = flairHooks.PushBack();
        hook.SetOwnerEntity(thisEntity);
        StartFlair(hook, flair);
    }
}

void UnitEffects::StopFlairEffects()
{
    // The hooks are not removed, as they still need Update to finish and a skin change takes them
    // up again.
    for (EntityEffectHook& hook : flairHooks)
        hook.StartCleanUp();
}

void UnitEffects::StartFlair(EntityEffectHook& hook, const FlairEffectDef& flair)
{
    hook.Start(&flair.effectId, &flair.soundId, flair.canPlayIfNotDetected, flair.attachPoint, nullptr,
               MeshPointId::Invalid, false);
}

bool UnitEffects::SwitchStatus(UnitStatusEffectType type, bool condition, const UnitConstEffect& record)
{
    // The flag remembers what was last acted on, so repeated calls with the same condition do
    // nothing. The type must be one of the switched statuses, since it indexes the flags.
    const int32_t index = static_cast<int32_t>(type);
    if (!statusFlags[index] && condition)
    {
        statusHooks[index].Start(&record.effectId, &record.soundId, record.canPlayIfNotDetected, record.attachPoint,
                                 nullptr, MeshPointId::Invalid, false);
        statusFlags[index] = true;
        // True is returned for a start alone; an end and no change both give false. Callers use it
        // to hold back other markers in the change where this one begins.
        return true;
    }
    if (statusFlags[index] && !condition)
    {
        statusHooks[index].StartCleanUp();
        statusFlags[index] = false;
    }
    return false;
}

bool UnitEffects::IsHealingReduced() const
{
    const IUnit& unit = *thisEntity->IUnit();
    PerLevelUnitValueQuery reduction;
    // Both base values are zero, so whatever comes out is due to modifiers alone.
    reduction.SetFromUnitValues(0.0f, 0.0f, unit.experience.Level(), unit.attributes.ModifierState().values,
                                static_cast<int32_t>(UnitFloatModifierType::HealingReceivedReductionScalar), -1);
    // No more than all healing is taken away.
    reduction.SetMaxValueHardCap(1.0f);
    // Only the sign matters here: a result of 0.3 shows the marker, 1.5 is capped to 1 and shows
    // it too, and 0 does not.
    return reduction.ApplyCaps(reduction.CalculateUncappedValue()) > 0.0f;
}

int32_t UnitEffects::CountAttackingTowers() const
{
    int32_t towers = 0;
    for (const OrderTargetLink* link = thisEntity->FirstOrderLink(); link != nullptr; link = link->next)
    {
        const Order* order = link->order;
        // A link alone is not enough: the order has to be an attack, and its target has to be this
        // very unit.
        if (order == nullptr || order->OrderParams().orderType != OrderType::Attack ||
            order->OrderParams().targetEntity != thisEntity)
            continue;
        // An order may have no owner, or one that is not a unit; neither counts. Two attack orders
        // of the same tower would count twice, which does no harm as the caller only asks whether
        // there are any.
        const Entity* owner = order->OrderOwner();
        if (owner != nullptr && owner->IUnit() != nullptr && owner->IUnit()->Def()->structure.isTower)
            ++towers;
    }
    return towers;
}
