#include "Core/Archive/TextStreamArchive.h"

#include "Core/File/Stream.h"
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
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"

#include <cinttypes>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

static_assert(sizeof(Matrix33) == 9 * sizeof(float) && sizeof(Matrix44) == 16 * sizeof(float));

namespace
{
constexpr int kIndentCapacity = 11;

bool IsTrimCharacter(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// An optional sign and decimal digits, stopping at the first other character; saturates instead of
// overflowing.
int64_t ParseDecimal(const char* text)
{
    const char* c = text;
    while (IsTrimCharacter(*c))
        ++c;
    bool isNegative = false;
    if (*c == '+' || *c == '-')
    {
        isNegative = *c == '-';
        ++c;
    }
    uint64_t magnitude = 0;
    const uint64_t limit = isNegative ? static_cast<uint64_t>(INT64_MAX) + 1u : static_cast<uint64_t>(INT64_MAX);
    for (; *c >= '0' && *c <= '9'; ++c)
    {
        const uint64_t digit = static_cast<uint64_t>(*c - '0');
        magnitude = magnitude > (limit - digit) / 10u ? limit : magnitude * 10u + digit;
    }
    if (isNegative)
        return magnitude == static_cast<uint64_t>(INT64_MAX) + 1u ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

int32_t ParseInt32(const char* text)
{
    const int64_t value = ParseDecimal(text);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A quoted text holds every character on one line and reads back whole: the line breaks, the escape
// character itself and each space after a space (which a value's joined tokens would lose) are
// written as a backslash and a letter. Any other backslash stands for itself, so texts written before
// the escapes read as they always did. Returns the escaped length, or -1 when the text and its quotes
// do not fit capacity.
int32_t WriteQuotedText(const char* text, int32_t length, char* out, int32_t capacity)
{
    int32_t written = 0;
    auto put = [&](char c) {
        if (written < capacity - 1)
            out[written] = c;
        ++written;
    };
    put('"');
    for (int32_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        const bool isRunSpace = c == ' ' && i > 0 && text[i - 1] == ' ';
        if (c == '\\' || c == '\n' || c == '\r' || isRunSpace)
        {
            put('\\');
            put(c == '\n' ? 'n' : c == '\r' ? 'r' : c == ' ' ? 's' : '\\');
        }
        else
            put(c);
    }
    put('"');
    if (written > capacity - 1)
        return -1;
    out[written] = '\0';
    return written;
}

// The reverse of WriteQuotedText over text[0, length) into out, which may be text less one character.
// The text between backslashes moves a run at a time.
void ReadEscapedText(const char* text, int32_t length, char* out)
{
    int32_t written = 0;
    int32_t i = 0;
    while (i < length)
    {
        const void* slash = std::memchr(text + i, '\\', static_cast<size_t>(length - i));
        const int32_t plainEnd =
            slash != nullptr ? static_cast<int32_t>(static_cast<const char*>(slash) - text) : length;
        std::memmove(out + written, text + i, static_cast<size_t>(plainEnd - i));
        written += plainEnd - i;
        i = plainEnd;
        if (i == length)
            break;
        const char next = i + 1 < length ? text[i + 1] : '\0';
        if (next == 'n' || next == 'r' || next == 's' || next == '\\')
        {
            out[written++] = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 's' ? ' ' : '\\';
            i += 2;
        }
        else
        {
            out[written++] = '\\';
            ++i;
        }
    }
    out[written] = '\0';
}

// The int rule of the text form: a result of 0 counts only when the text is a written zero.
bool ParseIntText(const char* text, int32_t& out)
{
    out = ParseInt32(text);
    return out != 0 || StringIsZero(text);
}

}

TextStreamArchive::TextStreamArchive(Stream* _stream, bool _floatBits)
    : StreamArchive(_stream, ArchiveFormat::Text)
    , floatBits(_floatBits)
{
}

const char* TextStreamArchive::GetLocation(char* out)
{
    // A stream keeps its name: it is asked once, not for every line a damaged file reports.
    if (!isStreamNameKnown)
    {
        streamName[0] = '\0';
        if (stream != nullptr)
            stream->GetName(streamName);
        isStreamNameKnown = true;
    }
    StringPrint(out, kArchiveLocationCapacity, "%s(%d)", streamName, lineNumber);
    return out;
}

void TextStreamArchive::ReportRefusedValue(const char* message)
{
    const int32_t nextLineNumber = lineNumber;
    lineNumber = valueLineNumber;
    ReportError(message);
    lineNumber = nextLineNumber;
}

void TextStreamArchive::GetChecksum(int32_t& out)
{
    out = checksum.Get();
}

// ---------------------------------------------------------------------------------------------------------
// Writing

void TextStreamArchive::BuildIndent(char* indent)
{
    indent[0] = '\0';
    // Deeper levels make the bounded append report and keep ten tabs.
    for (int32_t i = 0; i < indentLevel; ++i)
        StringAppend(indent, kIndentCapacity, "\t");
}

void TextStreamArchive::WriteLine(const char* text)
{
    stream->Write(text, static_cast<uint32_t>(std::strlen(text)));
    stream->Write("\r\n", 2);
}

void TextStreamArchive::WriteRawLine(const char* text)
{
    WriteLine(text);
}

void TextStreamArchive::WriteLabelledValue(const char* label, const char* valueText)
{
    if (IsMeta())
        return;
    char indent[kIndentCapacity];
    BuildIndent(indent);
    if (label[0] == '\0')
        StringPrint(line, kLineCapacity, "%s%s", indent, valueText);
    else
        StringPrint(line, kLineCapacity, "%s%s %s", indent, label, valueText);
    WriteLine(line);
}

bool TextStreamArchive::FitsLine(const char* label, size_t valueLength)
{
    char indent[kIndentCapacity];
    BuildIndent(indent);
    const size_t labelLength = std::strlen(label);
    const size_t length = std::strlen(indent) + labelLength + (labelLength > 0 ? 1 : 0) + valueLength;
    return length < static_cast<size_t>(kLineCapacity);
}

void TextStreamArchive::WriteLabelLine(const char* label)
{
    if (IsMeta())
        return;
    char indent[kIndentCapacity];
    BuildIndent(indent);
    StringPrint(line, kLineCapacity, "%s%s", indent, label);
    WriteLine(line);
}

void TextStreamArchive::WriteFloatArray(const char* label, const float* values, int32_t count)
{
    WriteValueList(valueList, values, count, GetFloatFormat());
    WriteLabelledValue(label, valueList);
}

void TextStreamArchive::WriteIntArray(const char* label, const int32_t* values, int32_t count)
{
    WriteValueList(valueList, values, count);
    WriteLabelledValue(label, valueList);
}

void TextStreamArchive::WriteMatrixRows(const char* label, const float* values, int32_t rows, int32_t columns)
{
    WriteLabelLine(label);
    IncreaseIndent();
    for (int32_t row = 0; row < rows; ++row)
        WriteFloatArray("", values + row * columns, columns);
    DecreaseIndent();
}

void TextStreamArchive::WriteInt4(const char* label, const Int4& value)
{
    const int32_t values[4] = {value[0], value[1], value[2], value[3]};
    WriteIntArray(label, values, 4);
}

void TextStreamArchive::WriteColor(const char* label, const Color& value)
{
    char text[kColorHexStringCapacity];
    Color::ToHexString(value, text);
    WriteLabelledValue(label, text);
}

void TextStreamArchive::WriteRect(const char* label, const Rect& value)
{
    // Width and height wrap like the unsigned arithmetic of the reader, never overflowing.
    const uint32_t width = static_cast<uint32_t>(value.right) - static_cast<uint32_t>(value.left);
    const uint32_t height = static_cast<uint32_t>(value.bottom) - static_cast<uint32_t>(value.top);
    const int32_t values[4] = {value.left, value.top, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    WriteIntArray(label, values, 4);
}

void TextStreamArchive::WriteSize(const char* label, const Size& value)
{
    const int32_t values[2] = {value.width, value.height};
    WriteIntArray(label, values, 2);
}

void TextStreamArchive::WritePoint(const char* label, const Point& value)
{
    const int32_t values[2] = {value.x, value.y};
    WriteIntArray(label, values, 2);
}

void TextStreamArchive::WriteVector4(const char* label, const Vector4& value)
{
    const float values[4] = {value.x, value.y, value.z, value.w};
    WriteFloatArray(label, values, 4);
}

void TextStreamArchive::WriteMatrix44(const char* label, const Matrix44& value)
{
    float values[16];
    std::memcpy(values, &value, sizeof(values));
    WriteMatrixRows(label, values, 4, 4);
}

void TextStreamArchive::WriteMatrix33(const char* label, const Matrix33& value)
{
    float values[9];
    std::memcpy(values, &value, sizeof(values));
    WriteMatrixRows(label, values, 3, 3);
}

void TextStreamArchive::WriteVector3(const char* label, const Vector3& value)
{
    const float values[3] = {value.x, value.y, value.z};
    WriteFloatArray(label, values, 3);
}

void TextStreamArchive::WriteVector2(const char* label, const Vector2& value)
{
    const float values[2] = {value.x, value.y};
    WriteFloatArray(label, values, 2);
}

void TextStreamArchive::WriteString(const char* label, const DynamicString& value)
{
    WriteString(label, value.GetBuffer(), value.Length() + 1);
}

void TextStreamArchive::WriteString(const char* label, const char* buffer, int32_t bufferSize)
{
    const int32_t length = bufferSize > 0 ? static_cast<int32_t>(strnlen(buffer, static_cast<size_t>(bufferSize))) : 0;
    const int32_t written = WriteQuotedText(buffer, length, writeValue, static_cast<int32_t>(sizeof(writeValue)));
    // A cut string could not be read back and would take the next field with it: an empty one is written.
    if (!IsMeta() && (written < 0 || !FitsLine(label, static_cast<size_t>(written))))
    {
        ReportRefusedValueFormat("Write string failure. %s is %d characters, too long for one line", label, length);
        WriteQuotedText(buffer, 0, writeValue, static_cast<int32_t>(sizeof(writeValue)));
    }
    WriteLabelledValue(label, writeValue);
}

void TextStreamArchive::WriteChar(const char* label, const char& value)
{
    std::snprintf(writeValue, sizeof(writeValue), "%d", static_cast<int32_t>(static_cast<signed char>(value)));
    WriteLabelledValue(label, writeValue);
}

void TextStreamArchive::WriteBool(const char* label, const bool& value)
{
    WriteLabelledValue(label, value ? "true" : "false");
}

void TextStreamArchive::WriteFloat(const char* label, const float& value)
{
    WriteFloatArray(label, &value, 1);
}

void TextStreamArchive::WriteInt64(const char* label, const int64_t& value)
{
    std::snprintf(writeValue, sizeof(writeValue), "%" PRId64, value);
    WriteLabelledValue(label, writeValue);
}

void TextStreamArchive::WriteInt(const char* label, const int32_t& value, const IntFormat&)
{
    std::snprintf(writeValue, sizeof(writeValue), "%d", value);
    WriteLabelledValue(label, writeValue);
}

void TextStreamArchive::WriteObject(const char* label, Archivable& object)
{
    WriteLabelLine(label);
    IncreaseIndent();
    object.Write(*this);
    DecreaseIndent();
}

// ---------------------------------------------------------------------------------------------------------
// Reading

bool TextStreamArchive::SkipToLabel(const char* label)
{
    if (isAtEnd || !lookAhead.Take(*stream))
        return true;
    const size_t labelLength = std::strlen(label);
    while (stream->GetReadRemaining() > 0)
    {
        const TextArchiveLine next = lookAhead.LineAt(stream->GetReadPosition());
        if (next.tabs == ObjectDepth() && next.IsLabelled(label, labelLength))
            return true;
        Stream::ReadLine(*stream, line, sizeof(line));
        ++lineNumber;
    }
    return true;
}

bool TextStreamArchive::IsNextLabel(const char* ahead, uint32_t available, uint32_t remaining, const char* label,
                                    size_t labelLength)
{
    if (ahead == nullptr)
        return false;
    constexpr uint32_t kPeekCapacity = static_cast<uint32_t>(kLabelPeekCapacity);
    const uint32_t peekSize = available < kPeekCapacity ? available : kPeekCapacity;
    uint32_t i = 0;
    while (i < peekSize && (ahead[i] == ' ' || ahead[i] == '\t'))
        ++i;
    if (peekSize - i < labelLength || std::memcmp(ahead + i, label, labelLength) != 0)
        return false;
    i += static_cast<uint32_t>(labelLength);
    if (i == peekSize)
        return peekSize == remaining;
    return ahead[i] == ' ' || ahead[i] == '\r' || ahead[i] == '\n' || ahead[i] == '\0';
}

void TextStreamArchive::ReportMismatchedLabels(const char* label, const char* found, uint32_t foundLength)
{
    // The field the reader needs is not there: what it keeps is not what the writer meant, as much
    // as after a refused count, so a definition file counts as damaged and a state is refused.
    hasRefusedData = true;
    ReportRefusedValueFormat("Read line failure. Mismatched labels.\n\nNeeded: %s\nFound:  %.*s", label,
                             static_cast<int>(foundLength), found);
}

bool TextStreamArchive::ReachLabel(const char* label, size_t labelLength)
{
    // The rest of the data is copied only for a file that has a line out of place.
    if (!lookAhead.Take(*stream))
        return true;
    const uint32_t position = stream->GetReadPosition();
    const TextArchiveLine next = lookAhead.LineAt(position);
    if (!next.HasLabel() || next.IsLabelled(label, labelLength))
        return true;
    // A line indented less belongs to an enclosing record: this record ended without the field, and
    // the line is left for its owner rather than taken from the record that follows.
    if (next.tabs < RecordTabs())
    {
        ReportMismatchedLabels(label, reinterpret_cast<const char*>(next.label), next.labelLength);
        return false;
    }
    // A field missing or out of order inside the record is left to the read's label check.
    uint32_t found = 0;
    if (lookAhead.FindInRecord(label, labelLength, position, RecordTabs(), found))
        SkipUnknownLines(found);
    return true;
}

void TextStreamArchive::SkipUnknownLines(uint32_t end)
{
    int32_t reportedTabs = INT32_MAX;
    while (stream->GetReadRemaining() > 0 && stream->GetReadPosition() < end)
    {
        const uint32_t length = TakeLine();
        int32_t tabs = 0;
        while (line[tabs] == '\t')
            ++tabs;
        // Reported at the skipped line itself, like every other line's failure.
        valueLineNumber = lineNumber;
        ++lineNumber;
        // The line without its leading and trailing blanks; lines indented deeper than the last
        // reported one are the block nested under it.
        const char* begin = line + tabs;
        const char* lineEnd = line + length;
        while (begin < lineEnd && IsTrimCharacter(*begin))
            ++begin;
        while (lineEnd > begin && IsTrimCharacter(lineEnd[-1]))
            --lineEnd;
        if (begin == lineEnd || tabs > reportedTabs)
            continue;
        reportedTabs = tabs;
        const void* space = std::memchr(begin, ' ', static_cast<size_t>(lineEnd - begin));
        const char* labelEnd = space != nullptr ? static_cast<const char*>(space) : lineEnd;
        ReportRefusedValueFormat("Read line failure. Unknown label skipped: %.*s", static_cast<int>(labelEnd - begin),
                                 begin);
    }
}

void TextStreamArchive::FinishRead()
{
    SkipUnknownLines(stream->GetReadPosition() + stream->GetReadRemaining());
    StreamArchive::FinishRead();
}

uint32_t TextStreamArchive::TakeLine()
{
    uint32_t available = 0;
    uint32_t remaining = 0;
    const char* ahead = window.Ahead(*stream, available, remaining);
    return TakeLine(ahead, available);
}

uint32_t TextStreamArchive::TakeLine(const char* ahead, uint32_t available)
{
    // The common line, shorter than the buffer and ending in "\r\n", is found in the window and read
    // at once; any other is left to the stream's line reader, which reports what is wrong with it.
    constexpr uint32_t kCapacity = sizeof(line) - 1;
    if (ahead != nullptr)
    {
        const uint32_t searched = available < kCapacity ? available : kCapacity;
        const void* found = std::memchr(ahead, '\r', searched);
        const uint32_t end = found != nullptr ? static_cast<uint32_t>(static_cast<const char*>(found) - ahead) : 0;
        if (found != nullptr && end + 1 < available && ahead[end + 1] == '\n' &&
            std::memchr(ahead, '\n', end) == nullptr && stream->Read(line, end + 2))
        {
            line[end] = '\0';
            const void* zero = std::memchr(line, '\0', end);
            return zero != nullptr ? static_cast<uint32_t>(static_cast<const char*>(zero) - line) : end;
        }
    }
    Stream::ReadLine(*stream, line, sizeof(line));
    return static_cast<uint32_t>(std::strlen(line));
}

bool TextStreamArchive::ReadLabelledValue(const char* label)
{
    const size_t labelLength = std::strlen(label);
    ASSERT_AS(std::memchr(label, ' ', labelLength) == nullptr, "StringFind(label, \" \") == NULL");
    value[0] = '\0';
    valueTextLength = 0;
    line[0] = '\0';
    valueLineNumber = lineNumber;
    // Past the end of the data every field would report the same missing line: only the first does.
    if (isAtEnd)
        return false;
    // The common case costs a look at the next line's first bytes in the window, which the line's
    // read then takes from.
    uint32_t available = 0;
    uint32_t remaining = 0;
    const char* ahead = window.Ahead(*stream, available, remaining);
    if (remaining == 0)
        isAtEnd = true;
    else if (labelLength > 0 && !IsNextLabel(ahead, available, remaining, label, labelLength))
    {
        if (!ReachLabel(label, labelLength))
            return false;
        ahead = window.Ahead(*stream, available, remaining);
    }
    valueLineNumber = lineNumber;
    const uint32_t lineStart = stream->GetReadPosition();
    const uint32_t lineLength = TakeLine(ahead, available);
    ++lineNumber;
    // Every line is written with its line end: one the data ends inside was cut short, and what it
    // holds is a piece of its value (120 cut to 12) that must not be taken for the value.
    if (lineLength > 0 && stream->GetReadPosition() - lineStart == lineLength && stream->GetReadRemaining() == 0)
    {
        hasRefusedData = true;
        ReportRefusedValueFormat("Read line failure. The data ends inside the line of %s",
                                 label[0] != '\0' ? label : "a value");
        // Nothing follows the cut: the fields after it are past the end, which this report told.
        isAtEnd = true;
        return false;
    }
    // The line without its leading and trailing blanks.
    const char* begin = line;
    const char* end = line + lineLength;
    while (begin < end && IsTrimCharacter(*begin))
        ++begin;
    while (end > begin && IsTrimCharacter(end[-1]))
        --end;
    if (label[0] == '\0')
    {
        valueTextLength = static_cast<uint32_t>(end - begin);
        std::memmove(value, begin, valueTextLength);
        value[valueTextLength] = '\0';
        return true;
    }
    // Only the space separates tokens; runs of spaces count as one.
    if (begin == end)
    {
        ReportRefusedValueFormat("Read line failure. Label not found: %s", label);
        return false;
    }
    const void* space = std::memchr(begin, ' ', static_cast<size_t>(end - begin));
    const char* tokenEnd = space != nullptr ? static_cast<const char*>(space) : end;
    const size_t tokenLength = static_cast<size_t>(tokenEnd - begin);
    if (tokenLength != labelLength || std::memcmp(begin, label, tokenLength) != 0)
    {
        ReportMismatchedLabels(label, begin, static_cast<uint32_t>(tokenLength));
        return false;
    }
    // The value is the remaining tokens joined by single spaces.
    char* out = value;
    const char* c = tokenEnd;
    while (c < end)
    {
        while (c < end && *c == ' ')
            ++c;
        if (c == end)
            break;
        const void* nextSpace = std::memchr(c, ' ', static_cast<size_t>(end - c));
        const char* wordEnd = nextSpace != nullptr ? static_cast<const char*>(nextSpace) : end;
        if (out != value)
            *out++ = ' ';
        std::memcpy(out, c, static_cast<size_t>(wordEnd - c));
        out += wordEnd - c;
        c = wordEnd;
    }
    *out = '\0';
    valueTextLength = static_cast<uint32_t>(out - value);
    return true;
}

bool TextStreamArchive::ReadFiniteValueList(const char* label, float* out, int32_t count)
{
    // "nan", "inf" and numbers beyond a float's range parse, but a refused one leaves the field as it was.
    float read[kMaxFloatsPerLine];
    if (!ASSERT(count > 0 && count <= kMaxFloatsPerLine))
        return false;
    std::memcpy(read, out, static_cast<size_t>(count) * sizeof(float));
    const bool isComplete = ReadValueList(*this, valueList, value, read, count, GetFloatFormat());
    if (!RefuseNonFiniteFloats(label, read, count))
        return false;
    std::memcpy(out, read, static_cast<size_t>(count) * sizeof(float));
    return isComplete;
}

bool TextStreamArchive::ReadFloatArray(const char* label, float* out, int32_t count)
{
    if (!ReadLabelledValue(label))
        return false;
    return ReadFiniteValueList(label, out, count);
}

bool TextStreamArchive::ReadIntArray(const char* label, int32_t* out, int32_t count)
{
    if (!ReadLabelledValue(label))
        return false;
    return ReadValueList(*this, valueList, value, out, count);
}

bool TextStreamArchive::ReadMatrixRows(const char* label, float* out, int32_t rows, int32_t columns)
{
    // The head line's value is not examined; the rows are read even under a wrong head so that a renamed
    // matrix does not shift every later field.
    const bool isLabelFound = ReadLabelledValue(label);
    bool isComplete = isLabelFound;
    for (int32_t row = 0; row < rows; ++row)
    {
        if (!ReadLabelledValue(""))
        {
            isComplete = false;
            continue;
        }
        if (value[0] == '\0')
        {
            ReportRefusedValueFormat("Read line failure. No data found.");
            isComplete = false;
            continue;
        }
        if (!ReadFiniteValueList(label, out + row * columns, columns))
            isComplete = false;
    }
    return isComplete;
}

void TextStreamArchive::ReadInt4(const char* label, Int4& out)
{
    int32_t values[4] = {out[0], out[1], out[2], out[3]};
    const bool isComplete = ReadIntArray(label, values, 4);
    for (int32_t i = 0; i < 4; ++i)
        out[i] = values[i];
    if (isComplete)
        checksum.AddInt4(out);
}

void TextStreamArchive::ReadColor(const char* label, Color& out)
{
    if (!ReadLabelledValue(label))
        return;
    out = Color(1.0f, 1.0f, 1.0f, 1.0f);
    if (!Color::FromHexString(value, out))
    {
        out = Color(1.0f, 1.0f, 1.0f, 1.0f);
        ReportRefusedValueFormat("Read color failure. Unable to parse %s", label);
        return;
    }
    checksum.AddColor(out);
}

void TextStreamArchive::ReadRect(const char* label, Rect& out)
{
    int32_t values[4] = {out.left, out.top,
                         static_cast<int32_t>(static_cast<uint32_t>(out.right) - static_cast<uint32_t>(out.left)),
                         static_cast<int32_t>(static_cast<uint32_t>(out.bottom) - static_cast<uint32_t>(out.top))};
    const bool isComplete = ReadIntArray(label, values, 4);
    const int32_t width = values[2];
    const int32_t height = values[3];
    out.left = values[0];
    out.top = values[1];
    out.right = static_cast<int32_t>(static_cast<uint32_t>(out.left) + static_cast<uint32_t>(width));
    out.bottom = static_cast<int32_t>(static_cast<uint32_t>(out.top) + static_cast<uint32_t>(height));
    if (!isComplete)
        return;
    ASSERT(width >= 0);
    ASSERT(height >= 0);
    const int32_t words[4] = {out.left, out.top, out.right, out.bottom};
    checksum.AddWords(words, 4);
}

void TextStreamArchive::ReadSize(const char* label, Size& out)
{
    int32_t values[2] = {out.width, out.height};
    const bool isComplete = ReadIntArray(label, values, 2);
    out = Size(values[0], values[1]);
    if (isComplete)
        checksum.AddWords(values, 2);
}

void TextStreamArchive::ReadPoint(const char* label, Point& out)
{
    int32_t values[2] = {out.x, out.y};
    const bool isComplete = ReadIntArray(label, values, 2);
    out = Point(values[0], values[1]);
    if (isComplete)
        checksum.AddWords(values, 2);
}

void TextStreamArchive::ReadVector4(const char* label, Vector4& out)
{
    float values[4] = {out.x, out.y, out.z, out.w};
    const bool isComplete = ReadFloatArray(label, values, 4);
    out = Vector4(values[0], values[1], values[2], values[3]);
    if (isComplete)
        checksum.AddWords(values, 4);
}

void TextStreamArchive::ReadMatrix44(const char* label, Matrix44& out)
{
    // A row cut short leaves the matrix's own numbers in its places, which are judged like those read,
    // not whatever the stack held.
    float values[16];
    std::memcpy(values, &out, sizeof(values));
    if (!ReadMatrixRows(label, values, 4, 4))
        return;
    std::memcpy(&out, values, sizeof(values));
    checksum.AddWords(values, 16);
}

void TextStreamArchive::ReadMatrix33(const char* label, Matrix33& out)
{
    // A row cut short leaves the matrix's own numbers in its places, which are judged like those read,
    // not whatever the stack held.
    float values[9];
    std::memcpy(values, &out, sizeof(values));
    if (!ReadMatrixRows(label, values, 3, 3))
        return;
    std::memcpy(&out, values, sizeof(values));
    checksum.AddWords(values, 9);
}

void TextStreamArchive::ReadVector3(const char* label, Vector3& out)
{
    float values[3] = {out.x, out.y, out.z};
    const bool isComplete = ReadFloatArray(label, values, 3);
    out = Vector3(values[0], values[1], values[2]);
    if (isComplete)
        checksum.AddWords(values, 3);
}

void TextStreamArchive::ReadVector2(const char* label, Vector2& out)
{
    float values[2] = {out.x, out.y};
    const bool isComplete = ReadFloatArray(label, values, 2);
    out = Vector2(values[0], values[1]);
    if (isComplete)
        checksum.AddWords(values, 2);
}

bool TextStreamArchive::UnquoteValue(const char* label)
{
    const int32_t length = static_cast<int32_t>(valueTextLength);
    if (length < 2 || value[0] != '"' || value[length - 1] != '"')
    {
        ReportRefusedValueFormat("Read string failure. Unable to parse %s. (String must be quoted)", label);
        return false;
    }
    // Undone in place: the text only shrinks.
    ReadEscapedText(value + 1, length - 2, value);
    return true;
}

void TextStreamArchive::ReadString(const char* label, DynamicString& out)
{
    if (!ReadLabelledValue(label))
    {
        out.Clear();
        return;
    }
    if (!UnquoteValue(label))
        return;
    out.AssignCount(value, static_cast<int32_t>(std::strlen(value)));
    checksum.AddString(out.GetBuffer());
}

void TextStreamArchive::ReadString(const char* label, char* buffer, int32_t bufferSize)
{
    if (!ASSERT(bufferSize > 0))
        return;
    if (!ReadLabelledValue(label) || !UnquoteValue(label))
        return;
    const char* text = value;
    StringCopy(buffer, static_cast<size_t>(bufferSize), text);
    if (buffer[0] == '\0' && text[0] != '\0')
        ReportRefusedValueFormat("Read string failure. Unable to parse %s. (String could not be copied).\nString = %s\n"
                                 "Max length = %d",
                                 label, text, bufferSize - 1);
    checksum.AddString(buffer);
}

void TextStreamArchive::ReadChar(const char* label, char& out)
{
    if (!ReadLabelledValue(label))
        return;
    const int32_t parsed = ParseInt32(value);
    if (parsed == 0 && !StringIsZero(value))
    {
        ReportRefusedValueFormat("Read char failure. Unable to parse %s", label);
        out = 0;
        return;
    }
    ASSERT_AS(parsed >= CHAR_MIN && parsed <= CHAR_MAX, "value >= CHAR_MIN && value <= CHAR_MAX");
    out = static_cast<char>(static_cast<signed char>(static_cast<uint8_t>(static_cast<uint32_t>(parsed))));
    checksum.AddChar(out);
}

void TextStreamArchive::ReadBool(const char* label, bool& out)
{
    if (!ReadLabelledValue(label))
    {
        out = false;
        return;
    }
    bool parsed = false;
    if (!StringToBool(value, parsed))
    {
        ReportRefusedValueFormat("Read bool failure. Unable to parse %s", label);
        out = false;
        return;
    }
    out = parsed;
    checksum.AddBool(out);
}

void TextStreamArchive::ReadFloat(const char* label, float& out)
{
    if (!ReadLabelledValue(label))
    {
        out = 0.0f;
        return;
    }
    if (!ReadFiniteValueList(label, &out, 1))
        return;
    checksum.AddFloat(out);
}

void TextStreamArchive::ReadInt64(const char* label, int64_t& out)
{
    if (!ReadLabelledValue(label))
    {
        out = 0;
        return;
    }
    out = ParseDecimal(value);
    checksum.AddInt64(out);
}

void TextStreamArchive::ReadInt(const char* label, int32_t& out, const IntFormat&)
{
    if (!ReadLabelledValue(label))
    {
        out = 0;
        return;
    }
    if (!ParseIntText(value, out))
    {
        ReportRefusedValueFormat("Read int failure. Unable to parse %s", label);
        return;
    }
    checksum.AddInt(out);
}

void TextStreamArchive::ReadObject(const char* label, Archivable& object)
{
    if (ReadLabelledValue(label) && value[0] != '\0')
        ReportRefusedValueFormat("Read Archivable Object failure. Unexpected data found after label: %s", label);
    ReadObjectFields(label, object);
}
