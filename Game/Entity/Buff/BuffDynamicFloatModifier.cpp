#include "Game/Entity/Buff/BuffDynamicFloatModifier.h"

void BuffDynamicFloatModifier::Read(Archive& archive)
{
    ReadEnum(archive, "dynamicModifierType", dynamicModifierType);
    ReadEnum(archive, "value", value);
}

void BuffDynamicFloatModifier::Write(Archive& archive)
{
    WriteEnum(archive, "dynamicModifierType", dynamicModifierType);
    WriteEnum(archive, "value", value);
}
