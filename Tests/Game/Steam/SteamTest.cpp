/*
 * Runs the Steam service against a fake platform that records what it is asked and lets each test
 * choose what is offered or refused. Setup starts the platform and registers the listeners,
 * SetupUser then settles user id, name and language, and Teardown takes the listeners away again.
 * Events queued on the platform reach the game when RunFrame runs the callbacks, not when they are
 * queued. Results are checked in three places: the values Steam returns, the calls the fake
 * recorded and the captured log lines. SetupUser has to come before anything that needs the user's
 * id.
 */
#include "Game/Steam/Steam.h"

#include "Core/Time/DateTime.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Game/Steam/SteamMicroTxnAuthorizationHandler.h"
#include "Support/FakeSteamScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using RichPresence = std::vector<std::pair<std::string, std::string>>;

// Keeps the answers in the order they arrive, so a test can check both their content and when they
// were delivered.
class RecordingMicroTxnHandler : public SteamMicroTxnAuthorizationHandler
{
public:
    void OnSteamMicroTxnAuthorizationResponse(uint64_t orderId, bool isAuthorized) override
    {
        answers.emplace_back(orderId, isAuthorized);
    }
    std::vector<std::pair<uint64_t, bool>> answers;
};
} // namespace

TEST(SteamTest, SetupStartsThePlatformAndListensToItsFriendsAndWarnings)
{
    FakeSteamScope scope;
    EXPECT_TRUE(scope.GetSteam().IsSetup());
    EXPECT_EQ(scope.LineCount("SteamAPI_Init successful"), 1);
    EXPECT_TRUE(scope.platform.isListeningForFriendsMessages);
    EXPECT_NE(scope.platform.warningHook, nullptr);
    EXPECT_EQ(scope.platform.statsRequestCount, 1);
    EXPECT_GT(scope.platform.ListenerCount(), 0);
    scope.GetSteam().Teardown();
    // A listener left registered here would go on receiving events for a Steam that has been torn
    // down.
    EXPECT_EQ(scope.platform.ListenerCount(), 0);
    EXPECT_EQ(scope.platform.shutdownCount, 1);
}

TEST(SteamTest, APlatformThatDoesNotStartLeavesEveryServiceOut)
{
    // Passing false leaves Setup to the test, so that canStart can be cleared before the platform
    // is started. The user data set below is valid on purpose: the empty results must come from
    // the failed start, not from missing data.
    FakeSteamScope scope(false);
    scope.platform.canStart = false;
    scope.platform.userId = 76561197960287930u;
    scope.platform.personaName = "Edda";
    scope.platform.gameLanguage = "german";
    scope.GetSteam().Setup();
    EXPECT_EQ(scope.LineCount("WARNING *** Failed to initialize SteamAPI"), 1);
    scope.GetSteam().SetupUser("", "");
    EXPECT_EQ(scope.GetSteam().GetUserId(), 0u);
    EXPECT_STREQ(scope.GetSteam().GetPlayerName(), "");
    EXPECT_EQ(scope.GetSteam().GetLanguage(), SteamLanguage::Invalid);
    EXPECT_TRUE(scope.platform.setRichPresence.empty());
    // RunFrame can still be called after a failed start, but the platform's callbacks must then
    // not be run.
    scope.RunFrame();
    EXPECT_EQ(scope.platform.runCallbacksCount, 0);
    // The user is still known well enough to be signalled.
    EXPECT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamReady});
}

TEST(SteamTest, SetupUserTakesTheUserFromSteamInFiveSteps)
{
    FakeSteamScope scope;
    scope.platform.userId = 76561197960287930u;
    scope.platform.personaName = "Edda";
    scope.platform.gameLanguage = "german";
    // Removes the lines of the start, so that the exact list below holds what SetupUser prints, in
    // its order: id, name, language, then the game state. The ready signal has no line of its own
    // and is checked separately.
    scope.output.Clear();
    scope.GetSteam().SetupUser("", "");
    EXPECT_EQ(scope.GetSteam().GetUserId(), 76561197960287930u);
    EXPECT_STREQ(scope.GetSteam().GetPlayerName(), "Edda");
    EXPECT_EQ(scope.GetSteam().GetLanguage(), SteamLanguage::German);
    EXPECT_EQ(
        scope.output.PrintedLines(),
        (std::vector<std::string>{"SteamUserId = 76561197960287930", "SteamPlayerName = Edda",
                                  "SteamLanguage = German (de)", "Steam : SetUserGameState { GameState:InFrontEnd }"}));
    EXPECT_EQ(scope.platform.setRichPresence, (RichPresence{{"gamestate", "InFrontEnd"}}));
    EXPECT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::SteamReady});
}

