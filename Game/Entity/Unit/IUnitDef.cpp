#include "Game/Entity/Unit/IUnitDef.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"

IUnitDef* g_unitDefBeingRead = nullptr;

namespace
{
// The definition of a component that has no data of its own.
class EmptyDefPart : public Archivable
{
public:
    void Read(Archive&) override {}
    void Write(Archive&) override {}
};
} // namespace

void IUnitDef::Read(Archive& archive)
{
    ASSERT(g_unitDefBeingRead == NULL);
    g_unitDefBeingRead = this;
    EmptyDefPart empty;
    archive.ReadBool("isInGrids", isInGrids);
    archive.ReadObject("attributes", attributes);
    archive.ReadObject("attack", attack);
    archive.ReadObject("ui", ui);
    archive.ReadObject("render", render);
    archive.ReadObject("movePhysics", movePhysics);
    archive.ReadObject("damage", damage);
    archive.ReadObject("death", death);
    archive.ReadObject("experience", experience);
    archive.ReadObject("detect", detect);
    archive.ReadObject("abilities", abilities);
    archive.ReadObject("buffs", buffs);
    archive.ReadObject("traits", traits);
    archive.ReadObject("ai", ai);
    archive.ReadObject("autoCastAi", empty);
    archive.ReadObject("gate", empty);
    archive.ReadObject("navMesh", navMesh);
    archive.ReadObject("creep", empty);
    archive.ReadObject("creepCamp", creepCamp);
    archive.ReadObject("creepCampSpawner", creepCampSpawner);
    archive.ReadObject("structure", structure);
    archive.ReadObject("skins", skins);
    archive.ReadObject("captureSource", captureSource);
    archive.ReadObject("captureTarget", captureTarget);
    archive.ReadObject("pet", pet);
    archive.ReadObject("familiar", familiar);
    archive.ReadObject("items", items);
    archive.ReadObject("waveMember", waveMember);
    archive.ReadObject("wave", wave);
    archive.ReadObject("waveSpawner", waveSpawner);
    archive.ReadObject("pickUp", pickUp);
    archive.ReadObject("shop", shop);
    archive.ReadObject("renderBounds", renderBounds);
    if (traits.HasStaticTrait(UnitTrait::Hero))
        archive.ReadObject("hero", hero);
    g_unitDefBeingRead = nullptr;
}

void IUnitDef::Write(Archive& archive)
{
    EmptyDefPart empty;
    archive.WriteBool("isInGrids", isInGrids);
    archive.WriteObject("attributes", attributes);
    archive.WriteObject("attack", attack);
    archive.WriteObject("ui", ui);
    archive.WriteObject("render", render);
    archive.WriteObject("movePhysics", movePhysics);
    archive.WriteObject("damage", damage);
    archive.WriteObject("death", death);
    archive.WriteObject("experience", experience);
    archive.WriteObject("detect", detect);
    archive.WriteObject("abilities", abilities);
    archive.WriteObject("buffs", buffs);
    archive.WriteObject("traits", traits);
    archive.WriteObject("ai", ai);
    archive.WriteObject("autoCastAi", empty);
    archive.WriteObject("gate", empty);
    archive.WriteObject("navMesh", navMesh);
    archive.WriteObject("creep", empty);
    archive.WriteObject("creepCamp", creepCamp);
    archive.WriteObject("creepCampSpawner", creepCampSpawner);
    archive.WriteObject("structure", structure);
    archive.WriteObject("skins", skins);
    archive.WriteObject("captureSource", captureSource);
    archive.WriteObject("captureTarget", captureTarget);
    archive.WriteObject("pet", pet);
    archive.WriteObject("familiar", familiar);
    archive.WriteObject("items", items);
    archive.WriteObject("waveMember", waveMember);
    archive.WriteObject("wave", wave);
    archive.WriteObject("waveSpawner", waveSpawner);
    archive.WriteObject("pickUp", pickUp);
    archive.WriteObject("shop", shop);
    archive.WriteObject("renderBounds", renderBounds);
    if (traits.HasStaticTrait(UnitTrait::Hero))
        archive.WriteObject("hero", hero);
}

void IUnitDef::OnLoaded()
{
    skins.OnLoaded();
}

void IUnitDef::Validate(const EntityDef* requestingDef)
{
    const FixedString<kEntityDefTextCapacity> defName =
        requestingDef != nullptr ? requestingDef->ToString() : FixedString<kEntityDefTextCapacity>();
    if (requestingDef != nullptr)
        abilities.Validate(*requestingDef);
    traits.Validate(defName.GetBuffer());
    // A hero's proxy is a hero by its static traits.
    death.Validate(defName.GetBuffer(), traits.HasStaticTrait(UnitTrait::Hero));
    skins.Validate(requestingDef);
    creepCamp.ResolveUnitDefs(requestingDef);
    creepCampSpawner.Validate(requestingDef);
    items.ResolveReferences(requestingDef);
    wave.Validate(requestingDef);
    waveSpawner.Validate(defName.GetBuffer());
    movePhysics.Validate(traits);
    pickUp.Validate(requestingDef);
    detect.Validate(traits.HasStaticTrait(UnitTrait::Minion));
    if (traits.HasStaticTrait(UnitTrait::Hero))
        hero.Validate(defName.GetBuffer());
}
