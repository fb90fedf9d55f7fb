#include "Game/Entity/Addon/AddonEntityDef.h"

void AddonEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iAddonDef", iAddonDef);
}

void AddonEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iAddonDef", iAddonDef);
}

void AddonEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iAddonDef.Validate();
}
