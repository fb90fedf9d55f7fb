/*
 * Checks when the list of live streams is requested, how an answer is copied and when the
 * service's own list is released. The scene needs only Setup, not a log-in, for the requests to be
 * enabled. A test fills the fake's liveStreams and then calls Complete, which plays the service's
 * answer through the listener. Two lists are involved: the one the service holds until
 * FreeLiveStreams, and the copy in GetInfos, which outlives that release.
 */
#include "Game/Twitch/TwitchLiveGameStreams.h"

#include "Game/Twitch/Twitch.h"
#include "Support/FakeStreamingService.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The address is built from the name, so "ferra" gives an address ending in /ferra. The title is
// the same for every stream.
StreamingLiveStream LiveStream(const char* channelName, int32_t viewerCount)
{
    StreamingLiveStream stream;
    stream.channelName = channelName;
    stream.streamTitle = "ranked";
    stream.channelUrl.Format("https://streams.example.net/%s", channelName);
    stream.viewerCount = viewerCount;
    return stream;
}

class LiveStreamsScene
{
public:
    LiveStreamsScene()
        : service(new FakeStreamingService())
        , twitch(std::unique_ptr<StreamingService>(service))
    {
        twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
    }
    // Also runs after a test that has already shut the wrapper down, so Shutdown must bear a
    // second call.
    ~LiveStreamsScene() { twitch.Shutdown(); }

    TwitchLiveGameStreams& Streams() { return twitch.GetLiveGameStreams(); }
    // Stands in for the service's reply; the fake's list has to be filled beforehand, since the
    // answer is copied during this call.
    void Complete(int32_t error) { service->liveStreamsListener->OnLiveStreamsDone(error); }

    // Declared before twitch and so destroyed after it, which keeps the capture and the slots in
    // place until the wrapper is gone.
    OutputCapture output;
    RecordingGameSlots slots;
    FakeStreamingService* service;
    Twitch twitch;
};
}

TEST(TwitchLiveGameStreamsTest, TheGameUpdateAsksFirstThenEvery180SecondsWhenNothingIsPending)
{
    LiveStreamsScene s;
    ASSERT_TRUE(s.Streams().IsEnabled());
    s.Streams().UpdateRefresh(0.0f);
    EXPECT_EQ(1, s.service->Calls("RequestLiveStreams"));
    // Pending: nothing more, whatever the time.
    s.Streams().UpdateRefresh(500.0f);
    EXPECT_EQ(1, s.service->Calls("RequestLiveStreams"));
    s.service->liveStreams.PushBack(LiveStream("ashcasts", 42));
    s.Complete(StreamingService::kOk);
    // With the first request made at 0.0, 180.0 is not yet due and 180.5 is: the interval must be
    // exceeded, not just reached. The 500.0 seen while the request was pending has not put the
    // next one off.
    s.Streams().UpdateRefresh(180.0f);
    EXPECT_EQ(1, s.service->Calls("RequestLiveStreams"));
    s.Streams().UpdateRefresh(180.5f);
    EXPECT_EQ(2, s.service->Calls("RequestLiveStreams"));
    // The list the first answer left is released before the second request.
    EXPECT_EQ(1, s.service->Calls("FreeLiveStreams"));
    // Answers the second request, so that the shutdown has a list to release and the count goes
    // from 1 to 2.
    s.Complete(StreamingService::kOk);

    s.twitch.Shutdown();
    EXPECT_FALSE(s.Streams().IsEnabled());
    EXPECT_EQ(2, s.service->Calls("FreeLiveStreams"));
    s.Streams().UpdateRefresh(10000.0f);
    EXPECT_EQ(2, s.service->Calls("RequestLiveStreams"));
    EXPECT_TRUE(s.output.IsClean());
}

TEST(TwitchLiveGameStreamsTest, AnAnswerIsCopiedAndAnnouncedAndAFailedRequestKeepsTheOldList)
{
    LiveStreamsScene s;
    s.Streams().RequestLiveStreams();
    s.service->liveStreams.PushBack(LiveStream("ashcasts", 42));
    s.service->liveStreams.PushBack(LiveStream("ferra", 0));
    s.Complete(StreamingService::kOk);
    // Stops the test if entries are lacking, since elements 0 and 1 are read below.
    ASSERT_EQ(2, s.Streams().GetInfos().Count());
    const TwitchLiveGameStreamInfo& first = s.Streams().GetInfos()[0];
    EXPECT_STREQ("ashcasts", first.channelName);
    EXPECT_STREQ("ranked", first.streamTitle);
    EXPECT_STREQ("https://streams.example.net/ashcasts", first.channelUrl);
    EXPECT_EQ(42, first.viewerCount);
    EXPECT_STREQ("ferra", s.Streams().GetInfos()[1].channelName);
    EXPECT_EQ(std::vector<GameSignalType>{GameSignalType::TwitchLiveStreamsUpdated}, s.slots.Types());

    // Two requests in a row from the stream browser: each releases the list before it asks.
    s.Streams().RequestLiveStreams();
    s.Streams().RequestLiveStreams();
    // There has been one answer and therefore one list to release, so two requests still make one
    // call. The copied infos stay readable meanwhile.
    EXPECT_EQ(1, s.service->Calls("FreeLiveStreams"));
    EXPECT_EQ(2, s.Streams().GetInfos().Count());

    s.service->errors["RequestLiveStreams"] = StreamingService::kUnreachable;
    // Refused at once: the error is reported and the old infos remain, because no answer comes to
    // replace them.
    s.Streams().RequestLiveStreams();
    EXPECT_EQ(Strings{"TTV_GetGameLiveStreams Failed: failed"}, s.output.Errors());
    EXPECT_EQ(2, s.Streams().GetInfos().Count());

    // An answer after an error copies what came: nothing.
    s.service->liveStreams.Clear();
    // A failed answer still replaces the infos, here with an empty list, and adds no error to the
    // one already reported.
    s.Complete(StreamingService::kUnreachable);
    EXPECT_EQ(0, s.Streams().GetInfos().Count());
    EXPECT_EQ(1, s.output.Errors().size());
}
