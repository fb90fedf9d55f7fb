/*
 * Checks the error reporting client from SendError to the headers and JSON body of the post.
 * SendError builds a report and queues it, and the worker begun by Start performs it through a
 * RestTransfer: the curl one against a local test server, or a recording one that keeps the bodies
 * in memory. Tests wait for the request or the body before they call Stop and look at the results.
 * A report is sent and counted only with a running worker, an accepted address and a key.
 */
#include "Core/Debug/RaygunClient.h"

#include "Core/Debug/DebugHelp.h"
#include "Core/Debug/RaygunTagProvider.h"
#include "Core/Network/RestTransfer.h"
#include "Core/Network/ThreadedRestResponse.h"
#include "CorePlatform/Curl/CurlRestTransfer.h"
#include "CorePlatform/Curl/OpenSSL.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/LinuxDebugHelp.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <rapidjson/document.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Records the requests the worker performs, answering each with 200.
class RecordingTransfer : public RestTransfer
{
public:
    bool Open(const RestTransferOptions&) override { return true; }
    // Called on the worker's thread while the test's thread may be waiting on the same members,
    // hence the lock. The body and the limit in force are copied, so they can be compared after
    // the request is gone.
    void Perform(const ThreadedRestRequest& request, ThreadedRestResponse& response) override
    {
        std::lock_guard<std::mutex> guard(lock);
        bodies.emplace_back(request._body.GetBuffer());
        limits.push_back(lowSpeedLimit);
        response._transferResult = 0;
        response._httpStatus = 200;
        performed.notify_all();
    }
    void Close() override {}
    void SetLowSpeedLimit(int32_t bytesPerSecond, int32_t seconds) override
    {
        std::lock_guard<std::mutex> guard(lock);
        // 100 bytes per second over 5 seconds is kept as "100/5".
        lowSpeedLimit = std::to_string(bytesPerSecond) + "/" + std::to_string(seconds);
    }
    // Every exchange ends at once: nothing to abort.
    void Abort() override {}

    // The worker leaves queued requests unperformed when stopped: tests wait for them first.
    bool WaitForBodies(size_t count)
    {
        std::unique_lock<std::mutex> guard(lock);
        // The condition is checked before the first wait, so bodies that came before this call are
        // not missed. The answer is false if too few have come after ten seconds.
        return performed.wait_for(guard, 10s, [&] { return bodies.size() >= count; });
    }

    std::mutex lock;
    std::condition_variable performed;
    std::vector<std::string> bodies;
    // The low-speed limit each post was made under.
    std::string lowSpeedLimit = "unset";
    std::vector<std::string> limits;
};

class FixedTags : public RaygunTagProvider
{
public:
    void GetTags(DynamicVector<DynamicString>& tags) override
    {
        tags.PushBack().Append("lobby");
        tags.PushBack().Append("map:valley");
    }
};

// A tag source that reports again while the report is being built.
class ReportingTags : public RaygunTagProvider
{
public:
    explicit ReportingTags(RaygunClient& owner)
        : client(owner)
    {
    }
    void GetTags(DynamicVector<DynamicString>& tags) override
    {
        // The client has to drop this one: building a report for it would ask for the tags again,
        // and so on without end.
        client.SendError("reported while reporting");
        tags.PushBack().Append("inner");
    }
    RaygunClient& client;
};

std::vector<std::string> MemberNames(const rapidjson::Value& object)
{
    // Names are kept in the order they stand in the document, so comparing them also checks the
    // order in which the report was written.
    std::vector<std::string> names;
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
        names.emplace_back(member->name.GetString());
    return names;
}

// "%Y-%m-%dT%H:%M:%SZ"
bool IsUtcTimeText(const std::string& text)
{
    // A d stands for one digit and any other character for itself. Only the shape is compared, not
    // the range: a month of 99 would pass.
    const std::string pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != pattern.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (pattern[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != pattern[i])
            return false;
    }
    return true;
}

int g_reportLine = 0;

// Kept from being inlined, so that it has a frame of its own for the stack trace to name.
__attribute__((noinline)) void ReportFromKnownPlace(RaygunClient& client)
{
    // Nothing may be put between this line and the call, or the number no longer matches the
    // frame's.
    g_reportLine = __LINE__ + 1; // the call on the next line
    client.SendError("walked");
    // Work left after the call keeps it from becoming a tail call, which would take this
    // function's frame off the stack before the trace is made.
    asm volatile("" ::: "memory");
}

class RaygunClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetupOpenSSL();
        ASSERT_TRUE(server.IsListening());
        previousCoreApp = g_coreApp;
        // The version in the report is compared with the one this object gives.
        g_coreApp = &coreApp;
        // Only saved here. The test of the stack trace sets a loader, and TearDown takes it back
        // so that the other tests run without it.
        previousLoader = g_loadDebugHelp;
    }
    void TearDown() override
    {
        g_loadDebugHelp = previousLoader;
        g_coreApp = previousCoreApp;
        TeardownOpenSSL();
    }

    static void SetText(Setting<SettingString>& setting, const std::string& text)
    {
        // Two steps: SetValue stores the text, and NotifyChanged tells the client to take it.
        setting.SetValue(SettingString(text.c_str()));
        setting.NotifyChanged(true);
    }

    void Configure(RaygunClient& client)
    {
        SetText(client.GetServiceAddressSetting(), server.Url("/entries"));
        SetText(client.GetApiKeySetting(), "QUJDREVGR0hJSktMTU5PUFFS");
    }

    static rapidjson::Document Parse(const std::string& body)
    {
        // A body that does not parse is reported with its text. EXPECT is used because ASSERT
        // returns without a value and so cannot stand in a function that has a result.
        rapidjson::Document document;
        document.Parse(body.c_str());
        EXPECT_FALSE(document.HasParseError()) << body;
        return document;
    }

    OutputCapture capture;
    TestHttpServer server;
    LinuxCoreApp coreApp;
    CoreApp* previousCoreApp = nullptr;
    DebugHelpLoader previousLoader = nullptr;
};
} // namespace

TEST_F(RaygunClientTest, PostsTheReportWithTheKeyHeader)
{
    CurlRestTransfer transfer;
    FixedTags tags;
    {
        // The transfer and the tags are declared outside this block and so outlive the client that
        // uses them. The log is read after the block, so it also holds what the client printed
        // while stopping.
        RaygunClient client(&transfer);
        Configure(client);
        client.SetUserIdentifier(76561198000000001);
        client.SetTagProvider(&tags);
        client.Start();
        // The line breaks have to be escaped in the JSON and come back unchanged when the body is
        // parsed.
        client.SendError("Assert @ Game.cpp(12)\n\ncount > 0");
        ASSERT_TRUE(server.WaitForRequests(1, 10s));
        client.Stop();
        EXPECT_EQ(client.ErrorsSent(), 1);
    }

    const RecordedHttpRequest request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/entries");
    EXPECT_EQ(request.Header("X-ApiKey"), "QUJDREVGR0hJSktMTU5PUFFS");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // The length is known before the post starts, so the body goes with a Content-Length of its
    // exact size in bytes and not in chunks.
    EXPECT_FALSE(request.wasChunked);
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
    // The log travels in crash bundles: neither the key nor the report may be in it.
    for (const std::string& line : capture.Prints())
    {
        EXPECT_EQ(line.find("QUJDREVGR0hJSktMTU5PUFFS"), std::string::npos) << line;
        EXPECT_EQ(line.find("count > 0"), std::string::npos) << line;
    }

    const rapidjson::Document report = Parse(request.body);
    ASSERT_TRUE(report.IsObject());
    EXPECT_EQ(MemberNames(report), (std::vector<std::string>{"occurredOn", "details"}));
    EXPECT_TRUE(IsUtcTimeText(report["occurredOn"].GetString())) << report["occurredOn"].GetString();

    const rapidjson::Value& details = report["details"];
    EXPECT_EQ(MemberNames(details),
              (std::vector<std::string>{"version", "error", "environment", "user", "tags", "client"}));
    EXPECT_EQ(std::string(details["version"].GetString()), std::string(coreApp.GetExeVersion().ToString()));
    EXPECT_EQ(MemberNames(details["error"]), (std::vector<std::string>{"message", "stackTrace"}));
    EXPECT_STREQ(details["error"]["message"].GetString(), "Assert @ Game.cpp(12)\n\ncount > 0");
    // Written as an object without members, neither left out nor null.
    EXPECT_TRUE(details["environment"].IsObject());
    EXPECT_EQ(details["environment"].MemberCount(), 0u);
    // Sent as text. A number of this size is above 2^53 = 9007199254740992, where a reader that
    // holds JSON numbers as doubles can lose the last digit.
    EXPECT_STREQ(details["user"]["identifier"].GetString(), "76561198000000001");
    ASSERT_EQ(details["tags"].Size(), 2u);
    EXPECT_STREQ(details["tags"][0].GetString(), "lobby");
    EXPECT_STREQ(details["tags"][1].GetString(), "map:valley");
    EXPECT_STREQ(details["client"]["name"].GetString(), "Raygun4cpp");
    EXPECT_STREQ(details["client"]["version"].GetString(), "1.0");
}

