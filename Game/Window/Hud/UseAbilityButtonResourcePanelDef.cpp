/*
 * Reads and writes the cost panel's four parts through one Visit, so both directions share the
 * same keys and order.
 */
#include "Game/Window/Hud/UseAbilityButtonResourcePanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseAbilityButtonResourcePanelDef)

template <typename Io>
void UseAbilityButtonResourcePanelDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Object("abilityResourceUnderlays", abilityResourceUnderlays);
    io.Object("textLayout", textLayout);
    io.Object("textFont", textFont);
}
