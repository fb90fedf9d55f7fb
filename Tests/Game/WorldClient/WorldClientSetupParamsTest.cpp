/*
 * Checks the record that tells a client how to start, mostly through the text its Log prints. A
 * test fills a record by hand or with a preset, captures the logged lines and takes away those a
 * default record prints; what remains is exactly what the filling changed. Fields that are not
 * logged, such as the hero skin and the hero kit, are read directly. Lines are compared character
 * for character, so a change to a key or its padding shows up here. The remaining tests cover
 * copies, overlong texts and enum values without a name.
 */
#include "Game/WorldClient/WorldClientSetupParams.h"

#include "Game/WorldClient/WorldClientSetupHook.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Only its address matters: the log tells whether a hook is set, so the callbacks have nothing to
// do.
class NoticeNothingHook : public WorldClientSetupHook
{
public:
    void OnTornDown() override {}
    void OnJoinedGame() override {}
    void OnJoinGameFailed(JoinGameResult) override {}
    void OnPlayerDisconnected(const char*) override {}
};

Strings LogOf(const WorldClientSetupParams& params)
{
    // Each call has its own capture and so returns the lines of this one Log.
    OutputCapture capture;
    params.Log();
    return capture.PrintedLines();
}

// The lines of after that before does not have.
std::set<std::string> ChangedLines(const Strings& before, const Strings& after)
{
    // A set drops order and repeats, which is why the order of the keys is checked on a default
    // record alone. A changed value shows only its new line: GameId going from 0 to 5 leaves the
    // line with 5, not the one with 0.
    std::set<std::string> changed(after.begin(), after.end());
    for (const std::string& line : before)
        changed.erase(line);
    return changed;
}

PlayerSlotHumanDetails Human()
{
    PlayerSlotHumanDetails human;
    // This is 2^53 + 1, which a double cannot hold: on a detour through one it would be logged as
    // 9007199254740992.
    human.accountId = 9007199254740993;
    human.playerName.Append("Orrin");
    human.playerLevel = 31;
    human.unitAiEnabled = false;
    return human;
}

EntityDefId DefId(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id;
}

// Sets a name, a page and one attribute point, so that a copied or passed-on kit can be told from
// an empty one.
Qor::HeroKit Kit()
{
    Qor::HeroKit kit;
    kit.heroName.Append("Hero_Test");
    kit.pageIndex = 2;
    kit.attributePoints.PushBack(3);
    return kit;
}
} // namespace

TEST(WorldClientSetupParamsTest, ADefaultRecordLogsEveryKeyInOrderWithItsUnnamedSetupTypeReported)
{
    WorldClientSetupParams params;
    OutputCapture capture;
    params.Log();
    // The whole list is compared in order, so a key that is added, moved or renamed must be
    // changed here as well. A default tutorial type or match search reads n/a, whereas the default
    // setup type has no name and leaves its value empty.
    const Strings expected = {
        "> SetupType                       = ",          "> TutorialType                    = n/a",
        "> setupFileName                   = ",          "> HeroDefId                       = ",
        "> GameId                          = 0",         "> Region                          = None",
        "> MatchSearch                     = n/a",       "> HasPassword                     = false",
        "> PlayerName                      = ",          "> PlayerAccountId                 = 0",
        "> PlayerLevel                     = 0",         "> HasConnection                   = false",
        "> ConnectionEndPoint              = 0.0.0.0:0", "> WorldEventLogFileName           = ",
        "> WorldEventLogFileShouldAppend   = false",     "> EventCapture                    = ",
        "> NetworkEventCapture             = ",          "> SendPacketLog                   = ",
        "> ReceivePacketLog                = ",          "> RecordFileName                  = ",
        "> RecordGameVersion               = ",          "> ShouldSendGameSignals           = true",
        "> HasEffects                      = true",      "> IsChatConstrained               = false",
        "> IsPauseEnabledWithNoServer      = false",     "> PostGameBehavoir                = OpenLobby",
        "> Hook                            = false",
    };
    EXPECT_EQ(expected, capture.PrintedLines());
    // The single report comes from the setup type; its text is the failed condition, the word
    // false.
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
    // Neither of these two fields is logged, so their defaults are read from the record.
    EXPECT_FLOAT_EQ(60.0f, params.connectionTimeoutSeconds);
    EXPECT_TRUE(params.player.unitAiEnabled);
}

