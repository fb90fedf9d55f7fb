#include "Core/String/DynamicString.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
constexpr int kFormatCapacity = 512;

using PreviousStorage = std::unique_ptr<char[]>;

// Occurrences as StringReplace finds them: left to right, without overlap.
int64_t CountMatches(const char* text, const char* match)
{
    const size_t matchLength = std::strlen(match);
    int64_t count = 0;
    for (const char* position = text; *position != '\0';)
    {
        if (std::strncmp(position, match, matchLength) == 0)
        {
            ++count;
            position += matchLength;
        }
        else
        {
            ++position;
        }
    }
    return count;
}

void ReportAppendCountFailure()
{
    ASSERT_AS(false, "strncat_s(dst, dstSize, src, srcCount) == 0");
}
}

DynamicString::DynamicString()
    : buffer(g_sharedEmptyString)
    , bufferSize(0)
{
}

DynamicString::DynamicString(const DynamicString& other)
    : DynamicString()
{
    Append(other.buffer);
}

DynamicString::DynamicString(const DynamicString& first, const DynamicString& second)
    : DynamicString()
{
    Append(first.buffer);
    Append(second.buffer);
}

DynamicString::~DynamicString()
{
    if (IsOnHeap())
        delete[] buffer;
}

DynamicString& DynamicString::operator=(const DynamicString& other)
{
    if (this == &other)
        return *this;
    if (buffer != other.buffer)
    {
        Clear();
        Append(other.buffer);
    }
    return *this;
}

bool DynamicString::OwnsStorage() const
{
    return buffer != g_sharedEmptyString;
}

bool DynamicString::IsInStorage(const char* text) const
{
    if (!OwnsStorage())
        return false;
    const auto begin = reinterpret_cast<uintptr_t>(buffer);
    const auto address = reinterpret_cast<uintptr_t>(text);
    return address >= begin && address < begin + static_cast<uintptr_t>(bufferSize);
}

int32_t DynamicString::Length() const
{
    return GetStringLength(buffer);
}

// Inline: the first storage of most strings lies inside them, which needs no more than this.
inline char* DynamicString::Grow(int64_t needed, bool keepsText)
{
    if (needed <= bufferSize)
        return nullptr;
    // Heap storage is only ever larger than the inline one, so it never moves back inside; the text
    // to keep is the empty one unless the storage already lies inside.
    if (needed <= kInlineCapacity)
    {
        if (!keepsText || buffer != inlineText)
            inlineText[0] = '\0';
        buffer = inlineText;
        bufferSize = static_cast<int32_t>(needed);
        return nullptr;
    }
    return GrowOnHeap(needed, keepsText);
}

char* DynamicString::GrowOnHeap(int64_t needed, bool keepsText)
{
    if (!ASSERT(needed <= static_cast<int64_t>(kMaxStringSize)))
        return nullptr;
    char* storage = new char[static_cast<size_t>(needed)];
    if (!keepsText)
        storage[0] = '\0';
    else
        StringCopy(storage, static_cast<size_t>(needed), buffer);
    char* previous = IsOnHeap() ? buffer : nullptr;
    buffer = storage;
    bufferSize = static_cast<int32_t>(needed);
    return previous;
}

void DynamicString::Clear()
{
    if (!OwnsStorage())
    {
        ASSERT(bufferSize == 0);
        return;
    }
    ASSERT(buffer != NULL);
    ASSERT(bufferSize > 0);
    buffer[0] = '\0';
}

void DynamicString::Append(const char* text)
{
    const int32_t textLength = GetStringLength(text);
    if (textLength == 0)
        return;
    // The text may be this string's own. Heap storage grown out of stays readable until the append
    // is done; storage inside the string grows where it is, so its text is taken out first.
    char ownText[kInlineCapacity];
    if (buffer == inlineText && IsInStorage(text))
    {
        std::memcpy(ownText, text, static_cast<size_t>(textLength) + 1);
        text = ownText;
    }
    PreviousStorage previous(Grow(static_cast<int64_t>(Length()) + textLength + 1));
    StringAppend(buffer, static_cast<size_t>(bufferSize), text);
}

