// Enumerations of the online service's messages, exchanged by name in messages, REST bodies and
// the client's local JSON files.
#pragma once

#include "Core/Type/EnumNames.h"

namespace Qor
{
enum class MatchSearchQueueType : int32_t
{
    Invalid = -1,
    None = 0,
    Casual,
    Unranked,
    Ranked,
    Cooperative,
};
constexpr int32_t kMatchSearchQueueTypeCount = 5;
const EnumNames& GetEnumNames(MatchSearchQueueType);

enum class MatchType : int32_t
{
    Invalid = -1,
    None = 0,
    Siege_FiveVsFive,
    Siege_FiveVsAi,
    Siege_FiveVsEasyAi,
    Duel_OneVsOne,
    Duel_TwoVsTwo,
    Duel_OneVsAi,
};
constexpr int32_t kMatchTypeCount = 7;
const EnumNames& GetEnumNames(MatchType);

enum class LobbyMode : int32_t
{
    Invalid = -1,
    OpenPick = 0,
    BlindPick,
};
constexpr int32_t kLobbyModeCount = 2;
const EnumNames& GetEnumNames(LobbyMode);

enum class GameType : int32_t
{
    Invalid = -1,
    Custom = 0,
    Matched,
    LastHitChallenge,
};
constexpr int32_t kGameTypeCount = 3;
const EnumNames& GetEnumNames(GameType);

enum class TutorialType : int32_t
{
    Invalid = -1,
    PracticeDuel = 0,
    PracticeSiege,
};
constexpr int32_t kTutorialTypeCount = 2;
const EnumNames& GetEnumNames(TutorialType);

enum class WarningReason : int32_t
{
    Invalid = -1,
    None = 0,
    ModeratorChanged,
    Afk,
    VerbalAbuse,
    OffensiveLanguage,
    Spamming,
};
constexpr int32_t kWarningReasonCount = 6;
const EnumNames& GetEnumNames(WarningReason);

enum class BountyPointType : int32_t
{
    Invalid = -1,
    MatchWin = 0,
    HeroStrengthTypeWin,
    HeroAttackTypeWin,
    QuestWin,
    PartyWin,
    LastHitChallengeScore,
};
constexpr int32_t kBountyPointTypeCount = 6;
const EnumNames& GetEnumNames(BountyPointType);

enum class GoodType : int32_t
{
    Invalid = -1,
    Hero = 0,
    HeroKitSlot,
    HeroSkin,
    HeroSkinRecipe,
    HeroGear,
    HeroGearRecipe,
    Ingredient,
    Boost,
    Bundle,
    Chest,
    ChestKey,
    ChestItemBundle,
    LorePage,
    LoreBook,
    HeroFamiliar,
    HeroFamiliarRecipe,
};
constexpr int32_t kGoodTypeCount = 16;
const EnumNames& GetEnumNames(GoodType);

enum class Region : int32_t
{
    Invalid = -1,
    None = 0,
    NaWest,
    NaEast,
    EuWest,
    RuWest,
    AuEast,
    Brazil,
    SouthAfrica,
};
constexpr int32_t kRegionCount = 8;
const EnumNames& GetEnumNames(Region);

using ::FromString;
using ::ToString;
} // namespace Qor
