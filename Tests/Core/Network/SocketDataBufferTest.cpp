/*
 * Checks a growing byte buffer that holds either raw bytes or framed records. A framed append
 * writes a five-byte header, a zero byte and then a four-byte little-endian length, before the
 * payload. HasData() tells whether a whole record has arrived, and Extract() should be called only
 * when it does.
 */
#include "Core/Network/SocketDataBuffer.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<uint8_t> SocketDataBufferBytes(int32_t count, uint8_t first)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
    return bytes;
}
}

TEST(SocketDataBufferTest, RawAppendsDoubleTheCapacityUntilTheyFit)
{
    SocketDataBuffer small(1000);
    small.Append(SocketDataBufferBytes(1500, 0).data(), 1500, true);
    EXPECT_EQ(small.Capacity(), 2000);
    EXPECT_EQ(small.RawSize(), 1500);

    SocketDataBuffer large(1000);
    std::vector<uint8_t> data = SocketDataBufferBytes(10000, 3);
    large.Append(data.data(), 10000, true);
    // Doubling goes 1000, 2000, 4000, 8000, 16000; the last is the first to hold 10000 bytes.
    EXPECT_EQ(large.Capacity(), 16000);
    ASSERT_EQ(large.RawSize(), 10000);
    EXPECT_EQ(std::vector<uint8_t>(large.RawBegin(), large.RawBegin() + 10000), data);
}

TEST(SocketDataBufferTest, ConsumedBytesAreCompactedAwayBeforeGrowing)
{
    SocketDataBuffer buffer(1000);
    std::vector<uint8_t> first = SocketDataBufferBytes(900, 0);
    buffer.Append(first.data(), 900, true);
    buffer.Consume(800);
    std::vector<uint8_t> second = SocketDataBufferBytes(500, 100);
    // Behind the 900 bytes already written only 100 are free, but just 100 are still unread.
    // Moving those to the front makes room: 100 + 500 = 600 fits within 1000.
    buffer.Append(second.data(), 500, true);

    EXPECT_EQ(buffer.Capacity(), 1000);
    EXPECT_EQ(buffer.ReadOffset(), 0);
    ASSERT_EQ(buffer.RawSize(), 600);
    std::vector<uint8_t> expected(first.begin() + 800, first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(std::vector<uint8_t>(buffer.RawBegin(), buffer.RawBegin() + 600), expected);
}

TEST(SocketDataBufferTest, FramedRecordRoundTrip)
{
    OutputCapture capture;
    SocketDataBuffer buffer(1000);
    const uint8_t payload[7] = {'p', 'a', 'y', 'l', 'o', 'a', 'd'};
    buffer.Append(payload, 7, false);

    // Five header bytes plus seven of payload.
    ASSERT_EQ(buffer.RawSize(), 12);
    const uint8_t header[5] = {0, 7, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(buffer.RawBegin(), buffer.RawBegin() + 5), std::vector<uint8_t>(header, header + 5));
    ASSERT_TRUE(buffer.HasData());

    const uint8_t* data = nullptr;
    int32_t size = 0;
    buffer.Extract(data, size);
    ASSERT_EQ(size, 7);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), std::vector<uint8_t>(payload, payload + 7));
    EXPECT_EQ(buffer.RawSize(), 0);
    EXPECT_FALSE(buffer.HasData());
    EXPECT_TRUE(capture.IsClean());
}

TEST(SocketDataBufferTest, LargeFrameLengthIsLittleEndian)
{
    SocketDataBuffer buffer(16);
    std::vector<uint8_t> data = SocketDataBufferBytes(0x1234, 0);
    // The length 0x1234 needs two bytes, so their order shows: the low byte 0x34 comes first,
    // right after the leading zero byte.
    buffer.Append(data.data(), 0x1234, false);
    EXPECT_EQ(buffer.RawBegin()[1], 0x34);
    EXPECT_EQ(buffer.RawBegin()[2], 0x12);
    EXPECT_EQ(buffer.RawBegin()[3], 0);
    EXPECT_TRUE(buffer.HasData());
}

TEST(SocketDataBufferTest, IncompleteRecordsAreNotData)
{
    OutputCapture capture;
    SocketDataBuffer fourBytes(1000);
    const uint8_t four[4] = {0, 1, 0, 0};
    fourBytes.Append(four, 4, true);
    EXPECT_FALSE(fourBytes.HasData());

    SocketDataBuffer shortPayload(1000);
    const uint8_t header[5] = {0, 10, 0, 0, 0};
    shortPayload.Append(header, 5, true);
    std::vector<uint8_t> nine = SocketDataBufferBytes(9, 0);
    // The header announces 10 bytes and only 9 follow. Header and payload arrive in separate raw
    // appends, as they may from a stream.
    shortPayload.Append(nine.data(), 9, true);
    EXPECT_FALSE(shortPayload.HasData());

    // Extracting anyway is reported and yields nothing, leaving the bytes unread.
    const uint8_t* data = reinterpret_cast<const uint8_t*>(&capture);
    int32_t size = -1;
    shortPayload.Extract(data, size);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(shortPayload.RawSize(), 14);
    ASSERT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(capture.Asserts()[0], "HasData()");

    // The tenth payload byte completes the record, which shows that the failed extraction consumed
    // nothing.
    shortPayload.Append(nine.data(), 1, true);
    EXPECT_TRUE(shortPayload.HasData());
}
