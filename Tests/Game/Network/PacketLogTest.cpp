/*
 * Writes packet logs into a temporary folder and compares the files left on disk with the expected
 * bytes and text. Opening a log creates the binary file, each recorded packet is appended to it,
 * and closing adds a text summary per channel next to it, at the same path with ".info.txt"
 * appended. A test clock sets the elapsed time, so the rates in the summary are exact.
 */
#include "Game/Network/PacketLog.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::string PacketLogFileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Gives the values as raw four-byte integers in the machine's own byte order, which is how the log
// is expected to hold its numbers.
std::string PacketLogInts(std::initializer_list<int32_t> values)
{
    std::string bytes;
    for (int32_t value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    return bytes;
}
}

TEST(PacketLogTest, RecordsEachPacketAndSumsUpTheChannelsAtClosing)
{
    OutputCapture capture;
    ScopedPlatformSystems platform;
    ScopedTestClock clock;
    const std::string path = platform.Folder() / "sent.packets";
    PacketLog log;
    log.Open(path.c_str());
    ASSERT_TRUE(log.IsOpen());
    const uint8_t finishGameSetup[6] = {0x06, 0, 0, 0, 0, 0};
    const uint8_t ack[3] = {23, 0xAB, 0x01};
    log.Record(finishGameSetup, sizeof(finishGameSetup), 0);
    log.Record(ack, sizeof(ack), 1);
    // Only the first two bytes of the ack count here, so channel 1 gets packets of 3 and 2 bytes.
    log.Record(ack, 2, 1);
    clock.Advance(2000);
    log.Close();
    EXPECT_FALSE(log.IsOpen());

    // The leading 2 is written once per file, even when no packet follows. Each packet is then its
    // channel, its byte count and its bytes. The explicit string lengths matter, because a plain
    // literal would end at its first zero byte.
    const std::string expectedLog = PacketLogInts({2, 0, 6}) + std::string("\x06\0\0\0\0\0", 6) +
                                    PacketLogInts({1, 3}) + std::string("\x17\xAB\x01", 3) + PacketLogInts({1, 2}) +
                                    std::string("\x17\xAB", 2);
    EXPECT_EQ(expectedLog, PacketLogFileText(path));
    // Over 2 seconds, channel 0 has 1 / 2 = 0.50 packets and 6 / 2 = 3.00 bytes a second. Channel
    // 1 has 3 + 2 = 5 bytes in 2 packets: the average is cut from 2.5 to the integer 2, while the
    // byte rate keeps its fraction, 2.50.
    EXPECT_EQ("TimeElapsed : 2.00\n"
              "\n"
              "Channel : 0\n"
              "------------\n"
              "Total Packets         : 1\n"
              "Total Bytes           : 6\n"
              "Average Bytes /packet : 6\n"
              "Packets /sec          : 0.50\n"
              "Bytes /sec            : 3.00\n"
              "\n"
              "Channel : 1\n"
              "------------\n"
              "Total Packets         : 2\n"
              "Total Bytes           : 5\n"
              "Average Bytes /packet : 2\n"
              "Packets /sec          : 1.00\n"
              "Bytes /sec            : 2.50\n"
              "\n",
              PacketLogFileText(path + ".info.txt"));
    EXPECT_EQ(std::vector<std::string>{"Opened PacketLog { Path:" + path + " }\n"}, capture.Prints());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketLogTest, WithoutTimeOrPacketsTheRatesAndAveragesAreZero)
{
    OutputCapture capture;
    ScopedPlatformSystems platform;
    ScopedTestClock clock;
    const std::string path = platform.Folder() / "received.packets";
    PacketLog log;
    log.Open(path.c_str());
    log.Close();
    EXPECT_EQ(PacketLogInts({2}), PacketLogFileText(path));
    const std::string info = PacketLogFileText(path + ".info.txt");
    // Position 0 means that the summary starts with this text. With no time elapsed and no
    // packets, both divisors are zero, and the results must still print as 0.
    EXPECT_EQ(0u, info.find("TimeElapsed : 0.00\n\nChannel : 0\n"));
    EXPECT_NE(std::string::npos, info.find("Average Bytes /packet : 0\nPackets /sec          : 0.00\nBytes /sec"
                                           "            : 0.00\n\nChannel : 1\n"));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketLogTest, AnEmptyPathOpensNothingAndWritesNoInfoFile)
{
    OutputCapture capture;
    ScopedPlatformSystems platform;
    PacketLog log;
    log.Open("");
    EXPECT_FALSE(log.IsOpen());
    const uint8_t byte = 23;
    // Recording and closing must both be harmless on a log that never opened.
    log.Record(&byte, 1, 1);
    log.Close();
    // Searches the whole folder rather than one path, since a summary named after an empty path
    // could have any place in it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform.Folder().Path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(PacketLogTest, ALogLeftOpenIsReportedAndClosed)
{
    OutputCapture capture;
    ScopedPlatformSystems platform;
    const std::string path = platform.Folder() / "left.packets";
    {
        // The log goes out of scope without Close, so its destructor has to do the closing.
        PacketLog log;
        log.Open(path.c_str());
    }
    EXPECT_EQ(std::vector<std::string>{"_file == NULL"}, capture.Asserts());
    // The summary is written at closing, so its existence proves that the destructor closed the
    // log after asserting.
    EXPECT_TRUE(std::filesystem::exists(path + ".info.txt"));
}
