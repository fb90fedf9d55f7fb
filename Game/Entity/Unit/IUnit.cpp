#include "Game/Entity/Unit/IUnit.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/String/SearchText.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldStateVersion.h"

namespace
{
// The state of a component that keeps none (the shop).
class EmptyStatePart : public Archivable
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
};
} // namespace

IUnit::IUnit(Entity* thisEntity, IUnitDef* def)
    : movePhysics(thisEntity, def->movePhysics, basis)
    , ai(thisEntity, *this, def->ai)
    , basis(*this)
    , orders(thisEntity)
    , detect(thisEntity, def->detect)
    , damage(thisEntity, def->damage)
    , autoCastAi(thisEntity, *this)
    , thisEntity(thisEntity)
    , def(def)
    , buffs(thisEntity, def->buffs)
    , abilities(thisEntity, *this, def->abilities)
    , experience(*this, def->experience)
    , addons(thisEntity)
    , captureTarget(thisEntity, def->captureTarget)
    , eventPhysics(thisEntity)
    , ownership(thisEntity)
    , skins(thisEntity, def->skins)
    , captureSource(thisEntity)
    , waveMember(thisEntity)
    , pickUp(thisEntity, def->pickUp)
    , render(*this, def->render)
    , renderBounds(*this, def->renderBounds)
    , attributes(*this, def->attributes)
    , waveSpawner(thisEntity)
    , abilityDetect(thisEntity)
    , traits(thisEntity, *this)
    , gate(thisEntity)
    , creep(thisEntity)
    , creepCamp(thisEntity, def->creepCamp)
    , creepCampSpawner(thisEntity, def->creepCampSpawner)
    , wave(thisEntity)
    , death(thisEntity, def->death)
    , mesh(*this)
    , animator(*this)
    , effects(thisEntity)
    , footsteps(*this)
    , dialog(*this)
    , floatingText(thisEntity)
    , ui(thisEntity, def->ui)
{
    // In the order of the members, as of their sums in GetChecksum.
    keptPartsSum.Join(buffs.KeptSum(), 0);
    keptPartsSum.Join(abilities.KeptSum(), 1);
    keptPartsSum.Join(experience.KeptSum(), 2);
    keptPartsSum.Join(addons.KeptSum(), 3);
    keptPartsSum.Join(captureTarget.KeptSum(), 4);
    keptPartsSum.Join(eventPhysics.KeptSum(), 5);
    keptPartsSum.Join(ownership.KeptSum(), 6);
    keptPartsSum.Join(skins.KeptSum(), 7);
    keptPartsSum.Join(captureSource.KeptSum(), 8);
    keptPartsSum.Join(pet.KeptSum(), 9);
    keptPartsSum.Join(waveMember.KeptSum(), 10);
    keptPartsSum.Join(quest.KeptSum(), 11);
    keptPartsSum.Join(pickUp.KeptSum(), 12);
    keptPartsSum.Join(render.KeptSum(), 13);
    keptPartsSum.Join(renderBounds.KeptSum(), 14);
    keptPartsSum.Join(attributes.KeptSum(), 15);
    keptPartsSum.Join(waveSpawner.KeptSum(), 16);
    keptPartsSum.Join(abilityDetect.KeptSum(), 17);
    keptPartsSum.Join(traits.KeptSum(), 18);
    keptPartsSum.Join(gate.KeptSum(), 19);
    keptPartsSum.Join(script.KeptSum(), 20);
    keptPartsSum.Join(creep.KeptSum(), 21);
    keptPartsSum.Join(creepCamp.KeptSum(), 22);
    keptPartsSum.Join(creepCampSpawner.KeptSum(), 23);
    keptPartsSum.Join(wave.KeptSum(), 24);
    keptPartsSum.Join(death.KeptSum(), 25);
}

IUnit::~IUnit() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(IUnit)

