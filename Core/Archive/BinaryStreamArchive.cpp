#include "Core/Archive/BinaryStreamArchive.h"

#include "Core/File/FileStream.h"
#include "Core/File/MemoryStream.h"
#include "Core/File/Stream.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Color.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/StringHash.h"
#include "Core/Utility/Output.h"

#include <bit>
#include <cstring>
#include <memory>

// Multi-word values travel as their 32-bit words in memory order.
static_assert(sizeof(Point) == 8 && sizeof(Size) == 8 && sizeof(Vector2) == 8);
static_assert(sizeof(Vector3) == 12);
static_assert(sizeof(Rect) == 16 && sizeof(Vector4) == 16 && sizeof(Color) == 16);
static_assert(sizeof(Matrix33) == 36 && sizeof(Matrix44) == 64);

namespace
{
constexpr uint32_t kWordSize = 4;
constexpr int32_t kMaxValueWords = 16;
// Texts shorter than this are read through the stack.
constexpr int32_t kShortStringCapacity = 256;

uint32_t LoadLittleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

int32_t ClampedRemaining(uint32_t remaining)
{
    return remaining > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(remaining);
}

// A float is finite unless its exponent bits are all set.
bool IsFiniteFloatWord(uint32_t word)
{
    constexpr uint32_t kExponentBits = 0x7F800000u;
    return (word & kExponentBits) != kExponentBits;
}

void StoreLittleEndian32(uint32_t value, uint8_t* bytes)
{
    for (uint32_t i = 0; i < kWordSize; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
}

BinaryStreamArchive::BinaryStreamArchive(Stream* _stream)
    : StreamArchive(_stream, ArchiveFormat::Binary)
    , memoryStream(dynamic_cast<MemoryStream*>(_stream))
    , fileStream(dynamic_cast<FileStream*>(_stream))
    , memoryStreamToTake(memoryStream)
    , fileStreamToTake(fileStream)
{
}

const char* BinaryStreamArchive::GetLocation(char* out)
{
    out[0] = '\0';
    if (stream != nullptr)
        stream->GetName(out);
    return out;
}

void BinaryStreamArchive::GetChecksum(int32_t& out)
{
    out = checksum.Get();
}

inline const uint8_t* BinaryStreamArchive::TakeWhole(uint32_t count)
{
    if (memoryStreamToTake != nullptr)
        return memoryStreamToTake->TakeBytes(count);
    if (fileStreamToTake != nullptr)
        return fileStreamToTake->TakeBytes(count);
    return nullptr;
}

inline const uint8_t* BinaryStreamArchive::PeekWhole(uint32_t count) const
{
    if (memoryStreamToTake != nullptr)
        return memoryStreamToTake->PeekBytes(count);
    if (fileStreamToTake != nullptr)
        return fileStreamToTake->PeekBytes(count);
    return nullptr;
}

namespace
{
// Whether a run of count words has a size in bytes.
bool IsRunCount(int32_t count)
{
    return count > 0 && static_cast<uint64_t>(count) <= UINT32_MAX / kWordSize;
}
}

const uint8_t* BinaryStreamArchive::PeekRun(int32_t count) const
{
    return IsRunCount(count) ? PeekWhole(static_cast<uint32_t>(count) * kWordSize) : nullptr;
}

inline const uint8_t* BinaryStreamArchive::TakeRun(int32_t count)
{
    return IsRunCount(count) ? TakeWhole(static_cast<uint32_t>(count) * kWordSize) : nullptr;
}

bool BinaryStreamArchive::ReadBytesOrFail(const char* label, void* dst, uint32_t count)
{
    if (const uint8_t* bytes = TakeWhole(count))
    {
        std::memcpy(dst, bytes, count);
        return true;
    }
    if (hasFailed || stream == nullptr)
    {
        std::memset(dst, 0, count);
        return false;
    }
    // A field that fits is read at once; the position is asked only for the report of one that
    // does not, before the read that takes what is left.
    if (ReadWhole(dst, count))
        return true;
    const uint32_t remaining = stream->GetReadRemaining();
    const uint32_t offset = stream->GetReadPosition();
    if (count > remaining)
        stream->Read(dst, count);
    std::memset(dst, 0, count);
    ReportErrorFormat("Read failure. %s needs %u bytes at offset %u but only %u are left", label, count, offset,
                      remaining);
    Fail();
    return false;
}

int32_t BinaryStreamArchive::GetRemainingByteCount()
{
    if (memoryStream != nullptr)
        return memoryStream->CanRead() ? ClampedRemaining(memoryStream->GetReadRemaining()) : -1;
    if (fileStream != nullptr)
        return fileStream->CanRead() ? ClampedRemaining(fileStream->GetReadRemaining()) : -1;
    return StreamArchive::GetRemainingByteCount();
}

inline uint32_t BinaryStreamArchive::ReadRemaining()
{
    if (memoryStream != nullptr)
        return memoryStream->GetReadRemaining();
    if (fileStream != nullptr)
        return fileStream->GetReadRemaining();
    return stream->GetReadRemaining();
}

bool BinaryStreamArchive::ReadWhole(void* dst, uint32_t count)
{
    if (const uint8_t* bytes = TakeWhole(count))
    {
        std::memcpy(dst, bytes, count);
        return true;
    }
    // The streams out of memory have nothing more to give than what they hand out whole.
    if (memoryStream != nullptr || fileStream != nullptr)
        return false;
    return count <= stream->GetReadRemaining() && stream->Read(dst, count);
}

template <int32_t WordCount>
inline void BinaryStreamArchive::ConvertWords(const uint8_t* bytes, void* value)
{
    uint8_t* out = static_cast<uint8_t*>(value);
#pragma GCC unroll 16
    for (int32_t i = 0; i < WordCount; ++i)
    {
        const uint32_t word = LoadLittleEndian32(bytes + i * kWordSize);
        std::memcpy(out + i * kWordSize, &word, kWordSize);
    }
}

bool BinaryStreamArchive::ReadWordsCopied(const char* label, void* value, int32_t wordCount)
{
    uint8_t copied[kMaxValueWords * kWordSize];
    const bool isRead = ReadBytesOrFail(label, copied, static_cast<uint32_t>(wordCount) * kWordSize);
    uint8_t* out = static_cast<uint8_t*>(value);
    for (int32_t i = 0; i < wordCount; ++i)
    {
        const uint32_t word = LoadLittleEndian32(copied + i * kWordSize);
        std::memcpy(out + i * kWordSize, &word, kWordSize);
    }
    return isRead;
}

namespace
{
// The words of a value converted from bytes as the value holds them in memory: on a little-endian host
// the conversion keeps them as they lie, so they are read there rather than loaded back from the
// value just stored.
const void* HeldWords(const uint8_t* bytes, const void* value)
{
    if constexpr (std::endian::native == std::endian::little)
        return bytes;
    else
        return value;
}
}

template <int32_t WordCount, typename Added>
inline bool BinaryStreamArchive::ReadWords(const char* label, void* value, Added&& added)
{
    static_assert(WordCount > 0 && WordCount <= kMaxValueWords);
    // The words are converted straight out of a stream in memory; any other stream, or a short read,
    // goes through a copy (zeroed when the read fails). Each way calls added itself, so that what is
    // summed is not loaded back from the value just stored.
    const uint8_t* bytes = TakeWhole(static_cast<uint32_t>(WordCount) * kWordSize);
    if (bytes == nullptr) [[unlikely]]
    {
        if (!ReadWordsCopied(label, value, WordCount))
            return false;
        added(value);
        return true;
    }
    ConvertWords<WordCount>(bytes, value);
    added(HeldWords(bytes, value));
    return true;
}

template <int32_t WordCount>
inline bool BinaryStreamArchive::AreFiniteWords(const uint8_t* bytes)
{
    // One test of the exponent bits of every word.
    bool areFinite = true;
#pragma GCC unroll 16
    for (int32_t i = 0; i < WordCount; ++i)
        areFinite &= IsFiniteFloatWord(LoadLittleEndian32(bytes + i * kWordSize));
    return areFinite;
}

template <typename T, typename Added>
inline void BinaryStreamArchive::ReadFiniteWords(const char* label, T& value, Added&& added)
{
    static_assert(sizeof(T) % sizeof(float) == 0);
    constexpr int32_t kFloatCount = static_cast<int32_t>(sizeof(T) / sizeof(float));
    static_assert(kFloatCount <= kMaxValueWords);
    // The words are tested where they lie and converted into the value only then. A copy on the stack
    // between would be stored a word at a time and loaded back several words at once, a load the
    // processor cannot take from the stores before it and so waits for.
    const uint8_t* bytes = TakeWhole(static_cast<uint32_t>(kFloatCount) * kWordSize);
    if (bytes == nullptr) [[unlikely]]
    {
        if (ReadFiniteWordsCopied(label, &value, kFloatCount))
            added(&value);
        return;
    }
    if (!AreFiniteWords<kFloatCount>(bytes)) [[unlikely]]
    {
        RefuseNonFiniteWords(label, bytes, kFloatCount);
        return;
    }
    ConvertWords<kFloatCount>(bytes, &value);
    added(HeldWords(bytes, &value));
}

bool BinaryStreamArchive::ReadFiniteWordsCopied(const char* label, void* value, int32_t wordCount)
{
    uint8_t copied[kMaxValueWords * kWordSize];
    if (!ReadBytesOrFail(label, copied, static_cast<uint32_t>(wordCount) * kWordSize))
        return false;
    for (int32_t i = 0; i < wordCount; ++i)
    {
        if (!IsFiniteFloatWord(LoadLittleEndian32(copied + i * kWordSize)))
        {
            RefuseNonFiniteWords(label, copied, wordCount);
            return false;
        }
    }
    uint8_t* out = static_cast<uint8_t*>(value);
    for (int32_t i = 0; i < wordCount; ++i)
    {
        const uint32_t word = LoadLittleEndian32(copied + i * kWordSize);
        std::memcpy(out + i * kWordSize, &word, kWordSize);
    }
    return true;
}

void BinaryStreamArchive::RefuseNonFiniteWords(const char* label, const uint8_t* bytes, int32_t wordCount)
{
    float floats[kMaxValueWords];
    for (int32_t i = 0; i < wordCount; ++i)
    {
        const uint32_t word = LoadLittleEndian32(bytes + i * kWordSize);
        std::memcpy(&floats[i], &word, kWordSize);
    }
    RefuseNonFiniteFloats(label, floats, wordCount);
}

inline bool BinaryStreamArchive::ReadByte(const char* label, uint8_t& byte)
{
    if (const uint8_t* bytes = TakeWhole(1))
    {
        byte = bytes[0];
        return true;
    }
    return ReadBytesOrFail(label, &byte, 1);
}

void BinaryStreamArchive::WriteWords(const void* value, int32_t wordCount)
{
    uint8_t bytes[kMaxValueWords * kWordSize];
    if (!ASSERT(wordCount > 0 && wordCount <= kMaxValueWords))
        return;
    const uint8_t* in = static_cast<const uint8_t*>(value);
    for (int32_t i = 0; i < wordCount; ++i)
    {
        uint32_t word;
        std::memcpy(&word, in + i * kWordSize, kWordSize);
        StoreLittleEndian32(word, bytes + i * kWordSize);
    }
    stream->Write(bytes, static_cast<uint32_t>(wordCount) * kWordSize);
}

void BinaryStreamArchive::SkipBytes(uint32_t count)
{
    uint8_t discard[256];
    while (count > 0)
    {
        const uint32_t chunk = count < sizeof(discard) ? count : static_cast<uint32_t>(sizeof(discard));
        stream->Read(discard, chunk);
        count -= chunk;
    }
}

inline bool BinaryStreamArchive::ReadStringLength(const char* label, int32_t& length)
{
    length = 0;
    if (!ReadWords<1>(label, &length, [](const void*) {}))
    {
        length = 0;
        return false;
    }
    const uint32_t remaining = ReadRemaining();
    if (length < 0 || static_cast<uint32_t>(length) > remaining)
    {
        // The offset the report gives is the length's own.
        const uint32_t offset = stream->GetReadPosition() - kWordSize;
        ReportErrorFormat("Read string failure. %s has a length of %d at offset %u but only %u bytes are left", label,
                          length, offset, remaining);
        length = 0;
        Fail();
        return false;
    }
    return true;
}

void BinaryStreamArchive::ReadInt4(const char* label, Int4& value)
{
    // Converted where they lie, as a record of floats is.
    const uint8_t* bytes = TakeWhole(4 * kWordSize);
    if (bytes == nullptr) [[unlikely]]
    {
        ReadInt4Copied(label, value);
        return;
    }
    const int32_t words[4] = {static_cast<int32_t>(LoadLittleEndian32(bytes)),
                              static_cast<int32_t>(LoadLittleEndian32(bytes + kWordSize)),
                              static_cast<int32_t>(LoadLittleEndian32(bytes + 2 * kWordSize)),
                              static_cast<int32_t>(LoadLittleEndian32(bytes + 3 * kWordSize))};
    for (int32_t i = 0; i < 4; ++i)
        value[i] = words[i];
    checksum.AddInt4Words(words);
}

void BinaryStreamArchive::ReadInt4Copied(const char* label, Int4& value)
{
    int32_t words[4];
    const bool isRead = ReadWordsCopied(label, words, 4);
    for (int32_t i = 0; i < 4; ++i)
        value[i] = words[i];
    if (isRead)
        checksum.AddInt4Words(words);
}

void BinaryStreamArchive::ReadColor(const char* label, Color& value)
{
    ReadFiniteWords(label, value, [&](const void*) { checksum.AddColor(value); });
}

void BinaryStreamArchive::ReadRect(const char* label, Rect& value)
{
    ReadWords<4>(label, &value, [&](const void* words) { checksum.AddWordsOf<4>(words); });
}

void BinaryStreamArchive::ReadSize(const char* label, Size& value)
{
    ReadWords<2>(label, &value, [&](const void* words) { checksum.AddWordsOf<2>(words); });
}

void BinaryStreamArchive::ReadPoint(const char* label, Point& value)
{
    ReadWords<2>(label, &value, [&](const void* words) { checksum.AddWordsOf<2>(words); });
}

void BinaryStreamArchive::ReadVector4(const char* label, Vector4& value)
{
    ReadFiniteWords(label, value, [&](const void* words) { checksum.AddWordsOf<4>(words); });
}

void BinaryStreamArchive::ReadMatrix44(const char* label, Matrix44& value)
{
    ReadFiniteWords(label, value, [&](const void* words) { checksum.AddWordsOf<16>(words); });
}

void BinaryStreamArchive::ReadMatrix33(const char* label, Matrix33& value)
{
    ReadFiniteWords(label, value, [&](const void* words) { checksum.AddWordsOf<9>(words); });
}

void BinaryStreamArchive::ReadVector3(const char* label, Vector3& value)
{
    ReadFiniteWords(label, value, [&](const void* words) { checksum.AddWordsOf<3>(words); });
}

void BinaryStreamArchive::ReadVector2(const char* label, Vector2& value)
{
    ReadFiniteWords(label, value, [&](const void* words) { checksum.AddWordsOf<2>(words); });
}

void BinaryStreamArchive::ReadString(const char* label, DynamicString& value)
{
    // A text in memory is taken where it lies, with its length at once when both lie whole in the
    // bytes left (AssignCount stops at its length or a zero byte, and tells the length it kept). Any
    // other length goes through the read that refuses it.
    if (const uint8_t* lengthBytes = PeekWhole(kWordSize))
    {
        const int32_t length = static_cast<int32_t>(LoadLittleEndian32(lengthBytes));
        if (length >= 0 && TakeWhole(kWordSize + static_cast<uint32_t>(length)) != nullptr) [[likely]]
        {
            const char* text = reinterpret_cast<const char*>(lengthBytes + kWordSize);
            // The hash is one long chain of dependent steps: started on the bytes where they lie, before
            // the assignment, it runs while the text is copied, which does not wait for it. A text cut
            // short by a zero byte is hashed again up to it.
            uint32_t hash = ComputeStringHash(text, static_cast<size_t>(length));
            const int32_t assigned = value.AssignCount(text, length);
            if (assigned != length) [[unlikely]]
                hash = ComputeStringHash(value.GetBuffer(), static_cast<size_t>(assigned));
            checksum.AddStringHash(hash);
            return;
        }
    }
    int32_t length = 0;
    if (!ReadStringLength(label, length))
    {
        value.Clear();
        return;
    }
    if (const uint8_t* bytes = TakeWhole(static_cast<uint32_t>(length)))
    {
        const int32_t assigned = value.AssignCount(reinterpret_cast<const char*>(bytes), length);
        checksum.AddString(value.GetBuffer(), assigned);
        return;
    }
    // Most texts fit the buffer on the stack; a longer one is bounded by the bytes left, so its
    // allocation is too.
    char shortText[kShortStringCapacity];
    std::unique_ptr<char[]> longText;
    char* text = shortText;
    if (length >= kShortStringCapacity)
    {
        longText.reset(new char[static_cast<size_t>(length) + 1]);
        text = longText.get();
    }
    ReadWhole(text, static_cast<uint32_t>(length));
    text[length] = '\0';
    const int32_t assigned = value.AssignCount(text, length);
    checksum.AddString(value.GetBuffer(), assigned);
}

void BinaryStreamArchive::ReadString(const char* label, char* buffer, int32_t bufferSize)
{
    ReadStringIntoBuffer(label, buffer, bufferSize, true);
}

bool BinaryStreamArchive::ReadStringIfFits(const char* label, char* buffer, int32_t bufferSize)
{
    return ReadStringIntoBuffer(label, buffer, bufferSize, false);
}

bool BinaryStreamArchive::ReadStringIntoBuffer(const char* label, char* buffer, int32_t bufferSize,
                                               bool shouldAssertFit)
{
    int32_t length = 0;
    const bool isLengthRead = ReadStringLength(label, length);
    if (!ASSERT(bufferSize > 0))
    {
        SkipBytes(static_cast<uint32_t>(length));
        return true;
    }
    buffer[0] = '\0';
    if (!isLengthRead)
        return true;
    // A text too long for the buffer is cut, and its remaining bytes are skipped so the fields after it
    // still line up.
    int32_t stored = length;
    const bool fits = length < bufferSize;
    if (!fits)
    {
        if (shouldAssertFit)
            ASSERT(length < bufferSize);
        stored = bufferSize - 1;
    }
    stream->Read(buffer, static_cast<uint32_t>(stored));
    buffer[stored] = '\0';
    SkipBytes(static_cast<uint32_t>(length - stored));
    checksum.AddString(buffer);
    return fits;
}

void BinaryStreamArchive::ReadChar(const char* label, char& value)
{
    uint8_t byte = 0;
    if (ReadByte(label, byte))
    {
        value = static_cast<char>(byte);
        checksum.AddChar(value);
    }
    else
    {
        value = 0;
    }
}

void BinaryStreamArchive::ReadBool(const char* label, bool& value)
{
    uint8_t byte = 0;
    const bool isRead = ReadByte(label, byte);
    value = byte != 0;
    if (isRead)
        checksum.AddBool(value);
}

void BinaryStreamArchive::ReadFloat(const char* label, float& value)
{
    ReadFiniteWords(label, value, [&](const void*) { checksum.AddFloat(value); });
}

void BinaryStreamArchive::ReadInt64(const char* label, int64_t& value)
{
    uint8_t bytes[8];
    const bool isRead = ReadBytesOrFail(label, bytes, 8);
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    value = static_cast<int64_t>(bits);
    if (isRead)
        checksum.AddInt64(value);
}

void BinaryStreamArchive::ReadElementCount(const char* label, int32_t& count, const ElementCountOptions& options)
{
    // Every form of count is one word here but those led by a flag.
    if (options.hasZeroFlag || options.softMaxCount > 0)
    {
        Archive::ReadElementCount(label, count, options);
        return;
    }
    count = 0;
    int32_t read = 0;
    if (!ReadWords<1>(label, &read, [](const void*) {}))
        return;
    checksum.AddInt(read);
    count = read;
    // The bytes left, which a count read whole from memory can always be told.
    const int32_t room =
        memoryStream != nullptr ? ClampedRemaining(memoryStream->GetReadRemaining()) : GetRemainingByteCount();
    if (!IsCountPossible(count, options.largestCount, room)) [[unlikely]]
        RefuseImpossibleCount(label, count, options.largestCount, room, "bytes");
}

void BinaryStreamArchive::ReadInt(const char* label, int32_t& value, const IntFormat&)
{
    ReadInt(label, value);
}

void BinaryStreamArchive::ReadInt(const char* label, int32_t& value)
{
    ReadWords<1>(label, &value, [&](const void*) { checksum.AddInt(value); });
}

int32_t BinaryStreamArchive::ReadIntRun(const char* label, int32_t* values, int32_t count)
{
    const uint8_t* bytes = TakeRun(count);
    if (bytes == nullptr)
        return Archive::ReadIntRun(label, values, count);
    // The checksum's terms are summed as the words are converted.
    uint32_t added = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const uint32_t word = LoadLittleEndian32(bytes + i * kWordSize);
        values[i] = static_cast<int32_t>(word);
        added += word;
    }
    checksum.AddIntSum(added);
    return count;
}

int32_t BinaryStreamArchive::ReadFloatRun(const char* label, float* values, int32_t count)
{
    const uint8_t* bytes = PeekRun(count);
    if (bytes == nullptr)
        return Archive::ReadFloatRun(label, values, count);
    // The finite ones before the first that is not are taken as a run; that one goes through the
    // read of a single float, which refuses and reports it.
    int32_t finiteCount = 0;
    while (finiteCount < count && IsFiniteFloatWord(LoadLittleEndian32(bytes + finiteCount * kWordSize)))
        ++finiteCount;
    TakeWhole(static_cast<uint32_t>(finiteCount) * kWordSize);
    for (int32_t i = 0; i < finiteCount; ++i)
    {
        const uint32_t word = LoadLittleEndian32(bytes + i * kWordSize);
        std::memcpy(&values[i], &word, kWordSize);
    }
    checksum.AddFloats(values, finiteCount);
    if (finiteCount == count)
        return count;
    ReadFloat(label, values[finiteCount]);
    return finiteCount;
}

void BinaryStreamArchive::WriteInt4(const char*, const Int4& value)
{
    int32_t words[4];
    for (int32_t i = 0; i < 4; ++i)
        words[i] = value[i];
    WriteWords(words, 4);
}

void BinaryStreamArchive::WriteColor(const char*, const Color& value)
{
    WriteWords(&value, 4);
}
void BinaryStreamArchive::WriteRect(const char*, const Rect& value)
{
    WriteWords(&value, 4);
}
void BinaryStreamArchive::WriteSize(const char*, const Size& value)
{
    WriteWords(&value, 2);
}
void BinaryStreamArchive::WritePoint(const char*, const Point& value)
{
    WriteWords(&value, 2);
}
void BinaryStreamArchive::WriteVector4(const char*, const Vector4& value)
{
    WriteWords(&value, 4);
}
void BinaryStreamArchive::WriteMatrix44(const char*, const Matrix44& value)
{
    WriteWords(&value, 16);
}
void BinaryStreamArchive::WriteMatrix33(const char*, const Matrix33& value)
{
    WriteWords(&value, 9);
}
void BinaryStreamArchive::WriteVector3(const char*, const Vector3& value)
{
    WriteWords(&value, 3);
}
void BinaryStreamArchive::WriteVector2(const char*, const Vector2& value)
{
    WriteWords(&value, 2);
}

void BinaryStreamArchive::WriteString(const char* label, const DynamicString& value)
{
    WriteString(label, value.GetBuffer(), value.Length() + 1);
}

void BinaryStreamArchive::WriteString(const char*, const char* buffer, int32_t bufferSize)
{
    const int32_t length = bufferSize > 0 ? static_cast<int32_t>(strnlen(buffer, static_cast<size_t>(bufferSize))) : 0;
    WriteWords(&length, 1);
    if (length > 0)
        stream->Write(buffer, static_cast<uint32_t>(length));
}

void BinaryStreamArchive::WriteChar(const char*, const char& value)
{
    stream->Write(&value, 1);
}

void BinaryStreamArchive::WriteBool(const char*, const bool& value)
{
    const uint8_t byte = value ? 1 : 0;
    stream->Write(&byte, 1);
}

void BinaryStreamArchive::WriteFloat(const char*, const float& value)
{
    WriteWords(&value, 1);
}

void BinaryStreamArchive::WriteInt64(const char*, const int64_t& value)
{
    uint8_t bytes[8];
    const uint64_t bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    stream->Write(bytes, 8);
}

void BinaryStreamArchive::WriteInt(const char*, const int32_t& value, const IntFormat&)
{
    WriteWords(&value, 1);
}
