// The compact archive: the values of the fields in the order they are
// visited, little-endian, with no labels, separators or structure marks, so
// reader and writer must visit exactly the same fields in the same order.
// Since nothing in the data tells one field from the next, the archive stops
// at the first value it cannot trust (a short read, a bad count or string
// length): it reports once with the stream and the offset, and every later
// read gives zero, false or the empty text without reading.
#pragma once

#include "Core/Archive/RunningChecksum.h"
#include "Core/Archive/StreamArchive.h"

class FileStream;
class MemoryStream;

// Final, so that its own reads call one another directly.
class BinaryStreamArchive final : public StreamArchive
{
public:
    explicit BinaryStreamArchive(Stream* stream);

    const char* GetLocation(char* out) override;
    void GetChecksum(int32_t& checksum) override;
    void MarkFailed() override { Fail(); }
    bool HasFailed() const override { return hasFailed; }
    int32_t GetRemainingByteCount() override;
    int32_t GetRemainingElementRoom(const char*& unit) override
    {
        unit = "bytes";
        return GetRemainingByteCount();
    }

    void ReadInt4(const char* label, Int4& value) override;
    void ReadColor(const char* label, Color& value) override;
    void ReadRect(const char* label, Rect& value) override;
    void ReadSize(const char* label, Size& value) override;
    void ReadPoint(const char* label, Point& value) override;
    void ReadVector4(const char* label, Vector4& value) override;
    void ReadMatrix44(const char* label, Matrix44& value) override;
    void ReadMatrix33(const char* label, Matrix33& value) override;
    void ReadVector3(const char* label, Vector3& value) override;
    void ReadVector2(const char* label, Vector2& value) override;
    void ReadString(const char* label, DynamicString& value) override;
    void ReadString(const char* label, char* buffer, int32_t bufferSize) override;
    bool ReadStringIfFits(const char* label, char* buffer, int32_t bufferSize) override;
    void ReadChar(const char* label, char& value) override;
    void ReadBool(const char* label, bool& value) override;
    void ReadFloat(const char* label, float& value) override;
    void ReadInt64(const char* label, int64_t& value) override;
    void ReadInt(const char* label, int32_t& value, const IntFormat& format) override;
    // The format is ignored either way; the plain form is the one records use most.
    void ReadInt(const char* label, int32_t& value) override;
    // A run that lies whole in a stream in memory is converted where it lies.
    int32_t ReadIntRun(const char* label, int32_t* values, int32_t count) override;
    // The count's word read inline, checked against the bytes left as the stream's own type tells.
    void ReadElementCount(const char* label, int32_t& count, const ElementCountOptions& options) override;
    int32_t ReadFloatRun(const char* label, float* values, int32_t count) override;

