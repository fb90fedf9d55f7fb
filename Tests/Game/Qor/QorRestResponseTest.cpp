/*
 * Drives QorRestResponse without a network: a helper writes the fields of a finished exchange by
 * hand, and a small subclass records which hooks the base class calls. The tests then follow a
 * response through its life, from the check that it succeeded, to Parse handing the document to
 * ParseJson, to Reset returning it to its initial state and calling OnReceived.
 */
#include "Game/Qor/QorRestResponse.h"

#include "Game/Qor/QorRestJsonObject.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace
{
// Keeps what its body held under "V" and counts what was asked of it.
class CountingResponse : public QorRestResponse
{
public:
    void OnReceived() override
    {
        ++receivedCount;
        value = 0;
    }
    void ParseJson(const rapidjson::Value& root) override { value = QorRestJsonObject(root).GetInt("V"); }

    int receivedCount = 0;
    int32_t value = 0;
};

// Clears the address and the body before appending, so one response can be finished repeatedly
// within a test. The body is appended by length, which carries zero bytes through.
void FinishResponse(QorRestResponse& response, const std::string& body, int32_t httpCode = 200, int32_t curlCode = 0)
{
    response._url.Clear();
    response._url.Append("http://127.0.0.1/players/7/transactions?ticket=0a1b2c&page=0");
    response._status = QorRestResponseStatus::Finished;
    response._httpCode = httpCode;
    response._curlCode = curlCode;
    response._body.Clear();
    response._body.AppendCount(body.data(), static_cast<int32_t>(body.size()));
}
} // namespace

// Success needs all three conditions at once. A 200 with a nonzero curl code fails, as does a 200
// whose status is Invalid.
TEST(QorRestResponseTest, IsFinishedAndOkOnlyForAFinishedCompletedExchangeAnsweredByOk)
{
    CountingResponse response;
    EXPECT_FALSE(response.IsFinishedAndOk());
    FinishResponse(response, "{}");
    EXPECT_TRUE(response.IsFinishedAndOk());
    FinishResponse(response, "{}", 404);
    EXPECT_FALSE(response.IsFinishedAndOk());
    FinishResponse(response, "{}", 200, 28);
    EXPECT_FALSE(response.IsFinishedAndOk());
    FinishResponse(response, "{}");
    response._status = QorRestResponseStatus::Invalid;
    EXPECT_FALSE(response.IsFinishedAndOk());
}

TEST(QorRestResponseTest, ParseReadsTheWholeBodyAndReportsOneThatIsNoJsonWithItsMaskedAddress)
{
    struct Case
    {
        // A std::string because two bodies contain a zero byte, and their literals need explicit
        // lengths: {"V": 3} is 8 characters, so 9 adds the zero and 17 adds a second object.
        // Without the length the text would end at the zero.
        std::string body;
        int32_t value;
        const char* error;
    };
    const Case cases[] = {
        {R"({"V": 12})", 12, nullptr},
        {"{", 0, "Missing a name for object member."},
        {std::string("{\"V\": 3}\0{\"V\": 4}", 17), 0, "The body holds a zero byte."},
        {std::string("{\"V\": 3}\0", 9), 0, "The body holds a zero byte."},
        {"", 0, "The document is empty."},
        {R"({"V": 1} {"V": 2})", 0, "The document root must not be followed by other values."},
    };
    for (const Case& c : cases)
    {
        OutputCapture capture;
        CountingResponse response;
        FinishResponse(response, c.body);
        response.Parse();
        // A refused body must not reach ParseJson, so value stays 0 even where a readable object
        // comes first, as with V 1 followed by V 2.
        EXPECT_EQ(response.value, c.value) << c.body;
        const std::vector<std::string> expected =
            c.error == nullptr
                ? std::vector<std::string>{}
                : std::vector<std::string>{std::string("Failed to parse json.\n\nurl=http://127.0.0.1/players/7/"
                                                       "transactions?ticket=***&page=0\nerror=") +
                                           c.error};
        EXPECT_EQ(capture.Errors(), expected) << c.body;
    }
}

TEST(QorRestResponseTest, ResetEmptiesTheResponseAndDropsWhatItRead)
{
    CountingResponse response;
    FinishResponse(response, R"({"V": 12})");
    // Given content so that the emptiness check after Reset proves something.
    response._fileName.Append("file.tga");
    response.Parse();
    ASSERT_EQ(response.value, 12);
    response.Reset();
    EXPECT_EQ(response._status, QorRestResponseStatus::Invalid);
    EXPECT_EQ(response._httpCode, 0);
    EXPECT_EQ(response._curlCode, 0);
    EXPECT_EQ(response._body.Count(), 0);
    EXPECT_TRUE(response._fileName.IsEmpty());
    // The one call comes from Reset: Parse left value at 12, and OnReceived is what sets it back
    // to 0.
    EXPECT_EQ(response.receivedCount, 1);
    EXPECT_EQ(response.value, 0);
}
