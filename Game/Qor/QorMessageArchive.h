// The archive of one online-service message: every value as flat little-endian bytes without
// labels, in the order the message visits its fields. Built on the stack for one message, it
// either reads (SetReadBuffer) or writes (BeginCalculatingWriteBufferSize, then SetWriteBuffer
// into a buffer of the size counted), never both.
//
// The bytes read come from the service, a peer that may send anything: every length and count
// is checked against the bytes left before anything is allocated, and the first read error
// stops every later read of the message.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

class QorMessageArchive : public Archive
{
public:
    QorMessageArchive() = default;
    QorMessageArchive(const QorMessageArchive&) = delete;
    QorMessageArchive& operator=(const QorMessageArchive&) = delete;

    // bytes are not owned and must outlive the read.
    void SetReadBuffer(const uint8_t* bytes, int32_t size);
    void BeginCalculatingWriteBufferSize();
    // Ends the size pass and answers the bytes it counted.
    int32_t EndCalculatingWriteBufferSize();
    // buffer holds size bytes, is not owned and must outlive the write.
    void SetWriteBuffer(uint8_t* buffer, int32_t size);

    bool HasNoError() const { return hasNoError; }
    int32_t ReadBytePos() const { return readBytePos; }
    int32_t ReadSize() const { return readSize; }
    int32_t WritePos() const { return writePos; }

    const char* GetLocation(char* out) override;
    // Every report is a read error: the message cannot be trusted past it.
    void ReportError(const char* message) override;
    int32_t GetRemainingByteCount() override;
    void MarkFailed() override { hasNoError = false; }
    bool HasFailed() const override { return !hasNoError; }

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

    void ReadBytes(const char* label, void* buffer, int32_t size) override;
    void WriteBytes(const char* label, const void* data, int32_t size) override;

private:
    void ReadRaw(void* destination, int32_t size);
    void WriteRaw(const void* source, int32_t size);
    int32_t ReadCount();
    void WriteCount(int32_t value);
    float ReadFloatValue();
    // Reads a string's length and checks that it is not negative and that its bytes are there;
    // -1 when it is not (reported).
    int32_t ReadStringLength();
    bool IsReadable() const;

    const uint8_t* readBuffer = nullptr;
    int32_t readSize = 0;
    int32_t readBytePos = 0;
    // Never moves; only printed in the read-error text.
    int32_t readBitPos = 0;
    bool hasNoError = true;
    bool isCalculatingWriteBufferSize = false;
    int32_t calculatedSize = 0;
    uint8_t* writeBuffer = nullptr;
    int32_t writeBufferSize = 0;
    int32_t writePos = 0;
};
