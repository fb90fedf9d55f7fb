/*
 * Keeps the client's link to the Qor service: it connects, sends requests, and turns incoming
 * bytes into messages for the handlers. Update pumps the connection's queued events, and OnData
 * reads each message and lets Dispatch pick the handler by id. Handlers pass the message to a
 * resource such as account or goodUser, raise a QorSignal for the slots, or just log it.
 * CreateConnection has to come before Connect, and Shutdown before destruction. Each way of losing
 * the service runs ResetResources first and raises its own signal afterwards.
 */
#include "Game/Qor/QorClient.h"

#include "Core/Debug/Counters.h"
#include "Core/File/FileSystem.h"
#include "Core/Network/MessageConnection.h"
#include "Core/Network/MessageConnectionPort.h"
#include "Core/String/Utf.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/ExeVersion.h"
#include "Core/Utility/Output.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Qor/Generated/AccountKarmaLevelNotify.h"
#include "Game/Qor/Generated/AccountWarningNotify.h"
#include "Game/Qor/Generated/AddAccountFeedbackResponse.h"
#include "Game/Qor/Generated/AddBugReportResponse.h"
#include "Game/Qor/Generated/AddGamePerformanceReportResponse.h"
#include "Game/Qor/Generated/AppealAccountWarningResponse.h"
#include "Game/Qor/Generated/ChangeAccountWarningLevelResponse.h"
#include "Game/Qor/Generated/FriendRecruitmentCompleted.h"
#include "Game/Qor/Generated/GameFinishedChangesApplied.h"
#include "Game/Qor/Generated/GetCustomGamesResponse.h"
#include "Game/Qor/Generated/GiveTwitchStreamRewardResponse.h"
#include "Game/Qor/Generated/GlobalChatReceived.h"
#include "Game/Qor/Generated/LeavePartyResponse.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/LogoutNotify.h"
#include "Game/Qor/Generated/LogoutRequest.h"
#include "Game/Qor/Generated/PingRequest.h"
#include "Game/Qor/Generated/PingResponse.h"
#include "Game/Qor/Generated/RateGameResponse.h"
#include "Game/Qor/Generated/RateTwitchStreamResponse.h"
#include "Game/Qor/Generated/RegisterCompletedTutorialResponse.h"
#include "Game/Qor/Generated/RegisterTwitchUserNameResponse.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameResponse.h"
#include "Game/Qor/Generated/RequeueMatchSearchResponse.h"
#include "Game/Qor/Generated/SaveHeroKitResponse.h"
#include "Game/Qor/Generated/SendFriendRecruitmentResponse.h"
#include "Game/Qor/Generated/StopMatchSearchResponse.h"
#include "Game/Qor/Generated/TradeNotify.h"
#include "Game/Qor/Generated/TwitchStreamRatedNotify.h"
#include "Game/Qor/Generated/TwitchStreamRewardReceivedNotify.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Game/Qor/QorMessageReader.h"
#include "Game/Qor/QorMessageWriter.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Steam/Steam.h"

#include <chrono>
#include <memory>
#include <thread>

QorClient* g_qorClient = nullptr;

namespace
{
// The handler of one message id: the id comes from the handler's own message type, so the two
// cannot disagree.
struct QorClientHandler
{
    Qor::MessageId id;
    void (*handle)(QorClient& client, Qor::Message& message);
};

// Only declared, so a handler that is not a void member function taking one message by non-const
// reference fails to compile instead of entering the table.
template <typename>
struct QorClientHandlerTraits;
template <typename M>
struct QorClientHandlerTraits<void (QorClient::*)(M&)>
{
    using MessageType = M;
};

// Gives each member handler the same plain function signature, which lets one table hold them all.
// The downcast is unchecked: it is valid only because Dispatch has matched the message's id with
// the id of this handler's type.
template <auto kHandler>
void QorClientCallHandler(QorClient& client, Qor::Message& message)
{
    using MessageType = typename QorClientHandlerTraits<decltype(kHandler)>::MessageType;
    (client.*kHandler)(static_cast<MessageType&>(message));
}

template <auto kHandler>
constexpr QorClientHandler QorClientHandlerOf()
{
    // For OnPingResponse, which takes a Qor::PingResponse&, this yields PingResponse's kMessageId
    // and a function that casts to PingResponse.
    return {QorClientHandlerTraits<decltype(kHandler)>::MessageType::kMessageId, &QorClientCallHandler<kHandler>};
}

const char* QorClientBoolText(bool value)
{
    return value ? "true" : "false";
}
}

