#include "Core/String/StringLib.h"

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/String/PrintFailureFlag.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

char g_sharedEmptyString[1] = {};
int32_t g_windowTraceDepth = 0;
std::atomic<bool> g_printFailureNotReported{true};

namespace
{
constexpr int kPrintFailureFormatCapacity = 256;
constexpr int kConversionReportLineLength = 32;
constexpr char32_t kReplacementCharacter = 0xFFFD;
// Widths and precisions of the UTF-16 formatter: six digits, as a format text can write them.
constexpr int kMaxWideFieldSize = 999999;

bool IsSizeValid(size_t size)
{
    return size != 0 && size <= kMaxStringSize;
}

int32_t ReportedSize(size_t size)
{
    return static_cast<int32_t>(size);
}

template <typename Char>
size_t BoundedLength(const Char* text, size_t limit)
{
    size_t length = 0;
    while (length < limit && text[length] != Char(0))
        ++length;
    return length;
}

// The copy step under every bounded copy and append: takes characters of src while
// fewer than limit were taken and src has not ended, into room characters of dst.
// When the room runs out the last character gives way to the terminator. The length
// is found before anything moves, so overlapping buffers copy correctly.
template <typename Char>
int32_t BoundedCopy(Char* dst, size_t room, const Char* src, size_t limit)
{
    if (room == 0)
        return kStringResultInvalidArgument;
    const size_t available = BoundedLength(src, limit < room ? limit : room);
    if (available == room)
    {
        std::memmove(dst, src, (room - 1) * sizeof(Char));
        dst[room - 1] = Char(0);
        return kStringResultInsufficientBuffer;
    }
    std::memmove(dst, src, available * sizeof(Char));
    dst[available] = Char(0);
    return kStringResultOk;
}

template <typename Char>
int32_t BoundedAppend(Char* dst, size_t dstSize, const Char* src)
{
    if (!IsSizeValid(dstSize))
        return kStringResultInvalidArgument;
    const size_t end = BoundedLength(dst, dstSize);
    if (end == dstSize)
        return kStringResultInvalidArgument;
    return BoundedCopy(dst + end, dstSize - end, src, SIZE_MAX);
}

template <typename Char>
void AppendChar(Char* dst, size_t dstSize, Char c)
{
    const size_t end = BoundedLength(dst, dstSize) + 1;
    if (!ASSERT(end < dstSize))
        return;
    dst[end - 1] = c;
    dst[end] = Char(0);
}

bool OverlapsBuffer(const void* text, const void* buffer, size_t bufferBytes)
{
    const auto begin = reinterpret_cast<uintptr_t>(buffer);
    const auto address = reinterpret_cast<uintptr_t>(text);
    return address >= begin && address - begin < bufferBytes;
}

void ReportPrintFailure(const char* format, int32_t result)
{
    // The format goes out as an argument; doubling its '%' keeps it readable to any hook
    // that formats the text again.
    char formatText[kPrintFailureFormatCapacity];
    StringCopy(formatText, sizeof(formatText), format);
    char escaped[kPrintFailureFormatCapacity];
    StringReplace(formatText, escaped, sizeof(escaped), "%", "%%");
    StringCopy(formatText, sizeof(formatText), escaped);
    REPORT_ERROR("StringPrintWithVaList failed (hr=%d) : '%s'", result, formatText);
}

// Decodes one code point and moves past it. Malformed input gives U+FFFD for its longest
// valid prefix (at least one byte), as the system converter does.
char32_t DecodeUtf8(const unsigned char*& position)
{
    const unsigned char lead = *position++;
    if (lead < 0x80)
        return lead;
    int continuationCount = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        continuationCount = 1;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        continuationCount = 3;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return kReplacementCharacter;
    }
    for (int i = 0; i < continuationCount; ++i)
    {
        const unsigned char byte = *position;
        if (byte < low || byte > high)
            return kReplacementCharacter;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++position;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

// Decodes one code point of UTF-16 and moves past it; a lone surrogate gives U+FFFD.
char32_t DecodeUtf16(const char16_t*& position)
{
    const char16_t first = *position++;
    if (first < 0xD800 || first > 0xDFFF)
        return first;
    if (first <= 0xDBFF && *position >= 0xDC00 && *position <= 0xDFFF)
    {
        const char16_t second = *position++;
        return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (second - 0xDC00);
    }
    return kReplacementCharacter;
}

int EncodeUtf8(char32_t codePoint, char* out)
{
    if (codePoint < 0x80)
    {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800)
    {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000)
    {
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

int EncodeUtf16(char32_t codePoint, char16_t* out)
{
    if (codePoint < 0x10000)
    {
        out[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    codePoint -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return 2;
}

void ReportUtf16ToUtf8Failure(const char16_t* src)
{
    const int32_t length = GetWideStringLength(src);
    DynamicString report;
    FixedString<256> line("Length: %d\n", length);
    report.Append(line);
    report.Append("Bytes:\n");
    for (int32_t lineStart = 0; lineStart < length; lineStart += kConversionReportLineLength)
    {
        const int32_t lineEnd = std::min(lineStart + kConversionReportLineLength, length);
        for (int32_t i = lineStart; i < lineEnd; ++i)
        {
            const unsigned unit = src[i];
            char pair[16];
            StringPrint(pair, sizeof(pair), "%02x %02x ", unit & 0xFFu, (unit >> 8) & 0xFFu);
            report.Append(pair);
        }
        report.Append("\n");
    }
    REPORT_ERROR("Failed to convert from Utf16 to Utf8. %s", report.GetBuffer());
}

// Bounded output of the UTF-16 formatter; counts every character the full result has.
class WideOutput
{
public:
    WideOutput(char16_t* dst, size_t dstSize)
        : dst(dst)
        , dstSize(dstSize)
    {
    }

    void Put(char16_t c)
    {
        if (count + 1 < dstSize)
            dst[count] = c;
        ++count;
    }

    void PutPadding(int width, size_t length)
    {
        for (size_t i = length; i < static_cast<size_t>(width < 0 ? 0 : width); ++i)
            Put(u' ');
    }

    void Terminate() { dst[std::min(count, dstSize - 1)] = u'\0'; }
    size_t Count() const { return count; }

private:
    char16_t* dst;
    size_t dstSize;
    size_t count = 0;
};

struct WideConversion
{
    char text[64] = {};
    int length = 0;
    bool leftAlign = false;
    int width = 0;
    int precision = -1;
    char lengthModifier[3] = {};
    char letter = '\0';

    void Add(char c)
    {
        if (length + 1 < static_cast<int>(sizeof(text)))
            text[length++] = c;
    }

    void AddNumber(int value)
    {
        char digits[16];
        std::snprintf(digits, sizeof(digits), "%d", value);
        for (const char* c = digits; *c != '\0'; ++c)
            Add(*c);
    }
};

// Reads one conversion after its '%'; false for a conversion this formatter does not know.
bool ParseWideConversion(const char16_t*& position, va_list& args, WideConversion& conversion)
{
    conversion.Add('%');
    while (*position == u'-' || *position == u'+' || *position == u' ' || *position == u'#' || *position == u'0')
    {
        if (*position == u'-')
            conversion.leftAlign = true;
        conversion.Add(static_cast<char>(*position++));
    }
    if (*position == u'*')
    {
        ++position;
        conversion.width = va_arg(args, int);
        if (conversion.width < -kMaxWideFieldSize || conversion.width > kMaxWideFieldSize)
            return false;
        if (conversion.width < 0)
        {
            conversion.leftAlign = true;
            conversion.Add('-');
            conversion.width = -conversion.width;
        }
        conversion.AddNumber(conversion.width);
    }
    else
    {
        for (int digits = 0; *position >= u'0' && *position <= u'9'; ++digits)
        {
            if (digits == 6)
                return false;
            conversion.width = conversion.width * 10 + (*position - u'0');
            conversion.Add(static_cast<char>(*position++));
        }
    }
    if (*position == u'.')
    {
        ++position;
        conversion.precision = 0;
        if (*position == u'*')
        {
            ++position;
            conversion.precision = va_arg(args, int);
            if (conversion.precision > kMaxWideFieldSize)
                return false;
            // A negative precision counts as none.
            if (conversion.precision >= 0)
            {
                conversion.Add('.');
                conversion.AddNumber(conversion.precision);
            }
            else
            {
                conversion.precision = -1;
            }
        }
        else
        {
            conversion.Add('.');
            for (int digits = 0; *position >= u'0' && *position <= u'9'; ++digits)
            {
                if (digits == 6)
                    return false;
                conversion.precision = conversion.precision * 10 + (*position - u'0');
                conversion.Add(static_cast<char>(*position++));
            }
        }
    }
    int modifierLength = 0;
    while (modifierLength < 2 && (*position == u'h' || *position == u'l' || *position == u'L' || *position == u'z' ||
                                  *position == u'j' || *position == u't'))
    {
        conversion.lengthModifier[modifierLength++] = static_cast<char>(*position);
        conversion.Add(static_cast<char>(*position++));
    }
    if (*position == u'\0')
        return false;
    conversion.letter = static_cast<char>(*position > 0x7F ? '?' : *position);
    ++position;
    conversion.Add(conversion.letter);
    return true;
}

bool IsModifier(const WideConversion& conversion, const char* modifier)
{
    return std::strcmp(conversion.lengthModifier, modifier) == 0;
}

template <typename T>
int FormatNumber(char* out, size_t outSize, const WideConversion& conversion, T value)
{
    return std::snprintf(out, outSize, conversion.text, value);
}

// Formats one numeric conversion through the narrow printf; false when it cannot.
bool FormatWideNumber(WideOutput& output, const WideConversion& conversion, va_list& args)
{
    char text[1024];
    int written = -1;
    switch (conversion.letter)
    {
    case 'd':
    case 'i':
        if (IsModifier(conversion, "ll"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long long));
        else if (IsModifier(conversion, "l") || IsModifier(conversion, "z") || IsModifier(conversion, "j") ||
                 IsModifier(conversion, "t"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, int));
        break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        if (IsModifier(conversion, "ll"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned long long));
        else if (IsModifier(conversion, "l") || IsModifier(conversion, "z") || IsModifier(conversion, "j") ||
                 IsModifier(conversion, "t"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned long));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, unsigned));
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        if (IsModifier(conversion, "L"))
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, long double));
        else
            written = FormatNumber(text, sizeof(text), conversion, va_arg(args, double));
        break;
    case 'p':
        written = FormatNumber(text, sizeof(text), conversion, va_arg(args, void*));
        break;
    default:
        return false;
    }
    if (written < 0 || static_cast<size_t>(written) >= sizeof(text))
        return false;
    for (int i = 0; i < written; ++i)
        output.Put(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
    return true;
}

void PutWideText(WideOutput& output, const WideConversion& conversion, const char16_t* text)
{
    if (text == nullptr)
        text = u"(null)";
    size_t length = std::char_traits<char16_t>::length(text);
    if (conversion.precision >= 0 && static_cast<size_t>(conversion.precision) < length)
        length = static_cast<size_t>(conversion.precision);
    if (!conversion.leftAlign)
        output.PutPadding(conversion.width, length);
    // length never passes the terminator; the analyser does not follow char_traits<char16_t>::length.
    for (size_t i = 0; i < length; ++i)
        output.Put(text[i]); // NOLINT(clang-analyzer-core.CallAndMessage)
    if (conversion.leftAlign)
        output.PutPadding(conversion.width, length);
}

void PutNarrowText(WideOutput& output, const WideConversion& conversion, const char* text)
{
    if (text == nullptr)
        text = "(null)";
    std::u16string converted;
    for (const auto* position = reinterpret_cast<const unsigned char*>(text); *position != '\0';)
    {
        char16_t units[2];
        converted.append(units, static_cast<size_t>(EncodeUtf16(DecodeUtf8(position), units)));
    }
    PutWideText(output, conversion, converted.c_str());
}

// printf over a UTF-16 format: %s and %c take UTF-16, %hs, %S, %hc and %C take UTF-8.
// Returns the length of the full result, or -1 for a format it cannot run.
int64_t FormatWide(char16_t* dst, size_t dstSize, const char16_t* format, va_list args)
{
    WideOutput output(dst, dstSize);
    va_list remaining;
    va_copy(remaining, args);
    bool isValid = true;
    for (const char16_t* position = format; isValid && *position != u'\0';)
    {
        if (*position != u'%')
        {
            output.Put(*position++);
            continue;
        }
        ++position;
        if (*position == u'%')
        {
            output.Put(u'%');
            ++position;
            continue;
        }
        WideConversion conversion;
        if (!ParseWideConversion(position, remaining, conversion))
        {
            isValid = false;
            break;
        }
        const bool isNarrow = IsModifier(conversion, "h") || conversion.letter == 'S' || conversion.letter == 'C';
        if (conversion.letter == 's' || conversion.letter == 'S')
        {
            if (isNarrow)
                PutNarrowText(output, conversion, va_arg(remaining, const char*));
            else
                PutWideText(output, conversion, va_arg(remaining, const char16_t*));
        }
        else if (conversion.letter == 'c' || conversion.letter == 'C')
        {
            const int value = va_arg(remaining, int);
            const char16_t text[2] = {isNarrow ? static_cast<char16_t>(static_cast<unsigned char>(value))
                                               : static_cast<char16_t>(value),
                                      u'\0'};
            WideConversion characterConversion = conversion;
            characterConversion.precision = -1;
            PutWideText(output, characterConversion, text);
        }
        else
        {
            isValid = FormatWideNumber(output, conversion, remaining);
        }
    }
    va_end(remaining);
    output.Terminate();
    return isValid ? static_cast<int64_t>(output.Count()) : -1;
}

// A comparison with a null text has been reported; it goes on with the empty text.
const char* TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

int FoldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}
}

bool AreStringsEqual(const char* lhs, const char* rhs)
{
    ASSERT(lhs != NULL);
    ASSERT(rhs != NULL);
    return std::strcmp(TextOrEmpty(lhs), TextOrEmpty(rhs)) == 0;
}

int StringCompare(const char* lhs, const char* rhs)
{
    ASSERT(lhs != NULL);
    ASSERT(rhs != NULL);
    return std::strcmp(TextOrEmpty(lhs), TextOrEmpty(rhs));
}

int StringCompareNoCase(const char* lhs, const char* rhs)
{
    ASSERT(lhs != NULL);
    ASSERT(rhs != NULL);
    const auto* left = reinterpret_cast<const unsigned char*>(TextOrEmpty(lhs));
    const auto* right = reinterpret_cast<const unsigned char*>(TextOrEmpty(rhs));
    for (;; ++left, ++right)
    {
        const int difference = FoldAscii(*left) - FoldAscii(*right);
        if (difference != 0 || *left == '\0')
            return difference;
    }
}

bool IsStringEmpty(const char* text)
{
    return text[0] == '\0';
}

int32_t GetStringLength(const char* text)
{
    return static_cast<int32_t>(std::strlen(text));
}

int32_t GetWideStringLength(const char16_t* text)
{
    return static_cast<int32_t>(std::char_traits<char16_t>::length(text));
}

const char* StringFind(const char* text, const char* part)
{
    return std::strstr(text, part);
}

char* StringFind(char* text, const char* part)
{
    return std::strstr(text, part);
}

int32_t StringCopy(char* dst, size_t dstSize, const char* src)
{
    ASSERT(dst != src);
    const int32_t result =
        IsSizeValid(dstSize) ? BoundedCopy(dst, dstSize, src, SIZE_MAX) : kStringResultInvalidArgument;
    if (result != kStringResultOk)
        REPORT_ERROR("StringCopy failed. %d", result);
    return result;
}

int32_t StringCopySubstring(char* dst, const char* src, int32_t begin, int32_t count)
{
    ASSERT(dst != src);
    int32_t result = kStringResultOk;
    // A range that starts outside the source would read past its end.
    if (count < 0 || count > 2147483646 || begin < 0 || static_cast<size_t>(begin) > std::strlen(src))
    {
        dst[0] = '\0';
        result = kStringResultInvalidArgument;
    }
    else
    {
        result = BoundedCopy(dst, kStringCopySubstringCapacity, src + begin, static_cast<size_t>(count));
    }
    if (result != kStringResultOk)
        REPORT_ERROR("StringCchCopyNA failed. %d", result);
    return result;
}

int32_t WideStringCopy(char16_t* dst, size_t dstSize, const char16_t* src)
{
    ASSERT(dst != src);
    const int32_t result =
        IsSizeValid(dstSize) ? BoundedCopy(dst, dstSize, src, SIZE_MAX) : kStringResultInvalidArgument;
    if (result != kStringResultOk)
        REPORT_ERROR("WideStringCopy failed. %d", result);
    return result;
}

int32_t WideStringCopy(char16_t* dst, size_t dstSize, const char16_t* src, int32_t begin, int32_t count)
{
    ASSERT(dst != src);
    const int32_t srcLength = GetWideStringLength(src);
    if (begin < 0 || count < 0 || static_cast<int64_t>(begin) + count > srcLength)
    {
        REPORT_ERROR("WideStringCopy out of bounds. Length:%d , Begin:%d , Count:%d", srcLength, begin, count);
        return kStringResultInvalidArgument;
    }
    int32_t result = kStringResultOk;
    if (!IsSizeValid(dstSize))
    {
        result = kStringResultInvalidArgument;
    }
    else if (count > 2147483646)
    {
        dst[0] = u'\0';
        result = kStringResultInvalidArgument;
    }
    else
    {
        result = BoundedCopy(dst, dstSize, src + begin, static_cast<size_t>(count));
    }
    if (result != kStringResultOk)
    {
        REPORT_ERROR("WideStringCopy failed { hr:%x , dstSize:%d , srcLenght:%d , begin:%d , count:%d }",
                     static_cast<unsigned>(result), ReportedSize(dstSize), srcLength, begin, count);
    }
    return result;
}

int32_t StringAppend(char* dst, size_t dstSize, const char* src)
{
    const int32_t srcSize = GetStringLength(src);
    const int32_t result = BoundedAppend(dst, dstSize, src);
    if (result != kStringResultOk)
        REPORT_ERROR("StringAppend failed. hr:%d , dstSize:%d , srcSize:%d", result, ReportedSize(dstSize), srcSize);
    return result;
}

int32_t WideStringAppend(char16_t* dst, size_t dstSize, const char16_t* src)
{
    const int32_t result = BoundedAppend(dst, dstSize, src);
    if (result != kStringResultOk)
        REPORT_ERROR("StringAppend failed. %d", result);
    return result;
}

void StringAppendChar(char* dst, size_t dstSize, char c)
{
    AppendChar(dst, dstSize, c);
}

void WideStringAppendChar(char16_t* dst, size_t dstSize, char16_t c)
{
    AppendChar(dst, dstSize, c);
}

int32_t StringReplace(const char* src, char* dst, size_t dstSize, const char* match, const char* replace)
{
    // Emptying dst first would destroy a source that lies in it.
    if (!ASSERT_AS(!IsSizeValid(dstSize) || !OverlapsBuffer(src, dst, dstSize), "dst != src"))
        return 0;
    StringCopy(dst, dstSize, "");
    if (!IsSizeValid(dstSize))
        return 0;
    // An empty match occurs everywhere without moving the scan on: take the text as it is.
    if (!ASSERT(!IsStringEmpty(match)))
    {
        StringAppend(dst, dstSize, src);
        return 0;
    }
    const size_t matchLength = std::strlen(match);
    int32_t count = 0;
    for (const char* position = src; *position != '\0';)
    {
        if (std::strncmp(position, match, matchLength) == 0)
        {
            StringAppend(dst, dstSize, replace);
            ++count;
            position += matchLength;
        }
        else
        {
            StringAppendChar(dst, dstSize, *position);
            ++position;
        }
    }
    return count;
}

int32_t StringPrintWithVaList(char* dst, size_t dstSize, const char* format, va_list args)
{
    int32_t result = kStringResultOk;
    if (!IsSizeValid(dstSize))
    {
        result = kStringResultInvalidArgument;
    }
    else
    {
        const int written = std::vsnprintf(dst, dstSize, format, args);
        if (written < 0)
        {
            dst[0] = '\0';
            result = kStringResultInsufficientBuffer;
        }
        else if (static_cast<size_t>(written) >= dstSize)
        {
            result = kStringResultInsufficientBuffer;
        }
    }
    if (result != kStringResultOk && g_printFailureNotReported.exchange(false))
        ReportPrintFailure(format, result);
    return result;
}

int32_t StringPrint(char* dst, size_t dstSize, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int32_t result = StringPrintWithVaList(dst, dstSize, format, args);
    va_end(args);
    return result;
}

void WideStringPrintWithVaList(char16_t* dst, const char16_t* format, va_list args)
{
    WideStringPrintWithVaList(dst, kWideStringPrintCapacity, format, args);
}

void WideStringPrintWithVaList(char16_t* dst, size_t dstSize, const char16_t* format, va_list args)
{
    const bool isSizeValid = IsSizeValid(dstSize);
    const int64_t written = isSizeValid ? FormatWide(dst, dstSize, format, args) : -1;
    const bool failed = !isSizeValid || written < 0 || static_cast<size_t>(written) > dstSize - 1;
    ASSERT_AS(!failed, "!FAILED(hr)");
}

void StringTrimLeading(char* text, size_t textSize)
{
    int result = 0;
    if (text == nullptr || !IsSizeValid(textSize))
    {
        result = -1;
    }
    else
    {
        const size_t length = BoundedLength(text, textSize);
        size_t leading = 0;
        while (leading < length && std::strchr(kWhitespaceCharacters, text[leading]) != nullptr)
            ++leading;
        if (leading > 0)
        {
            // Only the text and its terminator move; bytes behind it are never read.
            std::memmove(text, text + leading, length - leading);
            text[length - leading] = '\0';
        }
    }
    ASSERT(result == 0);
}

void StringTrimTrailing(char* text, const char* set)
{
    for (size_t length = std::strlen(text); length > 0; --length)
    {
        if (std::strchr(set, text[length - 1]) == nullptr)
            return;
        text[length - 1] = '\0';
    }
}

int32_t ConvertUtf8ToUtf16(char16_t* dst, int32_t dstCount, const char* src)
{
    int32_t errorCode = 0;
    int32_t needed = 0;
    if (src == nullptr || dstCount < 0 || (dst == nullptr && dstCount > 0))
    {
        errorCode = kConversionErrorInvalidParameter;
    }
    else
    {
        const auto* position = reinterpret_cast<const unsigned char*>(src);
        int64_t units = 1;
        while (*position != '\0')
            units += DecodeUtf8(position) >= 0x10000 ? 2 : 1;
        if (units > static_cast<int64_t>(kMaxStringSize))
            errorCode = kConversionErrorInvalidParameter;
        else
            needed = static_cast<int32_t>(units);
        if (errorCode == 0 && dstCount == 0)
            return needed;
        if (errorCode == 0 && needed > dstCount)
            errorCode = kConversionErrorInsufficientBuffer;
    }
    if (errorCode != 0)
    {
        if (dst != nullptr && dstCount > 0)
            dst[0] = u'\0';
        REPORT_ERROR("Failed to convert from Utf8 to Utf16: %d", errorCode);
        return 0;
    }
    const auto* position = reinterpret_cast<const unsigned char*>(src);
    char16_t* out = dst;
    while (*position != '\0')
        out += EncodeUtf16(DecodeUtf8(position), out);
    *out = u'\0';
    return needed;
}

bool ConvertUtf16ToUtf8(char* dst, int32_t dstSize, const char16_t* src)
{
    const int32_t dstBufferSize = dstSize;
    if (!ASSERT(dstBufferSize > 0))
        return false;
    int64_t needed = 1;
    for (const char16_t* position = src; *position != u'\0';)
    {
        char encoded[4];
        needed += EncodeUtf8(DecodeUtf16(position), encoded);
    }
    if (needed > dstBufferSize)
    {
        dst[0] = '\0';
        ReportUtf16ToUtf8Failure(src);
        return false;
    }
    char* out = dst;
    for (const char16_t* position = src; *position != u'\0';)
        out += EncodeUtf8(DecodeUtf16(position), out);
    *out = '\0';
    return true;
}

bool StringToBool(const char* text, bool& value)
{
    const char* lhs = text;
    if (!ASSERT(lhs != NULL))
        return false;
    if (std::strcmp(text, "true") == 0)
    {
        value = true;
        return true;
    }
    if (std::strcmp(text, "false") == 0)
    {
        value = false;
        return true;
    }
    return false;
}

bool IsStringZero(const char* text)
{
    const char* lhs = text;
    if (!ASSERT(lhs != NULL))
        return false;
    return std::strcmp(text, "0") == 0 || std::strcmp(text, "-0") == 0;
}

void Int64ToString(FixedString<256>& out, int64_t value)
{
    out.Format("%" PRId64, value);
}

void MakeIndentString(FixedString<256>& out)
{
    out.Clear();
    for (int32_t level = 0; level < g_windowTraceDepth; ++level)
    {
        // Past the capacity every further level would only repeat the same report.
        if (StringAppend(out.GetBuffer(), static_cast<size_t>(out.Capacity()), "  ") != kStringResultOk)
            break;
    }
}
