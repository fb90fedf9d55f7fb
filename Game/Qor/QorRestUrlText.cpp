/*
 * Builds address texts directly in the caller's fixed buffer and writes the closing zero itself.
 * The two methods treat overflow differently: Encode gives up the whole result, while Mask keeps
 * what fits.
 */
#include "Game/Qor/QorRestUrlText.h"

#include <cstring>

namespace
{
// The "=" belongs to the key, so a longer parameter name that merely starts with the same letters
// does not match.
constexpr const char* kSecretKeys[] = {"ticket="};

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
} // namespace

bool QorRestUrlText::Encode(const char* text, Url& out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char* buffer = out.GetBuffer();
    int32_t length = 0;
    for (const char* at = text != nullptr ? text : ""; *at != '\0'; ++at)
    {
        // The unsigned form keeps the table indexes below in range for bytes above 0x7F: 0xC3
        // gives indexes 12 and 3, written as "%C3".
        const auto c = static_cast<unsigned char>(*at);
        const int32_t needed = IsUnreserved(c) ? 1 : 3;
        // Leaves room for the closing zero: at length 4093 a three-character escape is refused,
        // but a single character still fits.
        if (length + needed >= kUrlCapacity)
        {
            out.Clear();
            return false;
        }
        if (needed == 1)
        {
            buffer[length++] = static_cast<char>(c);
            continue;
        }
        buffer[length++] = '%';
        buffer[length++] = kHex[c >> 4];
        buffer[length++] = kHex[c & 0x0F];
    }
    buffer[length] = '\0';
    return true;
}

void QorRestUrlText::Mask(const char* url, Url& out)
{
    char* buffer = out.GetBuffer();
    int32_t length = 0;
    // A log text: what does not fit is left off.
    const auto append = [&](const char* text, size_t count) {
        for (size_t i = 0; i < count && length + 1 < kUrlCapacity; ++i)
            buffer[length++] = text[i];
    };
    const char* at = url != nullptr ? url : "";
    const char* query = std::strchr(at, '?');
    if (query == nullptr)
    {
        append(at, std::strlen(at));
        buffer[length] = '\0';
        return;
    }
    append(at, static_cast<size_t>(query - at) + 1);
    at = query + 1;
    while (*at != '\0')
    {
        const char* end = std::strchr(at, '&');
        const size_t partLength = end != nullptr ? static_cast<size_t>(end - at) : std::strlen(at);
        bool isSecret = false;
        for (const char* key : kSecretKeys)
        {
            const size_t keyLength = std::strlen(key);
            // A key with an empty value has nothing to hide and is written as it stands.
            // "?a=1&ticket=xy&b=2" becomes "?a=1&ticket=***&b=2".
            if (partLength > keyLength && std::strncmp(at, key, keyLength) == 0)
            {
                append(at, keyLength);
                append("***", 3);
                isSecret = true;
            }
        }
        if (!isSecret)
            append(at, partLength);
        at += partLength;
        if (*at == '&')
            append(at++, 1);
    }
    buffer[length] = '\0';
}
