// The unit kind's part: a hero, minion, creep, structure, ward or pet is an aggregate of
// components, one per concern, each with its part of the unit definition. The components, in the
// order of their state keys (the sum of the parts whose checksums are kept has none):
//   mesh ("mesh"), render, movePhysics, eventPhysics, experience, ownership ("ownership"),
//   detect, abilityDetect, abilities, damage, death, buffs, attributes, orders, basis, addons, ai,
//   autoCastAi, gate, traits, script, creep, creepCamp, creepCampSpawner, skins, captureSource,
//   captureTarget, pet, waveMember, wave, waveSpawner, quest, pickUp, the shop (which keeps
//   nothing), renderBounds, then metaData ("metaData", on demand); the animator, effects,
//   footsteps, dialog, familiar, blend job, floating text and view state are not archived.
// Each component joins with its own state key, checksum, lifecycle, creation, release and preload
// steps. The members are laid out by what the world checksum reads (see the members); no
// component's construction or destruction reads another, so construction follows that layout and
// destruction runs in reverse. The mesh, animator, effects, footsteps and dialog only present the
// unit: they stay out of the checksum.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptPartsChecksum.h"
#include "Game/Entity/Damage/UnitDamage.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Game/Entity/Unit/UnitAbilities.h"
#include "Game/Entity/Unit/UnitAbilityDetect.h"
#include "Game/Entity/Unit/UnitAddons.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/Entity/Unit/UnitAnimator.h"
#include "Game/Entity/Unit/UnitAttributes.h"
#include "Game/Entity/Unit/UnitAutoCastAi.h"
#include "Game/Entity/Unit/UnitBasis.h"
#include "Game/Entity/Unit/UnitBasisOwner.h"
#include "Game/Entity/Unit/UnitBlendJob.h"
#include "Game/Entity/Unit/UnitBuffs.h"
#include "Game/Entity/Unit/UnitCaptureSource.h"
#include "Game/Entity/Unit/UnitCaptureTarget.h"
#include "Game/Entity/Unit/UnitCreep.h"
#include "Game/Entity/Unit/UnitCreepCamp.h"
#include "Game/Entity/Unit/UnitCreepCampSpawner.h"
#include "Game/Entity/Unit/UnitDetect.h"
#include "Game/Entity/Unit/UnitDialog.h"
#include "Game/Entity/Unit/UnitEffects.h"
#include "Game/Entity/Unit/UnitEventPhysics.h"
#include "Game/Entity/Unit/UnitExperience.h"
#include "Game/Entity/Unit/UnitFloatingText.h"
#include "Game/Entity/Unit/UnitFollowedPlayer.h"
#include "Game/Entity/Unit/UnitFootsteps.h"
#include "Game/Entity/Unit/UnitGate.h"
#include "Game/Entity/Unit/UnitMesh.h"
#include "Game/Entity/Unit/UnitMetaData.h"
#include "Game/Entity/Unit/UnitOrders.h"
#include "Game/Entity/Unit/UnitOwnership.h"
#include "Game/Entity/Unit/UnitPickUp.h"
#include "Game/Entity/Unit/UnitQuestOverlay.h"
#include "Game/Entity/Unit/UnitRender.h"
#include "Game/Entity/Unit/UnitRenderBounds.h"
#include "Game/Entity/Unit/UnitScriptFlags.h"
#include "Game/Entity/Unit/UnitSkins.h"
#include "Game/Entity/Unit/UnitTraits.h"
#include "Game/Entity/Unit/UnitTraitsOwner.h"
#include "Game/Entity/Unit/UnitUserInterface.h"
#include "Game/Entity/Unit/UnitWave.h"
#include "Game/Entity/Unit/UnitWaveMember.h"
#include "Game/Entity/Unit/UnitWaveSpawner.h"

#include <cstdint>
#include <optional>

class Entity;
class IUnitDef;
struct CreateUnitParams;

class IUnit : public Archivable, public Checksummable, public UnitTraitsOwner, public UnitBasisOwner
{
public:
    IUnit(Entity* thisEntity, IUnitDef* def);
    virtual ~IUnit();
    IUnit(const IUnit&) = delete;
    IUnit& operator=(const IUnit&) = delete;

    // The unit state: the components' keys in their archive order, then "hasMetaData" and, when
    // true, "metaData".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the simulated components' checksums (the render state's scale adjustment among
    // them), wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    // The unit entity's lifecycle, in the components' orders.
    void OnCreated(const CreateUnitParams* params);
    void OnReleased();
    // Every unit of the world goes: the components let go of every unit they refer to, so that no
    // release has to look for its unit in every other one.
    void ForgetUnits();
    // A refused state read: its references to orders and to followed players may name anything, so
    // the unit forgets its queue, its move and the players it follows instead of leaving them, and
    // its detection areas, which only a restore enters in the grid; the world releases the orders
    // by kind and empties the players' follower lists.
    void ForgetRefusedState();
    // Only for the proxy unit of a definition.
    void TeardownProxy();
    void OnDefChanged();
    void RestoreNonArchivableState();
    // The resources of the current skin group (of every group for a proxy) and of the parts
    // that spawn units.
    void PreloadResources();
    // Each frame the main view shows the unit; only a client world presents units.
    void UpdateVisiblePresentation();

