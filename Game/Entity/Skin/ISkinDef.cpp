#include "Game/Entity/Skin/ISkinDef.h"

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/UnitAddons.h"

void ISkinDef::Read(Archive& archive)
{
    archive.ReadBool("ignoreShareWarnings", ignoreShareWarnings);
    archive.ReadObject("mesh", mesh);
    archive.ReadObject("abilities", abilities);
    archive.ReadObject("animator", animator);
    archive.ReadObject("dialog", dialog);
    archive.ReadObject("addons", addons);
    archive.ReadObject("ui", ui);
    archive.ReadObject("effects", effects);
    archive.ReadObject("footsteps", footsteps);
    archive.ReadObject("frontEnd", frontEnd);
}

void ISkinDef::Write(Archive& archive)
{
    archive.WriteBool("ignoreShareWarnings", ignoreShareWarnings);
    archive.WriteObject("mesh", mesh);
    archive.WriteObject("abilities", abilities);
    archive.WriteObject("animator", animator);
    archive.WriteObject("dialog", dialog);
    archive.WriteObject("addons", addons);
    archive.WriteObject("ui", ui);
    archive.WriteObject("effects", effects);
    archive.WriteObject("footsteps", footsteps);
    archive.WriteObject("frontEnd", frontEnd);
}

void ISkinDef::Validate(const EntityDef& owningDef) const
{
    for (const EntityDefId& ability : abilities.blacklistedAbilities)
        ability.ResolveOrFailForDef(&owningDef);
    EntityDefId::ResolveAllForDef(addons.addons.ids, &owningDef);
    UnitAddons::ValidateAddonGroups(addons, owningDef);
    effects.Validate();
    // The animator definition and the foot limits are checked with the game view's parts.
}