TEST_F(RaygunClientTest, WithoutTheStackTraceOneEmptyFrameStandsIn)
{
    RecordingTransfer transfer;
    RaygunClient client(&transfer);
    Configure(client);
    client.Start();
    // SetIncludeStackTrace was not called, so this also shows that the trace is off unless asked
    // for.
    client.SendError("no trace");
    ASSERT_TRUE(transfer.WaitForBodies(1));
    client.Stop();
    ASSERT_EQ(transfer.bodies.size(), 1u);

    const rapidjson::Document report = Parse(transfer.bodies[0]);
    const rapidjson::Value& trace = report["details"]["error"]["stackTrace"];
    ASSERT_EQ(trace.Size(), 1u);
    // The single frame has the same four members as one from a real trace, so a reader need not
    // treat it apart.
    EXPECT_EQ(MemberNames(trace[0]), (std::vector<std::string>{"lineNumber", "className", "fileName", "methodName"}));
    EXPECT_EQ(trace[0]["lineNumber"].GetInt(), 0);
    EXPECT_STREQ(trace[0]["className"].GetString(), "");
    EXPECT_STREQ(trace[0]["fileName"].GetString(), "");
    EXPECT_STREQ(trace[0]["methodName"].GetString(), "");
    // Before the player's identity is known it is empty; without a tag source there are no tags.
    EXPECT_STREQ(report["details"]["user"]["identifier"].GetString(), "");
    EXPECT_EQ(report["details"]["tags"].Size(), 0u);
}

TEST_F(RaygunClientTest, TheStackTraceNamesTheReportingFunctionAndLine)
{
    // Gives the client the Linux implementation for reading the stack; TearDown puts the former
    // loader back.
    g_loadDebugHelp = LinuxDebugHelp::Load;
    RecordingTransfer transfer;
    RaygunClient client(&transfer);
    Configure(client);
    client.SetIncludeStackTrace(true);
    client.Start();
    ReportFromKnownPlace(client);
    ASSERT_TRUE(transfer.WaitForBodies(1));
    client.Stop();
    ASSERT_EQ(transfer.bodies.size(), 1u);

    const rapidjson::Document report = Parse(transfer.bodies[0]);
    const rapidjson::Value& trace = report["details"]["error"]["stackTrace"];
    // At least the client's own frame, the helper's and the test's.
    ASSERT_GT(trace.Size(), 2u);
    // Without this flag a trace that lacks the function would skip the checks in the loop and
    // pass.
    bool found = false;
    for (rapidjson::SizeType i = 0; i < trace.Size(); ++i)
    {
        const std::string method = trace[i]["methodName"].GetString();
        // rfind from position 0 asks whether the name starts with this text. It ends at the
        // opening bracket, so the spelling of the parameters does not matter.
        if (method.rfind("(anonymous namespace)::ReportFromKnownPlace(", 0) != 0)
            continue;
        found = true;
        EXPECT_EQ(trace[i]["lineNumber"].GetInt(), g_reportLine);
        const std::string file = trace[i]["fileName"].GetString();
        // Looked for inside the path, since what stands before it depends on where the build was
        // run.
        EXPECT_NE(file.find("Tests/Core/Debug/RaygunClientTest.cpp"), std::string::npos) << file;
        EXPECT_STREQ(trace[i]["className"].GetString(), "");
        // The frames run from the innermost outward: the reporting client comes before it.
        EXPECT_NE(std::string(trace[0]["methodName"].GetString()).find("Raygun"), std::string::npos);
    }
    EXPECT_TRUE(found);
}

