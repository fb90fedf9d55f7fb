/*
 * Checks the bit layout that BitStreamWriter produces, its growth past the caller's buffer, its
 * calls to a hook and its handling of values that do not fit. Expected bytes are spelled out by
 * hand for short streams or built by ReferenceBits for longer ones, and BitStreamWriterBytes
 * copies the writer's result into a vector to compare. Some tests also decode the stream with a
 * BitStreamReader. The stream carries no field types or ranges, so writer, reference and reader
 * must be driven with the same fields in the same order.
 */
#include "Core/Utility/BitStreamWriter.h"

#include "Core/String/DynamicString.h"
#include "Core/Utility/BitStreamCalculator.h"
#include "Core/Utility/BitStreamReader.h"
#include "Support/OutputCapture.h"
#include "Support/TestMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<uint8_t> BitStreamWriterBytes(const BitStreamWriter& writer)
{
    // Takes whole bytes, so the padding bits of a partly filled last byte are compared too: for a
    // 33-bit stream the seven unused bits of the fifth byte must match as well.
    return std::vector<uint8_t>(writer.GetData(), writer.GetData() + writer.GetByteCount());
}

class RecordingWriterHook : public BitStreamWriterHook
{
public:
    // Copies the label into a std::string, so the record does not depend on how long the writer's
    // pointer stays valid.
    void OnWriteData(const char* typeName, uint32_t bitCount) override { writes.emplace_back(typeName, bitCount); }
    std::vector<std::pair<std::string, uint32_t>> writes;
};

// Bit p + j of the stream is bit j of the value, one bit at a time: the layout
// written out the slow, obvious way to check the byte-wise writer against.
class ReferenceBits
{
public:
    void Add(uint64_t value, int bitCount)
    {
        // Takes the low bitCount bits, lowest first, and ignores those above, so a sign-extended
        // negative value adds nothing extra. bitCount must not exceed 64, because a shift by the
        // full width of the type is undefined.
        for (int j = 0; j < bitCount; ++j)
            bits.push_back(((value >> j) & 1u) != 0);
    }
    std::vector<uint8_t> Bytes() const
    {
        // Rounds up to whole bytes that start as zero, so padding bits are zero: 33 bits give (33
        // + 7) / 8 = 5 bytes.
        std::vector<uint8_t> bytes((bits.size() + 7) / 8, 0);
        // Bit k lands in byte k / 8 at position k % 8. Bit 10, for example, becomes 0x04 in byte
        // 1.
        for (size_t k = 0; k < bits.size(); ++k)
            if (bits[k])
                bytes[k / 8] = static_cast<uint8_t>(bytes[k / 8] | (1u << (k % 8)));
        return bytes;
    }
    size_t Count() const { return bits.size(); }

private:
    std::vector<bool> bits;
};
}

TEST(BitStreamWriterTest, BoolThenInt32GoesLeastSignificantBitFirst)
{
    OutputCapture capture;
    uint8_t buffer[16];
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteBool(true);
    writer.WriteInt32(0x12345678);
    EXPECT_EQ(33u, writer.GetBitCount());
    EXPECT_EQ(5, writer.GetByteCount());
    // The bool takes bit 0 and pushes the integer up by one: (0x12345678 << 1) | 1 = 0x2468ACF1,
    // stored lowest byte first. The integer's top bit is 0 and sits alone in the fifth byte.
    EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xAC, 0x68, 0x24, 0x00}), BitStreamWriterBytes(writer));
    EXPECT_TRUE(capture.IsClean());
}

TEST(BitStreamWriterTest, AlignedMultiByteValuesAreLittleEndian)
{
    uint8_t buffer[32];
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteInt32(-2);
    // The value is wider than the field, and just its low 16 bits go out: 0x2345, as bytes 45 23.
    writer.WriteUInt16(0x12345);
    writer.WriteInt64(0x0102030405060708LL);
    // 1.0f has the bit pattern 0x3F800000, hence 00 00 80 3F in the stream.
    writer.WriteFloat32(1.0f);
    writer.WriteChar('A');
    const uint8_t block[3] = {0xDE, 0xAD, 0x01};
    writer.WriteBytes(block, 3);
    EXPECT_EQ((std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x08, 0x07, 0x06, 0x05, 0x04,
                                    0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x41, 0xDE, 0xAD, 0x01}),
              BitStreamWriterBytes(writer));
}