template <typename Io>
void IUnit::Visit(Io& io)
{
    io.Object("mesh", mesh);
    io.Object("render", render);
    io.Object("movePhysics", movePhysics);
    io.Object("eventPhysics", eventPhysics);
    io.Object("experience", experience);
    io.Object("ownership", ownership);
    io.Object("detect", detect);
    io.Object("abilityDetect", abilityDetect);
    io.Object("abilities", abilities);
    io.Object("damage", damage);
    io.Object("death", death);
    io.Object("buffs", buffs);
    io.Object("attributes", attributes);
    io.Object("orders", orders);
    io.Object("basis", basis);
    if (WorldStateVersion::HasUnitAddons(io.archive))
        io.Object("addons", addons);
    io.Object("ai", ai);
    io.Object("autoCastAi", autoCastAi);
    io.Object("gate", gate);
    io.Object("traits", traits);
    io.Object("script", script);
    io.Object("creep", creep);
    io.Object("creepCamp", creepCamp);
    io.Object("creepCampSpawner", creepCampSpawner);
    io.Object("skins", skins);
    io.Object("captureSource", captureSource);
    io.Object("captureTarget", captureTarget);
    io.Object("pet", pet);
    io.Object("waveMember", waveMember);
    io.Object("wave", wave);
    io.Object("waveSpawner", waveSpawner);
    io.Object("quest", quest);
    io.Object("pickUp", pickUp);
    EmptyStatePart shop;
    io.Object("shop", shop);
    io.Object("renderBounds", renderBounds);
    VisitOptionalObject(io, "hasMetaData", "metaData", metaData);
}

void IUnit::GetChecksum(int32_t& checksum) const
{
    // Each component is called by name rather than through a list of Checksummable pointers: the
    // calls then go straight to the members' own classes, without a virtual dispatch each, which
    // a full world checksum makes for every component of every unit. The small ones and those
    // whose sums are kept define their checksums in their headers, so that they are summed here
    // without a call while their sums stand. The sum wraps, so the order is free: it follows the
    // members, so that the lines read follow one another.
    uint32_t sum = 0;
    const auto partSum = [](const auto& component) {
        return [&component] {
            int32_t part = 0;
            component.GetChecksum(part);
            return static_cast<uint32_t>(part);
        };
    };
    const auto add = [&sum, &partSum](const auto& component) { sum += partSum(component)(); };
    add(movePhysics);
    add(ai);
    add(basis);
    add(orders);
    add(detect);
    add(damage);
    add(autoCastAi);
    if (metaData)
        add(*metaData);
    // The parts whose whole sum is kept, read only when one of them was marked.
    sum += keptPartsSum.Get(partSum(buffs), partSum(abilities), partSum(experience), partSum(addons),
                            partSum(captureTarget), partSum(eventPhysics), partSum(ownership), partSum(skins),
                            partSum(captureSource), partSum(pet), partSum(waveMember), partSum(quest), partSum(pickUp),
                            partSum(render), partSum(renderBounds), partSum(attributes), partSum(waveSpawner),
                            partSum(abilityDetect), partSum(traits), partSum(gate), partSum(script), partSum(creep),
                            partSum(creepCamp), partSum(creepCampSpawner), partSum(wave), partSum(death));
    checksum = static_cast<int32_t>(sum);
}

UnitMetaData& IUnit::CreateMetaData()
{
    if (ASSERT_AS(!metaData, "metaData == NULL"))
        metaData.emplace();
    return *metaData;
}

void IUnit::OnCreated(const CreateUnitParams* params)
{
    // Each in its profiler scope: "addons.OnCreated", "mesh.OnCreated", "effects.OnCreated",
    // "captureTarget.OnCreated", "animator.OnCreated", "render.OnCreated", then "waveSpawner.OnCreated".
    // The mesh follows the skin, which the world sets once the unit exists.
    {
        ProfilerScope scope("addons.OnCreated");
        addons.OnCreated();
    }
    if (!thisEntity->IsProxy())
    {
        ProfilerScope scope("captureTarget.OnCreated");
        captureTarget.OnCreated();
    }
    if (!thisEntity->IsProxy())
    {
        ProfilerScope scope("animator.OnCreated");
        if (params != nullptr)
            animator.SetShouldPlaySpawn(params->animatorFlag);
        animator.OnCreated();
    }
    {
        ProfilerScope scope("effects.OnCreated");
        effects.OnCreated();
    }
    if (!thisEntity->IsProxy() && thisEntity->World() != nullptr)
    {
        ProfilerScope scope("render.OnCreated");
        render.RandomizeScale();
    }
    dialog.Setup();
    if (def->waveSpawner.isWaveSpawner && !thisEntity->IsProxy())
    {
        ProfilerScope scope("waveSpawner.OnCreated");
        waveSpawner.InitSpawnTimes();
    }
}

void IUnit::OnReleased()
{
    addons.ReleaseAddons();
    basis.RemoveFromGrids();
    buffs.Release();
    damage.ClearPendingDamage();
    detect.Release();
    abilityDetect.ClearReveals();
    effects.OnReleased();
    eventPhysics.Stop(UnitEventPhysicsStopType::Released);
    floatingText.OnReleased();
    // The mesh goes with the animation that played on it.
    animator.Reset();
    mesh.DestroyMesh();
    orders.ClearOrders();
    // The effect hooks let go, the capture target's before the animator's; then the dialog.
    captureTarget.OnReleased();
    animator.OnReleased();
    dialog.ResetStates();
    creepCamp.OnReleased();
    creepCampSpawner.OnReleased();
    abilities.ReleaseAbilities();
}

