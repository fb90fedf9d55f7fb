/*
 * Bounded copying, appending, replacing, formatting and trimming on raw character buffers. The
 * copies and appends check the buffer's size, pass through BoundedCopy, and both report and return
 * a failure; a text that does not fit is cut and still terminated. StringReplace and
 * MakeIndentString build on the appends, so an overflow there is reported by the append beneath.
 * Sizes count characters with the terminator included, not bytes. The only shared state changed
 * here is g_printFailureNotReported, which the first failed print clears.
 */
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

bool IsSizeValid(size_t size)
{
    // A size of 0 leaves no room even for a terminator.
    return size != 0 && size <= kMaxStringSize;
}

int32_t ReportedSize(size_t size)
{
    return static_cast<int32_t>(size);
}

template <typename Char>
size_t BoundedLength(const Char* text, size_t limit)
{
    // Never reads past limit; a result equal to limit means that no terminator was found before
    // it.
    size_t length = 0;
    while (length < limit && text[length] != Char(0))
        ++length;
    return length;
}

// Narrow texts are measured by the library, which reads whole words at a time.
size_t BoundedLength(const char* text, size_t limit)
{
    return strnlen(text, limit);
}

// The copy step under every bounded copy and append: takes characters of src while
// fewer than limit were taken and src has not ended, into room characters of dst.
// When the room runs out the last character gives way to the terminator. The length
// is found before anything moves, so overlapping buffers copy correctly.
template <typename Char>
int32_t BoundedCopy(Char* dst, size_t room, const Char* src, size_t limit)
{
    // With no room, room - 1 below would wrap around.
    if (room == 0)
        return kStringResultInvalidArgument;
    // Looking at no more than room characters is enough to tell a fit from a cut: for room 4,
    // "abc" gives 3 and fits with its terminator, while "abcd" gives 4 and is cut to "abc".
    const size_t available = BoundedLength(src, limit < room ? limit : room);
    if (available == room)
    {
        // g++ 12 at -O3, inlining the copy of a literal shorter than the room, warns that this
        // move reads past the literal (-Warray-bounds, -Wstringop-overread), though the branch is
        // taken only when src holds at least room characters.
        // clang knows no -Wstringop-overread, so only g++ is told.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
        std::memmove(dst, src, (room - 1) * sizeof(Char));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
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
    // A dst without a terminator within dstSize has no end to append at; it is refused and left
    // unchanged.
    const size_t end = BoundedLength(dst, dstSize);
    if (end == dstSize)
        return kStringResultInvalidArgument;
    // The remaining room includes the old terminator, which gets overwritten: "ab" in a buffer of
    // 5 leaves 3, enough for two more characters and the new terminator.
    return BoundedCopy(dst + end, dstSize - end, src, SIZE_MAX);
}

template <typename Char>
void AppendChar(Char* dst, size_t dstSize, Char c)
{
    // end is the index of the new terminator. In a buffer of 4, "ab" gives 3 and passes, while
    // "abc" gives 4 and is reported with dst unchanged. An unterminated dst gives dstSize + 1 and
    // is refused as well.
    const size_t end = BoundedLength(dst, dstSize) + 1;
    if (!ASSERT(end < dstSize))
        return;
    dst[end - 1] = c;
    dst[end] = Char(0);
}

bool OverlapsBuffer(const void* text, const void* buffer, size_t bufferBytes)
{
    // The addresses are compared as integers because ordering pointers into different objects is
    // not dependable. Testing the lower bound first keeps the subtraction from wrapping.
    const auto begin = reinterpret_cast<uintptr_t>(buffer);
    const auto address = reinterpret_cast<uintptr_t>(text);
    return address >= begin && address - begin < bufferBytes;
}

void ReportPrintFailure(const char* format, int32_t result)
{
    // The format goes out as an argument; doubling its '%' keeps it readable to any hook
    // that formats the text again.
    char formatText[kPrintFailureFormatCapacity];
    // A format beyond 255 characters is cut here, and doubling the '%' can cut it once more;
    // either cut makes reports of its own.
    StringCopy(formatText, sizeof(formatText), format);
    char escaped[kPrintFailureFormatCapacity];
    StringReplace(formatText, escaped, sizeof(escaped), "%", "%%");
    StringCopy(formatText, sizeof(formatText), escaped);
    REPORT_ERROR("StringPrintWithVaList failed (hr=%d) : '%s'", result, formatText);
}

// A comparison with a null text has been reported; it goes on with the empty text.
const char* TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// Takes an unsigned char, so bytes above 127 stay positive. Only A to Z fold, independent of the
// locale.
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
        // Testing *left alone finds the end of both texts: with no difference both bytes are zero,
        // as no other byte folds to zero. "Ab" against "aC" stops at the second character with 'b'
        // - 'c' = -1.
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
    // Only a report: the copy still runs, and a text that fits is left as it was.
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
        // Empties dst, so a caller that ignores the result reads no stale text.
        dst[0] = '\0';
        result = kStringResultInvalidArgument;
    }
    else
    {
        // No size is passed in, so dst must have room for kStringCopySubstringCapacity characters.
        // A count that runs past the source's end is accepted; the copy stops at the terminator.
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
    // The sum is formed in 64 bits because begin + count could overflow 32. Unlike in
    // StringCopySubstring, a range past the source's end is refused: length 5, begin 3 and count 3
    // give 6, and dst stays untouched.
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
    // Measured before the append, which would change the length of a src lying in dst.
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
    // The appends below need a terminated dst to find its end. A refused size is reported by this
    // call, so the return that follows is silent.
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
    // The scan reads src only, so inserted text is never matched again, and matches do not
    // overlap: "aaa" with match "aa" and replacement "b" gives "ba" and a count of 1. Matches
    // found after dst is full still count.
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
        // A negative result is a formatting error, after which the buffer's content cannot be
        // relied on.
        if (written < 0)
        {
            dst[0] = '\0';
            result = kStringResultInsufficientBuffer;
        }
        else if (static_cast<size_t>(written) >= dstSize)
        {
            // written is the length the whole text needs without its terminator: 4 characters for
            // a buffer of 4 are already too many, and vsnprintf has kept 3 and terminated them.
            result = kStringResultInsufficientBuffer;
        }
    }
    // exchange returns true to one thread only, and it runs only after a failure, so successful
    // prints do not use up the report.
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
        // strchr also finds the terminator of its set, so without the length test the text's own
        // end would count as whitespace.
        while (leading < length && std::strchr(kWhitespaceCharacters, text[leading]) != nullptr)
            ++leading;
        if (leading > 0)
        {
            // Only the text and its terminator move; bytes behind it are never read.
            std::memmove(text, text + leading, length - leading);
            // For two spaces and "ab", length is 4 and leading 2: two characters move to the front
            // and text[2] becomes the end.
            text[length - leading] = '\0';
        }
    }
    ASSERT(result == 0);
}

