// The REST client bed with what the tests of the response bodies share: the kept bodies of
// Tests/Game/Qor/RestFixtures, fetches of them through the client from the test server (the
// program's own completion, signals and failure path), and a body completed in place as the
// client completes a finished transfer, for the tables of malformed bodies.
#pragma once

#include "Game/Qor/QorRestResponse.h"
#include "Support/OutputCapture.h"
#include "Support/QorRestClientBed.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The bytes of a kept body; empty when there is no such file.
inline std::string RestFixture(const std::string& name)
{
    std::ifstream file(std::string(TestPaths::SourceDir()) + "/Tests/Game/Qor/RestFixtures/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> RestTexts(const DynamicVector<DynamicString>& texts)
{
    std::vector<std::string> out;
    for (const DynamicString& text : texts)
        out.emplace_back(text.GetBuffer());
    return out;
}

template <typename T>
std::vector<T> RestValues(const DynamicVector<T>& values)
{
    return std::vector<T>(values.Begin(), values.End());
}

// What the client does with a finished transfer of this body and code: the response drops what
// it read, parses the body after an HTTP 200 only, and raises its signal.
inline void CompleteRestBody(QorRestResponse& response, const std::string& body,
                             int32_t httpCode = QorRestResponse::kHttpOk)
{
    response._url.Clear();
    response._url.Append("http://127.0.0.1/body");
    response._status = QorRestResponseStatus::Finished;
    response._curlCode = 0;
    response._httpCode = httpCode;
    response._body.Clear();
    if (!body.empty())
        response._body.AppendCount(body.data(), static_cast<int32_t>(body.size()));
    response.OnReceived();
    if (response.IsFinishedAndOk())
        response.Parse();
    response.Finish();
}

// One body for a fresh response of a class: what the response holds after it, as read puts it
// in words, and the errors and assertions reported on the way, in order.
struct RestBodyCase
{
    const char* label;
    std::string body;
    std::function<QorRestResponse*()> make;
    std::function<std::string(QorRestResponse*)> read;
    std::string expected;
    std::vector<std::string> errors;
    std::vector<std::string> asserts;
};

inline void ExpectRestBodyCase(const RestBodyCase& c)
{
    OutputCapture capture;
    std::unique_ptr<QorRestResponse> response(c.make());
    CompleteRestBody(*response, c.body);
    EXPECT_EQ(c.read(response.get()), c.expected) << c.label;
    EXPECT_EQ(capture.Errors(), c.errors) << c.label;
    EXPECT_EQ(capture.Asserts(), c.asserts) << c.label;
}

class QorRestResponseBed : public QorRestClientBed
{
public:
    QorRestResponseBed() { SetUp(); }

    // The response of "/api/<path>" (or "/cdn/<path>") fetched again with the server answering
    // status and body there; null when the transfer did not complete in time.
    template <typename T>
    T* Fetch(const std::string& path, int32_t status, const std::string& body, bool onCdn = false)
    {
        const std::string base = onCdn ? "/cdn/" : "/api/";
        server.SetRoute(base + path, status, body);
        const char* url = onCdn ? client.CdnUrl("%s", path.c_str()) : client.ApiUrl("%s", path.c_str());
        T* response = client.Request<T>(kRefetch, url);
        return AwaitCompletion(response, status) ? response : nullptr;
    }

    template <typename T>
    T* FetchFixture(const std::string& path, const std::string& fixture, bool onCdn = false)
    {
        return Fetch<T>(path, QorRestResponse::kHttpOk, RestFixture(fixture), onCdn);
    }

    // Updates the client until the response's new transfer completed with status. The code the
    // response holds is forgotten first, so that a refetch answered as before is told apart.
    bool AwaitCompletion(QorRestResponse* response, int32_t status)
    {
        response->_httpCode = 0;
        return UpdateUntil(
            [&] { return response->_status == QorRestResponseStatus::Finished && response->_httpCode == status; });
    }

    int SignalCount(QorSignalType type) const
    {
        int count = 0;
        for (const QorSignal& signal : recorder.signals)
            count += signal.Type() == type ? 1 : 0;
        return count;
    }

    // The kept body read at path, then an HTTP 404 and an HTTP 500 there (their bodies the same
    // kept body, never read): each failure leaves the response as isEmpty says and raises the
    // signal again, or no signal at all when signal is Invalid.
    template <typename T, typename IsEmpty>
    void ExpectFailuresLeaveItEmpty(const std::string& path, const std::string& fixture, IsEmpty isEmpty,
                                    QorSignalType signal, bool onCdn = false)
    {
        SCOPED_TRACE(path);
        T* read = FetchFixture<T>(path, fixture, onCdn);
        ASSERT_NE(read, nullptr);
        ASSERT_FALSE(isEmpty(*read));
        const size_t signalsBefore = recorder.signals.size();
        const int typedBefore = SignalCount(signal);
        for (const int32_t status : {404, 500})
        {
            T* failed = Fetch<T>(path, status, RestFixture(fixture), onCdn);
            ASSERT_EQ(failed, read) << status;
            EXPECT_TRUE(isEmpty(*failed)) << status;
        }
        const int raised = signal != QorSignalType::Invalid ? 2 : 0;
        EXPECT_EQ(recorder.signals.size(), signalsBefore + static_cast<size_t>(raised));
        EXPECT_EQ(SignalCount(signal), typedBefore + raised);
    }

    static constexpr QorRestRequestPolicy kRefetch{QorRestFetchType::Fetch, QorRestRefreshType::Refetch};
};