TEST(SteamTest, OverridesWinOverSteamAndAnEmptyOverrideFallsBackToIt)
{
    struct Case
    {
        const char* userIdOverride;
        const char* nameOverride;
        uint64_t userId;
        const char* name;
        const char* idLine;
        const char* nameLine;
    };
    // Id and name are overridden independently. In the second case the id falls back to the
    // platform's 5 while the name stays "Tester", and the suffix in the log marks just the value
    // that was overridden.
    const Case cases[] = {
        {"76561198000000042", "Tester", 76561198000000042u, "Tester",
         "SteamUserId = 76561198000000042 (Using Override)", "SteamPlayerName = Tester (Using Override)"},
        {"", "Tester", 5u, "Tester", "SteamUserId = 5", "SteamPlayerName = Tester (Using Override)"},
        {"76561198000000042", "", 76561198000000042u, "Edda", "SteamUserId = 76561198000000042 (Using Override)",
         "SteamPlayerName = Edda"},
    };
    for (const Case& c : cases)
    {
        FakeSteamScope scope;
        scope.platform.userId = 5;
        scope.platform.personaName = "Edda";
        scope.GetSteam().SetupUser(c.userIdOverride, c.nameOverride);
        EXPECT_EQ(scope.GetSteam().GetUserId(), c.userId);
        EXPECT_STREQ(scope.GetSteam().GetPlayerName(), c.name);
        EXPECT_EQ(scope.LineCount(c.idLine), 1) << c.idLine;
        EXPECT_EQ(scope.LineCount(c.nameLine), 1) << c.nameLine;
        EXPECT_TRUE(scope.output.IsClean());
    }
}

TEST(SteamTest, AnOverrideThatIsNoIdLeavesNoUserAndIsReported)
{
    // A trailing letter, a sign, a number one past the largest 64-bit value (2^64 - 1) and a
    // leading space. Each makes the id 0 with one error, and Steam's own id 5 is not used instead:
    // the fallback is for an empty override, not for a broken one.
    for (const char* text : {"7656x", "-5", "18446744073709551616", " 42"})
    {
        FakeSteamScope scope;
        scope.platform.userId = 5;
        scope.GetSteam().SetupUser(text, "");
        EXPECT_EQ(scope.GetSteam().GetUserId(), 0u) << text;
        EXPECT_EQ(scope.output.Errors().size(), 1u) << text;
    }
}

TEST(SteamTest, TheLanguageOfSteamIsLookedUpOrDefaultsToEnglish)
{
    struct Case
    {
        const char* steamLanguage;
        SteamLanguage language;
        const char* line;
    };
    // An empty answer falls back to English, but an unknown name does not and becomes Invalid. The
    // last case shows that the lookup ignores upper and lower case.
    const Case cases[] = {
        {"", SteamLanguage::English,
         "*** WARNING *** SteamApps()->GetCurrentGameLanguage() returned empty string. Defaulting to English."},
        {"klingon", SteamLanguage::Invalid, "*** WARNING *** SteamLanguage is Invalid"},
        {"SCHINESE", SteamLanguage::Schinese, "SteamLanguage = Schinese (zh)"},
    };
    for (const Case& c : cases)
    {
        FakeSteamScope scope;
        scope.platform.gameLanguage = c.steamLanguage;
        scope.GetSteam().SetupUser("", "");
        EXPECT_EQ(scope.GetSteam().GetLanguage(), c.language) << c.steamLanguage;
        EXPECT_EQ(scope.LineCount(c.line), 1) << c.steamLanguage;
    }
    // With no apps interface there is no language to ask for, so the result is Invalid and not the
    // English that an empty answer gives.
    FakeSteamScope withoutApps;
    withoutApps.platform.hasApps = false;
    withoutApps.GetSteam().SetupUser("", "");
    EXPECT_EQ(withoutApps.GetSteam().GetLanguage(), SteamLanguage::Invalid);
}

TEST(SteamTest, PlayingInfoSetsAllSixKeysInOrderEvenWhenRefused)
{
    FakeSteamScope scope;
    SteamPlayingInfo info;
    info.worldGameModeId = "Tarn-Siege";
    info.hero = "Orrin";
    // The time is published as a plain decimal number, "754", and not split into minutes and
    // seconds.
    info.time = 754;
    info.kills = 3;
    info.assists = 11;
    info.deaths = 2;
    scope.GetSteam().SetPlayingInfo(info);
    EXPECT_EQ(scope.platform.setRichPresence, (RichPresence{{"pi_worldgamemodeid", "Tarn-Siege"},
                                                            {"pi_hero", "Orrin"},
                                                            {"pi_time", "754"},
                                                            {"pi_kills", "3"},
                                                            {"pi_assists", "11"},
                                                            {"pi_deaths", "2"}}));

    scope.platform.setRichPresence.clear();
    // The fake records a key before refusing it, so the full list below proves that one refused
    // key does not stop the ones after it. Default values are sent as well, as empty text or "0",
    // which overwrites what an earlier match left behind.
    scope.platform.canSetRichPresence = false;
    scope.GetSteam().SetPlayingInfo(SteamPlayingInfo());
    EXPECT_EQ(scope.platform.setRichPresence, (RichPresence{{"pi_worldgamemodeid", ""},
                                                            {"pi_hero", ""},
                                                            {"pi_time", "0"},
                                                            {"pi_kills", "0"},
                                                            {"pi_assists", "0"},
                                                            {"pi_deaths", "0"}}));
    EXPECT_EQ(scope.LineCount("Failed to SetRichPresence { Key:pi_time , Vaule:0 }"), 1);
    EXPECT_EQ(scope.LineCount("Failed to SetRichPresence { Key:pi_hero , Vaule: }"), 1);
}

