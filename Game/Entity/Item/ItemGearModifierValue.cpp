#include "Game/Entity/Item/ItemGearModifierValue.h"

void ItemGearModifierValue::Read(Archive& archive)
{
    ReadEnum(archive, "valueType", valueType);
    archive.ReadObject("valueTable", valueTable);
}

void ItemGearModifierValue::Write(Archive& archive)
{
    WriteEnum(archive, "valueType", valueType);
    archive.WriteObject("valueTable", valueTable);
}