void IUnit::ForgetUnits()
{
    // The ability whose animation plays goes with the units.
    animator.Reset();
    death.ForgetUnits();
    // Pending damage names its dealers.
    damage.ClearPendingDamage();
    movePhysics.ForgetUnits();
    gate.ForgetUnits();
    buffs.ForgetUnits();
    ai.ForgetUnits();
    creepCamp.ForgetUnits();
    creep.ForgetUnits();
    wave.ForgetUnits();
    waveMember.ForgetUnits();
    waveSpawner.ForgetUnits();
}

void IUnit::ForgetRefusedState()
{
    orders.ForgetRefusedOrders();
    movePhysics.ForgetRefusedMove();
    detect.ForgetRefusedDetection();
    damage.ForgetRefusedDamage();
    abilityDetect.ForgetRefusedReveals();
    // The players' follower lists are forgotten beside this: a unit that left none must not seek
    // itself in one.
    pet.SetPlayer(nullptr);
    familiar.SetPlayer(nullptr);
}

void IUnit::TeardownProxy()
{
    ASSERT(thisEntity->IsProxy());
    animator.Reset();
    mesh.DestroyMesh();
    effects.OnReleased();
    addons.ReleaseAddons();
    abilities.TeardownProxyAbilities();
    dialog.ResetStates();
}

void IUnit::OnDefChanged()
{
    skins.ReapplyDef();
    animator.Reset();
    movePhysics.ComputeBoundingRadii();
}

void IUnit::RestoreNonArchivableState()
{
    // The grids are not part of the state: the unit enters them again where it stands.
    if (!basis.IsInGrids() && basis.History().Count() > 0)
        basis.AddToGrids();
    detect.RestoreNonArchivableState();
    movePhysics.RestoreNonArchivableState();
    abilities.RestoreNonArchivableState();
    orders.RestoreNonArchivableState();
    buffs.RestoreNonArchivableState();
    render.RestoreNonArchivableState();
    // The abilities in use, restored after the units, show their animations again.
    animator.Reset();
    mesh.RecreateMesh();
    // Nothing of the effects is archived: they are built again from the definitions, and the
    // statuses show again at their next change.
    effects.OnReleased();
    effects.OnCreated();
    effects.SetWorldEffects(World::EffectsOf(thisEntity->World()));
    effects.SetupMetaEffect();
    captureTarget.RestoreNonArchivableState();
    animator.RestoreNonArchivableState();
    // The add-ons read back run their flairs in the view's effects already; their trait-driven
    // sequences follow the traits read.
    addons.OnTraitsChanged();
}

void IUnit::PreloadResources()
{
    // A proxy stands for every unit of its definition: it loads the meshes of every skin group.
    if (mesh.ShouldHaveMesh())
        mesh.LoadResources(thisEntity->IsProxy());
    // The skin groups' animator, then the spawners', abilities', capture target's and meta data's
    // resources, are preloaded here. A unit the world has not dressed yet has no group to load.
    const bool allSkinGroups = thisEntity->IsProxy();
    if (allSkinGroups || skins.SkinGroupIndex() != -1)
    {
        addons.PreloadResources(!allSkinGroups);
        dialog.PreloadResources(!allSkinGroups);
        effects.PreloadResources(!allSkinGroups);
        footsteps.PreloadResources(!allSkinGroups);
    }
}

void IUnit::UpdateVisiblePresentation()
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL"))
        return;
    effects.Update();
    addons.Update();
    buffs.UpdateEffectHooks();
    abilities.UpdateEffectHooks();
    captureTarget.UpdateEffectHook();
    animator.UpdateEffectHook();
}

const UnitTraitSet& IUnit::StaticTraits() const
{
    return def->traits;
}

bool IUnit::IgnoresCannotBeDamagedTrait() const
{
    const World* world = thisEntity->World();
    return world != nullptr && world->GetDebugWorldState().ignoreCannotBeDamagedTrait;
}

