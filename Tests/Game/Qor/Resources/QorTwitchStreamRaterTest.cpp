/*
 * Checks who may rate a stream, how ratings are recorded and saved, and what the service's answers
 * do to them. The rater keeps one entry per account id with a name and a rated mark; a refused
 * attempt leaves an entry too, but it counts as rated only once the request is sent. An Ok answer
 * leads from the account id through that entry to the streamer's REST record, which is marked for
 * a new fetch. The file tests load into separate raters and compare entries, faults, errors and
 * asserts.
 */
#include "Game/Qor/Resources/QorTwitchStreamRater.h"

#include "Game/Qor/Generated/RateTwitchStreamRequest.h"
#include "Game/Qor/Generated/RateTwitchStreamResponse.h"
#include "Game/Qor/Generated/TwitchStreamRatedNotify.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"
#include "Support/JsonErrorLines.h"
#include "Support/MemoryOnlinePlatform.h"
#include "Support/OutputCapture.h"
#include "Support/QorClientScene.h"
#include "Support/QorRestResponseBed.h"
#include "Support/ScopedSteam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The same number as self in the order test; the two have to be changed together, or the IsSelf
// row fails.
constexpr const char* kStreamRaterLocalUserId = "76561198000009999";

// Each entry as "id rated|unrated name".
Strings StreamRaterInfoLines(const QorTwitchStreamRater& rater)
{
    Strings lines;
    // Entries come in ascending id order. One without a recorded name ends in a space, as in "77
    // unrated ".
    for (const auto& [accountId, info] : rater.AccountInfos())
        lines.push_back(std::to_string(accountId) + (info.hasBeenRated ? " rated " : " unrated ") +
                        info.twitchUserName.GetBuffer());
    return lines;
}

// The streamer is given by account id only, so the rater has to find the Twitch name in its own
// entries.
Qor::RateTwitchStreamResponse RateStreamAnswer(int64_t accountId, Qor::StatusCode statusCode)
{
    Qor::RateTwitchStreamResponse answer;
    answer.streamerAccountId = accountId;
    answer.statusCode = statusCode;
    return answer;
}

// The REST client installed as the program's for one scope.
class ScopedRestClient
{
public:
    // The client has to outlive this object, since the global refers to it until the destructor
    // puts the previous pointer back.
    explicit ScopedRestClient(QorRestClient& client)
        : previous(g_qorRestClient)
    {
        g_qorRestClient = &client;
    }
    ~ScopedRestClient() { g_qorRestClient = previous; }
    // A copy would put the previous pointer back a second time, perhaps while another scope still
    // relies on its own client.
    ScopedRestClient(const ScopedRestClient&) = delete;
    ScopedRestClient& operator=(const ScopedRestClient&) = delete;

private:
    QorRestClient* previous;
};

struct StreamRaterFileCase
{
    const char* name;
    std::optional<std::string> file;
    Strings infos;
    Strings faults;
    Strings errors;
    // A repeated id is told by an assert and not by a JSON fault, so asserts need a list of their
    // own.
    Strings asserts;
};
}

