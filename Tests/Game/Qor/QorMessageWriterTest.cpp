// The frames the writer makes: the id and the body in one buffer, inline up to its size.
#include "Game/Qor/QorMessageWriter.h"

#include "Game/Qor/Generated/LoginRequest.h"
#include "Game/Qor/Generated/LogoutRequest.h"
#include "Game/Qor/Generated/PingRequest.h"
#include "Game/Qor/Generated/SendChatRequest.h"
#include "Support/OutputCapture.h"
#include "Support/QorMessageBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QorMessageWriterTest, WritesTheIdThenTheFields)
{
    Qor::PingRequest ping;
    ping.sendTime = 1000;
    // 1000 is 0x03E8 and the low byte goes first, so E8 03 00 00 follows the four bytes of id 5.
    EXPECT_EQ((std::vector<uint8_t>{0x05, 0, 0, 0, 0xE8, 0x03, 0, 0}), QorWrittenBytes(ping));

    Qor::SendChatRequest chat;
    chat.chatContext = Qor::ChatContext::Party;
    chat.contextId = 5;
    chat.text.Append("hi");
    // Four bytes of id, four of context, eight of context id, then a four-byte length and the
    // characters with no terminator: 4 + 4 + 8 + 4 + 2 = 22 bytes.
    EXPECT_EQ((std::vector<uint8_t>{7, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'}),
              QorWrittenBytes(chat));

    Qor::LogoutRequest logout;
    EXPECT_EQ((std::vector<uint8_t>{2, 0, 0, 0}), QorWrittenBytes(logout));
}

TEST(QorMessageWriterTest, TheInlineBufferHoldsFramesUpToItsSize)
{
    struct QorWriterSizeCase
    {
        int32_t bodySize;
        bool onHeap;
    };
    // A log-in request's body is its ticket (4 + n), the user id (8) and an empty name (4).
    for (const QorWriterSizeCase& testCase : {QorWriterSizeCase{508, false}, QorWriterSizeCase{509, true}})
    {
        SCOPED_TRACE(testCase.bodySize);
        Qor::LoginRequest login;
        login.steamEncryptedAppTicket.Append(std::string(static_cast<size_t>(testCase.bodySize - 16), 't').c_str());
        login.steamUserId = 76561198000000000;
        QorMessageWriter writer;
        writer.Write(login);
        // The id adds four bytes to the body, so 508 makes a frame of 512 that still fits inline,
        // and 509 makes one of 513 that goes to the heap.
        EXPECT_EQ(testCase.bodySize + 4, writer.BufferSize());
        EXPECT_EQ(testCase.onHeap, writer.IsOnHeap());
        ASSERT_NE(nullptr, writer.Buffer());
        EXPECT_EQ(0, writer.Buffer()[0]);
        // Four bytes from the end is where the length of the empty name starts.
        EXPECT_EQ(0, writer.Buffer()[writer.BufferSize() - 4]);
    }
}

TEST(QorMessageWriterTest, AWriterWritesOnce)
{
    OutputCapture capture;
    Qor::PingRequest first;
    first.sendTime = 1;
    Qor::PingRequest second;
    second.sendTime = 2;
    QorMessageWriter writer;
    writer.Write(first);
    writer.Write(second);
    EXPECT_EQ(8, writer.BufferSize());
    EXPECT_EQ(1, writer.Buffer()[4]);
    // The second write asserts and leaves the first frame as it was: byte 4, the low byte of the
    // send time, is still 1 and not 2.
    EXPECT_EQ(std::vector<std::string>{"buffer == nullptr"}, capture.Asserts());
}
