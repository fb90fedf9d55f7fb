// The labelled field visitor through which every definition, saved state,
// settings group and message is read and written. An archivable type has a
// read and a write operation that visit the same labels in the same order, so
// one pair serves the text, binary, memory and bit-packed archive kinds.
#pragma once

#include <cstdarg>
#include <cstdint>

class DynamicString;
class Archive;
struct Color;
struct Rect;
struct Size;
struct Point;
struct Vector2;
struct Vector3;
struct Vector4;
struct Matrix33;
struct Matrix44;
template <typename T, int N>
class FixedArray;
using Int4 = FixedArray<int32_t, 4>;

class Archivable
{
public:
    virtual void Read(Archive& archive) = 0;
    virtual void Write(Archive& archive) = 0;

protected:
    ~Archivable() = default;
};

// A labelled value that archives itself under a label its owner gives (name-keyed ids).
class ArchivableField
{
public:
    virtual void Read(const char* label, Archive& archive) = 0;
    virtual void Write(const char* label, Archive& archive) = 0;
    virtual ~ArchivableField() = default;
};

enum class IntFormatType : int32_t
{
    Invalid = -1, // the plain 32-bit value
    Range = 0,
    IsDefault = 1,
    WithinMax = 2,
};

// Packing of one integer; only the bit-packed archives act on it.
struct IntFormat
{
    IntFormatType type = IntFormatType::Invalid;
    int32_t minValue = -1;
    int32_t maxValue = -1;
    int32_t defaultValue = -1;

    static IntFormat Plain() { return IntFormat{}; }
    static IntFormat InRange(int32_t minimum, int32_t maximum) { return {IntFormatType::Range, minimum, maximum, -1}; }
};

// The largest count of records a list in data may ask for.
constexpr int32_t kMaxElementCount = 100000;

struct ElementCountOptions
{
    bool hasZeroFlag = false;
    int32_t softMaxCount = 0; // 0: none
    int32_t maxCount = 0;     // 0: none
    // A larger count is refused. A list whose elements are small and many (a string table) may
    // raise it: the bytes left bound every count all the same.
    int32_t largestCount = kMaxElementCount;
    // Above 0: the count is packed as one flag telling whether it is at most this, then the short
    // or the full form (lists that are short in the common case, such as a tick's commands).
    int32_t withinMaxCount = 0;
};
// Records read inside records go at most this deep. Data cannot run the reader's stack out
// with a record type that holds records of its own type.
constexpr int32_t kMaxObjectDepth = 64;
constexpr int kArchiveLocationCapacity = 256;

class Archive
{
public:
    virtual ~Archive();

    virtual void WriteRawLine(const char* text);
    // A short text naming where the archive stands; out holds kArchiveLocationCapacity characters.
    virtual const char* GetLocation(char* out) = 0;
    virtual void ReportError(const char* message) = 0;
    virtual void IncreaseIndent() {}
    virtual void DecreaseIndent() {}
    virtual void GetChecksum(int32_t& checksum);
    virtual int32_t GetByteCount();
    // Bytes a reading archive has left, -1 when it cannot tell. An element count larger than this
    // cannot be real, so no container is sized beyond what its data can hold.
    virtual int32_t GetRemainingByteCount() { return -1; }
    // The most elements a count read now can stand for, and the unit of that bound for the report:
    // the bytes left where every element takes at least a byte; a bit-packed kind, whose element
    // may be a single bit, answers its bits left.
    virtual int32_t GetRemainingElementRoom(const char*& unit)
    {
        unit = "bytes";
        return GetRemainingByteCount();
    }
    // Told that the data just read cannot line up with the fields that follow (a wrong count or
    // length). A kind whose values carry no labels to resynchronise on stops reading; the default
    // goes on.
    virtual void MarkFailed() {}
    virtual bool HasFailed() const { return false; }
    // Whether the read met data it refused: a failure, or for a kind that reads on past a wrong
    // count, the count it refused. A reader that must have every value the writer had (a world
    // state) refuses the whole read then.
    virtual bool HasRefusedData() const { return HasFailed(); }
    // The reports this archive has made or held so far: a reader tells by it whether one field's
    // read went wrong.
    virtual int32_t GetReportCount() const { return 0; }
    // From here on the archive's reports are counted and the first is kept with its location, but
    // none is made: a reader that tells a whole damaged file in one report (a settings file) makes
    // that report itself. A kind that makes no reports of its own has nothing to hold.
    virtual void HoldReports() {}
    // The first report held, with its location; empty when none was.
    virtual const char* GetFirstHeldReport() const { return ""; }
    // Passes over whole fields until the next one labelled label at the current record depth, which
    // is left to be read; at the end of the data when there is none. For a reader that must step
    // over a record of a layout it does not know. False for a kind whose values carry no labels: it
    // cannot tell where a record ends.
    virtual bool SkipToLabel(const char* label);