TEST(WorldClientSetupParamsTest, AJoinedGameLogsItsValuesAndOnlyWhetherItHasAPassword)
{
    NoticeNothingHook hook;
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::JoinGame;
    // Again 2^53 + 1, to show that the game id is logged to its last digit.
    params.GameId = 9007199254740993;
    params.Region = Qor::Region::EuWest;
    params.hasMatchSearch = true;
    params.MatchSearch.queueType = Qor::MatchSearchQueueType::Ranked;
    params.MatchSearch.matchType = Qor::MatchType::Siege_FiveVsFive;
    // The log may say that there is a password but must not show any of it; the loop below
    // searches every line for its first part.
    params.Password = "hunter2-secret";
    params.player = Human();
    params.HasConnection = true;
    params.ConnectionEndPoint = IpAddressAndPort(IpAddress::FromOctets(10, 1, 2, 3), 7777);
    params.PostGameBehavoir = WorldClientPostGameBehavoir::OpenInspectDialog;
    params.Hook = &hook;
    OutputCapture capture;
    params.Log();
    EXPECT_TRUE(capture.IsClean());
    for (const std::string& line : capture.PrintedLines())
        EXPECT_EQ(std::string::npos, line.find("hunter2")) << line;
    // The keys left at their defaults are absent, as their lines are taken away. The search's own
    // Region stays empty: it is a different field from the record's Region, which is EuWest.
    const std::set<std::string> expected = {
        "> SetupType                       = JoinGame",
        "> GameId                          = 9007199254740993",
        "> Region                          = EuWest",
        "> MatchSearch                     = { QueueType:Ranked , MatchType:Siege_FiveVsFive , LobbyMode: , Region: }",
        "> HasPassword                     = true",
        "> PlayerName                      = Orrin",
        "> PlayerAccountId                 = 9007199254740993",
        "> PlayerLevel                     = 31",
        "> HasConnection                   = true",
        "> ConnectionEndPoint              = 10.1.2.3:7777",
        "> PostGameBehavoir                = OpenInspectDialog",
        "> Hook                            = true",
    };
    EXPECT_EQ(expected, ChangedLines(LogOf(WorldClientSetupParams()), capture.PrintedLines()));
}

// Runs every preset on a fresh record and compares the whole set of changed lines, so a field set
// by mistake fails the test just as a forgotten one does.
TEST(WorldClientSetupParamsTest, EachPresetSetsExactlyItsFields)
{
    const PlayerSlotHumanDetails human = Human();
    const std::set<std::string> humanLines = {
        "> PlayerName                      = Orrin",
        "> PlayerAccountId                 = 9007199254740993",
        "> PlayerLevel                     = 31",
    };
    // Adds the three lines of the player to a preset's own. It holds humanLines by reference, so
    // it may be used only while that set lives.
    const auto with = [&humanLines](std::set<std::string> lines, bool hasHuman) {
        if (hasHuman)
            lines.insert(humanLines.begin(), humanLines.end());
        return lines;
    };
    // One row for each preset: how to apply it, the lines it changes, and the values expected in
    // the fields that the log leaves out.
    const struct
    {
        const char* name;
        std::function<void(WorldClientSetupParams&)> apply;
        std::set<std::string> changedLines;
        // The fields that are not logged.
        const char* skin;
        const char* kitHero;
    } cases[] = {
        {"watch recorded game",
         [](WorldClientSetupParams& p) { p.SetupForWatchRecordedGame("match.record"); },
         {"> SetupType                       = WatchRecordedGame", "> setupFileName                   = match.record"},
         "",
         ""},
        {"try hero",
         [&human](WorldClientSetupParams& p) {
             // Of the presets here, this one alone passes on a hero kit, so the other rows expect
             // an empty kit name.
             p.SetupForTryHero(DefId("Hero_Test"), DefId("Skin_Test"), Kit(), human);
         },
         with({"> SetupType                       = TryHero", "> HeroDefId                       = Hero_Test",
               "> IsPauseEnabledWithNoServer      = true", "> PostGameBehavoir                = None"},
              true),
         "Skin_Test", "Hero_Test"},
        {"tutorial",
         [&human](WorldClientSetupParams& p) { p.SetupForTutorial(Qor::TutorialType::PracticeSiege, human); },
         with({"> SetupType                       = Tutorial", "> TutorialType                    = PracticeSiege",
               "> IsPauseEnabledWithNoServer      = true"},
              true),
         "", ""},
        {"last-hit challenge",
         [&human](WorldClientSetupParams& p) {
             // The pause does not appear among the changed lines because off is its default; a
             // later test shows that this preset really turns it off.
             p.SetupForLastHitChallenge(human, DefId("Hero_Test"), DefId("Skin_Test"));
         },
         with({"> SetupType                       = LastHitChallenge", "> HeroDefId                       = Hero_Test",
               "> PostGameBehavoir                = None"},
              true),
         "Skin_Test", ""},
        {"last-hit challenge checkpoint",
         [&human](WorldClientSetupParams& p) { p.SetupForLastHitChallengeCheckpoint(human, "checkpoint.save"); },
         with({"> SetupType                       = LastHitChallengeCheckpoint",
               "> setupFileName                   = checkpoint.save", "> PostGameBehavoir                = None"},
              true),
         "", ""},
        {"world event log",
         [](WorldClientSetupParams& p) { p.SetWorldEventLog("events.log"); },
         {"> WorldEventLogFileName           = events.log"},
         "",
         ""},
        {"appending world event log",
         [](WorldClientSetupParams& p) { p.SetAppendingWorldEventLog("events.log"); },
         {"> WorldEventLogFileName           = events.log", "> WorldEventLogFileShouldAppend   = true"},
         "",
         ""},
        {"recording",
         [](WorldClientSetupParams& p) { p.SetRecording("match.record", "1.2.3"); },
         {"> RecordFileName                  = match.record", "> RecordGameVersion               = 1.2.3"},
         "",
         ""},
    };
    const Strings defaultLog = LogOf(WorldClientSetupParams());
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        // A new record for each row keeps the fields of one preset from showing up in the next.
        WorldClientSetupParams params;
        entry.apply(params);
        EXPECT_EQ(entry.changedLines, ChangedLines(defaultLog, LogOf(params)));
        EXPECT_STREQ(entry.skin, params.heroSkinDefId.GetName());
        EXPECT_STREQ(entry.kitHero, params.heroKit.heroName.GetBuffer());
    }
}

