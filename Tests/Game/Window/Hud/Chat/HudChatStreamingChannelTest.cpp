// The in-match chat's streaming channel over the streaming-service wrapper and its libcurl stand-in,
// the tests' HTTP server as the service: a line of the stream chat shows in the Twitch channel (the
// streamer's own as his), and a line typed into the channel goes out to the stream chat.
#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/CurlStreamingService.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSlots.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/Hud/Chat/HudChatChannelWindow.h"
#include "Game/Window/Hud/Chat/HudChatManager.h"
#include "Support/FakeMatchClient.h"
#include "Support/HudChatBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The chat, the Twitch object and the HTTP server all live in the fixture, so each test starts
// with an empty channel and an empty request record.
class HudChatStreamingChannelTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SetupOpenSSL(); }
    static void TearDownTestSuite() { TeardownOpenSSL(); }

    // Routes and chat wiring are in place before the test calls Setup on the Twitch object, so no
    // request can come before its reply is set.
    HudChatStreamingChannelTest()
    {
        server.SetRoute("/svc/token", 200, "{\"token\":\"tok-1\"}");
        server.SetRoute("/svc/login", 200, "{\"userName\":\"ferra\"}");
        server.SetRoute("/svc/chat/connect", 200, "{\"channel\":\"ferra\"}");
        // A repeated poll gets the same two events with the same ids, yet the test expects exactly
        // two lines at its end.
        server.SetRoute("/svc/chat/events", 200,
                        "{\"events\":[{\"id\":1,\"type\":\"message\",\"sender\":\"ashcasts\",\"text\":\"gl hf\"},"
                        "{\"id\":2,\"type\":\"message\",\"sender\":\"Ferra\",\"text\":\"thanks\"}]}");
        server.SetRoute("/svc/chat/send", 200, "{}");
        server.SetRoute("/svc/chat/disconnect", 200, "{}");
        bed.chat.ResetConfiguration();
        bed.chat.SetWorldClient(&client);
        bed.chat.SetStreamingChat(&twitch);
        bed.chat.ConnectSlots();
        bed.chat.GetDef().channelWindowDef.twitchMessageFormat.SetId("T_Twitch");
        // The sender goes in place of {0} and the text in place of {1}, which makes the first
        // event "ashcasts: gl hf".
        strings.LoadTable({{"T_Twitch", "{0}: {1}"}});
        client.isGameStarted = true;
    }
    // The client is declared after the chat bed and so is destroyed before it. The chat has to let
    // go of its pointers here, while everything they point to is still alive.
    ~HudChatStreamingChannelTest() override
    {
        bed.chat.DisconnectSlots();
        bed.chat.SetStreamingChat(nullptr);
        bed.chat.SetWorldClient(nullptr);
        twitch.Shutdown();
    }

    // Bodies come in the order the server recorded them, and the target must match the whole path.
    // An empty result means no such request has arrived yet, which the test uses as its waiting
    // condition.
    std::vector<std::string> RequestBodiesTo(const std::string& path) const
    {
        std::vector<std::string> bodies;
        for (const RecordedHttpRequest& request : server.Requests())
        {
            if (request.target == path)
                bodies.push_back(request.body);
        }
        return bodies;
    }

    OutputCapture output;
    TestHttpServer server;
    GameSlots slots;
    ScopedGlobal<GameSlots> slotsGlobal{g_gameSlots, &slots};
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    // The Twitch object owns the service, which owns the transfer. It is declared before the chat
    // bed and so outlives it.
    Twitch twitch{std::make_unique<CurlStreamingService>(std::make_unique<CurlRestTransfer>())};
    HudChatBed bed;
    FakeMatchClient client;
    ScopedStringSystem strings;
};
} // namespace

TEST_F(HudChatStreamingChannelTest, TheStreamChatsLinesShowInTheChannelAndATypedLineGoesOut)
{
    ASSERT_TRUE(server.IsListening());
    twitch.Setup(server.Url("/svc/").c_str(), "clientid", "clientsecret");
    twitch.RequestAuthToken("ferra", "moor-and-mire-42");
    const HudChatChannelReceiveListBox& lines =
        bed.chat.GetChannelWindow(HudChatChannelType::Twitch).GetReceiveListBox();
    // Replies arrive over several updates, so Update has to run inside the wait. Waiting for "at
    // least 2" lets a surplus line end the wait and fail the exact count below, instead of running
    // into the time limit.
    ASSERT_TRUE(WaitUntil([&] {
        twitch.Update();
        return lines.LineCount() >= 2;
    }));
    ASSERT_EQ(lines.LineCount(), 2);
    EXPECT_STREQ(lines.GetLine(0).lineText, "ashcasts: gl hf");
    EXPECT_FALSE(lines.GetLine(0).fromSelf);
    EXPECT_STREQ(lines.GetLine(1).lineText, "Ferra: thanks");
    // The login reply names the user "ferra" and the event's sender is "Ferra", so own lines are
    // found without regard to case.
    EXPECT_TRUE(lines.GetLine(1).fromSelf) << "the streamer's own name, in other letters";

    HudChatChannelWindow& channel = bed.chat.GetChannelWindow(HudChatChannelType::Twitch);
    channel.Activate(HudChatActivateType::SendToTwitch);
    channel.ExecuteText("well played");
    // The channel closes as soon as the text is executed, before the wait below sees the request
    // at the server.
    EXPECT_FALSE(channel.IsActive()) << "sent";
    ASSERT_TRUE(WaitUntil([&] {
        twitch.Update();
        return !RequestBodiesTo("/svc/chat/send").empty();
    }));
    // Comparing the whole list also proves that the line was sent once only.
    EXPECT_EQ(RequestBodiesTo("/svc/chat/send"), std::vector<std::string>{"{\"text\":\"well played\"}"});
    EXPECT_EQ(lines.LineCount(), 2) << "the line comes back from the stream chat, not added here";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}
