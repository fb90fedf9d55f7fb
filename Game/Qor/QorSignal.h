// One raised signal of the online-service client: its type and the values that type carries.
// Watchers get it by reference for the length of one raise, read only the values of the type
// they received and keep no reference to it. Values a type does not carry keep their initial
// values.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Qor/QorSignalType.h"
#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/QorResourceEnums.h"

#include <cstdint>

class QorRestResponse;

namespace Qor
{
class GameFinishedChangesApplied;
class GoodChange;
class HeroKit;
class UseGoodResponse;
} // namespace Qor

template <typename T>
class DynamicVector;

class QorSignal
{
public:
    explicit QorSignal(QorSignalType signalType)
        : type(signalType)
    {
    }

    QorSignalType Type() const { return type; }

    // Disconnected: true when this client closed the connection, false when it dropped.
    bool closedByClient = false;
    // LoginFailed.
    QorLoginFailedReason loginFailedReason = QorLoginFailedReason::Invalid;
    // LoggedOutByServer.
    Qor::LogoutReason logoutReason = Qor::LogoutReason::Invalid;
    // The responded types: the response's status.
    Qor::StatusCode statusCode = Qor::StatusCode::Invalid;
    // AddBugReportResponded.
    int64_t bugId = 0;
    // SendFriendRecruitmentResponded: the recruited account. StartMatchSearchFailed with
    // MatchSearchDisabledForAccount: the account whose match search is disabled.
    int64_t accountId = 0;
    // TwitchStreamRated: the rater's player name (the rater in accountId). GiveTwitchStreamRewardResponded:
    // the reward good's name (the rewarded account in accountId).
    FixedString<256> name;
    // GlobalChatLineReceived: the line's text.
    FixedString<512> text;
    // StartMatchSearchFailed with MatchSearchDisabledForAccount: the seconds left and why.
    float durationSeconds = 0.0f;
    Qor::MatchSearchDisabledReason matchSearchDisabledReason = Qor::MatchSearchDisabledReason::Invalid;
    // PurchaseInitializeFailed with SteamWebApiError: the store's error number.
    int32_t steamErrorCode = 0;
    // AnswerPartyInviteResponded: whether the invitation was accepted.
    bool isAccepted = false;
    // RecordedGameDownloaded: whether the download failed.
    bool isDownloadFailed = false;
    // The REST responses' types (PlayerHeroKitsReceived to AvailableBountiesReceived): the response,
    // owned by the REST client.
    QorRestResponse* restResponse = nullptr;
    // UseGoodResponded: the answer, whatever its status.
    const Qor::UseGoodResponse* useGoodResponse = nullptr;
    // HeroKitChanged: the kit as stored.
    const Qor::HeroKit* heroKit = nullptr;
    // GameResultsApplied: the applied message.
    const Qor::GameFinishedChangesApplied* gameFinishedChanges = nullptr;
    // LevelRewardsReady, KarmaRewardsReady: the goods that came with the level.
    const DynamicVector<Qor::GoodChange>* goodChanges = nullptr;

private:
    QorSignalType type;
};
