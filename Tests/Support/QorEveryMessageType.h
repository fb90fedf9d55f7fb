// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// Hands visitor a std::type_identity of every message class, in id order.
#pragma once

#include "Game/Qor/Generated/AccountKarmaLevelNotify.h"
#include "Game/Qor/Generated/AccountWarningNotify.h"
#include "Game/Qor/Generated/ActivateBountyRequest.h"
#include "Game/Qor/Generated/ActivateBountyResponse.h"
#include "Game/Qor/Generated/AddAccountFeedbackRequest.h"
#include "Game/Qor/Generated/AddAccountFeedbackResponse.h"
#include "Game/Qor/Generated/AddBugReportRequest.h"
#include "Game/Qor/Generated/AddBugReportResponse.h"
#include "Game/Qor/Generated/AddGamePerformanceReportRequest.h"
#include "Game/Qor/Generated/AddGamePerformanceReportResponse.h"
#include "Game/Qor/Generated/AnswerGameAssemblyRequest.h"
#include "Game/Qor/Generated/AnswerGameAssemblyResponse.h"
#include "Game/Qor/Generated/AnswerPartyInviteRequest.h"
#include "Game/Qor/Generated/AnswerPartyInviteResponse.h"
#include "Game/Qor/Generated/AppealAccountWarningRequest.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Qor/Generated/BountyPointsChangedNotify.h"
#include "Game/Qor/Generated/ChangeAccountWarningLevelRequest.h"
#include "Game/Qor/Generated/ChangeAccountWarningLevelResponse.h"
#include "Game/Qor/Generated/ChangePartyLeaderRequest.h"
#include "Game/Qor/Generated/ChangePartyLeaderResponse.h"
#include "Game/Qor/Generated/ChannelMemberJoined.h"
#include "Game/Qor/Generated/ChannelMemberLeft.h"
#include "Game/Qor/Generated/ChatReceived.h"
#include "Game/Qor/Generated/CompleteBountyRequest.h"
#include "Game/Qor/Generated/CompleteBountyResponse.h"
#include "Game/Qor/Generated/CreateCustomGameRequest.h"
#include "Game/Qor/Generated/CreateCustomGameResponse.h"
#include "Game/Qor/Generated/CreatePartyRequest.h"
#include "Game/Qor/Generated/CreatePartyResponse.h"
#include "Game/Qor/Generated/DeactivateBountyRequest.h"
#include "Game/Qor/Generated/DeactivateBountyResponse.h"
#include "Game/Qor/Generated/FinalizePurchaseRequest.h"
#include "Game/Qor/Generated/FinalizePurchaseResponse.h"
#include "Game/Qor/Generated/FriendRecruitmentCompleted.h"
#include "Game/Qor/Generated/GameAssemblyAnsweredNotify.h"
#include "Game/Qor/Generated/GameAssemblyStartedNotify.h"
#include "Game/Qor/Generated/GameFinishedChangesApplied.h"
#include "Game/Qor/Generated/GameInstanceConnected.h"
#include "Game/Qor/Generated/GameInstanceGameFinished.h"
#include "Game/Qor/Generated/GameInstanceGameStarted.h"
#include "Game/Qor/Generated/GameInstanceLobbyModeChanged.h"
#include "Game/Qor/Generated/GameInstanceLobbySlotsChanged.h"
#include "Game/Qor/Generated/GameInstancePlayerBountyPointsChanged.h"
#include "Game/Qor/Generated/GameInstancePlayerDisconnected.h"
#include "Game/Qor/Generated/GameInstancePlayerFailedToJoin.h"
#include "Game/Qor/Generated/GameInstancePlayerJoined.h"
#include "Game/Qor/Generated/GameProvisionCompletedNotify.h"
#include "Game/Qor/Generated/GameProvisionFailedNotify.h"
#include "Game/Qor/Generated/GetCustomGamesRequest.h"
#include "Game/Qor/Generated/GetCustomGamesResponse.h"
#include "Game/Qor/Generated/GetRejoinGameInfoRequest.h"
#include "Game/Qor/Generated/GetRejoinGameInfoResponse.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardRequest.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardResponse.h"
#include "Game/Qor/Generated/GlobalChatReceived.h"
#include "Game/Qor/Generated/InitializePurchaseRequest.h"
#include "Game/Qor/Generated/InitializePurchaseResponse.h"
#include "Game/Qor/Generated/JoinChannelRequest.h"
#include "Game/Qor/Generated/JoinChannelResponse.h"
#include "Game/Qor/Generated/KickPartyMemberRequest.h"
#include "Game/Qor/Generated/KickPartyMemberResponse.h"
#include "Game/Qor/Generated/KickedFromParty.h"
#include "Game/Qor/Generated/LeaveChannelRequest.h"
#include "Game/Qor/Generated/LeaveChannelResponse.h"
#include "Game/Qor/Generated/LeavePartyRequest.h"
#include "Game/Qor/Generated/LeavePartyResponse.h"
#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/LogoutNotify.h"
#include "Game/Qor/Generated/LogoutRequest.h"
#include "Game/Qor/Generated/LogoutResponse.h"
#include "Game/Qor/Generated/MatchAbortedNotify.h"
#include "Game/Qor/Generated/MatchSearchRequeuedNotify.h"
#include "Game/Qor/Generated/MatchSearchStartedNotify.h"
#include "Game/Qor/Generated/MatchSearchStoppedNotify.h"
#include "Game/Qor/Generated/PartyChanged.h"
#include "Game/Qor/Generated/PartyInviteDeclined.h"
#include "Game/Qor/Generated/PartyInviteReceived.h"
#include "Game/Qor/Generated/PartyMemberSuggested.h"
#include "Game/Qor/Generated/PingRequest.h"
#include "Game/Qor/Generated/PingResponse.h"
#include "Game/Qor/Generated/ProvisionGameRequest.h"
#include "Game/Qor/Generated/ProvisionGameResponse.h"
#include "Game/Qor/Generated/RateGameRequest.h"
#include "Game/Qor/Generated/RateGameResponse.h"
#include "Game/Qor/Generated/RateTwitchStreamRequest.h"
#include "Game/Qor/Generated/RateTwitchStreamResponse.h"
#include "Game/Qor/Generated/RegisterCompletedLastHitChallengeRequest.h"
#include "Game/Qor/Generated/RegisterCompletedLastHitChallengeResponse.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialRequest.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialResponse.h"
#include "Game/Qor/Generated/RegisterTwitchUserNameRequest.h"
#include "Game/Qor/Generated/RegisterTwitchUserNameResponse.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameRequest.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameResponse.h"
#include "Game/Qor/Generated/RequeueMatchSearchRequest.h"
#include "Game/Qor/Generated/RequeueMatchSearchResponse.h"
#include "Game/Qor/Generated/SaveHeroKitRequest.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/Generated/SendChatRequest.h"
#include "Game/Qor/Generated/SendChatResponse.h"
#include "Game/Qor/Generated/SendFriendRecruitmentRequest.h"
#include "Game/Qor/Generated/SendFriendRecruitmentResponse.h"
#include "Game/Qor/Generated/SendPartyInviteRequest.h"
#include "Game/Qor/Generated/SendPartyInviteResponse.h"
#include "Game/Qor/Generated/SocketDisconnected.h"
#include "Game/Qor/Generated/StartMatchSearchRequest.h"
#include "Game/Qor/Generated/StartMatchSearchResponse.h"
#include "Game/Qor/Generated/StopMatchSearchRequest.h"
#include "Game/Qor/Generated/StopMatchSearchResponse.h"
#include "Game/Qor/Generated/SuggestPartyMemberRequest.h"
#include "Game/Qor/Generated/SuggestPartyMemberResponse.h"
#include "Game/Qor/Generated/TradeNotify.h"
#include "Game/Qor/Generated/TwitchStreamRatedNotify.h"
#include "Game/Qor/Generated/TwitchStreamRewardReceivedNotify.h"
#include "Game/Qor/Generated/UseGoodRequest.h"
#include "Game/Qor/Generated/UseGoodResponse.h"

