// The info card (tooltip): where it anchors, its fonts, title layouts and text colours.
#pragma once

#include "Core/Type/EnumNames.h"

enum class GameInfoCardAnchorType : int32_t
{
    Invalid = -1,
    TopLeft = 0,
    TopRight,
    Top,
    Bottom,
    BottomLeft,
    BottomRight,
    MainViewBottomLeft,
    MainViewBottomRight,
};
constexpr int32_t kGameInfoCardAnchorTypeCount = 8;
const EnumNames& GetEnumNames(GameInfoCardAnchorType);

enum class GameInfoCardTextFont : int32_t
{
    Invalid = -1,
    SubTitle = 0,
    Label,
    Value,
    Description,
    GoodRarity,
};
constexpr int32_t kGameInfoCardTextFontCount = 5;
const EnumNames& GetEnumNames(GameInfoCardTextFont);

enum class GameInfoCardTitleType : int32_t
{
    Invalid = -1,
    Standard = 0,
    UnitWideIcon,
    TaskBarButton,
};
constexpr int32_t kGameInfoCardTitleTypeCount = 3;
const EnumNames& GetEnumNames(GameInfoCardTitleType);

enum class GameInfoCardTextColor : int32_t
{
    Invalid = -1,
    Info = 0,
    Owned,
    PartiallyOwned,
    Unowned,
    Available,
    Unavailable,
    Disabled,
    SubTitle,
    Positive,
    Negative,
    Friendly,
    Enemy,
    Description,
    Lore,
    Label,
    Cost,
    Constraint,
    InputMapping,
    Cooldown,
    Mana,
    Health,
    Rage,
    Energy,
    NextLevelValueSeperator,
    PhysicalDamage,
    MagicDamage,
    PureDamage,
};
constexpr int32_t kGameInfoCardTextColorCount = 27;
const EnumNames& GetEnumNames(GameInfoCardTextColor);
