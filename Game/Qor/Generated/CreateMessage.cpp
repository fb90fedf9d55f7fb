// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#include "Game/Qor/Generated/CreateMessage.h"

#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"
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

#include <new>

namespace
{
using QorMessageFactory = Qor::Message* (*)();

// Makes a default message of one type and returns it as the base type. Each instantiation has the
// same signature whatever T is, which is what lets the table below hold plain function pointers
// and choose the type by number at run time. T has to derive from Qor::Message and have a
// constructor without arguments, or the table does not compile. The caller gets a raw pointer that
// it must delete, and deleting it through the base type relies on Message having a virtual
// destructor.
template <typename T>
Qor::Message* NewMessage()
{
    // Asked before anything is allocated. When it answers true the function gives null, the same
    // result as when memory has run out, so callers need only one path for both.
    if (IsAllocationToFail())
        return nullptr;
    // The nothrow form gives null instead of throwing std::bad_alloc when there is no memory for
    // the object, and the constructor is then not run. It covers only the allocation of T itself:
    // an exception thrown by T's constructor would still pass through. The new message holds its
    // default values, for example gameId 0 and isAccepted false in an AnswerGameAssemblyRequest,
    // until something fills it.
    return new (std::nothrow) T();
}

// By id; null where the number has no message.
constexpr QorMessageFactory kQorMessageFactories[Qor::kMessageIdCount] = {
    &NewMessage<Qor::LoginRequest>,
    &NewMessage<Qor::LoginResponse>,
    &NewMessage<Qor::LogoutRequest>,
    &NewMessage<Qor::LogoutResponse>,
    &NewMessage<Qor::LogoutNotify>,
    &NewMessage<Qor::PingRequest>,
    &NewMessage<Qor::PingResponse>,
    &NewMessage<Qor::SendChatRequest>,
    &NewMessage<Qor::SendChatResponse>,
    &NewMessage<Qor::ChatReceived>,
    &NewMessage<Qor::GlobalChatReceived>,
    &NewMessage<Qor::CreateCustomGameRequest>,
    &NewMessage<Qor::CreateCustomGameResponse>,
    &NewMessage<Qor::GetCustomGamesRequest>,
    &NewMessage<Qor::GetCustomGamesResponse>,
    &NewMessage<Qor::AnswerGameAssemblyRequest>,
    &NewMessage<Qor::AnswerGameAssemblyResponse>,
    &NewMessage<Qor::GameAssemblyStartedNotify>,
    &NewMessage<Qor::GameAssemblyAnsweredNotify>,
    &NewMessage<Qor::GameProvisionCompletedNotify>,
    &NewMessage<Qor::GameProvisionFailedNotify>,
    &NewMessage<Qor::GameFinishedChangesApplied>,
    &NewMessage<Qor::GetRejoinGameInfoRequest>,
    &NewMessage<Qor::GetRejoinGameInfoResponse>,
    &NewMessage<Qor::RateGameRequest>,
    &NewMessage<Qor::RateGameResponse>,
    &NewMessage<Qor::StartMatchSearchRequest>,
    &NewMessage<Qor::StartMatchSearchResponse>,
    &NewMessage<Qor::StopMatchSearchRequest>,
    &NewMessage<Qor::StopMatchSearchResponse>,
    &NewMessage<Qor::RequeueMatchSearchRequest>,
    &NewMessage<Qor::RequeueMatchSearchResponse>,
    &NewMessage<Qor::MatchSearchStartedNotify>,
    &NewMessage<Qor::MatchSearchStoppedNotify>,
    &NewMessage<Qor::MatchSearchRequeuedNotify>,
    &NewMessage<Qor::MatchAbortedNotify>,
    &NewMessage<Qor::RegisterCompletedLastHitChallengeRequest>,
    &NewMessage<Qor::RegisterCompletedLastHitChallengeResponse>,
    &NewMessage<Qor::InitializePurchaseRequest>,
    &NewMessage<Qor::InitializePurchaseResponse>,
    &NewMessage<Qor::FinalizePurchaseRequest>,
    &NewMessage<Qor::FinalizePurchaseResponse>,
    nullptr,
    nullptr,
    &NewMessage<Qor::SaveHeroKitRequest>,
    &NewMessage<Qor::SaveHeroKitResponse>,
    &NewMessage<Qor::CreatePartyRequest>,
    &NewMessage<Qor::CreatePartyResponse>,
    &NewMessage<Qor::LeavePartyRequest>,
    &NewMessage<Qor::LeavePartyResponse>,
    &NewMessage<Qor::SendPartyInviteRequest>,
    &NewMessage<Qor::SendPartyInviteResponse>,
    &NewMessage<Qor::AnswerPartyInviteRequest>,
    &NewMessage<Qor::AnswerPartyInviteResponse>,
    &NewMessage<Qor::PartyChanged>,
    &NewMessage<Qor::PartyInviteReceived>,
    &NewMessage<Qor::PartyInviteDeclined>,
    &NewMessage<Qor::KickPartyMemberRequest>,
    &NewMessage<Qor::KickPartyMemberResponse>,
    &NewMessage<Qor::KickedFromParty>,
    &NewMessage<Qor::ChangePartyLeaderRequest>,
    &NewMessage<Qor::ChangePartyLeaderResponse>,
    &NewMessage<Qor::SuggestPartyMemberRequest>,
    &NewMessage<Qor::SuggestPartyMemberResponse>,
    &NewMessage<Qor::PartyMemberSuggested>,
    nullptr,
    nullptr,
    &NewMessage<Qor::UseGoodRequest>,
    &NewMessage<Qor::UseGoodResponse>,
    &NewMessage<Qor::AddAccountFeedbackRequest>,
    &NewMessage<Qor::AddAccountFeedbackResponse>,
    &NewMessage<Qor::ChangeAccountWarningLevelRequest>,
    &NewMessage<Qor::ChangeAccountWarningLevelResponse>,
    &NewMessage<Qor::AppealAccountWarningRequest>,
    &NewMessage<Qor::AppealAccountWarningResponse>,
    &NewMessage<Qor::AccountWarningNotify>,
    &NewMessage<Qor::AccountKarmaLevelNotify>,
    &NewMessage<Qor::TradeNotify>,
    &NewMessage<Qor::JoinChannelRequest>,
    &NewMessage<Qor::JoinChannelResponse>,
    &NewMessage<Qor::LeaveChannelRequest>,
    &NewMessage<Qor::LeaveChannelResponse>,
    &NewMessage<Qor::ChannelMemberLeft>,
    &NewMessage<Qor::ChannelMemberJoined>,
    &NewMessage<Qor::AddBugReportRequest>,
    &NewMessage<Qor::AddBugReportResponse>,
    &NewMessage<Qor::AddGamePerformanceReportRequest>,
    &NewMessage<Qor::AddGamePerformanceReportResponse>,
    &NewMessage<Qor::SendFriendRecruitmentRequest>,
    &NewMessage<Qor::SendFriendRecruitmentResponse>,
    &NewMessage<Qor::FriendRecruitmentCompleted>,
    &NewMessage<Qor::RegisterTwitchUserNameRequest>,
    &NewMessage<Qor::RegisterTwitchUserNameResponse>,
    &NewMessage<Qor::GiveTwitchStreamRewardRequest>,
    &NewMessage<Qor::GiveTwitchStreamRewardResponse>,
    &NewMessage<Qor::TwitchStreamRewardReceivedNotify>,
    &NewMessage<Qor::RateTwitchStreamRequest>,
    &NewMessage<Qor::RateTwitchStreamResponse>,
    &NewMessage<Qor::TwitchStreamRatedNotify>,
    &NewMessage<Qor::RegisterTwitterUserNameRequest>,
    &NewMessage<Qor::RegisterTwitterUserNameResponse>,
    &NewMessage<Qor::RegisterCompletedTutorialRequest>,
    &NewMessage<Qor::RegisterCompletedTutorialResponse>,
    &NewMessage<Qor::ActivateBountyRequest>,
    &NewMessage<Qor::ActivateBountyResponse>,
    &NewMessage<Qor::CompleteBountyRequest>,
    &NewMessage<Qor::CompleteBountyResponse>,
    &NewMessage<Qor::DeactivateBountyRequest>,
    &NewMessage<Qor::DeactivateBountyResponse>,
    &NewMessage<Qor::BountyPointsChangedNotify>,
    &NewMessage<Qor::SocketDisconnected>,
    &NewMessage<Qor::ProvisionGameRequest>,
    &NewMessage<Qor::ProvisionGameResponse>,
    &NewMessage<Qor::GameInstanceConnected>,
    &NewMessage<Qor::GameInstanceGameStarted>,
    &NewMessage<Qor::GameInstanceGameFinished>,
    &NewMessage<Qor::GameInstanceLobbyModeChanged>,
    &NewMessage<Qor::GameInstanceLobbySlotsChanged>,
    &NewMessage<Qor::GameInstancePlayerJoined>,
    &NewMessage<Qor::GameInstancePlayerFailedToJoin>,
    &NewMessage<Qor::GameInstancePlayerDisconnected>,
    &NewMessage<Qor::GameInstancePlayerBountyPointsChanged>,
};
}

