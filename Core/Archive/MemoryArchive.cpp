/*
 * Copies values between the program's objects and an image's byte buffer, or only adds up the
 * bytes a write would take. The typed reads and writes end in the header's two templates or in the
 * text pair here. No label or type mark enters the buffer, so a read must ask for the same types
 * in the same order as the write, and the counting and copying passes must visit the same values.
 */
#include "Core/Archive/MemoryArchive.h"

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
#include "Core/String/StringLib.h"
#include "Core/Type/FixedArray.h"

#include <cstdio>
#include <cstring>

namespace
{
// Int4 is a FixedArray, which carries a table of virtual operations: only its four ints go into an image.
struct Int4Values
{
    int32_t values[4];
};
}

// The image is borrowed and must outlive the archive. Its positions and byte count are not reset
// here: a pass goes on from where the image stands.
MemoryArchive::MemoryArchive(ArchivableImage* image, bool isWrite, bool isCalculatingSize)
    : image(image)
    , isWrite(isWrite)
    , isCalculatingSize(isCalculatingSize)
{
}

const char* MemoryArchive::GetLocation(char* out)
{
    std::snprintf(out, kArchiveLocationCapacity, "%s",
                  isCalculatingSize ? "MemoryArchive:CalculateSize" : "MemoryArchive:ActualWrite");
    return out;
}

void MemoryArchive::ReportError(const char*)
{
    ASSERT(false);
}

// The length goes first through WriteValue, which counts or copies by the same flag, so both
// passes agree: "abc" takes 4 + 3 = 7 bytes, with no terminator.
void MemoryArchive::WriteText(const char* text)
{
    const int32_t length = GetStringLength(text);
    WriteValue(length);
    if (isCalculatingSize)
    {
        image->writeNeededSize += length;
        return;
    }
    // Summed in 64 bits, because a 32-bit sum of the position and a long length could overflow and
    // pass the check.
    if (!ASSERT(static_cast<int64_t>(image->writePos) + length <= image->bufferSize))
        return;
    std::memcpy(image->buffer + image->writePos, text, static_cast<size_t>(length));
    image->writePos += length;
}

void MemoryArchive::ReadText(DynamicString& text)
{
    text.Clear();
    // Starts at 0 so that a refused ReadValue, which leaves it alone, ends as an empty text.
    int32_t length = 0;
    ReadValue(length);
    if (!ASSERT(length >= 0 && static_cast<int64_t>(image->readPos) + length <= image->bufferSize))
    {
        // The bytes that follow cannot be told apart from the text: nothing past them is read.
        image->readPos = image->bufferSize;
        // Later values then find no room and keep what they held, and later texts come back empty.
        return;
    }
    text.AssignCount(reinterpret_cast<const char*>(image->buffer + image->readPos), length);
    image->readPos += length;
}

void MemoryArchive::ReadInt4(const char*, Int4& value)
{
    // Filled from the current value so that a refused read copies the same four ints back.
    Int4Values read = {{value[0], value[1], value[2], value[3]}};
    ReadValue(read);
    for (int32_t i = 0; i < 4; ++i)
        value[i] = read.values[i];
}

void MemoryArchive::ReadColor(const char*, Color& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadRect(const char*, Rect& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadSize(const char*, Size& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadPoint(const char*, Point& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadVector4(const char*, Vector4& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadMatrix44(const char*, Matrix44& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadMatrix33(const char*, Matrix33& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadVector3(const char*, Vector3& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadVector2(const char*, Vector2& value)
{
    ReadValue(value);
}

void MemoryArchive::ReadString(const char*, DynamicString& value)
{
    ReadText(value);
}

void MemoryArchive::ReadString(const char*, char* buffer, int32_t bufferSize)
{
    DynamicString text;
    // The text is taken even when the buffer cannot receive it, so the read position still moves
    // on to the next value.
    ReadText(text);
    // The caller's buffer bounds the copy; a text that does not fit it is cut and reported.
    if (buffer != nullptr && bufferSize > 0)
        StringCopy(buffer, static_cast<size_t>(bufferSize), text);
}

void MemoryArchive::ReadChar(const char*, char& value)
{
    ReadValue(value);
}

void MemoryArchive::ReadBool(const char*, bool& value)
{
    // Read as a byte: a bool object may only hold 0 or 1.
    uint8_t byte = value ? 1 : 0;
    // A refused read leaves the byte made from value, so the bool stays as it was.
    ReadValue(byte);
    value = byte != 0;
}

void MemoryArchive::ReadFloat(const char*, float& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadInt64(const char*, int64_t& value)
{
    ReadValue(value);
}
void MemoryArchive::ReadInt(const char*, int32_t& value, const IntFormat&)
{
    ReadValue(value);
}

void MemoryArchive::WriteInt4(const char*, const Int4& value)
{
    const Int4Values written = {{value[0], value[1], value[2], value[3]}};
    WriteValue(written);
}

void MemoryArchive::WriteColor(const char*, const Color& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteRect(const char*, const Rect& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteSize(const char*, const Size& value)
{
    WriteValue(value);
}
void MemoryArchive::WritePoint(const char*, const Point& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteVector4(const char*, const Vector4& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteMatrix44(const char*, const Matrix44& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteMatrix33(const char*, const Matrix33& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteVector3(const char*, const Vector3& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteVector2(const char*, const Vector2& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteString(const char*, const DynamicString& value)
{
    WriteText(value.GetBuffer());
}

void MemoryArchive::WriteString(const char*, const char* buffer, int32_t)
{
    // A null buffer is replaced here because WriteText measures whatever pointer it is given.
    WriteText(buffer != nullptr ? buffer : "");
}

void MemoryArchive::WriteChar(const char*, const char& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteBool(const char*, const bool& value)
{
    // Takes sizeof(bool) bytes while ReadBool takes one, so the pair relies on a one-byte bool.
    WriteValue(value);
}
void MemoryArchive::WriteFloat(const char*, const float& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteInt64(const char*, const int64_t& value)
{
    WriteValue(value);
}
void MemoryArchive::WriteInt(const char*, const int32_t& value, const IntFormat&)
{
    WriteValue(value);
}
