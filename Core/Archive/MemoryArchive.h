// The archive of an ArchivableImage, made on the stack for one pass: a write
// pass that only counts bytes, a write pass that copies them, or a read pass.
// Every value is its raw in-memory bytes; a string is its length (32 bits)
// and its characters, so a text of any length is copied whole. Labels are
// ignored, and integer formats too: an element count stored in a range reads
// back as the plain int it is.
#pragma once

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/Archive.h"
#include "Core/Utility/Output.h"

#include <cstring>
#include <type_traits>

class MemoryArchive : public Archive
{
public:
    MemoryArchive(ArchivableImage* image, bool isWrite, bool isCalculatingSize);

    // "MemoryArchive:CalculateSize" during the counting pass, "MemoryArchive:ActualWrite" otherwise.
    const char* GetLocation(char* out) override;
    // Unsupported: an image copies the program's own objects, so a read that finds fault with one is a
    // programming error, reported as the assertion "false".
    void ReportError(const char* message) override;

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
    void ReadChar(const char* label, char& value) override;
    void ReadBool(const char* label, bool& value) override;
    void ReadFloat(const char* label, float& value) override;
    void ReadInt64(const char* label, int64_t& value) override;
    void ReadInt(const char* label, int32_t& value, const IntFormat& format) override;
    using Archive::ReadInt;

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

    // sizeof(T) bytes of value at the write position; during the counting pass only counted. A write
    // past the end of the buffer is reported and skipped.
    template <typename T>
    void WriteValue(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "an image holds values as their raw bytes");
        constexpr int32_t dataSize = static_cast<int32_t>(sizeof(T));
        ASSERT(isWrite);
        if (isCalculatingSize)
        {
            image->writeNeededSize += dataSize;
            return;
        }
        if (!ASSERT(image->writePos + dataSize <= image->bufferSize))
            return;
        std::memcpy(image->buffer + image->writePos, &value, sizeof(T));
        image->writePos += dataSize;
    }

    // sizeof(T) bytes at the read position into value. A read past the end of the buffer is reported
    // and leaves value as it was.
    template <typename T>
    void ReadValue(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "an image holds values as their raw bytes");
        ASSERT(!isWrite);
        if (!ASSERT_AS(image->readPos + static_cast<int32_t>(sizeof(T)) <= image->bufferSize,
                       "image->readPos + sizeof(T) <= image->bufferSize"))
            return;
        std::memcpy(&value, image->buffer + image->readPos, sizeof(T));
        image->readPos += static_cast<int32_t>(sizeof(T));
    }

private:
    void WriteText(const char* text);
    // The text at the read position into text (emptied first); stays empty when its length does not
    // lie inside the image, which is then read no further.
    void ReadText(DynamicString& text);

    ArchivableImage* image;
    bool isWrite;
    bool isCalculatingSize;
};
