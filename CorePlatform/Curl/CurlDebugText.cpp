/*
 * Turns a libcurl debug callback's text into one clipped log entry. MakeLine rejects other kinds
 * of text, splits the rest at line feeds and passes each line to AppendLine, which asks
 * IsSecretHeaderName whether the value must be masked. The input is handled by length throughout,
 * because libcurl does not terminate it.
 */
#include "CorePlatform/Curl/CurlDebugText.h"

#include <cctype>
#include <cstring>
#include <curl/curl.h>

namespace
{
// Debug texts are clipped to the log line without a report.
void AppendClipped(CurlDebugText::Line& line, const char* text, size_t length)
{
    char* buffer = line.GetBuffer();
    size_t used = static_cast<size_t>(line.Length());
    // One character is kept back for the terminator.
    const size_t room = static_cast<size_t>(CurlDebugText::Line::Capacity() - 1);
    for (size_t i = 0; i < length && used < room; ++i)
        buffer[used++] = text[i];
    buffer[used] = '\0';
}

bool ContainsWord(const char* text, size_t length, const char* word)
{
    const size_t wordLength = std::strlen(word);
    for (size_t start = 0; start + wordLength <= length; ++start)
    {
        size_t i = 0;
        // Only the text is lowered, so the words searched for must be given in lower case.
        while (i < wordLength && std::tolower(static_cast<unsigned char>(text[start + i])) == word[i])
            ++i;
        if (i == wordLength)
            return true;
    }
    return false;
}

// Copies one line of the text, its value masked when its header name names a secret.
void AppendLine(const char* text, size_t length, CurlDebugText::Line& line)
{
    const char* colon = static_cast<const char*>(std::memchr(text, ':', length));
    if (colon != nullptr && CurlDebugText::IsSecretHeaderName(text, static_cast<size_t>(colon - text)))
    {
        // The colon is kept and the rest dropped: "X-Api-Key: abc" becomes "X-Api-Key: ***".
        AppendClipped(line, text, static_cast<size_t>(colon - text + 1));
        AppendClipped(line, " ***", 4);
        return;
    }
    AppendClipped(line, text, length);
}
} // namespace

bool CurlDebugText::IsSecretHeaderName(const char* name, size_t length)
{
    // A match anywhere in the name counts, so "auth" covers both "Authorization" and
    // "Proxy-Authorization".
    for (const char* word : {"key", "auth", "token", "cookie", "ticket", "secret"})
    {
        if (ContainsWord(name, length, word))
            return true;
    }
    return false;
}

bool CurlDebugText::MakeLine(int kind, const char* text, size_t size, Line& line)
{
    line.Clear();
    if (kind != CURLINFO_TEXT)
        return false;
    size_t start = 0;
    // "a\r\nb\n" gives "a\nb": a separator goes before each line but the first, so the final line
    // end adds nothing. An empty text gives an empty line and still returns true.
    while (start < size)
    {
        const char* end = static_cast<const char*>(std::memchr(text + start, '\n', size - start));
        const size_t lineEnd = end != nullptr ? static_cast<size_t>(end - text) : size;
        size_t length = lineEnd - start;
        if (length > 0 && text[start + length - 1] == '\r')
            --length;
        if (start > 0)
            AppendClipped(line, "\n", 1);
        AppendLine(text + start, length, line);
        start = lineEnd + 1;
    }
    return true;
}
