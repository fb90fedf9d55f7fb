/*
 * Decides from the text alone whether a URL may carry a secret: https with something after the
 * scheme, or plain http when both the host and any proxy are this machine. No name is resolved, so
 * one other than localhost is refused even if it maps to loopback.
 */
#include "Core/Network/SecretSafeAddress.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace
{
// The prefix must be lower case, since only text is folded; a shorter text fails at its
// terminator.
bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix)
    {
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix)
            return false;
    }
    return true;
}

bool EqualsNoCase(const char* text, size_t length, const char* word)
{
    return std::strlen(word) == length && StartsWithNoCase(text, word);
}

// Four decimal parts of at most 255, the first 127: the whole of 127.0.0.0/8 answers on this machine.
bool IsIpv4Loopback(const char* host, size_t length)
{
    int32_t parts = 0;
    size_t i = 0;
    while (i <= length)
    {
        int32_t value = 0;
        size_t digits = 0;
        // Stopping after four digits keeps value from overflowing, yet still shows that a part is
        // too long.
        for (; i < length && std::isdigit(static_cast<unsigned char>(host[i])) != 0 && digits < 4; ++i, ++digits)
            value = value * 10 + (host[i] - '0');
        if (digits == 0 || digits > 3 || value > 255 || (parts == 0 && value != 127))
            return false;
        ++parts;
        if (i == length)
            break;
        if (host[i] != '.' || parts == 4)
            return false;
        ++i;
    }
    // A short form such as 127.1 ends with two parts and is refused.
    return parts == 4;
}

// The host of the authority that starts at text: after any user information, before any port.
bool IsLoopbackAuthority(const char* text)
{
    const size_t authorityLength = std::strcspn(text, "/?#");
    const char* authority = text;
    for (size_t i = 0; i < authorityLength; ++i)
    {
        // The last @ counts: localhost@other is judged by other.
        if (text[i] == '@')
            authority = text + i + 1;
    }
    const size_t length = authorityLength - static_cast<size_t>(authority - text);
    if (length > 0 && authority[0] == '[')
    {
        // An IPv6 host holds colons itself, so the bracket, not the first colon, ends it.
        const char* end = static_cast<const char*>(std::memchr(authority, ']', length));
        if (end == nullptr)
            return false;
        const size_t rest = length - static_cast<size_t>(end + 1 - authority);
        return EqualsNoCase(authority + 1, static_cast<size_t>(end - authority - 1), "::1") &&
               (rest == 0 || end[1] == ':');
    }
    const char* colon = static_cast<const char*>(std::memchr(authority, ':', length));
    const size_t hostLength = colon != nullptr ? static_cast<size_t>(colon - authority) : length;
    return EqualsNoCase(authority, hostLength, "localhost") || IsIpv4Loopback(authority, hostLength);
}
} // namespace

bool SecretSafeAddress::CanCarrySecret(const char* url, const char* proxy)
{
    if (url == nullptr)
        return false;
    // The proxy is not examined here, because https stays encrypted through it.
    if (StartsWithNoCase(url, "https://"))
        return url[std::strlen("https://")] != '\0';
    if (!StartsWithNoCase(url, "http://") || !IsLoopbackAuthority(url + std::strlen("http://")))
        return false;
    if (proxy == nullptr || *proxy == '\0')
        return true;
    // A proxy reads plain http, so it must be local too; its scheme, if given, is skipped.
    const char* proxyScheme = std::strstr(proxy, "://");
    return IsLoopbackAuthority(proxyScheme != nullptr ? proxyScheme + 3 : proxy);
}
