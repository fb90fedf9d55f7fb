/*
 * Archives a good definition: the fields common to every good, then at most one section picked by
 * the good's type. SectionOfType pairs that section's label with a pointer into this object, and
 * Visit uses the pair for reading and writing alike.
 */
#include "Game/World/Goods/GoodDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

GoodDef::Section GoodDef::SectionOfType()
{
    switch (goodType)
    {
    case Qor::GoodType::HeroSkin:
        return {"heroSkin", &heroSkin};
    // Both recipe types share one record and one label.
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
    // A type without a section, Hero for example, archives the common fields alone.
    default:
        return {nullptr, nullptr};
    }
}

DEFINE_READ_WRITE_THROUGH_VISIT(GoodDef)

template <typename Io>
void GoodDef::Visit(Io& io)
{
    io.Enum("goodType", goodType);
    io.Element("goodName", goodName);
    io.Field("uiName", uiName);
    io.Field("uiLore", uiLore);
    io.Field("icon", icon);
    io.Int("rarity", rarity);
    io.Element("storeTag", storeTag);
    io.Bool("isMarketable", isMarketable);
    io.Bool("isTradable", isTradable);
    io.Bool("isStackable", isStackable);
    io.Bool("isPreRelease", isPreRelease);
    io.Element("wikiLink", wikiLink);
    io.Int("minimumPlayerLevel", minimumPlayerLevel);
    io.Int("minimumKarmaLevel", minimumKarmaLevel);
    // Chosen after the Enum call above, because on reading goodType has its archived value only
    // from then on.
    const Section section = SectionOfType();
    if (section.record != nullptr)
        io.Object(section.label, *section.record);
}