// No connection is made here; until CreateConnection has run, Connect, IsConnected and
// IsConnecting assert and do nothing or answer false.
QorClient::QorClient()
    : login(*this)
    , bytesReceivedCounter("Network", "QorClient - Bytes Received /sec", Counter::kDisplayInteger, 1000.0f)
{
}

// Shutdown deletes the connection and nulls the pointer, so it must have run by now if
// CreateConnection did.
QorClient::~QorClient()
{
    ASSERT(connectionClient == NULL);
}

void QorClient::CreateConnection(MessageConnectionPort& port)
{
    // ASSERT also yields the condition, so a failed check leaves the function. Here a second call
    // keeps the existing connection instead of overwriting the pointer and leaking it.
    if (!ASSERT(connectionClient == NULL))
        return;
    connectionClient = port.CreateMessageConnection();
    // The signal registry is made after this client, before its connection.
    heroKits.ConnectSlot();
}

// Runs the connection, then the login, then the work that needs a login. Without a login nothing
// past the early return happens: no ping, no new counts and no account update.
void QorClient::Update()
{
    // The queued events come back through this object's On... callbacks, so a login answer or a
    // disconnect that is waiting is handled before the login state is looked at below.
    if (connectionClient != nullptr)
        connectionClient->ProcessQueuedEvents(*this);
    login.Update();
    if (!login.IsLoggedIn())
        return;
    UpdatePing();
    // The front end's counts of players and games, while no match is played.
    const bool isPlayingMatch = g_game != nullptr && g_game->GetWorldClient().IsPlaying();
    if (login.IsLoggedIn() && !isPlayingMatch && g_qorRestClient != nullptr)
    {
        // While a match is played this block is skipped and both counts keep their last values.
        const GetGlobalStatisticsResponse* statistics = g_qorRestClient->GetGlobalStatistics();
        activeSessionCount = statistics->_activeSessionCount;
        activeGameCount = statistics->_activeGameCount;
    }
    // The resources' updates follow here, each in its turn, the account's first.
    account.Update(g_game != nullptr && g_game->GetWorldClient().IsSetup());
}

// Sends a ping once more than kPingIntervalSeconds have passed since the last one. ResetResources
// sets lastPingTime to 0, so after a reset the first ping goes out as soon as the clock itself is
// past the interval.
void QorClient::UpdatePing()
{
    const float now = RealTime::GetSeconds();
    if (now - lastPingTime <= kPingIntervalSeconds)
        return;
    Qor::PingRequest request;
    // The answer brings this time back, and OnPingResponse subtracts it from the clock; both ends
    // of the measurement therefore come from this machine.
    request.sendTime = RealTime::GetElapsedMilliseconds();
    // Pings repeat for the whole session, so they are sent without the usual log line.
    SendRequest(request, false);
    // Set whatever SendRequest returned: a refused ping waits out a full interval too, rather than
    // being retried, and logged as ignored, on each update.
    lastPingTime = now;
}

bool QorClient::IsConnected() const
{
    if (!ASSERT(connectionClient != NULL))
        return false;
    return connectionClient->IsConnected();
}

bool QorClient::IsConnecting() const
{
    if (!ASSERT(connectionClient != NULL))
        return false;
    return connectionClient->IsConnecting();
}

// Starts the attempt only; the outcome arrives later through OnConnected or OnConnectFailed. It
// needs the connection made by CreateConnection.
void QorClient::Connect(const IpAddressAndPort& endPoint)
{
    if (!ASSERT(connectionClient != NULL))
        return;
    MessageConnection::ConnectParams params;
    params.address = endPoint;
    // Requests are small and each waits for its answer: none should wait for the next.
    params.disableNagle = true;
    connectionClient->Connect(params);
}

