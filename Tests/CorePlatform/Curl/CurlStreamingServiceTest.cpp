#include "CorePlatform/Curl/CurlStreamingService.h"

#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "Support/OutputCapture.h"
#include "Support/TestHttpServer.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr const char* kClientId = "k3stuclient0000000000000000007";
constexpr const char* kClientSecret = "s3cretclient000000000000000009";
constexpr const char* kPassword = "moor-and-mire-42";

// Every completion, as a line in the order it came.
class RecordingStreamingListener : public StreamingLoginListener,
                                   public StreamingLiveStreamsListener,
                                   public StreamingChatListener
{
public:
    void OnAuthTokenDone(int32_t error) override { Add("token " + std::to_string(error)); }
    void OnLoginDone(int32_t error) override { Add("login " + std::to_string(error)); }
    void OnLiveStreamsDone(int32_t error) override { Add("streams " + std::to_string(error)); }
    void OnChatInitialized(int32_t error) override { Add("chat init " + std::to_string(error)); }
    void OnChatStatus(int32_t error) override { Add("chat status " + std::to_string(error)); }
    void OnChatMembership(Membership membership, const char* channel) override
    {
        Add(std::string(membership == Membership::Joined ? "joined " : "left ") + channel);
    }
    void OnChatLines(const StreamingChatLine* lines, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i)
            Add(std::string("line ") + lines[i].senderName + ": " + lines[i].text);
    }
    void OnChatCleared(const char* channel) override { Add(std::string("cleared ") + channel); }
    void OnChatShutdown(int32_t error) override { Add("chat shutdown " + std::to_string(error)); }

    void Add(const std::string& line) { lines.push_back(line); }
    bool Has(const std::string& line) const
    {
        for (const std::string& each : lines)
        {
            if (each == line)
                return true;
        }
        return false;
    }

    Strings lines;
};

class StreamingStandInTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
        server.SetRoute("/svc/token", 200, "{\"token\":\"tok-1\"}");
        server.SetRoute("/svc/login", 200, "{\"userName\":\"ferra\"}");
        server.SetRoute("/svc/chat/connect", 200, "{\"channel\":\"ferra\"}");
        server.SetRoute("/svc/chat/events", 200, "{\"events\":[]}");
        server.SetRoute("/svc/chat/send", 200, "{}");
        server.SetRoute("/svc/chat/disconnect", 200, "{}");
    }
    void TearDown() override
    {
        service.reset();
        TeardownOpenSSL();
    }

    void Make() { service = std::make_unique<CurlStreamingService>(std::make_unique<CurlRestTransfer>()); }
    bool Start()
    {
        Make();
        return service->Init(server.Url("/svc/").c_str(), kClientId) == StreamingService::kOk;
    }
    // Runs both pumps until the line came.
    bool PumpUntil(const std::string& line)
    {
        return WaitUntil([&] {
            service->RunTasks();
            service->RunChatEvents();
            return listener.Has(line);
        });
    }
    bool LogIn()
    {
        return service->RequestAuthToken("ferra", kPassword, kClientSecret, token, listener) == StreamingService::kOk &&
               PumpUntil("token 0") && service->Login(token, listener) == StreamingService::kOk && PumpUntil("login 0");
    }
    bool ConnectChat()
    {
        return service->ChatInit(listener) == StreamingService::kOk && PumpUntil("chat init 0") &&
               service->ChatConnect("ferra", token) == StreamingService::kOk && PumpUntil("joined ferra");
    }
    std::vector<RecordedHttpRequest> RequestsTo(const std::string& path) const
    {
        std::vector<RecordedHttpRequest> found;
        for (const RecordedHttpRequest& request : server.Requests())
        {
            if (request.target.rfind(path, 0) == 0)
                found.push_back(request);
        }
        return found;
    }

    OutputCapture output;
    TestHttpServer server;
    std::unique_ptr<CurlStreamingService> service;
    RecordingStreamingListener listener;
    StreamingAuthToken token;
};
}

