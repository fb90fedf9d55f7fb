/*
 * Checks how the server status, a Twitch user and a channel's chatters are read from JSON, and
 * what each keeps when a later fetch goes wrong. The bodies go through a QorRestResponseBed, whose
 * recorder and capture show the signals raised and the reports written. Fetching a path again
 * fills the same response object, so the pointer from the first fetch is used throughout a test.
 * The three differ on failure: the status keeps everything and never signals, the user keeps only
 * its name, and the chatters keep their lists, the last two signalling each time.
 */
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestResponseBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The brackets make an empty version visible, and std::to_string prints six decimals, so a
// multiplier of 1 reads "1.000000".
std::string StatusText(const QorServerStatus& s)
{
    return std::string(s.isOnline ? "online" : "offline") + " [" + s.gameVersion.GetBuffer() + "] " +
           std::to_string(s.holidayGameExperienceMultiplier) + " " +
           std::to_string(s.holidayCraftingExperienceMultiplier) + " " +
           std::to_string(s.holidayBountiesExperienceMultiplier);
}

void ExpectFixtureStatus(const QorServerStatus& status)
{
    EXPECT_TRUE(status.isOnline);
    EXPECT_STREQ(status.whenOnline, "Back at 18:00");
    EXPECT_STREQ(status.homeMessage, "Welcome back");
    EXPECT_STREQ(status.warning, "Maintenance tonight");
    EXPECT_STREQ(status.gameVersion, "1.4.2.7");
    EXPECT_EQ(status.minGameIdOfGameVersion, 880000);
    EXPECT_EQ(status.holidayBeginTime, DateTime::FromServiceText("2014-12-20T00:00:00Z"));
    EXPECT_EQ(status.holidayEndTime, DateTime::FromServiceText("2015-01-03T00:00:00Z"));
    // The equality above would also hold if both texts had parsed to the same invalid time, so
    // validity is checked on its own.
    EXPECT_TRUE(status.holidayEndTime.IsValid());
    // The three multipliers differ, so a value read into the wrong field would show.
    EXPECT_FLOAT_EQ(status.holidayGameExperienceMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(status.holidayCraftingExperienceMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(status.holidayBountiesExperienceMultiplier, 3.25f);
    EXPECT_EQ(status.matchMakingBreakUpPartyThreshold, 4);
}
} // namespace

TEST(QorStatusResponsesTest, TheServerStatusIsReadFieldByFieldKeptOverAFailedFetchAndNeverSignalled)
{
    QorRestResponseBed bed;
    GetServerStatusResponse* status =
        bed.FetchFixture<GetServerStatusResponse>("ServerStatus.json", "server-status.json", true);
    ASSERT_NE(status, nullptr);
    ExpectFixtureStatus(status->_serverStatus);
    EXPECT_EQ(status->GetMinGameIdOfGameVersion(), 880000);
    for (const int32_t failure : {404, 500})
    {
        // Read as a status, "{}" would report a missing IsOnline. The capture stays empty, so the
        // body of a failed fetch is not parsed, and the object is the one from the first fetch.
        ASSERT_EQ(bed.Fetch<GetServerStatusResponse>("ServerStatus.json", failure, "{}", true), status);
        ExpectFixtureStatus(status->_serverStatus);
    }
    EXPECT_TRUE(bed.recorder.signals.empty());
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);

    // A new status has the defaults of one never read.
    const GetServerStatusResponse fresh;
    EXPECT_EQ(StatusText(fresh._serverStatus), "offline [] 1.000000 1.000000 1.000000");
}

TEST(QorStatusResponsesTest, MalformedStatusBodiesGiveTheirReportsAndTheirDefaults)
{
    const auto status = [] { return new GetServerStatusResponse(); };
    const auto statusText = [](QorRestResponse* r) {
        // The cast holds because each case pairs this function with the factory that makes a
        // GetServerStatusResponse.
        return StatusText(static_cast<GetServerStatusResponse*>(r)->_serverStatus);
    };
    const RestBodyCase cases[] = {
        {"no members",
         "{}",
         status,
         statusText,
         "offline [] 1.000000 1.000000 1.000000",
         {"Value(bool) not found in JSON object : IsOnline"},
         {}},
        {"a game version of the old format",
         R"({"IsOnline": true, "GameVersion": 3})",
         status,
         statusText,
         "online [0.0.0.0] 1.000000 1.000000 1.000000",
         {},
         {}},
        {"a game version that is a fraction",
         R"({"IsOnline": true, "GameVersion": 1.5})",
         status,
         statusText,
         "online [] 1.000000 1.000000 1.000000",
         {"Value found on JSON object but is incorrect type. Expected string : GameVersion"},
         {}},
        {"null and integer multipliers",
         R"({"IsOnline": false, "GameVersion": "2.0", "HolidayGameExperienceMultiplier": null,
             "HolidayCraftingExperienceMultiplier": 2, "HolidayBountiesExperienceMultiplier": 0.5})",
         status,
         statusText,
         "offline [2.0] 0.000000 1.000000 0.500000",
         {"Value found on JSON object but is incorrect type. Expected double : HolidayCraftingExperienceMultiplier"},
         {}},
        {"an array",
         R"([{"IsOnline": true}])",
         status,
         statusText,
         "offline [] 1.000000 1.000000 1.000000",
         {"Value(bool) not found in JSON object : IsOnline"},
         {"_jsonValue.IsObject()"}},
    };
    for (const RestBodyCase& c : cases)
        ExpectRestBodyCase(c);

    // The old format is told with a warning.
    OutputCapture capture;
    // The warning does not count as an error, so the table cannot show it. The capture starts
    // after the loop and holds the lines of this one body only.
    GetServerStatusResponse old;
    CompleteRestBody(old, R"({"IsOnline": true, "GameVersion": 3})");
    EXPECT_EQ(capture.PrintedLines(),
              Strings{"*** WARNING *** Gracefully handle GameVersion as int from QorServerStatus (old format)"});
}

