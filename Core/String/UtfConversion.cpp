// The UTF-8 and UTF-16 conversions of StringLib.h.
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/String/Utf.h"
#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
constexpr int kConversionReportLineLength = 32;

// Dumps the source as hex, 32 code units to a line, since the text itself could not be converted
// for the message.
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
            // The low byte comes first whatever the host's byte order: U+20AC prints as "ac 20 ".
            StringPrint(pair, sizeof(pair), "%02x %02x ", unit & 0xFFu, (unit >> 8) & 0xFFu);
            report.Append(pair);
        }
        report.Append("\n");
    }
    REPORT_ERROR("Failed to convert from Utf16 to Utf8. %s", report.GetBuffer());
}
}

// Works in two passes over src: the first counts the units and settles every error, the second
// writes. A buffer that is too small therefore ends up empty, never holding part of the text.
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
        // Starts at 1 for the terminator and counts in 64 bits, so the limit check below sees the
        // true total. An 'a' followed by U+1F600 needs 1 + 1 + 2 = 4 units.
        int64_t units = 1;
        while (*position != '\0')
            units += Utf::DecodeUtf8(position) >= 0x10000 ? 2 : 1;
        if (units > static_cast<int64_t>(kMaxStringSize))
            errorCode = kConversionErrorInvalidParameter;
        else
            needed = static_cast<int32_t>(units);
        // The size query leaves before the capacity check, which a dstCount of 0 would always
        // fail.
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
    // The counting pass moved its own pointer to the end, so decoding restarts at src. The same
    // decoder yields the same units, which is why this loop needs no bounds check.
    const auto* position = reinterpret_cast<const unsigned char*>(src);
    char16_t* out = dst;
    while (*position != '\0')
        out += Utf::EncodeUtf16(Utf::DecodeUtf8(position), out);
    *out = u'\0';
    return needed;
}

bool ConvertUtf16ToUtf8(char* dst, int32_t dstSize, const char16_t* src)
{
    const int32_t dstBufferSize = dstSize;
    // Without room for even a terminator, dst is left untouched.
    if (!ASSERT(dstBufferSize > 0))
        return false;
    int64_t needed = 1;
    for (const char16_t* position = src; *position != u'\0';)
    {
        // Scratch space for the longest UTF-8 form; only the returned length is used in this pass.
        char encoded[4];
        needed += Utf::EncodeUtf8(Utf::DecodeUtf16(position), encoded);
    }
    if (needed > dstBufferSize)
    {
        dst[0] = '\0';
        ReportUtf16ToUtf8Failure(src);
        return false;
    }
    char* out = dst;
    for (const char16_t* position = src; *position != u'\0';)
        out += Utf::EncodeUtf8(Utf::DecodeUtf16(position), out);
    *out = '\0';
    return true;
}
