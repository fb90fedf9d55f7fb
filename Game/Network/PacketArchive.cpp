/*
 * Reads or writes typed fields on a bit stream, one direction per archive: the constructor sets
 * either reader or writer, and asking for the other side asserts and transfers nothing. Labels are
 * not sent, so the reading side must ask for the same fields in the same order, and with the same
 * IntFormat, as they were written. A failure in the stream comes back through ReportError, which
 * clears isOk; the reads after it still run, so one good-looking value does not prove the packet
 * good.
 */
#include "Game/Network/PacketArchive.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Core/Utility/Output.h"

#include <cstring>

PacketArchive::PacketArchive(BitStreamWriter& stream)
    : writer(&stream)
{
}

PacketArchive::PacketArchive(BitStreamReader& stream)
    : reader(&stream)
{
    // From here the stream reports its read failures to this archive.
    reader->SetErrorHandler(this);
}

PacketArchive::~PacketArchive()
{
    // The stream belongs to the caller and must still be alive here; left attached, it would
    // report to a destroyed archive.
    if (reader != nullptr)
        reader->SetErrorHandler(nullptr);
}

const char* PacketArchive::GetLocation(char* out)
{
    StringCopy(out, kArchiveLocationCapacity, "PacketArchive");
    return out;
}

void PacketArchive::ReportError(const char* message)
{
    // The first failure explains the packet; the reads after it fail in its wake.
    if (isOk)
        ::ReportError(__FILE__, __LINE__, "BitStream Read Error. %s", message);
    isOk = false;
}

int32_t PacketArchive::GetByteCount()
{
    if (writer != nullptr)
        return writer->GetByteCount();
    // Rounds up, so a byte begun counts as used: 9 bits give (9 + 7) / 8 = 2.
    return static_cast<int32_t>((reader->GetBitPosition() + 7) / 8);
}

int32_t PacketArchive::GetRemainingByteCount()
{
    if (reader == nullptr)
        return -1;
    // Rounds down to whole bytes: 15 bits left give 1. The -1 above stands for a writing archive,
    // which has nothing to run out of.
    return static_cast<int32_t>(reader->GetRemainingBitCount() / 8);
}

int32_t PacketArchive::GetRemainingElementRoom(const char*& unit)
{
    // Set before the test, so that a writing archive gets the unit along with its -1.
    unit = "bits";
    if (reader == nullptr)
        return -1;
    return static_cast<int32_t>(reader->GetRemainingBitCount());
}

bool PacketArchive::CanRead()
{
    return ASSERT(reader != NULL);
}

bool PacketArchive::CanWrite()
{
    return ASSERT(writer != NULL);
}

void PacketArchive::ReadFloats(const char* label, float* values, int32_t count)
{
    if (!CanRead() || !ASSERT(count <= kMaxFloatsRead))
        return;
    // Read whole, then taken only when every one is finite, as the other archive forms do: a NaN or
    // an infinity from a peer would spread through every sum it enters, and no field holds one.
    float read[kMaxFloatsRead] = {};
    for (int32_t i = 0; i < count; ++i)
        reader->ReadBits(&read[i], 32);
    // One refused float refuses the whole group, and values keeps what it held before the call.
    if (!RefuseNonFiniteFloats(label, read, count))
        return;
    std::memcpy(values, read, sizeof(float) * static_cast<size_t>(count));
}

void PacketArchive::WriteFloats(const float* values, int32_t count)
{
    if (!CanWrite())
        return;
    // Values go out as they are; the test for finite ones is made on reading.
    for (int32_t i = 0; i < count; ++i)
        writer->WriteFloat32(values[i]);
}

// The caller has already checked CanRead; the reader is used here without a test.
void PacketArchive::ReadPlainInt(int32_t& value)
{
    reader->ReadBits(&value, 32);
}

void PacketArchive::ReadPoint(const char*, Point& value)
{
    if (!CanRead())
        return;
    ReadPlainInt(value.x);
    ReadPlainInt(value.y);
}

void PacketArchive::ReadSize(const char*, Size& value)
{
    if (!CanRead())
        return;
    ReadPlainInt(value.width);
    ReadPlainInt(value.height);
}

void PacketArchive::ReadMatrix33(const char* label, Matrix33& value)
{
    // Takes the nine elements as one run from the first, in the order WriteMatrix33 sends them.
    ReadFloats(label, &value.m[0][0], 9);
}

void PacketArchive::ReadVector3(const char* label, Vector3& value)
{
    // Starts from the current value, so that a refused read puts back what was there.
    float values[3] = {value.x, value.y, value.z};
    ReadFloats(label, values, 3);
    value = Vector3(values[0], values[1], values[2]);
}

void PacketArchive::ReadVector2(const char* label, Vector2& value)
{
    // Filled beforehand for the same reason as in ReadVector3.
    float values[2] = {value.x, value.y};
    ReadFloats(label, values, 2);
    value = Vector2(values[0], values[1]);
}

void PacketArchive::ReadString(const char*, DynamicString& value)
{
    if (CanRead())
        reader->ReadString(value);
}

