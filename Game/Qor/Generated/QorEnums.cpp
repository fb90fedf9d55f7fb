#include "Game/Qor/Generated/QorEnums.h"

namespace Qor
{
static_assert(static_cast<int32_t>(MatchSearchQueueType::Cooperative) + 1 == kMatchSearchQueueTypeCount);
DEFINE_ENUM_NAMES(MatchSearchQueueType, kMatchSearchQueueTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None",
                  "Casual", "Unranked", "Ranked", "Cooperative")

static_assert(static_cast<int32_t>(MatchType::Duel_OneVsAi) + 1 == kMatchTypeCount);
DEFINE_ENUM_NAMES(MatchType, kMatchTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None", "Siege_FiveVsFive",
                  "Siege_FiveVsAi", "Siege_FiveVsEasyAi", "Duel_OneVsOne", "Duel_TwoVsTwo", "Duel_OneVsAi")

static_assert(static_cast<int32_t>(LobbyMode::BlindPick) + 1 == kLobbyModeCount);
DEFINE_ENUM_NAMES(LobbyMode, kLobbyModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "OpenPick", "BlindPick")

static_assert(static_cast<int32_t>(GameType::LastHitChallenge) + 1 == kGameTypeCount);
DEFINE_ENUM_NAMES(GameType, kGameTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Custom", "Matched",
                  "LastHitChallenge")

static_assert(static_cast<int32_t>(TutorialType::PracticeSiege) + 1 == kTutorialTypeCount);
DEFINE_ENUM_NAMES(TutorialType, kTutorialTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "PracticeDuel",
                  "PracticeSiege")

static_assert(static_cast<int32_t>(WarningReason::Spamming) + 1 == kWarningReasonCount);
DEFINE_ENUM_NAMES(WarningReason, kWarningReasonCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None",
                  "ModeratorChanged", "Afk", "VerbalAbuse", "OffensiveLanguage", "Spamming")

static_assert(static_cast<int32_t>(BountyPointType::LastHitChallengeScore) + 1 == kBountyPointTypeCount);
DEFINE_ENUM_NAMES(BountyPointType, kBountyPointTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "MatchWin",
                  "HeroStrengthTypeWin", "HeroAttackTypeWin", "QuestWin", "PartyWin", "LastHitChallengeScore")

static_assert(static_cast<int32_t>(GoodType::HeroFamiliarRecipe) + 1 == kGoodTypeCount);
DEFINE_ENUM_NAMES(GoodType, kGoodTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Hero", "HeroKitSlot", "HeroSkin",
                  "HeroSkinRecipe", "HeroGear", "HeroGearRecipe", "Ingredient", "Boost", "Bundle", "Chest", "ChestKey",
                  "ChestItemBundle", "LorePage", "LoreBook", "HeroFamiliar", "HeroFamiliarRecipe")

static_assert(static_cast<int32_t>(Region::SouthAfrica) + 1 == kRegionCount);
DEFINE_ENUM_NAMES(Region, kRegionCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "None", "NaWest", "NaEast", "EuWest",
                  "RuWest", "AuEast", "Brazil", "SouthAfrica")

} // namespace Qor
