// The front end's handlers of the game and online-service signals, with the shipped definition and
// English texts: each signal of one table raised through its slot and the message dialog's text
// read (or nothing shown), the watched order of both slots, the preview selection's windows and
// the two sounds of a found match.
#include "Core/Window/WindowDefRegistrations.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/Debug.h"
#include "Game/Network/Packets/JoinGameResult.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/QorSlots.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeOnlinePlatform.h"
#include "Support/FakeStreamingService.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSteam.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/ShippedFrontEnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
// Runs the front end's message handling without a running game. Game() and Qor() build a signal
// and hand it straight to the matching OnSignal, so no slot has to be connected unless a test does
// so itself; Shown() then reads the message dialog and closes it. Text() gives the expected
// wording from the same string table that the front end reads. Members are destroyed in reverse
// order of declaration, so whatever another member points at is declared before it.
class FrontEndMessageHandlingTest : public testing::Test
{
protected:
    FrontEndMessageHandlingTest()
    {
        // A copy keyed by id for Text(); should an id come twice in the table, its last text
        // stays.
        for (const auto& [id, text] : ShippedEnglishStrings())
            english[id] = text;
        // Expected and shown texts come from one table, so a reworded text breaks no test, while a
        // handler that picks the wrong id still does.
        strings.LoadTable(ShippedEnglishStrings());
        LoadShippedFrontEnd(screen, frontEnd);
        steam.steam.SetupUser("", "");
    }

    // The English text of the id with {0}, {1} replaced.
    std::string Text(const std::string& id, const std::vector<std::string>& params = {}) const
    {
        // The method is const, so the map is searched with find; operator[] would insert a missing
        // id and does not compile here.
        const auto found = english.find(id);
        // An unknown id fails with its name and the method goes on with an empty text. ASSERT_NE
        // cannot stand here, because it returns without a value and this method returns a string.
        EXPECT_NE(found, english.end()) << id;
        std::string text = found != english.end() ? found->second : "";
        // Parameters go in one after another into the same text, so a parameter that itself held
        // "{1}" would be filled in by the next round.
        for (size_t i = 0; i < params.size(); ++i)
        {
            // For i = 0 the mark is "{0}". Only its first occurrence is replaced.
            const std::string mark = "{" + std::to_string(i) + "}";
            const size_t at = text.find(mark);
            // A text without the mark stays as it is and no failure is raised, so a surplus
            // parameter goes unnoticed here.
            if (at != std::string::npos)
                text.replace(at, mark.size(), params[i]);
        }
        return text;
    }
    // Returns the dialog's text and leaves the dialog closed, so that the next signal starts from
    // nothing shown. A hidden dialog and a visible one with an empty text both give "".
    std::string Shown()
    {
        // Copied into a string before Close(), since closing the dialog may empty the text behind
        // the returned pointer.
        const std::string text =
            frontEnd.GetMessageDialog().IsVisible() ? frontEnd.GetMessageDialog().GetMessageText() : "";
        // Called for a hidden dialog as well, which must stay without effect or the rows that show
        // nothing would fail.
        frontEnd.GetMessageDialog().Close();
        return text;
    }
    // Raises a game signal directly on the front end, bypassing g_gameSlots. Signals that carry no
    // value keep the default of -1; for a kick that same -1 is an invalid reason, so kicks have to
    // pass one.
    void Game(GameSignalType type, int32_t value = -1, int32_t previousValue = -1)
    {
        GameSignal signal(type);
        signal.value = value;
        signal.previousValue = previousValue;
        frontEnd.OnSignal(signal);
    }
    // The online-service counterpart of Game(); the argument's type picks the other OnSignal
    // overload.
    void Qor(QorSignal signal) { frontEnd.OnSignal(signal); }
    // Makes a signal that carries only a status code. Qor:: still resolves although the class has
    // a method called Qor, because name lookup in front of :: ignores functions.
    static QorSignal Status(QorSignalType type, Qor::StatusCode status)
    {
        QorSignal signal(type);
        signal.statusCode = status;
        return signal;
    }