// Tests for null without an assert, since Shutdown calls it whether or not a connection was
// created. The connection object is kept, so Connect can be used again after a disconnect or a
// logout by the service.
void QorClient::StopConnection()
{
    if (connectionClient != nullptr)
        connectionClient->Disconnect();
}

bool QorClient::SendRequest(Qor::Message& request)
{
    return SendRequest(request, true);
}

// Refuses a request unless the client is both connected and logged in, and logs which of the two
// was missing. A request that performs the login itself therefore cannot pass here and has to go
// through WriteAndSend. True means that both checks passed and the message was handed on, not that
// the service has answered.
bool QorClient::SendRequest(Qor::Message& request, bool log)
{
    if (connectionClient == nullptr || !connectionClient->IsConnected())
    {
        OUTPUT_PRINT("*** Ignoring Qor Request : %s. NOT CONNECTED.", ToString(request.Id()));
        return false;
    }
    if (!login.IsLoggedIn())
    {
        OUTPUT_PRINT("*** Ignoring Qor Request : %s. NOT LOGGED IN.", ToString(request.Id()));
        return false;
    }
    if (log)
        OUTPUT_PRINT("Qor : Sending Request { Id:%s }", ToString(request.Id()));
    WriteAndSend(request);
    return true;
}

// The unconditional path: it checks that a connection object exists, but neither its state nor the
// login. Nothing is sent when the writer ends up without a buffer.
void QorClient::WriteAndSend(Qor::Message& message)
{
    if (!ASSERT(connectionClient != NULL))
        return;
    QorMessageWriter writer;
    writer.Write(message);
    if (writer.Buffer() != nullptr)
        connectionClient->Send(writer.Buffer(), writer.BufferSize());
}

// Returns the client's state to what it is before a login. It leaves the connection and
// g_qorRestClient alone, so callers deal with those themselves, and it raises signals midway and
// at the end, so slots run before the caller goes on.
void QorClient::ResetResources()
{
    login.Reset();
    pingTime = 0;
    lastPingTime = 0.0f;
    account.Reset();
    activeSessionCount = 0;
    activeGameCount = 0;
    // The custom-game creator's and match making's resets
    customGames.Clear();
    // Raised after the list is cleared, so slots that read it find it empty. The resources below
    // still hold their old state at this point.
    QorSignal customGamesChanged(QorSignalType::CustomGamesChanged);
    Raise(customGamesChanged);
    goodUser.Reset();
    heroKits.Reset();
    // The rejoin information, the good purchaser, the party, the chat and channel-joining
    // throttlers, the joined channels and the recorded games are cleared here, in this order.
    twitchStreamRewarder.Reset();
    twitterUserNameRegistrar.Reset();
    // The bounties are cleared here.
    QorSignal clientReset(QorSignalType::ClientReset);
    // Comes last so that slots reacting to the reset find every resource above already cleared.
    Raise(clientReset);
}

// Ends the session in a strict order: log out while still logged in, close the connection, clear
// the state, tell the slots, and only then delete the connection. It also works when no connection
// was ever created, as StopConnection allows null and deleting null does nothing.
void QorClient::Shutdown()
{
    if (login.IsLoggedIn())
    {
        Qor::LogoutRequest request;
        // Has to precede ResetResources, which resets the login that SendRequest insists on.
        SendRequest(request);
        OUTPUT_PRINT("*** Sleeping for 500ms to help ensure LogoutRequestMessage gets through to qor servers");
        // StopConnection follows at once, and without this pause the link could close before the
        // request has left. The calling thread is blocked for the duration.
        std::this_thread::sleep_for(std::chrono::milliseconds(kLogoutSendMilliseconds));
    }
    StopConnection();
    ResetResources();
    if (g_qorRestClient != nullptr)
        g_qorRestClient->Reset();
    // The connection still exists here, so a slot that asks IsConnected in response does not trip
    // its assert on null.
    RaiseDisconnected(true);
    delete connectionClient;
    connectionClient = nullptr;
}

