/*
 * Moves text to and from SDL's clipboard and keeps one named block of bytes in formatData beside
 * it. Setting text drops that block before anything is converted, so a later failure does not
 * bring it back. Blocks leave as heap copies counted in createdDataCount, and every GetData that
 * finds its format has to be paired with one FreeData before the destructor runs.
 */
#include "CorePlatform/Sdl/SdlClipboard.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <SDL.h>
#include <cstring>
#include <new>

namespace
{
const char* const kVideoMissing = "SDL video subsystem is not initialised";

// An error report when asked for, else a log line.
#define REPORT_CLIPBOARD_FAILURE(report, format, ...)        \
    do                                                       \
    {                                                        \
        if (report)                                          \
            REPORT_ERROR(format __VA_OPT__(, ) __VA_ARGS__); \
        else                                                 \
            OUTPUT_PRINT(format __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)

// SDL_WasInit answers with the mask of the running subsystems asked about, so nonzero means video
// is up.
bool IsClipboardAvailable()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}

SdlClipboard::~SdlClipboard()
{
    ASSERT(createdDataCount == 0);
}

void SdlClipboard::SetText(const char16_t* text, bool report)
{
    if (!IsClipboardAvailable())
    {
        REPORT_CLIPBOARD_FAILURE(report, "OpenClipboard() failed. %s", kVideoMissing);
        return;
    }
    // The named block goes first, so it is gone even when the allocation or SDL fails below.
    formatData.clear();
    // Three UTF-8 bytes at most for each UTF-16 code unit (a pair of units makes four).
    const int32_t utf8Size = GetWideStringLength(text) * 3 + 1;
    char* utf8 = new (std::nothrow) char[static_cast<size_t>(utf8Size)];
    if (utf8 == nullptr)
    {
        REPORT_CLIPBOARD_FAILURE(report, "Clipboard GlobalAlloc() failed.");
        SDL_SetClipboardText("");
        return;
    }
    // Two units get 2 * 3 + 1 = 7 bytes: enough for two three-byte characters, or one four-byte
    // pair, and the terminator.
    ConvertUtf16ToUtf8(utf8, utf8Size, text);
    if (SDL_SetClipboardText(utf8) != 0)
        REPORT_CLIPBOARD_FAILURE(report, "OpenClipboard() failed. %s", SDL_GetError());
    delete[] utf8;
}

void SdlClipboard::GetText(char16_t* buffer, int32_t bufferSize, bool report)
{
    if (!ASSERT(bufferSize > 0))
        return;
    // Terminated before the first check, so every later early return leaves the caller an empty
    // string.
    buffer[0] = u'\0';
    if (!IsClipboardAvailable())
    {
        REPORT_CLIPBOARD_FAILURE(report, "OpenClipboard() failed. %s", kVideoMissing);
        return;
    }
    // SDL keeps its last error until it is cleared; without this an old, unrelated one would be
    // reported below as a clipboard failure.
    SDL_ClearError();
    if (SDL_HasClipboardText() == SDL_FALSE)
    {
        // An empty clipboard is no failure; only an error the system names is reported.
        const char* error = SDL_GetError();
        if (error[0] != '\0')
            REPORT_CLIPBOARD_FAILURE(report, "GetClipboardData(CF_UNICODETEXT) failed. %s", error);
        return;
    }
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr)
    {
        REPORT_CLIPBOARD_FAILURE(report, "GetClipboardData(CF_UNICODETEXT) failed. %s", SDL_GetError());
        return;
    }
    // The first pass only measures; the count includes the terminator, hence the "- 1" below.
    const int32_t utf16Count = ConvertUtf8ToUtf16(nullptr, 0, utf8);
    if (utf16Count > 0)
    {
        std::vector<char16_t> utf16(static_cast<size_t>(utf16Count));
        ConvertUtf8ToUtf16(utf16.data(), utf16Count, utf8);
        // As much as fits, always terminated.
        const int32_t copyCount = utf16Count - 1 < bufferSize - 1 ? utf16Count - 1 : bufferSize - 1;
        // Ten characters give utf16Count 11; with bufferSize 8, copyCount is 7 and the terminator
        // lands in buffer[7], the last element.
        std::memcpy(buffer, utf16.data(), static_cast<size_t>(copyCount) * sizeof(char16_t));
        buffer[copyCount] = u'\0';
    }
    // The text was allocated by SDL, so it goes back through SDL_free, not delete.
    SDL_free(utf8);
}

void SdlClipboard::SetData(const char* formatName, const void* data, int32_t size)
{
    if (!IsClipboardAvailable())
    {
        OUTPUT_PRINT("OpenClipboard() failed.");
        return;
    }
    formatData.clear();
    SDL_SetClipboardText("");
    // A negative size is refused only after the old block has been dropped. Size 0 is accepted and
    // stored as an empty block.
    if (size < 0)
    {
        OUTPUT_PRINT("Clipboard GlobalAlloc() failed.");
        return;
    }
    FormatData entry;
    entry.formatName = formatName;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    entry.bytes.assign(bytes, bytes + size);
    formatData.push_back(std::move(entry));
}

void SdlClipboard::GetData(const char* formatName, void*& data, int32_t& size)
{
    // A format that is not found is not logged: the caller sees null and 0.
    data = nullptr;
    size = 0;
    if (!IsClipboardAvailable())
    {
        OUTPUT_PRINT("OpenClipboard() failed.");
        return;
    }
    for (const FormatData& entry : formatData)
    {
        if (entry.formatName != formatName)
            continue;
        const size_t byteCount = entry.bytes.size();
        // An empty block still gets one byte, so the caller receives a pointer to free and can
        // tell it from a missing format, though size is 0.
        uint8_t* copy = new uint8_t[byteCount > 0 ? byteCount : 1];
        if (byteCount > 0)
            std::memcpy(copy, entry.bytes.data(), byteCount);
        // Each call makes its own copy and the stored block stays, so the same data can be fetched
        // again.
        ++createdDataCount;
        data = copy;
        size = static_cast<int32_t>(byteCount);
        return;
    }
}

void SdlClipboard::FreeData(void* data)
{
    // Null was never handed out, so it is not counted either.
    if (data == nullptr)
        return;
    // The type and the array form must match the new[] in GetData.
    delete[] static_cast<uint8_t*>(data);
    --createdDataCount;
    ASSERT(createdDataCount >= 0);
}
