// The UTF-16 counterpart of FixedString: N char16_t characters held in place,
// terminator included, copied with the bounded UTF-16 operations. Text entry
// uses 257 characters, formatted UTF-16 texts 129.
#pragma once

#include "Core/String/StringLib.h"

#include <cstdarg>
#include <cstdint>

template <int N>
class FixedWideString
{
    static_assert(N > 0, "a fixed string holds at least its terminator");

public:
    static constexpr int32_t kCapacity = N;

    FixedWideString() = default;
    FixedWideString(const FixedWideString& other) = default;

    // Copies the text; a longer one is cut and reported.
    FixedWideString(const char16_t* text) { WideStringCopy(buffer, N, text); }

    FixedWideString& operator=(const FixedWideString& other)
    {
        if (this != &other)
            WideStringCopy(buffer, N, other.buffer);
        return *this;
    }

    FixedWideString& operator=(const char16_t* text)
    {
        WideStringCopy(buffer, N, text);
        return *this;
    }

    // %s takes UTF-16 texts, %hs UTF-8 ones; a cut result asserts "!FAILED(hr)".
    const char16_t* Format(const char16_t* format, ...)
    {
        va_list args;
        va_start(args, format);
        WideStringPrintWithVaList(buffer, N, format, args);
        va_end(args);
        return buffer;
    }

    void Clear() { buffer[0] = u'\0'; }
    bool IsEmpty() const { return buffer[0] == u'\0'; }
    int32_t Length() const { return GetWideStringLength(buffer); }
    static constexpr int32_t Capacity() { return N; }

    char16_t* GetBuffer() { return buffer; }
    const char16_t* GetBuffer() const { return buffer; }
    operator const char16_t*() const { return buffer; }

private:
    char16_t buffer[N] = {};
};
