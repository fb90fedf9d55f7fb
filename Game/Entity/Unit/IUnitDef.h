// The unit kind's definition part, archived as one object under "iUnitDef". It holds one
// definition part per unit component, in the order of construction and of the archive:
//   "isInGrids", "attributes", "attack", "ui", "render", "movePhysics", "damage", "death",
//   "experience", "detect", "abilities", "buffs", "traits", "ai", "autoCastAi", "gate",
//   "navMesh", "creep", "creepCamp", "creepCampSpawner", "structure", "skins", "captureSource",
//   "captureTarget", "pet", "familiar", "items", "waveMember", "wave", "waveSpawner", "pickUp",
//   "shop", "renderBounds", and "hero" only when the static traits just read include Hero.
// The three components without definition data ("autoCastAi", "gate", "creep") are empty
// objects.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Damage/UnitDamageDef.h"
#include "Game/Entity/Death/UnitDeathDef.h"
#include "Game/Entity/Unit/Hero/UnitHeroDef.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Game/Entity/Unit/UnitAbilitiesDef.h"
#include "Game/Entity/Unit/UnitAiDef.h"
#include "Game/Entity/Unit/UnitAttackDef.h"
#include "Game/Entity/Unit/UnitAttributesDef.h"
#include "Game/Entity/Unit/UnitBuffsDef.h"
#include "Game/Entity/Unit/UnitCaptureSourceDef.h"
#include "Game/Entity/Unit/UnitCaptureTargetDef.h"
#include "Game/Entity/Unit/UnitCreepCampDef.h"
#include "Game/Entity/Unit/UnitCreepCampSpawnerDef.h"
#include "Game/Entity/Unit/UnitDetectDef.h"
#include "Game/Entity/Unit/UnitExperienceDef.h"
#include "Game/Entity/Unit/UnitFamiliarDef.h"
#include "Game/Entity/Unit/UnitItemsDef.h"
#include "Game/Entity/Unit/UnitNavMeshDef.h"
#include "Game/Entity/Unit/UnitPetDef.h"
#include "Game/Entity/Unit/UnitPickUpDef.h"
#include "Game/Entity/Unit/UnitRenderBoundsDef.h"
#include "Game/Entity/Unit/UnitRenderDef.h"
#include "Game/Entity/Unit/UnitShopDef.h"
#include "Game/Entity/Unit/UnitSkinsDef.h"
#include "Game/Entity/Unit/UnitStructureDef.h"
#include "Game/Entity/Unit/UnitTraitSet.h"
#include "Game/Entity/Unit/UnitUserInterfaceDef.h"
#include "Game/Entity/Unit/UnitWaveDef.h"
#include "Game/Entity/Unit/UnitWaveMemberDef.h"
#include "Game/Entity/Unit/UnitWaveSpawnerDef.h"

class EntityDef;

class IUnitDef : public Archivable
{
public:
    IUnitDef() = default;
    virtual ~IUnitDef() = default;
    IUnitDef(const IUnitDef&) = delete;
    IUnitDef& operator=(const IUnitDef&) = delete;

    // Sets g_unitDefBeingRead for the component parts, which reach their unit definition
    // through it; reading one unit definition inside another is reported.
    void Read(Archive& archive) override;
    // The same keys in the same order; g_unitDefBeingRead is left alone.
    void Write(Archive& archive) override;
    // Builds the tables the skins share across their groups.
    void OnLoaded();
    // The component parts in order: abilities, traits, death, skins, creep camp, creep camp
    // spawner, items, wave, wave spawner, movement physics, the pick-up's ids when enabled,
    // detection, and the hero for a Hero. requestingDef names the definition that asks.
    void Validate(const EntityDef* requestingDef);

    // Units of this definition enter the world's spatial grids when placed, and only they take
    // part in the simulation's unit passes.
    bool isInGrids = false;
    UnitAttributesDef attributes;
    UnitAttackDef attack;
    // How the interface presents units of this definition.
    UnitUserInterfaceDef ui;
    UnitRenderDef render;
    UnitMovePhysicsDef movePhysics;
    UnitDamageDef damage;
    UnitDeathDef death;
    UnitExperienceDef experience;
    UnitDetectDef detect;
    UnitAbilitiesDef abilities;
    UnitBuffsDef buffs;
    // The static traits.
    UnitTraitSet traits;
    UnitAiDef ai;
    UnitNavMeshDef navMesh;
    UnitCreepCampDef creepCamp;
    UnitCreepCampSpawnerDef creepCampSpawner;
    UnitStructureDef structure;
    UnitSkinsDef skins;
    UnitCaptureSourceDef captureSource;
    UnitCaptureTargetDef captureTarget;
    UnitPetDef pet;
    UnitFamiliarDef familiar;
    UnitItemsDef items;
    UnitWaveMemberDef waveMember;
    UnitWaveDef wave;
    UnitWaveSpawnerDef waveSpawner;
    UnitPickUpDef pickUp;
    UnitShopDef shop;
    UnitRenderBoundsDef renderBounds;
    // Read and written only when the static traits include Hero.
    UnitHeroDef hero;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The unit definition whose Read runs, else null.
extern IUnitDef* g_unitDefBeingRead;
