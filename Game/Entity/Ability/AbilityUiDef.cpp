/*
 * Reads and writes the interface record through one Visit, so both directions share the same keys
 * in the same order. Moving a line here changes the archive layout for both.
 */
#include "Game/Entity/Ability/AbilityUiDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityUiDef)

template <typename Io>
void AbilityUiDef::Visit(Io& io)
{
    io.Field("abilityBarIcon", abilityBarIcon);
    io.Bool("showActionToggleAnimation", showActionToggleAnimation);
    io.Bool("shouldRenderPassiveCooldownOverlay", shouldRenderPassiveCooldownOverlay);
    io.Field("infoCardIcon", infoCardIcon);
    io.Field("name", name);
    io.Bool("redirectDescriptionsToPrimaryAbility", redirectDescriptionsToPrimaryAbility);
    io.DynamicList("descriptionSectionCount", "descriptionSection", descriptionSections);
}