    virtual void ReadInt4(const char* label, Int4& value);
    virtual void ReadColor(const char* label, Color& value);
    virtual void ReadRect(const char* label, Rect& value);
    virtual void ReadSize(const char* label, Size& value);
    virtual void ReadPoint(const char* label, Point& value);
    virtual void ReadVector4(const char* label, Vector4& value);
    virtual void ReadMatrix44(const char* label, Matrix44& value);
    virtual void ReadMatrix33(const char* label, Matrix33& value);
    virtual void ReadVector3(const char* label, Vector3& value);
    virtual void ReadVector2(const char* label, Vector2& value);
    virtual void ReadString(const char* label, DynamicString& value);
    virtual void ReadString(const char* label, char* buffer, int32_t bufferSize);
    // For a caller that refuses a text longer than its buffer itself (a name that no shorter name
    // can equal): false when the kind tells the text does not fit, the buffer then holding its first
    // bufferSize - 1 characters and the rest passed over, without the kind's own report of a cut
    // text. A kind that cannot tell reads as ReadString and answers true.
    virtual bool ReadStringIfFits(const char* label, char* buffer, int32_t bufferSize);
    // A text from outside into a fixed buffer. One the kind tells is too long for it would be cut to
    // a prefix that may name another item: it is refused, reported, and the buffer left empty, as the
    // text form leaves a text it cannot copy; false then. The fields after it still line up.
    bool ReadStringOrEmpty(const char* label, char* buffer, int32_t bufferSize);
    virtual void ReadChar(const char* label, char& value);
    virtual void ReadBool(const char* label, bool& value);
    virtual void ReadFloat(const char* label, float& value);
    virtual void ReadInt64(const char* label, int64_t& value);
    virtual void ReadInt(const char* label, int32_t& value, const IntFormat& format);
    virtual void ReadInt(const char* label, int32_t& value);
    virtual void ReadField(const char* label, ArchivableField& field);
    virtual void ReadObject(const char* label, Archivable& object);
    // The count numbers of a counted list, each under label, into values: the number read whole,
    // below count only when the archive failed in the element at that index. The default reads them
    // one by one; a kind whose numbers lie one after another as words reads the run at once.
    virtual int32_t ReadIntRun(const char* label, int32_t* values, int32_t count);
    virtual int32_t ReadFloatRun(const char* label, float* values, int32_t count);

    virtual void WriteInt4(const char* label, const Int4& value);
    virtual void WriteColor(const char* label, const Color& value);
    virtual void WriteRect(const char* label, const Rect& value);
    virtual void WriteSize(const char* label, const Size& value);
    virtual void WritePoint(const char* label, const Point& value);
    virtual void WriteVector4(const char* label, const Vector4& value);
    virtual void WriteMatrix44(const char* label, const Matrix44& value);
    virtual void WriteMatrix33(const char* label, const Matrix33& value);
    virtual void WriteVector3(const char* label, const Vector3& value);
    virtual void WriteVector2(const char* label, const Vector2& value);
    virtual void WriteString(const char* label, const DynamicString& value);
    virtual void WriteString(const char* label, const char* buffer, int32_t bufferSize);
    virtual void WriteChar(const char* label, const char& value);
    virtual void WriteBool(const char* label, const bool& value);
    virtual void WriteFloat(const char* label, const float& value);
    virtual void WriteInt64(const char* label, const int64_t& value);
    virtual void WriteInt(const char* label, const int32_t& value, const IntFormat& format);
    virtual void WriteInt(const char* label, const int32_t& value);
    virtual void WriteField(const char* label, ArchivableField& field);
    virtual void WriteObject(const char* label, Archivable& object);

