/*
 * Supplies the behaviour that the archive kinds share. The single-value reads and writes mostly
 * just report that they are unsupported, so a kind overrides those it handles, while counts,
 * ranged reads, runs and nested objects are composed from these virtual calls. A refused number or
 * count is reported and then passed to MarkFailed; in a kind that tracks failure, HasFailed then
 * keeps later checks quiet. Element counts must be written and read with the same options, since
 * these decide which flags precede the number.
 */
#include "Core/Archive/Archive.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <type_traits>

namespace
{
// An archive kind that does not support an operation reports it and leaves the value alone.
void ReportUnsupported(const char* file, int line)
{
    ReportAssert(file, line, "false");
}
}

// A macro, so that the file and line reported are those of the operation called and not of the
// helper.
#define UNSUPPORTED() ReportUnsupported(__FILE__, __LINE__)

Archive::~Archive()
{
    // A table opened with BeginTable has to be closed with EndTable before the archive is
    // destroyed; -1 means that none is open.
    ASSERT(tableSize == -1);
}

void Archive::WriteRawLine(const char*)
{
    UNSUPPORTED();
}
void Archive::GetChecksum(int32_t& checksum)
{
    checksum = 0;
}
int32_t Archive::GetByteCount()
{
    return 0;
}

void Archive::ReadInt4(const char*, Int4&)
{
    UNSUPPORTED();
}
void Archive::ReadColor(const char*, Color&)
{
    UNSUPPORTED();
}
void Archive::ReadRect(const char*, Rect&)
{
    UNSUPPORTED();
}
void Archive::ReadSize(const char*, Size&)
{
    UNSUPPORTED();
}
void Archive::ReadPoint(const char*, Point&)
{
    UNSUPPORTED();
}
void Archive::ReadVector4(const char*, Vector4&)
{
    UNSUPPORTED();
}
void Archive::ReadMatrix44(const char*, Matrix44&)
{
    UNSUPPORTED();
}
void Archive::ReadMatrix33(const char*, Matrix33&)
{
    UNSUPPORTED();
}
void Archive::ReadVector3(const char*, Vector3&)
{
    UNSUPPORTED();
}
void Archive::ReadVector2(const char*, Vector2&)
{
    UNSUPPORTED();
}
void Archive::ReadString(const char*, DynamicString&)
{
    UNSUPPORTED();
}
void Archive::ReadString(const char*, char*, int32_t)
{
    UNSUPPORTED();
}
bool Archive::ReadStringIfFits(const char* label, char* buffer, int32_t bufferSize)
{
    // The base has no means to tell whether the text was cut, so it answers true, and
    // ReadStringOrEmpty then keeps whatever was read.
    ReadString(label, buffer, bufferSize);
    return true;
}

// Needs a bufferSize of at least 1, since the terminator goes into the first character. The
// archive is not marked failed here, so reading goes on with the next field.
bool Archive::ReadStringOrEmpty(const char* label, char* buffer, int32_t bufferSize)
{
    if (ReadStringIfFits(label, buffer, bufferSize))
        return true;
    buffer[0] = '\0';
    // One character is kept for the terminator: a buffer of 32 is reported as holding 31.
    ReportErrorFormat("Read string failure. %s is longer than its %d characters", label, bufferSize - 1);
    return false;
}
void Archive::ReadChar(const char*, char&)
{
    UNSUPPORTED();
}
void Archive::ReadBool(const char*, bool&)
{
    UNSUPPORTED();
}
void Archive::ReadFloat(const char*, float&)
{
    UNSUPPORTED();
}
void Archive::ReadInt64(const char*, int64_t&)
{
    UNSUPPORTED();
}
void Archive::ReadInt(const char*, int32_t&, const IntFormat&)
{
    UNSUPPORTED();
}
void Archive::ReadInt(const char* label, int32_t& value)
{
    ReadInt(label, value, IntFormat::Plain());
}
void Archive::ReadField(const char* label, ArchivableField& field)
{
    field.Read(label, *this);
}
void Archive::ReadObject(const char* label, Archivable& object)
{
    ReadObjectFields(label, object);
}

