// The program's client of its online service over the message connection: it owns the
// connection and the log-in, drains the connection's events once a frame on the main thread,
// turns each received frame into a message and hands it to its handler, and sends the
// resources' requests. Results reach the windows as signals through g_qorSlots. Every
// disconnect, failed connect, logout by the service and failed log-in clears all its state
// (ResetResources) before any signal is raised.
//
// SendRequest is virtual so that a test may stand in for the service.
#pragma once

#include "Core/Debug/RateCounter.h"
#include "Core/Network/MessageConnectionListener.h"
#include "Game/Qor/QorCustomGames.h"
#include "Game/Qor/QorLogin.h"
#include "Game/Qor/Resources/QorAccount.h"
#include "Game/Qor/Resources/QorAccountTutorials.h"
#include "Game/Qor/Resources/QorGameRater.h"
#include "Game/Qor/Resources/QorGoodUser.h"
#include "Game/Qor/Resources/QorHeroKits.h"
#include "Game/Qor/Resources/QorTwitchStreamRater.h"
#include "Game/Qor/Resources/QorTwitchStreamRewarder.h"
#include "Game/Qor/Resources/QorTwitterUserNameRegistrar.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"
#include "Game/WorldClient/WorldClientSetupParams.h"

#include <cstdint>

class MessageConnection;
class MessageConnectionPort;
class QorSignal;

namespace Qor
{
class AccountKarmaLevelNotify;
class AccountWarningNotify;
class AddAccountFeedbackResponse;
class AddBugReportResponse;
class AddGamePerformanceReportResponse;
class AppealAccountWarningResponse;
class ChangeAccountWarningLevelResponse;
class FriendRecruitmentCompleted;
class GameFinishedChangesApplied;
class GetCustomGamesResponse;
class GiveTwitchStreamRewardResponse;
class GlobalChatReceived;
class LeavePartyResponse;
class LoginResponse;
class LogoutNotify;
class Message;
class PingResponse;
class RateGameResponse;
class RegisterCompletedTutorialResponse;
class RateTwitchStreamResponse;
class RegisterTwitchUserNameResponse;
class RegisterTwitterUserNameResponse;
class RequeueMatchSearchResponse;
class SendFriendRecruitmentResponse;
class SaveHeroKitResponse;
class StopMatchSearchResponse;
class TradeNotify;
class TwitchStreamRatedNotify;
class TwitchStreamRewardReceivedNotify;
class UseGoodResponse;
} // namespace Qor

class QorClient : public MessageConnectionListener
{
public:
    // The most real seconds between two pings while logged in.
    static constexpr float kPingIntervalSeconds = 5.0f;
    // How long the shutdown waits for its LogoutRequest to leave.
    static constexpr int32_t kLogoutSendMilliseconds = 500;
    // A file of this name in the working folder makes the world client crash when it joins.
    static constexpr const char* kCrashWhenJoiningFileName = "crash-when-joining-game";

    QorClient();
    // The connection must be gone (Shutdown).
    virtual ~QorClient();
    QorClient(const QorClient&) = delete;
    QorClient& operator=(const QorClient&) = delete;

    // Once, after the completion port exists.
    void CreateConnection(MessageConnectionPort& port);
    // Once a frame, on the main thread: the connection's events, the log-in, then, while logged
    // in, the ping and the resources.
    void Update();
    bool IsConnected() const;

    // Writes the request and hands it to the connection, logging it; false when not connected
    // or not logged in (logged), and nothing is sent.
    virtual bool SendRequest(Qor::Message& request);
    // The same, logging the request only when log is set.
    bool SendRequest(Qor::Message& request, bool log);
    // Without the log-in test: for the log-in and log-out requests.
    void WriteAndSend(Qor::Message& message);
    // Every resource back to its logged-out state; ClientReset last.
    void ResetResources();
    // Once, at teardown: logs out when logged in, then closes and destroys the connection.
    void Shutdown();

    PlayerSlotHumanDetails MakeLocalPlayerDetails() const;
    // How the world client joins a game the service provisioned at endPoint ("a.b.c.d:port").
    WorldClientSetupParams MakeJoinGameSetupParams(const char* password, const char* endPoint, int64_t gameId) const;

    QorLogin& Login() { return login; }
    const QorLogin& Login() const { return login; }
    const QorCustomGames& CustomGames() const { return customGames; }
    QorAccount& Account() { return account; }
    const QorAccount& Account() const { return account; }
    QorGoodUser& GoodUser() { return goodUser; }
    QorHeroKits& HeroKits() { return heroKits; }
    QorGameRater& GameRater() { return gameRater; }
    QorAccountTutorials& AccountTutorials() { return accountTutorials; }
    QorTwitchStreamRater& TwitchStreamRater() { return twitchStreamRater; }
    QorTwitchStreamRewarder& TwitchStreamRewarder() { return twitchStreamRewarder; }
    QorTwitterUserNameRegistrar& TwitterUserNameRegistrar() { return twitterUserNameRegistrar; }
    // Milliseconds of the last ping's round trip; 0 until one came back.
    int32_t PingTime() const { return pingTime; }
    int32_t ActiveSessionCount() const { return activeSessionCount; }
    int32_t ActiveGameCount() const { return activeGameCount; }