TEST(BitStreamWriterTest, RangedIntegersTakeOnlyTheBitsOfTheirRange)
{
    OutputCapture capture;
    uint8_t buffer[8];
    {
        BitStreamWriter writer(buffer, sizeof(buffer));
        // A range with a single value needs no bits, since a reader that knows the range already
        // knows the value.
        writer.WriteIntX(5, 5, 5);
        EXPECT_EQ(0u, writer.GetBitCount());
    }
    {
        BitStreamWriter writer(buffer, sizeof(buffer));
        // A value is stored as its distance from the minimum. In -1 .. 1 the largest distance is
        // 2, so each field takes two bits.
        writer.WriteIntX(-1, -1, 1);
        writer.WriteIntX(1, -1, 1);
        EXPECT_EQ(4u, writer.GetBitCount());
        // 00 then 10 read least significant first: 0b1000.
        EXPECT_EQ((std::vector<uint8_t>{0x08}), BitStreamWriterBytes(writer));
    }
    {
        // A short game's ticks: -1 .. 360000 in 19 bits, -1 written as 0 and 360000 as 360001.
        BitStreamWriter writer(buffer, sizeof(buffer));
        writer.WriteIntX(-1, -1, 360000);
        // 19 bits round up to three bytes. The next value therefore starts inside the third byte,
        // at its bit 3, and not in a byte of its own.
        EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00}), BitStreamWriterBytes(writer));
        writer.WriteIntX(360000, -1, 360000);
        EXPECT_EQ(38u, writer.GetBitCount());
        // 360001 = 0x57E41 placed at bit 19.
        EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x08, 0xF2, 0x2B}), BitStreamWriterBytes(writer));
    }
    {
        BitStreamWriter writer(buffer, sizeof(buffer));
        // The distance between these bounds is 0xFFFFFFFF, more than an int32_t can hold. The
        // field takes all 32 bits, with the minimum as all zeros and the maximum as all ones.
        writer.WriteIntX(INT32_MIN, INT32_MIN, INT32_MAX);
        writer.WriteIntX(INT32_MAX, INT32_MIN, INT32_MAX);
        EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), BitStreamWriterBytes(writer));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(BitStreamWriterTest, OutOfRangeValueIsReportedAndCannotSpillIntoTheNextField)
{
    OutputCapture capture;
    uint8_t buffer[8];
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteIntX(9, 0, 5); // 9 needs 4 bits; the field has 3
    writer.WriteBool(false);
    writer.WriteIntX(-3, 0, 7);
    writer.WriteIntX(2, 0, 3);
    // The widths are 3 + 1 + 3 + 2 bits. Written as it is, 9 (binary 1001) would have set bit 3,
    // which belongs to the bool.
    EXPECT_EQ(9u, writer.GetBitCount());
    EXPECT_EQ((std::vector<std::string>{"value <= maxValue", "value >= minValue"}), capture.Asserts());

    // The bounds stand in for the bad values and every field keeps its width.
    BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
    // The starting values differ from the expected results, so a read that left its output
    // untouched would be noticed.
    int32_t first = -1, third = -1, fourth = -1;
    bool second = true;
    EXPECT_TRUE(reader.ReadIntX(first, 0, 5));
    EXPECT_TRUE(reader.ReadBool(second));
    EXPECT_TRUE(reader.ReadIntX(third, 0, 7));
    EXPECT_TRUE(reader.ReadIntX(fourth, 0, 3));
    EXPECT_EQ(5, first);
    EXPECT_FALSE(second);
    EXPECT_EQ(0, third);
    EXPECT_EQ(2, fourth);
}

