/*
 * Formats text into a caller's buffer, first taking a copy of the format when it lies in that same
 * buffer.
 */
#include "Core/String/FixedString.h"

#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstring>
#include <memory>

void FormatFixedString(char* buffer, int32_t capacity, const char* format, va_list args)
{
    // Compared as integers, since ordering pointers into unrelated objects is not defined by the
    // language.
    const auto bufferBegin = reinterpret_cast<uintptr_t>(buffer);
    const auto formatAddress = reinterpret_cast<uintptr_t>(format);
    const bool isFormatInBuffer = formatAddress >= bufferBegin && formatAddress < bufferBegin + capacity;
    if (!isFormatInBuffer)
    {
        buffer[0] = '\0';
        StringPrintWithVaList(buffer, static_cast<size_t>(capacity), format, args);
        return;
    }

    // Formatting a buffer from its own text would read what it is overwriting.
    ASSERT(format != buffer);
    const size_t formatSize = std::strlen(format) + 1;
    std::unique_ptr<char[]> formatCopy(new char[formatSize]);
    std::memcpy(formatCopy.get(), format, formatSize);
    // Only after the copy: with format equal to buffer, this would empty the format.
    buffer[0] = '\0';
    StringPrintWithVaList(buffer, static_cast<size_t>(capacity), formatCopy.get(), args);
}