#include <type_traits>

// Calls one visitor with an empty tag object for each message class, so a test can run the same
// check over the whole protocol without naming the classes itself. The visitor must accept each of
// the tag types, which a generic lambda does, and it reads the class back as the tag's nested
// type. The calls run one after another on the caller's thread, on the same visitor object, so
// what it captures or stores carries over from one class to the next. It is called as an lvalue
// and not forwarded, since it is needed again for the following call.
template <typename Visitor>
void ForEveryQorMessageType(Visitor&& visitor)
{
    // The braces create the tag, not a message: no message constructor runs here, so a visitor
    // that needs an instance has to make one. The tag is a temporary, so a visitor may take it by
    // value, by const reference or by rvalue reference, but not by a plain non-const reference
    // such as auto&.
    visitor(std::type_identity<Qor::LoginRequest>{});
    visitor(std::type_identity<Qor::LoginResponse>{});
    visitor(std::type_identity<Qor::LogoutRequest>{});
    visitor(std::type_identity<Qor::LogoutResponse>{});
    // This fifth call has no partner and breaks the request and response rhythm of the first four.
    // A visitor must not tell the kinds apart by odd or even position: counting from 1,
    // LoginRequest is 1 and LogoutRequest is 3, but PingRequest is 6.
    visitor(std::type_identity<Qor::LogoutNotify>{});
    visitor(std::type_identity<Qor::PingRequest>{});
    visitor(std::type_identity<Qor::PingResponse>{});
    visitor(std::type_identity<Qor::SendChatRequest>{});
    visitor(std::type_identity<Qor::SendChatResponse>{});
    // Each tag type makes a separate instantiation of a generic visitor's call operator. A static
    // local variable inside such a lambda therefore exists once per message class and is not
    // shared between calls; a running count or a set of ids seen so far belongs in a captured
    // variable or a member.
    visitor(std::type_identity<Qor::ChatReceived>{});
    visitor(std::type_identity<Qor::GlobalChatReceived>{});
    visitor(std::type_identity<Qor::CreateCustomGameRequest>{});
    visitor(std::type_identity<Qor::CreateCustomGameResponse>{});
    visitor(std::type_identity<Qor::GetCustomGamesRequest>{});
    // The visitor's return value is discarded, so returning false does not end the walk. If a
    // check fails here, the remaining classes are still visited unless the visitor throws, in
    // which case the exception leaves the function and the later calls are skipped.
    visitor(std::type_identity<Qor::GetCustomGamesResponse>{});
    visitor(std::type_identity<Qor::AnswerGameAssemblyRequest>{});
    visitor(std::type_identity<Qor::AnswerGameAssemblyResponse>{});
    // Five classes in a row, calls 18 to 22, are neither request nor response. A visitor that
    // remembers the last request in order to match it with a response should not assume that the
    // very next call brings something related to it.
    visitor(std::type_identity<Qor::GameAssemblyStartedNotify>{});
    visitor(std::type_identity<Qor::GameAssemblyAnsweredNotify>{});
    visitor(std::type_identity<Qor::GameProvisionCompletedNotify>{});
    visitor(std::type_identity<Qor::GameProvisionFailedNotify>{});
    visitor(std::type_identity<Qor::GameFinishedChangesApplied>{});
    visitor(std::type_identity<Qor::GetRejoinGameInfoRequest>{});
    visitor(std::type_identity<Qor::GetRejoinGameInfoResponse>{});
    visitor(std::type_identity<Qor::RateGameRequest>{});
    visitor(std::type_identity<Qor::RateGameResponse>{});
    visitor(std::type_identity<Qor::StartMatchSearchRequest>{});
    visitor(std::type_identity<Qor::StartMatchSearchResponse>{});
    visitor(std::type_identity<Qor::StopMatchSearchRequest>{});
    visitor(std::type_identity<Qor::StopMatchSearchResponse>{});
    visitor(std::type_identity<Qor::RequeueMatchSearchRequest>{});
    visitor(std::type_identity<Qor::RequeueMatchSearchResponse>{});
    // Another unpaired run, calls 33 to 36, before the pairs resume at call 37. The pairing itself
    // holds through the whole list: each class named as a request is followed directly by the
    // response of the same name, so a visitor can pair them by looking one call back.
    visitor(std::type_identity<Qor::MatchSearchStartedNotify>{});
    visitor(std::type_identity<Qor::MatchSearchStoppedNotify>{});
    visitor(std::type_identity<Qor::MatchSearchRequeuedNotify>{});
    visitor(std::type_identity<Qor::MatchAbortedNotify>{});
    visitor(std::type_identity<Qor::RegisterCompletedLastHitChallengeRequest>{});
    visitor(std::type_identity<Qor::RegisterCompletedLastHitChallengeResponse>{});
    visitor(std::type_identity<Qor::InitializePurchaseRequest>{});
    visitor(std::type_identity<Qor::InitializePurchaseResponse>{});
    visitor(std::type_identity<Qor::FinalizePurchaseRequest>{});
    visitor(std::type_identity<Qor::FinalizePurchaseResponse>{});
    visitor(std::type_identity<Qor::SaveHeroKitRequest>{});
    visitor(std::type_identity<Qor::SaveHeroKitResponse>{});
    visitor(std::type_identity<Qor::CreatePartyRequest>{});
    visitor(std::type_identity<Qor::CreatePartyResponse>{});
    visitor(std::type_identity<Qor::LeavePartyRequest>{});
    visitor(std::type_identity<Qor::LeavePartyResponse>{});
    visitor(std::type_identity<Qor::SendPartyInviteRequest>{});
    visitor(std::type_identity<Qor::SendPartyInviteResponse>{});
    visitor(std::type_identity<Qor::AnswerPartyInviteRequest>{});
    visitor(std::type_identity<Qor::AnswerPartyInviteResponse>{});
    // These names end in neither Request, Response nor Notify, as with ChatReceived above. Sorting
    // classes by the ending of their name needs a fallback for such cases, or they would silently
    // drop out of a check.
    visitor(std::type_identity<Qor::PartyChanged>{});
    visitor(std::type_identity<Qor::PartyInviteReceived>{});
    visitor(std::type_identity<Qor::PartyInviteDeclined>{});
    visitor(std::type_identity<Qor::KickPartyMemberRequest>{});
    visitor(std::type_identity<Qor::KickPartyMemberResponse>{});
    // A single unpaired class between two pairs. KickPartyMemberResponse is call 57, this one 58
    // and ChangePartyLeaderRequest 59, so here requests move from even to odd positions.
    visitor(std::type_identity<Qor::KickedFromParty>{});
    visitor(std::type_identity<Qor::ChangePartyLeaderRequest>{});
    visitor(std::type_identity<Qor::ChangePartyLeaderResponse>{});
    visitor(std::type_identity<Qor::SuggestPartyMemberRequest>{});
    visitor(std::type_identity<Qor::SuggestPartyMemberResponse>{});
    visitor(std::type_identity<Qor::PartyMemberSuggested>{});
    visitor(std::type_identity<Qor::UseGoodRequest>{});
    visitor(std::type_identity<Qor::UseGoodResponse>{});
    // A visitor that needs different handling for some classes has to choose at compile time, with
    // if constexpr or an overload. With an ordinary if, both branches are compiled for each class,
    // and code using a field that only one class has would fail to build for the others.
    visitor(std::type_identity<Qor::AddAccountFeedbackRequest>{});
    visitor(std::type_identity<Qor::AddAccountFeedbackResponse>{});
    visitor(std::type_identity<Qor::ChangeAccountWarningLevelRequest>{});
    visitor(std::type_identity<Qor::ChangeAccountWarningLevelResponse>{});
    visitor(std::type_identity<Qor::AppealAccountWarningRequest>{});
    visitor(std::type_identity<Qor::AppealAccountWarningResponse>{});
    visitor(std::type_identity<Qor::AccountWarningNotify>{});
    visitor(std::type_identity<Qor::AccountKarmaLevelNotify>{});
    visitor(std::type_identity<Qor::TradeNotify>{});
    visitor(std::type_identity<Qor::JoinChannelRequest>{});
    visitor(std::type_identity<Qor::JoinChannelResponse>{});
    visitor(std::type_identity<Qor::LeaveChannelRequest>{});
    visitor(std::type_identity<Qor::LeaveChannelResponse>{});
    // Left comes before Joined here, while the includes above are alphabetical and have them the
    // other way round. The order of the calls carries meaning and the order of the includes does
    // not, so sorting these lines would change what an order-sensitive visitor sees.
    visitor(std::type_identity<Qor::ChannelMemberLeft>{});
    visitor(std::type_identity<Qor::ChannelMemberJoined>{});
    visitor(std::type_identity<Qor::AddBugReportRequest>{});
    visitor(std::type_identity<Qor::AddBugReportResponse>{});
    visitor(std::type_identity<Qor::AddGamePerformanceReportRequest>{});
    visitor(std::type_identity<Qor::AddGamePerformanceReportResponse>{});
    visitor(std::type_identity<Qor::SendFriendRecruitmentRequest>{});
    visitor(std::type_identity<Qor::SendFriendRecruitmentResponse>{});
    visitor(std::type_identity<Qor::FriendRecruitmentCompleted>{});
    // RegisterTwitchUserName, calls 88 and 89, and RegisterTwitterUserName, calls 96 and 97,
    // differ by a few letters. Swapping them would still compile and still visit each class once,
    // so only a visitor that checks the order would notice.
    visitor(std::type_identity<Qor::RegisterTwitchUserNameRequest>{});
    visitor(std::type_identity<Qor::RegisterTwitchUserNameResponse>{});
    visitor(std::type_identity<Qor::GiveTwitchStreamRewardRequest>{});
    visitor(std::type_identity<Qor::GiveTwitchStreamRewardResponse>{});
    visitor(std::type_identity<Qor::TwitchStreamRewardReceivedNotify>{});
    visitor(std::type_identity<Qor::RateTwitchStreamRequest>{});
    visitor(std::type_identity<Qor::RateTwitchStreamResponse>{});
    visitor(std::type_identity<Qor::TwitchStreamRatedNotify>{});
    visitor(std::type_identity<Qor::RegisterTwitterUserNameRequest>{});
    visitor(std::type_identity<Qor::RegisterTwitterUserNameResponse>{});
    // The similarly named RegisterCompletedLastHitChallenge pair stands much earlier, at calls 37
    // and 38. Related names are not kept together, so a class is best looked up by its full name
    // and not by its neighbours.
    visitor(std::type_identity<Qor::RegisterCompletedTutorialRequest>{});
    visitor(std::type_identity<Qor::RegisterCompletedTutorialResponse>{});
    visitor(std::type_identity<Qor::ActivateBountyRequest>{});
    visitor(std::type_identity<Qor::ActivateBountyResponse>{});
    visitor(std::type_identity<Qor::CompleteBountyRequest>{});
    visitor(std::type_identity<Qor::CompleteBountyResponse>{});
    visitor(std::type_identity<Qor::DeactivateBountyRequest>{});
    visitor(std::type_identity<Qor::DeactivateBountyResponse>{});
    // A different class from GameInstancePlayerBountyPointsChanged, the last one visited. Each has
    // its own tag type, so an overload written for one does not catch the other.
    visitor(std::type_identity<Qor::BountyPointsChangedNotify>{});
    visitor(std::type_identity<Qor::SocketDisconnected>{});
    // The last request and response pair, calls 108 and 109. In total the list holds 41 such pairs
    // and 36 classes without a partner, 118 calls in all.
    visitor(std::type_identity<Qor::ProvisionGameRequest>{});
    visitor(std::type_identity<Qor::ProvisionGameResponse>{});
    // From here to the end come nine unpaired classes, calls 110 to 118, so a visitor holding back
    // a request until its response arrives has nothing left to wait for.
    visitor(std::type_identity<Qor::GameInstanceConnected>{});
    visitor(std::type_identity<Qor::GameInstanceGameStarted>{});
    visitor(std::type_identity<Qor::GameInstanceGameFinished>{});
    visitor(std::type_identity<Qor::GameInstanceLobbyModeChanged>{});
    visitor(std::type_identity<Qor::GameInstanceLobbySlotsChanged>{});
    visitor(std::type_identity<Qor::GameInstancePlayerJoined>{});
    visitor(std::type_identity<Qor::GameInstancePlayerFailedToJoin>{});
    visitor(std::type_identity<Qor::GameInstancePlayerDisconnected>{});
    // After this call a counter captured by reference and started at 0 stands at 118. The function
    // returns nothing, so results must live outside the visitor or in a visitor passed as a named
    // object; one passed as a temporary is gone once the calling expression ends. A test that
    // compares neighbouring ids makes 117 comparisons, as the first class has no predecessor.
    visitor(std::type_identity<Qor::GameInstancePlayerBountyPointsChanged>{});
}
