// A string for texts of unknown length. Every empty string shares one static
// empty text and owns nothing; storage grows to exactly the size needed and is
// never shrunk by clearing, so a cleared string is reused without allocating.
// Storage of at most kInlineCapacity characters lies inside the string itself, so
// that short texts (names, keys, most texts read from data) take no heap block;
// its size is the same wherever it lies. The text of a string that is copied
// byte for byte would then point into the original: strings are copied only by
// their copy constructor and assignment.
#pragma once

#include <cstdarg>
#include <cstdint>

class DynamicString
{
public:
    DynamicString();
    DynamicString(const DynamicString& other);
    // The concatenation of first and second.
    DynamicString(const DynamicString& first, const DynamicString& second);
    ~DynamicString();

    DynamicString& operator=(const DynamicString& other);

    // Empties the text and keeps the storage.
    void Clear();
    void Append(const char* text);
    // Appends at most count characters of text; the storage grows to the current length +
    // count + 1 first, whatever the text's real length.
    void AppendCount(const char* text, int32_t count);
    // The text's first count characters, up to a zero byte; the length of the text it then holds.
    int32_t AssignCount(const char* text, int32_t count);
    // At most 511 characters; a longer result is cut and reported.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatWithVaList(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    // Replaces every occurrence of match, growing the storage when the result is longer.
    void Replace(const char* match, const char* replace);

    bool IsEmpty() const { return buffer[0] == '\0'; }
    int32_t Length() const;
    const char* GetBuffer() const { return buffer; }
    operator const char*() const { return buffer; }
    // Characters of owned storage including the terminator; 0 while on the shared empty text.
    int32_t GetBufferSize() const { return bufferSize; }

    // Storage up to this size lies inside the string; larger storage is a heap block.
    static constexpr int32_t kInlineCapacity = 20;

private:
    bool OwnsStorage() const;
    bool IsOnHeap() const { return OwnsStorage() && buffer != inlineText; }
    bool IsInStorage(const char* text) const;
    // Grows the storage to exactly needed characters when it is smaller, keeping the text unless
    // keepsText is false (the new storage then holds the empty text). Returns the heap storage grown
    // out of, for the caller to free once it has read any text that lies in it; null when there is
    // none. Storage inside the string that grows and still fits stays where it is.
    char* Grow(int64_t needed, bool keepsText = true);
    // The part of Grow that takes heap storage.
    char* GrowOnHeap(int64_t needed, bool keepsText);
    // AssignCount of a text that lies in this string's own storage.
    int32_t AssignOwnText(const char* text, int32_t count);

    char* buffer;
    int32_t bufferSize;
    // Not initialised until it is the storage.
    char inlineText[kInlineCapacity];
};
