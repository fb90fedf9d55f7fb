// Copy and paste for text entries: UTF-16 text through the platform clipboard.
// A failing clipboard only writes a log line; without a clipboard nothing is
// copied and pasting gives the empty text. Callers convert from and to UTF-8.
#pragma once

#include <cstdint>

namespace Clipboard
{
// bufferSize code units, the terminator included.
void GetText(char16_t* buffer, int32_t bufferSize);
void SetText(const char16_t* text);
}
