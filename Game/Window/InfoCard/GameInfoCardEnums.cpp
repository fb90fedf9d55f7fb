/*
 * Supplies the name tables of the info card's enums, whose values are listed in the header. Before
 * each table an assertion ties the enum's last value to its count, so appending a value stops the
 * build here until the assertion, and with it the names, are revisited.
 */
#include "Game/Window/InfoCard/GameInfoCardEnums.h"

// MainViewBottomRight is 7, so 7 + 1 matches the eight values. A value inserted in the middle
// still passes, so compare the names with the header's order by hand.
static_assert(static_cast<int32_t>(GameInfoCardAnchorType::MainViewBottomRight) + 1 == kGameInfoCardAnchorTypeCount);
DEFINE_ENUM_NAMES(GameInfoCardAnchorType, kGameInfoCardAnchorTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "TopLeft", "TopRight", "Top", "Bottom", "BottomLeft", "BottomRight", "MainViewBottomLeft",
                  "MainViewBottomRight")

static_assert(static_cast<int32_t>(GameInfoCardTextFont::GoodRarity) + 1 == kGameInfoCardTextFontCount);
DEFINE_ENUM_NAMES(GameInfoCardTextFont, kGameInfoCardTextFontCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SubTitle", "Label", "Value", "Description", "GoodRarity")

static_assert(static_cast<int32_t>(GameInfoCardTitleType::TaskBarButton) + 1 == kGameInfoCardTitleTypeCount);
DEFINE_ENUM_NAMES(GameInfoCardTitleType, kGameInfoCardTitleTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Standard", "UnitWideIcon", "TaskBarButton")

static_assert(static_cast<int32_t>(GameInfoCardTextColor::PureDamage) + 1 == kGameInfoCardTextColorCount);
// These 27 names follow the header's order and spelling, NextLevelValueSeperator included.
DEFINE_ENUM_NAMES(GameInfoCardTextColor, kGameInfoCardTextColorCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Info",
                  "Owned", "PartiallyOwned", "Unowned", "Available", "Unavailable", "Disabled", "SubTitle", "Positive",
                  "Negative", "Friendly", "Enemy", "Description", "Lore", "Label", "Cost", "Constraint", "InputMapping",
                  "Cooldown", "Mana", "Health", "Rage", "Energy", "NextLevelValueSeperator", "PhysicalDamage",
                  "MagicDamage", "PureDamage")