void DynamicString::AppendCount(const char* text, int32_t count)
{
    if (count < 0 || text == nullptr)
    {
        ReportAppendCountFailure();
        return;
    }
    const int32_t length = Length();
    PreviousStorage previous(Grow(static_cast<int64_t>(length) + count + 1));
    const size_t taken = strnlen(text, static_cast<size_t>(count));
    if (static_cast<int64_t>(length) + static_cast<int64_t>(taken) + 1 > bufferSize)
    {
        ReportAppendCountFailure();
        return;
    }
    std::memmove(buffer + length, text, taken);
    buffer[static_cast<size_t>(length) + taken] = '\0';
}

int32_t DynamicString::AssignCount(const char* text, int32_t count)
{
    if (IsInStorage(text) && count > 0)
        return AssignOwnText(text, count);
    if (count < 0 || text == nullptr)
    {
        Clear();
        ReportAppendCountFailure();
        return 0;
    }
    // The append of AppendCount to the cleared text, which has nothing to keep: binary archives assign
    // every text they read this way. The text is written over whatever the storage held, so it is
    // cleared only when the text cannot be stored; no part of it lies in storage grown out of, which
    // is released at once.
    delete[] Grow(static_cast<int64_t>(count) + 1, false);
    const size_t taken = strnlen(text, static_cast<size_t>(count));
    if (static_cast<int64_t>(taken) + 1 > bufferSize)
    {
        Clear();
        ReportAppendCountFailure();
        return 0;
    }
    std::memcpy(buffer, text, taken);
    buffer[taken] = '\0';
    return static_cast<int32_t>(taken);
}

[[gnu::noinline]] int32_t DynamicString::AssignOwnText(const char* text, int32_t count)
{
    // Clearing would overwrite the text to assign: take it out first.
    const size_t taken = strnlen(text, static_cast<size_t>(count));
    std::unique_ptr<char[]> copy(new char[taken + 1]);
    std::memcpy(copy.get(), text, taken);
    copy[taken] = '\0';
    Clear();
    AppendCount(copy.get(), count);
    return Length();
}

void DynamicString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatWithVaList(format, args);
    va_end(args);
}

void DynamicString::FormatWithVaList(const char* format, va_list args)
{
    ASSERT(format != buffer);
    char text[kFormatCapacity];
    StringPrintWithVaList(text, sizeof(text), format, args);
    Clear();
    Append(text);
}

void DynamicString::Replace(const char* match, const char* replace)
{
    if (!OwnsStorage())
        return;
    int64_t resultSize = bufferSize;
    if (!IsStringEmpty(match))
    {
        const int64_t lengthChange = static_cast<int64_t>(GetStringLength(replace)) - GetStringLength(match);
        const int64_t needed = Length() + CountMatches(buffer, match) * lengthChange + 1;
        if (needed > resultSize && needed <= static_cast<int64_t>(kMaxStringSize))
            resultSize = needed;
    }
    std::unique_ptr<char[]> result(new char[static_cast<size_t>(resultSize)]);
    StringReplace(buffer, result.get(), static_cast<size_t>(resultSize), match, replace);
    if (resultSize > kInlineCapacity && resultSize > bufferSize)
    {
        if (IsOnHeap())
            delete[] buffer;
        buffer = result.release();
        bufferSize = static_cast<int32_t>(resultSize);
    }
    else if (resultSize > bufferSize)
    {
        StringCopy(inlineText, static_cast<size_t>(resultSize), result.get());
        buffer = inlineText;
        bufferSize = static_cast<int32_t>(resultSize);
    }
    else
    {
        StringCopy(buffer, static_cast<size_t>(bufferSize), result.get());
    }
}
