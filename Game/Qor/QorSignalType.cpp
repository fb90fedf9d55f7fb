#include "Game/Qor/QorSignalType.h"

// Spelled out rather than listed: the numbers are fixed and some have no name.
DEFINE_ENUM_NAMES(
    QorSignalType, kQorSignalTypeCount, kEnumInvalidNamed, kEnumUnnamedIsEmpty, "ClientReset", "Disconnected",
    "ConnectFailed", "LoginSucceeded", "LoginFailed", "LoggedOutByServer", "ChatLineReceived", "GlobalChatLineReceived",
    "SendChatResponded", "GameProvisionFailed", "CreateCustomGameFailed", "StartMatchSearchFailed",
    "MatchSearchStarted", "MatchSearchRequeued", "MatchSearchStopped", "MatchAborted", "CustomGamesChanged", nullptr,
    nullptr, nullptr, "PurchaseInitializeFailed", "PurchaseFinalizeFailed", "GoodPurchased",
    "PurchaseNeedsSteamOverlay", nullptr, nullptr, "AccountChanged", "PlayerHeroKitsReceived", "PlayerGoodsReceived",
    "GoodAssetIdReceived", "PlayerGameSummariesReceived", "SteamUserInfoReceived", "PlayerTransactionsReceived",
    "LastHitChallengesReceived", "LastHitChallengeHeroGameReportReceived", "StoreGoodsReceived", "StoreReceived",
    "ChannelListReceived", "GameReceived", "BlogReceived", "TwitchUserReceived", "ChannelChattersReceived",
    "HighestRatedGamesReceived", "AvailableBountiesReceived", nullptr, "UseGoodResponded", "GameResultsApplied",
    "AddAccountFeedbackResponded", "TradeReceived", "AccountWarningReceived", "LevelRewardsReady", "KarmaRewardsReady",
    "PartyMembershipChanged", "SendPartyInviteResponded", "AnswerPartyInviteResponded", "PartyInviteRejected",
    "PartyLeaderChanged", "PartyMemberJoined", "PartyMemberLeft", "ChannelJoined", "JoinChannelFailed",
    "ChannelAlreadyJoined", "ChannelLeft", "PartyMemberSuggestionsChanged", "PartyMemberSuggestionAdded",
    "PartyInvitationsChanged", "HeroKitChanged", "AddBugReportResponded", "SendFriendRecruitmentResponded",
    "GameAssemblyStarted", "GameAssemblyAccepted", "GameAssemblyDeclined", "GiveTwitchStreamRewardResponded",
    "TwitchStreamRewardReceived", "RecordedGameDownloaded", "TwitchStreamRated", "RegisterTwitterUserNameFailed",
    "TutorialCompletionRegistered", "LastHitChallengeNewHighScore", "AppealAccountWarningResponded", "BountyActivated",
    "BountyDeactivated", "BountyProgressChanged", "BountyCompleted")
