// The reader against frames from a peer that may send anything: every refusal is reported
// (but for an unknown id alone), gives no message and allocates nothing for what is not there.
#include "Game/Qor/QorMessageReader.h"

#include "Core/Type/TryAllocate.h"
#include "Game/Qor/Generated/ChatReceived.h"
#include "Game/Qor/Generated/CreateMessage.h"
#include "Game/Qor/Generated/GetCustomGamesRequest.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/Generated/LogoutNotify.h"
#include "Game/Qor/Generated/PartyChanged.h"
#include "Game/Qor/Generated/PingResponse.h"
#include "Game/Qor/Generated/ProvisionGameResponse.h"
#include "Game/Qor/Generated/RateGameResponse.h"
#include "Game/Qor/Generated/StopMatchSearchRequest.h"
#include "Support/OutputCapture.h"
#include "Support/QorEveryMessageType.h"
#include "Support/QorFieldFiller.h"
#include "Support/QorMessageBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Hands a frame to the reader and takes ownership of the message it returns. A refused frame comes
// back as null, which the tests below compare against.
std::unique_ptr<Qor::Message> QorReadFrame(const std::vector<uint8_t>& bytes)
{
    // A private copy of exactly the frame, so that a read past its end is caught.
    const std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return std::unique_ptr<Qor::Message>(QorMessageReader::Read(copy.get(), static_cast<int32_t>(bytes.size())));
}

struct QorRefusedFrameCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    // In the order they are reported. An empty list means the frame is refused without a word.
    std::vector<std::string> errors;
};
}

TEST(QorMessageReaderTest, ReadsAFrameIntoItsMessage)
{
    OutputCapture capture;
    // The id 6 in four little-endian bytes, then the time: 0xE8 + 0x03 * 256 = 1000.
    const std::unique_ptr<Qor::Message> ping = QorReadFrame({6, 0, 0, 0, 0xE8, 0x03, 0, 0});
    ASSERT_NE(nullptr, ping);
    ASSERT_EQ(Qor::MessageId::PingResponse, ping->Id());
    EXPECT_EQ(1000, static_cast<Qor::PingResponse&>(*ping).sendTime);

    // A message without fields is its id alone, so four bytes are a whole frame.
    const std::unique_ptr<Qor::Message> bodiless = QorReadFrame({28, 0, 0, 0});
    ASSERT_NE(nullptr, bodiless);
    EXPECT_EQ(Qor::MessageId::StopMatchSearchRequest, bodiless->Id());
    EXPECT_TRUE(capture.IsClean());
}