bool IUnit::HasWorldClient() const
{
    const World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

FixedString<kEntityTextCapacity> IUnit::DescribeUnit() const
{
    return thisEntity->ToString();
}

// The effects, buffs and add-ons react to trait changes here as each of them joins the unit.
void IUnit::OnTraitCountCrossedZero()
{
    effects.OnTraitsChanged();
}
void IUnit::StopUsingAttackAbility(UnitTrait reason)
{
    abilities.StopUsingAttackAbility(reason);
}
void IUnit::StopUsingAbilities(UnitTrait reason)
{
    abilities.StopUsingAbilities(reason);
}
void IUnit::TriggerCannotUseAbilityDueToTraits()
{
    buffs.TriggerCannotUseAbilityDueToTraits();
}
void IUnit::OnAddonAnimationTraitChanged()
{
    addons.OnTraitsChanged();
}
void IUnit::ShowImmuneText()
{
    floatingText.Show(MainViewFloatingTextType::Immune);
}

int32_t IUnit::CurrentTick() const
{
    const World* world = thisEntity->World();
    return world != nullptr ? world->GetTick() : -1;
}

bool IUnit::IsProxyUnit() const
{
    return thisEntity->IsProxy();
}

bool IUnit::AffectsNavMesh() const
{
    return def->navMesh.affectsNavMesh;
}

bool IUnit::IsHero() const
{
    return static_cast<bool>(traits.HasTrait(UnitTrait::Hero));
}

const UnitRenderClock* IUnit::RenderClock() const
{
    const World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr ? world->GetUnitRenderClock() : nullptr;
}

const Basis& IUnit::DrawnBasis()
{
    return RenderClock() != nullptr ? basis.GetRenderBasis() : basis.Basis();
}

bool IUnit::DrawsCurrentBasis() const
{
    // The world client's single-step mode and the game-over state show units where they stand once
    // they join the world.
    return false;
}

void IUnit::EnterGrids(PointRange& aiRange, PointRange& physicsRange)
{
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    UnitPatchGrid& aiGrid = world->UnitPatchGridForAi();
    UnitPatchGrid& physicsGrid = world->UnitPatchGridForPhysics();
    aiRange = aiGrid.GetCellRange(*this, UnitBoundingType::WorldAction);
    physicsRange = physicsGrid.GetCellRange(*this, UnitBoundingType::Collision);
    if (!def->isInGrids)
        return;
    aiGrid.AddUnit(*this, aiRange);
    physicsGrid.AddUnit(*this, physicsRange);
}

void IUnit::FollowInGrids(PointRange& aiRange, PointRange& physicsRange)
{
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    world->UnitPatchGridForAi().UpdateUnit(*this, aiRange);
    world->UnitPatchGridForPhysics().UpdateUnit(*this, physicsRange);
}

void IUnit::LeaveGrids(const PointRange& aiRange, const PointRange& physicsRange)
{
    World* world = thisEntity->World();
    if (world == nullptr || !def->isInGrids)
        return;
    world->UnitPatchGridForAi().RemoveUnit(*this, aiRange);
    world->UnitPatchGridForPhysics().RemoveUnit(*this, physicsRange);
}

namespace
{
template <typename Array, typename E>
const auto* FindEntry(const Array& array, E value)
{
    const int32_t index = static_cast<int32_t>(value);
    return index >= 0 && index < array.Count() ? &array[index] : nullptr;
}
}

bool IUnit::MatchesSearchText(const Entity* unit, const char* searchText)
{
    const SearchText search(searchText);
    if (search.IsEmpty())
        return true;
    if (unit == nullptr || unit->IUnit() == nullptr)
        return false;
    const IUnitDef& def = *unit->IUnit()->Def();
    if (search.IsIn(def.ui.name.GetText()) || search.IsIn(def.ui.heroScreen.title.GetText()))
        return true;
    if (g_worldConst == nullptr)
        return false;
    const HeroConstData& hero = g_worldConst->hero;
    for (UnitSearchTrait trait : def.ui.heroScreen.searchTraits)
    {
        const StringIdList* words = FindEntry(hero.searchTraitStrings, trait);
        if (words != nullptr && search.IsInAny(*words))
            return true;
    }
    const HeroTypeData* attackType = FindEntry(hero.attackTypeDatas, def.hero.attackType);
    if (attackType != nullptr && search.IsInAny(attackType->searchTerms))
        return true;
    for (const UnitHeroStrengthDef& strength : def.hero.strengths)
    {
        const HeroTypeData* strengthType = FindEntry(hero.strengthTypeDatas, strength.type);
        if (strengthType != nullptr && search.IsInAny(strengthType->searchTerms))
            return true;
    }
    for (UnitFactionType faction : def.ui.heroScreen.factionTypes)
    {
        const StringIdList* words = FindEntry(hero.factionSearchStrings, faction);
        if (words != nullptr && search.IsInAny(*words))
            return true;
    }
    return false;
}