// Describes the local player for a joined game. Without Steam the account id and name keep the
// defaults of PlayerSlotHumanDetails.
PlayerSlotHumanDetails QorClient::MakeLocalPlayerDetails() const
{
    PlayerSlotHumanDetails details;
    if (g_steam != nullptr)
    {
        details.accountId = static_cast<int64_t>(g_steam->GetUserId());
        details.playerName.Append(g_steam->GetPlayerName());
    }
    // The account's level once it is known; 0 until then.
    ASSERT(Login().IsLoggedIn());
    details.playerLevel = 0;
    // Without game settings, unit AI counts as enabled.
    details.unitAiEnabled = g_gameSettings != nullptr ? g_gameSettings->enableAutoAttack.GetValue() : true;
    return details;
}

// Gathers what a world client needs to join the given game over the network. It starts nothing
// itself: the caller gets the filled parameters back. The login should be complete, as
// MakeLocalPlayerDetails asserts it.
WorldClientSetupParams QorClient::MakeJoinGameSetupParams(const char* password, const char* endPoint,
                                                          int64_t gameId) const
{
    // The game id goes into this name and into the debug file names below, which ties the files of
    // one game together.
    const FilePath recordFileName = Game::MakeUniqueFilePath("Record", gameId, ".record");
    // Each is empty while its debug switch is off.
    FilePath worldEventLogFileName;
    FilePath sendPacketLogFileName;
    FilePath receivePacketLogFileName;
    FilePath eventCaptureFileName;
    FilePath networkEventCaptureFileName;
    if (g_debug != nullptr)
    {
        worldEventLogFileName = g_debug->GetWorldEventLogFileName(gameId, ".worldevents.client.txt");
        sendPacketLogFileName = g_debug->GetPacketLogFileName(gameId, ".client.send.packets");
        receivePacketLogFileName = g_debug->GetPacketLogFileName(gameId, ".client.recv.packets");
        eventCaptureFileName = g_debug->GetEventCaptureFileName(gameId, ".client.ecap");
        networkEventCaptureFileName = g_debug->GetEventCaptureFileName(gameId, ".client.network.ecap");
    }
    const PlayerSlotHumanDetails details = MakeLocalPlayerDetails();
    // The mere presence of the file is the switch; its contents are not read here. With no file
    // system the answer is false.
    const bool shouldCrashWhenJoining = g_fileSystem != nullptr && g_fileSystem->FileExists(kCrashWhenJoiningFileName);
    WorldClientSetupParams::Text version;
    if (g_coreApp != nullptr)
        version = g_coreApp->GetExeVersion().ToString().GetBuffer();

    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::JoinGame;
    params.GameId = gameId;
    params.Password = password;
    params.player = details;
    params.HasConnection = true;
    params.ConnectionEndPoint = IpAddressAndPort(endPoint);
    params.RecordFileName = recordFileName.GetBuffer();
    params.RecordGameVersion = version;
    params.WorldEventLogFileName = worldEventLogFileName.GetBuffer();
    // The world event log is started afresh instead of being added to.
    params.WorldEventLogFileShouldAppend = false;
    params.EventCaptureFileName = eventCaptureFileName.GetBuffer();
    params.NetworkEventCaptureFileName = networkEventCaptureFileName.GetBuffer();
    params.SendPacketLogFileName = sendPacketLogFileName.GetBuffer();
    params.ReceivePacketLogFileName = receivePacketLogFileName.GetBuffer();
    params.ShouldCrashWhenJoiningGame = shouldCrashWhenJoining;
    // Constrained once the account's warning level is known to be above 0.
    params.IsChatConstrained = false;
    return params;
}

// Hands out the address of a member, so UnregisterCounters has to run before this client is
// destroyed.
void QorClient::RegisterCounters()
{
    if (ASSERT(g_counters != NULL))
        g_counters->AddCounter(&bytesReceivedCounter);
}

