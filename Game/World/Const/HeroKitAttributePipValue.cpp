#include "Game/World/Const/HeroKitAttributePipValue.h"

void HeroKitAttributePipValue::Read(Archive& archive)
{
    archive.ReadInt("maxPoints", maxPoints);
    archive.ReadInt("pipValue", pipValue);
}

void HeroKitAttributePipValue::Write(Archive& archive)
{
    archive.WriteInt("maxPoints", maxPoints);
    archive.WriteInt("pipValue", pipValue);
}
