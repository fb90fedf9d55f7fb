// Free functions over zero-terminated character buffers that the caller owns.
// Text is UTF-8 in char buffers; UTF-16 (char16_t) is used only where a text
// crosses into a UTF-16 interface. Every bounded operation takes the
// destination's size in characters including the terminator, never writes past
// it, always leaves the destination terminated, cuts what does not fit and
// reports the cut; nothing throws. Copies are safe when source and destination
// overlap.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

template <int N>
class FixedString;

// Result codes of the bounded copy, append and print operations.
constexpr int32_t kStringResultOk = 0;
constexpr int32_t kStringResultInsufficientBuffer = -2147024774; // 0x8007007A
constexpr int32_t kStringResultInvalidArgument = -2147024809;    // 0x80070057

// A size of 0 or one above this is invalid.
constexpr size_t kMaxStringSize = 2147483647;

// Error codes of the UTF conversions, as the system's converter reports them.
constexpr int32_t kConversionErrorInvalidParameter = 87;
constexpr int32_t kConversionErrorInsufficientBuffer = 122;

// Leading and trailing whitespace of trimming and list parsing.
constexpr const char* kWhitespaceCharacters = " \t\n\r\n";

// The one empty text that empty strings point to instead of allocating. Never written.
extern char g_sharedEmptyString[1];

// Depth of the window tree's debug trace; the window tree raises and lowers it.
extern int32_t g_windowTraceDepth;

// Comparisons assert on a null text and then take it as the empty text.
bool AreStringsEqual(const char* lhs, const char* rhs);
int StringCompare(const char* lhs, const char* rhs);
// Only ASCII letters are folded, whatever the locale.
int StringCompareNoCase(const char* lhs, const char* rhs);

bool IsStringEmpty(const char* text);
// The C locale's white space, whatever locale the process runs in.
inline bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
int32_t GetStringLength(const char* text);
int32_t GetWideStringLength(const char16_t* text);
// First occurrence of part in text, or null.
const char* StringFind(const char* text, const char* part);
char* StringFind(char* text, const char* part);

int32_t StringCopy(char* dst, size_t dstSize, const char* src);
// dst holds 256 characters; takes at most count characters of src from src + begin.
constexpr int kStringCopySubstringCapacity = 256;
int32_t StringCopySubstring(char* dst, const char* src, int32_t begin, int32_t count);
int32_t WideStringCopy(char16_t* dst, size_t dstSize, const char16_t* src);
// Copies count characters of src from index begin; a range outside src leaves dst untouched.
int32_t WideStringCopy(char16_t* dst, size_t dstSize, const char16_t* src, int32_t begin, int32_t count);

int32_t StringAppend(char* dst, size_t dstSize, const char* src);
int32_t WideStringAppend(char16_t* dst, size_t dstSize, const char16_t* src);
void StringAppendChar(char* dst, size_t dstSize, char c);
void WideStringAppendChar(char16_t* dst, size_t dstSize, char16_t c);

// Builds in dst the text of src with every occurrence of match replaced, left to
// right without overlap; returns the number of replacements. match must not be empty.
int32_t StringReplace(const char* src, char* dst, size_t dstSize, const char* match, const char* replace);

// printf into at most dstSize - 1 characters; the first failure of the run is reported.
int32_t StringPrintWithVaList(char* dst, size_t dstSize, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
int32_t StringPrint(char* dst, size_t dstSize, const char* format, ...) __attribute__((format(printf, 3, 4)));

// printf over UTF-16 texts (no compiler format check exists for char16_t formats). %s and %c
// take UTF-16 arguments, %hs and %S a UTF-8 one. A cut result asserts "!FAILED(hr)".
constexpr int kWideStringPrintCapacity = 129;
void WideStringPrintWithVaList(char16_t* dst, const char16_t* format, va_list args);
void WideStringPrintWithVaList(char16_t* dst, size_t dstSize, const char16_t* format, va_list args);

// In place; textSize is the buffer's size in characters.
void StringTrimLeading(char* text, size_t textSize);
void StringTrimTrailing(char* text, const char* set);

// Converts src with its terminator. With dstCount 0 nothing is written and the count that
// a conversion needs is returned, so a caller can size its buffer for a text of any length.
// Returns the UTF-16 characters written including the terminator, 0 on failure.
// Malformed UTF-8 becomes U+FFFD.
int32_t ConvertUtf8ToUtf16(char16_t* dst, int32_t dstCount, const char* src);
// Converts src with its terminator into dstSize bytes; a lone surrogate becomes U+FFFD.
// On failure dst is emptied and the source's code units are reported.
bool ConvertUtf16ToUtf8(char* dst, int32_t dstSize, const char16_t* src);

// Exactly "true" or "false"; anything else leaves value unchanged and answers false.
bool StringToBool(const char* text, bool& value);
// Exactly "0" or "-0": tells a written zero from text that atoi could not read.
bool IsStringZero(const char* text);
inline bool StringIsZero(const char* text)
{
    return IsStringZero(text);
}

void Int64ToString(FixedString<256>& out, int64_t value);
// Two blanks per level of g_windowTraceDepth.
void MakeIndentString(FixedString<256>& out);