TEST(WorldClientSetupParamsTest, ALastHitPresetTurnsThePauseOffAndTheAppendingSwitchGoesBack)
{
    WorldClientSetupParams params;
    params.SetupForTutorial(Qor::TutorialType::PracticeDuel, Human());
    // Applied over a tutorial, which turned the pause on, so the preset must write the field
    // itself and not rely on the default.
    params.SetupForLastHitChallenge(Human(), DefId("Hero_Test"), DefId("Skin_Test"));
    EXPECT_FALSE(params.IsPauseEnabledWithNoServer);
    params.SetAppendingWorldEventLog("a.log");
    // The plain setter replaces the name and also clears the switch left by the appending one.
    params.SetWorldEventLog("b.log");
    EXPECT_FALSE(params.WorldEventLogFileShouldAppend);
    EXPECT_STREQ("b.log", params.WorldEventLogFileName.GetBuffer());
}

TEST(WorldClientSetupParamsTest, ACopyIsIndependentOfItsSource)
{
    WorldClientSetupParams source;
    source.SetupForTryHero(DefId("Hero_Test"), DefId("Skin_Test"), Kit(), Human());
    source.Password = "secret";
    WorldClientSetupParams copy;
    copy = source;
    // Changes the source after the assignment; had the copy shared any of these texts, it would
    // change with it.
    source.player.playerName.Append("-changed");
    source.heroKit.heroName.Append("-changed");
    source.Password = "other";
    EXPECT_STREQ("Orrin", copy.player.playerName.GetBuffer());
    EXPECT_STREQ("Hero_Test", copy.heroKit.heroName.GetBuffer());
    EXPECT_EQ(1, copy.heroKit.attributePoints.Count());
    EXPECT_STREQ("secret", copy.Password.GetBuffer());
    // The assignment is covered above; this line covers the copy constructor, by way of the logged
    // text.
    EXPECT_EQ(LogOf(copy), LogOf(WorldClientSetupParams(copy)));
}

TEST(WorldClientSetupParamsTest, TextsKeepAtMost255CharactersAndReportALongerOne)
{
    // 255 characters is the longest text that fits and must pass without a report. The 300 below
    // lose their last 45 and are reported once.
    const std::string fits(255, 'f');
    const std::string tooLong(300, 'g');
    WorldClientSetupParams params;
    OutputCapture capture;
    params.SetRecording(fits.c_str(), "1.0");
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(fits, params.RecordFileName.GetBuffer());
    params.SetupForWatchRecordedGame(tooLong.c_str());
    EXPECT_EQ(tooLong.substr(0, 255), params.setupFileName.GetBuffer());
    ASSERT_EQ(1u, capture.Errors().size());
    // A position of 0 means that the message starts with this text; what follows it is left open.
    EXPECT_EQ(0u, capture.Errors()[0].find("StringCopy failed. ")) << capture.Errors()[0];
}

TEST(WorldClientSetupParamsTest, ValuesWithoutANameLogEmptyAfterTheirReport)
{
    WorldClientSetupParams params;
    // Tool has a name, unlike the default setup type, so the two reports below come from the other
    // two values alone.
    params.SetupType = WorldClientSetupType::Tool;
    // The cast makes a value that no name belongs to, as does the one for the post-game behaviour.
    params.TutorialType = static_cast<Qor::TutorialType>(7);
    params.PostGameBehavoir = static_cast<WorldClientPostGameBehavoir>(5);
    OutputCapture capture;
    params.Log();
    const Strings lines = capture.PrintedLines();
    EXPECT_EQ("> SetupType                       = Tool", lines[0]);
    EXPECT_EQ("> TutorialType                    = ", lines[1]);
    // The lines are found by position: this key is the 26th of the 27 logged, so a key put in
    // before it moves the index.
    EXPECT_EQ("> PostGameBehavoir                = ", lines[25]);
    EXPECT_EQ((Strings{"false", "false"}), capture.Asserts());
}
