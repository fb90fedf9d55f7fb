// Hands web addresses, files and folders to the desktop's default program for
// them (SDL_OpenURL, which runs xdg-open with the address as its one argument).
// A file: address or a desktop-entry file can start programs, so no text from
// outside becomes a file address: web texts must be http or https addresses,
// and file addresses are built here only, from a path that exists.
#pragma once

#include <string>

class SdlDesktopOpener
{
public:
    // Opens an http:// or https:// address; anything else is refused with an error
    // report. False when refused or when the opener could not be started.
    static bool OpenWebAddress(const char* address);
    // Opens an existing file or folder, made absolute with its links resolved. A path
    // that does not exist is refused with an error report.
    static bool OpenExistingPath(const char* path);

    // "file://" and the absolute path, every byte but letters, digits, "-._~" and "/"
    // percent-encoded.
    static std::string MakeFileAddress(const std::string& absolutePath);
    static bool IsWebAddress(const char* text);

private:
    static bool Open(const char* address, const char* shownAs);
};
