#include "Game/Entity/Buff/BuffFloatModifier.h"

void BuffFloatModifier::Read(Archive& archive)
{
    ReadEnum(archive, "modifierType", modifierType);
    ReadEnum(archive, "value", value);
}

void BuffFloatModifier::Write(Archive& archive)
{
    WriteEnum(archive, "modifierType", modifierType);
    WriteEnum(archive, "value", value);
}
