// The human-readable archive of data and settings files: one field a line,
// the label, a space and the value, lines ending in "\r\n", nesting shown by
// tabs. Reading checks each label against the line and goes on after a bad
// field, so a file with one wrong line still loads with that field at its
// fallback. A line whose label the reader does not ask for (a misspelt or
// obsolete field) is reported and skipped with the block nested under it, so
// the fields after it still line up. Numbers are always written and read in
// the C locale's form.
#pragma once

#include "Core/Archive/RunningChecksum.h"
#include "Core/Archive/StreamArchive.h"
#include "Core/Archive/TextArchiveLine.h"
#include "Core/Archive/TextLookAhead.h"
#include "Core/Archive/TextReadWindow.h"
#include "Core/File/Stream.h"
#include "Core/String/ValueList.h"

#include <cstddef>

class TextStreamArchive : public StreamArchive
{
public:
    static constexpr int32_t kLineCapacity = 2049;
    static constexpr int32_t kMaxIndentTabs = TextArchiveLine::kMaxTabs;

    // floatBits: floats as the decimal of their bit pattern (exact) instead of decimal text.
    TextStreamArchive(Stream* stream, bool floatBits);

    const char* GetLocation(char* out) override;
    void WriteRawLine(const char* text) override;
    void IncreaseIndent() override { ++indentLevel; }
    void DecreaseIndent() override { --indentLevel; }
    void GetChecksum(int32_t& checksum) override;
    // True once a read has met the end of the data: later reads give their fallbacks without a report.
    bool HasFailed() const override { return isAtEnd; }
    // Labels resynchronise a text read after a refused count: it goes on, and remembers.
    void MarkFailed() override { hasRefusedData = true; }
    bool HasRefusedData() const override { return hasRefusedData || isAtEnd; }
    // A line belongs to the current record depth when it is indented by exactly that many tabs.
    bool SkipToLabel(const char* label) override;
    // Reports every label left unread, each with its line, before the stream's own check.
    void FinishRead() override;

    int32_t GetLineNumber() const { return lineNumber; }
    // The number of the stream's next line, where lines before it were read before the archive (a
    // file's format line), so that reports name lines as the file numbers them.
    void SetFirstLineNumber(int32_t number)
    {
        lineNumber = number;
        valueLineNumber = number;
    }
    int32_t GetIndentLevel() const { return indentLevel; }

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
    void ReadObject(const char* label, Archivable& object) override;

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
    void WriteObject(const char* label, Archivable& object) override;

protected:
    // The location names the next line once a field's line is read: a refused value, like the
    // reader's own reports of a field, is reported at the line that holds it.
    void ReportRefusedValue(const char* message) override;

private:
    // Reads the next line and checks its label; the value part is left in value.
    bool ReadLabelledValue(const char* label);
    // Reads the next line into line as Stream::ReadLine does; its length up to the first zero byte.
    uint32_t TakeLine();
    // The same with the window's bytes ahead of the read position, as TextReadWindow::Ahead gave them.
    uint32_t TakeLine(const char* ahead, uint32_t available);
    // Takes the quoted text of the line just read; its characters, escapes undone, are left in value.
    bool UnquoteValue(const char* label);
    // Whether the next line is labelled label (of labelLength characters), told from its first
    // bytes in the window ahead (TextReadWindow::Ahead); false also when they cannot tell.
    static bool IsNextLabel(const char* ahead, uint32_t available, uint32_t remaining, const char* label,
                            size_t labelLength);
    // Brings the read to the line of label past lines of labels the reader does not ask for, when the
    // next line is not labelled label. False when the record ends first.
    bool ReachLabel(const char* label, size_t labelLength);
    void ReportMismatchedLabels(const char* label, const char* found, uint32_t foundLength);
    // Reads the lines up to the read position end, reporting the label of each that is not nested
    // under the one reported before it.
    void SkipUnknownLines(uint32_t end);
    // The depth in tabs of the lines of the record being read.
    int32_t RecordTabs() const { return ObjectDepth() < kMaxIndentTabs ? ObjectDepth() : kMaxIndentTabs; }
    // Reads a value list of count numbers into out; the numbers read before a failure are stored.
    // True when all count were read.
    bool ReadFloatArray(const char* label, float* out, int32_t count);
    // The value text as count finite floats; at most one matrix row or vector on a line.
    bool ReadFiniteValueList(const char* label, float* out, int32_t count);
    static constexpr int32_t kMaxFloatsPerLine = 4;
    bool ReadIntArray(const char* label, int32_t* out, int32_t count);
    // A label line, then rows of columns floats one level deeper.
    bool ReadMatrixRows(const char* label, float* out, int32_t rows, int32_t columns);
    void WriteMatrixRows(const char* label, const float* values, int32_t rows, int32_t columns);
    void WriteFloatArray(const char* label, const float* values, int32_t count);
    void WriteIntArray(const char* label, const int32_t* values, int32_t count);
    void WriteLabelledValue(const char* label, const char* valueText);
    // Whether a field of this label and a value of valueLength characters fits one line.
    bool FitsLine(const char* label, size_t valueLength);
    void WriteLabelLine(const char* label);
    void WriteLine(const char* text);
    void BuildIndent(char* indent);
    FloatFormat GetFloatFormat() const { return floatBits ? FloatFormat::Bits : FloatFormat::Default; }

    char writeValue[kLineCapacity] = {};
    ValueListBuffer valueList;
    // A written line holds up to kLineCapacity - 1 characters; the stream's line reader keeps one
    // character of its buffer free, so the read buffers are one larger and every written line reads.
    char line[kLineCapacity + 1] = {};
    char value[kLineCapacity + 1] = {};
    uint32_t valueTextLength = 0; // the characters of value before its terminator
    int32_t lineNumber = 1;
    // The line of the field read last (or, when its label was not found, where it was looked for).
    int32_t valueLineNumber = 1;
    int32_t indentLevel = 0;
    bool floatBits;
    bool isAtEnd = false;
    bool hasRefusedData = false;
    bool isStreamNameKnown = false;
    char streamName[kStreamNameCapacity] = {};
    RunningChecksum checksum;
    TextLookAhead lookAhead{kLineCapacity + 1};
    static_assert(TextReadWindow::kLineBytes == kLineCapacity + 1, "a whole line of the line buffer fits the window");
    TextReadWindow window;
    // The next line's first bytes hold its label unless it is indented or named beyond this.
    static constexpr int32_t kLabelPeekCapacity = 128;
};
