// A character buffer of N characters held in place (the terminator included, so
// it holds at most N - 1 characters). Copies and formatting cut at the capacity
// and report the cut. Names and values use 256 characters, file paths 261,
// report and log lines 2049.
#pragma once

#include "Core/String/StringLib.h"

#include <cstdarg>
#include <cstdint>

// Formats into buffer (capacity characters) through StringPrintWithVaList. A format that
// lies inside the buffer asserts "format != buffer" and is formatted from a copy.
void FormatFixedString(char* buffer, int32_t capacity, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

template <int N>
class FixedString
{
    static_assert(N > 0, "a fixed string holds at least its terminator");

public:
    static constexpr int32_t kCapacity = N;

    FixedString() = default;
    FixedString(const FixedString& other) = default;

    // Copies the text; a longer one is cut and reported.
    FixedString(const char* text) { StringCopy(buffer, N, text); }

    // With arguments the text is a format; a lone text is copied, never taken as a format
    // (the copying constructor wins a one-argument call as the non-template).
    template <int = 0>
    __attribute__((format(printf, 2, 3))) FixedString(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        FormatFixedString(buffer, N, format, args);
        va_end(args);
    }

    FixedString& operator=(const FixedString& other)
    {
        if (this != &other)
            StringCopy(buffer, N, other.buffer);
        return *this;
    }

    FixedString& operator=(const char* text)
    {
        StringCopy(buffer, N, text);
        return *this;
    }

    const char* Format(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        FormatFixedString(buffer, N, format, args);
        va_end(args);
        return buffer;
    }

    const char* FormatWithVaList(const char* format, va_list args) __attribute__((format(printf, 2, 0)))
    {
        FormatFixedString(buffer, N, format, args);
        return buffer;
    }

    void Clear() { buffer[0] = '\0'; }
    bool IsEmpty() const { return buffer[0] == '\0'; }
    int32_t Length() const { return GetStringLength(buffer); }
    static constexpr int32_t Capacity() { return N; }

    char* GetBuffer() { return buffer; }
    const char* GetBuffer() const { return buffer; }
    operator const char*() const { return buffer; }

private:
    // Zeroed whole, so a string written out as its full buffer carries no stale bytes.
    char buffer[N] = {};
};
