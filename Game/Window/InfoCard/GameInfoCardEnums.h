// The info card (tooltip): where it anchors, its fonts, title layouts and text colours.
#pragma once

#include "Core/Type/EnumNames.h"

// The list is a macro that takes another macro, VALUE, and applies it to each entry, so the enum
// can be generated from a single list; the other three enums here follow the same pattern. Order
// matters, as position gives the number: TopLeft is 0 and MainViewBottomRight is 7. Every line
// except the last needs its trailing backslash, and a line comment inside the list would swallow
// the entries after it, because lines are joined before comments are removed.
#define GAME_INFO_CARD_ANCHOR_TYPE_VALUES(VALUE) \
    VALUE(TopLeft)                               \
    VALUE(TopRight)                              \
    VALUE(Top)                                   \
    VALUE(Bottom)                                \
    VALUE(BottomLeft)                            \
    VALUE(BottomRight)                           \
    VALUE(MainViewBottomLeft)                    \
    VALUE(MainViewBottomRight)
// The list macro is passed by name, without arguments. The count and the two kEnum options are
// given again where the .cpp defines the names, so keep both places in step. To append a value,
// add it to the list, add its name there and move that file's assertion to the new last value.
// Inserting one earlier renumbers those behind it: a new entry before Bottom would move Bottom
// from 3 to 4.
DEFINE_LISTED_ENUM(GameInfoCardAnchorType, kGameInfoCardAnchorTypeCount, GAME_INFO_CARD_ANCHOR_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define GAME_INFO_CARD_TEXT_FONT_VALUES(VALUE) \
    VALUE(SubTitle)                            \
    VALUE(Label)                               \
    VALUE(Value)                               \
    VALUE(Description)                         \
    VALUE(GoodRarity)
DEFINE_LISTED_ENUM(GameInfoCardTextFont, kGameInfoCardTextFontCount, GAME_INFO_CARD_TEXT_FONT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define GAME_INFO_CARD_TITLE_TYPE_VALUES(VALUE) \
    VALUE(Standard)                             \
    VALUE(UnitWideIcon)                         \
    VALUE(TaskBarButton)
DEFINE_LISTED_ENUM(GameInfoCardTitleType, kGameInfoCardTitleTypeCount, GAME_INFO_CARD_TITLE_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define GAME_INFO_CARD_TEXT_COLOR_VALUES(VALUE) \
    VALUE(Info)                                 \
    VALUE(Owned)                                \
    VALUE(PartiallyOwned)                       \
    VALUE(Unowned)                              \
    VALUE(Available)                            \
    VALUE(Unavailable)                          \
    VALUE(Disabled)                             \
    VALUE(SubTitle)                             \
    VALUE(Positive)                             \
    VALUE(Negative)                             \
    VALUE(Friendly)                             \
    VALUE(Enemy)                                \
    VALUE(Description)                          \
    VALUE(Lore)                                 \
    VALUE(Label)                                \
    VALUE(Cost)                                 \
    VALUE(Constraint)                           \
    VALUE(InputMapping)                         \
    VALUE(Cooldown)                             \
    VALUE(Mana)                                 \
    VALUE(Health)                               \
    VALUE(Rage)                                 \
    VALUE(Energy)                               \
    VALUE(NextLevelValueSeperator)              \
    VALUE(PhysicalDamage)                       \
    VALUE(MagicDamage)                          \
    VALUE(PureDamage)
DEFINE_LISTED_ENUM(GameInfoCardTextColor, kGameInfoCardTextColorCount, GAME_INFO_CARD_TEXT_COLOR_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
