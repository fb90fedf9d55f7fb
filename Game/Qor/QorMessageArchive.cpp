#include "Game/Qor/QorMessageArchive.h"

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
#include "Core/Utility/Output.h"

#include <cstring>

namespace
{
constexpr const char* kQorMessageArchiveNoMoreBytes = "No more bytes to read.";

uint32_t QorMessageArchivePackChannel(float channel)
{
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<uint32_t>(clamped * 255.0f + 0.5f);
}
}

void QorMessageArchive::SetReadBuffer(const uint8_t* bytes, int32_t size)
{
    ASSERT(readBuffer == nullptr);
    ASSERT(writeBuffer == nullptr);
    ASSERT(!isCalculatingWriteBufferSize);
    readBuffer = bytes;
    readSize = size < 0 ? 0 : size;
    readBytePos = 0;
}

void QorMessageArchive::BeginCalculatingWriteBufferSize()
{
    ASSERT(readBuffer == nullptr);
    ASSERT(writeBuffer == nullptr);
    ASSERT(!isCalculatingWriteBufferSize);
    isCalculatingWriteBufferSize = true;
    calculatedSize = 0;
}

int32_t QorMessageArchive::EndCalculatingWriteBufferSize()
{
    ASSERT(isCalculatingWriteBufferSize);
    isCalculatingWriteBufferSize = false;
    return calculatedSize;
}

void QorMessageArchive::SetWriteBuffer(uint8_t* buffer, int32_t size)
{
    ASSERT(readBuffer == nullptr);
    ASSERT(writeBuffer == nullptr);
    ASSERT(!isCalculatingWriteBufferSize);
    writeBuffer = buffer;
    writeBufferSize = size;
    writePos = 0;
}

const char* QorMessageArchive::GetLocation(char* out)
{
    StringCopy(out, kArchiveLocationCapacity,
               isCalculatingWriteBufferSize ? "QorMessageArchive (Calculating Size)" : "QorMessageArchive");
    return out;
}

void QorMessageArchive::ReportError(const char* message)
{
    // The global error report, not this archive's own.
    ::ReportError(__FILE__, __LINE__, "BitStream Read Error @ %d >> %d : %s", readBytePos, readBitPos, message);
    hasNoError = false;
}

int32_t QorMessageArchive::GetRemainingByteCount()
{
    if (readBuffer == nullptr)
        return -1;
    return readSize - readBytePos;
}

bool QorMessageArchive::IsReadable() const
{
    return hasNoError;
}

void QorMessageArchive::ReadRaw(void* destination, int32_t size)
{
    if (!IsReadable())
        return;
    if (size < 0 || readBuffer == nullptr || size > readSize - readBytePos)
    {
        ReportError(kQorMessageArchiveNoMoreBytes);
        return;
    }
    if (size > 0)
        std::memcpy(destination, readBuffer + readBytePos, static_cast<size_t>(size));
    readBytePos += size;
}

void QorMessageArchive::WriteRaw(const void* source, int32_t size)
{
    if (isCalculatingWriteBufferSize)
    {
        calculatedSize += size;
        return;
    }
    const int32_t neededByteCount = writePos + size;
    if (!ASSERT(writeBuffer != nullptr && neededByteCount <= writeBufferSize))
        return;
    if (size > 0)
        std::memcpy(writeBuffer + writePos, source, static_cast<size_t>(size));
    writePos = neededByteCount;
}

int32_t QorMessageArchive::ReadCount()
{
    uint8_t bytes[4] = {};
    ReadRaw(bytes, 4);
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int32_t>(value);
}

void QorMessageArchive::WriteCount(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    WriteRaw(bytes, 4);
}