    virtual void ReadBytes(const char* label, void* buffer, int32_t size);
    virtual void WriteBytes(const char* label, const void* data, int32_t size);

    int32_t GetVersionNumber() const { return versionNumber; }
    void SetVersionNumber(int32_t version) { versionNumber = version; }

    void BeginTable(int32_t rowCount);
    void EndTable() { tableSize = -1; }
    int32_t TableSize() const { return tableSize; }

    bool IsMeta() const { return isMeta; }
    void SetMeta(bool meta) { isMeta = meta; }

    void* TagPtr() const { return tagPtr; }
    void SetTagPtr(void* tag) { tagPtr = tag; }

    // The count of a counted list, refused (read as 0, reported, and the read marked failed) when it is
    // negative, above options.largestCount or above the room left; a failed archive reads 0. Virtual,
    // so that a kind whose count is a plain word reads it without its general reads.
    virtual void ReadElementCount(const char* label, int32_t& count, const ElementCountOptions& options);
    void WriteElementCount(const char* label, const int32_t count, const ElementCountOptions& options);

    // A number from outside that must be finite and lie in [minimum, maximum]. One that does not is
    // reported with the archive's location, keeps the value held before the read, and marks the read
    // failed: a saved state is refused, a data file reports its damage.
    void ReadFloatInRange(const char* label, float& value, float minimum, float maximum);
    void ReadIntInRange(const char* label, int32_t& value, int32_t minimum, int32_t maximum);
    // Each coordinate so.
    void ReadVector3InRange(const char* label, Vector3& value, float minimum, float maximum);
    // Each of the nine entries so.
    void ReadMatrix33InRange(const char* label, Matrix33& value, float minimum, float maximum);

    // Floats from outside are finite: no field of the program holds a NaN or an infinity, and one read
    // from damaged or hostile bytes would spread through every sum it enters. False, with a report of
    // the label and the read marked failed, when one of count is not; the caller keeps the values.
    bool RefuseNonFiniteFloats(const char* label, const float* values, int32_t count);

    // Reports through ReportError with a printf-style message.
    void ReportErrorFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // ReportErrorFormat of a value just read and refused, located at the value itself: whoever
    // mends the file looks for the line that holds it.
    void ReportRefusedValueFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Records being read inside one another at this moment.
    int32_t ObjectDepth() const { return objectDepth; }

protected:
    // The report of ReportRefusedValueFormat: ReportError, unless the archive's location has moved
    // past the value.
    virtual void ReportRefusedValue(const char* message) { ReportError(message); }
    // The report of a value refused by a ranged read, and the failure mark; none past a failure.
    void ReportOutOfRange(const char* label, double value, double minimum, double maximum);
    // ReportOutOfRange of the first of count values outside [minimum, maximum] (or NaN), if any.
    bool AreAllWithin(const char* label, const float* values, int32_t count, float minimum, float maximum);
    // Whether ReadElementCount keeps a count read whole, given the room left (-1: unknown).
    static bool IsCountPossible(int32_t count, int32_t largestCount, int32_t room)
    {
        // Every element takes at least one unit of the data that follows.
        return count >= 0 && count <= largestCount && (room < 0 || count <= room);
    }
    // The refusal of ReadElementCount of a count read whole, given the room left in unit (-1: unknown).
    void RefuseImpossibleCount(const char* label, int32_t& count, int32_t largestCount, int32_t room, const char* unit);
    // Every ReadObject runs the object's read through here: past kMaxObjectDepth the record is
    // reported, not read, and the archive is marked failed.
    void ReadObjectFields(const char* label, Archivable& object);

private:
    // Formats the message of a printf-style report and hands it to report (ReportError or
    // ReportRefusedValue).
    void ReportFormatted(void (Archive::*report)(const char*), const char* format, va_list args)
        __attribute__((format(printf, 3, 0)));

    int32_t objectDepth = 0;
    int32_t versionNumber = -1;
    int32_t tableSize = -1;
    bool isMeta = false;
    void* tagPtr = nullptr;
};
