#include "Game/Entity/Item/ItemModifierInfoCardFormat.h"

void ItemModifierInfoCardFormat::Read(Archive& archive)
{
    ReadEnum(archive, "valueFormat", valueFormat);
    ReadEnum(archive, "ratioFormat", ratioFormat);
    archive.ReadField("label", label);
}

void ItemModifierInfoCardFormat::Write(Archive& archive)
{
    WriteEnum(archive, "valueFormat", valueFormat);
    WriteEnum(archive, "ratioFormat", ratioFormat);
    archive.WriteField("label", label);
}