TEST(QorStatusResponsesTest, AStreamingUserIsReadAndAFailedFetchKeepsOnlyTheNameAskedFor)
{
    QorRestResponseBed bed;
    GetTwitchUserResponse* user = bed.FetchFixture<GetTwitchUserResponse>("twitchusers/ashcasts", "twitch-user.json");
    ASSERT_NE(user, nullptr);
    EXPECT_STREQ(user->_twitchUserName, "ashcasts");
    // Needs a 64-bit integer all the way: read through a double, this value would come back
    // rounded.
    EXPECT_EQ(user->_accountId, 76561198000000077LL);
    EXPECT_EQ(user->_streamRating, 88);
    EXPECT_EQ(user->_warningLevel, 1);
    EXPECT_EQ(bed.recorder.Last(QorSignalType::TwitchUserReceived)->restResponse, user);
    for (const int32_t failure : {404, 500})
    {
        // The failures carry the full fixture body, so the zeros below show that it is not read
        // and that the values of the earlier success are cleared.
        ASSERT_EQ(bed.Fetch<GetTwitchUserResponse>("twitchusers/ashcasts", failure, RestFixture("twitch-user.json")),
                  user);
        EXPECT_STREQ(user->_twitchUserName, "ashcasts");
        EXPECT_EQ(user->_accountId, 0);
        EXPECT_EQ(user->_streamRating, 0);
        EXPECT_EQ(user->_warningLevel, 0);
    }
    // One signal for the success and one for each of the two failures.
    EXPECT_EQ(bed.SignalCount(QorSignalType::TwitchUserReceived), 3);

    OutputCapture capture;
    // The text "77" is not converted, so the id stays 0. WarningLevel is missing as well but gives
    // no report, unlike StreamRating.
    GetTwitchUserResponse partial;
    CompleteRestBody(partial, R"({"TwitchUserName": "ashcasts", "AccountId": "77"})");
    EXPECT_EQ(capture.Errors(), (Strings{"Value found on JSON object but is incorrect type. Expected int64 : AccountId",
                                         "Value(int) not found in JSON object : StreamRating"}));
    EXPECT_EQ(partial._accountId, 0);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}

TEST(QorStatusResponsesTest, ChattersAreReplacedOnlyByABodyThatHoldsAChattersObject)
{
    QorRestResponseBed bed;
    const std::string path = "group/user/ashcasts/chatters";
    GetTwitchChattersResponse* chatters = bed.FetchFixture<GetTwitchChattersResponse>(path, "twitch-chatters.json");
    ASSERT_NE(chatters, nullptr);
    // Captures by reference and reads the lists anew at each call, so it can be repeated after
    // every fetch that must change nothing.
    const auto expectFixtureChatters = [&] {
        EXPECT_EQ(RestTexts(chatters->_moderators), Strings{"mod_one"});
        EXPECT_EQ(RestTexts(chatters->_staff), Strings{});
        EXPECT_EQ(RestTexts(chatters->_admins), (Strings{"admin_one", "admin_two"}));
        EXPECT_EQ(RestTexts(chatters->_globalMods), Strings{"gmod"});
        // The number among the viewers is skipped.
        EXPECT_EQ(RestTexts(chatters->_viewers), (Strings{"viewer_a", "viewer_b"}));
    };
    expectFixtureChatters();
    ASSERT_NE(bed.FetchFixture<GetTwitchChattersResponse>(path, "twitch-chatters-without.json"), nullptr);
    expectFixtureChatters();
    ASSERT_NE(bed.Fetch<GetTwitchChattersResponse>(path, 500, "{}"), nullptr);
    expectFixtureChatters();
    // A chatters member that is a string counts as absent: the lists stay and nothing is reported.
    ASSERT_NE(bed.Fetch<GetTwitchChattersResponse>(path, 200, R"({"chatters": "none"})"), nullptr);
    expectFixtureChatters();
    // All four fetches so far signal, also the three that left the lists as they were.
    EXPECT_EQ(bed.SignalCount(QorSignalType::ChannelChattersReceived), 4);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);

    // A chatters object replaces all five lists, a missing group with an empty one.
    ASSERT_NE(bed.Fetch<GetTwitchChattersResponse>(path, 200, R"({"chatters": {"viewers": ["late"]}})"), nullptr);
    // The fixture's viewer_a and viewer_b are gone: the new list replaces the old one and is not
    // appended to it.
    EXPECT_EQ(RestTexts(chatters->_viewers), Strings{"late"});
    // These three groups held one, two and one names before, so the zeros show real clearing.
    EXPECT_EQ(chatters->_moderators.Count(), 0);
    EXPECT_EQ(chatters->_admins.Count(), 0);
    EXPECT_EQ(chatters->_globalMods.Count(), 0);
    EXPECT_TRUE(bed.capture.IsClean()) << CapturedReportsText(bed.capture);
}
