// Writes text to a file descriptor from a signal handler: no allocation, no stdio and no
// locks, numbers formatted by hand into a buffer held in place. Also the bounded text
// copies the crash handler prepares its texts with. Every operation is async-signal-safe.
#pragma once

#include <cstddef>
#include <cstdint>

class SignalSafeWriter
{
public:
    static constexpr size_t kBufferSize = 4096;

    explicit SignalSafeWriter(int fileDescriptor);
    // Flushes what is left.
    ~SignalSafeWriter();
    SignalSafeWriter(const SignalSafeWriter&) = delete;
    SignalSafeWriter& operator=(const SignalSafeWriter&) = delete;

    void Text(const char* text);
    void Bytes(const char* data, size_t size);
    void Char(char c);
    void Decimal(int64_t value);
    // "0x" and sixteen hexadecimal digits.
    void Hex(uint64_t value);
    // "0x" and the digits without leading zeros.
    void ShortHex(uint64_t value);
    void Flush();
    // True once a write failed; what followed was dropped.
    bool HasFailed() const { return hasFailed; }

    // Copies text after the text already in destination, cut to capacity - 1 characters;
    // false when it was cut.
    static bool Append(char* destination, size_t capacity, const char* text);
    // The length of a text.
    static size_t Length(const char* text);
    static bool AreEqual(const char* a, const char* b, size_t count);
    // Reads a hexadecimal number at text, advancing text past it.
    static uint64_t ParseHex(const char*& text);

private:
    int fileDescriptor;
    char buffer[kBufferSize];
    size_t used = 0;
    bool hasFailed = false;
};
