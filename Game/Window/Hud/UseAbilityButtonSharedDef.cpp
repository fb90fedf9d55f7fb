/*
 * Carries the definition shared by the ability buttons to and from an archive through one Visit,
 * so a member listed there is read and written under the same key. Ids go through Field, nested
 * definitions through Object.
 */
#include "Game/Window/Hud/UseAbilityButtonSharedDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseAbilityButtonSharedDef)

template <typename Io>
void UseAbilityButtonSharedDef::Visit(Io& io)
{
    io.Field("emptyAbilityUnderlay", emptyAbilityUnderlay);
    io.Field("activeAbilityUnderlay", activeAbilityUnderlay);
    io.Field("passiveAbilityUnderlay", passiveAbilityUnderlay);
    io.Field("activeAbilityOverlay", activeAbilityOverlay);
    io.Field("passiveAbilityOverlay", passiveAbilityOverlay);
    io.Field("cooldownFinishedOverlay", cooldownFinishedOverlay);
    // The one plain number in the list, hence Int; it keeps its default of 0 until it is read.
    io.Int("cooldownFinishedOverlayMaxLoopCount", cooldownFinishedOverlayMaxLoopCount);
    io.Field("notEnoughManaOverlay", notEnoughManaOverlay);
    io.Field("isCrowdControlledOverlay", isCrowdControlledOverlay);
    io.Field("actionToggleAnimation", actionToggleAnimation);
    io.Object("chargeCountLayout", chargeCountLayout);
    io.Object("chargeCountFont", chargeCountFont);
    io.Object("resourcePanel", resourcePanel);
    io.Object("hotkeyPanel", hotkeyPanel);
}
