#include "Game/Entity/Unit/UnitAddonsDef.h"

void UnitAddonsDef::Read(Archive& archive)
{
    archive.ReadObject("addons", addons);
    ReadDynamicVector(archive, "addonGroupCount", "addonGroup", addonGroups);
}

void UnitAddonsDef::Write(Archive& archive)
{
    archive.WriteObject("addons", addons);
    WriteDynamicVector(archive, "addonGroupCount", "addonGroup", addonGroups);
}
