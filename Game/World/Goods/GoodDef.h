// One good of the online service as the game data describes it: its names, icon, store flags and
// levels, and the section of its type (a recipe, a gear piece, a skin, a bundle, a chest, a lore
// page or a lore book). Only the section of its type is archived; the others stay at their
// defaults.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/World/Goods/GoodBundle.h"
#include "Game/World/Goods/GoodChest.h"
#include "Game/World/Goods/GoodHeroGear.h"
#include "Game/World/Goods/GoodHeroSkin.h"
#include "Game/World/Goods/GoodLoreBook.h"
#include "Game/World/Goods/GoodLorePage.h"
#include "Game/World/Goods/GoodRecipe.h"
#include "Game/World/Goods/GoodText.h"

#include <cstdint>

class GoodDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Qor::GoodType goodType = Qor::GoodType::Invalid;
    GoodText goodName;
    StringId uiName;
    StringId uiLore;
    BrushId icon;
    int32_t rarity = 0;
    GoodText storeTag;
    bool isMarketable = false;
    bool isTradable = false;
    bool isStackable = false;
    bool isPreRelease = false;
    GoodText wikiLink;
    int32_t minimumPlayerLevel = 0;
    int32_t minimumKarmaLevel = 0;

    GoodHeroSkin heroSkin;
    // Of HeroSkinRecipe and HeroGearRecipe goods.
    GoodRecipe recipe;
    GoodHeroGear heroGear;
    GoodBundle bundle;
    GoodChest chest;
    GoodLorePage lorePage;
    GoodLoreBook loreBook;

private:
    struct Section
    {
        const char* label;
        Archivable* record;
    };
    // The section archived for the good's type; no record for a type without one.
    Section SectionOfType();

    template <typename Io>
    void Visit(Io& io);
};