TEST_F(StreamingStandInTest, WithoutAnAddressOrIdentifierNothingIsAsked)
{
    for (const std::string& url : {std::string(), server.Url("/svc"), std::string("http://streams.example.net/svc"),
                                   std::string("ftp://127.0.0.1/svc")})
    {
        Make();
        const char* clientId = url == server.Url("/svc") ? "" : kClientId;
        EXPECT_EQ(StreamingService::kNotConfigured, service->Init(url.c_str(), clientId)) << url;
        EXPECT_EQ(StreamingService::kNotInitialized,
                  service->RequestAuthToken("ferra", kPassword, kClientSecret, token, listener))
            << url;
    }
    EXPECT_EQ(0u, server.RequestCount());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(StreamingStandInTest, TheLogInSendsItsSecretsOnlyInHeadersAndNeverLogsThem)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LogIn());
    EXPECT_STREQ("tok-1", token.text);
    const std::vector<RecordedHttpRequest> tokens = RequestsTo("/svc/token");
    ASSERT_EQ(1u, tokens.size());
    EXPECT_EQ("POST", tokens[0].method);
    EXPECT_EQ(kClientId, tokens[0].Header("Client-Key"));
    EXPECT_EQ(kClientSecret, tokens[0].Header("Client-Secret"));
    EXPECT_EQ(kPassword, tokens[0].Header("User-Auth"));
    EXPECT_EQ("{\"userName\":\"ferra\"}", tokens[0].body);
    const std::vector<RecordedHttpRequest> logins = RequestsTo("/svc/login");
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("OAuth tok-1", logins[0].Header("Authorization"));
    EXPECT_FALSE(logins[0].HasHeader("User-Auth"));
    for (const std::string& line : output.PrintedLines())
    {
        for (const char* secret : {kClientId, kClientSecret, kPassword, "tok-1"})
            EXPECT_EQ(std::string::npos, line.find(secret)) << line;
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(StreamingStandInTest, FailuresCompleteWithTheirErrors)
{
    const struct
    {
        const char* name;
        int status;
        std::string body;
        int32_t error;
    } cases[] = {
        {"refused", 401, "{}", StreamingService::kRefused},
        {"not a token", 200, "{\"token\":5}", StreamingService::kMalformedAnswer},
        {"empty token", 200, "{\"token\":\"\"}", StreamingService::kMalformedAnswer},
        {"not JSON", 200, "<html>", StreamingService::kMalformedAnswer},
        {"token too long", 200, "{\"token\":\"" + std::string(128, 't') + "\"}", StreamingService::kMalformedAnswer},
        {"server error", 500, "{}", StreamingService::kUnreachable},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases)
    {
        listener.lines.clear();
        server.SetRoute("/svc/token", c.status, c.body);
        ASSERT_EQ(StreamingService::kOk, service->RequestAuthToken("ferra", kPassword, kClientSecret, token, listener))
            << c.name;
        EXPECT_TRUE(PumpUntil("token " + std::to_string(c.error))) << c.name;
        EXPECT_STREQ("", token.text) << c.name;
    }
    // A refused log-in.
    listener.lines.clear();
    server.SetRoute("/svc/token", 200, "{\"token\":\"tok-1\"}");
    server.SetRoute("/svc/login", 403, "{}");
    ASSERT_EQ(StreamingService::kOk, service->RequestAuthToken("ferra", kPassword, kClientSecret, token, listener));
    ASSERT_TRUE(PumpUntil("token 0"));
    ASSERT_EQ(StreamingService::kOk, service->Login(token, listener));
    EXPECT_TRUE(PumpUntil("login " + std::to_string(StreamingService::kRefused)));
    EXPECT_NE(std::string(service->ErrorText(StreamingService::kRefused)), service->ErrorText(StreamingService::kOk));

    // Nobody listens where the service should be.
    int port = 0;
    {
        TestHttpServer gone;
        port = gone.Port();
    }
    Make();
    ASSERT_EQ(StreamingService::kOk,
              service->Init(("http://127.0.0.1:" + std::to_string(port) + "/svc").c_str(), kClientId));
    listener.lines.clear();
    ASSERT_EQ(StreamingService::kOk, service->RequestAuthToken("ferra", kPassword, kClientSecret, token, listener));
    EXPECT_TRUE(PumpUntil("token " + std::to_string(StreamingService::kUnreachable)));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(StreamingStandInTest, ChatLinesComeInOnceAndGoOutAndALostChatReconnects)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(LogIn());
    // The service repeats the events until it hears of the last id seen: each is delivered once.
    server.SetRoute("/svc/chat/events", 200,
                    "{\"events\":[{\"id\":1,\"type\":\"message\",\"sender\":\"ashcasts\",\"text\":\"gl hf\"},"
                    "{\"id\":2,\"type\":\"cleared\",\"channel\":\"ferra\"}]}");
    ASSERT_TRUE(ConnectChat());
    ASSERT_TRUE(PumpUntil("cleared ferra"));
    ASSERT_TRUE(WaitUntil([&] { return RequestsTo("/svc/chat/events?after=2").size() >= 2; }));
    service->RunChatEvents();
    EXPECT_EQ(Strings({"token 0", "login 0", "chat init 0", "joined ferra", "line ashcasts: gl hf", "cleared ferra"}),
              listener.lines);

    ASSERT_EQ(StreamingService::kOk, service->ChatSendMessage("well played"));
    ASSERT_TRUE(WaitUntil([&] { return !RequestsTo("/svc/chat/send").empty(); }));
    const RecordedHttpRequest sent = RequestsTo("/svc/chat/send")[0];
    EXPECT_EQ("{\"text\":\"well played\"}", sent.body);
    EXPECT_EQ("OAuth tok-1", sent.Header("Authorization"));
    EXPECT_EQ(StreamingService::kInvalidArgument, service->ChatSendMessage(std::string(511, 'x').c_str()));

    // The service goes away under the chat.
    server.SetRoute("/svc/chat/events", 500, "{}");
    ASSERT_TRUE(PumpUntil("chat status 2040"));
    ASSERT_EQ(StreamingService::kOk, service->ChatShutdown());
    ASSERT_TRUE(PumpUntil("chat shutdown 0"));
    listener.lines.clear();
    server.SetRoute("/svc/chat/events", 200,
                    "{\"events\":[{\"id\":1,\"type\":\"message\",\"sender\":\"ashcasts\",\"text\":\"back\"}]}");
    ASSERT_TRUE(ConnectChat());
    EXPECT_TRUE(PumpUntil("line ashcasts: back"));
    EXPECT_EQ(StreamingService::kOk, service->Shutdown());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(StreamingStandInTest, LiveStreamsAskedTwiceInARowReplaceTheList)
{
    ASSERT_TRUE(Start());
    server.SetRoute("/svc/streams", 200,
                    "{\"streams\":[{\"channelName\":\"ashcasts\",\"streamTitle\":\"ranked\",\"channelUrl\":"
                    "\"https://streams.example.net/ashcasts\",\"viewerCount\":42},{\"channelName\":\"ferra\","
                    "\"streamTitle\":\"\",\"channelUrl\":\"https://streams.example.net/ferra\",\"viewerCount\":0}]}");
    // Asked again before the first answer: only the second completes.
    ASSERT_EQ(StreamingService::kOk, service->RequestLiveStreams("Quellmarch", listener));
    ASSERT_EQ(StreamingService::kOk, service->RequestLiveStreams("Quellmarch", listener));
    ASSERT_TRUE(PumpUntil("streams 0"));
    ASSERT_TRUE(WaitUntil([&] { return RequestsTo("/svc/streams").size() == 2; }));
    service->RunTasks();
    EXPECT_EQ(Strings{"streams 0"}, listener.lines);
    ASSERT_EQ(2, service->LiveStreams().Count());
    EXPECT_STREQ("ashcasts", service->LiveStreams()[0].channelName);
    EXPECT_STREQ("ranked", service->LiveStreams()[0].streamTitle);
    EXPECT_STREQ("https://streams.example.net/ashcasts", service->LiveStreams()[0].channelUrl);
    EXPECT_EQ(42, service->LiveStreams()[0].viewerCount);
    EXPECT_EQ("/svc/streams?game=Quellmarch", RequestsTo("/svc/streams")[0].target);

    listener.lines.clear();
    server.SetRoute("/svc/streams", 200, "{\"streams\":[{\"channelName\":\"ferra\"}]}");
    ASSERT_EQ(StreamingService::kOk, service->FreeLiveStreams());
    EXPECT_EQ(0, service->LiveStreams().Count());
    ASSERT_EQ(StreamingService::kOk, service->RequestLiveStreams("Quellmarch", listener));
    ASSERT_TRUE(PumpUntil("streams " + std::to_string(StreamingService::kMalformedAnswer)));
    EXPECT_EQ(0, service->LiveStreams().Count());
    EXPECT_TRUE(output.IsClean());
}
