#include "Game/Entity/Ability/AbilityUiDef.h"

void AbilityUiDef::Read(Archive& archive)
{
    archive.ReadField("abilityBarIcon", abilityBarIcon);
    archive.ReadBool("showActionToggleAnimation", showActionToggleAnimation);
    archive.ReadBool("shouldRenderPassiveCooldownOverlay", shouldRenderPassiveCooldownOverlay);
    archive.ReadField("infoCardIcon", infoCardIcon);
    archive.ReadField("name", name);
    archive.ReadBool("redirectDescriptionsToPrimaryAbility", redirectDescriptionsToPrimaryAbility);
    ReadDynamicVector(archive, "descriptionSectionCount", "descriptionSection", descriptionSections);
}

void AbilityUiDef::Write(Archive& archive)
{
    archive.WriteField("abilityBarIcon", abilityBarIcon);
    archive.WriteBool("showActionToggleAnimation", showActionToggleAnimation);
    archive.WriteBool("shouldRenderPassiveCooldownOverlay", shouldRenderPassiveCooldownOverlay);
    archive.WriteField("infoCardIcon", infoCardIcon);
    archive.WriteField("name", name);
    archive.WriteBool("redirectDescriptionsToPrimaryAbility", redirectDescriptionsToPrimaryAbility);
    WriteDynamicVector(archive, "descriptionSectionCount", "descriptionSection", descriptionSections);
}