TEST(QorTwitchStreamRaterTest, TheTestsComeInTheirOrder)
{
    QorClientScene scene;
    scene.steam.GetSteam().SetupUser(kStreamRaterLocalUserId, "");
    ASSERT_TRUE(scene.LogIn());
    QorTwitchStreamRater& rater = scene.client.TwitchStreamRater();
    // Gives 77 the recorded rating that the AlreadyRated row depends on. Waiting for the request
    // makes sure that it was really sent.
    rater.RateTwitchStream("ashcasts", 77, 0);
    ASSERT_NE(nullptr, scene.service.WaitForMessage(Qor::MessageId::RateTwitchStreamRequest));
    const int64_t self = 76561198000009999;
    // Rows that meet several conditions at once fix the order of the tests: missing account,
    // warning level, own stream, earlier rating. For example, 77 is already rated, yet at level 1
    // it gives HasWarningLevel and only at level 0 AlreadyRated.
    const struct
    {
        int64_t accountId;
        int32_t warningLevel;
        QorCanRateTwitchStreamResult result;
    } cases[] = {
        {0, 1, QorCanRateTwitchStreamResult::NoAccountFound},
        {0, 0, QorCanRateTwitchStreamResult::NoAccountFound},
        {self, 1, QorCanRateTwitchStreamResult::HasWarningLevel},
        {78, 1, QorCanRateTwitchStreamResult::HasWarningLevel},
        {77, 1, QorCanRateTwitchStreamResult::HasWarningLevel},
        {self, 0, QorCanRateTwitchStreamResult::IsSelf},
        {77, 0, QorCanRateTwitchStreamResult::AlreadyRated},
        {78, 0, QorCanRateTwitchStreamResult::CanRate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, rater.GetCanRateTwitchStream(c.accountId, c.warningLevel))
            << c.accountId << " at warning level " << c.warningLevel;
}

TEST(QorTwitchStreamRaterTest, ARatingIsRecordedWhenSentAndAnOkAnswerMarksTheStreamersRecordForAFetch)
{
    // Declared outside the inner block, so the bed and its recorded requests are still there for
    // the count after the scene is gone.
    QorRestResponseBed bed;
    GetTwitchUserResponse* user = bed.FetchFixture<GetTwitchUserResponse>("twitchusers/ashcasts", "twitch-user.json");
    ASSERT_NE(nullptr, user);
    // The mark has to start out false, or the wait for it further down would succeed without any
    // answer.
    ASSERT_FALSE(user->_needsFetch);
    {
        QorClientScene scene;
        QorTwitchStreamRater& rater = scene.client.TwitchStreamRater();

        // Refused by the client while logged out: the streamer is known, not rated.
        rater.RateTwitchStream("ashcasts", 77, 0);
        EXPECT_TRUE(scene.HasLine("RateTwitchStream { accountId:77 , twitchUserName:ashcasts }"));
        // The refused attempt keeps the id but not the name, and since nothing is marked as
        // changed, there is nothing new to save.
        EXPECT_EQ(Strings{"77 unrated "}, StreamRaterInfoLines(rater));
        EXPECT_FALSE(rater.isChanged);

        ASSERT_TRUE(scene.LogIn());
        // The REST client only now: the log-in would ask it for the service's status.
        const ScopedRestClient restClient(bed.client);
        rater.RateTwitchStream("ashcasts", 77, 0);
        const std::unique_ptr<Qor::Message> sent =
            scene.service.WaitForMessage(Qor::MessageId::RateTwitchStreamRequest);
        ASSERT_NE(nullptr, sent);
        const auto& request = static_cast<const Qor::RateTwitchStreamRequest&>(*sent);
        EXPECT_EQ(77, request.streamerAccountId);
        // The name goes into the local entry and stays out of the request, where the account id
        // identifies the streamer.
        EXPECT_STREQ("", request.streamerTwitchUserName);
        EXPECT_EQ(Strings{"77 rated ashcasts"}, StreamRaterInfoLines(rater));
        EXPECT_TRUE(rater.isChanged);
        rater.RateTwitchStream("ashcasts", 77, 0);
        // Only the repeat asserts. The logged-out attempt passed this check and was turned down
        // afterwards by the client.
        EXPECT_EQ(Strings{"CanRateTwitchStream(accountId, warningLevel) == QorCanRateTwitchStreamResult::CanRate"},
                  scene.Asserts());

        // A refused rating stays recorded and marks nothing.
        Qor::RateTwitchStreamResponse refused = RateStreamAnswer(77, Qor::StatusCode::TwitchStreamerAlreadyRated);
        ASSERT_TRUE(scene.service.Send(refused));
        ASSERT_TRUE(scene.PumpUntil([&] {
            return scene.HasLine(
                "Qor => RateTwitchStreamResponse { streamerAccountId:77 , statusCode:TwitchStreamerAlreadyRated }");
        }));
        EXPECT_FALSE(user->_needsFetch);
        EXPECT_EQ(QorCanRateTwitchStreamResult::AlreadyRated, rater.GetCanRateTwitchStream(77, 0));

        Qor::RateTwitchStreamResponse accepted = RateStreamAnswer(77, Qor::StatusCode::Ok);
        ASSERT_TRUE(scene.service.Send(accepted));
        // The mark itself is the awaited effect. The answer holds just the id 77, so the rater
        // takes "ashcasts" from its entry to find the record.
        ASSERT_TRUE(scene.PumpUntil([&] { return user->_needsFetch; }));
        // The marked record is the very one the client finds under that name. A lookup does not
        // fetch, so the count of requests below is not disturbed.
        EXPECT_EQ(user, bed.client.GetTwitchUser("ashcasts", {QorRestFetchType::LookupOnly}));

        // An answer about a streamer never rated here.
        Qor::RateTwitchStreamResponse unasked = RateStreamAnswer(78, Qor::StatusCode::Ok);
        ASSERT_TRUE(scene.service.Send(unasked));
        // The first assert came from the repeated rating, so the second belongs to this answer.
        // Without an entry for 78 there is no name to look a record up by.
        ASSERT_TRUE(scene.PumpUntil([&] { return scene.Asserts().size() == 2; }));
        EXPECT_EQ("iter != _accountInfos.End()", scene.Asserts().back());
        EXPECT_EQ(Strings(), scene.Errors());
    }
    // Only marked: the record is fetched at its next display, not by the answer.
    int32_t userFetches = 0;
    // Requests are filtered by target, so others made to the bed's server do not count. The one
    // match is the fixture's fetch at the start.
    for (const RecordedHttpRequest& request : bed.server.Requests())
        userFetches += request.target == "/api/twitchusers/ashcasts" ? 1 : 0;
    EXPECT_EQ(1, userFetches);
}

TEST(QorTwitchStreamRaterTest, SomeoneRatingTheLocalStreamIsAnnounced)
{
    QorClientScene scene;
    RecordingQorSlot rated;
    // Watching starts before the notification is sent, otherwise its signal would be missed.
    rated.WatchSignals({QorSignalType::TwitchStreamRated});
    ASSERT_TRUE(scene.LogIn());
    Qor::TwitchStreamRatedNotify notify;
    notify.raterAccountId = 76561198000000123;
    notify.raterPlayerName.Append("Brannock");
    ASSERT_TRUE(scene.service.Send(notify));
    ASSERT_TRUE(scene.PumpUntil([&] { return !rated.signals.empty(); }));
    EXPECT_EQ(76561198000000123, rated.signals[0].accountId);
    EXPECT_STREQ("Brannock", rated.signals[0].name);
    EXPECT_TRUE(scene.HasLine(
        "Qor => TwitchStreamRatedNotify { raterAccountId:76561198000000123 , raterPlayerName:Brannock }"));
    scene.slots.DisconnectSlot(rated);
}

TEST(QorTwitchStreamRaterTest, TheRecordSurvivesARestartWithIdsAsQuotedDecimalText)
{
    QorClientScene scene;
    ASSERT_TRUE(scene.LogIn());
    QorTwitchStreamRater& rater = scene.client.TwitchStreamRater();
    // An odd id above 2^53 does not fit a double exactly; as quoted text it keeps all its digits
    // on the way through the file.
    rater.RateTwitchStream("ashcasts", 76561198000000077, 0);
    rater.RateTwitchStream("Brannock", 5, 0);
    rater.SaveFile();
    const std::string saved = scene.steam.platform.files[QorTwitchStreamRater::kFileName];
    EXPECT_NE(std::string::npos, saved.find("\"accountId\": \"76561198000000077\"")) << saved;

    QorTwitchStreamRater restarted(scene.client);
    restarted.LoadFile();
    // Ascending by id, although 5 was rated second.
    EXPECT_EQ(Strings({"5 rated Brannock", "76561198000000077 rated ashcasts"}), StreamRaterInfoLines(restarted));
    EXPECT_EQ(QorCanRateTwitchStreamResult::AlreadyRated, restarted.GetCanRateTwitchStream(5, 0));
    // Writing the loaded record gives the saved text again, character for character, so a restart
    // alone does not alter it.
    EXPECT_STREQ(saved.c_str(), restarted.ToJson());
}

TEST(QorTwitchStreamRaterTest, EveryFileLoadsIntoAFreshRecordWithItsFaultsReported)
{
    // 13 + 1048576 + 2 = 1048591 bytes of well-formed JSON around an empty array. Parsing it would
    // give no entries either, so here the error line is what shows the bound at work.
    const std::string tooLarge = "{\"accounts\":[" + std::string(QorTwitchStreamRater::kMaxFileBytes, ' ') + "]}";
    // 254 letters and a two-byte character do not fit 255 bytes: the whole character goes.
    const std::string longName = std::string(254, 'a') + "\xC3\xA9";
    // Bad elements are treated differently: the bare 7 is skipped altogether, while the object
    // with a numeric id is kept under id 0 with its other fields. Of two entries with the same id
    // the first wins, and loading goes on, so id 6 still arrives.
    const std::vector<StreamRaterFileCase> cases = {
        {"missing", std::nullopt, {}, {}, {}, {}},
        {"truncated",
         "{\"accounts\":[{\"accountId\":\"4\",\"hasBeenRated\":true,",
         {},
         {"Root element is not an object", "'accounts' was not found"},
         {},
         {}},
        {"repeated",
         "{\"accounts\":[{\"accountId\":\"4\",\"hasBeenRated\":true,\"twitchUserName\":\"first\"},"
         "{\"accountId\":\"4\",\"hasBeenRated\":false,\"twitchUserName\":\"second\"},"
         "{\"accountId\":\"6\",\"hasBeenRated\":false,\"twitchUserName\":\"other\"}]}",
         {"4 rated first", "6 unrated other"},
         {},
         {},
         {"!_accountInfos.HasKey(accountId)"}},
        {"not objects, id not text",
         "{\"accounts\":[7,{\"accountId\":8,\"hasBeenRated\":true,\"twitchUserName\":\"n\"}]}",
         {"0 rated n"},
         {"array element is not an Object", "'accountId' is not an String (to parse as Int64)"},
         {},
         {}},
        {"long name",
         "{\"accounts\":[{\"accountId\":\"9\",\"hasBeenRated\":true,\"twitchUserName\":\"" + longName + "\"}]}",
         {"9 rated " + std::string(254, 'a')},
         {},
         {},
         {}},
        {"too large",
         tooLarge,
         {},
         {},
         {"Cloud file qor_twitch_stream_rater.json of " + std::to_string(tooLarge.size()) +
          " bytes is above its bound of 1048576 bytes: read as empty"},
         {}},
    };
    for (const StreamRaterFileCase& c : cases)
    {
        // The platform and its file exist before the client and the rater are made and, by the
        // order of declaration, outlive them.
        MemoryOnlinePlatform platform;
        ScopedSteam steam(platform);
        if (c.file.has_value())
            platform.files[QorTwitchStreamRater::kFileName] = *c.file;
        QorClient client;
        QorTwitchStreamRater rater(client);
        // No case expects entry 99 back, so loading replaces the record even when the file is
        // missing, truncated or too large. The capture begins afterwards, which keeps the output
        // of this Parse out of the comparison.
        rater.Parse("{\"accounts\":[{\"accountId\":\"99\",\"hasBeenRated\":true,\"twitchUserName\":\"old\"}]}");
        OutputCapture output;
        rater.LoadFile();
        EXPECT_EQ(c.infos, StreamRaterInfoLines(rater)) << c.name;
        EXPECT_EQ(c.faults, JsonErrorLines(output.PrintedLines(), "QorTwitchStreamRater")) << c.name;
        EXPECT_EQ(c.errors, output.Errors()) << c.name;
        EXPECT_EQ(c.asserts, output.Asserts()) << c.name;
    }
}
