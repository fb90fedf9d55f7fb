// Results and kinds of the online-service client's resources: bounties, stream ratings, recorded
// games, matchmaking, log-in, chat and transactions.
#pragma once

#include "Core/Type/EnumNames.h"

// The values run without gaps from 0, because the name table in the .cpp lists its strings by
// position; Invalid lies outside that run. CanActivate being 0, a zero-initialised variable reads
// as permission, so start an unset one at Invalid.
enum class QorCanActivateBountyResult : int32_t
{
    Invalid = -1,
    CanActivate = 0,
    NoSpace,
    AlreadyActivated,
    AlreadyCompleted,
    BeingActivated,
};
// Counts the values from 0 up and leaves Invalid out: 0 to 4 makes 5. A value has a name when it
// is at least 0 and below this.
constexpr int32_t kQorCanActivateBountyResultCount = 5;
const EnumNames& GetEnumNames(QorCanActivateBountyResult);

// QorTwitchStreamRater::GetCanRateTwitchStream gives these, but tests HasWarningLevel before
// IsSelf and AlreadyRated, so the order of the values is not the order of the checks.
enum class QorCanRateTwitchStreamResult : int32_t
{
    Invalid = -1,
    CanRate = 0,
    NoAccountFound,
    IsSelf,
    AlreadyRated,
    HasWarningLevel,
};
constexpr int32_t kQorCanRateTwitchStreamResultCount = 5;
const EnumNames& GetEnumNames(QorCanRateTwitchStreamResult);

enum class QorCanWatchRecordedGameResult : int32_t
{
    Invalid = -1,
    CanWatch = 0,
    FileDoesNotExist,
    VersionDoesNotMatch,
    DownloadingFile,
    GameAlreadyStarted,
};
constexpr int32_t kQorCanWatchRecordedGameResultCount = 5;
const EnumNames& GetEnumNames(QorCanWatchRecordedGameResult);

enum class QorMatchMakingGameMode : int32_t
{
    Invalid = -1,
    Siege = 0,
    Duel,
};
constexpr int32_t kQorMatchMakingGameModeCount = 2;
const EnumNames& GetEnumNames(QorMatchMakingGameMode);

enum class QorMatchMakingPlayerMode : int32_t
{
    Invalid = -1,
    FiveVsFive = 0,
    FiveVsAi,
    FiveVsEasyAi,
    OneVsOne,
    TwoVsTwo,
    OneVsAi,
};
constexpr int32_t kQorMatchMakingPlayerModeCount = 6;
const EnumNames& GetEnumNames(QorMatchMakingPlayerMode);

// One value says yes and ten give a reason for no, so compare with CanStart; a non-zero value is a
// refusal.
enum class QorMatchMakingCanStartSearchingResult : int32_t
{
    Invalid = -1,
    CanStart = 0,
    EmptyRequest,
    NotLoggedIn,
    MatchMakingDisabled,
    IsSearching,
    IsProvisioning,
    HasGameToRejoin,
    NotPartyLeader,
    PartyTooLarge,
    PartyTooLargeForSmallUserBase,
    PlayingGame,
};
constexpr int32_t kQorMatchMakingCanStartSearchingResultCount = 11;
const EnumNames& GetEnumNames(QorMatchMakingCanStartSearchingResult);

// QorTwitchStreamRewarder::GetCanGiveReward tests the reasons in this order and returns the first
// that holds, or CanGive when none does.
enum class QorTwitchStreamCanGiveRewardResult : int32_t
{
    Invalid = -1,
    CanGive = 0,
    NotLoggedIn,
    NotEverAllowedToGiveRewards,
    // Also given while the answer to an earlier reward request is awaited, whatever the next give
    // time.
    NotTime,
    NotEnoughViewers,
    NotEnoughEligableViewers,
};
constexpr int32_t kQorTwitchStreamCanGiveRewardResultCount = 6;
const EnumNames& GetEnumNames(QorTwitchStreamCanGiveRewardResult);

// No value stands for success: 0 is already a failure, so a variable without a reason needs
// Invalid and not zero.
enum class QorLoginFailedReason : int32_t
{
    Invalid = -1,
    FailedServerStatusIsNotOnline = 0,
    FailedGameVersionDoesNotMatch,
    FailedToConnect,
    FailedToGetSteamAutheticationTicket,
    FailedToRecieveLoginResponse,
    FailedAccountIsBanned,
    FailedSteamAuthenticationOnServer,
    FailedInternalServerError,
};
constexpr int32_t kQorLoginFailedReasonCount = 8;
const EnumNames& GetEnumNames(QorLoginFailedReason);

enum class QorChatMessageType : int32_t
{
    Invalid = -1,
    SenderName = 0,
    MessageReceived,
    GameJoined,
    MemberJoined,
    MemberLeft,
    SystemNotification,
    SystemWarning,
};
constexpr int32_t kQorChatMessageTypeCount = 7;
const EnumNames& GetEnumNames(QorChatMessageType);

// Default is 6, not 0; a zero-initialised variable would read as Self.
enum class QorChatMemberColorType : int32_t
{
    Invalid = -1,
    Self = 0,
    Developer,
    PsuedoDeveloper,
    Friend,
    PartyLeader,
    PartyMember,
    Default,
};
constexpr int32_t kQorChatMemberColorTypeCount = 7;
const EnumNames& GetEnumNames(QorChatMemberColorType);

enum class QorTransactionType : int32_t
{
    Invalid = -1,
    SteamPurchase = 0,
    RedeemKey,
    InheritSteamDlc,
    SteamTradeSetUnowned,
    SteamTradeSetOwned,
    NewAccount,
    FriendReferalAccepted,
    FriendReferalCompleted,
    CraftSkin,
    ActivateBoost,
    OpenBundle,
    Management,
    UnlockChest,
    GameReward,
    CraftGear,
    PlayerLevelIncreasedReward,
    KarmaLevelIncreasedReward,
    SteamGrantPromoItem,
    SteamCloneAsset,
    FriendRecruitment,
    FirstWinOfTheDayReward,
    CreateLoreBook,
    TwitchStreamReward,
    TwitterRegisterUserNameReward,
    TutorialCompletedReward,
    CollectBountyReward,
};
constexpr int32_t kQorTransactionTypeCount = 26;
const EnumNames& GetEnumNames(QorTransactionType);
