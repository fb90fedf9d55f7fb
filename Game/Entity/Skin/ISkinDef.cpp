/*
 * Archives the skin's parts as nested objects in a fixed order and checks the ids they hold. The
 * dialogTable is left out of Visit because it is derived from dialog.
 */
#include "Game/Entity/Skin/ISkinDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/UnitAddons.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ISkinDef)

template <typename Io>
void ISkinDef::Visit(Io& io)
{
    io.Bool("ignoreShareWarnings", ignoreShareWarnings);
    io.Object("mesh", mesh);
    io.Object("abilities", abilities);
    io.Object("animator", animator);
    io.Object("dialog", dialog);
    io.Object("addons", addons);
    io.Object("ui", ui);
    io.Object("effects", effects);
    io.Object("footsteps", footsteps);
    io.Object("frontEnd", frontEnd);
}

void ISkinDef::Validate(const EntityDef& owningDef) const
{
    // This walks the built list, not the one read from data, so only entries filled in before the
    // call are checked.
    for (const EntityDefId& ability : abilities.blacklistedAbilities)
        ability.ResolveOrFailForDef(&owningDef);
    EntityDefId::ResolveAllForDef(addons.addons.ids, &owningDef);
    UnitAddons::ValidateAddonGroups(addons, owningDef);
    effects.Validate();
    // The animator definition and the foot limits are checked with the game view's parts.
}
