/*
 * Binds each enumeration of the header to a table of printable names, which callers reach through
 * GetEnumNames. An assertion before each table checks that the last value plus one equals the
 * count constant, and that same constant goes to DEFINE_ENUM_NAMES. The strings stand in the order
 * of the values from 0 up; Invalid, at -1, has none. Changing an enumeration therefore means
 * changing its enumerators, its count, its assertion and its strings together.
 */
#include "Game/Qor/Resources/QorResourceEnums.h"

// BeingActivated is 4, so 4 + 1 matches the count of 5. A value inserted before it moves it to 5
// and stops the build until the count follows. A value appended after it does not move it, so this
// line must then name the new last value.
static_assert(static_cast<int32_t>(QorCanActivateBountyResult::BeingActivated) + 1 == kQorCanActivateBountyResultCount);
// The assertion sees only the last value; swapping two others keeps it true, so their strings have
// to be swapped by hand as well.
DEFINE_ENUM_NAMES(QorCanActivateBountyResult, kQorCanActivateBountyResultCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "CanActivate", "NoSpace", "AlreadyActivated", "AlreadyCompleted",
                  "BeingActivated")

static_assert(static_cast<int32_t>(QorCanRateTwitchStreamResult::HasWarningLevel) + 1 ==
              kQorCanRateTwitchStreamResultCount);
DEFINE_ENUM_NAMES(QorCanRateTwitchStreamResult, kQorCanRateTwitchStreamResultCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "CanRate", "NoAccountFound", "IsSelf", "AlreadyRated", "HasWarningLevel")

static_assert(static_cast<int32_t>(QorCanWatchRecordedGameResult::GameAlreadyStarted) + 1 ==
              kQorCanWatchRecordedGameResultCount);
DEFINE_ENUM_NAMES(QorCanWatchRecordedGameResult, kQorCanWatchRecordedGameResultCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "CanWatch", "FileDoesNotExist", "VersionDoesNotMatch", "DownloadingFile",
                  "GameAlreadyStarted")

static_assert(static_cast<int32_t>(QorMatchMakingGameMode::Duel) + 1 == kQorMatchMakingGameModeCount);
DEFINE_ENUM_NAMES(QorMatchMakingGameMode, kQorMatchMakingGameModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Siege", "Duel")

static_assert(static_cast<int32_t>(QorMatchMakingPlayerMode::OneVsAi) + 1 == kQorMatchMakingPlayerModeCount);
// OneVsAi is the last value, 5, so its name closes the list instead of standing beside the other
// Ai modes.
DEFINE_ENUM_NAMES(QorMatchMakingPlayerMode, kQorMatchMakingPlayerModeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "FiveVsFive", "FiveVsAi", "FiveVsEasyAi", "OneVsOne", "TwoVsTwo", "OneVsAi")

static_assert(static_cast<int32_t>(QorMatchMakingCanStartSearchingResult::PlayingGame) + 1 ==
              kQorMatchMakingCanStartSearchingResultCount);
DEFINE_ENUM_NAMES(QorMatchMakingCanStartSearchingResult, kQorMatchMakingCanStartSearchingResultCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "CanStart", "EmptyRequest", "NotLoggedIn",
                  "MatchMakingDisabled", "IsSearching", "IsProvisioning", "HasGameToRejoin", "NotPartyLeader",
                  "PartyTooLarge", "PartyTooLargeForSmallUserBase", "PlayingGame")

static_assert(static_cast<int32_t>(QorTwitchStreamCanGiveRewardResult::NotEnoughEligableViewers) + 1 ==
              kQorTwitchStreamCanGiveRewardResultCount);
// The strings repeat the enumerators letter for letter, NotEnoughEligableViewers included;
// respelling one side alone would make the printed name differ from the code.
DEFINE_ENUM_NAMES(QorTwitchStreamCanGiveRewardResult, kQorTwitchStreamCanGiveRewardResultCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "CanGive", "NotLoggedIn", "NotEverAllowedToGiveRewards", "NotTime",
                  "NotEnoughViewers", "NotEnoughEligableViewers")

static_assert(static_cast<int32_t>(QorLoginFailedReason::FailedInternalServerError) + 1 == kQorLoginFailedReasonCount);
DEFINE_ENUM_NAMES(QorLoginFailedReason, kQorLoginFailedReasonCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "FailedServerStatusIsNotOnline", "FailedGameVersionDoesNotMatch", "FailedToConnect",
                  "FailedToGetSteamAutheticationTicket", "FailedToRecieveLoginResponse", "FailedAccountIsBanned",
                  "FailedSteamAuthenticationOnServer", "FailedInternalServerError")

static_assert(static_cast<int32_t>(QorChatMessageType::SystemWarning) + 1 == kQorChatMessageTypeCount);
DEFINE_ENUM_NAMES(QorChatMessageType, kQorChatMessageTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "SenderName",
                  "MessageReceived", "GameJoined", "MemberJoined", "MemberLeft", "SystemNotification", "SystemWarning")

static_assert(static_cast<int32_t>(QorChatMemberColorType::Default) + 1 == kQorChatMemberColorTypeCount);
// Default is the seventh value, 6, so its name comes last and not first.
DEFINE_ENUM_NAMES(QorChatMemberColorType, kQorChatMemberColorTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "Self", "Developer", "PsuedoDeveloper", "Friend", "PartyLeader", "PartyMember", "Default")

static_assert(static_cast<int32_t>(QorTransactionType::CollectBountyReward) + 1 == kQorTransactionTypeCount);
// With 26 names a position is easily lost: GameReward is 13 and so the fourteenth string,
// CollectBountyReward is 25 and the last.
DEFINE_ENUM_NAMES(QorTransactionType, kQorTransactionTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "SteamPurchase", "RedeemKey", "InheritSteamDlc", "SteamTradeSetUnowned", "SteamTradeSetOwned",
                  "NewAccount", "FriendReferalAccepted", "FriendReferalCompleted", "CraftSkin", "ActivateBoost",
                  "OpenBundle", "Management", "UnlockChest", "GameReward", "CraftGear", "PlayerLevelIncreasedReward",
                  "KarmaLevelIncreasedReward", "SteamGrantPromoItem", "SteamCloneAsset", "FriendRecruitment",
                  "FirstWinOfTheDayReward", "CreateLoreBook", "TwitchStreamReward", "TwitterRegisterUserNameReward",
                  "TutorialCompletedReward", "CollectBountyReward")