TEST(BitStreamWriterTest, StringsCarryA16BitLengthAndNoTerminator)
{
    uint8_t buffer[8];
    {
        BitStreamWriter writer(buffer, sizeof(buffer));
        writer.WriteString("");
        // An empty string still costs its length field, so a reader can tell where it ends.
        EXPECT_EQ(16u, writer.GetBitCount());
        EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00}), BitStreamWriterBytes(writer));
    }
    {
        BitStreamWriter writer(buffer, sizeof(buffer));
        writer.WriteString("Hi");
        EXPECT_EQ((std::vector<uint8_t>{0x02, 0x00, 'H', 'i'}), BitStreamWriterBytes(writer));
    }
    {
        // After three bits the length field starts at bit 3 and the whole string takes 16 + 8 x 300 bits.
        const std::string text(300, 'x');
        BitStreamWriter writer(buffer, sizeof(buffer));
        writer.WriteBool(true);
        writer.WriteBool(false);
        writer.WriteBool(true);
        writer.WriteString(text.c_str());
        EXPECT_EQ(3u + 2416u, writer.GetBitCount());
        ReferenceBits reference;
        // The bools true, false, true make 0b101, with the first one as bit 0. From here on no
        // length or character byte lines up with a byte of the stream.
        reference.Add(0b101, 3);
        reference.Add(300, 16);
        for (char c : text)
            reference.Add(static_cast<uint8_t>(c), 8);
        EXPECT_EQ(reference.Bytes(), BitStreamWriterBytes(writer));
    }
}

TEST(BitStreamWriterTest, TooLongStringIsCutToALengthEveryReaderAccepts)
{
    OutputCapture capture;
    const std::string text(70000, 'q');
    // There is no caller's buffer here, so the storage comes from the writer's own growth.
    BitStreamWriter writer(nullptr, 0);
    writer.WriteString(text.c_str());
    // This bool shows that the length field and the characters were cut alike. If the length still
    // promised more characters than were written, the reader would run over this bit.
    writer.WriteBool(true);
    EXPECT_EQ((std::vector<std::string>{"stringLength <= kMaxStringLength"}), capture.Asserts());
    EXPECT_EQ(16u + 8u * BitStreamWriter::kMaxStringLength + 1u, writer.GetBitCount());

    // The heap-string reader, the strictest, takes it.
    BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
    DynamicString read;
    ASSERT_TRUE(reader.ReadString(read));
    EXPECT_EQ(text.substr(0, BitStreamWriter::kMaxStringLength), read.GetBuffer());
    bool flag = false;
    EXPECT_TRUE(reader.ReadBool(flag));
    EXPECT_TRUE(flag);
    // The stream ends one bit into its last byte. The seven padding bits left over must not count
    // as unread data.
    EXPECT_TRUE(reader.IsFullyRead());
}

TEST(BitStreamWriterTest, HookSeesEachOutermostWriteWithItsLabelAndSize)
{
    RecordingWriterHook hook;
    uint8_t buffer[64];
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.SetHook(&hook);
    writer.WriteBool(true);
    writer.WriteInt32(7);
    // The largest distance in 0 .. 9 is 9, which needs four bits. The hook gets this actual width,
    // not the width of the argument's type.
    writer.WriteIntX(3, 0, 9);
    writer.WriteInt64(-1);
    writer.WriteUInt16(65535);
    writer.WriteFloat32(0.5f);
    writer.WriteChar('z');
    // Reported once, as 16 + 3 x 8 = 40 bits. The length and the characters written inside it do
    // not show up as fields of their own.
    writer.WriteString("abc");
    writer.WriteBytes("12345", 5);
    writer.WriteBit(true); // raw writes are not fields
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"bool", 1},     {"int32", 32}, {"intX", 4},    {"int64", 64}, {"uint16", 16},
        {"float32", 32}, {"char", 8},   {"string", 40}, {"bytes", 40},
    };
    EXPECT_EQ(expected, hook.writes);
}

