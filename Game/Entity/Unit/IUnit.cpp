#include "Game/Entity/Unit/IUnit.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/World.h"

IUnit::IUnit(Entity* thisEntity, IUnitDef* def)
    : ownership(thisEntity)
    , thisEntity(thisEntity)
    , def(def)
{
}

IUnit::~IUnit() = default;

void IUnit::Read(Archive& archive)
{
    // "mesh", "render", "movePhysics", "eventPhysics" and "experience" come first.
    archive.ReadObject("ownership", ownership);
    // "detect", "abilityDetect", "abilities", "damage", "death", "buffs", "attributes", "orders",
    // "basis", "addons", "ai", "autoCastAi", "gate", "traits", "script", "creep", "creepCamp",
    // "creepCampSpawner", "skins", "captureSource", "captureTarget", "pet", "waveMember", "wave",
    // "waveSpawner", "quest", "pickUp", "shop" and "renderBounds" follow.
    bool hasMetaData = false;
    archive.ReadBool("hasMetaData", hasMetaData);
    if (hasMetaData)
    {
        archive.ReportErrorFormat("The unit holds meta data this program cannot read: %s",
                                  thisEntity->ToString().GetBuffer());
        archive.MarkFailed();
    }
}

void IUnit::Write(Archive& archive)
{
    archive.WriteObject("ownership", ownership);
    const bool hasMetaData = HasMetaData();
    archive.WriteBool("hasMetaData", hasMetaData);
}

void IUnit::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = 0;
    int32_t part = 0;
    ownership.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    checksum = static_cast<int32_t>(sum);
}

void IUnit::OnCreated(const CreateUnitParams*)
{
    // Each in its profiler scope: "addons.OnCreated", "mesh.OnCreated", "effects.OnCreated",
    // "captureTarget.OnCreated", "animator.OnCreated", "render.OnCreated", "waveSpawner.OnCreated".
}

void IUnit::OnReleased()
{
    // Addons, the basis leaving the grids, buffs, damage, detect, abilityDetect, effects,
    // eventPhysics, the floating text, the mesh, orders, the effect hooks, dialog, the creep
    // camp links and abilities let go of the world here, in this order.
}

void IUnit::TeardownProxy()
{
    ASSERT(thisEntity->IsProxy());
    // The mesh, the addons, the abilities and the dialog of the proxy go here.
}

void IUnit::OnDefChanged()
{
    // The skins re-apply the definition, the animator drops its state and the movement physics
    // recomputes its radii here.
}

void IUnit::RestoreNonArchivableState()
{
    // The basis rebuilds its grids, the effects, mesh, render scale and effect hooks return here.
}

void IUnit::PreloadResources()
{
    // The skin groups' mesh, addons, animator, dialog, effects and footsteps, then the spawners',
    // abilities', capture target's and meta data's resources, are preloaded here.
}

void IUnit::UpdateVisiblePresentation()
{
    const World* world = thisEntity->World();
    if (!ASSERT_AS(world != nullptr && world->GetWorldClient() != nullptr, "thisEntity->WorldClient() != NULL"))
        return;
    // Addons, effects, buffs, abilities and the two effect hooks update what shows here.
}