TEST_F(RaygunClientTest, ElevenReportsLeaveInARunThenOnlyALogLine)
{
    RecordingTransfer transfer;
    RaygunClient client(&transfer);
    Configure(client);
    client.Start();
    // The count stands at 0 to 10 before these calls and each of them passes; the twelfth call
    // below finds 11 and is refused.
    for (int i = 0; i < 11; ++i)
        client.SendError("again");
    EXPECT_EQ(client.ErrorsSent(), 11);
    // Once the worker is idle, only this thread reports.
    ASSERT_TRUE(transfer.WaitForBodies(11));
    capture.Clear();

    client.SendError("twelfth");
    EXPECT_EQ(client.ErrorsSent(), 11);
    // The refusal is a single line in the log and leaves the count as it is.
    ASSERT_EQ(capture.Prints().size(), 1u);
    EXPECT_EQ(capture.Prints()[0], "Not sending error to Raygun. Max errors to send exceeded.\n");
    client.Stop();
    EXPECT_EQ(transfer.bodies.size(), 11u);
}

TEST_F(RaygunClientTest, NothingIsSentWithoutAWorkerAnAddressOrAKey)
{
    RecordingTransfer transfer;
    {
        RaygunClient client(&transfer);
        Configure(client);
        client.SendError("never started");
        EXPECT_EQ(client.ErrorsSent(), 0);
        // Nothing was even queued, so no request is left waiting for a worker that never ran.
        EXPECT_EQ(client.GetRestClient().ResponseCount(), 0);
    }
    {
        // A client of its own for each case, so that settings and counts do not carry over. This
        // one has a key but no address, the next an address but no key.
        RaygunClient client(&transfer);
        SetText(client.GetApiKeySetting(), "QUJDREVGR0hJSktMTU5PUFFS");
        client.Start();
        client.SendError("no address");
        EXPECT_EQ(client.ErrorsSent(), 0);
    }
    {
        RaygunClient client(&transfer);
        SetText(client.GetServiceAddressSetting(), server.Url("/entries"));
        client.Start();
        client.SendError("no key");
        EXPECT_EQ(client.ErrorsSent(), 0);
    }
    EXPECT_TRUE(transfer.bodies.empty());
    // A setting that was never filled in is passed over in silence, unlike an address that is
    // refused.
    EXPECT_TRUE(capture.IsClean());
}

// The key goes in a header of every post: an address where it could be read on its way is refused
// when the setting takes it, said once, and nothing is sent; https and http to this machine post.
TEST_F(RaygunClientTest, AnAddressWhereTheKeyCouldBeReadIsRefusedOnceAndNothingIsSent)
{
    const struct
    {
        const char* address;
        bool isTaken;
    } cases[] = {
        {"http://reports.example.com/entries", false},
        {"HTTP://10.0.0.7:8080/entries", false},
        {"http://127.0.0.1.example.com/entries", false},
        {"http://localhost@reports.example.com/entries", false},
        {"reports.example.com/entries", false},
        {"ftp://reports.example.com/entries", false},
        {"https://reports.example.com/entries", true},
        {"http://localhost:8080/entries", true},
        {"http://127.0.0.1/entries", true},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.address);
        RecordingTransfer transfer;
        // The capture is shared by all cases, so only the errors after this count belong to the
        // present one.
        const size_t reportCount = capture.Errors().size();
        {
            RaygunClient client(&transfer);
            SetText(client.GetServiceAddressSetting(), item.address);
            SetText(client.GetApiKeySetting(), "QUJDREVGR0hJSktMTU5PUFFS");
            // The same address a second time, now with a key set: it must not be reported again.
            SetText(client.GetServiceAddressSetting(), item.address);
            const std::vector<std::string> refusals(capture.Errors().begin() + static_cast<std::ptrdiff_t>(reportCount),
                                                    capture.Errors().end());
            // The refusals were copied before this, so what the worker or the post reports cannot
            // be mistaken for them.
            client.Start();
            client.SendError("sent or not");
            EXPECT_EQ(client.ErrorsSent(), item.isTaken ? 1 : 0);
            if (item.isTaken)
            {
                EXPECT_TRUE(transfer.WaitForBodies(1));
            }
            client.Stop();
            if (item.isTaken)
            {
                EXPECT_TRUE(refusals.empty()) << testing::PrintToString(refusals);
                continue;
            }
            ASSERT_EQ(refusals.size(), 1u) << testing::PrintToString(refusals);
            EXPECT_EQ(refusals[0], std::string("RaygunClient : ServiceAddress refused: the API key goes only over "
                                               "https, or over http to this machine. Nothing is sent. "
                                               "{ ServiceAddress:") +
                                       item.address + " }");
        }
        // Checked after the block, when the client and its worker are gone and no body can still
        // arrive.
        EXPECT_TRUE(item.isTaken || transfer.bodies.empty());
    }
}

