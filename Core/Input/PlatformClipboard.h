// The system clipboard as the platform layer offers it: UTF-16 text both ways,
// and blocks of bytes under a named format. With report true a failure is an
// error report, otherwise a log line. Main thread only.
#pragma once

#include <cstdint>

class PlatformClipboard
{
public:
    virtual ~PlatformClipboard() = default;
    // An empty text leaves the clipboard empty.
    virtual void SetText(const char16_t* text, bool report) = 0;
    // As much of the clipboard's text as fits in bufferSize code units with the
    // terminator; empty when the clipboard holds no text.
    virtual void GetText(char16_t* buffer, int32_t bufferSize, bool report) = 0;
    virtual void SetData(const char* formatName, const void* data, int32_t size) = 0;
    // A copy of the data of that format, owned by the caller until FreeData;
    // null and 0 when there is none.
    virtual void GetData(const char* formatName, void*& data, int32_t& size) = 0;
    virtual void FreeData(void* data) = 0;
};

extern PlatformClipboard* g_platformClipboard;