void QorClient::UnregisterCounters()
{
    if (ASSERT(g_counters != NULL))
        g_counters->RemoveCounter(&bytesReceivedCounter);
}

// Signals raised while g_qorSlots is null are dropped, not kept for later, which lets the client
// reset itself when no slots exist.
void QorClient::Raise(QorSignal& signal)
{
    if (g_qorSlots != nullptr)
        g_qorSlots->Emit(signal);
}

// closedByClient is true from Shutdown and OnLogoutNotify, where this side closes the link, and
// false from OnDisconnected, where the link went away by itself.
void QorClient::RaiseDisconnected(bool closedByClient)
{
    QorSignal signal(QorSignalType::Disconnected);
    signal.closedByClient = closedByClient;
    Raise(signal);
}

// Only logs: being connected is not yet being logged in, and SendRequest keeps refusing until the
// login is done.
void QorClient::OnConnected()
{
    OUTPUT_PRINT("QorClient Connected");
}

// Clears the same state as a lost connection, but slots get ConnectFailed instead of Disconnected
// and can tell the two apart.
void QorClient::OnConnectFailed()
{
    OUTPUT_PRINT("QorClient Connect Failed");
    ResetResources();
    if (g_qorRestClient != nullptr)
        g_qorRestClient->Reset();
    QorSignal signal(QorSignalType::ConnectFailed);
    Raise(signal);
}

void QorClient::OnDisconnected()
{
    OUTPUT_PRINT("QorClient Disconnected");
    ResetResources();
    if (g_qorRestClient != nullptr)
        g_qorRestClient->Reset();
    RaiseDisconnected(false);
}

// Counts the bytes first, so data that yields no message still shows in the counter.
void QorClient::OnData(const uint8_t* data, int32_t size)
{
    bytesReceivedCounter.Add(static_cast<float>(size));
    // The message lives until this function returns. Handlers get a reference into it, so anything
    // they need later has to be copied or moved out.
    const std::unique_ptr<Qor::Message> message(QorMessageReader::Read(data, size));
    if (message != nullptr)
        Dispatch(*message);
}

// Searches the table from the top and runs the first handler whose id matches. A message type
// without an entry is reported as an error and otherwise ignored, so a new handler takes effect
// only once it is listed here.
void QorClient::Dispatch(Qor::Message& message)
{
    static constexpr QorClientHandler kHandlers[] = {
        QorClientHandlerOf<&QorClient::OnLoginResponse>(),
        QorClientHandlerOf<&QorClient::OnLogoutNotify>(),
        QorClientHandlerOf<&QorClient::OnPingResponse>(),
        QorClientHandlerOf<&QorClient::OnGetCustomGamesResponse>(),
        QorClientHandlerOf<&QorClient::OnStopMatchSearchResponse>(),
        QorClientHandlerOf<&QorClient::OnRequeueMatchSearchResponse>(),
        QorClientHandlerOf<&QorClient::OnLeavePartyResponse>(),
        QorClientHandlerOf<&QorClient::OnAddAccountFeedbackResponse>(),
        QorClientHandlerOf<&QorClient::OnChangeAccountWarningLevelResponse>(),
        QorClientHandlerOf<&QorClient::OnAddBugReportResponse>(),
        QorClientHandlerOf<&QorClient::OnAddGamePerformanceReportResponse>(),
        QorClientHandlerOf<&QorClient::OnSendFriendRecruitmentResponse>(),
        QorClientHandlerOf<&QorClient::OnRegisterTwitchUserNameResponse>(),
        QorClientHandlerOf<&QorClient::OnUseGoodResponse>(),
        QorClientHandlerOf<&QorClient::OnSaveHeroKitResponse>(),
        QorClientHandlerOf<&QorClient::OnGameFinishedChangesApplied>(),
        QorClientHandlerOf<&QorClient::OnAppealAccountWarningResponse>(),
        QorClientHandlerOf<&QorClient::OnAccountWarningNotify>(),
        QorClientHandlerOf<&QorClient::OnAccountKarmaLevelNotify>(),
        QorClientHandlerOf<&QorClient::OnTradeNotify>(),
        QorClientHandlerOf<&QorClient::OnFriendRecruitmentCompleted>(),
        QorClientHandlerOf<&QorClient::OnTwitchStreamRewardReceivedNotify>(),
        QorClientHandlerOf<&QorClient::OnRateGameResponse>(),
        QorClientHandlerOf<&QorClient::OnRegisterCompletedTutorialResponse>(),
        QorClientHandlerOf<&QorClient::OnRateTwitchStreamResponse>(),
        QorClientHandlerOf<&QorClient::OnTwitchStreamRatedNotify>(),
        QorClientHandlerOf<&QorClient::OnGiveTwitchStreamRewardResponse>(),
        QorClientHandlerOf<&QorClient::OnRegisterTwitterUserNameResponse>(),
        QorClientHandlerOf<&QorClient::OnGlobalChatReceived>(),
    };
    for (const QorClientHandler& handler : kHandlers)
    {
        if (handler.id == message.Id())
        {
            handler.handle(*this, message);
            return;
        }
    }
    REPORT_ERROR("Unexpected message received: %s", ToString(message.Id()));
}

