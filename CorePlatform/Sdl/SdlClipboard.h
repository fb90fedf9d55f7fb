// The system clipboard over SDL (stands in for WinClipboard). Text goes through
// SDL's clipboard, which holds UTF-8, converted from and to the UTF-16 of the
// interface. SDL2 carries only text, so blocks of bytes under a named format
// are kept by the program: they are seen by this process alone. Setting either
// kind empties the other, as taking over the clipboard does. Needs SDL's video
// subsystem; without it the clipboard cannot be opened. Main thread only.
#pragma once

#include "Core/Input/PlatformClipboard.h"

#include <cstdint>
#include <string>
#include <vector>

class SdlClipboard final : public PlatformClipboard
{
public:
    SdlClipboard() = default;
    // Every block handed out by GetData must have been freed by now.
    ~SdlClipboard() override;
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    void SetText(const char16_t* text, bool report) override;
    void GetText(char16_t* buffer, int32_t bufferSize, bool report) override;
    void SetData(const char* formatName, const void* data, int32_t size) override;
    void GetData(const char* formatName, void*& data, int32_t& size) override;
    void FreeData(void* data) override;

    int32_t CreatedDataCount() const { return createdDataCount; }

private:
    struct FormatData
    {
        std::string formatName;
        std::vector<uint8_t> bytes;
    };

    int32_t createdDataCount = 0;
    // What SetData put on the clipboard: at most one block, as on an emptied clipboard.
    std::vector<FormatData> formatData;
};