namespace
{
// Anything but float goes to ReadInt, so T is float or int32_t. A failure seen after the element
// at index 2 of 5 returns 2: two values are whole and the third is not counted. A kind that keeps
// the default HasFailed gets the full count back.
template <typename T>
int32_t ReadRunOneByOne(Archive& archive, const char* label, T* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if constexpr (std::is_same_v<T, float>)
            archive.ReadFloat(label, values[i]);
        else
            archive.ReadInt(label, values[i]);
        if (archive.HasFailed())
            return i;
    }
    return count;
}
}

int32_t Archive::ReadIntRun(const char* label, int32_t* values, int32_t count)
{
    return ReadRunOneByOne(*this, label, values, count);
}
int32_t Archive::ReadFloatRun(const char* label, float* values, int32_t count)
{
    return ReadRunOneByOne(*this, label, values, count);
}

void Archive::WriteInt4(const char*, const Int4&)
{
    UNSUPPORTED();
}
void Archive::WriteColor(const char*, const Color&)
{
    UNSUPPORTED();
}
void Archive::WriteRect(const char*, const Rect&)
{
    UNSUPPORTED();
}
void Archive::WriteSize(const char*, const Size&)
{
    UNSUPPORTED();
}
void Archive::WritePoint(const char*, const Point&)
{
    UNSUPPORTED();
}
void Archive::WriteVector4(const char*, const Vector4&)
{
    UNSUPPORTED();
}
void Archive::WriteMatrix44(const char*, const Matrix44&)
{
    UNSUPPORTED();
}
void Archive::WriteMatrix33(const char*, const Matrix33&)
{
    UNSUPPORTED();
}
void Archive::WriteVector3(const char*, const Vector3&)
{
    UNSUPPORTED();
}
void Archive::WriteVector2(const char*, const Vector2&)
{
    UNSUPPORTED();
}
void Archive::WriteString(const char*, const DynamicString&)
{
    UNSUPPORTED();
}
void Archive::WriteString(const char*, const char*, int32_t)
{
    UNSUPPORTED();
}
void Archive::WriteChar(const char*, const char&)
{
    UNSUPPORTED();
}
void Archive::WriteBool(const char*, const bool&)
{
    UNSUPPORTED();
}
void Archive::WriteFloat(const char*, const float&)
{
    UNSUPPORTED();
}
void Archive::WriteInt64(const char*, const int64_t&)
{
    UNSUPPORTED();
}
void Archive::WriteInt(const char*, const int32_t&, const IntFormat&)
{
    UNSUPPORTED();
}
void Archive::WriteInt(const char* label, const int32_t& value)
{
    WriteInt(label, value, IntFormat::Plain());
}
void Archive::WriteField(const char* label, ArchivableField& field)
{
    field.Write(label, *this);
}
void Archive::WriteObject(const char*, Archivable& object)
{
    // The default writes nothing for the label and counts no depth; the nesting limit applies to
    // reading.
    object.Write(*this);
}

void Archive::ReadBytes(const char*, void*, int32_t)
{
    UNSUPPORTED();
}
void Archive::WriteBytes(const char*, const void*, int32_t)
{
    UNSUPPORTED();
}

bool Archive::SkipToLabel(const char*)
{
    return false;
}

void Archive::ReadObjectFields(const char* label, Archivable& object)
{
    // objectDepth is the number of records already open, so the outermost is read at 0 and the
    // 64th nested one at 63. The next is refused before its Read is entered.
    if (objectDepth >= kMaxObjectDepth)
    {
        ReportErrorFormat("%s is nested too deeply. Records are read at most %d levels deep.", label, kMaxObjectDepth);
        MarkFailed();
        return;
    }
    ++objectDepth;
    object.Read(*this);
    // Taken back after each record, so that siblings do not add up and only nesting counts towards
    // the limit.
    --objectDepth;
}

