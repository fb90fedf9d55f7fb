// Results and kinds of the online-service client's resources: bounties, stream ratings, recorded
// games, matchmaking, log-in, chat and transactions.
#pragma once

#include "Core/Type/EnumNames.h"

// Each enum here is kept as a list macro that takes the name of another macro, VALUE, and applies
// it to every entry, so the entries are written once and whatever is generated from them stays in
// step. An entry's place in the list is its number: CanActivate is 0, NoSpace 1, AlreadyActivated
// 2, AlreadyCompleted 3 and BeingActivated 4. Inserting or reordering entries renumbers those
// behind them, which matters wherever the number itself is stored, sent or used as a table index;
// QorMessageFieldWriter, for one, passes enums to WriteEnumNumber. The backslashes join the list
// into one macro, so no line comment may stand between the entries.
#define QOR_CAN_ACTIVATE_BOUNTY_RESULT_VALUES(VALUE) \
    VALUE(CanActivate)                               \
    VALUE(NoSpace)                                   \
    VALUE(AlreadyActivated)                          \
    VALUE(AlreadyCompleted)                          \
    VALUE(BeingActivated)
// Turns the list above into the enum type and its count constant, here 5 for the five entries.
// Valid values run from 0 to count - 1, so a loop or a table sized by the count covers them all.
// Invalid stands outside the list and has no name, so code must test for it before it indexes a
// table or prints the value. An entry's spelling is also the text ToString gives, so renaming one
// changes the text for any code that prints or matches it. The other enums in this header are
// built in the same way.
DEFINE_LISTED_ENUM(QorCanActivateBountyResult, kQorCanActivateBountyResultCount, QOR_CAN_ACTIVATE_BOUNTY_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_CAN_RATE_GAME_RESULT_VALUES(VALUE) \
    VALUE(CanRate)                             \
    VALUE(AlreadyRated)                        \
    VALUE(InvalidGameId)
DEFINE_LISTED_ENUM(QorCanRateGameResult, kQorCanRateGameResultCount, QOR_CAN_RATE_GAME_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_CAN_RATE_TWITCH_STREAM_RESULT_VALUES(VALUE) \
    VALUE(CanRate)                                      \
    VALUE(NoAccountFound)                               \
    VALUE(IsSelf)                                       \
    VALUE(AlreadyRated)                                 \
    VALUE(HasWarningLevel)
DEFINE_LISTED_ENUM(QorCanRateTwitchStreamResult, kQorCanRateTwitchStreamResultCount,
                   QOR_CAN_RATE_TWITCH_STREAM_RESULT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_CAN_WATCH_RECORDED_GAME_RESULT_VALUES(VALUE) \
    VALUE(CanWatch)                                      \
    VALUE(FileDoesNotExist)                              \
    VALUE(VersionDoesNotMatch)                           \
    VALUE(DownloadingFile)                               \
    VALUE(GameAlreadyStarted)
DEFINE_LISTED_ENUM(QorCanWatchRecordedGameResult, kQorCanWatchRecordedGameResultCount,
                   QOR_CAN_WATCH_RECORDED_GAME_RESULT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_MAKING_GAME_MODE_VALUES(VALUE) \
    VALUE(Siege)                                 \
    VALUE(Duel)
DEFINE_LISTED_ENUM(QorMatchMakingGameMode, kQorMatchMakingGameModeCount, QOR_MATCH_MAKING_GAME_MODE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_MAKING_PLAYER_MODE_VALUES(VALUE) \
    VALUE(FiveVsFive)                              \
    VALUE(FiveVsAi)                                \
    VALUE(FiveVsEasyAi)                            \
    VALUE(OneVsOne)                                \
    VALUE(TwoVsTwo)                                \
    VALUE(OneVsAi)
DEFINE_LISTED_ENUM(QorMatchMakingPlayerMode, kQorMatchMakingPlayerModeCount, QOR_MATCH_MAKING_PLAYER_MODE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_MATCH_MAKING_CAN_START_SEARCHING_RESULT_VALUES(VALUE) \
    VALUE(CanStart)                                               \
    VALUE(EmptyRequest)                                           \
    VALUE(NotLoggedIn)                                            \
    VALUE(MatchMakingDisabled)                                    \
    VALUE(IsSearching)                                            \
    VALUE(IsProvisioning)                                         \
    VALUE(HasGameToRejoin)                                        \
    VALUE(NotPartyLeader)                                         \
    VALUE(PartyTooLarge)                                          \
    VALUE(PartyTooLargeForSmallUserBase)                          \
    VALUE(PlayingGame)
DEFINE_LISTED_ENUM(QorMatchMakingCanStartSearchingResult, kQorMatchMakingCanStartSearchingResultCount,
                   QOR_MATCH_MAKING_CAN_START_SEARCHING_RESULT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_TWITCH_STREAM_CAN_GIVE_REWARD_RESULT_VALUES(VALUE) \
    VALUE(CanGive)                                             \
    VALUE(NotLoggedIn)                                         \
    VALUE(NotEverAllowedToGiveRewards)                         \
    VALUE(NotTime)                                             \
    VALUE(NotEnoughViewers)                                    \
    VALUE(NotEnoughEligableViewers)
DEFINE_LISTED_ENUM(QorTwitchStreamCanGiveRewardResult, kQorTwitchStreamCanGiveRewardResultCount,
                   QOR_TWITCH_STREAM_CAN_GIVE_REWARD_RESULT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_LOGIN_FAILED_REASON_VALUES(VALUE)  \
    VALUE(FailedServerStatusIsNotOnline)       \
    VALUE(FailedGameVersionDoesNotMatch)       \
    VALUE(FailedToConnect)                     \
    VALUE(FailedToGetSteamAutheticationTicket) \
    VALUE(FailedToRecieveLoginResponse)        \
    VALUE(FailedAccountIsBanned)               \
    VALUE(FailedSteamAuthenticationOnServer)   \
    VALUE(FailedInternalServerError)
DEFINE_LISTED_ENUM(QorLoginFailedReason, kQorLoginFailedReasonCount, QOR_LOGIN_FAILED_REASON_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_CHAT_MESSAGE_TYPE_VALUES(VALUE) \
    VALUE(SenderName)                       \
    VALUE(MessageReceived)                  \
    VALUE(GameJoined)                       \
    VALUE(MemberJoined)                     \
    VALUE(MemberLeft)                       \
    VALUE(SystemNotification)               \
    VALUE(SystemWarning)
DEFINE_LISTED_ENUM(QorChatMessageType, kQorChatMessageTypeCount, QOR_CHAT_MESSAGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define QOR_CHAT_MEMBER_COLOR_TYPE_VALUES(VALUE) \
    VALUE(Self)                                  \
    VALUE(Developer)                             \
    VALUE(PsuedoDeveloper)                       \
    VALUE(Friend)                                \
    VALUE(PartyLeader)                           \
    VALUE(PartyMember)                           \
    VALUE(Default)
DEFINE_LISTED_ENUM(QorChatMemberColorType, kQorChatMemberColorTypeCount, QOR_CHAT_MEMBER_COLOR_TYPE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define QOR_TRANSACTION_TYPE_VALUES(VALUE) \
    VALUE(SteamPurchase)                   \
    VALUE(RedeemKey)                       \
    VALUE(InheritSteamDlc)                 \
    VALUE(SteamTradeSetUnowned)            \
    VALUE(SteamTradeSetOwned)              \
    VALUE(NewAccount)                      \
    VALUE(FriendReferalAccepted)           \
    VALUE(FriendReferalCompleted)          \
    VALUE(CraftSkin)                       \
    VALUE(ActivateBoost)                   \
    VALUE(OpenBundle)                      \
    VALUE(Management)                      \
    VALUE(UnlockChest)                     \
    VALUE(GameReward)                      \
    VALUE(CraftGear)                       \
    VALUE(PlayerLevelIncreasedReward)      \
    VALUE(KarmaLevelIncreasedReward)       \
    VALUE(SteamGrantPromoItem)             \
    VALUE(SteamCloneAsset)                 \
    VALUE(FriendRecruitment)               \
    VALUE(FirstWinOfTheDayReward)          \
    VALUE(CreateLoreBook)                  \
    VALUE(TwitchStreamReward)              \
    VALUE(TwitterRegisterUserNameReward)   \
    VALUE(TutorialCompletedReward)         \
    VALUE(CollectBountyReward)
DEFINE_LISTED_ENUM(QorTransactionType, kQorTransactionTypeCount, QOR_TRANSACTION_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
