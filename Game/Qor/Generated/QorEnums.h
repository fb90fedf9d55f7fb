// Enumerations of the online service's messages, exchanged by name in messages, REST bodies and
// the client's local JSON files.
#pragma once

#include "Core/Type/EnumNames.h"

namespace Qor
{
// Defines the online service's enumerations from list macros, each entry wrapped in VALUE so that
// DEFINE_LISTED_ENUM can expand one list for whatever it generates. Each list is followed by its
// DEFINE_LISTED_ENUM line, and the message and record classes use the resulting types for their
// fields and pass them to io.Enum. Because values travel by name, renaming an entry changes the
// protocol and the JSON files, not just the C++ code. The using declarations at the end make the
// global FromString and ToString reachable as members of namespace Qor.
#define QOR_MATCH_SEARCH_QUEUE_TYPE_VALUES(VALUE) \
    VALUE(None)                                   \
    VALUE(Casual)                                 \
    VALUE(Unranked)                               \
    VALUE(Ranked)                                 \
    VALUE(Cooperative)
// Invalid is not in the list but comes with the enum: MatchSearch starts queueType at
// MatchSearchQueueType::Invalid, while the list holds just None, Casual, Unranked, Ranked and
// Cooperative. None is thus a listed value in its own right, distinct from a field never set. To
// add a value, put a backslash after the previous last entry and none after the new one; a
// trailing backslash there would pull this line into the macro.
DEFINE_LISTED_ENUM(MatchSearchQueueType, kMatchSearchQueueTypeCount, QOR_MATCH_SEARCH_QUEUE_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_TYPE_VALUES(VALUE) \
    VALUE(None)                      \
    VALUE(Siege_FiveVsFive)          \
    VALUE(Siege_FiveVsAi)            \
    VALUE(Siege_FiveVsEasyAi)        \
    VALUE(Duel_OneVsOne)             \
    VALUE(Duel_TwoVsTwo)             \
    VALUE(Duel_OneVsAi)
DEFINE_LISTED_ENUM(MatchType, kMatchTypeCount, QOR_MATCH_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_LOBBY_MODE_VALUES(VALUE) \
    VALUE(OpenPick)                  \
    VALUE(BlindPick)
DEFINE_LISTED_ENUM(LobbyMode, kLobbyModeCount, QOR_LOBBY_MODE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_GAME_TYPE_VALUES(VALUE) \
    VALUE(Custom)                   \
    VALUE(Matched)                  \
    VALUE(LastHitChallenge)
DEFINE_LISTED_ENUM(GameType, kGameTypeCount, QOR_GAME_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_TUTORIAL_TYPE_VALUES(VALUE) \
    VALUE(PracticeDuel)                 \
    VALUE(PracticeSiege)
DEFINE_LISTED_ENUM(TutorialType, kTutorialTypeCount, QOR_TUTORIAL_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_WARNING_REASON_VALUES(VALUE) \
    VALUE(None)                          \
    VALUE(ModeratorChanged)              \
    VALUE(Afk)                           \
    VALUE(VerbalAbuse)                   \
    VALUE(OffensiveLanguage)             \
    VALUE(Spamming)
DEFINE_LISTED_ENUM(WarningReason, kWarningReasonCount, QOR_WARNING_REASON_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define QOR_BOUNTY_POINT_TYPE_VALUES(VALUE) \
    VALUE(MatchWin)                         \
    VALUE(HeroStrengthTypeWin)              \
    VALUE(HeroAttackTypeWin)                \
    VALUE(QuestWin)                         \
    VALUE(PartyWin)                         \
    VALUE(LastHitChallengeScore)
DEFINE_LISTED_ENUM(BountyPointType, kBountyPointTypeCount, QOR_BOUNTY_POINT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define QOR_GOOD_TYPE_VALUES(VALUE) \
    VALUE(Hero)                     \
    VALUE(HeroKitSlot)              \
    VALUE(HeroSkin)                 \
    VALUE(HeroSkinRecipe)           \
    VALUE(HeroGear)                 \
    VALUE(HeroGearRecipe)           \
    VALUE(Ingredient)               \
    VALUE(Boost)                    \
    VALUE(Bundle)                   \
    VALUE(Chest)                    \
    VALUE(ChestKey)                 \
    VALUE(ChestItemBundle)          \
    VALUE(LorePage)                 \
    VALUE(LoreBook)                 \
    VALUE(HeroFamiliar)             \
    VALUE(HeroFamiliarRecipe)
DEFINE_LISTED_ENUM(GoodType, kGoodTypeCount, QOR_GOOD_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_REGION_VALUES(VALUE) \
    VALUE(None)                  \
    VALUE(NaWest)                \
    VALUE(NaEast)                \
    VALUE(EuWest)                \
    VALUE(RuWest)                \
    VALUE(AuEast)                \
    VALUE(Brazil)                \
    VALUE(SouthAfrica)
DEFINE_LISTED_ENUM(Region, kRegionCount, QOR_REGION_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

using ::FromString;
using ::ToString;
} // namespace Qor
