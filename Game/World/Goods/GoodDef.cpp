#include "Game/World/Goods/GoodDef.h"

#include "Core/Type/ArchiveElement.h"

GoodDef::Section GoodDef::SectionOfType()
{
    switch (goodType)
    {
    case Qor::GoodType::HeroSkin:
        return {"heroSkin", &heroSkin};
    case Qor::GoodType::HeroSkinRecipe:
    case Qor::GoodType::HeroGearRecipe:
        return {"recipe", &recipe};
    case Qor::GoodType::HeroGear:
        return {"heroGear", &heroGear};
    case Qor::GoodType::Bundle:
        return {"bundle", &bundle};
    case Qor::GoodType::Chest:
        return {"chest", &chest};
    case Qor::GoodType::LorePage:
        return {"lorePage", &lorePage};
    case Qor::GoodType::LoreBook:
        return {"loreBook", &loreBook};
    default:
        return {nullptr, nullptr};
    }
}

void GoodDef::Read(Archive& archive)
{
    ReadEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Read(archive, "goodName", goodName);
    archive.ReadField("uiName", uiName);
    archive.ReadField("uiLore", uiLore);
    archive.ReadField("icon", icon);
    archive.ReadInt("rarity", rarity);
    ArchiveElement<GoodText>::Read(archive, "storeTag", storeTag);
    archive.ReadBool("isMarketable", isMarketable);
    archive.ReadBool("isTradable", isTradable);
    archive.ReadBool("isStackable", isStackable);
    archive.ReadBool("isPreRelease", isPreRelease);
    ArchiveElement<GoodText>::Read(archive, "wikiLink", wikiLink);
    archive.ReadInt("minimumPlayerLevel", minimumPlayerLevel);
    archive.ReadInt("minimumKarmaLevel", minimumKarmaLevel);
    const Section section = SectionOfType();
    if (section.record != nullptr)
        archive.ReadObject(section.label, *section.record);
}

void GoodDef::Write(Archive& archive)
{
    WriteEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Write(archive, "goodName", goodName);
    archive.WriteField("uiName", uiName);
    archive.WriteField("uiLore", uiLore);
    archive.WriteField("icon", icon);
    archive.WriteInt("rarity", rarity);
    ArchiveElement<GoodText>::Write(archive, "storeTag", storeTag);
    archive.WriteBool("isMarketable", isMarketable);
    archive.WriteBool("isTradable", isTradable);
    archive.WriteBool("isStackable", isStackable);
    archive.WriteBool("isPreRelease", isPreRelease);
    ArchiveElement<GoodText>::Write(archive, "wikiLink", wikiLink);
    archive.WriteInt("minimumPlayerLevel", minimumPlayerLevel);
    archive.WriteInt("minimumKarmaLevel", minimumKarmaLevel);
    const Section section = SectionOfType();
    if (section.record != nullptr)
        archive.WriteObject(section.label, *section.record);
}