    // With the program's counter registry (g_counters).
    void RegisterCounters();
    void UnregisterCounters();
    const RateCounter& BytesReceivedCounter() const { return bytesReceivedCounter; }

    // Raises the signal through g_qorSlots, when it exists.
    static void Raise(QorSignal& signal);

    // The connection's events, taken in Update. OnData handles one frame.
    void OnConnected() override;
    void OnConnectFailed() override;
    void OnDisconnected() override;
    void OnData(const uint8_t* data, int32_t size) override;

private:
    friend class QorLogin;

    // For the log-in: the connection client must exist.
    void Connect(const IpAddressAndPort& endPoint);
    bool IsConnecting() const;
    // Ends the connection; none of its queued events is handled any more.
    void StopConnection();
    void RaiseDisconnected(bool closedByClient);
    void UpdatePing();
    void Dispatch(Qor::Message& message);

    void OnLoginResponse(Qor::LoginResponse& response);
    void OnLogoutNotify(Qor::LogoutNotify& notify);
    void OnPingResponse(Qor::PingResponse& response);
    void OnGetCustomGamesResponse(Qor::GetCustomGamesResponse& response);
    void OnStopMatchSearchResponse(Qor::StopMatchSearchResponse& response);
    void OnRequeueMatchSearchResponse(Qor::RequeueMatchSearchResponse& response);
    void OnLeavePartyResponse(Qor::LeavePartyResponse& response);
    void OnAddAccountFeedbackResponse(Qor::AddAccountFeedbackResponse& response);
    void OnChangeAccountWarningLevelResponse(Qor::ChangeAccountWarningLevelResponse& response);
    void OnAddBugReportResponse(Qor::AddBugReportResponse& response);
    void OnAddGamePerformanceReportResponse(Qor::AddGamePerformanceReportResponse& response);
    void OnSendFriendRecruitmentResponse(Qor::SendFriendRecruitmentResponse& response);
    void OnRegisterTwitchUserNameResponse(Qor::RegisterTwitchUserNameResponse& response);
    void OnUseGoodResponse(Qor::UseGoodResponse& response);
    void OnSaveHeroKitResponse(Qor::SaveHeroKitResponse& response);
    void OnGameFinishedChangesApplied(Qor::GameFinishedChangesApplied& message);
    void OnAppealAccountWarningResponse(Qor::AppealAccountWarningResponse& response);
    void OnAccountWarningNotify(Qor::AccountWarningNotify& notify);
    void OnAccountKarmaLevelNotify(Qor::AccountKarmaLevelNotify& notify);
    void OnTradeNotify(Qor::TradeNotify& notify);
    void OnFriendRecruitmentCompleted(Qor::FriendRecruitmentCompleted& message);
    void OnTwitchStreamRewardReceivedNotify(Qor::TwitchStreamRewardReceivedNotify& notify);
    void OnRateGameResponse(Qor::RateGameResponse& response);
    void OnRegisterCompletedTutorialResponse(Qor::RegisterCompletedTutorialResponse& response);
    void OnRateTwitchStreamResponse(Qor::RateTwitchStreamResponse& response);
    void OnTwitchStreamRatedNotify(Qor::TwitchStreamRatedNotify& notify);
    void OnGiveTwitchStreamRewardResponse(Qor::GiveTwitchStreamRewardResponse& response);
    void OnRegisterTwitterUserNameResponse(Qor::RegisterTwitterUserNameResponse& response);
    void OnGlobalChatReceived(Qor::GlobalChatReceived& message);

    MessageConnection* connectionClient = nullptr;
    QorLogin login;
    // Real seconds when the last PingRequest went.
    float lastPingTime = 0.0f;
    int32_t pingTime = 0;
    int32_t activeSessionCount = 0;
    int32_t activeGameCount = 0;
    QorCustomGames customGames;
    QorAccount account;
    QorGoodUser goodUser{*this, account};
    QorHeroKits heroKits{*this, account};
    // Kept over resets: what the local account rated is known across log-ins and runs.
    QorGameRater gameRater{*this};
    QorTwitchStreamRater twitchStreamRater{*this};
    QorTwitchStreamRewarder twitchStreamRewarder{*this};
    QorTwitterUserNameRegistrar twitterUserNameRegistrar{*this, account};
    // Kept over resets as well: the completed tutorials are the account file's.
    QorAccountTutorials accountTutorials{*this};
    RateCounter bytesReceivedCounter;
};

// Created by the game layer at start-up; null before and after.
extern QorClient* g_qorClient;
