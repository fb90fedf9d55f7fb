#include "Game/Entity/Item/ItemEntityDef.h"

void ItemEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iItemDef", iItemDef);
}

void ItemEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iItemDef", iItemDef);
}

void ItemEntityDef::OnLoaded()
{
    Validate(nullptr);
}

void ItemEntityDef::Validate(const EntityDef*)
{
    iItemDef.Validate(*this);
}
