// Enumerations of the online service's messages, exchanged by name in messages, REST bodies and
// the client's local JSON files.
#pragma once

#include "Core/Type/EnumNames.h"

namespace Qor
{
#define QOR_MATCH_SEARCH_QUEUE_TYPE_VALUES(VALUE) \
    VALUE(None)                                   \
    VALUE(Casual)                                 \
    VALUE(Unranked)                               \
    VALUE(Ranked)                                 \
    VALUE(Cooperative)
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

#define QOR_LOGOUT_REASON_VALUES(VALUE) \
    VALUE(Requested)                    \
    VALUE(Disconnected)                 \
    VALUE(DuplicateLogin)               \
    VALUE(KickedByServer)               \
    VALUE(ServerPatchStarting)
DEFINE_LISTED_ENUM(LogoutReason, kLogoutReasonCount, QOR_LOGOUT_REASON_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_SEARCH_STOP_REASON_VALUES(VALUE) \
    VALUE(UserRequested)                           \
    VALUE(Logout)                                  \
    VALUE(PartyChanged)                            \
    VALUE(OtherMatchSearchStarted)
DEFINE_LISTED_ENUM(MatchSearchStopReason, kMatchSearchStopReasonCount, QOR_MATCH_SEARCH_STOP_REASON_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_SEARCH_DISABLED_REASON_VALUES(VALUE) \
    VALUE(None)                                        \
    VALUE(AbortedAssemblyTooManyTimes)                 \
    VALUE(WarningLevelDisabledMatchMaking)             \
    VALUE(UnleavableGameRunning)                       \
    VALUE(RecentlyStartedMatch)
DEFINE_LISTED_ENUM(MatchSearchDisabledReason, kMatchSearchDisabledReasonCount, QOR_MATCH_SEARCH_DISABLED_REASON_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_CHAT_CONTEXT_VALUES(VALUE) \
    VALUE(Whisper)                     \
    VALUE(Party)                       \
    VALUE(Channel)                     \
    VALUE(Game)                        \
    VALUE(PreGameLobby)                \
    VALUE(PostGameLobby)               \
    VALUE(Twitch)
DEFINE_LISTED_ENUM(ChatContext, kChatContextCount, QOR_CHAT_CONTEXT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_USE_GOOD_ACTION_VALUES(VALUE) \
    VALUE(ActivateBoost)                  \
    VALUE(OpenBundle)                     \
    VALUE(UnlockChest)                    \
    VALUE(CraftSkin)                      \
    VALUE(CraftGear)                      \
    VALUE(CreateLoreBook)
DEFINE_LISTED_ENUM(UseGoodAction, kUseGoodActionCount, QOR_USE_GOOD_ACTION_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define QOR_GAME_PROVISION_FAILED_REASON_VALUES(VALUE) \
    VALUE(NoServersAvailable)                          \
    VALUE(SpawnServerFailed)
DEFINE_LISTED_ENUM(GameProvisionFailedReason, kGameProvisionFailedReasonCount, QOR_GAME_PROVISION_FAILED_REASON_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The service's spelling.
#define QOR_STEAM_MICRO_TRANSACTION_BEHAVOIR_VALUES(VALUE) \
    VALUE(Mock)                                            \
    VALUE(UseSandboxApi)                                   \
    VALUE(UseLiveApi)
DEFINE_LISTED_ENUM(SteamMicroTransactionBehavoir, kSteamMicroTransactionBehavoirCount,
                   QOR_STEAM_MICRO_TRANSACTION_BEHAVOIR_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// The status of every reply. The service retired the numbers 5, 6, 13, 14 and 21 and never
// reuses them, so the values carry numbers of their own and the table has no name there.
enum class StatusCode : int32_t
{
    Invalid = -1,
    Ok = 0,
    UnknownError = 1,
    DataError = 2,
    SteamWebApiError = 3,
    AccountIdNotFound = 4,
    GoodAlreadyOwned = 7,
    GoodNotOwned = 8,
    GoodNotFound = 9,
    TransactionNotFound = 10,
    TransactionNotValid = 11,
    UnexpectedSteamPurchasePrice = 12,
    AssetNotFound = 15,
    AssetNotOwned = 16,
    GameNameAlreadyExists = 17,
    PlatformError = 18,
    HeroNotFound = 19,
    HeroKitPageIndexOutOfBounds = 20,
    GameProvisioningDisabled = 22,
    AccountNotLoggedIn = 23,
    MatchSearchNotFound = 24,
    MatchSearchAlreadyDeactivated = 25,
    AccountFeedbackAlreadyAddedToGame = 26,
    AccountFeedbackAlreadyAddedRecently = 27,
    MatchSearchHasDeactivatedSession = 28,
    MatchSearchNoLongerMatchesAccount = 29,
    AccountIsBanned = 30,
    GameVersionInvalid = 31,
    SteamAuthenticationFailed = 32,
    SocketAlreadyLoggedIn = 33,
    GameIdNotFound = 34,
    AccountIsAlreadyInParty = 35,
    AccountIsNotInParty = 36,
    AccountIsNotPartyLeader = 37,
    PartyIsFull = 38,
    AccountAlreadyHasPartyInvite = 39,
    PartyInviteNotFound = 40,
    AccountIsAlreadyInChannel = 41,
    ChannelIsFull = 42,
    AccountIsNotInChannel = 43,
    AccountIsNotInGame = 44,
    PartyHasActiveMatchSearch = 45,
    MatchSearchDisabledForAccount = 46,
    AccountHasMaxHeroKitSlots = 47,
    AcquireLockTimeout = 48,
    ConcurrencyException = 49,
    AccountAlreadyHasFriendRecruitment = 50,
    AccountAlreadyHasFriendRecruitmentBundle = 51,
    AccountLevelTooHighForFriendRecruitment = 52,
    GoodMinimumPlayerLevelNotSatisfied = 53,
    AccountAlreadyHasAcceptedGameAssembly = 54,
    GameAssemblyFinished = 55,
    PartyTooLargeForMatchSearch = 56,
    TwitchStreamViewerCountHasNoReward = 57,
    AccountHasNoMatchSearchToRequeue = 58,
    AccountHasAlreadyLoggedInForFriendRecruitment = 59,
    TwitchStreamViewerIsRewarder = 60,
    AccountIsSelf = 61,
    TwitchStreamerAlreadyRated = 62,
    TwitterUserNameNotFound = 63,
    TwitterUserNameAlreadyRegistered = 64,
    GameAlreadyRated = 65,
    TutorialAlreadyCompleted = 66,
    ChannelPasswordDoesNotMatch = 67,
    AccountHasNoWarning = 68,
    AccountHasOpenWarningAppeal = 69,
    AccountHasDeniedWarningAppeal = 70,
    BountyNotAvailable = 71,
    BountyAlreadyActivated = 72,
    BountyNotActive = 73,
    BountyAlreadyCompleted = 74,
    AccountHasMaxActiveBounties = 75,
    BountyNotEnoughProgressPoints = 76,
};
constexpr int32_t kStatusCodeCount = 77;
inline DEFINE_ENUM_NAMES(
    StatusCode, kStatusCodeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Ok", "UnknownError", "DataError",
    "SteamWebApiError", "AccountIdNotFound", nullptr, nullptr, "GoodAlreadyOwned", "GoodNotOwned", "GoodNotFound",
    "TransactionNotFound", "TransactionNotValid", "UnexpectedSteamPurchasePrice", nullptr, nullptr, "AssetNotFound",
    "AssetNotOwned", "GameNameAlreadyExists", "PlatformError", "HeroNotFound", "HeroKitPageIndexOutOfBounds", nullptr,
    "GameProvisioningDisabled", "AccountNotLoggedIn", "MatchSearchNotFound", "MatchSearchAlreadyDeactivated",
    "AccountFeedbackAlreadyAddedToGame", "AccountFeedbackAlreadyAddedRecently", "MatchSearchHasDeactivatedSession",
    "MatchSearchNoLongerMatchesAccount", "AccountIsBanned", "GameVersionInvalid", "SteamAuthenticationFailed",
    "SocketAlreadyLoggedIn", "GameIdNotFound", "AccountIsAlreadyInParty", "AccountIsNotInParty",
    "AccountIsNotPartyLeader", "PartyIsFull", "AccountAlreadyHasPartyInvite", "PartyInviteNotFound",
    "AccountIsAlreadyInChannel", "ChannelIsFull", "AccountIsNotInChannel", "AccountIsNotInGame",
    "PartyHasActiveMatchSearch", "MatchSearchDisabledForAccount", "AccountHasMaxHeroKitSlots", "AcquireLockTimeout",
    "ConcurrencyException", "AccountAlreadyHasFriendRecruitment", "AccountAlreadyHasFriendRecruitmentBundle",
    "AccountLevelTooHighForFriendRecruitment", "GoodMinimumPlayerLevelNotSatisfied",
    "AccountAlreadyHasAcceptedGameAssembly", "GameAssemblyFinished", "PartyTooLargeForMatchSearch",
    "TwitchStreamViewerCountHasNoReward", "AccountHasNoMatchSearchToRequeue",
    "AccountHasAlreadyLoggedInForFriendRecruitment", "TwitchStreamViewerIsRewarder", "AccountIsSelf",
    "TwitchStreamerAlreadyRated", "TwitterUserNameNotFound", "TwitterUserNameAlreadyRegistered", "GameAlreadyRated",
    "TutorialAlreadyCompleted", "ChannelPasswordDoesNotMatch", "AccountHasNoWarning", "AccountHasOpenWarningAppeal",
    "AccountHasDeniedWarningAppeal", "BountyNotAvailable", "BountyAlreadyActivated", "BountyNotActive",
    "BountyAlreadyCompleted", "AccountHasMaxActiveBounties", "BountyNotEnoughProgressPoints")

    using ::FromString;
using ::ToString;
} // namespace Qor
