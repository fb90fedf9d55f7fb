/*
 * Records events into a capture file under a test clock, reads the file back and compares its
 * contents. The file starts with a header of counts by event type; the records follow, each with
 * its type, its time and the fields of that type. Writing and counting take place between Open and
 * Close. Opening the same path again starts a new file with zero counts, and the counts can still
 * be read after Close.
 */
#include "Game/Debug/EventCapture.h"

#include "Support/EventCaptureFile.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using CaptureBytes = std::vector<uint8_t>;

void Append32(CaptureBytes& bytes, uint32_t value)
{
    // Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
    for (int32_t shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

CaptureBytes Le32(uint32_t value)
{
    CaptureBytes bytes;
    Append32(bytes, value);
    return bytes;
}

// Puts fields of different widths end to end without padding. The PacketSent values 9, 1, 300 and
// 7 become 9 0 0 0, then 1, then 44 1 0 0, then 7: ten bytes, as 300 is 1 * 256 + 44.
CaptureBytes JoinBytes(std::initializer_list<CaptureBytes> parts)
{
    CaptureBytes joined;
    for (const CaptureBytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class EventCaptureTest : public testing::Test
{
protected:
    std::string Path() const { return systems.Folder() / "match.ecap"; }

    OutputCapture output;
    ScopedPlatformSystems systems;
    ScopedTestClock clock;
    EventCapture capture;
};
}

TEST_F(EventCaptureTest, ACaptureWithoutEventsIsItsZeroHeader)
{
    capture.Open(Path().c_str());
    EXPECT_TRUE(capture.IsOpen());
    capture.Close();
    EXPECT_FALSE(capture.IsOpen());

    // The size agrees with a 32-bit count for each of the thirteen event types recorded in the
    // next test: 13 * 4 = 52.
    EXPECT_EQ(EventCaptureFile(Path()).bytes, CaptureBytes(52, 0));
    EXPECT_EQ(output.PrintedLines(), std::vector<std::string>{"Opening EventCapture file : " + Path()});
    EXPECT_TRUE(output.IsClean());
}

TEST_F(EventCaptureTest, EachRecordHoldsItsTypeTimeAndFields)
{
    struct Case
    {
        EventCaptureType type;
        // Called later with the fixture's capture, once the clock has moved on; building the table
        // records nothing.
        std::function<void(EventCapture&)> record;
        CaptureBytes fields;
    };
    const Case cases[] = {
        {EventCaptureType::TickTime, [](EventCapture& c) { c.RecordTickTime(0x01020304u); }, Le32(0x01020304u)},
        // The host's own command: player index -1 as its low byte.
        {EventCaptureType::CommandExecuted,
         [](EventCapture& c) { c.RecordCommandExecuted(-1, 37); },
         {0xFF, 37, 0, 0, 0, 0}},
        {EventCaptureType::ChecksumTime, [](EventCapture& c) { c.RecordChecksumTime(17); }, Le32(17)},
        // A command id beyond a byte keeps its low 8 bits.
        {EventCaptureType::CommandSent, [](EventCapture& c) { c.RecordCommandSent(0x1234); }, {0x34, 0, 0, 0, 0}},
        {EventCaptureType::CommandReceived, [](EventCapture& c) { c.RecordCommandReceived(0xA0B0C0D0u, 5); },
         JoinBytes({Le32(0xA0B0C0D0u), {5, 0, 0, 0, 0}})},
        {EventCaptureType::PacketSent, [](EventCapture& c) { c.RecordPacketSent(9, 1, 300, 7); },
         JoinBytes({Le32(9), {1}, Le32(300), {7}})},
        {EventCaptureType::PacketReceived, [](EventCapture& c) { c.RecordPacketReceived(0, 0, 65536, 26); },
         JoinBytes({Le32(0), {0}, Le32(65536), {26}})},
        {EventCaptureType::CommandsSent, [](EventCapture& c) { c.RecordCommandsSent(3, 100, 105, 480); },
         JoinBytes({Le32(3), Le32(100), Le32(105), Le32(480)})},
        {EventCaptureType::CommandsReceived, [](EventCapture& c) { c.RecordCommandsReceived(205, 2); },
         JoinBytes({Le32(205), Le32(2)})},
        // An account id above 2^32, written whole.
        {EventCaptureType::ClientJoined, [](EventCapture& c) { c.RecordClientJoined(4, 0x123456789ALL); },
         JoinBytes({Le32(4), {0x9A, 0x78, 0x56, 0x34, 0x12, 0, 0, 0}})},
        {EventCaptureType::ThreadPass, [](EventCapture& c) { c.RecordThreadPass(); }, {}},
        {EventCaptureType::EnetSend, [](EventCapture& c) { c.RecordEnetSend(1, 12); }, JoinBytes({{1}, Le32(12)})},
        {EventCaptureType::EnetEvent, [](EventCapture& c) { c.RecordEnetEvent(3, 0, 0); },
         JoinBytes({{3, 0}, Le32(0)})},
    };

    capture.Open(Path().c_str());
    uint32_t elapsed = 0;
    for (const Case& item : cases)
    {
        // Each record a different time after the opening.
        elapsed += 1000 + static_cast<uint32_t>(item.type);
        // The step depends on the type, so records with swapped times would be noticed. A type of
        // value 2 adds 1002 to the time reached so far.
        clock.Advance(1000 + static_cast<uint32_t>(item.type));
        item.record(capture);
    }
    capture.Close();

    const EventCaptureFile file(Path());
    // The loop below indexes the records by case, so a broken file or a wrong number of records
    // has to stop the test first.
    ASSERT_FALSE(file.isBroken);
    ASSERT_EQ(file.records.size(), std::size(cases));
    size_t size = EventCapture::kHeaderSize;
    uint32_t expectedTime = 0;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(ToString(cases[i].type));
        expectedTime += 1000 + static_cast<uint32_t>(cases[i].type);
        EXPECT_EQ(file.records[i].type, cases[i].type);
        EXPECT_EQ(file.records[i].time, expectedTime);
        EXPECT_EQ(file.records[i].fields, cases[i].fields);
        EXPECT_EQ(file.counts[i], 1u);
        // Adding up the head and fields of each record shows that nothing else stands in the file,
        // neither padding nor a trailer.
        size += EventCaptureFile::kRecordHeadSize + cases[i].fields.size();
    }
    EXPECT_EQ(expectedTime, elapsed);
    EXPECT_EQ(file.bytes.size(), size);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(EventCaptureTest, TheHeaderCountsTheRecordsOfTheLastOpening)
{
    capture.Open(Path().c_str());
    capture.RecordTickTime(1);
    capture.Close();

    // A new opening starts again from zero.
    capture.Open(Path().c_str());
    for (int32_t i = 0; i < 3; ++i)
        capture.RecordCommandSent(40 + i);
    for (int32_t i = 0; i < 2; ++i)
        capture.RecordCommandsReceived(5 * i, i);
    EXPECT_EQ(capture.GetCount(EventCaptureType::CommandSent), 3u);
    capture.Close();

    const EventCaptureFile file(Path());
    ASSERT_FALSE(file.isBroken);
    // Types not set below must be 0, TickTime among them, although the first opening recorded one.
    // The five records at the end are the 3 + 2 of the second opening.
    std::vector<uint32_t> expected(kEventCaptureTypeCount, 0);
    expected[static_cast<int32_t>(EventCaptureType::CommandSent)] = 3;
    expected[static_cast<int32_t>(EventCaptureType::CommandsReceived)] = 2;
    EXPECT_EQ(file.counts, expected);
    EXPECT_EQ(file.RecordsOf(EventCaptureType::CommandSent).size(), 3u);
    EXPECT_EQ(file.RecordsOf(EventCaptureType::CommandsReceived).size(), 2u);
    EXPECT_EQ(file.records.size(), 5u);
}

TEST_F(EventCaptureTest, AClosedCaptureWritesAndCountsNothing)
{
    // Comes before the first Open, so it is neither written nor counted, and it is not reported as
    // a mistake.
    capture.RecordPacketSent(1, 0, 10, 3);
    capture.Open(Path().c_str());
    capture.RecordThreadPass();
    capture.Close();
    const CaptureBytes closedFile = EventCaptureFile(Path()).bytes;

    capture.RecordThreadPass();
    capture.RecordClientJoined(1, 2);
    // A second Close has to leave the finished file alone, which the byte comparison shows.
    capture.Close();
    EXPECT_EQ(EventCaptureFile(Path()).bytes, closedFile);
    // One and not two: the pass after Close is not counted, while the count of the closed capture
    // can still be read.
    EXPECT_EQ(capture.GetCount(EventCaptureType::ThreadPass), 1u);
    EXPECT_EQ(capture.GetCount(EventCaptureType::PacketSent), 0u);
    EXPECT_EQ(capture.GetCount(EventCaptureType::ClientJoined), 0u);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(EventCaptureTest, MisuseIsReportedAndAFileThatDoesNotOpenRecordsNothing)
{
    capture.Open(Path().c_str());
    capture.Open(Path().c_str());
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"_file == NULL"});
    capture.Close();
    output.Clear();

    // The folders on this path do not exist, so the file cannot be made. The capture stays closed,
    // and a later record is dropped without being counted.
    const std::string nowhere = systems.Folder() / "missing/folder/match.ecap";
    capture.Open(nowhere.c_str());
    EXPECT_FALSE(capture.IsOpen());
    EXPECT_EQ(output.Errors().size(), 1u);
    capture.RecordTickTime(5);
    EXPECT_EQ(capture.GetCount(EventCaptureType::TickTime), 0u);

    // An owner that forgets to close is told; the file is closed all the same.
    output.Clear();
    {
        EventCapture forgotten;
        forgotten.Open(Path().c_str());
        forgotten.RecordTickTime(5);
    }
    // This report comes from the destructor at the end of the block. The one record read back
    // shows that the file was finished properly.
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"_file == NULL"});
    EXPECT_EQ(EventCaptureFile(Path()).records.size(), 1u);
}