void StringTrimTrailing(char* text, const char* set)
{
    // Cuts one character a pass; a text made only of characters from set ends up empty.
    for (size_t length = std::strlen(text); length > 0; --length)
    {
        if (std::strchr(set, text[length - 1]) == nullptr)
            return;
        text[length - 1] = '\0';
    }
}

bool StringToBool(const char* text, bool& value)
{
    const char* lhs = text;
    if (!ASSERT(lhs != NULL))
        return false;
    // The match is exact and case-sensitive. For any other text value keeps what the caller put
    // there.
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
    // Only these two spellings count: "00", "+0" and "0.0" give false.
    return std::strcmp(text, "0") == 0 || std::strcmp(text, "-0") == 0;
}

void Int64ToString(FixedString<256>& out, int64_t value)
{
    // PRId64 supplies the platform's length modifier for int64_t. The longest result, the smallest
    // value, takes 20 characters and fits easily.
    out.Format("%" PRId64, value);
}

void MakeIndentString(FixedString<256>& out)
{
    out.Clear();
    // Each level adds two spaces, so a depth of 3 gives six; zero or less leaves out empty.
    for (int32_t level = 0; level < g_windowTraceDepth; ++level)
    {
        // Past the capacity every further level would only repeat the same report.
        if (StringAppend(out.GetBuffer(), static_cast<size_t>(out.Capacity()), "  ") != kStringResultOk)
            break;
    }
}