// Logs the response before its status is judged, so refused logins show up in the log too. Lists
// appear only as their counts.
void QorClient::OnLoginResponse(Qor::LoginResponse& response)
{
    OUTPUT_PRINT("Qor => LoginResponse { statusCode:%s , accountId:%lld , moderatorLevel:%d , karmaLevel:%d , "
                 "rewardPoints:%d , goods:%d , bounties:%d , completedBountyIds:%d , rejoinGameInfos:%d , "
                 "partyInviterAccountId:%lld , canEverGiveTwitchStreamRewards:%s }",
                 NameOrEmpty(response.statusCode), static_cast<long long>(response.accountId), response.moderatorLevel,
                 response.karmaLevel, response.rewardPoints, response.goods.Count(), response.bounties.Count(),
                 response.completedBountyIds.Count(), response.rejoinGameInfos.Count(),
                 static_cast<long long>(response.partyInviterAccountId),
                 QorClientBoolText(response.canEverGiveTwitchStreamRewards));
    // The resources take their parts of an Ok response here: the account, match making, the
    // rejoin information, the party, the stream rewarder, the last-hit challenges, the bounties.
    if (login.OnLoginResponseReceived(response))
    {
        account.OnLogin(response);
        twitchStreamRewarder.OnLogin(response);
    }
}

// Handles a logout decided by the service. Unlike Shutdown it sends no LogoutRequest and keeps the
// connection object, which is still in use by the event processing that may have led here.
void QorClient::OnLogoutNotify(Qor::LogoutNotify& notify)
{
    OUTPUT_PRINT("Qor => LogoutNotify. Reason:%s", NameOrEmpty(notify.reason));
    switch (notify.reason)
    {
    // The listed reasons differ from the default only in the log: both go on to the same teardown.
    case Qor::LogoutReason::DuplicateLogin:
    case Qor::LogoutReason::KickedByServer:
    case Qor::LogoutReason::ServerPatchStarting:
        break;
    default:
        // The service's word: the player is logged out whatever the reason says.
        OUTPUT_PRINT("*** Unexpected LogoutNotify reason : %s", NameOrEmpty(notify.reason));
        break;
    }
    StopConnection();
    ResetResources();
    if (g_qorRestClient != nullptr)
        g_qorRestClient->Reset();
    RaiseDisconnected(true);
    // Slots get Disconnected first and this signal second, with the reason that Disconnected does
    // not carry. Reading notify after the reset is fine, as OnData still owns the message.
    QorSignal signal(QorSignalType::LoggedOutByServer);
    signal.logoutReason = notify.reason;
    Raise(signal);
}

