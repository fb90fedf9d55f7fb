/*
 * Runs a script of typed reads on a BitStreamReader and predicts each result from ReferenceStream,
 * which picks the same bytes apart bit by bit. Each read helper notes the position and error count
 * first, works out whether the read should succeed, performs it, and hands over to CheckSuccess or
 * CheckFailure. Reader and reference share one copy of the stream, and the reader's own position
 * is the link between them: the reference is asked about the bits at the position noted before the
 * read.
 */
#include "Fuzz/FuzzBitStreamReader.h"

#include "Core/String/DynamicString.h"
#include "Core/Utility/BitStreamCalculator.h"
#include "Core/Utility/BitStreamReader.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Fills destination buffers before a read, so that a write beyond the allowed part shows as a
// changed byte.
constexpr uint8_t kBitStreamReaderCanary = 0xCC;
// Beyond the largest block a packet field takes, so reads cross many bytes.
constexpr uint32_t kMaxBitCount = 1100;
// One less than the largest 16-bit length, so a length field of 65535 must be refused even if the
// stream held that much text.
constexpr uint32_t kMaxHeapStringLength = 65534;

// Count is the modulus that turns a script byte into a kind; a new kind belongs before it and
// needs a case in the loop below.
enum class ReadKind
{
    Bool,
    Bits,
    IntX,
    BufferString,
    HeapString,
    Position,
    Count
};

class CountingErrorHandler : public BitStreamReaderErrorHandler
{
public:
    void OnReadError(const char*) override { ++count; }

    int count = 0;
};

// The stream as the format defines it, bit k being bit (k mod 8) of byte (k div 8).
class ReferenceStream
{
public:
    ReferenceStream(const uint8_t* streamBytes, uint32_t streamSize)
        : bytes(streamBytes)
        , bitCount(static_cast<uint64_t>(streamSize) * 8u)
    {
    }

    // The sum is formed in 64 bits, so a start near the 32-bit limit cannot wrap round and seem to
    // fit.
    bool Has(uint64_t start, uint64_t count) const { return start + count <= bitCount; }
    // Does no range check; callers ask Has first. Bit 11 is bit 3 of byte 1.
    uint32_t Bit(uint64_t k) const { return (bytes[k / 8] >> (k % 8)) & 1u; }
    // count <= 32 bits from start, the first one least significant.
    uint32_t Bits(uint64_t start, uint32_t count) const
    {
        uint32_t value = 0;
        for (uint32_t i = 0; i < count; ++i)
            value |= Bit(start + i) << i;
        return value;
    }
    uint8_t Byte(uint64_t start) const { return static_cast<uint8_t>(Bits(start, 8)); }

private:
    const uint8_t* bytes;
    uint64_t bitCount;
};

// The script byte modulo 4 picks an 8-bit, 16-bit or 32-bit signed value or an extreme, so narrow
// ranges come up as well as the widest. For the extremes bit 2 decides: 3 gives INT32_MIN, 7 gives
// INT32_MAX.
int32_t TakeRangeBound(FuzzInput& script)
{
    const uint8_t kind = script.TakeByte();
    switch (kind % 4)
    {
    case 0:
        return static_cast<int8_t>(script.TakeByte());
    case 1:
        return static_cast<int16_t>(script.TakeUInt16());
    case 2:
        return static_cast<int32_t>(script.TakeUInt32());
    default:
        return (kind & 4) != 0 ? INT32_MAX : INT32_MIN;
    }
}

bool IsCanaryIntact(const std::vector<uint8_t>& buffer, size_t from)
{
    for (size_t i = from; i < buffer.size(); ++i)
    {
        if (buffer[i] != kBitStreamReaderCanary)
            return false;
    }
    return true;
}

// A failed read must leave the position where it was and report exactly one error, also when a
// string's length could be read but its text could not.
void CheckFailure(const BitStreamReader& reader, uint32_t before, const CountingErrorHandler& handler, int errorsBefore)
{
    FUZZ_CHECK(reader.GetBitPosition() == before);
    FUZZ_CHECK(handler.count == errorsBefore + 1);
}

void CheckSuccess(const BitStreamReader& reader, uint64_t expectedPosition, const CountingErrorHandler& handler,
                  int errorsBefore)
{
    FUZZ_CHECK(reader.GetBitPosition() == expectedPosition);
    FUZZ_CHECK(handler.count == errorsBefore);
}

