/*
 * Serialises and checks a unit's definition by handing the work to one part per component. A
 * single visitor serves both directions, so the keys and their order cannot differ between reading
 * and writing. While it reads, a global points at the definition being filled, and it is cleared
 * at the end. Loading and validation forward to the parts that need them, with the static traits
 * deciding whether the hero part takes part.
 */
#include "Game/Entity/Unit/IUnitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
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

DEFINE_READ_WRITE_THROUGH_VISIT(IUnitDef)

template <typename Io>
void IUnitDef::Visit(Io& io)
{
    if (io.IsReading())
    {
        ASSERT(g_unitDefBeingRead == NULL);
        g_unitDefBeingRead = this;
    }
    // One object serves all three keys without data, since its Read and Write do nothing; the keys
    // themselves still go through the archive.
    EmptyDefPart empty;
    io.Bool("isInGrids", isInGrids);
    io.Object("attributes", attributes);
    io.Object("attack", attack);
    io.Object("ui", ui);
    io.Object("render", render);
    io.Object("movePhysics", movePhysics);
    io.Object("damage", damage);
    io.Object("death", death);
    io.Object("experience", experience);
    io.Object("detect", detect);
    io.Object("abilities", abilities);
    io.Object("buffs", buffs);
    io.Object("traits", traits);
    io.Object("ai", ai);
    io.Object("autoCastAi", empty);
    io.Object("gate", empty);
    io.Object("navMesh", navMesh);
    io.Object("creep", empty);
    io.Object("creepCamp", creepCamp);
    io.Object("creepCampSpawner", creepCampSpawner);
    io.Object("structure", structure);
    io.Object("skins", skins);
    io.Object("captureSource", captureSource);
    io.Object("captureTarget", captureTarget);
    io.Object("pet", pet);
    io.Object("familiar", familiar);
    io.Object("items", items);
    io.Object("waveMember", waveMember);
    io.Object("wave", wave);
    io.Object("waveSpawner", waveSpawner);
    io.Object("pickUp", pickUp);
    io.Object("shop", shop);
    io.Object("renderBounds", renderBounds);
    // On reading, the traits come from the archive a few keys earlier, so moving hero ahead of
    // them would test the set before it is filled.
    if (traits.HasStaticTrait(UnitTrait::Hero))
        io.Object("hero", hero);
    if (io.IsReading())
        g_unitDefBeingRead = nullptr;
}

void IUnitDef::OnLoaded()
{
    skins.OnLoaded();
}

// Without a requesting definition the parts that take it get an empty name or a null pointer, and
// the abilities are skipped because they need a reference.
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