void PacketArchive::ReadString(const char*, char* buffer, int32_t bufferSize)
{
    if (CanRead())
        reader->ReadString(buffer, bufferSize);
}

void PacketArchive::ReadBool(const char*, bool& value)
{
    if (CanRead())
        reader->ReadBool(value);
}

void PacketArchive::ReadFloat(const char* label, float& value)
{
    ReadFloats(label, &value, 1);
}

void PacketArchive::ReadInt64(const char*, int64_t& value)
{
    if (CanRead())
        reader->ReadBits(&value, 64);
}

// Mirrors WriteInt case by case; a change to one form must be made in both, or every field after
// it is read from the wrong bit.
void PacketArchive::ReadInt(const char*, int32_t& value, const IntFormat& format)
{
    if (!CanRead())
        return;
    switch (format.type)
    {
    case IntFormatType::Range:
        reader->ReadIntX(value, format.minValue, format.maxValue);
        return;
    case IntFormatType::IsDefault:
    {
        bool isDefault = false;
        // Without its flag the form of the rest is unknown, so value is left alone.
        if (!reader->ReadBool(isDefault))
            return;
        if (isDefault)
            value = format.defaultValue;
        else
            ReadPlainInt(value);
        return;
    }
    case IntFormatType::WithinMax:
    {
        bool isWithinMax = false;
        // The flag picks the form: with a maximum of 100, 40 comes in the short form, while 250
        // and -1 come as a flag and 32 plain bits.
        if (!reader->ReadBool(isWithinMax))
            return;
        if (isWithinMax)
            reader->ReadIntX(value, 0, format.maxValue);
        else
            ReadPlainInt(value);
        return;
    }
    // Leaves the switch for the plain 32 bits below, as WriteInt does.
    case IntFormatType::Invalid:
        break;
    }
    ReadPlainInt(value);
}

void PacketArchive::ReadBytes(const char*, void* buffer, int32_t size)
{
    if (!CanRead() || !ASSERT(size >= 0))
        return;
    // The stream counts in bits, so 3 bytes ask for 24. No length is read here: the caller must
    // know the size that was written.
    reader->ReadBits(buffer, static_cast<uint32_t>(size) * 8u);
}

void PacketArchive::WritePoint(const char*, const Point& value)
{
    if (!CanWrite())
        return;
    writer->WriteInt32(value.x);
    writer->WriteInt32(value.y);
}

void PacketArchive::WriteSize(const char*, const Size& value)
{
    if (!CanWrite())
        return;
    writer->WriteInt32(value.width);
    writer->WriteInt32(value.height);
}

void PacketArchive::WriteMatrix33(const char*, const Matrix33& value)
{
    WriteFloats(&value.m[0][0], 9);
}

void PacketArchive::WriteVector3(const char*, const Vector3& value)
{
    const float values[3] = {value.x, value.y, value.z};
    WriteFloats(values, 3);
}

void PacketArchive::WriteVector2(const char*, const Vector2& value)
{
    const float values[2] = {value.x, value.y};
    WriteFloats(values, 2);
}

void PacketArchive::WriteString(const char*, const DynamicString& value)
{
    if (CanWrite())
        writer->WriteString(value.GetBuffer());
}

// The size is not used, so the text must end with a zero.
void PacketArchive::WriteString(const char*, const char* buffer, int32_t)
{
    if (CanWrite())
        writer->WriteString(buffer);
}

void PacketArchive::WriteBool(const char*, const bool& value)
{
    if (CanWrite())
        writer->WriteBool(value);
}

void PacketArchive::WriteFloat(const char*, const float& value)
{
    WriteFloats(&value, 1);
}

void PacketArchive::WriteInt64(const char*, const int64_t& value)
{
    if (CanWrite())
        writer->WriteInt64(value);
}

void PacketArchive::WriteInt(const char*, const int32_t& value, const IntFormat& format)
{
    if (!CanWrite())
        return;
    switch (format.type)
    {
    case IntFormatType::Range:
        // The bounds themselves are not sent; the reader needs the same two to get the value back.
        writer->WriteIntX(value, format.minValue, format.maxValue);
        return;
    case IntFormatType::IsDefault:
    {
        // With a default of 5, a 5 is sent as the flag alone and a 7 as the flag and 32 bits.
        const bool isDefault = value == format.defaultValue;
        writer->WriteBool(isDefault);
        if (!isDefault)
            writer->WriteInt32(value);
        return;
    }
    case IntFormatType::WithinMax:
    {
        // A negative value takes the full form: the short one holds only 0 .. max.
        const bool isWithinMax = value >= 0 && value <= format.maxValue;
        writer->WriteBool(isWithinMax);
        if (isWithinMax)
            writer->WriteIntX(value, 0, format.maxValue);
        else
            writer->WriteInt32(value);
        return;
    }
    case IntFormatType::Invalid:
        break;
    }
    writer->WriteInt32(value);
}

void PacketArchive::WriteBytes(const char*, const void* data, int32_t size)
{
    if (CanWrite() && ASSERT(size >= 0))
        writer->WriteBytes(data, size);
}