// Works out the round trip in milliseconds. A ping sent 16 ms before the 32-bit clock wraps and
// answered 16 ms after gives 16 - 4294967280, which is 32 in unsigned arithmetic.
void QorClient::OnPingResponse(Qor::PingResponse& response)
{
    // Unsigned, as the program clock wraps.
    pingTime = static_cast<int32_t>(static_cast<uint32_t>(RealTime::GetElapsedMilliseconds()) -
                                    static_cast<uint32_t>(response.sendTime));
}

// The response replaces the whole list, so games absent from it are gone. The signal follows the
// change, and slots thus read the new list.
void QorClient::OnGetCustomGamesResponse(Qor::GetCustomGamesResponse& response)
{
    OUTPUT_PRINT("Qor => GetCustomGamesResponse. CustomGameCount:%d", response.customGames.Count());
    customGames.Replace(response.customGames);
    QorSignal signal(QorSignalType::CustomGamesChanged);
    Raise(signal);
}

// Only logs the status; no state changes and no signal is raised.
void QorClient::OnStopMatchSearchResponse(Qor::StopMatchSearchResponse& response)
{
    OUTPUT_PRINT("Qor => StopMatchSearchResponse { StatusCode:%s }", NameOrEmpty(response.statusCode));
}

void QorClient::OnRequeueMatchSearchResponse(Qor::RequeueMatchSearchResponse& response)
{
    OUTPUT_PRINT("Qor => RequeueMatchSearchResponse { StatusCode:%s }", NameOrEmpty(response.statusCode));
}

void QorClient::OnLeavePartyResponse(Qor::LeavePartyResponse& response)
{
    OUTPUT_PRINT("QorParty : OnLeavePartyResponse { StatusCode:%s }", NameOrEmpty(response.statusCode));
}

// Passes the status on whatever it is, so slots have to check it for failure themselves.
void QorClient::OnAddAccountFeedbackResponse(Qor::AddAccountFeedbackResponse& response)
{
    OUTPUT_PRINT("Qor => AddAccountFeedbackResponse. StatusCode:%s", NameOrEmpty(response.statusCode));
    QorSignal signal(QorSignalType::AddAccountFeedbackResponded);
    signal.statusCode = response.statusCode;
    Raise(signal);
}

void QorClient::OnChangeAccountWarningLevelResponse(Qor::ChangeAccountWarningLevelResponse& response)
{
    OUTPUT_PRINT("Qor => OnChangeAccountWarningLevelResponse { StatusCode:%s }", NameOrEmpty(response.statusCode));
}

// bugId is copied into the signal on failure as well; statusCode tells whether it means anything.
void QorClient::OnAddBugReportResponse(Qor::AddBugReportResponse& response)
{
    OUTPUT_PRINT("Qor => AddBugReportResponse { StatusCode:%s , BugId:%lld }", NameOrEmpty(response.statusCode),
                 static_cast<long long>(response.bugId));
    QorSignal signal(QorSignalType::AddBugReportResponded);
    signal.statusCode = response.statusCode;
    signal.bugId = response.bugId;
    Raise(signal);
}

void QorClient::OnAddGamePerformanceReportResponse(Qor::AddGamePerformanceReportResponse& response)
{
    OUTPUT_PRINT("Qor => AddGamePerformanceReportResponse. StatusCode:%s", NameOrEmpty(response.statusCode));
}

// The account id goes along with the status so that a slot can tell which recruitment was
// answered.
void QorClient::OnSendFriendRecruitmentResponse(Qor::SendFriendRecruitmentResponse& response)
{
    OUTPUT_PRINT("Qor => SendFriendRecruitmentResponseMessage { StatusCode:%s , RecruitedAccountId:%lld }",
                 NameOrEmpty(response.statusCode), static_cast<long long>(response.recruitedAccountId));
    QorSignal signal(QorSignalType::SendFriendRecruitmentResponded);
    signal.statusCode = response.statusCode;
    signal.accountId = response.recruitedAccountId;
    Raise(signal);
}

