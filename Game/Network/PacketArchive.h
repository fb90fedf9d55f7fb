// The archive in which packet fields travel: bit-packed over a bit-stream writer or reader,
// without labels. Integers are packed as their IntFormat says; the kinds the packets never carry
// (Int4, Color, Rect, Vector4, Matrix44, char) are reported. A float read that is not finite is
// refused. A read that fails clears the ok flag, and only the first failure of a packet is reported.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Utility/BitStreamReader.h"

class BitStreamWriter;

class PacketArchive final : public Archive, private BitStreamReaderErrorHandler
{
public:
    // Writing into stream, which the caller keeps alive.
    explicit PacketArchive(BitStreamWriter& stream);
    // Reading from stream, which the caller keeps alive; its failures come to this archive.
    explicit PacketArchive(BitStreamReader& stream);
    ~PacketArchive() override;

    bool IsOk() const { return isOk; }
    void SetOk(bool ok) { isOk = ok; }

    const char* GetLocation(char* out) override;
    void ReportError(const char* message) override;
    // Whole bytes used so far: written, or read up to the current bit.
    int32_t GetByteCount() override;
    int32_t GetRemainingByteCount() override;
    int32_t GetRemainingElementRoom(const char*& unit) override;
    void MarkFailed() override { isOk = false; }
    bool HasFailed() const override { return !isOk; }

    // The plain forms of the int operations pass through the packed ones.
    using Archive::ReadInt;
    using Archive::WriteInt;

    void ReadPoint(const char* label, Point& value) override;
    void ReadSize(const char* label, Size& value) override;
    void ReadMatrix33(const char* label, Matrix33& value) override;
    void ReadVector3(const char* label, Vector3& value) override;
    void ReadVector2(const char* label, Vector2& value) override;
    void ReadString(const char* label, DynamicString& value) override;
    void ReadString(const char* label, char* buffer, int32_t bufferSize) override;
    void ReadBool(const char* label, bool& value) override;
    void ReadFloat(const char* label, float& value) override;
    void ReadInt64(const char* label, int64_t& value) override;
    void ReadInt(const char* label, int32_t& value, const IntFormat& format) override;
    void ReadBytes(const char* label, void* buffer, int32_t size) override;

    void WritePoint(const char* label, const Point& value) override;
    void WriteSize(const char* label, const Size& value) override;
    void WriteMatrix33(const char* label, const Matrix33& value) override;
    void WriteVector3(const char* label, const Vector3& value) override;
    void WriteVector2(const char* label, const Vector2& value) override;
    void WriteString(const char* label, const DynamicString& value) override;
    void WriteString(const char* label, const char* buffer, int32_t bufferSize) override;
    void WriteBool(const char* label, const bool& value) override;
    void WriteFloat(const char* label, const float& value) override;
    void WriteInt64(const char* label, const int64_t& value) override;
    void WriteInt(const char* label, const int32_t& value, const IntFormat& format) override;
    void WriteBytes(const char* label, const void* data, int32_t size) override;

private:
    void OnReadError(const char* message) override { ReportError(message); }
    // False, after the report, on an archive that writes.
    bool CanRead();
    // False, after the report, on an archive that reads.
    bool CanWrite();
    // count floats, at most a matrix's; one that is not finite is reported with label and fails the
    // read, and values keep what they held.
    void ReadFloats(const char* label, float* values, int32_t count);
    void WriteFloats(const float* values, int32_t count);
    void ReadPlainInt(int32_t& value);

    static constexpr int32_t kMaxFloatsRead = 9;

    BitStreamWriter* writer = nullptr;
    BitStreamReader* reader = nullptr;
    bool isOk = true;
};