TEST_F(RaygunClientTest, AReportMadeWhileReportingIsDropped)
{
    RecordingTransfer transfer;
    RaygunClient client(&transfer);
    // Needs the client and is therefore declared after it and destroyed before it. The client is
    // stopped by then and no longer asks for tags.
    ReportingTags tags(client);
    Configure(client);
    client.SetTagProvider(&tags);
    client.Start();
    client.SendError("outer");
    ASSERT_TRUE(transfer.WaitForBodies(1));
    client.Stop();
    ASSERT_EQ(transfer.bodies.size(), 1u);
    // The inner report was neither sent nor counted, and the outer one went out in spite of it.
    EXPECT_EQ(client.ErrorsSent(), 1);
    const rapidjson::Document report = Parse(transfer.bodies[0]);
    EXPECT_STREQ(report["details"]["error"]["message"].GetString(), "outer");
}

TEST_F(RaygunClientTest, TheSettingsHaveTheirDefaultsAndChangesReachTheNextPost)
{
    ScopedSettingSystem settings;
    RecordingSettingArchiver archiver;
    settings->SetArchiver(&archiver);
    RecordingTransfer transfer;
    {
        RaygunClient client(&transfer);
        client.RegisterSettings();
        // Passes the group through the archiver, whose store then holds the labels in the order
        // checked below.
        settings->LoadSettings();
        ASSERT_NE(settings->FindGroup("CrashReport"), nullptr);
        EXPECT_EQ(archiver.StoreOf("CrashReport").Labels(),
                  (std::vector<std::string>{"ServiceAddress", "ApiKey", "LowSpeedBytesPerSecond", "LowSpeedSeconds"}));
        client.Start();
        client.SendError("with the defaults");
        // Registered and loaded but not configured, the client runs its worker and sends nothing.
        EXPECT_EQ(client.ErrorsSent(), 0);

        // Changed as the options would change them: the client takes the new values.
        client.GetServiceAddressSetting().SetValue(SettingString(server.Url("/entries").c_str()));
        // Notified with false here and with true in SetText: the client takes the change either
        // way.
        client.GetServiceAddressSetting().NotifyChanged(false);
        client.GetApiKeySetting().SetValue(SettingString("QUJDREVGR0hJSktMTU5PUFFS"));
        client.GetApiKeySetting().NotifyChanged(false);
        client.SendError("configured");
        EXPECT_EQ(client.ErrorsSent(), 1);
        // The first post has to be over before the limit changes, or it could be made under the
        // new one and the limits compared at the end would differ.
        ASSERT_TRUE(transfer.WaitForBodies(1));

        // The low-speed limit reaches the worker that is already running.
        client.GetLowSpeedBytesPerSecondSetting().SetValue(100);
        client.GetLowSpeedBytesPerSecondSetting().NotifyChanged(false);
        client.GetLowSpeedSecondsSetting().SetValue(5);
        client.GetLowSpeedSecondsSetting().NotifyChanged(false);
        client.SendError("under a changed limit");
        ASSERT_TRUE(transfer.WaitForBodies(2));
        client.Stop();
        // Done while the client still exists, because the setting system outlives it and would be
        // left with settings that are gone.
        client.UnregisterSettings();
    }
    // The archiver is declared after the setting system and so destroyed first; the system must
    // not keep pointing at it.
    settings->SetArchiver(nullptr);
    std::lock_guard<std::mutex> guard(transfer.lock);
    // One entry per post: the first ran under the defaults of 8 bytes per second over 30 seconds,
    // the second under the changed values, with no restart of the worker between them.
    EXPECT_EQ(transfer.limits, (std::vector<std::string>{"8/30", "100/5"}));
}