    // The hero search of the front end: whether the lower-cased text occurs in the unit's name or
    // title, or in the hero constants' words for its search traits, attack type, strengths or
    // factions. An empty text matches every unit; no unit, or an entity that is no unit, none.
    static bool MatchesSearchText(const Entity* unit, const char* searchText);

    bool HasMetaData() const { return metaData.has_value(); }
    // The placement record, null for a unit the map did not place.
    const UnitMetaData* MetaData() const { return metaData ? &*metaData : nullptr; }
    // Once per unit, when the world places it; a second creation is reported and keeps the record.
    UnitMetaData& CreateMetaData();
    Entity* ThisEntity() const { return thisEntity; }
    IUnitDef* Def() const { return def; }

    // What the traits and the basis ask of their unit.
    const UnitTraitSet& StaticTraits() const override;
    bool IgnoresCannotBeDamagedTrait() const override;
    bool HasWorldClient() const override;
    FixedString<kEntityTextCapacity> DescribeUnit() const override;
    void OnTraitCountCrossedZero() override;
    void StopUsingAttackAbility(UnitTrait reason) override;
    void StopUsingAbilities(UnitTrait reason) override;
    void TriggerCannotUseAbilityDueToTraits() override;
    void OnAddonAnimationTraitChanged() override;
    void ShowImmuneText() override;
    int32_t CurrentTick() const override;
    bool IsProxyUnit() const override;
    bool AffectsNavMesh() const override;
    bool IsHero() const override;
    const UnitRenderClock* RenderClock() const override;
    bool DrawsCurrentBasis() const override;
    UnitBlendJob& BlendJob() override { return blendJob; }
    // Where the view draws the unit: interpolated while a view's clock runs, else where the
    // simulation has it (a world without a view draws nothing).
    const ::Basis& DrawnBasis();
    void EnterGrids(PointRange& aiRange, PointRange& physicsRange) override;
    void FollowInGrids(PointRange& aiRange, PointRange& physicsRange) override;
    void LeaveGrids(const PointRange& aiRange, const PointRange& physicsRange) override;

    // Laid out for the world checksum, which reads every unit between ticks after the tick has
    // evicted it: first what it reads at every call, in the order it sums them, then the parts
    // whose sums the kept total holds (read only after a change), then what it never reads.
    UnitMovePhysics movePhysics;
    UnitAi ai;
    UnitBasis basis;
    UnitOrders orders;
    UnitDetect detect;
    UnitDamage damage;
    UnitAutoCastAi autoCastAi;

private:
    Entity* thisEntity;
    IUnitDef* def;
    std::optional<UnitMetaData> metaData;
    // The kept sums of the parts whose whole checksum is kept, in the order of the members after
    // it; beside the meta data's flag, which every checksum reads: a checksum of a unit whose kept
    // parts are unchanged reads their marks and total in a line it reads anyway.
    KeptPartsChecksum<26> keptPartsSum;

public:
    // Changed at a buff's coming and going, a cast's cost, a level, a skin and a capture.
    UnitBuffs buffs;
    UnitAbilities abilities;
    UnitExperience experience;
    UnitAddons addons;
    UnitCaptureTarget captureTarget;
    UnitEventPhysics eventPhysics;
    UnitOwnership ownership;
    UnitSkins skins;
    UnitCaptureSource captureSource;
    // The player the unit follows as a pet; the familiar's follows with the parts never summed.
    UnitFollowedPlayer pet;
    UnitWaveMember waveMember;
    UnitQuestOverlay quest;
    UnitPickUp pickUp;
    UnitRender render;
    UnitRenderBounds renderBounds;
    UnitAttributes attributes;
    UnitWaveSpawner waveSpawner;
    UnitAbilityDetect abilityDetect;
    UnitTraits traits;
    // Changed by the few units that are gates, creeps, camps, spawners or waves, and by scripts.
    UnitGate gate;
    UnitScriptFlags script;
    UnitCreep creep;
    UnitCreepCamp creepCamp;
    UnitCreepCampSpawner creepCampSpawner;
    UnitWave wave;
    // Changed at a death, a respawn or a hit from a player's unit.
    UnitDeath death;

    // Presentation only, or not summed: the checksum never reads these.
    UnitMesh mesh;
    UnitFollowedPlayer familiar;
    UnitAnimator animator;
    // Neither archived nor summed.
    UnitEffects effects;
    UnitFootsteps footsteps;
    UnitDialog dialog;
    UnitBlendJob blendJob;
    // Neither archived nor summed.
    UnitFloatingText floatingText;
    // What the views draw of the unit; neither archived nor summed.
    UnitUserInterface ui;
    // Copied from the creation parameters for the mesh part; not archived.
    float meshValue = 0.0f;
    // The number of the client's latest build of its potentially visible units that listed the
    // unit (-2 for none); presentation only, neither archived nor summed.
    int32_t potentiallyVisibleMark = -2;

private:
    template <typename Io>
    void Visit(Io& io);
};
