#include "Game/Entity/Unit/AddonGroup.h"

void AddonGroup::Read(Archive& archive)
{
    archive.ReadInt("createNoAddonChanceWeight", createNoAddonChanceWeight);
    ReadDynamicVector(archive, "addonCount", "addon", addons);
}

void AddonGroup::Write(Archive& archive)
{
    archive.WriteInt("createNoAddonChanceWeight", createNoAddonChanceWeight);
    WriteDynamicVector(archive, "addonCount", "addon", addons);
}
