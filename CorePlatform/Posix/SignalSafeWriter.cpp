/*
 * Gathers text in a fixed buffer and hands it to write() when the buffer is full, on Flush and on
 * destruction. Text, Char and the number methods all end in Bytes, so the check for room is made
 * there alone. The static helpers work only on the caller's memory.
 */
#include "CorePlatform/Posix/SignalSafeWriter.h"

#include <cerrno>
#include <unistd.h>

SignalSafeWriter::SignalSafeWriter(int descriptor)
    : fileDescriptor(descriptor)
{
}

SignalSafeWriter::~SignalSafeWriter()
{
    Flush();
}

void SignalSafeWriter::Flush()
{
    size_t written = 0;
    // write() may take only a part, so the loop goes on behind it. A failure is remembered and
    // keeps later flushes from writing.
    while (written < used && !hasFailed)
    {
        const ssize_t result = write(fileDescriptor, buffer + written, used - written);
        if (result > 0)
            written += static_cast<size_t>(result);
        else if (result < 0 && errno == EINTR)
            continue;
        else
            hasFailed = true;
    }
    // Emptied after a failure too, so that Bytes has room again.
    used = 0;
}

void SignalSafeWriter::Bytes(const char* data, size_t size)
{
    for (size_t i = 0; i < size; ++i)
    {
        if (used == kBufferSize)
            Flush();
        buffer[used++] = data[i];
    }
}

void SignalSafeWriter::Text(const char* text)
{
    if (text != nullptr)
        Bytes(text, Length(text));
}

void SignalSafeWriter::Char(char c)
{
    Bytes(&c, 1);
}

void SignalSafeWriter::Decimal(int64_t value)
{
    char digits[24];
    size_t count = 0;
    // Negated digit by digit, so that the smallest value needs no positive counterpart.
    const bool isNegative = value < 0;
    // Runs at least once, so that 0 gives one digit.
    do
    {
        // The remainder has the sign of the value: -123 gives -3, -2 and -1, kept as 3, 2, 1 and
        // written from the back.
        const int64_t digit = value % 10;
        digits[count++] = static_cast<char>('0' + (isNegative ? -digit : digit));
        value /= 10;
    } while (value != 0);
    if (isNegative)
        Char('-');
    while (count > 0)
        Char(digits[--count]);
}

void SignalSafeWriter::Hex(uint64_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    char text[18] = {'0', 'x'};
    // Fills from the right: the lowest four bits go to text[17], the highest to text[2].
    for (int i = 0; i < 16; ++i)
        text[17 - i] = kDigits[(value >> (4 * i)) & 0xF];
    Bytes(text, sizeof(text));
}

void SignalSafeWriter::ShortHex(uint64_t value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    char digits[16];
    size_t count = 0;
    do
    {
        digits[count++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    Text("0x");
    while (count > 0)
        Char(digits[--count]);
}

bool SignalSafeWriter::Append(char* destination, size_t capacity, const char* text)
{
    if (capacity == 0)
        return false;
    size_t length = Length(destination);
    if (text == nullptr)
        return true;
    for (; *text != '\0'; ++text)
    {
        // One place is kept for the zero byte: with capacity 4, "ab" takes one more character.
        if (length + 1 >= capacity)
        {
            destination[length] = '\0';
            return false;
        }
        destination[length++] = *text;
    }
    destination[length] = '\0';
    return true;
}

size_t SignalSafeWriter::Length(const char* text)
{
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

bool SignalSafeWriter::AreEqual(const char* a, const char* b, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

uint64_t SignalSafeWriter::ParseHex(const char*& text)
{
    uint64_t value = 0;
    // "1f-" gives 31 and leaves text at the '-'. Without a digit the result is 0 and text stays; a
    // "0x" is read only up to the x.
    for (;; ++text)
    {
        const char c = *text;
        if (c >= '0' && c <= '9')
            value = (value << 4) | static_cast<uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = (value << 4) | static_cast<uint64_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value = (value << 4) | static_cast<uint64_t>(c - 'A' + 10);
        else
            return value;
    }
}