    // Declared first, so it is built before the other members and destroyed after them, and
    // catches what they report in between.
    OutputCapture capture;
    PoolRegistryScope pools;
    GameSlots gameSlots;
    // Follows the slots it points at, so the global is given up before they are destroyed. The
    // other ScopedGlobal members keep the same order.
    ScopedGlobal<GameSlots> gameSlotsGlobal{g_gameSlots, &gameSlots};
    QorSlots qorSlots;
    ScopedGlobal<QorSlots> qorSlotsGlobal{g_qorSlots, &qorSlots};
    std::map<std::string, std::string> english;
    Debug debug;
    ScopedGlobal<Debug> debugGlobal{g_debug, &debug};
    FakeOnlinePlatform platform;
    // Takes the platform by reference, so the platform has to be declared before it.
    ScopedSteam steam{platform};
    FakeMatchClient client;
    // Keeps the address of the client, which is declared before it and so outlives it.
    FrontEnd frontEnd{&client};
    // The brush list is empty, as no test of this fixture looks at the painter. The two sounds are
    // the ones the found-match test reads back by name.
    ScreenTestBed screen{{}, {"ui_click", "ui_confirm"}, 1920, 1080};
    // After the bed, whose pool registry it needs.
    ScopedStringSystem strings;
};
} // namespace

// Compares the watched signals as numbers, so a renumbered enum value fails here just as a
// missing, added or reordered signal does.
TEST_F(FrontEndMessageHandlingTest, BothSlotsWatchTheirSignalsInTheirOrder)
{
    // Connects before the lists are read, so they are the ones in force while the front end is
    // listening.
    frontEnd.ConnectSlots();
    const std::vector<GameSignalType> game(frontEnd.GetWatchedSignals().begin(), frontEnd.GetWatchedSignals().end());
    std::vector<int32_t> gameNumbers;
    for (GameSignalType type : game)
        gameNumbers.push_back(static_cast<int32_t>(type));
    // The last number, 78, is the signal that the table below raises by its number as the
    // streaming chat line.
    EXPECT_EQ(gameNumbers, (std::vector<int32_t>{4, 6, 5, 8, 10, 33, 35, 47, 49, 1, 65, 78}));
    std::vector<int32_t> qorNumbers;
    for (QorSignalType type : frontEnd.QorSlot::WatchedSignals())
        qorNumbers.push_back(static_cast<int32_t>(type));
    EXPECT_EQ(qorNumbers,
              (std::vector<int32_t>{1, 2, 3, 4, 5, 10, 11, 9, 20, 21, 54, 49, 70, 71, 12, 72, 74, 76, 60, 79, 23}));
    // The floating menu has a slot of its own, apart from the front end's list above.
    const QorSlot::WatchedSignalList& menu = frontEnd.GetFloatingMenu().WatchedSignals();
    // ASSERT, so that menu[0] is not read from an empty list.
    ASSERT_EQ(menu.Count(), 1) << "the context menu hears the asset-id replies";
    EXPECT_EQ(menu[0], QorSignalType::GoodAssetIdReceived);
    // Disconnected before the check below, so an assert raised by disconnecting counts too.
    frontEnd.DisconnectSlots();
    EXPECT_TRUE(capture.Asserts().empty());
}