namespace Qor
{
// Turns a message id into a new, default message of the matching type: the id is checked against
// the names of its enum, then used as an index into the factory table, and the factory allocates
// the object. The caller owns the result and has to test it for null, which has two causes. An id
// without a name is reported by an assertion first; a failed allocation is not reported here. The
// pointer alone does not tell the two apart.
Message* CreateMessage(MessageId id)
{
    // The plain number serves twice, for the name check and as the table index, so the enum's
    // values have to match the positions in the table.
    const int32_t e = static_cast<int32_t>(id);
    // This is the only guard in front of the table: the call below tests neither the range of the
    // number nor the entry it finds. Entries 42, 43, 65 and 66 are null, so the enum must have no
    // names for those numbers, because calling a null entry is undefined behaviour. A message
    // removed from the protocol therefore has to lose its name and its factory together, while its
    // position stays, or the entries after it would shift to other ids.
    if (!IsEnumValueNamed(GetEnumNames(id), e))
    {
        // An id without a message counts as a programming error here, yet the function still
        // returns null afterwards, so the table is not reached where the assertion lets execution
        // go on.
        ASSERT(false);
        return nullptr;
    }
    // Looks up the factory and calls it at once. Number 0 picks the first entry and makes a
    // LoginRequest; number 5 picks the sixth and makes a PingRequest. The table's length is fixed
    // by kMessageIdCount: an entry too many does not compile, but with one too few the last entry
    // would silently be null. A named id at that place would then get past the check above and
    // call a null pointer.
    Message* message = kQorMessageFactories[e]();
    // Confirms that the table and the enum agree. The message classes pass their own id to
    // MessageOf, so the object can be asked what it is independently of the position it was made
    // from. If the entries of PingRequest and PingResponse were swapped, asking for one would make
    // the other, and the ids would differ here. A null message is left out because there is no
    // object to ask; that is the failed allocation, which is not a mistake in the table.
    if (message != nullptr)
        ASSERT(message->Id() == id);
    // Null at this point means that the factory could not allocate. Otherwise the object is new
    // and nothing here keeps a pointer to it, so two calls with the same id give two independent
    // messages.
    return message;
}
} // namespace Qor
