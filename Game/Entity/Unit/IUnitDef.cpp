#include "Game/Entity/Unit/IUnitDef.h"

#include "Core/Utility/Output.h"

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
    // "attributes", "attack", "ui", "render", "movePhysics", "damage", "death", "experience",
    // "detect", "abilities", "buffs", "traits" and "ai" come here.
    archive.ReadObject("autoCastAi", empty);
    archive.ReadObject("gate", empty);
    // "navMesh".
    archive.ReadObject("creep", empty);
    // "creepCamp", "creepCampSpawner", "structure", "skins", "captureSource", "captureTarget",
    // "pet", "familiar", "items", "waveMember", "wave", "waveSpawner", "pickUp", "shop",
    // "renderBounds" and, for a Hero, "hero".
    g_unitDefBeingRead = nullptr;
}

void IUnitDef::Write(Archive& archive)
{
    EmptyDefPart empty;
    archive.WriteBool("isInGrids", isInGrids);
    archive.WriteObject("autoCastAi", empty);
    archive.WriteObject("gate", empty);
    archive.WriteObject("creep", empty);
}

void IUnitDef::OnLoaded()
{
    // The skins' effect alias, ground-type effect alias, foot, dialog, animator and abilities
    // tables are built here with the skins.
}

void IUnitDef::Validate(const EntityDef*)
{
    // Each component part validates here in its turn, with the requesting definition.
}