void ReadBits(BitStreamReader& reader, const ReferenceStream& stream, FuzzInput& script,
              const CountingErrorHandler& handler)
{
    const uint32_t before = reader.GetBitPosition();
    const int errorsBefore = handler.count;
    const uint32_t bitCount = script.TakeUInt16() % (kMaxBitCount + 1);
    const size_t byteCount = (bitCount + 7) / 8;
    // The last 8 bytes lie beyond what the read may touch: 11 bits need 2 bytes, so 10 are
    // allocated and bytes 2 to 9 must keep the canary.
    std::vector<uint8_t> destination(byteCount + 8, kBitStreamReaderCanary);
    const bool read = reader.ReadBits(destination.data(), bitCount);
    FUZZ_CHECK(read == stream.Has(before, bitCount));
    FUZZ_CHECK(IsCanaryIntact(destination, byteCount));
    if (!read)
    {
        CheckFailure(reader, before, handler, errorsBefore);
        return;
    }
    CheckSuccess(reader, static_cast<uint64_t>(before) + bitCount, handler, errorsBefore);
    for (uint32_t i = 0; i < bitCount; ++i)
    {
        if (!FUZZ_CHECK(((destination[i / 8] >> (i % 8)) & 1u) == stream.Bit(before + i)))
            return;
    }
    // The unused high bits of the last byte must be cleared, not left at the canary's value: after
    // 11 bits the second byte holds 3 of them, and shifting it right by 3 must give 0.
    if (bitCount % 8 != 0)
        FUZZ_CHECK((destination[byteCount - 1] >> (bitCount % 8)) == 0);
}

void ReadIntX(BitStreamReader& reader, const ReferenceStream& stream, FuzzInput& script,
              const CountingErrorHandler& handler)
{
    const uint32_t before = reader.GetBitPosition();
    const int errorsBefore = handler.count;
    int32_t minValue = TakeRangeBound(script);
    int32_t maxValue = TakeRangeBound(script);
    if (minValue > maxValue)
        std::swap(minValue, maxValue);
    const uint32_t bits = BitStreamCalculator::BitsRequired(minValue, maxValue);
    // Subtracting as unsigned avoids signed overflow: the range from INT32_MIN to INT32_MAX has a
    // width of 4294967295.
    const uint32_t width = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    const bool available = stream.Has(before, bits);
    const uint32_t offset = available ? stream.Bits(before, bits) : 0;
    int32_t value = 0;
    const bool read = reader.ReadIntX(value, minValue, maxValue);
    // Enough bits are not sufficient, as the field can hold offsets outside the range. From -3 to
    // 2 the width is 5, so an offset of 6 in a 3-bit field must be refused.
    FUZZ_CHECK(read == (available && offset <= width));
    if (!read)
    {
        // The value started at 0, so this shows that a failed read sets the lower bound instead of
        // leaving the variable alone.
        FUZZ_CHECK(value == minValue);
        CheckFailure(reader, before, handler, errorsBefore);
        return;
    }
    // The sum wraps in unsigned arithmetic to the right signed value: with a minimum of -3 and an
    // offset of 5, 4294967293 + 5 becomes 2.
    FUZZ_CHECK(value == static_cast<int32_t>(static_cast<uint32_t>(minValue) + offset));
    FUZZ_CHECK(minValue <= value && value <= maxValue);
    CheckSuccess(reader, static_cast<uint64_t>(before) + bits, handler, errorsBefore);
}

void ReadBufferString(BitStreamReader& reader, const ReferenceStream& stream, FuzzInput& script,
                      const CountingErrorHandler& handler)
{
    const uint32_t before = reader.GetBitPosition();
    const int errorsBefore = handler.count;
    // Sizes of zero and below are refused whatever the length.
    const int32_t bufferSize = static_cast<int32_t>(script.TakeByte()) - 2;
    // For sizes from -2 to 0 the buffer consists of canary bytes alone, so even a terminator
    // written there is noticed.
    const size_t capacity = bufferSize > 0 ? static_cast<size_t>(bufferSize) : 0;
    std::vector<uint8_t> buffer(capacity + 8, kBitStreamReaderCanary);
    const bool hasLength = stream.Has(before, 16);
    const uint32_t length = hasLength ? stream.Bits(before, 16) : 0;
    // Strictly less, to leave room for the terminator: a buffer of 5 takes a length of 4 but not
    // 5.
    const bool fits = bufferSize > 0 && length < static_cast<uint32_t>(bufferSize);
    const bool expected = hasLength && fits && stream.Has(before + 16, static_cast<uint64_t>(length) * 8u);
    const bool read = reader.ReadString(reinterpret_cast<char*>(buffer.data()), bufferSize);
    FUZZ_CHECK(read == expected);
    FUZZ_CHECK(IsCanaryIntact(buffer, capacity));
    if (!read)
    {
        // A refused read still has to leave an empty string, provided there is room for its
        // terminator.
        if (bufferSize > 0)
            FUZZ_CHECK(buffer[0] == '\0');
        CheckFailure(reader, before, handler, errorsBefore);
        return;
    }
    for (uint32_t i = 0; i < length; ++i)
    {
        if (!FUZZ_CHECK(buffer[i] == stream.Byte(before + 16 + static_cast<uint64_t>(i) * 8u)))
            return;
    }
    FUZZ_CHECK(buffer[length] == '\0');
    CheckSuccess(reader, before + 16 + static_cast<uint64_t>(length) * 8u, handler, errorsBefore);
}

