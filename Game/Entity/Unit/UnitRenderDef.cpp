#include "Game/Entity/Unit/UnitRenderDef.h"

void UnitRenderDef::Read(Archive& archive)
{
    archive.ReadObject("visualScaleAdjustRange", visualScaleAdjustRange);
    archive.ReadBool("isShadowReceiver", isShadowReceiver);
}

void UnitRenderDef::Write(Archive& archive)
{
    archive.WriteObject("visualScaleAdjustRange", visualScaleAdjustRange);
    archive.WriteBool("isShadowReceiver", isShadowReceiver);
}
