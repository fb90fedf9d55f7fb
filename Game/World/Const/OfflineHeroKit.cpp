#include "Game/World/Const/OfflineHeroKit.h"

void OfflineHeroKit::Read(Archive& archive)
{
    ReadDynamicVector(archive, "attributePointCount", "attributePoint", attributePoint);
    ReadDynamicVector(archive, "gearNameCount", "gearName", gearName);
}

void OfflineHeroKit::Write(Archive& archive)
{
    WriteDynamicVector(archive, "attributePointCount", "attributePoint", attributePoint);
    WriteDynamicVector(archive, "gearNameCount", "gearName", gearName);
}
