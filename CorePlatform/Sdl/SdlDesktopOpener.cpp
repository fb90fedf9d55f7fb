/*
 * Checks what is to be opened, turns it into an address and hands it to SDL. Web texts pass
 * unchanged once their scheme is accepted, while paths are first resolved and then encoded by
 * MakeFileAddress; both end in Open. Each refusal or failed start is reported and returned as
 * false.
 */
#include "CorePlatform/Sdl/SdlDesktopOpener.h"

#include "Core/Utility/Output.h"

#include <SDL.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
bool StartsWithNoCase(const char* text, const char* prefix)
{
    // Only the prefix's length is compared; a shorter text differs at its terminator.
    const size_t length = std::strlen(prefix);
    return strncasecmp(text, prefix, length) == 0;
}

// '/' counts as unreserved so that the path's separators stay as they are.
bool IsUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}
}

bool SdlDesktopOpener::IsWebAddress(const char* text)
{
    // The scheme alone names nothing to open.
    for (const char* scheme : {"http://", "https://"})
    {
        if (StartsWithNoCase(text, scheme) && text[std::strlen(scheme)] != '\0')
            return true;
    }
    return false;
}

bool SdlDesktopOpener::OpenWebAddress(const char* address)
{
    if (!IsWebAddress(address))
    {
        REPORT_ERROR("Refused to open %s: only http and https addresses are opened.", address);
        return false;
    }
    return Open(address, address);
}

bool SdlDesktopOpener::OpenExistingPath(const char* path)
{
    char resolved[PATH_MAX];
    // realpath needs room for PATH_MAX bytes and fails when any part of the path is missing.
    if (path[0] == '\0' || realpath(path, resolved) == nullptr)
    {
        REPORT_ERROR("Failed to open %s: no such file or folder.", path);
        return false;
    }
    return Open(MakeFileAddress(resolved).c_str(), resolved);
}

std::string SdlDesktopOpener::MakeFileAddress(const std::string& absolutePath)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : absolutePath)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte))
        {
            address += c;
            continue;
        }
        address += '%';
        address += kHexDigits[byte >> 4];
        address += kHexDigits[byte & 0x0F];
    }
    return address;
}

// shownAs is only for the report, so a path is named there without its encoding.
bool SdlDesktopOpener::Open(const char* address, const char* shownAs)
{
    // The opener runs on its own: only a failure to start it is known here.
    if (SDL_OpenURL(address) != 0)
    {
        REPORT_ERROR("Failed to open %s with its default program. %s", shownAs, SDL_GetError());
        return false;
    }
    return true;
}