TEST(BitStreamWriterTest, GrowsOffTheCallersBufferAndKeepsWhatWasWritten)
{
    OutputCapture capture;
    uint8_t buffer[4] = {};
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteBool(true);
    // While the data fits, the writer works directly in the caller's buffer. A pointer from
    // GetData holds until a write makes the stream grow, so fetch it again after writing.
    EXPECT_EQ(buffer, writer.GetData());
    writer.WriteInt32(0x12345678);
    // 33 bits needed: doubled to 66 bits, 9 bytes, on the heap.
    EXPECT_NE(buffer, writer.GetData());
    EXPECT_EQ(66u, writer.GetCapacityInBits());
    EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xAC, 0x68, 0x24, 0x00}), BitStreamWriterBytes(writer));
    // The move came before the int32 was written: the caller's buffer holds the bool alone.
    EXPECT_EQ(0x01, buffer[0]);

    writer.WriteInt32(0); // 65 bits: still fits
    EXPECT_EQ(66u, writer.GetCapacityInBits());
    // 65 + 32 = 97 bits are more than the 66 available, and the needed size is doubled again: 2 x
    // 97 = 194.
    writer.WriteInt32(0); // 97 bits: grows again, on the heap
    EXPECT_EQ(194u, writer.GetCapacityInBits());
    EXPECT_EQ(0xF1, writer.GetData()[0]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(BitStreamWriterTest, EachGrowthCountsOneAllocationOfItsNewSize)
{
    TestMemory memory;
    Memory* previous = g_memory;
    // Put in place before the writer exists, so that the writer's allocations are counted here.
    // g_memory is shared by the whole program, so the previous object is put back at the end.
    g_memory = &memory;
    uint8_t buffer[4] = {};
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteInt32(1); // fits the caller's buffer
    EXPECT_EQ(0.0f, memory.GetAllocationsCounter().GetAccumulated());
    writer.WriteBool(true); // 33 bits: grows to 66, 9 bytes
    writer.WriteInt32(0);   // 65 bits: still fits
    writer.WriteInt32(0);   // 97 bits: grows to 194, 25 bytes
    EXPECT_EQ(2.0f, memory.GetAllocationsCounter().GetAccumulated());
    // 66 bits round up to 9 bytes and 194 bits to 25 bytes, together 34.
    EXPECT_EQ(34.0f, memory.GetAllocationSizeCounter().GetAccumulated());
    g_memory = previous;
}

TEST(BitStreamWriterTest, LargeStreamsGrowByAtMost128KiBAtOnce)
{
    BitStreamWriter writer(nullptr, 0);
    std::vector<uint8_t> block(200000, 0x5A);
    writer.WriteBytes(block.data(), static_cast<int32_t>(block.size()));
    // 200000 bytes are 1600000 bits. Doubling would add as many again, but the extra room stops at
    // 1048576 bits, which is 128 KiB.
    EXPECT_EQ(200000u * 8u + 1048576u, writer.GetCapacityInBits());
    EXPECT_EQ(block, BitStreamWriterBytes(writer));
}

TEST(BitStreamWriterTest, StaleBufferContentNeverReachesTheStream)
{
    uint8_t buffer[16];
    // With the buffer full of ones, a zero bit that the writer merely skipped instead of clearing
    // would show up as a one.
    std::memset(buffer, 0xFF, sizeof(buffer));
    BitStreamWriter writer(buffer, sizeof(buffer));
    writer.WriteBool(false);
    writer.WriteIntX(2, 0, 3);
    writer.WriteBit(false);
    writer.WriteString("");
    writer.WriteChar('\x81');
    ReferenceBits reference;
    reference.Add(0, 1);
    reference.Add(2, 2);
    reference.Add(0, 1);
    reference.Add(0, 16);
    reference.Add(0x81, 8);
    // The 28 bits come out as 04 00 10 08. The 2 sets bit 2, and 0x81 starts at bit 20 and sets
    // bits 20 and 27. The four padding bits at the top of the last byte have to be zero as well.
    EXPECT_EQ(reference.Bytes(), BitStreamWriterBytes(writer));
}

TEST(BitStreamWriterTest, MixedFieldsMatchTheBitByBitLayoutAndReadBack)
{
    OutputCapture capture;
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 50; ++round)
    {
        // A round that writes more than 64 bits leaves this buffer, so growth in the middle of a
        // byte is exercised too.
        uint8_t buffer[8];
        BitStreamWriter writer(buffer, sizeof(buffer));
        ReferenceBits reference;
        // Notes what was written, because the read pass below has to repeat the same kinds and
        // ranges in the same order. The value is 64 bits wide so that it can hold each kind.
        struct Field
        {
            int kind;
            int64_t value;
            int32_t minValue;
            int32_t maxValue;
        };
        std::vector<Field> fields;
        for (int i = 0; i < 40; ++i)
        {
            Field field{static_cast<int>(random() % 5), 0, 0, 0};
            switch (field.kind)
            {
            case 0:
                field.value = random() & 1u;
                writer.WriteBool(field.value != 0);
                reference.Add(static_cast<uint64_t>(field.value), 1);
                break;
            case 1:
                // A negative number is sign-extended into the 64-bit value. The cast to uint32_t
                // further down gives the reference just the 32 bits that the writer stores.
                field.value = static_cast<int32_t>(random());
                writer.WriteInt32(static_cast<int32_t>(field.value));
                reference.Add(static_cast<uint32_t>(field.value), 32);
                break;
            case 2:
                // Two 32-bit draws fill the upper and the lower half, so the high bits are tested
                // as well.
                field.value = (static_cast<int64_t>(random()) << 32) | random();
                writer.WriteInt64(field.value);
                reference.Add(static_cast<uint64_t>(field.value), 64);
                break;
            case 3:
            {
                field.minValue = static_cast<int32_t>(random() % 2001) - 1000;
                field.maxValue = field.minValue + static_cast<int32_t>(random() % 5000);
                // The + 1 lets the value reach maxValue and keeps the divisor above zero when both
                // bounds are equal. In that case the field takes no bits at all.
                field.value = field.minValue + static_cast<int32_t>(random() % (field.maxValue - field.minValue + 1));
                writer.WriteIntX(static_cast<int32_t>(field.value), field.minValue, field.maxValue);
                // The width comes from BitStreamCalculator, so this also checks that writer and
                // calculator agree on the size of a range.
                reference.Add(static_cast<uint64_t>(field.value - field.minValue),
                              static_cast<int>(BitStreamCalculator::BitsRequired(field.minValue, field.maxValue)));
                break;
            }
            default:
                field.value = random() & 0xFFu;
                writer.WriteChar(static_cast<char>(field.value));
                reference.Add(static_cast<uint64_t>(field.value), 8);
                break;
            }
            fields.push_back(field);
        }
        // These checks end the test at the first wrong layout, since reading back misplaced fields
        // would just add failures that follow from it.
        ASSERT_EQ(reference.Count(), writer.GetBitCount());
        ASSERT_EQ(reference.Bytes(), BitStreamWriterBytes(writer));

        BitStreamReader reader(writer.GetData(), static_cast<uint32_t>(writer.GetByteCount()));
        for (const Field& field : fields)
        {
            switch (field.kind)
            {
            case 0:
            {
                bool value = false;
                ASSERT_TRUE(reader.ReadBool(value));
                EXPECT_EQ(field.value != 0, value);
                break;
            }
            case 1:
            {
                int32_t value = 0;
                ASSERT_TRUE(reader.ReadBits(&value, 32));
                EXPECT_EQ(field.value, value);
                break;
            }
            case 2:
            {
                int64_t value = 0;
                ASSERT_TRUE(reader.ReadBits(&value, 64));
                EXPECT_EQ(field.value, value);
                break;
            }
            case 3:
            {
                int32_t value = 0;
                ASSERT_TRUE(reader.ReadIntX(value, field.minValue, field.maxValue));
                EXPECT_EQ(field.value, value);
                break;
            }
            default:
            {
                // Unsigned, to match the 0 .. 255 kept in the field. As a signed char, 0x81 would
                // read as -127 and not compare equal to 129.
                uint8_t value = 0;
                ASSERT_TRUE(reader.ReadBits(&value, 8));
                EXPECT_EQ(field.value, value);
                break;
            }
            }
        }
        EXPECT_TRUE(reader.IsFullyRead());
    }
    EXPECT_TRUE(capture.IsClean());
}