// Walks one table of signals over a single front end. Each row raises its signal and names the
// text expected in the message dialog, with "" for signals that must show nothing. The rows stay
// independent because Shown() closes the dialog after each of them.
TEST_F(FrontEndMessageHandlingTest, EachSignalShowsItsTextOrNothing)
{
    using Q = QorSignalType;
    using S = Qor::StatusCode;
    // The small builders below set the one or two fields that their signal's handler decides by;
    // the other fields keep their defaults.
    const auto login = [](QorLoginFailedReason reason) {
        QorSignal signal(Q::LoginFailed);
        signal.loginFailedReason = reason;
        return signal;
    };
    const auto logout = [](Qor::LogoutReason reason) {
        QorSignal signal(Q::LoggedOutByServer);
        signal.logoutReason = reason;
        return signal;
    };
    // The answer counts before the status: DataError shows nothing for a declined invite, but the
    // failure message for an accepted one.
    const auto party = [](S status, bool accepted) {
        QorSignal signal = Status(Q::AnswerPartyInviteResponded, status);
        signal.isAccepted = accepted;
        return signal;
    };
    // Builds the refusal of a match search. Whether the refused account is the player's own
    // decides between the _Self and the _Other text.
    const auto search = [this](bool self, Qor::MatchSearchDisabledReason reason, float seconds) {
        QorSignal signal = Status(Q::StartMatchSearchFailed, S::MatchSearchDisabledForAccount);
        // The player's own id comes from the platform, so it matches whatever user the fixture set
        // up; 12345 is an account that is not the player's.
        signal.accountId = self ? static_cast<int64_t>(steam.steam.GetUserId()) : 12345;
        // The two texts format the duration differently. 754.4 s is 12 minutes and 34.4 s: the
        // player's own text gets "12", whole minutes cut off rather than rounded up from 12.57,
        // and the other player's gets "12:34", with the seconds cut as well.
        signal.durationSeconds = seconds;
        signal.matchSearchDisabledReason = reason;
        return signal;
    };
    // The web error is the one purchase failure whose text has a second parameter, here the 42;
    // other status codes are shown by name alone.
    QorSignal purchaseWeb = Status(Q::PurchaseInitializeFailed, S::SteamWebApiError);
    purchaseWeb.steamErrorCode = 42;
    QorSignal download(Q::RecordedGameDownloaded);
    // The same signal reports success when this flag is left unset, and then shows nothing, as the
    // "download done" row checks.
    download.isDownloadFailed = true;
    QorSignal dropped(Q::Disconnected);
    QorSignal closed(Q::Disconnected);
    // The only difference from the dropped connection: a connection that the client closed itself
    // is no news to the player.
    closed.closedByClient = true;
    using R = Qor::MatchSearchDisabledReason;
    // An account the platform does not know is named as the platform names it.
    const std::string other = steam.steam.GetAccount(12345)->Name().GetBuffer();
    struct Case
    {
        const char* what;
        // Deferred until the loop runs. The lambdas capture by reference, so the signals built
        // above must stay alive and unchanged until then.
        std::function<void()> raise;
        std::string shown;
    };
    // The expected texts are looked up while this table is built, so a missing string id fails
    // before the first signal is raised.
    const std::vector<Case> cases = {
        {"kicked, away", [&] { Game(GameSignalType::KickedByServer, static_cast<int32_t>(KickReason::Afk)); },
         Text("FrontEnd_worldClientKickedFromServerStrings_Afk")},
        {"kicked on request",
         [&] { Game(GameSignalType::KickedByServer, static_cast<int32_t>(KickReason::QuitGameRequest)); }, ""},
        {"connect failed", [&] { Game(GameSignalType::ConnectFailed); },
         Text("FrontEnd_worldClientConnectFailedMessage")},
        {"join: full",
         [&] { Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedNoAvailableSlots)); },
         Text("FrontEnd_failedJoinGameMessages_serverFull")},
        {"join: password",
         [&] { Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedPasswordDiffers)); },
         Text("FrontEnd_failedJoinGameMessages_passwordDiffers")},
        {"join: definitions",
         [&] {
             // Differing definitions and differing compile flags lead to the same text, while a
             // differing game id falls back to the generic one.
             Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedEntityDefChecksumDiffers));
         },
         Text("FrontEnd_failedJoinGameMessages_applicationDiffers")},
        {"join: compile flags",
         [&] { Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedCompileFlagsDiffers)); },
         Text("FrontEnd_failedJoinGameMessages_applicationDiffers")},
        {"join: over",
         [&] { Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedGameIsOver)); },
         Text("FrontEnd_failedJoinGameMessages_gameIsOver")},
        {"join: game id",
         [&] { Game(GameSignalType::JoinGameFailed, static_cast<int32_t>(JoinGameResult::FailedGameIdDiffers)); },
         Text("FrontEnd_failedJoinGameMessages_generic")},
        {"Steam chat line", [&] { Game(GameSignalType::SteamFriendChatMessageSent); }, ""},
        {"streaming chat line", [&] { Game(static_cast<GameSignalType>(78)); }, ""},
        {"timer-bar preview", [&] { Game(GameSignalType::DebugHudTestStateChanged, 2, 0); }, ""},
        {"dropped connection", [&] { Qor(dropped); }, Text("FrontEnd_qorClientDisconnectedMessage")},
        {"closed connection", [&] { Qor(closed); }, ""},
        {"service unreachable", [&] { Qor(QorSignal(Q::ConnectFailed)); },
         Text("FrontEnd_qorClientConnectFailedMessage")},
        {"log-in failed to connect", [&] { Qor(login(QorLoginFailedReason::FailedToConnect)); },
         Text("FrontEnd_qorLoginFailedReasonStrings_FailedToConnect")},
        {"log-in banned", [&] { Qor(login(QorLoginFailedReason::FailedAccountIsBanned)); },
         Text("FrontEnd_qorLoginFailedReasonStrings_FailedAccountIsBanned")},
        {"logged out on request", [&] { Qor(logout(Qor::LogoutReason::Requested)); },
         Text("FrontEnd_qorClientLogoutFromRequestMessage")},
        {"logged out: kicked", [&] { Qor(logout(Qor::LogoutReason::KickedByServer)); },
         Text("FrontEnd_qorClientDisconnectedMessage")},
        {"logged out: duplicate", [&] { Qor(logout(Qor::LogoutReason::DuplicateLogin)); },
         Text("FrontEnd_qorClientLogoutFromDuplicateLoginMessage")},
        {"logged out: patch", [&] { Qor(logout(Qor::LogoutReason::ServerPatchStarting)); },
         Text("FrontEnd_qorClientLogoutFromServerPatchStartingMessage")},
        {"provisioning", [&] { Qor(QorSignal(Q::GameProvisionFailed)); }, Text("FrontEnd_provisionGameFailedMessage")},
        {"custom game name", [&] { Qor(Status(Q::CreateCustomGameFailed, S::GameNameAlreadyExists)); },
         Text("FrontEnd_createCustomGameFailedDuplicateGameNameMessage")},
        {"custom game other", [&] { Qor(Status(Q::CreateCustomGameFailed, S::DataError)); },
         Text("FrontEnd_createCustomGameFailedMessage")},
        {"search: self aborted", [&] { Qor(search(true, R::AbortedAssemblyTooManyTimes, 754.4f)); },
         Text("FrontEnd_startMatchSearchFailed_AbortedAssemblyTooManyTimes_Self", {"12"})},
        {"search: other aborted", [&] { Qor(search(false, R::AbortedAssemblyTooManyTimes, 754.4f)); },
         Text("FrontEnd_startMatchSearchFailed_AbortedAssemblyTooManyTimes_Other", {other, "12:34"})},
        {"search: self warnings", [&] { Qor(search(true, R::WarningLevelDisabledMatchMaking, 0.0f)); },
         Text("FrontEnd_startMatchSearchFailed_WarningLevelDisabledMatchMaking_Self")},
        {"search: other unleavable", [&] { Qor(search(false, R::UnleavableGameRunning, 0.0f)); },
         Text("FrontEnd_startMatchSearchFailed_UnleavableGameRunning_Other", {other})},
        {"search: self recent", [&] { Qor(search(true, R::RecentlyStartedMatch, 0.0f)); },
         Text("FrontEnd_startMatchSearchFailed_RecentlyStartedMatch_Self")},
        {"search: provisioning off", [&] { Qor(Status(Q::StartMatchSearchFailed, S::GameProvisioningDisabled)); },
         Text("FrontEnd_startMatchSearchFailedGameProvisioningDisabledMessage")},
        {"search: status", [&] { Qor(Status(Q::StartMatchSearchFailed, S::DataError)); },
         Text("FrontEnd_startMatchSearchFailedStatusCodeMessage", {"DataError"})},
        {"search started", [&] { Qor(QorSignal(Q::MatchSearchStarted)); }, ""},
        {"purchase: web error", [&] { Qor(purchaseWeb); },
         Text("FrontEnd_initializePurchaseFailedWithSteamWebApiError", {"SteamWebApiError", "42"})},
        {"purchase: other", [&] { Qor(Status(Q::PurchaseInitializeFailed, S::DataError)); },
         Text("FrontEnd_initializePurchaseFailed", {"DataError"})},
        {"purchase finalize", [&] { Qor(Status(Q::PurchaseFinalizeFailed, S::UnknownError)); },
         Text("FrontEnd_finalizePurchaseFailedMessage", {"UnknownError"})},
        {"purchase overlay", [&] { Qor(QorSignal(Q::PurchaseNeedsSteamOverlay)); },
         Text("FrontEnd_purchaseGoodFailedSteamOverlayNotEnabledMessage")},
        {"party declined", [&] { Qor(party(S::DataError, false)); }, ""},
        {"party accepted ok", [&] { Qor(party(S::Ok, true)); }, ""},
        {"party searching", [&] { Qor(party(S::PartyHasActiveMatchSearch, true)); },
         Text("FrontEnd_joinPartyFailedPartyHasActiveMatchSearchMessage")},
        {"party other", [&] { Qor(party(S::DataError, true)); },
         Text("FrontEnd_joinPartyFailedMessage", {"DataError"})},
        {"channel password", [&] { Qor(Status(Q::JoinChannelFailed, S::ChannelPasswordDoesNotMatch)); },
         Text("FrontEnd_channelPasswordDoesNotMatchMessage")},
        {"channel full", [&] { Qor(Status(Q::JoinChannelFailed, S::ChannelIsFull)); },
         Text("FrontEnd_channelIsFullMessage")},
        {"channel other", [&] { Qor(Status(Q::JoinChannelFailed, S::DataError)); },
         Text("FrontEnd_joinChannelFailedMessage")},
        {"download failed", [&] { Qor(download); }, Text("FrontEnd_recordedGameDownloadFailedMessage")},
        {"download done", [&] { Qor(QorSignal(Q::RecordedGameDownloaded)); }, ""},
        {"user name missing", [&] { Qor(Status(Q::RegisterTwitterUserNameFailed, S::TwitterUserNameNotFound)); },
         Text("FrontEnd_twitterUserNameNotFoundMessage")},
        {"user name taken", [&] { Qor(Status(Q::RegisterTwitterUserNameFailed, S::TwitterUserNameAlreadyRegistered)); },
         Text("FrontEnd_twitterUserNameAlreadyRegisteredMessage")},
        {"user name other", [&] { Qor(Status(Q::RegisterTwitterUserNameFailed, S::DataError)); },
         Text("FrontEnd_twitterUserNameRegistrationFailedMessage", {"DataError"})},
        {"appeal ok", [&] { Qor(Status(Q::AppealAccountWarningResponded, S::Ok)); }, ""},
        {"appeal open", [&] { Qor(Status(Q::AppealAccountWarningResponded, S::AccountHasOpenWarningAppeal)); },
         Text("FrontEnd_appealAccountWarningFailedAlreadyHasOpenAppealMessage")},
        {"appeal denied", [&] { Qor(Status(Q::AppealAccountWarningResponded, S::AccountHasDeniedWarningAppeal)); },
         Text("FrontEnd_appealAccountWarningFailedAlreadyHasDeniedAppealMessage")},
        {"appeal other", [&] { Qor(Status(Q::AppealAccountWarningResponded, S::DataError)); },
         Text("FrontEnd_appealAccountWarningFailedMessage")},
        {"warning received", [&] { Qor(QorSignal(Q::AccountWarningReceived)); }, ""},
        {"stream reward", [&] { Qor(QorSignal(Q::GiveTwitchStreamRewardResponded)); }, ""},
    };
    // A mismatch is reported with the row's label and the loop goes on, so one run lists all the
    // wrong rows.
    for (const Case& c : cases)
    {
        c.raise();
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
    // front() is evaluated only when the check fails, that is when the list has an entry; on
    // success gtest skips the streamed message.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// Invalid reasons must be reported by an assert and must not open a dialog with an empty or wrong
// text.
TEST_F(FrontEndMessageHandlingTest, AnInvalidKickReasonOrLogoutReasonIsReportedAndShowsNothing)
{
    Game(GameSignalType::KickedByServer, -1);
    // logoutReason is left at its default, which counts as invalid.
    QorSignal logout(QorSignalType::LoggedOutByServer);
    frontEnd.OnSignal(logout);
    // Read once after both signals, so a message from either of them would be seen.
    EXPECT_EQ(Shown(), "");
    // Two asserts in all for the two signals; ASSERT also guards the index below.
    ASSERT_EQ(capture.Asserts().size(), 2u);
    EXPECT_NE(capture.Asserts()[0].find("reason != KickReason::Invalid"), std::string::npos);
}

// Drives the handler with the new selection as value and the old one as previousValue. Both are
// needed: the handler hides the window of the old selection and shows that of the new one.
TEST_F(FrontEndMessageHandlingTest, APreviewChangeHidesThePreviousWindowAndShowsTheNewOne)
{
    Game(GameSignalType::DebugPreviewSelectionChanged, DebugPreviewSelection::kLoadingScreen, 0);
    EXPECT_TRUE(frontEnd.GetLoadPanel().IsVisible());
    Game(GameSignalType::DebugPreviewSelectionChanged, DebugPreviewSelection::kMessageDialog,
         DebugPreviewSelection::kLoadingScreen);
    EXPECT_FALSE(frontEnd.GetLoadPanel().IsVisible());
    EXPECT_TRUE(frontEnd.GetMessageDialog().IsVisible());
    // With 5 as the new selection, the point checked is that the message dialog is hidden.
    Game(GameSignalType::DebugPreviewSelectionChanged, 5, DebugPreviewSelection::kMessageDialog);
    EXPECT_FALSE(frontEnd.GetMessageDialog().IsVisible());
    // Going back to 0 must leave both windows hidden.
    Game(GameSignalType::DebugPreviewSelectionChanged, 0, 5);
    EXPECT_FALSE(frontEnd.GetLoadPanel().IsVisible());
    EXPECT_FALSE(frontEnd.GetMessageDialog().IsVisible());
    // The debug setting raises the signal itself.
    frontEnd.ConnectSlots();
    // Here the signal travels through g_gameSlots, so it arrives only because the slots were
    // connected just before. The dialog was hidden above, so its visibility now comes from this
    // call.
    debug.GetPreviewSelection().Set(DebugPreviewSelection::kMessageDialog);
    EXPECT_TRUE(frontEnd.GetMessageDialog().IsVisible());
    frontEnd.DisconnectSlots();
}

// Accepting a found match plays the confirm sound and declining it the click; the bed records them
// in the order played.
TEST_F(FrontEndMessageHandlingTest, AFoundMatchPlaysItsTwoSounds)
{
    Qor(QorSignal(QorSignalType::GameAssemblyAccepted));
    Qor(QorSignal(QorSignalType::GameAssemblyDeclined));
    ASSERT_EQ(screen.sound.played.size(), 2u);
    EXPECT_STREQ(screen.sound.PlayedName(0), "ui_confirm");
    EXPECT_STREQ(screen.sound.PlayedName(1), "ui_click");
}

// Brings a chat up to the point where it can send, links a viewer to account 503, and then rewards
// that account. The front end must find the viewer's name through the account id and write one
// line into the chat instead of opening a dialog.
TEST_F(FrontEndMessageHandlingTest, AGivenStreamRewardIsToldInTheStreamingChat)
{
    // Ownership goes to twitch through the unique_ptr; this plain pointer only serves to steer and
    // read the fake, and must not be used once twitch has let go of it.
    FakeStreamingService* service = new FakeStreamingService();
    Twitch twitch{std::unique_ptr<StreamingService>(service)};
    const ScopedGlobal twitchGlobal(g_twitch, &twitch);
    twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
    // The log-in runs in steps, each answered by hand: the token request is completed, Update()
    // lets twitch act on it, and then the log-in and chat listeners are called. The listeners are
    // dereferenced directly, so the earlier steps must have set them.
    twitch.RequestAuthToken("Ferra", "moor-and-mire-42");
    service->CompleteAuthToken(StreamingService::kOk);
    twitch.Update();
    service->loginListener->OnLoginDone(StreamingService::kOk);
    service->chatListener->OnChatInitialized(StreamingService::kOk);
    // The chat's members, one of them linked to the rewarded account.
    GetTwitchChattersResponse chatters;
    chatters._viewers.PushBack().Append("ashcasts");
    QorSignal chattersSignal(QorSignalType::ChannelChattersReceived);
    // The signal holds only a pointer, so the response has to live until OnSignal returns.
    chattersSignal.restResponse = &chatters;
    twitch.GetChat().OnSignal(chattersSignal);
    GetTwitchUserResponse user;
    user._twitchUserName.Append("ashcasts");
    // The same id as in the reward below; it is the link from the account to the chat name.
    user._accountId = 503;
    QorSignal userSignal(QorSignalType::TwitchUserReceived);
    userSignal.restResponse = &user;
    twitch.GetChat().OnSignal(userSignal);

    // Carries the account id and the good's name but no chat name, which has to come from the link
    // made above.
    QorSignal given(QorSignalType::GiveTwitchStreamRewardResponded);
    given.accountId = 503;
    given.name = "Chest_Moorland";
    Qor(given);
    // This build has no store page and no good library here: the good's name and page are empty.
    EXPECT_EQ(std::vector<std::string>{Text("FrontEnd_twitchStreamRewardGiven", {"ashcasts", "", ""})},
              service->sentLines);
    // Told in the chat only; the message dialog stays closed.
    EXPECT_EQ("", Shown());
    // Shut down after sentLines has been read, and while the responses and the global are still in
    // place.
    twitch.Shutdown();
}