    void WriteInt4(const char* label, const Int4& value) override;
    void WriteColor(const char* label, const Color& value) override;
    void WriteRect(const char* label, const Rect& value) override;
    void WriteSize(const char* label, const Size& value) override;
    void WritePoint(const char* label, const Point& value) override;
    void WriteVector4(const char* label, const Vector4& value) override;
    void WriteMatrix44(const char* label, const Matrix44& value) override;
    void WriteMatrix33(const char* label, const Matrix33& value) override;
    void WriteVector3(const char* label, const Vector3& value) override;
    void WriteVector2(const char* label, const Vector2& value) override;
    void WriteString(const char* label, const DynamicString& value) override;
    void WriteString(const char* label, const char* buffer, int32_t bufferSize) override;
    void WriteChar(const char* label, const char& value) override;
    void WriteBool(const char* label, const bool& value) override;
    void WriteFloat(const char* label, const float& value) override;
    void WriteInt64(const char* label, const int64_t& value) override;
    void WriteInt(const char* label, const int32_t& value, const IntFormat& format) override;
    using Archive::WriteInt;

private:
    // Reads count bytes into dst; on a short read dst is zeroed, the failure reported and the archive
    // marked failed. A failed archive zeroes dst without reading.
    bool ReadBytesOrFail(const char* label, void* dst, uint32_t count);
    // The read of count bytes that all fit, through the stream's own type where it is known.
    bool ReadWhole(void* dst, uint32_t count);
    // The next count bytes of a stream in memory, taken as read; nullptr (nothing read) when the archive
    // has failed, fewer remain or the stream is of another type.
    const uint8_t* TakeWhole(uint32_t count);
    // The next count bytes of a stream in memory, left to be read; nullptr as for TakeWhole.
    const uint8_t* PeekWhole(uint32_t count) const;
    // The bytes of a run of count words, when it lies whole in a stream in memory.
    const uint8_t* PeekRun(int32_t count) const;
    // The same, taken as read.
    const uint8_t* TakeRun(int32_t count);
    // The bytes left to read, through the stream's own type where it is known.
    uint32_t ReadRemaining();
    // WordCount 32-bit little-endian words into a value held as that many words in memory. A template,
    // so that each field's read is of a size known where it is compiled, and inline in each: a field
    // that lies whole in a stream in memory is one test of the bytes left and the conversion.
    // added(words) follows a read of the words whole, given them as the value holds them in memory.
    template <int32_t WordCount, typename Added>
    bool ReadWords(const char* label, void* value, Added&& added);
    // The words of ReadWords at bytes into value.
    template <int32_t WordCount>
    static void ConvertWords(const uint8_t* bytes, void* value);
    // ReadWords of a field that does not lie whole in a stream in memory: through a copy, zeroed when
    // the read fails.
    bool ReadWordsCopied(const char* label, void* value, int32_t wordCount);
    // ReadWords of a record of floats, refused unless each is finite; a refused record leaves value
    // as it was, and added(words) follows one taken, as for ReadWords.
    template <typename T, typename Added>
    void ReadFiniteWords(const char* label, T& value, Added&& added);
    // ReadFiniteWords of a record that does not lie whole in a stream in memory.
    bool ReadFiniteWordsCopied(const char* label, void* value, int32_t wordCount);
    // Whether each of WordCount little-endian words at bytes is a finite float.
    template <int32_t WordCount>
    static bool AreFiniteWords(const uint8_t* bytes);
    // The report of a record of floats read whole, as its little-endian words at bytes, that is not
    // finite, and the failure mark.
    void RefuseNonFiniteWords(const char* label, const uint8_t* bytes, int32_t wordCount);
    // ReadInt4 of a value that does not lie whole in a stream in memory.
    void ReadInt4Copied(const char* label, Int4& value);
    // One byte, taken as ReadWords takes its words.
    bool ReadByte(const char* label, uint8_t& byte);
    void WriteWords(const void* value, int32_t wordCount);
    // The length of a string; fails the archive on a negative length or one beyond the data left.
    bool ReadStringLength(const char* label, int32_t& length);
    // ReadString into a buffer, asserting "length < bufferSize" on a text that does not fit only when
    // asked; whether the whole text fitted.
    bool ReadStringIntoBuffer(const char* label, char* buffer, int32_t bufferSize, bool shouldAssertFit);
    void SkipBytes(uint32_t count);

    // Marks the archive failed, after which no field is taken out of memory.
    void Fail()
    {
        hasFailed = true;
        memoryStreamToTake = nullptr;
        fileStreamToTake = nullptr;
    }

    // The stream as its own type when it is one of the two that read out of memory: each field's
    // read is then a direct call instead of two virtual ones.
    MemoryStream* memoryStream = nullptr;
    FileStream* fileStream = nullptr;
    // The same until the archive fails, null after: a field is taken out of memory on one test of the
    // stream it lies in instead of a test of the failure before it.
    MemoryStream* memoryStreamToTake = nullptr;
    FileStream* fileStreamToTake = nullptr;
    RunningChecksum checksum;
    bool hasFailed = false;
};