float QorMessageArchive::ReadFloatValue()
{
    const uint32_t bits = static_cast<uint32_t>(ReadCount());
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

int32_t QorMessageArchive::ReadStringLength()
{
    const int32_t length = ReadCount();
    if (!IsReadable())
        return -1;
    // A length the bytes left cannot hold is refused before anything is sized for it.
    if (length < 0 || length > readSize - readBytePos)
    {
        ReportError(kQorMessageArchiveNoMoreBytes);
        return -1;
    }
    return length;
}

void QorMessageArchive::ReadInt4(const char*, Int4& value)
{
    for (int32_t i = 0; i < 4; ++i)
        value[i] = ReadCount();
}

void QorMessageArchive::ReadColor(const char*, Color& value)
{
    const uint32_t packed = static_cast<uint32_t>(ReadCount());
    if (!IsReadable())
        return;
    constexpr float kScale = 1.0f / 255.0f;
    value.a = static_cast<float>((packed >> 24) & 0xFFu) * kScale;
    value.r = static_cast<float>((packed >> 16) & 0xFFu) * kScale;
    value.g = static_cast<float>((packed >> 8) & 0xFFu) * kScale;
    value.b = static_cast<float>(packed & 0xFFu) * kScale;
}

void QorMessageArchive::ReadRect(const char*, Rect& value)
{
    // The service's rectangle lists its members in this order.
    value.top = ReadCount();
    value.left = ReadCount();
    value.bottom = ReadCount();
    value.right = ReadCount();
}

void QorMessageArchive::ReadSize(const char*, Size& value)
{
    value.width = ReadCount();
    value.height = ReadCount();
}

void QorMessageArchive::ReadPoint(const char*, Point& value)
{
    value.x = ReadCount();
    value.y = ReadCount();
}

void QorMessageArchive::ReadVector4(const char*, Vector4& value)
{
    value.x = ReadFloatValue();
    value.y = ReadFloatValue();
    value.z = ReadFloatValue();
    value.w = ReadFloatValue();
}

void QorMessageArchive::ReadMatrix44(const char*, Matrix44& value)
{
    for (auto& row : value.m)
    {
        for (float& cell : row)
            cell = ReadFloatValue();
    }
}

void QorMessageArchive::ReadMatrix33(const char*, Matrix33& value)
{
    for (auto& row : value.m)
    {
        for (float& cell : row)
            cell = ReadFloatValue();
    }
}

void QorMessageArchive::ReadVector3(const char*, Vector3& value)
{
    value.x = ReadFloatValue();
    value.y = ReadFloatValue();
    value.z = ReadFloatValue();
}

void QorMessageArchive::ReadVector2(const char*, Vector2& value)
{
    value.x = ReadFloatValue();
    value.y = ReadFloatValue();
}

void QorMessageArchive::ReadString(const char*, DynamicString& value)
{
    const int32_t length = ReadStringLength();
    if (length < 0)
        return;
    value.AssignCount(reinterpret_cast<const char*>(readBuffer + readBytePos), length);
    readBytePos += length;
}

void QorMessageArchive::ReadString(const char*, char* buffer, int32_t bufferSize)
{
    const int32_t length = ReadStringLength();
    if (length < 0)
        return;
    if (length > bufferSize - 1)
    {
        ReportErrorFormat("String size is too large. Max = %d | Read = %d", bufferSize - 1, length);
        return;
    }
    ReadRaw(buffer, length);
    buffer[length] = '\0';
}

void QorMessageArchive::ReadChar(const char*, char&)
{
    ASSERT(false);
}

void QorMessageArchive::ReadBool(const char*, bool& value)
{
    uint8_t byte = 0;
    ReadRaw(&byte, 1);
    if (IsReadable())
        value = byte == 1;
}

void QorMessageArchive::ReadFloat(const char*, float& value)
{
    const float read = ReadFloatValue();
    if (IsReadable())
        value = read;
}

void QorMessageArchive::ReadInt64(const char*, int64_t& value)
{
    uint8_t bytes[8] = {};
    ReadRaw(bytes, 8);
    if (!IsReadable())
        return;
    uint64_t bits = 0;
    for (int32_t i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    value = static_cast<int64_t>(bits);
}

void QorMessageArchive::ReadInt(const char*, int32_t& value, const IntFormat&)
{
    const int32_t read = ReadCount();
    if (IsReadable())
        value = read;
}

void QorMessageArchive::WriteInt4(const char*, const Int4& value)
{
    for (int32_t i = 0; i < 4; ++i)
        WriteCount(value[i]);
}

void QorMessageArchive::WriteColor(const char*, const Color& value)
{
    const uint32_t packed = (QorMessageArchivePackChannel(value.a) << 24) |
                            (QorMessageArchivePackChannel(value.r) << 16) |
                            (QorMessageArchivePackChannel(value.g) << 8) | QorMessageArchivePackChannel(value.b);
    WriteCount(static_cast<int32_t>(packed));
}

void QorMessageArchive::WriteRect(const char*, const Rect& value)
{
    WriteCount(value.top);
    WriteCount(value.left);
    WriteCount(value.bottom);
    WriteCount(value.right);
}

void QorMessageArchive::WriteSize(const char*, const Size& value)
{
    WriteCount(value.width);
    WriteCount(value.height);
}

void QorMessageArchive::WritePoint(const char*, const Point& value)
{
    WriteCount(value.x);
    WriteCount(value.y);
}

void QorMessageArchive::WriteVector4(const char* label, const Vector4& value)
{
    WriteFloat(label, value.x);
    WriteFloat(label, value.y);
    WriteFloat(label, value.z);
    WriteFloat(label, value.w);
}

void QorMessageArchive::WriteMatrix44(const char* label, const Matrix44& value)
{
    for (const auto& row : value.m)
    {
        for (const float& cell : row)
            WriteFloat(label, cell);
    }
}

void QorMessageArchive::WriteMatrix33(const char* label, const Matrix33& value)
{
    for (const auto& row : value.m)
    {
        for (const float& cell : row)
            WriteFloat(label, cell);
    }
}

void QorMessageArchive::WriteVector3(const char* label, const Vector3& value)
{
    WriteFloat(label, value.x);
    WriteFloat(label, value.y);
    WriteFloat(label, value.z);
}

void QorMessageArchive::WriteVector2(const char* label, const Vector2& value)
{
    WriteFloat(label, value.x);
    WriteFloat(label, value.y);
}

void QorMessageArchive::WriteString(const char*, const DynamicString& value)
{
    const int32_t length = value.Length();
    WriteCount(length);
    WriteRaw(value.GetBuffer(), length);
}

void QorMessageArchive::WriteString(const char*, const char* buffer, int32_t bufferSize)
{
    const int32_t length = static_cast<int32_t>(strnlen(buffer, bufferSize > 0 ? static_cast<size_t>(bufferSize) : 0));
    WriteCount(length);
    WriteRaw(buffer, length);
}

void QorMessageArchive::WriteChar(const char*, const char&)
{
    ASSERT(false);
}

void QorMessageArchive::WriteBool(const char*, const bool& value)
{
    const uint8_t byte = value ? 1 : 0;
    WriteRaw(&byte, 1);
}

void QorMessageArchive::WriteFloat(const char*, const float& value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    WriteCount(static_cast<int32_t>(bits));
}

void QorMessageArchive::WriteInt64(const char*, const int64_t& value)
{
    const uint64_t bits = static_cast<uint64_t>(value);
    uint8_t bytes[8] = {};
    for (int32_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    WriteRaw(bytes, 8);
}

void QorMessageArchive::WriteInt(const char*, const int32_t& value, const IntFormat&)
{
    WriteCount(value);
}

void QorMessageArchive::ReadBytes(const char*, void* buffer, int32_t size)
{
    ReadRaw(buffer, size);
}

void QorMessageArchive::WriteBytes(const char*, const void* data, int32_t size)
{
    WriteRaw(data, size);
}