// The caller passes the same string to each heap read, so a failed read must clear the text an
// earlier one left.
void ReadHeapString(BitStreamReader& reader, const ReferenceStream& stream, DynamicString& value,
                    const CountingErrorHandler& handler)
{
    const uint32_t before = reader.GetBitPosition();
    const int errorsBefore = handler.count;
    const bool hasLength = stream.Has(before, 16);
    const uint32_t length = hasLength ? stream.Bits(before, 16) : 0;
    const bool expected =
        hasLength && length <= kMaxHeapStringLength && stream.Has(before + 16, static_cast<uint64_t>(length) * 8u);
    const bool read = reader.ReadString(value);
    FUZZ_CHECK(read == expected);
    if (!read)
    {
        FUZZ_CHECK(value.IsEmpty());
        CheckFailure(reader, before, handler, errorsBefore);
        return;
    }
    // The heap string holds the text up to its first zero byte.
    std::string text;
    // Stopping at a zero byte shortens only the expected text. The position must still move past
    // the full length: a length of 5 with a zero at index 2 gives 2 characters but consumes 16 +
    // 40 bits.
    for (uint32_t i = 0; i < length; ++i)
    {
        const uint8_t byte = stream.Byte(before + 16 + static_cast<uint64_t>(i) * 8u);
        if (byte == 0)
            break;
        text.push_back(static_cast<char>(byte));
    }
    FUZZ_CHECK(text == value.GetBuffer());
    CheckSuccess(reader, before + 16 + static_cast<uint64_t>(length) * 8u, handler, errorsBefore);
}
}

void FuzzBitStreamReader(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    size_t scriptSize = 0;
    const uint8_t* scriptBytes = input.TakeBytes(input.TakeByte(), scriptSize);
    FuzzInput script(scriptBytes, scriptSize);
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);
    // A private copy, so that any read past its end is caught by the address sanitizer.
    const std::vector<uint8_t> streamCopy(streamBytes, streamBytes + streamSize);
    const ReferenceStream stream(streamCopy.data(), static_cast<uint32_t>(streamSize));

    BitStreamReader reader(streamCopy.data(), static_cast<uint32_t>(streamSize));
    CountingErrorHandler handler;
    reader.SetErrorHandler(&handler);
    DynamicString heapString;
    // Each round takes at least the kind byte, so the script runs out however the reads end;
    // failed reads do not stop it.
    while (!script.IsEmpty())
    {
        switch (static_cast<ReadKind>(script.TakeByte() % static_cast<uint8_t>(ReadKind::Count)))
        {
        case ReadKind::Bool:
        {
            const uint32_t before = reader.GetBitPosition();
            const int errorsBefore = handler.count;
            bool value = false;
            const bool read = reader.ReadBool(value);
            FUZZ_CHECK(read == stream.Has(before, 1));
            if (read)
            {
                FUZZ_CHECK(value == (stream.Bit(before) != 0));
                CheckSuccess(reader, static_cast<uint64_t>(before) + 1, handler, errorsBefore);
            }
            else
            {
                CheckFailure(reader, before, handler, errorsBefore);
            }
            break;
        }
        case ReadKind::Bits:
            ReadBits(reader, stream, script, handler);
            break;
        case ReadKind::IntX:
            ReadIntX(reader, stream, script, handler);
            break;
        case ReadKind::BufferString:
            ReadBufferString(reader, stream, script, handler);
            break;
        case ReadKind::HeapString:
            ReadHeapString(reader, stream, heapString, handler);
            break;
        case ReadKind::Position:
        // The modulus never yields Count; it is listed so that the switch names each enumerator.
        case ReadKind::Count:
        {
            const uint32_t position = reader.GetBitPosition();
            // Fully read means that the position has reached the last byte, not the last bit: in a
            // 3-byte stream position 17 counts, as (17 + 7) / 8 is 3, while 16 does not.
            FUZZ_CHECK(reader.IsFullyRead() == ((position + 7) / 8 == streamSize));
            // Asking whether the stream is fully read must not move the position.
            FUZZ_CHECK(reader.GetBitPosition() == position);
            break;
        }
        }
    }
}