void Archive::BeginTable(int32_t rowCount)
{
    // Tables do not nest: the previous one must have been ended first.
    ASSERT(tableSize == -1);
    tableSize = rowCount;
}

// Mirrors WriteElementCount step by step: the optional zero flag, then the number in the first
// form whose limit is above 0, tried as soft maximum, maximum, within-maximum. Changing the order
// or the labels on one side alone breaks the match.
void Archive::ReadElementCount(const char* label, int32_t& count, const ElementCountOptions& options)
{
    // Set first, so that the return on the zero flag below already leaves the right answer.
    count = 0;
    if (options.hasZeroFlag)
    {
        bool isZero = false;
        ReadBool("isZero", isZero);
        if (isZero)
            return;
    }
    if (options.softMaxCount > 0)
    {
        // With a softMaxCount of 10, a count of 7 is stored as true and a number in the range 0 to
        // 10, while 25 is stored as false and a plain number.
        bool isWithinSoftMaxCount = false;
        ReadBool("isWithinSoftMaxCount", isWithinSoftMaxCount);
        if (isWithinSoftMaxCount)
            ReadInt(label, count, IntFormat::InRange(0, options.softMaxCount));
        else
            ReadInt(label, count);
    }
    else if (options.maxCount > 0)
    {
        ReadInt(label, count, IntFormat::InRange(0, options.maxCount));
    }
    else if (options.withinMaxCount > 0)
    {
        ReadInt(label, count, IntFormat{IntFormatType::WithinMax, 0, options.withinMaxCount, -1});
    }
    else
    {
        ReadInt(label, count);
    }
    // Whatever a failed read left in count is no real number, and checking it could report the
    // same damage twice.
    if (HasFailed())
    {
        count = 0;
        return;
    }
    const char* unit = "";
    // Asked after the number has been read, so that the room covers only the data following it.
    const int32_t room = GetRemainingElementRoom(unit);
    RefuseImpossibleCount(label, count, options.largestCount, room, unit);
}

void Archive::RefuseImpossibleCount(const char* label, int32_t& count, int32_t largestCount, int32_t room,
                                    const char* unit)
{
    // With 3 bytes left, a count of 5 is refused and 3 is kept; with room at -1 only the sign and
    // largestCount are checked.
    if (IsCountPossible(count, largestCount, room)) [[likely]]
        return;
    // Tested first, so 200000 against a limit of 100000 is called too large even when it also
    // exceeds the data left. The last branch is reached only with a known room.
    if (count > largestCount)
        ReportRefusedValueFormat("%s element count is too large. requested = %d , max = %d", label, count,
                                 largestCount);
    else if (count < 0)
        ReportRefusedValueFormat("%s element count is negative. requested = %d", label, count);
    else
        ReportRefusedValueFormat("%s element count exceeds the data left. requested = %d , %s left = %d", label, count,
                                 unit, room);
    // Zeroed as well as marked, because MarkFailed does nothing in some kinds and the caller's
    // loop over the elements must still not run.
    count = 0;
    MarkFailed();
}

void Archive::WriteElementCount(const char* label, const int32_t count, const ElementCountOptions& options)
{
    if (options.hasZeroFlag)
    {
        const bool isZero = count == 0;
        WriteBool("isZero", isZero);
        // The flag alone stands for 0, and the reader returns at the same point without looking
        // for a number.
        if (isZero)
            return;
    }
    if (options.softMaxCount > 0)
    {
        const bool isWithinSoftMaxCount = count <= options.softMaxCount;
        WriteBool("isWithinSoftMaxCount", isWithinSoftMaxCount);
        if (isWithinSoftMaxCount)
            WriteInt(label, count, IntFormat::InRange(0, options.softMaxCount));
        else
            WriteInt(label, count);
    }
    else if (options.maxCount > 0)
    {
        WriteInt(label, count, IntFormat::InRange(0, options.maxCount));
    }
    else if (options.withinMaxCount > 0)
    {
        WriteInt(label, count, IntFormat{IntFormatType::WithinMax, 0, options.withinMaxCount, -1});
    }
    else
    {
        WriteInt(label, count);
    }
}