void QorClient::OnRegisterTwitchUserNameResponse(Qor::RegisterTwitchUserNameResponse& response)
{
    OUTPUT_PRINT("Qor => RegisterTwitchUserNameResponse. StatusCode:%s", NameOrEmpty(response.statusCode));
}

// Neither logs nor raises a signal here; goodUser takes the whole response, failures included.
void QorClient::OnUseGoodResponse(Qor::UseGoodResponse& response)
{
    goodUser.OnUseGoodResponse(response);
}

void QorClient::OnSaveHeroKitResponse(Qor::SaveHeroKitResponse& response)
{
    heroKits.OnSaveHeroKitResponse(response);
}

void QorClient::OnGameFinishedChangesApplied(Qor::GameFinishedChangesApplied& message)
{
    OUTPUT_PRINT("Qor => GameFinishedChangesApplied.");
    account.OnGameFinishedChangesApplied(message);
}

void QorClient::OnAppealAccountWarningResponse(Qor::AppealAccountWarningResponse& response)
{
    account.OnAppealAccountWarningResponse(response);
}

// The warning is handed over as pending, and no signal is raised from here.
void QorClient::OnAccountWarningNotify(Qor::AccountWarningNotify& notify)
{
    OUTPUT_PRINT("Qor => AccountWarningNotify { WarningLevel:%d , GamesRemaining:%d , Reason:%s }",
                 notify.warning.level, notify.warning.gamesRemaining, NameOrEmpty(notify.warning.warningReason));
    account.SetPendingWarning(notify.warning);
}

void QorClient::OnAccountKarmaLevelNotify(Qor::AccountKarmaLevelNotify& notify)
{
    account.OnAccountKarmaLevelNotify(notify);
}

void QorClient::OnTradeNotify(Qor::TradeNotify& notify)
{
    account.OnTradeNotify(notify);
}

void QorClient::OnFriendRecruitmentCompleted(Qor::FriendRecruitmentCompleted& message)
{
    account.OnFriendRecruitmentCompleted(message);
}

void QorClient::OnTwitchStreamRewardReceivedNotify(Qor::TwitchStreamRewardReceivedNotify& notify)
{
    account.OnTwitchStreamRewardReceivedNotify(notify);
}

void QorClient::OnRateGameResponse(Qor::RateGameResponse& response)
{
    gameRater.OnRateGameResponse(response);
}

void QorClient::OnRegisterCompletedTutorialResponse(Qor::RegisterCompletedTutorialResponse& response)
{
    accountTutorials.OnRegisterCompletedTutorialResponse(response);
}

void QorClient::OnRateTwitchStreamResponse(Qor::RateTwitchStreamResponse& response)
{
    twitchStreamRater.OnRateTwitchStreamResponse(response);
}

void QorClient::OnTwitchStreamRatedNotify(Qor::TwitchStreamRatedNotify& notify)
{
    twitchStreamRater.OnTwitchStreamRatedNotify(notify);
}

void QorClient::OnGiveTwitchStreamRewardResponse(Qor::GiveTwitchStreamRewardResponse& response)
{
    twitchStreamRewarder.OnGiveTwitchStreamRewardResponse(response);
}

void QorClient::OnRegisterTwitterUserNameResponse(Qor::RegisterTwitterUserNameResponse& response)
{
    twitterUserNameRegistrar.OnRegisterTwitterUserNameResponse(response);
}

// The log gets the full text, while the signal carries at most what its fixed buffer holds.
void QorClient::OnGlobalChatReceived(Qor::GlobalChatReceived& message)
{
    OUTPUT_PRINT("QorChat : GlobalChatReceived { Text:'%s' }", message.text.GetBuffer());
    QorSignal signal(QorSignalType::GlobalChatLineReceived);
    // The service's text, cut between two characters where the signal's buffer ends.
    char text[decltype(signal.text)::kCapacity];
    // A plain byte cut could leave half a character at the end. A three-byte character with two
    // bytes of room left is dropped whole.
    Utf::CopyWholeCharacters(text, static_cast<int32_t>(sizeof(text)), message.text.GetBuffer());
    signal.text = text;
    Raise(signal);
}
