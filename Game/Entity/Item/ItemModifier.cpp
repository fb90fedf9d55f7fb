#include "Game/Entity/Item/ItemModifier.h"

void ItemModifier::Read(Archive& archive)
{
    ReadEnum(archive, "modifierType", modifierType);
    archive.ReadObject("modifierValue", modifierValue);
    archive.ReadObject("infoCardFormat", infoCardFormat);
}

void ItemModifier::Write(Archive& archive)
{
    WriteEnum(archive, "modifierType", modifierType);
    archive.WriteObject("modifierValue", modifierValue);
    archive.WriteObject("infoCardFormat", infoCardFormat);
}