TEST(SteamTest, TheLastLoginTimeAndTheAccountCacheVersionArePublished)
{
    FakeSteamScope scope;
    scope.GetSteam().SetLastLoginTime(DateTime(1420070400));
    // Beyond any calendar.
    scope.GetSteam().SetLastLoginTime(DateTime(INT64_MAX));
    // The counter starts at 0, and each increment publishes the new value under the same key,
    // first "1" and then "2".
    scope.GetSteam().IncrementAccountCacheVersion();
    scope.GetSteam().IncrementAccountCacheVersion();
    EXPECT_EQ(
        scope.platform.setRichPresence,
        (RichPresence{
            {"llt", "2015-01-01T00:00:00Z"}, {"llt", "???"}, {"qor_account_cache", "1"}, {"qor_account_cache", "2"}}));
    EXPECT_EQ(scope.GetSteam().GetAccountCacheVersion(), 2);
}

TEST(SteamTest, WarningsAreLoggedUntilTheInvalidSteamIdTextRepeatedFiveTimes)
{
    FakeSteamScope scope;
    ASSERT_NE(scope.platform.warningHook, nullptr);
    scope.output.Clear();
    scope.platform.warningHook(1, "Low disk space\r\n");
    // One ordinary warning and four repeats give the five logged lines. The fifth repeat is not
    // logged and switches logging off, so the ordinary warning sent after it is dropped too and
    // the count stays at 5.
    for (int32_t i = 0; i < 4; ++i)
        scope.platform.warningHook(2, Steam::kInvalidSteamIdWarning);
    const std::vector<std::string> logged = scope.output.PrintedLines();
    EXPECT_EQ(logged.size(), 5u);
    // The line break at the end of the platform's text is cut off, and the number passed to the
    // hook appears in the brackets.
    EXPECT_EQ(logged.front(), "STEAM(1)> Low disk space");
    scope.platform.warningHook(2, Steam::kInvalidSteamIdWarning);
    scope.platform.warningHook(1, "Low disk space");
    EXPECT_EQ(scope.output.PrintedLines().size(), 5u);
}

TEST(SteamTest, PurchaseDecisionsReachTheHandlerInsideRunCallbacks)
{
    FakeSteamScope scope;
    RecordingMicroTxnHandler handler;
    scope.GetSteam().SetMicroTxnAuthorizationHandler(&handler);
    // This order id does not fit in 32 bits, so it would come out changed if it were narrowed
    // anywhere on its way to the handler. A refused purchase is delivered just like an approved
    // one.
    scope.platform.QueueMicroTxnAuthorization(7, 9000000000001u, true);
    scope.platform.QueueMicroTxnAuthorization(7, 12, false);
    EXPECT_TRUE(handler.answers.empty());
    scope.RunFrame();
    EXPECT_EQ(handler.answers, (std::vector<std::pair<uint64_t, bool>>{{9000000000001u, true}, {12u, false}}));
    EXPECT_EQ(scope.LineCount("Steam MicroTxnAuthorizationResponse received { OrderId:9000000000001 , AppId:7 , "
                              "Authorized:true }"),
              1);
}

TEST(SteamTest, OverlaysOpenPagesAndUserDialogs)
{
    FakeSteamScope scope;
    // The inventory address contains the user's id, so the user must be set up before the page is
    // opened.
    scope.GetSteam().SetupUser("76561198000000042", "");
    SteamOverlays& overlays = scope.GetSteam().GetOverlays();
    overlays.OpenWebPage("https://example.org/news");
    overlays.OpenInventoryPage(3000000000123u);
    overlays.OpenUserDialog("friendadd", 77);
    overlays.OpenUserDialog("steamid", 78);
    const std::string inventory = std::string(kSteamCommunityAddress) + "profiles/76561198000000042/inventory#" +
                                  std::to_string(kSteamAppId) + "_0_3000000000123";
    EXPECT_EQ(scope.platform.overlayPages, (std::vector<std::string>{"https://example.org/news", inventory}));
    EXPECT_EQ(scope.platform.overlayUserDialogs,
              (std::vector<std::pair<std::string, uint64_t>>{{"friendadd", 77}, {"steamid", 78}}));

    overlays.OpenWebPage("");
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"!IsStringEmpty(pageURL)"});
    scope.platform.hasFriends = false;
    overlays.OpenWebPage("https://example.org/help");
    // Still the two pages from before: neither the empty address nor the call without a friends
    // interface opened anything. The latter is passed over without needing a page to fall back on.
    EXPECT_EQ(scope.platform.overlayPages.size(), 2u);
}