namespace
{
// Written so that a NaN fails too.
bool IsWithin(float value, float minimum, float maximum)
{
    return value >= minimum && value <= maximum;
}
}

void Archive::ReportOutOfRange(const char* label, double value, double minimum, double maximum)
{
    // Values read after a failure are not real data, so only the first trouble is reported.
    if (HasFailed())
        return;
    ReportRefusedValueFormat("%s is out of range. value = %g , allowed = [%g, %g]", label, value, minimum, maximum);
    MarkFailed();
}

void Archive::ReadFloatInRange(const char* label, float& value, float minimum, float maximum)
{
    // Reading into a copy keeps the caller's value intact until the check has passed. The copy
    // starts as the held value, which is what gets checked if ReadFloat leaves it alone.
    float read = value;
    ReadFloat(label, read);
    if (IsWithin(read, minimum, maximum))
        value = read;
    else
        ReportOutOfRange(label, read, minimum, maximum);
}

// Stops at the first value that is not finite. The report is skipped on an archive that has
// already failed, but the result is still false.
bool Archive::RefuseNonFiniteFloats(const char* label, const float* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if (!std::isfinite(values[i]))
        {
            if (!HasFailed())
                ReportRefusedValueFormat("%s is not a finite number. value = %g", label,
                                         static_cast<double>(values[i]));
            MarkFailed();
            return false;
        }
    }
    return true;
}

bool Archive::AreAllWithin(const char* label, const float* values, int32_t count, float minimum, float maximum)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if (!IsWithin(values[i], minimum, maximum))
        {
            ReportOutOfRange(label, values[i], minimum, maximum);
            return false;
        }
    }
    return true;
}

void Archive::ReadVector3InRange(const char* label, Vector3& value, float minimum, float maximum)
{
    Vector3 read = value;
    ReadVector3(label, read);
    // All or nothing: with limits of -100 and 100, reading (1, 2, 500) leaves all three held
    // coordinates as they were.
    const float coordinates[3] = {read.x, read.y, read.z};
    if (AreAllWithin(label, coordinates, 3, minimum, maximum))
        value = read;
}

void Archive::ReadMatrix33InRange(const char* label, Matrix33& value, float minimum, float maximum)
{
    Matrix33 read = value;
    ReadMatrix33(label, read);
    // The nine entries are walked as one run from the first, which relies on m being stored
    // without gaps.
    if (AreAllWithin(label, &read.m[0][0], 9, minimum, maximum))
        value = read;
}

void Archive::ReadIntInRange(const char* label, int32_t& value, int32_t minimum, int32_t maximum)
{
    int32_t read = value;
    // Read in the plain form, so the limits do not affect how the number is stored and an outlier
    // arrives whole to be reported.
    ReadInt(label, read);
    if (read >= minimum && read <= maximum)
        value = read;
    else
        ReportOutOfRange(label, read, minimum, maximum);
}

void Archive::ReportErrorFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ReportFormatted(&Archive::ReportError, format, args);
    va_end(args);
}

void Archive::ReportRefusedValueFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ReportFormatted(&Archive::ReportRefusedValue, format, args);
    va_end(args);
}

// The call through the member pointer is still virtual, so a kind's own ReportError or
// ReportRefusedValue receives the text. Messages are cut to 2048 characters plus the terminator.
void Archive::ReportFormatted(void (Archive::*report)(const char*), const char* format, va_list args)
{
    char message[2049];
    std::vsnprintf(message, sizeof(message), format, args);
    (this->*report)(message);
}