TEST(QorMessageReaderTest, RefusesFramesThatDoNotHoldOneWholeMessage)
{
    // The failure line names what was known by then: -1 while the id itself could not be read, the
    // type's name once a known id was, and the bare number for an id without a type. An unknown id
    // is an error only when bytes follow it, since the complaint is about the data left unread.
    const std::vector<QorRefusedFrameCase> cases = {
        {"three bytes",
         {5, 0, 0},
         {"BitStream Read Error @ 0 >> 0 : No more bytes to read.", "Failed to read message: -1"}},
        {"a field cut short",
         {6, 0, 0, 0, 1, 2},
         {"BitStream Read Error @ 4 >> 0 : No more bytes to read.", "Failed to read message: PingResponse"}},
        {"trailing bytes", {6, 0, 0, 0, 1, 0, 0, 0, 9}, {"Not all data was read from message: PingResponse"}},
        {"a retired id with bytes", {42, 0, 0, 0, 1}, {"Not all data was read from message: 42"}},
        {"an id past the list with bytes", {122, 0, 0, 0, 0, 0}, {"Not all data was read from message: 122"}},
        {"a negative id with bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0}, {"Not all data was read from message: -1"}},
        {"an unknown id alone", {43, 0, 0, 0}, {}},
        {"an empty frame",
         {},
         {"BitStream Read Error @ 0 >> 0 : No more bytes to read.", "Failed to read message: -1"}},
    };
    for (const QorRefusedFrameCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        OutputCapture capture;
        EXPECT_EQ(nullptr, QorReadFrame(testCase.bytes));
        // The full list is compared, so an extra report fails just like a missing one.
        EXPECT_EQ(testCase.errors, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
    }
}

TEST(QorMessageReaderTest, RefusesEnumerationsOutsideTheirValues)
{
    // Positions in these errors lie after the refused value, as it is read first and judged then:
    // 4 for the id and 4 for the value give 8, and the eight-byte field before the status makes it
    // 16. The retired status is refused for naming no value, not by the bounds, so a check of the
    // lowest and highest value alone would not be enough.
    const std::vector<QorRefusedFrameCase> cases = {
        {"above the last value",
         QorFrameBuilder().Int(4).Int(5).Bytes(),
         {"BitStream Read Error @ 8 >> 0 : reason out of range. 5 read but only -1 to 4 allowed.",
          "Failed to read message: LogoutNotify"}},
        {"below -1",
         QorFrameBuilder().Int(4).Int(-2).Bytes(),
         {"BitStream Read Error @ 8 >> 0 : reason out of range. -2 read but only -1 to 4 allowed.",
          "Failed to read message: LogoutNotify"}},
        {"a retired status",
         QorFrameBuilder().Int(25).Int64(1).Int(13).Bytes(),
         {"BitStream Read Error @ 16 >> 0 : statusCode names no value. 13 read.",
          "Failed to read message: RateGameResponse"}},
        {"a ranged int outside its range",
         QorFrameBuilder().Int(112).Int(4).Bytes(),
         {"BitStream Read Error @ 8 >> 0 : result out of range. 4 read but only -1 to 3 allowed.",
          "Failed to read message: ProvisionGameResponse"}},
    };
    for (const QorRefusedFrameCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        OutputCapture capture;
        EXPECT_EQ(nullptr, QorReadFrame(testCase.bytes));
        EXPECT_EQ(testCase.errors, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
    }
    OutputCapture capture;
    // The lower bound itself is accepted: -1 is a legal value on the wire and reads as Invalid.
    const std::unique_ptr<Qor::Message> unset = QorReadFrame(QorFrameBuilder().Int(4).Int(-1).Bytes());
    ASSERT_NE(nullptr, unset);
    EXPECT_EQ(Qor::LogoutReason::Invalid, static_cast<Qor::LogoutNotify&>(*unset).reason);
    EXPECT_TRUE(capture.IsClean());
}

TEST(QorMessageReaderTest, ListCountsAreBoundedByTheLimitAndTheBytesLeft)
{
    struct QorListCountCase
    {
        int32_t count;
        // Set apart from the count, so that a frame can claim more ids than it carries.
        int32_t idsPresent;
        bool accepted;
        const char* error;
    };
    // With all 100001 ids present only the limit can refuse the frame, and 1000 ids would need
    // 8000 bytes where 16 are left. INT32_MAX breaks both rules but reports the limit, so that
    // check comes first. Each error stands at 16, after the id, the leader's eight bytes and the
    // count.
    const std::vector<QorListCountCase> cases = {
        {0, 0, true, nullptr},
        {100000, 100000, true, nullptr},
        {100001, 100001, false,
         "BitStream Read Error @ 16 >> 0 : accountIds element count is too large. requested = 100001 , max = 100000"},
        {-1, 0, false, "BitStream Read Error @ 16 >> 0 : accountIds element count is negative. requested = -1"},
        {INT32_MAX, 0, false,
         "BitStream Read Error @ 16 >> 0 : accountIds element count is too large. requested = 2147483647 , max = "
         "100000"},
        {1000, 2, false,
         "BitStream Read Error @ 16 >> 0 : accountIds element count exceeds the data left. requested = 1000 , bytes "
         "left = 16"},
    };
    for (const QorListCountCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.count);
        OutputCapture capture;
        QorFrameBuilder frame;
        frame.Int(static_cast<int32_t>(Qor::MessageId::PartyChanged)).Int64(77).Int(testCase.count);
        // Each id equals its index, so the last one read must be the count less one.
        for (int32_t i = 0; i < testCase.idsPresent; ++i)
            frame.Int64(i);
        const std::unique_ptr<Qor::Message> message = QorReadFrame(frame.Bytes());
        if (testCase.accepted)
        {
            ASSERT_NE(nullptr, message);
            const Qor::PartyInfo& party = static_cast<Qor::PartyChanged&>(*message).partyInfo;
            EXPECT_EQ(77, party.leaderAccountId);
            // Must stop the test on a mismatch, because the line below indexes the list.
            ASSERT_EQ(testCase.count, party.accountIds.Count());
            if (testCase.count > 0)
            {
                EXPECT_EQ(testCase.count - 1, party.accountIds[testCase.count - 1]);
            }
            EXPECT_TRUE(capture.IsClean());
        }
        else
        {
            EXPECT_EQ(nullptr, message);
            EXPECT_EQ((std::vector<std::string>{testCase.error, "Failed to read message: PartyChanged"}),
                      capture.Errors());
        }
    }
}

TEST(QorMessageReaderTest, ARefusedCountAllocatesNothing)
{
    OutputCapture capture;
    // 50000 passes the count limit, so only the comparison with the eight bytes left can stop it.
    // The frame is built before allocations are restricted, so that its own vectors are not
    // affected.
    const std::vector<uint8_t> frame = QorFrameBuilder().Int(54).Int64(1).Int(50000).Int64(1).Bytes();
    // The message and its reading take what they need; a list sized on the count would fail here.
    SetAllocationsBeforeFailure(1);
    const std::unique_ptr<Qor::Message> message = QorReadFrame(frame);
    // Put back right after the read, before the expectations, which may allocate themselves and
    // would otherwise fail for the wrong reason.
    SetAllocationsBeforeFailure(-1);
    EXPECT_EQ(nullptr, message);
    ASSERT_EQ(2u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("exceeds the data left"));
}

TEST(QorMessageReaderTest, RegionsTakeNoMoreThanTheListHasRoomFor)
{
    OutputCapture capture;
    // The id, a count of 3 and three regions: the data is complete, so the refusal comes from the
    // list's room alone.
    const std::vector<uint8_t> frame = QorFrameBuilder().Int(13).Int(3).Int(1).Int(2).Int(3).Bytes();
    // The reader makes the message itself, and its list has room for 0 regions, so a count of 3 is
    // refused at position 8, straight after it was read.
    EXPECT_EQ(nullptr, QorReadFrame(frame));
    EXPECT_EQ((std::vector<std::string>{"BitStream Read Error @ 8 >> 0 : regions exceeds the maximum allowed. 3 "
                                        "requested but only 0 allowed.",
                                        "Failed to read message: GetCustomGamesRequest"}),
              capture.Errors());

    // A list given room before the read takes them.
    capture.Clear();
    Qor::GetCustomGamesRequest request;
    // The room belongs to the list and not to the wire form, so it has to be set before Read is
    // called.
    request.regions.SetMaxCount(3, false);
    QorMessageArchive archive;
    // The message reads its fields only, so the four bytes of the id are stepped over here.
    archive.SetReadBuffer(frame.data() + 4, static_cast<int32_t>(frame.size()) - 4);
    request.Read(archive);
    EXPECT_TRUE(archive.HasNoError());
    ASSERT_EQ(3, request.regions.Count());
    EXPECT_EQ(Qor::Region::EuWest, request.regions[2]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(QorMessageReaderTest, EveryMessageCutShortIsRefused)
{
    // The lambda runs once per message type. A failed ASSERT inside it leaves only that call, so
    // the remaining types are still tested.
    ForEveryQorMessageType([](auto type) {
        using MessageType = typename decltype(type)::type;
        MessageType message;
        QorFieldFiller filler;
        // Gives the fields values before writing, through the same Visit that the message offers
        // for its fields.
        message.Visit(filler);
        const std::vector<uint8_t> bytes = QorWrittenBytes(message);
        SCOPED_TRACE(ToString(message.Id()));
        // Runs from the empty frame up to one byte short of the whole, so cuts inside the id,
        // between fields and inside a field are all covered.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
        {
            // A new capture for each cut keeps the count below to the errors of a single read.
            OutputCapture capture;
            const std::vector<uint8_t> head(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            ASSERT_EQ(nullptr, QorReadFrame(head)) << cut;
            // The read error and the failure line that follows it. A third would mean that reading
            // went on after the first error.
            ASSERT_EQ(2u, capture.Errors().size()) << cut;
            EXPECT_TRUE(capture.Asserts().empty());
        }
    });
}

TEST(QorMessageReaderTest, LengthsAndCountsSetHugeOrNegativeAreRefused)
{
    Qor::ChatReceived chat;
    chat.text.Append("hello");
    Qor::LoginResponse login;
    QorFieldFiller filler;
    login.Visit(filler);
    struct QorHugeWordCase
    {
        // Not owned: points at the messages above, which outlive the loop.
        Qor::Message* message;
        // Of the word changed: the text's length after the context and its id, the goods' count
        // after the status, the last log-in time, the account id and the moderator level.
        size_t at;
        // Only the start of the expected error. The goods count is refused with different words
        // depending on the value, such as negative or too large, while the position, four bytes
        // past the changed word, stays the same.
        const char* error;
    };
    const QorHugeWordCase cases[] = {
        {&chat, 16, "BitStream Read Error @ 20 >> 0 : No more bytes to read."},
        {&login, 28, "BitStream Read Error @ 32 >> 0 : goods element count"},
    };
    for (const QorHugeWordCase& testCase : cases)
    {
        // Written once per message and copied for each value, so that a single word differs from a
        // good frame.
        const std::vector<uint8_t> bytes = QorWrittenBytes(*testCase.message);
        // As signed 32-bit numbers these are the largest, the smallest, -1 and 1048576, the last
        // being positive and of moderate size but still far more than the frame holds.
        for (const uint32_t value : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00100000u})
        {
            SCOPED_TRACE(testing::Message() << testCase.at << " " << value);
            std::vector<uint8_t> changed = bytes;
            // Overwrites the word lowest byte first, as the wire has it: 0x00100000 becomes 00 00
            // 10 00.
            for (size_t i = 0; i < 4; ++i)
                changed[testCase.at + i] = static_cast<uint8_t>(value >> (8 * i));
            OutputCapture capture;
            EXPECT_EQ(nullptr, QorReadFrame(changed));
            ASSERT_EQ(2u, capture.Errors().size());
            EXPECT_EQ(0u, capture.Errors()[0].find(testCase.error)) << capture.Errors()[0];
            EXPECT_TRUE(capture.Asserts().empty());
        }
    }
}
